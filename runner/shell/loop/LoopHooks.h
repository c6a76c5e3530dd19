// What the main loop, the game step and the room lifecycle ask of subsystems built elsewhere (the room
// draw pass, sound, particles, physics, services, the profiler and debugger). Every hook may be null:
// the loop then skips that work (no drawing, no sound tick, no physics world step...).
#pragma once
#include <cstdint>

class CRoom;

struct MainLoopHooks {
    // The room draw pass (DrawRoom), run by the step when the draw event is enabled.
    void (*drawRoom)() = nullptr;
    // A sprite's playback speed in frames per second (frame-clock animation; null: one image per frame).
    double (*spriteSpeed)(int32_t sprite) = nullptr;
    // The views of the room just entered (Views_Setup).
    void (*viewsSetup)() = nullptr;
    // Script-object garbage collection (only with name-keyed script objects).
    void (*collectGarbage)() = nullptr;
    // A queued saved-game load, applied at the start of a step (Game_ApplyQueuedLoad).
    bool (*applyQueuedLoad)() = nullptr;
    // Per-step upkeep of the platform services, and the network poll with the store callbacks.
    void (*servicesUpdate)() = nullptr;
    void (*networkPoll)() = nullptr;
    // Particle systems: the per-step update, and clearing the two built-in effect systems.
    void (*particlesUpdate)() = nullptr;
    void (*particlesClearEffects)() = nullptr;
    // Steps the room's physics world at the rate; anyPath tells whether an instance follows a path.
    void (*physicsStep)(CRoom* room, double rate, bool anyPath) = nullptr;
    // Extensions' initialisation and finalisation functions; false stops the game start or end.
    bool (*extensionsInit)() = nullptr;
    bool (*extensionsFinal)() = nullptr;
    // The drawing font and colour back to their defaults.
    void (*resetDrawState)() = nullptr;
    // The window cursor: the default one, or none.
    void (*setCursor)(bool visible) = nullptr;
    // Whether the main window is the active window (null: it is).
    bool (*windowActive)() = nullptr;
    // The remote debugger's per-frame service and the profiler's frame marks and start.
    void (*debugTick)() = nullptr;
    void (*profilerFrameBegin)() = nullptr;
    void (*profilerFrameEnd)() = nullptr;
    void (*profilerStart)(const char* dumpFile, int32_t frames) = nullptr;
};
extern MainLoopHooks g_MainLoopHooks;
