// Self and other of the running game function.
#include "game/kit/Context.h"

namespace kit {
Context g_Context;
}
