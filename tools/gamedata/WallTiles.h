// The level geometry drawn where it collides: every placed instance of an invisible solid body (the
// blockout shapes the rooms are built from) gets tiles of the walls' background over its collision shape.
// A box is tiled with the rock cell and edged with the edge cell; any other shape (a circle, a ramp, a
// turned box) is one tile of a cell of its own, the shape drawn into the cell's square and the tile
// stretched over the shape's bounds. The edge (the rim) runs only along the faces that meet open space
// (WallFaces.h): where two bodies meet inside solid rock, none. The cells are made from the shapes the
// rooms use, each with the faces it shows, so the tiles and the background's picture come from one list.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/datafile/RoomChunkWriter.h"
#include "tools/gamedata/CatalogueRows.h"

namespace gamedata {

// The walls' background: its name in the catalogue, its cells' side and the depth of its tiles (behind
// the level's objects, in front of the backdrop); a box's rim one nearer, over every wall's rock.
constexpr const char* kWallBackground = "bg_Level_Walls";
constexpr int32_t kWallCell = 64;
constexpr int32_t kWallDepth = 9000;

struct WallArt {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// The tiles of every room, by room index, using `background`; tile ids from `firstId` on.
std::vector<std::vector<datafile::RoomTileDef>> WallTiles_Of(const Catalogue& catalogue, int32_t background,
                                                             int32_t firstId);
// The background's picture: the rock cell, the edge cell, then one cell per distinct other shape.
WallArt WallTiles_Art(const Catalogue& catalogue);

} // namespace gamedata
