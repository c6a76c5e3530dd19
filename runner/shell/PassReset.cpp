// Per-pass reset: one row per library (or table of the shell), run in order at the start of every pass.
#include "runner/shell/PassReset.h"

#include "runner/core/CodeObject.h"
#include "runner/audio/SoundHardware.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/Constants.h"
#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/assets/AssetsReset.h"
#include "runner/graphics/GraphicsReset.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/physics/PhysicsFixture.h"
#include "runner/physics/particles/Particles.h"
#include "runner/shell/RunnerState.h"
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
    PendingRoom = ROOM_NONE;
    g_CodeExecutionEnabled = true; // until the pass's command line says "-oldexec"
}

// The resets in start-up order; each library adds its one row here.
const PassReset kResets[] = {
    {"shell", ResetShellState},
    {"script constants", Code_Constant_Free},
    {"built-in variables", Variable_FreeBuiltinTable},
    {"built-in variable state", Variable_ResetBuiltinState},
    {"built-in functions", Code_Function_Free},
    {"rooms", Room_ResetPass}, // before the instances: rooms delete the instances they hold
    {"graphics", Graphics_Reset},
    {"assets", Assets_Reset},
    {"instances and objects", Instance_ResetSubsystem},
    {"code objects", Code_ResetCodeObjects}, // after the rooms, whose creation codes live in this table
    {"data structures", DS_ResetAll},
    {"buffers", Buffer_ResetTable},
    {"particles", Particle_ResetAll},
    {"physics fixtures", PhysicsFixture_Reset},
    {"audio", Sound_ResetPass},
};

PassResetFunction g_testReset = nullptr;
}

void Runner_SetTestPassReset(PassResetFunction reset) { g_testReset = reset; }

void Runner_ResetPassTables()
{
    for (const PassReset& entry : kResets) entry.reset();
    if (g_testReset) g_testReset();
}
