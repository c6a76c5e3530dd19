// Built-in family registration: one step per family, in the order the built-in indices depend on.
#include "runner/shell/gameload/FunctionRegistration.h"
#include "runner/core/CoreState.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CompiledHooks.h"
#include "runner/core/Console.h"
#include "runner/assets/builtins/ResourceBuiltins.h"
#include "runner/audio/builtins/SoundBuiltins.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/builtins/MathBuiltins.h"
#include "runner/ds/DSBuiltins.h"
#include "runner/formats/SecureMap.h"
#include "runner/ds/buffer/BufferBuiltins.h"
#include "runner/graphics/builtins/GraphicsFamily.h"
#include "runner/graphics/builtins/MotionGridDraw.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/surface/BufferSurface.h"
#include "runner/graphics/vertexbuffer/BufferFromVertexBuffer.h"
#include "runner/graphics/vertexbuffer/VertexBuffer.h"
#include "runner/graphics/vertexbuffer/VertexFormat.h"
#include "runner/instance/builtins/InstanceBuiltins.h"
#include "runner/instance/builtins/ObjectResourceBuiltins.h"
#include "runner/physics/PhysicsBuiltins.h"
#include "runner/effects/ParticleBuiltins.h"
#include "runner/instance/builtins/ResourceTableBuiltins.h"
#include "runner/services/ServicesState.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/NetworkBuiltins.h"
#include "runner/services/platform/PlatformBuiltins.h"
#include "runner/services/steam/SteamBuiltins.h"
#include "runner/services/steam/SteamState.h"
#include "runner/gamefile/Directories.h"
#include "runner/shell/builtins/PlatformShellBuiltins.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/core/ProcessState.h"
#include "runner/shell/saves/HighScore.h"
#include "runner/input/DeviceGui.h"
#include "runner/input/Gamepad.h"
#include "runner/input/VirtualButtons.h"
#include "runner/shell/builtins/GameControlBuiltins.h"
#include "runner/rooms/builtins/InstanceLayerBuiltins.h"
#include "runner/shell/builtins/InteractionBuiltins.h"
#include "runner/rooms/layers/LayerBuiltinSupport.h"
#include "runner/shell/builtins/GraphicsParts.h"
#include "runner/shell/builtins/MiscBuiltins.h"
#include "runner/shell/builtins/RoomResourceBuiltins.h"
#include "runner/shell/builtins/actions/ActionBuiltins.h"
#include "runner/formats/BufferAsync.h"
#include "runner/shell/builtins/FileRegistration.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"

namespace {
// The data format read from the general information (g_Core.game) decides which half of the 3D family
// exists.
void Init3DFamily() { Init3DFunctions(); }

// The game family: the motion, planning, collision and instance built-ins (instance_create only for the
// older data format), the layer form of creation and the grid drawing, then the room and game control
// built-ins.
void InitGameFunctions()
{
    InitInstanceGameFunctions(g_Core.game.frameClockOn);
    InitInstanceLayerFunctions();
    InitMotionGridDrawFunctions();
    InitGameControlFunctions();
}

// The resource family: sprites and backgrounds, then sounds, then paths, scripts and timelines, then objects (their
// depth built-ins only for the older data format), then rooms (the camera query only for the newer).
void InitResourceFamily()
{
    InitResourceFunctions(g_GameFile.pass.general.formatLevel);
    InitSoundResourceFunctions();
    InitResourceTableFunctions();
    InitObjectResourceFunctions(g_Core.game.frameClockOn);
    InitRoomResourceFunctions(g_Core.game.frameClockOn);
}

// The networking family, with the "-networkdebug" dumps switched as the command line asked.
void InitNetworkingFamily()
{
    g_Services.net.debugDump = g_Process.options.networkDebug;
    InitNetworkingFunctions();
}

// The platform services, the device mouse, the ones over the shell's own state, then
// the Windows 8 names and the layer built-ins.
void InitQuenzelFamily()
{
    InitPlatformFunctions();
    InitDeviceMouseFunctions();
    InitPlatformShellFunctions();
    InitVirtualKeyFunctions();
    InitWin8Functions();
    InitLayerFunctions();
}

// The byte buffers with their surface, vertex-buffer and asynchronous built-ins, then the vertex buffers.
void InitBuffersFamily()
{
    Buffer_RegisterBuiltins();
    InitBufferSurfaceFunctions();
    InitBufferFromVertexBufferFunctions();
    InitBufferAsyncFunctions();
    InitVertexBufferFunctions();
}

// The "Shaders.." step: the fifteen shader names, the vertex formats; Steam starts (or fails to) with the
// data's app id, from beside the executable; push notifications follow.
void InitShadersFamily()
{
    InitShaderFunctions();
    InitVertexFormatFunctions();
    g_Services.steamSettings.appId = g_GameFile.pass.general.info.steamAppId;
    g_Services.steamSettings.programPath = Runner_GetExePath();
    InitSteamFunctions();
    InitPushFunctions();
}

struct RegistrationStep {
    const char* label;
    void (*registrar)(); // null until the family's subsystem supplies it
};

// Each family's registrar lives with the family; a step without one only logs its label.
// "HighScore.." loads "hiscore.dat" from the save area and registers nothing.
// "Buffers.." is followed by the vertex buffers; "Shaders.." by vertex formats, Steam and push
// notifications.
// The data structures with the secure map files between their maps and priority queues.
void InitDSFamily()
{
    DS_RegisterBuiltins();
    SecureMap_RegisterBuiltins();
    DS_RegisterLaterBuiltins();
}

const RegistrationStep kSteps[] = {
    {"HighScore..", HighScore_LoadDefault}, {"Game..", InitGameFunctions},{"Math..", InitMathFunctions},        {"Graphic..", InitGraphicFamily},
    {"Action..", InitActionFunctions},    {"File..", InitFileFunctions},{"Resource..", InitResourceFamily},    {"Interaction..", InitInteractionFunctions},
    {"3D..", Init3DFamily},   {"Particle..", InitParticleFunctions}, {"Misc..", InitMiscFunctions},        {"DS..", InitDSFamily},
    {"Sound..", InitSoundFunctions}, {"Physics..", InitPhysicsFunctions},  {"Gamepad..", InitGamepadFunctions},     {"Buffers..", InitBuffersFamily},
    {"Networking..", InitNetworkingFamily}, {"Shaders..", InitShadersFamily}, {"Quenzel..", InitQuenzelFamily},
};
}

void Function_RegisterAll()
{
    for (const RegistrationStep& step : kSteps) {
        Console_Output("%s", step.label);
        if (step.registrar) step.registrar();
    }
    JS_RegisterHooks(); // the compiled-code hooks come after every family
    Console_Output("Fini\n");
}
