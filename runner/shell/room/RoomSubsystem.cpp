// What the instance library asks of the rooms (the room variable's room change, the event passes' view of
// the current room), filled by the wiring step; and the rooms' per-pass reset.
#include "runner/instance/EventRoom.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/room/Room.h"
#include "runner/shell/room/RoomCommands.h"
#include "runner/shell/room/RoomTable.h"
#include "runner/shell/room/SavedGame.h"

namespace {
bool CurrentRoomInfo(EventRoomInfo* out)
{
    CRoom* room = Room_Current();
    if (!room) return false;
    out->persistent = room->persistent;
    out->width = room->width;
    out->height = room->height;
    return true;
}

bool ViewRect(int32_t index, int32_t rect[4])
{
    CRoom* room = Room_Current();
    if (!room || !room->viewsEnabled || index < 0 || index >= ROOM_SLOT_COUNT) return false;
    const RoomView& view = room->views[index];
    if (!view.visible) return false;
    rect[0] = static_cast<int32_t>(view.xview);
    rect[1] = static_cast<int32_t>(view.yview);
    rect[2] = static_cast<int32_t>(view.xview + view.wview);
    rect[3] = static_cast<int32_t>(view.yview + view.hview);
    return true;
}
}

void Room_WireUpCalls()
{
    g_BuiltinHooks.gotoRoom = Command_GotoRoom;
    EventRoomHooks hooks;
    hooks.current = CurrentRoomInfo;
    hooks.viewRect = ViewRect;
    Event_SetRoomHooks(hooks);
}

void Room_ResetPass()
{
    Game_ClearQueuedLoad();
    Room_FreeAll();
}
