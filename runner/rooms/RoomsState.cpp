// The rooms library's state record with its pass reset.
#include "runner/rooms/RoomsState.h"

#include "runner/rooms/RoomTable.h"
#include "runner/rooms/layers/Layer.h"

RoomsState& g_Rooms = *new RoomsState(); // state: Rooms_ResetPass, and the load column (Room_FreeAll)

void Rooms_ResetPass()
{
    Room_FreeAll();
    Layer_ResetPass();
}
