// Per-pass reset: one entry per table that a pass fills; subsystems add theirs to the table below.
#include "runner/shell/PassReset.h"

#include "runner/core/CodeObject.h"
#include "runner/audio/SoundHardware.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/Constants.h"
#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/GraphicsChunks.h"
#include "runner/shell/RunnerState.h"
#include "runner/shell/room/RoomTable.h"

#include <vector>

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

// The resets of the runner's own tables, in start-up order.
const PassReset kResets[] = {
    {"shell", ResetShellState},
    {"script constants", Code_Constant_Free},
    {"built-in variables", Variable_FreeBuiltinTable},
    {"built-in variable state", Variable_ResetBuiltinState},
    {"built-in functions", Code_Function_Free},
    {"rooms", Room_ResetPass}, // before the instances: rooms delete the instances they hold
    {"texture pages", Graphics_InstallChunkLoaders},
    {"instances and objects", Instance_ResetSubsystem},
    {"code objects", Code_ResetCodeObjects}, // after the rooms, whose creation codes live in this table
    {"data structures", DS_ResetAll},
    {"buffers", Buffer_ResetTable},
    {"audio", Sound_ResetPass},
};

std::vector<PassReset>& AddedResets()
{
    static std::vector<PassReset> added;
    return added;
}
}

void Runner_AddPassReset(const char* name, PassResetFunction reset)
{
    if (reset) AddedResets().push_back({name, reset});
}

void Runner_ResetPassTables()
{
    for (const PassReset& entry : kResets) entry.reset();
    for (const PassReset& entry : AddedResets()) entry.reset();
}
