// What the event passes ask of the running room (part of the instance up-calls, InstanceHooks.h): whether a room runs,
// its persistence and size, and the rectangles of its views. Without hooks no room is running.
#pragma once
#include <cstdint>

struct EventRoomInfo {
    bool persistent = false;
    int32_t width = 0, height = 0;
};

struct EventRoomHooks {
    // Fills the running room's info; false when there is no current room.
    bool (*current)(EventRoomInfo* out) = nullptr;
    // The rectangle {left, top, right, bottom} of view 0..7; false when the view does not take part
    // (views disabled or the view not visible).
    bool (*viewRect)(int32_t view, int32_t rect[4]) = nullptr;
};
// The current room's info; false when no room is running.
bool Event_CurrentRoom(EventRoomInfo* out);
