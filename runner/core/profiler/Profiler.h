// The profiler: a call tree of samples per frame with calls and microseconds per node. Report mode writes a
// text report every few seconds and at shut-down; debugger mode hands per-frame records to the debugger.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/core/EventEpoch.h"

class ByteWriter;

// Sample groups: a built-in (id = its number), a code object (id = its index), a section of the step.
enum ProfilerGroup : uint32_t { PROFILE_BUILTIN = 0, PROFILE_CODE = 1, PROFILE_SECTION = 6 };

// Section ids, in the order of their names.
enum ProfilerSection : uint32_t {
    SECTION_HANDLE_COLLISION, SECTION_COLLISION_INSTANCE, SECTION_COMPUTE_BOUNDING_BOX, SECTION_PRECISE_COLLISION,
    SECTION_HANDLE_STEP, SECTION_HANDLE_INSTANCE_MOVEMENT, SECTION_PHYSICS_WORLD_UPDATE, SECTION_UPDATE_ACTIVE_LISTS,
    SECTION_HANDLE_ALARM, SECTION_HANDLE_MOUSE, SECTION_HANDLE_OTHER, SECTION_PARTICLE_UPDATE_ALL, SECTION_DRAW_ROOM,
    SECTION_DRAW_THE_ROOM, SECTION_GRAPHICS_FLUSH, SECTION_SPRITE_DRAW, SECTION_SPRITE_DRAW_SIMPLE, SECTION_SOUND_TICK,
    SECTION_PROCESS_MESSAGES, SECTION_MAINLOOP_PROCESS, SECTION_ROOM_SPEED_SYNC, SECTION_DO_A_STEP, SECTION_ROUND_TRIP,
    SECTION_PROFILE_CODE, SECTION_TICK_DEBUGGER, SECTION_START_FRAME, SECTION_END_FRAME, SECTION_COUNT
};
const char* Profiler_SectionName(uint32_t id);

// Tested by every sampling site before BeginSample / EndSample; on only inside an enabled, unpaused frame.
extern EpochWord<bool> g_ProfilerFrameSampling;

struct ProfilerNode {
    uint32_t key;
    int64_t calls;
    int64_t total;
    int32_t firstChild;
    int32_t nextSibling;
    int32_t frameTime;
};

class CProfiler {
public:
    // A file (already resolved to where it is written) starts report mode with a period in seconds; none
    // starts debugger mode, disabled until the debugger enables it.
    void Start(const char* file, int32_t periodSeconds);
    void Stop();
    void BeginFrame();
    void EndFrame();
    void BeginStep();
    void EndStep();
    void BeginSample(uint32_t group, uint32_t id);
    void EndSample();
    void SetPaused(bool paused);
    void SetEnabled(bool enabled);
    void WriteDebugData(ByteWriter& out);
    void Reset();

    bool started = false, enabled = false, paused = false, inFrame = false, debuggerMode = false, reportMode = false;
    std::string reportFile;
    std::string dataFileName; // the report's first line names it
    int32_t reportPeriod = 0;
    int64_t lastReport = 0;
    int64_t overhead = 0, lastOverhead = 0;
    int64_t frameCount = 0, frameStart = 0, totalFrameTime = 0, totalFrameToFrame = 0;
    int64_t stepStart = 0, totalStepTime = 0, lastStepTime = 0;
    int32_t current = 0;
    std::vector<ProfilerNode> nodes;
    std::vector<uint32_t> records;

private:
    struct StackEntry {
        int64_t key;
        int64_t node;
        int64_t start;
    };
    std::vector<StackEntry> stack_;
    int64_t Now() const;
    void NewRoot();
    void AppendRecords();
};
extern CProfiler g_Profiler;

// Writes the report to the profiler's file (merged by key, largest total first); prints and goes on when
// the file cannot be opened.
void Profiler_WriteReport();
// The report's name of a key: "[section]", the code object's name, the built-in's name, else "<?>".
std::string Profiler_KeyName(uint32_t key);

// A sample over a scope; does nothing while frame sampling is off.
struct ProfileScope {
    bool on;
    ProfileScope(uint32_t group, uint32_t id) : on(g_ProfilerFrameSampling)
    {
        if (on) g_Profiler.BeginSample(group, id);
    }
    ~ProfileScope()
    {
        if (on && g_ProfilerFrameSampling) g_Profiler.EndSample();
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;
};
