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
// and the actions' relative flag (`g_ArgumentRelative`); the input state (`g_IO`) is assigned fresh at the
// input start-up, and the motion grids, paths, event lists, scripts and time lines are freed by their
// shut-down steps. Kept across passes: the instance slot count, which the code chunk sets on every load and
// tests set before their fixtures, and `g_InstanceOptions` and `g_InstanceHooks`, which the chunk loader
// and the wiring step fill.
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
