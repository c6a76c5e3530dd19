// Fixture writer for the ROOM chunk: room records with their background, view, placed-instance and tile lists.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

struct RoomBackgroundDef {
    bool visible = false, foreground = false;
    int32_t index = -1;
    int32_t x = 0, y = 0;
    bool htiled = true, vtiled = true;
    int32_t hspeed = 0, vspeed = 0;
    bool stretch = false;
};

struct RoomViewDef {
    bool visible = false;
    int32_t x = 0, y = 0, width = 640, height = 480;
    int32_t portX = 0, portY = 0, portWidth = 640, portHeight = 480;
    int32_t hborder = 32, vborder = 32, hspeed = -1, vspeed = -1;
    int32_t object = -1;
};

struct RoomInstanceDef {
    int32_t x = 0, y = 0, object = 0, id = 100001, code = -1;
    float xscale = 1, yscale = 1;
    uint32_t colour = 0xFFFFFFFF;
    float rotation = 0;
};

struct RoomTileDef {
    int32_t x = 0, y = 0, background = 0, left = 0, top = 0, width = 16, height = 16, depth = 1000, id = 10000001;
    float xscale = 1, yscale = 1;
    uint32_t colour = 0xFFFFFFFF;
};

// One layer of a room record's layer list (rooms of format 2 or more): type 1 background, 2 instances,
// 4 tile map (type 3 is not written).
struct RoomLayerDef {
    std::string name;
    int32_t id = 1, type = 2, depth = 0;
    float x = 0, y = 0, hspeed = 0, vspeed = 0;
    bool visible = true;
    // type 1
    bool backgroundVisible = true, foreground = false, htiled = false, vtiled = false, stretch = false;
    int32_t sprite = -1;
    uint32_t colour = 0xFFFFFFFF;
    float imageIndex = 0, imageSpeed = 1;
    // type 2
    std::vector<int32_t> instances;
    // type 4
    int32_t tileset = -1, width = 0, height = 0;
    std::vector<uint32_t> cells;
};

struct RoomDef {
    bool present = true; // false: an empty index (record offset 0)
    std::string name;
    std::string caption;
    int32_t width = 640, height = 480, speed = 30;
    bool persistent = false;
    uint32_t colour = 0xC0C0C0;
    bool showColour = true;
    int32_t code = -1;
    uint32_t flags = 0;
    std::vector<RoomBackgroundDef> backgrounds = std::vector<RoomBackgroundDef>(8);
    std::vector<RoomViewDef> views = std::vector<RoomViewDef>(8);
    std::vector<RoomInstanceDef> instances;
    std::vector<RoomTileDef> tiles;
    bool physics = false;
    float gravityX = 0, gravityY = 10, metresPerPixel = 0.1f;
    // Written after the record when the room format (flags >> 16) is 2 or more.
    std::vector<RoomLayerDef> layers;
};

ChunkWriter& writeRoomChunk(DataFileWriter& file, const std::vector<RoomDef>& rooms);

} // namespace datafile
