// The rooms' per-pass reset: the queued saved-game load and every room of the last pass go.
#include "runner/shell/room/Room.h"
#include "runner/shell/room/RoomCommands.h"
#include "runner/shell/room/RoomTable.h"
#include "runner/shell/room/SavedGame.h"

void Room_ResetPass()
{
    Game_ClearQueuedLoad();
    Room_FreeAll();
}
