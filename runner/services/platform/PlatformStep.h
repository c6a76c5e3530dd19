// What the platform services do each frame: the per-step service step (the achievement cache's sender and
// the pause latch) and the script callbacks a platform back-end queued, run in the asynchronous pass.
#pragma once
#include <cstdint>
#include <mutex>

struct PauseEventState {
    bool pending = false; // the window lost activation to another application since the last step
    bool paused = false;  // os_is_paused: 1 during the one step after a pause event
};

struct ScriptCallbackQueue {
    int32_t queue = -1; // a ds_queue of records: script index, argument count n, n arguments; -1: none
    std::recursive_mutex lock; // "comsruxcallbacks": held by whoever appends a record and by the runner

    // Assigning it fresh takes the queue under the lock, which stays.
    ScriptCallbackQueue() = default;
    ScriptCallbackQueue& operator=(ScriptCallbackQueue&& fresh) noexcept;
};

// Once per game step, right after the input update.
void PlatformServices_Step();
// The pause event: the window lost activation to a window of another application (or to none) since the
// last step (Window_TakePauseRequest).
void PauseEvent_Update();
// Once per frame in the asynchronous pass, before the finished requests are delivered.
void ScriptCallbacks_Run();
// The flags cleared and the queue handle forgotten (the queue itself belongs to the data structures).
void PlatformStep_Reset();
