// The rooms library's state record with its pass reset.
#include "runner/rooms/RoomsState.h"

#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/rooms/RoomTable.h"

RoomsState& g_Rooms = *new RoomsState(); // state: Rooms_ResetPass, and the load column (Room_FreeAll)

void Rooms_ResetPass()
{
    Room_SetCurrent(-1, nullptr);
    g_Rooms = RoomsState{};
    g_Instance.builtins.roomFirst = g_Instance.builtins.roomLast = -1;
}
