// The wiring step: one function per lower library, each filling that library's up-call table.
#include "runner/shell/Wiring.h"
#include "runner/core/CoreState.h"

#include "platform/window/Window.h"
#include "runner/assets/SkeletonSprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/audio/AudioDebugOverlay.h"
#include "runner/audio/AudioSound.h"
#include "runner/core/Console.h"
#include "runner/core/ConsoleLink.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/EventNames.h"
#include "runner/core/ProcessState.h"
#include "runner/core/ValueConversion.h"
#include "runner/dialogs/DialogUpCalls.h"
#include "runner/dialogs/ErrorDialog.h"
#include "runner/effects/EffectsUpCalls.h"
#include "runner/gamefile/Directories.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/input/IOState.h"
#include "runner/input/Input.h"
#include "runner/input/InputVariables.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/Object.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/physics/InstanceBody.h"
#include "runner/physics/PhysicsVariables.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/physics/RoomWorld.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomCommands.h"
#include "runner/rooms/RoomDebugCode.h"
#include "runner/rooms/RoomTable.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/scriptobj/Conversions.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/NameKeyedObjects.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/services/debugger/DebugStructure.h"
#include "runner/services/extensions/ExtensionPackages.h"
#include "runner/services/http/AssetDownload.h"
#include "runner/shell/MessagePump.h"
#include "runner/shell/ProcessEnd.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/shell/TestTriggers.h"
#include "runner/shell/draw/GraphicsStartUp.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/vm/Interpreter.h"
#include "runner/vm/VMDebug.h"

#include <string>

namespace {

// The platform window: its messages go to the input state, its requests to the graphics device (a user
// resize, Alt+Enter) and the end of the game (a lost display); its quit and pause requests wait in its state.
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
    hooks.toggleFullscreen = [] { Window_SetFullscreen(!Window_GetFullscreen()); };
    // The display went away: the game ends with its saves before the window ends the process.
    hooks.displayLost = Runner_EndWithoutDisplay;
    Window_SetHooks(hooks);
}

// Script core: the dialogs of the error report, bytecode runs, extension calls, objects' primitive values and
// the end of a pass before the process leaves.
void Wire_Core()
{
    ErrorDisplayHooks& display = g_CoreUpCalls.errorDisplay;
    display.leaveFullScreen = GR_D3D_LeaveFullscreen; // a dialog never opens behind a full-screen window
    display.showDialog = Runner_ShowErrorDialog;
    display.clearInput = IO_Clear;
    display.messageBox = Runner_ShowMessageBox;
    display.question = Runner_ShowQuestion;

    g_CoreUpCalls.runBytecode = VM_RunCodeObject; // code objects with a code buffer run in the interpreter
    g_CoreUpCalls.extensionCall = Extension_CallById;
    g_CoreUpCalls.toPrimitiveNumber = JS_ToPrimitiveNumber; // objects' numbers come from the object model
    g_CoreUpCalls.endRunBeforeExit = Runner_EndRunBeforeExit; // a process exit during the pass shuts it down
    // The object model runs script functions and finds the catching frame in the interpreter.
    ObjectModelHooks objectModel;
    objectModel.runScript = VM_RunScriptFunction;
    objectModel.findHandler = VM_FindExceptionHandler;
    ObjectModel_SetHooks(objectModel);
}

// Instances, objects and events: the running room's changes and layers, its physics world and bodies, and
// name-keyed objects (the sprites', backgrounds' and skeletons' shapes are the shapes library's, below).
void Wire_Instance()
{
    InstanceHooks& hooks = g_InstanceHooks;
    hooks.physicsCreateBody = [](CInstance* instance) { Physics_CreateInstanceBody(instance, Physics_CurrentWorld()); };
    hooks.physicsDestroyBody = Physics_DestroyInstanceBody;
    hooks.nameKeyedObject = JS_NameKeyedObject; // lists and built-in accessors of name-keyed mode
    hooks.builtinFunctionValue = JS_BuiltinFunctionValue; // a global's name that only a built-in has

    BuiltinVariableHooks& variables = hooks.variables;
    variables.gotoRoom = Command_GotoRoom;       // room = n
    variables.physicsGet = [](CInstance* self, PhysicsVariable which, int32_t index, double* out) {
        return Physics_GetIndexedVariable(self, which, index, Physics_CurrentWorld(), Physics_RoomRate(), out);
    };
    variables.physicsSet = [](CInstance* self, PhysicsVariable which, double value) {
        return Physics_SetVariable(self, which, Physics_CurrentWorld(), Physics_RoomRate(), value);
    };
    // The layer and depth variables work on the running room's layers.
    variables.layerExists = [](int32_t id) { return Layer_GetByID(Room_Current(), id) != nullptr; };
    variables.layerFindByName = [](const char* name) {
        CLayer* layer = Layer_FindByName(Room_Current(), name);
        return layer ? layer->id : -1;
    };
    variables.layerIsDynamic = [](int32_t id) {
        CLayer* layer = Layer_GetByID(Room_Current(), id);
        return layer && layer->dynamic;
    };
    variables.layerAddInstance = [](int32_t id, CInstance* instance) {
        Layer_AddInstance(Room_Current(), Layer_GetByID(Room_Current(), id), instance);
    };
    variables.layerRemoveInstance = [](CInstance* instance) { Layer_RemoveInstance(Room_Current(), instance); };
    variables.layerDepthChanged = [](CInstance* instance) { Layer_InstanceDepthChanged(Room_Current(), instance); };
    variables.layerPlaceInstance = [](CInstance* instance) { Layer_PlaceInstance(Room_Current(), instance); };
}

// Graphics: the audio's part of the debug overlay, and the frame's mouse (the views, the overlay's clicks).
void Wire_Graphics()
{
    g_GraphicsHooks.audioOverlay = Audio_DrawDebugOverlay;
    g_GraphicsHooks.frameMouse = [](int device, int* x, int* y, bool* leftReleased) {
        if (!IO_GetDeviceMouse(device, x, y)) return false;
        *leftReleased = IO_ButtonReleased(1, device);
        return true;
    };
}

// Particle systems live on dynamic layers of their depth in the newer data format.
void Wire_Effects()
{
    g_EffectsUpCalls.joinLayer = [](int32_t system, float depth) {
        CRoom* room = Room_Current();
        if (!room || !g_Core.game.frameClockOn) return -1;
        CLayerElement* element = Layer_NewParticleElement();
        element->system = system;
        int32_t id = Layer_AddElementAtDepth(room, int32_t(depth), element, true, true);
        if (id < 0) Layer_ReleaseElement(element);
        return id;
    };
    g_EffectsUpCalls.leaveLayer = [](int32_t element) { Layer_RemoveElementByID(Room_Current(), element, true); };
}

// Dialogs: the end of the run with its platform boxes.
void Wire_Dialogs()
{
    g_DialogUpCalls.beginPlatformBox = Runner_BeginPlatformBox;
    g_DialogUpCalls.endPlatformBox = Runner_EndPlatformBox;
}

// Sprites and backgrounds added from an http or https address download through the HTTP service.
void Wire_Assets() { g_AssetUrlGet = Http_AssetUrlGet; }

// The skeleton runtime (platform): its atlas pages take their textures from a skeleton sprite's image or
// from files, and its files are read through the asset file layer.
void Wire_Skeleton() { skel::SetHostHooks(Skeleton_HostHooks()); }
}

void Wire_Debugger()
{
    Console_SetListener([](const char* text, void*) { Debug_AppendConsoleText(text); });
    g_DebugUpCalls.writeRoomCode = Room_WriteDebugCreationCode;
    g_DebugUpCalls.leftButtonHeld = [] { return g_Input.io.liveButtonDown[0]; }; // a click picks an instance
    // The interpreter holds the game at a break in the link's pause loop and serves it from long runs.
    g_VMUpCalls.debugPauseLoop = Debug_PauseLoop;
    g_VMUpCalls.debugServe = Debug_ServeFromRun;
}

void Runner_WireUpCalls()
{
    Wire_Window();
    Wire_Core();
    Wire_Instance();
    Wire_Dialogs();
    Wire_Graphics();
    Wire_Assets();
    Wire_Skeleton();
    Wire_Effects();
    Wire_Debugger();
}
