// The wiring step: one function per lower library, each filling that library's up-call table.
#include "runner/shell/Wiring.h"

#include "runner/assets/PreciseCollision.h"
#include "runner/shell/room/RoomTable.h"

namespace {
// Script core: what the value layer and the error reports need of instances, events and the shell.
void Wire_Core() {}

// Data structures and buffers.
void Wire_DataStructures() {}

// Instances, objects and events: what they need of sprites, rooms, input and the subsystems above.
void Wire_Instance()
{
    Sprite_InstallInstanceHooks(); // sprites and backgrounds for instances (once, not on every SPRT load)
}

// Graphics: what the device, surfaces and views need of the shell.
void Wire_Graphics() {}

// Sprites, backgrounds and fonts.
void Wire_Assets() {}

// The shell's part of the instance library's up-calls: the room change and the current room the event
// passes look at.
void Wire_Rooms() { Room_WireUpCalls(); }
}

void Runner_WireUpCalls()
{
    Wire_Core();
    Wire_DataStructures();
    Wire_Instance();
    Wire_Graphics();
    Wire_Assets();
    Wire_Rooms();
}
