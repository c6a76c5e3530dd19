// The dialogs' one up-call table: what they ask of the process above them (the end of the run and its
// platform boxes). Filled by the wiring step; empty, the dialogs run as in a process with none of these:
// never ending. (The head-less switch and the test triggers are the process record's, `g_Process`.)
#pragma once

struct DialogUpCalls {
    // A box of the platform's own opens (false: the run is ending, show none) and closes.
    bool (*beginPlatformBox)() = nullptr;
    void (*endPlatformBox)() = nullptr;
    // The run is being ended from outside: an open panel closes as cancelled.
    bool (*ending)() = nullptr;
};
extern DialogUpCalls g_DialogUpCalls;
