// Connects the rooms to the rest of the runner: the ROOM chunk loader, the step's queued saved-game load,
// and the per-pass reset.
#include "runner/shell/ChunkDispatch.h"
#include "runner/shell/loop/LoopHooks.h"
#include "runner/shell/room/Room.h"
#include "runner/shell/room/RoomCommands.h"
#include "runner/shell/room/RoomTable.h"
#include "runner/shell/room/SavedGame.h"

namespace {
// Before every chunk walk the templates of the last file go (a running game has ended by then).
void ResetBeforeWalk() { Room_FreeAll(); }
}

void Room_InstallSubsystem()
{
    Chunk_SetLoader("ROOM", Room_Load, ResetBeforeWalk);
    g_MainLoopHooks.applyQueuedLoad = Game_ApplyQueuedLoad;
}

void Room_ResetPass()
{
    Game_ClearQueuedLoad();
    Room_FreeAll();
    Room_InstallSubsystem();
}
