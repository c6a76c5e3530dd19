// Per-pass reset: one row per library (or table of the shell), run in order at the start of every pass.
#include "runner/shell/PassReset.h"

#include "runner/builtins/BuiltinsState.h"
#include "runner/core/CodeObject.h"
#include "runner/audio/SoundHardware.h"
#include "runner/assets/AssetsReset.h"
#include "runner/core/CoreState.h"
#include "runner/core/GameState.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/Interpreter.h"
#include "runner/ds/DSState.h"
#include "runner/graphics/GraphicsReset.h"
#include "runner/services/platform/PlatformBuiltins.h"
#include "runner/files/FilesState.h"
#include "runner/instance/InstanceReset.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/physics/PhysicsReset.h"
#include "runner/physics/particles/Particles.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/steam/SteamState.h"
#include "runner/services/extensions/ExtensionPackages.h"
#include "runner/services/http/HttpRequests.h"
#include "runner/shell/Dialogs.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/builtins/InteractionBuiltins.h"
#include "runner/shell/builtins/actions/ActionBuiltins.h"
#include "runner/shell/builtins/files/FileSlots.h"
#include "runner/shell/layers/Layer.h"
#include "runner/shell/room/RoomTable.h"

namespace {
struct PassReset {
    const char* name;
    PassResetFunction reset;
};

void ResetShellState()
{
    g_Runner.quitPosted = false; // a quit posted to the last pass's window went with that window
    g_Runner.run = false;
    g_PendingRoom = ROOM_NONE;
    g_CodeExecutionEnabled = true; // until the pass's command line says "-oldexec"
}

void ResetBytecode()
{
    VM_ResetProgram();
    VM_ResetState();
}

// The resets in start-up order; each library adds its one row here.
const PassReset kResets[] = {
    {"shell", ResetShellState},
    {"interaction settings", Interaction_Reset},
    {"dialogs", Dialog_Reset}, // the queue only; the request list drops its records with the instances
    {"built-in variable state", Variable_ResetBuiltinState},
    {"rooms", Room_ResetPass}, // before the instances: rooms delete the instances they hold
    {"layers", Layer_ResetPass}, // after the rooms, which give their layers back to the pools
    {"graphics", Graphics_Reset},
    {"http workers", Http_Reset}, // aborted and joined before the request list goes
    {"script objects", ObjectModel_Reset}, // the shared prototypes and the exception state; objects go with the table
    {"built-in script objects", JS_ResetBuiltinObjectSet}, // the constructors and prototypes the set keeps
    {"instances and objects", Instance_ResetSubsystem},
    {"assets", Assets_Reset}, // after the instances, whose skeleton states read their sprites' skeletons
    {"particles", Particle_ResetAll},
    {"action built-ins", Action_Reset}, // the relative flag and the actions' particle slots
    {"physics fixtures and joints", Physics_Reset},
    {"audio", Sound_ResetPass},
    {"extensions", Extensions_ResetPass}, // the packages, then every library definition (unloaded)
    {"steam client", Steam_Reset}, // a library still running shut down; the next pass may start it again
    {"networking", Network_Reset}, // before the buffers and maps its sockets and events use
    {"platform services", PlatformServices_Reset}, // the achievement queue, the pause flags, the callback queue
    {"file built-ins", FileBuiltins_Reset}, // before the file layer whose folders their handles name
    {"data structures and buffers", DS_Reset},
    {"file layer", Files_Reset}, // the folders and allow-lists; the shell hands the folders over again
    {"built-in families", Builtins_Reset},
    {"script core", Core_Reset}, // the rooms' creation codes live in its code objects
    {"bytecode", ResetBytecode},  // after the code objects, which point at its buffers
};

PassResetFunction g_testReset = nullptr;
}

void Runner_SetTestPassReset(PassResetFunction reset) { g_testReset = reset; }

void Runner_ResetPassTables()
{
    for (const PassReset& entry : kResets) entry.reset();
    if (g_testReset) g_testReset();
}
