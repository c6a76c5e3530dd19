// The dialogs' one up-call table: what they ask of the process above them (the end of the run and its
// platform boxes, the test triggers). Filled by the wiring step; empty, the dialogs run as in a process with
// none of these: never ending, no trigger. (The head-less switch is the process record's,
// `g_Process.options.headless`.)
#pragma once

struct DialogUpCalls {
    // A box of the platform's own opens (false: the run is ending, show none) and closes.
    bool (*beginPlatformBox)() = nullptr;
    void (*endPlatformBox)() = nullptr;
    // The run is being ended from outside: an open panel closes as cancelled.
    bool (*ending)() = nullptr;
    // The test trigger of that word is set.
    bool (*testTrigger)(const char* word) = nullptr;
};
extern DialogUpCalls g_DialogUpCalls;
