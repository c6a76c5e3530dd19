// The audio library's one up-call table: fades count in frames of the running room, which is the shell's.
#pragma once
#include <cstdint>

struct AudioUpCalls {
    // The frame rate the game runs at (the frame clock's in the newer data format, else the room's speed);
    // 0 or less without a room.
    int32_t (*frameRate)() = nullptr;
};
extern AudioUpCalls g_AudioUpCalls;
