// Room changes, game end and restart, saved games, the transition stubs and sleep.
#include "runner/shell/builtins/GameControlBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/GameState.h"
#include "runner/core/Timing.h"
#include "runner/rooms/RoomCommands.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/saves/SavedGame.h"

namespace {

void F_RoomGoto(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Command_GotoRoom(Arg_GetInt32(args, 0)); }
void F_RoomGotoPrevious(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { Command_GotoPreviousRoom(); }
void F_RoomGotoNext(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { Command_GotoNextRoom(); }
void F_RoomRestart(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { Command_RestartRoom(); }

// The neighbours in the room order; -1 for a room that does not exist and at the ends of the order.
void F_RoomPrevious(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t room = Arg_GetInt32(args, 0);
    Value_SetReal(&result, Room_Exists(room) && room != Room_First() ? Room_Previous(room) : -1);
}
void F_RoomNext(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)
{
    int32_t room = Arg_GetInt32(args, 0);
    Value_SetReal(&result, Room_Exists(room) && room != Room_Last() ? Room_Next(room) : -1);
}

void F_GameEnd(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { Builtin_GameEnd(); }
void F_GameRestart(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) { g_Core.pendingRoom = ROOM_RESTART_GAME; }

void F_GameSave(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Game_Save(Arg_GetString(args, 0)); }
void F_GameLoad(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Game_Load(Arg_GetString(args, 0)); }
void F_GameSaveBuffer(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Game_SaveToBuffer(Arg_GetInt32(args, 0)); }
void F_GameLoadBuffer(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args) { Game_LoadFromBuffer(Arg_GetInt32(args, 0)); }

// Room transitions are not performed by this runner: no kind can be defined or exists.
void F_TransitionStub(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue*) { Value_SetReal(&result, -1); }

// Blocks the main thread (at most 3 seconds; nothing for 0 or less) while window messages are pumped.
void F_Sleep(ScriptValue&, CInstance*, CInstance*, int, ScriptValue* args)
{
    Timing_Sleep(static_cast<int64_t>(Arg_GetInt32(args, 0)) * 1000);
}

const BuiltinRegistration kGameControlBuiltins[] = {
    {"room_goto", F_RoomGoto, 1, 0},
    {"room_goto_previous", F_RoomGotoPrevious, 0, 0},
    {"room_goto_next", F_RoomGotoNext, 0, 0},
    {"room_previous", F_RoomPrevious, 1, 0},
    {"room_next", F_RoomNext, 1, 0},
    {"room_restart", F_RoomRestart, 0, 0},
    {"game_end", F_GameEnd, 0, 0},
    {"game_restart", F_GameRestart, 0, 0},
    {"game_save", F_GameSave, 1, 0},
    {"game_load", F_GameLoad, 1, 0},
    {"game_save_buffer", F_GameSaveBuffer, 1, 0},
    {"game_load_buffer", F_GameLoadBuffer, 1, 0},
    {"transition_define", F_TransitionStub, 2, 0},
    {"transition_exists", F_TransitionStub, 1, 0},
    {"sleep", F_Sleep, 1, 0},
};

} // namespace

void InitGameControlFunctions() { Code_Function_AddTable(kGameControlBuiltins); }
