// Per-pass reset: one entry per table that a pass fills; subsystems add theirs to the table below.
#include "runner/shell/PassReset.h"

#include "runner/builtins/BuiltinsState.h"
#include "runner/core/CodeObject.h"
#include "runner/core/CoreState.h"
#include "runner/core/GameState.h"
#include "runner/ds/DSState.h"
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
    {"built-in variable state", Variable_ResetBuiltinState},
    {"rooms", Room_ResetPass}, // before the instances: rooms delete the instances they hold
    {"texture pages", Graphics_InstallChunkLoaders},
    {"instances and objects", Instance_ResetSubsystem},
    {"data structures and buffers", DS_Reset},
    {"built-in families", Builtins_Reset},
    {"script core", Core_Reset}, // last: the rooms' creation codes live in its code objects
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
