// The wiring step: one function per lower library, each filling that library's up-call table.
#include "runner/shell/Wiring.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteTable.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/instance/EventNames.h"
#include "runner/instance/Object.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/shell/ErrorDialog.h"
#include "runner/shell/MessagePump.h"
#include "runner/shell/input/Input.h"
#include "runner/shell/room/RoomTable.h"

#include <string>

namespace {
// Script core: asset names for asset_get_index and the callable names, the names and the dialogs of the
// error report, and the message pump of the frame wait.
void Wire_Core()
{
    ResourceNameLookups& names = g_CoreUpCalls.names;
    names.sprite = Sprite_Find;
    names.object = Object_Find;
    names.background = Background_Find;
    names.path = Path_Find;
    names.timeline = TimeLine_Find;
    names.script = Script_Find;
    names.room = Room_Find;

    ErrorNameLookups& errorNames = g_CoreUpCalls.errorNames;
    errorNames.eventDisplayName = [](int32_t type, int32_t subtype) { return std::string(Event_Name(type, subtype)); };
    errorNames.objectName = Object_GetName;
    errorNames.timelineName = TimeLine_GetName;

    ErrorDisplayHooks& display = g_CoreUpCalls.errorDisplay;
    display.leaveFullScreen = GR_D3D_LeaveFullscreen; // a dialog never opens behind a full-screen window
    display.showDialog = Runner_ShowErrorDialog;
    display.clearInput = IO_Clear;
    display.postQuit = Runner_PostQuit;
    display.messageBox = Runner_ShowMessageBox;

    g_CoreUpCalls.pumpMessages = Runner_PumpMessages; // the frame wait spins through the message pump
}

// Instances, objects and events: what they need of sprites, rooms, input and the subsystems above.
void Wire_Instance() {}

// Graphics: what the device, surfaces and views need of the shell.
void Wire_Graphics() {}

// Sprites, backgrounds and fonts.
void Wire_Assets() {}
}

void Runner_WireUpCalls()
{
    Wire_Core();
    Wire_Instance();
    Wire_Graphics();
    Wire_Assets();
}
