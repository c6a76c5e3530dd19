// Room changes and the room and saved-game built-ins: every change only records the pending room code.
#include "runner/shell/room/RoomCommands.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/room/RoomTable.h"
#include "runner/shell/room/SavedGame.h"

#include <string>

namespace {
// Script calls that change rooms end in the Command_ functions, which leave their target in
// PendingRoom; no room is left or entered here, so a successful call returns to code still running
// in the old room. A target that can't be reached goes to FatalRoomError, which reports the error
// and then puts ROOM_ABORT_GAME in place of a room number. The saved-game built-ins pass their one
// argument straight on, and Room_RegisterBuiltins hands the whole table to the function registry.
void FatalRoomError(const std::string& message)
{
    Error_ReportRuntime(message.c_str(), true);
    PendingRoom = ROOM_ABORT_GAME;
}

void F_RoomGoto(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Command_GotoRoom(Arg_GetInt32(args, 0)); }
void F_RoomGotoPrevious(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { Command_GotoPreviousRoom(); }
void F_RoomGotoNext(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { Command_GotoNextRoom(); }
void F_RoomRestart(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { Command_RestartRoom(); }

void F_RoomPrevious(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t room = Arg_GetInt32(args, 0);
    // Existence is tested first, so an unknown room gives -1 just as the first room does. With the
    // order 4, 2, 7, asking for 2 gives 4 and asking for 4 gives -1. No error is raised, unlike in
    // room_goto_previous.
    Value_SetReal(&result, Room_Exists(room) && room != Room_First() ? Room_Previous(room) : -1);
}
void F_RoomNext(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t room = Arg_GetInt32(args, 0);
    Value_SetReal(&result, Room_Exists(room) && room != Room_Last() ? Room_Next(room) : -1);
}

void F_GameSave(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Game_Save(Arg_GetString(args, 0)); }
void F_GameLoad(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Game_Load(Arg_GetString(args, 0)); }
void F_GameSaveBuffer(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Game_SaveToBuffer(Arg_GetInt32(args, 0)); }
void F_GameLoadBuffer(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Game_LoadFromBuffer(Arg_GetInt32(args, 0)); }

// The third value has to agree with the handler: 1 where it fetches argument 0, 0 where it takes
// none.
const BuiltinRegistration kRoomBuiltins[] = {
    {"room_goto", F_RoomGoto, 1, 0},
    {"room_goto_previous", F_RoomGotoPrevious, 0, 0},
    {"room_goto_next", F_RoomGotoNext, 0, 0},
    {"room_previous", F_RoomPrevious, 1, 0},
    {"room_next", F_RoomNext, 1, 0},
    {"room_restart", F_RoomRestart, 0, 0},
    {"game_save", F_GameSave, 1, 0},
    {"game_load", F_GameLoad, 1, 0},
    {"game_save_buffer", F_GameSaveBuffer, 1, 0},
    {"game_load_buffer", F_GameLoadBuffer, 1, 0},
};
}

void Command_GotoRoom(int32_t room)
{
    // The number is stored before it is checked, because the abort code must be the last write.
    // For a missing room 99, PendingRoom holds 99 and then ROOM_ABORT_GAME.
    PendingRoom = room;
    g_BuiltinState.transitionKind = 0;
    if (!Room_Exists(room)) FatalRoomError("Unexisting room number: " + std::to_string(room));
}

void Command_GotoPreviousRoom()
{
    // The else matters: going on to Command_GotoRoom after the error would overwrite the abort
    // code with a room number.
    if (Room_CurrentIndex() == Room_First()) FatalRoomError("Moving to previous room before the first room.");
    else Command_GotoRoom(Room_Previous(Room_CurrentIndex()));
}

void Command_GotoNextRoom()
{
    if (Room_CurrentIndex() == Room_Last()) FatalRoomError("Moving to next room after the last room.");
    else Command_GotoRoom(Room_Next(Room_CurrentIndex()));
}

void Command_RestartRoom() { Command_GotoRoom(Room_CurrentIndex()); }

void Room_RegisterBuiltins() { Code_Function_AddTable(kRoomBuiltins); }
