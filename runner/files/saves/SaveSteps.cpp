// The steps of a save that change the disk, and the tests' hook after each.
#include "runner/files/saves/SaveSteps.h"

namespace {
void (*g_stepSeam)() = nullptr; // kept: a test seam (SaveGroup_SetStepTestSeam)
}

void SaveGroup_SetStepTestSeam(void (*step)()) { g_stepSeam = step; }

void SaveGroup_Step()
{
    if (g_stepSeam) g_stepSeam();
}
