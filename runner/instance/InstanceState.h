// The instance library's pass counters and the asynchronous request list. Instance_ResetSubsystem frees the
// requests and assigns it fresh.
#pragma once
#include <cstdint>

struct HTTP_REQ_CONTEXT;

// The library's other state stays beside the code that keeps it, and the same reset puts it back: the
// instances and objects (Instance_FreeAll, Object_Free), the global object and the name tables
// (Variables.h, VariableNames.h), the variable layouts, the object table, the with-list, the collision
// tree and the motion planner's settings (`g_PotentialSettings`). Reset elsewhere: the built-in variables
// (`g_BuiltinState`, Variable_ResetBuiltinState), the input state (`g_IO`, IO_Reset at the input start-up),
// the motion grids, paths, event lists and time lines (their shut-down steps). Kept across passes: the
// instance slot count, which the code chunk sets on every load and tests set before their fixtures, and
// `g_InstanceOptions` and `g_InstanceHooks`, which the chunk loader and the wiring step
// fill.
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
