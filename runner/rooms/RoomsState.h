// The rooms library's state: the room table and the layers' ids and settings, one record with one reset.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CInstance;
class CRoom;

// The rooms as loaded (templates) with their names, the room order, the running-room table and the
// current room.
struct RoomTableState {
    std::vector<CRoom*> rooms;     // as loaded (templates); owning
    std::vector<std::string> names;
    std::vector<int32_t> order;
    int32_t lastTileId = 0;
    std::vector<CRoom*> running;   // owning
    CRoom* current = nullptr;
    int32_t currentIndex = -1;
};

// Process-wide layer state: element and layer ids, the global tile mask, the layer-script settings.
struct LayerState {
    int32_t nextElementId = 0;
    int32_t highestLoadedLayerId = 0;
    int32_t highestLayerId = 0;
    uint32_t globalTileMask = 0x7FFFFFFF;
    int32_t targetRoom = -1;
    bool forceDepth = false;
    int32_t forcedDepth = 0;
    CInstance* scriptInstance = nullptr; // self and other of layer scripts (newer data format)
};

struct RoomsState {
    RoomTableState table; // Room_FreeAll puts it back (the shut-down and the load column too)
    LayerState layers;    // Layer_ResetPass puts it back
};
// Lives until the process ends: an exit from inside the game (a fatal error) runs the static destructors
// without the shut-down, and a destroyed table would leave the rooms it owns allocated and unreachable.
extern RoomsState& g_Rooms;

// The pass reset: every room freed, then the layers' state (the rooms give their layers back to the pools
// first).
void Rooms_ResetPass();
