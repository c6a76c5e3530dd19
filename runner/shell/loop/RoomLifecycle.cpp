// Game start and end, entering and leaving rooms, and the persistent instances carried between rooms.
#include "runner/shell/loop/RoomLifecycle.h"
#include "runner/shell/loop/GameStep.h"

#include "platform/window/Window.h"

#include "runner/assets/Text.h"
#include "runner/audio/AudioVoice.h"
#include "runner/core/CodeObject.h"
#include "runner/core/Console.h"
#include "runner/core/GameState.h"
#include "runner/core/MemoryManager.h"
#include "runner/core/ProcessExit.h"
#include "runner/files/saves/SaveGroup.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/view/Camera.h"
#include "runner/instance/DenseBlock.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/input/IOState.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/effects/ParticleEffects.h"
#include "runner/physics/InstanceBody.h"
#include "runner/physics/RoomWorld.h"
#include "runner/gamefile/OptionsChunk.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/Shutdown.h"
#include "runner/shell/draw/GraphicsStartUp.h"
#include "runner/input/Input.h"
#include "runner/input/VirtualButtons.h"
#include "runner/rooms/layers/RoomLayerSet.h"
#include "runner/shell/loop/LoopTestSeam.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/services/extensions/ExtensionPackages.h"
#include "runner/gamefile/GameFileState.h"

#include <memory>
#include <vector>

namespace {

constexpr size_t kCarriedStart = 10;

// Joins an instance to the current room's active list by depth and to the id hash.
void AttachToCurrentRoom(CInstance* instance)
{
    instance->roomList = RoomListKind::Active;
    RoomList_Active().InsertByDepth(instance);
    RoomList_AddToIdHash(instance);
}

// A carried instance enters the room: it takes over an instance of the same id the room kept, else a new one.
void PlaceCarried(const CInstance& carried)
{
    CInstance* instance = Instance_FindById(carried.id);
    if (instance) {
        instance->CopyFrom(carried, true);
        if (instance->object && instance->object->physics.uses) Physics_CreateInstanceBody(instance, Physics_CurrentWorld());
    } else {
        instance = new CInstance(carried.x, carried.y, carried.id, carried.object_index, true);
        instance->CopyFrom(carried, true);
        AttachToCurrentRoom(instance);
    }
    instance->MarkMoved();
    instance->carriedIntoRoom = true;
}

void RunCode(CInstance* self, CCode* code)
{
    ScriptValue result = Value_MakeReal(0.0);
    Code_Execute(self, self, code, &result);
    Value_Release(&result);
}

// The placed instances of a fresh room get their Create event, then their own creation code.
void RunPlacedInstancesCreation(CRoom* room)
{
    std::vector<int32_t> ids;
    ids.swap(room->idsToCreate);
    for (int32_t id : ids) {
        CInstance* instance = Instance_FindById(id);
        if (!instance) continue;
        if (instance->carriedIntoRoom) {
            instance->carriedIntoRoom = false;
            continue;
        }
        if (instance->marked) continue;
        PerformEvent(instance, instance, EVENT_CREATE, 0);
        if (instance->creationCode) RunCode(instance, instance->creationCode);
        instance->createPerformed = true;
    }
}

// The room's creation code runs on a stand-in instance (id 0, object 0) that is deleted afterwards.
void RunRoomCreationCode(CRoom* room)
{
    auto self = std::make_unique<CInstance>(0.0f, 0.0f, 0, 0, false);
    RunCode(self.get(), room->creationCode);
}

// Nothing of the game runs after this; the pass is tidied up as a finished one would be (input ended,
// high scores saved, tables freed), so that the process leaves nothing behind.
[[noreturn]] void EndHeadlessRun()
{
    Room_FreeCarried();
    Runner_ResetPassTables();
    Runner_Finish();
    Runner_Shutdown();
    g_Process.run.passLive = false;
    Process_Exit(0);
}

void ResetGameWideState()
{
    g_Instance.builtins.score = 0;
    g_Instance.builtins.lives = -1;
    g_Instance.builtins.cursorSprite = -1;
    g_Instance.builtins.transitionKind = 0;
    g_Shell.globals.stepCounter = 0;
}

} // namespace

void Room_FreeCarried() { g_Shell.carried = decltype(g_Shell.carried){}; }

void Room_Start(int32_t roomIndex, bool gameStart)
{
    g_Core.pendingRoom = ROOM_NONE;
    if (gameStart) IO_Clear();
    Effect_Clear();

    if (roomIndex >= Room_RunningCount()) Room_SetRunningCount(roomIndex + 1);
    CRoom* room = Room_Running(roomIndex);
    bool fresh = room == nullptr;
    if (fresh) {
        room = new CRoom();
        room->CopyFrom(Room_Data(roomIndex), true);
        Room_SetRunning(roomIndex, room);
        Room_SetCurrent(roomIndex, room);
    } else {
        // A persistent room entered again: its instances join their objects and the id hash again. An object
        // deleted while the room was away is forgotten: each instance takes the object its index names now.
        Room_SetCurrent(roomIndex, room);
        for (CInstance* instance = room->Inactive().head; instance; instance = instance->next)
            if (instance->object) instance->object = Object_Get(instance->object_index);
        for (CInstance* instance = room->Active().head; instance; instance = instance->next) {
            if (instance->object) instance->object = Object_Get(instance->object_index);
            if (instance->object && !instance->deactivated) instance->object->AddInstance(instance);
            RoomList_AddToIdHash(instance);
            instance->MarkMoved(); // back in the collision tree
        }
    }
    // Camera scripts run on an instance of their own (the newer data format).
    if (g_Core.game.frameClockOn) g_CameraManager.CreateScriptInstance();
    Views_SetupCurrentRoom();

    std::vector<std::unique_ptr<CInstance>> carried;
    carried.swap(g_Shell.carried);
    for (const std::unique_ptr<CInstance>& copy : carried) PlaceCarried(*copy);
    carried.clear();
    Room_PrepareLayers(room);

    if (fresh) RunPlacedInstancesCreation(room);
    room->PurgeDestroyed();

    if (gameStart) {
        Event_PerformAll(EVENT_OTHER, OTHER_GAME_START);
        room->PurgeDestroyed();
    }
    if (fresh && room->creationCode) {
        RunRoomCreationCode(room);
        // A head-less run (the tests' runs) ends once the first room creation code has run.
        if (g_Process.options.headless) EndHeadlessRun();
    }
    Event_PerformAll(EVENT_OTHER, OTHER_ROOM_START);
    room->PurgeDestroyed();
}

void Room_End(bool gameEnd)
{
    CRoom* room = Room_Current();
    if (room) Room_UnbindLayers(room);
    if (g_Core.game.frameClockOn) g_CameraManager.DestroyScriptInstance();
    if (!room) return;
    room->PurgeDestroyed();

    // The pending room code is hidden while the room-end and game-end events run.
    int32_t pending = g_Core.pendingRoom;
    g_Core.pendingRoom = ROOM_NONE;
    Event_PerformAll(EVENT_OTHER, OTHER_ROOM_END);
    room->PurgeDestroyed();
    if (gameEnd) {
        Event_PerformAll(EVENT_OTHER, OTHER_GAME_END);
        room->PurgeDestroyed();
    }
    g_Core.pendingRoom = pending;
    VirtualButtons_ReleaseAll();

    g_Shell.carried.clear();
    g_Shell.carried.reserve(kCarriedStart);
    for (CInstance* instance = room->Active().head; instance; instance = instance->next) {
        if (!instance->persistent || instance->marked || instance->deactivated) continue;
        auto copy = std::make_unique<CInstance>(instance->x, instance->y, instance->id, instance->object_index, false);
        copy->CopyFrom(*instance, false);
        g_Shell.carried.push_back(std::move(copy));
        instance->marked = true;
        DenseBlock_NoteVisitChange(instance);
    }
    room->PurgeDestroyed();

    int32_t index = Room_CurrentIndex();
    if (room->persistent) {
        // The room keeps its instances for the next visit, outside their objects' lists and the id hash.
        for (CInstance* instance = room->Active().head; instance; instance = instance->next) {
            if (!instance->IsLive() || instance->persistent) continue;
            if (instance->object) instance->object->RemoveInstance(instance);
            RoomList_RemoveFromIdHash(instance);
            Collision_RemoveInstance(instance); // the collision tree holds the running room only
        }
        Room_SetCurrent(-1, nullptr);
    } else {
        Room_SetCurrent(-1, nullptr);
        Room_DeleteRunning(index);
    }
    RoomList_StepChanges().activationChanged.clear();
}

void SwitchRoom(int32_t roomIndex)
{
    if (!Room_Exists(roomIndex)) {
        // Game code reports a missing room itself; a code that names none is dropped here.
        Console_Output("SwitchRoom to a room that does not exist: %d\n", static_cast<int>(roomIndex));
        g_Core.pendingRoom = ROOM_NONE;
        return;
    }
    MemoryManager_LogEvent("SwitchRoom to %s", Room_GetName(roomIndex));
    Room_End(false);
    Room_Start(roomIndex, false);
}

void Game_Start()
{
    Object_BuildEventLists();
    ResetGameWideState();
    if (g_MainLoopTestSeam.gameStart) g_MainLoopTestSeam.gameStart();
    Runner_SetCursorVisible(g_GameFile.walk.options.showCursor != 0);
    g_Window.allowFullscreenSwitch = g_GameFile.walk.options.altEnterFullScreen != 0;
    GR_SetInterpolation(g_GraphicsDevice.defaultInterpolation);

    Room_FreeRunning();
    Room_SetRunningCount(Room_Number());
    g_Shell.carried.clear();

    // A missing or failing initialisation function has ended the game: no room starts.
    if (!Extension_RunInitFunctions()) {
        g_Core.pendingRoom = ROOM_END_GAME;
        return;
    }
    if (!g_Shell.pass.mainLoop.waitForDebugger) {
        int32_t first = Room_First();
        if (!Room_Exists(first)) {
            // Nothing to play: the game ends at the first frame.
            Console_Output("The game has no room to start in\n");
            g_Core.pendingRoom = ROOM_END_GAME;
        } else {
            g_Core.pendingRoom = first;
            Room_Start(first, true);
            // The first room asked for another room while it started: the switch happens before the first frame.
            if (g_Core.pendingRoom >= 0 && Room_Exists(g_Core.pendingRoom)) {
                MemoryManager_LogEvent("SwitchRoom to %s", Room_GetName(g_Core.pendingRoom));
                Room_End(false);
                Room_Start(g_Core.pendingRoom, false);
            }
        }
    }
    MemoryManager_ReportTotal();
}

void Game_End()
{
    Extension_RunFinalFunctions();
    Room_End(true);
    Room_FreeRunning();
    Runner_SetCursorVisible(true);
    Audio_StopAll(true);
    GR_ResetDrawState(); // the drawing colour and alpha back to their defaults
    Text_ResetState();   // the font and the text alignment
    g_States.Reset();
    Runner_CollectGarbage(); // what the ended room held goes at once
    SaveGroup_EndStep();     // the Game End events' saves are whole
}
