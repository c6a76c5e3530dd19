// ROOM: every room of the catalogue with its size, speed, persistence, views, physics world, placed
// instances and creation code. Placed instances without an object are left out (the design does not
// say what they are); those without an id take ids after the highest id the catalogue gives, in table
// order; an absent position is the room's origin, an absent scale 1, rotation 0, colour white. A mission
// room (one with a physics world) shows the star field as its background 0, tiled, in place of its colour,
// and the tiles that draw its level geometry; every room the tiles that mark its objective zones.
#include "tools/gamedata/Placements.h"
#include "tools/gamedata/WallTiles.h"
#include "tools/gamedata/ZoneMarkers.h"

#include "tools/datafile/RoomChunkWriter.h"
#include "tools/gamedata/GameData.h"

namespace gamedata {

namespace {

// A view cell: views separated by ";", each "visible,x,y,width,height,port_x,port_y,port_width,
// port_height,follow" with "-" for the default (a listed view is visible).
void ReadViews(std::string_view cell, datafile::RoomDef& room, const Catalogue& catalogue)
{
    if (cell.empty() || cell == "-") return;
    std::vector<std::string> views = Cell_Split(cell, ';');
    for (size_t i = 0; i < views.size() && i < room.views.size(); ++i) {
        std::vector<std::string> f = Cell_Split(views[i], ',');
        f.resize(10, "-");
        datafile::RoomViewDef& v = room.views[i];
        v.visible = Cell_Int(f[0], 1) != 0;
        v.x = Cell_Int(f[1], 0);
        v.y = Cell_Int(f[2], 0);
        v.width = Cell_Int(f[3], room.width);
        v.height = Cell_Int(f[4], room.height);
        v.portX = Cell_Int(f[5], 0);
        v.portY = Cell_Int(f[6], 0);
        v.portWidth = Cell_Int(f[7], v.width);
        v.portHeight = Cell_Int(f[8], v.height);
        v.object = catalogue.objects.Find(f[9]);
    }
    room.flags |= 0x1; // views enabled
}

constexpr const char* kMissionBackdrop = "bg_Stars";
constexpr int32_t kFirstTileId = 10000001;

} // namespace

void GameData_WriteRooms(datafile::DataFileWriter& file, const Catalogue& catalogue, const CodeNames& code)
{
    const KindRows& rooms = catalogue.rooms;
    std::vector<std::vector<datafile::RoomInstanceDef>> placed = Placements_Of(catalogue, code);
    std::vector<std::vector<datafile::RoomTileDef>> walls =
        WallTiles_Of(catalogue, catalogue.backgrounds.Find(kWallBackground), kFirstTileId);
    int32_t nextTileId = kFirstTileId;
    for (const std::vector<datafile::RoomTileDef>& tiles : walls) nextTileId += int32_t(tiles.size());
    std::vector<std::vector<datafile::RoomTileDef>> markers =
        ZoneMarkers_Of(catalogue, catalogue.backgrounds.Find(kMarkerBackground), nextTileId);
    int32_t backdrop = catalogue.backgrounds.Find(kMissionBackdrop);
    auto defs = rooms.Records<datafile::RoomDef>([&](datafile::RoomDef& d, const assettools::AssetRow& row, size_t i) {
        d.name = std::string(rooms.Cell(row, "name"));
        d.width = rooms.Int(row, "width", kWindowWidth);
        d.height = rooms.Int(row, "height", kWindowHeight);
        d.speed = rooms.Int(row, "speed", 30);
        d.persistent = rooms.Flag(row, "persistent", false);
        d.physics = rooms.Flag(row, "physics", false);
        d.gravityX = float(rooms.Real(row, "gravity_x", 0));
        d.gravityY = float(rooms.Real(row, "gravity_y", 10));
        d.metresPerPixel = float(rooms.Real(row, "pixel_to_metre", 0.1));
        ReadViews(rooms.Cell(row, "views"), d, catalogue);
        if (rooms.Flag(row, "creation_code", false)) d.code = code.IndexOf("rux_Room_" + d.name + "_Create");
        d.instances = std::move(placed[i]);
        d.tiles = std::move(walls[i]);
        d.tiles.insert(d.tiles.end(), markers[i].begin(), markers[i].end());
        if (d.physics && backdrop >= 0) {
            d.backgrounds[0].visible = true;
            d.backgrounds[0].index = backdrop;
            d.showColour = false;
        }
    });
    datafile::writeRoomChunk(file, defs);
}

} // namespace gamedata
