// Resource built-ins over the room table: they edit the rooms as loaded, not the running room.
#pragma once

void InitRoomResourceFunctions();
