// The wiring step: one function per lower library, each filling that library's up-call table.
#include "runner/shell/Wiring.h"

#include "platform/window/Window.h"
#include "runner/assets/PreciseCollision.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/input/IOState.h"
#include "runner/shell/MessagePump.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/SaveFiles.h"
#include "runner/shell/input/Input.h"
#include "runner/shell/loop/FrameClock.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/shell/room/Room.h"
#include "runner/shell/room/RoomCommands.h"
#include "runner/shell/room/RoomTable.h"

#include <string>

namespace {

// What the event passes see of the running room.
bool CurrentRoomInfo(EventRoomInfo* out)
{
    CRoom* room = Room_Current();
    if (!room) return false;
    out->persistent = room->persistent;
    out->width = room->width;
    out->height = room->height;
    return true;
}

bool ViewRect(int32_t index, int32_t rect[4])
{
    CRoom* room = Room_Current();
    if (!room || !room->viewsEnabled || index < 0 || index >= ROOM_SLOT_COUNT) return false;
    const RoomView& view = room->views[index];
    if (!view.visible) return false;
    rect[0] = static_cast<int32_t>(view.xview);
    rect[1] = static_cast<int32_t>(view.yview);
    rect[2] = static_cast<int32_t>(view.xview + view.wview);
    rect[3] = static_cast<int32_t>(view.yview + view.hview);
    return true;
}

bool CurrentRoomSize(int32_t* width, int32_t* height)
{
    CRoom* room = Room_Current();
    if (!room) return false;
    *width = room->width;
    *height = room->height;
    return true;
}

// Script core: what the value layer and the error reports need of instances, events and the shell.
void Wire_Core() {}

// Data structures and buffers.
void Wire_DataStructures() {}

// The platform window: its messages go to the input state (instance/input), its requests to the graphics
// device (a user resize) and the message pump (the window closed).
void Wire_Window()
{
    WindowHooks hooks;
    hooks.keyDown = IO_OnKeyDown;
    hooks.keyUp = IO_OnKeyUp;
    hooks.character = IO_OnCharacter;
    hooks.mouseMove = IO_OnMouseMove;
    hooks.mouseButton = IO_OnMouseButton;
    hooks.mouseWheel = IO_OnWheel;
    hooks.deviceChange = Gamepad_OnDeviceChange;
    hooks.resized = GR_OnWindowResized;
    hooks.quit = Runner_PostQuit; // closing the window ends the loop at the next message pump
    Window_SetHooks(hooks);
}

// Instances, objects and events: sprites and backgrounds (assets), the running room, the frame clock, the
// device's multisampling and the views that map the mouse (shell and graphics). Physics and layers fill
// theirs when they come.
void Wire_Instance()
{
    InstanceHooks& hooks = g_InstanceHooks;
    hooks.spriteInfo = Sprite_InstanceInfo;
    hooks.precise = Sprite_PreciseTests();
    hooks.room.current = CurrentRoomInfo;
    hooks.room.viewRect = ViewRect;
    hooks.mouseToRoom = Window_GetViewsMouse; // mouse_x, mouse_y, the mouse pass

    BuiltinVariableHooks& variables = hooks.variables;
    variables.backgroundSize = Background_Size; // background_width, a room's stretched backgrounds
    variables.gotoRoom = Command_GotoRoom;       // room = n
    variables.frameClockGetFPS = [] { return g_GameClock.GetFPS(); };
    variables.frameClockSetFPS = [](double fps) { g_GameClock.SetFPS(fps); };
    variables.displayAA = [] { return int32_t(g_GraphicsDevice.multisampleMask); }; // display_aa
}

// Graphics: the main loop's frame rate, the running room's size, the draw-event switch and the save area.
void Wire_Graphics()
{
    g_GraphicsHooks.targetFrameRate = [] { return static_cast<int>(g_MainLoop.targetFramesPerSecond); };
    g_GraphicsHooks.roomSize = CurrentRoomSize;
    g_GraphicsHooks.setDrawEvents = [](bool on) { g_RunnerGlobals.drawEventEnabled = on; };
    // Saved pictures (screen_save, surface_save...) go to the save area like every other written file.
    g_GraphicsHooks.resolveSavePath = [](const char* name, std::string* path) {
        *path = SaveFile_Resolve(name);
        return true;
    };
}

// Sprites, backgrounds and fonts: nothing reaches up yet (the URL sprite loads wait for the services).
void Wire_Assets() {}
}

void Runner_WireUpCalls()
{
    Wire_Window();
    Wire_Core();
    Wire_DataStructures();
    Wire_Instance();
    Wire_Graphics();
    Wire_Assets();
}
