// The wiring step: one function per lower library, each filling that library's up-call table.
#include "runner/shell/Wiring.h"

#include "runner/instance/InstanceHooks.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/physics/InstanceBody.h"
#include "runner/physics/PhysicsVariables.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/shell/GeneralInfo.h"
#include "runner/shell/loop/FrameClock.h"
#include "runner/shell/room/Room.h"
#include "runner/shell/room/RoomTable.h"

namespace {
// Script core: what the value layer and the error reports need of instances, events and the shell.
void Wire_Core() {}

// Data structures and buffers.
void Wire_DataStructures() {}

// The current room's physics world and its frame rate (the frame clock's in the newer data format).
CPhysicsWorld* CurrentPhysicsWorld()
{
    CRoom* room = Room_Current();
    return room ? room->physicsWorld : nullptr;
}
int32_t CurrentRoomRate()
{
    CRoom* room = Room_Current();
    if (!room) return 0;
    return Physics_WholeRate(g_General.frameClockOn() ? g_GameClock.GetFPS() : room->speed);
}

// Instances, objects and events: what they need of sprites, rooms, input and the subsystems above.
void Wire_Instance()
{
    InstanceHooks hooks = Instance_Hooks();
    hooks.physicsCreateBody = [](CInstance* instance) { Physics_CreateInstanceBody(instance, CurrentPhysicsWorld()); };
    hooks.physicsDestroyBody = Physics_DestroyInstanceBody;
    Instance_SetHooks(hooks);
    g_BuiltinHooks.physicsGet = [](CInstance* self, PhysicsVariable which, int32_t, double* out) {
        return Physics_GetVariable(self, which, CurrentPhysicsWorld(), CurrentRoomRate(), out);
    };
    g_BuiltinHooks.physicsSet = [](CInstance* self, PhysicsVariable which, double value) {
        return Physics_SetVariable(self, which, CurrentPhysicsWorld(), CurrentRoomRate(), value);
    };
}

// Graphics: what the device, surfaces and views need of the shell.
void Wire_Graphics() {}

// Sprites, backgrounds and fonts.
void Wire_Assets() {}
}

void Runner_WireUpCalls()
{
    Wire_Core();
    Wire_DataStructures();
    Wire_Instance();
    Wire_Graphics();
    Wire_Assets();
}
