// The rooms library's state: the room table and the layers' ids and settings, one record with one reset.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CInstance;
class CRoom;

// Deletes a room (RoomTable.cpp), so that the record's users need not see the room's type.
struct RoomDelete {
    void operator()(CRoom* room) const;
};
using OwnedRoom = std::unique_ptr<CRoom, RoomDelete>;

// The rooms as loaded (templates) with their names, the room order, the running-room table and the
// current room. The running rooms come first: an assignment of a fresh table deletes them before the
// templates, as the shut-down always has.
struct RoomTableState {
    std::vector<OwnedRoom> running;
    std::vector<OwnedRoom> rooms;  // as loaded (templates)
    std::vector<std::string> names;
    std::vector<int32_t> order;
    int32_t lastTileId = 0;
    CRoom* current = nullptr;      // one of the running rooms, or none
    int32_t currentIndex = -1;
    bool operator==(const RoomTableState&) const = default;
};

// Deletes the layer scripts' instance (LayerPool.cpp).
struct LayerInstanceDelete {
    void operator()(CInstance* instance) const;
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
    std::unique_ptr<CInstance, LayerInstanceDelete> scriptInstance; // self and other of layer scripts (newer data format)
    bool operator==(const LayerState&) const = default;
};

// The pass reset assigns the whole record fresh; the shut-down and the load column assign the table fresh
// (Room_FreeAll). The table comes first: the rooms give their layers back to the pools before the layers'
// state goes.
struct RoomsState {
    RoomTableState table;
    LayerState layers;
    bool operator==(const RoomsState&) const = default;
};
// Lives until the process ends: an exit from inside the game (a fatal error) runs the static destructors
// without the shut-down, and a destroyed table would leave the rooms it owns allocated and unreachable.
extern RoomsState& g_Rooms;

// The pass reset: the current room left (its live lists back to the instances), then the record assigned
// fresh: every running room, every template, then the layers' state with the layer scripts' instance.
void Rooms_ResetPass();
