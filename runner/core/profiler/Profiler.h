// The profiler: a call tree of samples per frame with calls and microseconds per node. Report mode writes a
// text report every few seconds and at shut-down; debugger mode hands per-frame records to the debugger.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/ProcessState.h"
#include "runner/core/profiler/ProfilerTree.h"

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

// Writes the report to the profiler's file (merged by key, largest total first); prints and goes on when
// the file cannot be opened.
void Profiler_WriteReport();
// The report's name of a key: "[section]", the code object's name, the built-in's name, else "<?>".
std::string Profiler_KeyName(uint32_t key);

// A sample over a scope; does nothing while frame sampling is off.
struct ProfileScope {
    bool on;
    ProfileScope(uint32_t group, uint32_t id) : on(g_Process.profilerFrameSampling)
    {
        if (on) g_Process.profiler.BeginSample(group, id);
    }
    ~ProfileScope()
    {
        if (on && g_Process.profilerFrameSampling) g_Process.profiler.EndSample();
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;
};
