// The game step and what runs between its passes.
#include "runner/services/net/NetworkTable.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/core/CoreState.h"
#include "runner/services/platform/PlatformStep.h"
#include "runner/services/steam/SteamState.h"
#include "runner/shell/loop/GameStep.h"
#include "runner/shell/ShellState.h"

#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/core/GameState.h"
#include "runner/core/Timing.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/instance/AsyncPass.h"
#include "runner/instance/CollisionPass.h"
#include "runner/instance/Event.h"
#include "runner/input/EventInput.h"
#include "runner/instance/EventPasses.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventVisit.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/effects/Particles.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/scriptobj/GarbageCollector.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/gamefile/OptionsChunk.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/draw/DrawPass.h"
#include "runner/shell/draw/GraphicsStartUp.h"
#include "runner/input/Input.h"
#include "runner/core/FrameClock.h"
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/services/http/HttpRequests.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/saves/SavedGame.h"
#include "runner/gamefile/GameFileState.h"

#include <cmath>


namespace {

// What the upkeep before the passes noticed.
struct StepSurvey {
    bool anyTimeline = false;
    bool anyPath = false;
};

StepSurvey UpdateInstances(CRoom* room)
{
    StepSurvey survey;
    for (CInstance* instance = room->Active().head; instance;) {
        CInstance* next = instance->next;
        if (instance->IsLive()) {
            instance->xprevious = instance->x;
            instance->yprevious = instance->y;
            instance->path_positionprevious = instance->path_position;
            MainLoop_AdvanceImageIndex(instance);
            survey.anyTimeline |= instance->timeline_running;
            survey.anyPath |= instance->path_index >= 0;
        }
        instance = next;
    }
    return survey;
}

void NetworkPass()
{
    Network_Poll();
    Steam_RunCallbacks();
}

void TimelinePass()
{
    if (g_Shell.pass.step.anyTimeline) Event_HandleTimelines();
}
void BeginStepPass() { HandleStep(STEP_BEGIN); }
void StepPass() { HandleStep(STEP_NORMAL); }
void EndStepPass() { HandleStep(STEP_END); }
void MotionPass() { g_Shell.pass.step.physicsWorld = HandleInstanceMovement(g_Shell.pass.step.anyPath); }
// The callbacks a platform back-end queued run, and ended HTTP workers are reaped, before the finished
// requests are delivered.
void AsyncPass()
{
    ScriptCallbacks_Run();
    Http_ReapThreads();
    Event_HandleAsync();
}
void CollisionPass()
{
    if (!g_Shell.pass.step.physicsWorld) HandleCollision();
}

// The passes in their order; after each the deferred changes apply and a pending room change ends the step.
void (*const kPasses[])() = {
    BeginStepPass, NetworkPass,   TimelinePass, HandleAlarm, Event_HandleKeyboard, Event_HandleJoystick,
    HandleMouse,   StepPass,      MotionPass,   HandleOther, AsyncPass,            CollisionPass,
    EndStepPass,
};
// The profiler section of each pass (none: sampled only through what it runs).
constexpr uint32_t kNoSection = SECTION_COUNT;
const uint32_t kPassSections[] = {
    SECTION_HANDLE_STEP,  kNoSection,         kNoSection,  SECTION_HANDLE_ALARM,
    kNoSection,           kNoSection,         SECTION_HANDLE_MOUSE, SECTION_HANDLE_STEP,
    SECTION_HANDLE_INSTANCE_MOVEMENT, SECTION_HANDLE_OTHER, kNoSection, SECTION_HANDLE_COLLISION,
    SECTION_HANDLE_STEP,
};
static_assert(sizeof kPassSections / sizeof kPassSections[0] == sizeof kPasses / sizeof kPasses[0]);

void RunPass(size_t n)
{
    if (g_Process.profilerFrameSampling && kPassSections[n] != kNoSection) {
        ProfileScope sample(PROFILE_SECTION, kPassSections[n]);
        kPasses[n]();
    } else {
        kPasses[n]();
    }
    ProfileScope sample(PROFILE_SECTION, SECTION_UPDATE_ACTIVE_LISTS);
    UpdateActiveLists();
}

} // namespace

void MainLoop_ApplyObjectChanges()
{
    StepChangeLists& changes = RoomList_StepChanges();
    std::vector<CInstance*> changed;
    changed.swap(changes.objectChanged);
    for (CInstance* instance : changed) instance->ApplyObjectChange();
}

void MainLoop_ApplyDepthChanges()
{
    StepChangeLists& changes = RoomList_StepChanges();
    std::vector<CInstance*> changed;
    changed.swap(changes.depthChanged);
    // All are unlinked first, so that each re-insertion sees only the instances already in order.
    std::vector<CInstance*> moved;
    for (CInstance* instance : changed) {
        if (instance->marked || instance->roomList != RoomListKind::Active) continue;
        RoomList_Active().Remove(instance);
        moved.push_back(instance);
    }
    for (CInstance* instance : moved) RoomList_Active().InsertByDepth(instance);
}

void UpdateActiveLists()
{
    MainLoop_ApplyObjectChanges();
    MainLoop_ApplyDepthChanges();
    // What is left of the step's lists is the activations.
    RoomList_ApplyStepChanges();
}

void MainLoop_ClearPendingLists()
{
    StepChangeLists& changes = RoomList_StepChanges();
    changes.objectChanged.clear();
    changes.depthChanged.clear();
}

void MainLoop_AdvanceImageIndex(CInstance* instance)
{
    if (g_Core.game.frameClockOn) {
        double rate = g_Core.game.clock.GetFPS();
        SpriteInfo sprite;
        if (Sprite_GetInfo(instance->sprite_index, &sprite) && rate != 0) {
            // Sprite speeds are in frames per second; without one the image steps once per frame.
            const CSprite* drawn = Sprite_Get(instance->sprite_index);
            double speed = drawn ? double(drawn->playbackSpeed) : 0.0;
            instance->image_index += static_cast<float>(speed / rate * instance->image_speed);
        }
    } else {
        instance->image_index += instance->image_speed;
    }
    // At any speed, a stopped one too, an index at or past the frame count wraps and ends the animation;
    // without frames (no sprite) the end comes every step.
    int32_t count = instance->GetImageNumber();
    // Compared as a truncated float: an index beyond the integer range has no int32 value to convert to.
    if (std::trunc(instance->image_index) >= static_cast<float>(count)) instance->image_index -= static_cast<float>(count);
    else if (instance->image_index < 0) instance->image_index += static_cast<float>(count);
    else return;
    PerformEvent(instance, instance, EVENT_OTHER, OTHER_ANIMATION_END);
}

bool HandleInstanceMovement(bool anyInstanceOnPath)
{
    CRoom* room = Room_Current();
    if (!room) return false;
    if (room->HasPhysicsWorld()) {
        double rate = g_Core.game.frameClockOn ? g_Core.game.clock.GetFPS() : room->speed;
        PhysicsWorldUpdate(room->physicsWorld, rate, anyInstanceOnPath);
        return true;
    }
    uint64_t pass = Event_TakePassNumber();
    for (CInstance* instance = room->Active().head; instance;) {
        CInstance* next = instance->next;
        if (instance->IsLive()) {
            instance->ApplyFrictionGravity();
            if (instance->AdvancePath() && instance->CreationNumber() <= pass)
                PerformEvent(instance, instance, EVENT_OTHER, OTHER_END_OF_PATH);
            instance->SetPosition(instance->x + instance->hspeed, instance->y + instance->vspeed);
        }
        instance = next;
    }
    return false;
}

void Runner_CollectGarbage()
{
    // Called only between interpreter runs (the start of a step, the end of the game): the collector
    // does not treat a running frame's stack or locals as roots, so it must never run inside one.
    // The layer scripts' instance is in no room list; it is a root of its own.
    QZObjectBase* layerScript = g_Rooms.layers.scriptInstance.get();
    VM_CollectGarbage(nullptr, &layerScript, layerScript ? 1 : 0);
}

void DoAStep()
{
    int64_t now = Timing_Now();
    g_Shell.pass.stepClock.delta = now - g_Shell.pass.stepClock.start;
    g_Shell.pass.stepClock.start = now;
    g_Instance.builtins.deltaTime = g_Shell.pass.stepClock.delta;
    // The real frame rate: the rate the last frame ran at, from the time between the starts of two steps.
    const int64_t delta = g_Shell.pass.stepClock.delta;
    g_Instance.builtins.fpsReal = delta > 0 ? static_cast<float>(1e6 / static_cast<double>(delta)) : 0.0f;

    Runner_CollectGarbage(); // script objects of name-keyed mode; nothing otherwise
    Game_ApplyQueuedLoad();

    DebugOverlay_BeginSection(0xFF00FF00u, "IO&Quenzel");
    IO_Update();
    PlatformServices_Step();
    DebugOverlay_EndSection();

    // While the window is inactive and the game freezes then, input is read but no time passes.
    if (g_GameFile.walk.options.freezeOnLostFocus && !Runner_WindowActive()) return;

    CRoom* room = Room_Current();
    if (!room) return;
    DebugOverlay_BeginSection(0xFF0000FFu, "Update");
    StepSurvey survey = UpdateInstances(room);
    g_Shell.pass.step.anyTimeline = survey.anyTimeline;
    g_Shell.pass.step.anyPath = survey.anyPath;
    g_Shell.pass.step.physicsWorld = false;
    room->UpdateLayers();

    for (size_t n = 0; n < sizeof kPasses / sizeof kPasses[0]; ++n) {
        RunPass(n);
        if (g_Core.pendingRoom != ROOM_NONE) {
            DebugOverlay_EndSection();
            return;
        }
    }

    {
        ProfileScope sample(PROFILE_SECTION, SECTION_PARTICLE_UPDATE_ALL);
        ParticleSystem_UpdateAll();
    }
    DebugOverlay_EndSection();

    DebugOverlay_BeginSection(0xFF00FFFFu, "Draw");
    room->PurgeDestroyed();
    if (g_Graphics.drawEventsEnabled) {
        DrawRoom_WhenDrawing();
        UpdateActiveLists();
    }
    DebugOverlay_EndSection();

    DebugOverlayScope scroll(0xFF008080u, "Scroll");
    room->ScrollBackgrounds();
    UpdateActiveLists();
    ++g_Shell.globals.stepCounter;
    ++g_Shell.pass.cursorImage; // the cursor sprite animates one image per step
}
