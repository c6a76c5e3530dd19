// What the event passes read of the running room: its header in the built-in variables' record
// (`g_Instance.builtins.room`, which rooms set at room entry and clear at exit): whether a room runs, its
// persistence and size, and the rectangles of its views.
#pragma once
#include <cstdint>

struct EventRoomInfo {
    bool persistent = false;
    int32_t width = 0, height = 0;
};

// The current room's info; false when no room is running.
bool Event_CurrentRoom(EventRoomInfo* out);
// The rectangle {left, top, right, bottom} of view 0..7; false when the view does not take part (no room,
// views disabled or the view not visible).
bool Event_ViewRect(int32_t view, int32_t rect[4]);
// The frame rate the game runs at, in whole frames per second: the frame clock's in the newer data format,
// else the running room's speed; 0 without a room (or for a rate of 0 or less).
int32_t Event_RoomFrameRate();
