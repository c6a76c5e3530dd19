// Resource built-ins over the room table: they edit the rooms as loaded, not the running room.
#pragma once

// room_get_camera exists only with the frame-clock data format.
void InitRoomResourceFunctions(bool frameClockOn);
