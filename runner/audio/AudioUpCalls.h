// The audio library's one up-call table: fades count in frames of the running room, and music files are
// found in the game's folders; both are the shell's.
#pragma once
#include <cstdint>
#include <string>

struct AudioUpCalls {
    // The frame rate the game runs at (the frame clock's in the newer data format, else the room's speed);
    // 0 or less without a room.
    int32_t (*frameRate)() = nullptr;
    // The game folder and the save area (each ending in a separator), where music files may be read from.
    const std::string& (*gameFolder)() = nullptr;
    const std::string& (*saveFolder)() = nullptr;
};
extern AudioUpCalls g_AudioUpCalls;
