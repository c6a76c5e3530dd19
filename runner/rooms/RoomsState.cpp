// The rooms library's state record with its pass reset, and its up-call table.
#include "runner/rooms/RoomsState.h"

#include "runner/rooms/RoomTable.h"
#include "runner/rooms/RoomsUpCalls.h"
#include "runner/rooms/layers/Layer.h"

RoomsState& g_RoomsState = *new RoomsState(); // state: Rooms_ResetPass, and the load column (Room_FreeAll)
RoomsUpCalls g_RoomsUpCalls; // kept: the up-call table, constant in practice: the wiring step fills it alike every pass

void Rooms_ResetPass()
{
    Room_FreeAll();
    Layer_ResetPass();
}
