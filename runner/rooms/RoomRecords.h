// The records a room is built from: placed instances and tiles as the ROOM chunk gives them, and the legacy
// tile a running room keeps (the 56-byte record the tile built-ins and the room draw read).
#pragma once
#include <cstdint>

class CCode;

// A placed instance of the room's record; the creation code index is resolved to its code object at load.
struct RoomInstanceRecord {
    int32_t x = 0, y = 0;
    int32_t objectIndex = -1;
    int32_t id = 0;
    int32_t creationCodeIndex = -1; // -1: none
    CCode* creationCode = nullptr;
    float xscale = 1, yscale = 1;
    uint32_t colour = 0xFFFFFFFF; // low 24 bits the blend colour, top 8 bits alpha x 255
    float rotation = 0;           // degrees
};

// A tile of the room's record.
struct RoomTileRecord {
    int32_t x = 0, y = 0;
    int32_t background = -1;
    int32_t left = 0, top = 0, width = 0, height = 0;
    int32_t depth = 0;
    int32_t id = 0;
    float xscale = 1, yscale = 1;
    uint32_t colour = 0xFFFFFFFF;
};

// A legacy tile of a running room.
struct RoomTile {
    float x = 0, y = 0;
    int32_t background = -1;
    int32_t left = 0, top = 0, width = 0, height = 0;
    float depth = 0;
    int32_t id = 0;
    float xscale = 1, yscale = 1;
    int32_t blend = 0xFFFFFF;
    float alpha = 1;
    bool visible = true;
};
