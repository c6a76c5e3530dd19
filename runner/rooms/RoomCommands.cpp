// Room changes: every change only records the pending room code.
#include "runner/rooms/RoomCommands.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/rooms/RoomTable.h"

#include <string>

namespace {
// The abort code replaces whatever room was pending, so this must come after any other write to
// pendingRoom.
void FatalRoomError(const std::string& message)
{
    Error_ReportRuntime(message.c_str(), true);
    g_Core.pendingRoom = ROOM_ABORT_GAME;
}
} // namespace

void Command_GotoRoom(int32_t room)
{
    // The request is stored before the check. For a room that does not exist, FatalRoomError then
    // overwrites it with ROOM_ABORT_GAME; checking first would let the bad number win.
    g_Core.pendingRoom = room;
    g_Instance.builtins.transitionKind = 0;
    if (!Room_Exists(room)) FatalRoomError("Unexisting room number: " + std::to_string(room));
}

void Command_GotoPreviousRoom()
{
    // At the first room Command_GotoRoom is not called, so transitionKind keeps its value.
    if (Room_CurrentIndex() == Room_First()) FatalRoomError("Moving to previous room before the first room.");
    else Command_GotoRoom(Room_Previous(Room_CurrentIndex()));
}

void Command_GotoNextRoom()
{
    if (Room_CurrentIndex() == Room_Last()) FatalRoomError("Moving to next room after the last room.");
    else Command_GotoRoom(Room_Next(Room_CurrentIndex()));
}

void Command_RestartRoom() { Command_GotoRoom(Room_CurrentIndex()); }
