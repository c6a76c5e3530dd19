// The instance library's pass counters and its asynchronous request list, assigned fresh by its reset.
//
// Instance_ResetSubsystem deletes the requests first, then assigns `g_Instance` fresh.
#pragma once
#include <cstdint>

struct HTTP_REQ_CONTEXT;

// The library's other state stays beside the code that keeps it (tools/globals/list_globals.py lists it).
// The same reset puts back the instances and objects, the global object and the name tables, the variable
// layouts, the object table, the with-list, the collision tree and the motion planner's settings
// (`g_PotentialSettings`). Other rows of the library table put back the built-in variables (`g_BuiltinState`)
// and the actions' relative flag (`g_ArgumentRelative`); its start-up column assigns the input state (`g_IO`)
// fresh, and its load column empties the paths, objects, scripts and time lines before every walk; the
// motion grids and event lists are freed by their shut-down steps. Kept across passes: the instance slot
// count, which the code chunk sets on every load and tests set before their fixtures, `g_InstanceOptions`
// and `g_InstanceHooks`, which the chunk loader and the wiring step fill, the input's first-update mark
// (only the process's first update copies the frame state over the live state), and the handlers'
// generation, which only grows (a cache entry of an older generation must never look current). Held only
// while a call runs, so never left to a next pass: the running event (`g_CurrentEvent`), the running
// script's arguments, `async_load`, a collision pass's move watch and arrays, the grid search's queue, the
// variable lookup's not-found flag, the event-name buffers and the activation region.
struct InstanceState {
    // The event-pass number: every pass takes it and adds 1; an instance keeps the value at its creation.
    uint64_t passNumber = 0;
    // Instances destroyed by the commands since the last purge; the purge reads and clears it.
    int32_t destroyedCount = 0;
    struct Requests {
        HTTP_REQ_CONTEXT* head = nullptr; // owned: Async_ResetRequests deletes the list
        int32_t nextId = 0;
    } requests;
};
extern InstanceState g_Instance;
