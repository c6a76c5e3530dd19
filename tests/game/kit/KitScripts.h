// The kit tests' own scripts, callable directly.
#pragma once
#include "game/kit/GameFunctions.h"

DECLARE_SCRIPT(kit_test_Add)
DECLARE_SCRIPT(kit_test_Caller)
DECLARE_SCRIPT(kit_test_Variables)
DECLARE_SCRIPT(kit_test_With)
DECLARE_SCRIPT(kit_test_ReturnFromWith)
DECLARE_SCRIPT(kit_test_Inner)
DECLARE_SCRIPT(kit_test_Outer)
DECLARE_SCRIPT(kit_test_Signals)
DECLARE_SCRIPT(kit_test_Reads)
DECLARE_SCRIPT(kit_test_Many)
DECLARE_SCRIPT(kit_test_CallMany)

// The harness object's index in the harness data file.
inline constexpr int obj_Harness_Kit = 0;
