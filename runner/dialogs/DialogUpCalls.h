// The dialogs' one up-call table: what they ask of the process above them (its platform boxes). Filled by
// the wiring step; empty, the dialogs run as in a process with none. (The head-less switch, the test
// triggers and whether the run is ending are the process record's, `g_Process`: core/ProcessState.h.)
#pragma once

struct DialogUpCalls {
    // A box of the platform's own opens (false: the run is ending, show none) and closes.
    bool (*beginPlatformBox)() = nullptr;
    void (*endPlatformBox)() = nullptr;
};
extern DialogUpCalls g_DialogUpCalls;
