// Seam to the script object model: the installed hooks.
#include "runner/core/ObjectModelHooks.h"

namespace {
ObjectModelHooks g_hooks;
}

void ObjectModel_SetHooks(const ObjectModelHooks& hooks) { g_hooks = hooks; }
const ObjectModelHooks& ObjectModel_Hooks() { return g_hooks; }
