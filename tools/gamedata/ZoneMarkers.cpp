// Tiles over the boxes of the rooms' objective zones, and the markers' background they are cut from.
#include "tools/gamedata/ZoneMarkers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "tools/gamedata/ArtCanvas.h"
#include "tools/gamedata/ArtPalette.h"

namespace gamedata {

namespace {

// The zones a player must bring the ship or its cargo to, and how far beyond its box each one looks (the
// stop zone finds the marine carrier in its box widened 10 pixels to the left and to the right).
struct MarkedZone {
    std::string_view object;
    double widenX;
};
constexpr MarkedZone kMarkedZones[] = {
    {"obj_Objective_Touch", 0}, {"obj_Object_Drop", 0}, {"obj_Bomb_Target", 0},
    {"obj_APC_Drop_Off", 0},    {"obj_APC_Return", 0},  {"obj_APC_Complete", 10},
};

// The background's cells, 16 pixels a side, in one row.
constexpr int32_t kCell = 16;
constexpr int32_t kTopLeft = 0, kTopRight = 1, kBottomLeft = 2, kBottomRight = 3, kDashAcross = 4, kDashDown = 5,
                  kRing = 6, kFill = 7, kCells = 8;
constexpr int32_t kArm = 3;  // a bracket's thickness
constexpr int32_t kDash = 2; // a dash's
constexpr uint8_t kFillAlpha = 40;

// Switches the ship must fly into that are marked as the objective zones are, by room and instance: the
// trigger-off beside rm_Cer_3_c's last canister, which starts the ram's clock again, is the way out of the
// canister's pocket where the node fell as the clock shut the ram (the ram then stands shut, its clock stopped).
struct MarkedSwitch {
    std::string_view room;
    int32_t id;
};
constexpr MarkedSwitch kMarkedSwitches[] = {{"rm_Cer_3_c", 117291}};

const MarkedZone* MarkedOf(std::string_view room, int32_t id, std::string_view object)
{
    static constexpr MarkedZone kSwitch{"", 0};
    for (const MarkedZone& zone : kMarkedZones)
        if (zone.object == object) return &zone;
    for (const MarkedSwitch& marked : kMarkedSwitches)
        if (marked.room == room && marked.id == id) return &kSwitch;
    return nullptr;
}

// The box the runner gives an instance of the object placed by the row: its mask's or sprite's bounds
// scaled and turned about its origin (a sprite without a size is 32 x 32 about its corner), else the
// point at its position.
MarkerBox BoxOf(const Catalogue& catalogue, const assettools::AssetRow& object, const assettools::AssetRow& placed,
                double widenX)
{
    const assettools::AssetTable& table = *catalogue.placements;
    double x = Cell_Int(table.Cell(placed, "x"), 0), y = Cell_Int(table.Cell(placed, "y"), 0);
    int32_t sprite = catalogue.sprites.Find(catalogue.objects.Cell(object, "mask"));
    if (sprite < 0) sprite = catalogue.sprites.Find(catalogue.objects.Cell(object, "sprite"));
    if (sprite < 0 || !catalogue.sprites.byIndex[size_t(sprite)]) {
        double half = kMarkerPointSide / 2.0;
        return {x - half - widenX, y - half, x + half + widenX, y + half};
    }
    const assettools::AssetRow& row = *catalogue.sprites.byIndex[size_t(sprite)];
    double w = catalogue.sprites.Int(row, "width", 32), h = catalogue.sprites.Int(row, "height", 32);
    double ox = catalogue.sprites.Int(row, "origin_x", 0), oy = catalogue.sprites.Int(row, "origin_y", 0);
    double sx = Cell_Real(table.Cell(placed, "scale_x"), 1), sy = Cell_Real(table.Cell(placed, "scale_y"), 1);
    double a = Cell_Real(table.Cell(placed, "rotation"), 0) * M_PI / 180, c = std::cos(a), s = std::sin(a);
    MarkerBox box{1e18, 1e18, -1e18, -1e18};
    for (double px : {-ox * sx, (w - ox) * sx})
        for (double py : {-oy * sy, (h - oy) * sy}) {
            // Turned counter-clockwise on the screen, as the game turns its images.
            double rx = x + px * c + py * s, ry = y - px * s + py * c;
            box = {std::min(box.left, rx), std::min(box.top, ry), std::max(box.right, rx), std::max(box.bottom, ry)};
        }
    box.left -= widenX;
    box.right += widenX;
    return box;
}

datafile::RoomTileDef Tile(int32_t cell, int32_t left, int32_t top, int32_t width, int32_t height, double x, double y,
                           double scale = 1)
{
    datafile::RoomTileDef t;
    t.x = int32_t(std::lround(x));
    t.y = int32_t(std::lround(y));
    t.left = cell * kCell + left;
    t.top = top;
    t.width = width;
    t.height = height;
    t.xscale = t.yscale = float(scale);
    t.depth = kMarkerDepth;
    return t;
}

// Dashes along one edge from `from` to `to`: a dash cell's worth at a time, the last one cut short.
void Dashes(double from, double to, std::vector<datafile::RoomTileDef>& tiles,
            const std::function<datafile::RoomTileDef(double at, int32_t length)>& dash)
{
    for (double at = from; at < to - 1; at += kCell) tiles.push_back(dash(at, int32_t(std::min<double>(kCell, to - at))));
}

void BoxTiles(const MarkerBox& b, std::vector<datafile::RoomTileDef>& tiles)
{
    double w = b.right - b.left, h = b.bottom - b.top;
    if (w < 4 || h < 4) return;
    datafile::RoomTileDef fill = Tile(kFill, 0, 0, kCell, kCell, b.left, b.top);
    fill.xscale = float(w / kCell);
    fill.yscale = float(h / kCell);
    tiles.push_back(fill);
    int32_t arm = std::clamp(int32_t(std::lround(std::min(w, h) / 4)), 6, kCell);
    tiles.push_back(Tile(kTopLeft, 0, 0, arm, arm, b.left, b.top));
    tiles.push_back(Tile(kTopRight, kCell - arm, 0, arm, arm, b.right - arm, b.top));
    tiles.push_back(Tile(kBottomLeft, 0, kCell - arm, arm, arm, b.left, b.bottom - arm));
    tiles.push_back(Tile(kBottomRight, kCell - arm, kCell - arm, arm, arm, b.right - arm, b.bottom - arm));
    double gap = kCell / 4.0;
    Dashes(b.left + arm + gap, b.right - arm - gap, tiles, [&](double at, int32_t n) { return Tile(kDashAcross, 0, 0, n, kDash, at, b.top); });
    Dashes(b.left + arm + gap, b.right - arm - gap, tiles,
           [&](double at, int32_t n) { return Tile(kDashAcross, 0, 0, n, kDash, at, b.bottom - kDash); });
    Dashes(b.top + arm + gap, b.bottom - arm - gap, tiles, [&](double at, int32_t n) { return Tile(kDashDown, 0, 0, kDash, n, b.left, at); });
    Dashes(b.top + arm + gap, b.bottom - arm - gap, tiles,
           [&](double at, int32_t n) { return Tile(kDashDown, 0, 0, kDash, n, b.right - kDash, at); });
    double ring = std::clamp(std::min(w, h) / 48, 1.0, 3.0);
    tiles.push_back(Tile(kRing, 0, 0, kCell, kCell, (b.left + b.right) / 2 - kCell * ring / 2, (b.top + b.bottom) / 2 - kCell * ring / 2, ring));
}

} // namespace

bool ZoneMarkers_Marks(std::string_view room, int32_t id, std::string_view object)
{
    return MarkedOf(room, id, object) != nullptr;
}

std::vector<std::vector<MarkerBox>> ZoneMarkers_Boxes(const Catalogue& catalogue)
{
    std::vector<std::vector<MarkerBox>> rooms(catalogue.rooms.byIndex.size());
    const assettools::AssetTable* table = catalogue.placements;
    if (!table) return rooms;
    for (const assettools::AssetRow& row : table->rows) {
        int32_t room = catalogue.rooms.Find(table->Cell(row, "room"));
        int32_t object = catalogue.objects.Find(table->Cell(row, "object"));
        if (room < 0 || object < 0 || !catalogue.objects.byIndex[size_t(object)]) continue;
        const MarkedZone* zone = MarkedOf(table->Cell(row, "room"), Cell_Int(table->Cell(row, "id"), -1), table->Cell(row, "object"));
        if (!zone) continue;
        rooms[size_t(room)].push_back(BoxOf(catalogue, *catalogue.objects.byIndex[size_t(object)], row, zone->widenX));
    }
    return rooms;
}

std::vector<std::vector<datafile::RoomTileDef>> ZoneMarkers_Of(const Catalogue& catalogue, int32_t background,
                                                               int32_t firstId)
{
    std::vector<std::vector<datafile::RoomTileDef>> rooms(catalogue.rooms.byIndex.size());
    if (background < 0) return rooms;
    std::vector<std::vector<MarkerBox>> boxes = ZoneMarkers_Boxes(catalogue);
    int32_t id = firstId;
    for (size_t room = 0; room < boxes.size(); ++room) {
        for (const MarkerBox& box : boxes[room]) BoxTiles(box, rooms[room]);
        for (datafile::RoomTileDef& t : rooms[room]) {
            t.background = background;
            t.id = id++;
        }
    }
    return rooms;
}

MarkerArt ZoneMarkers_Art()
{
    MarkerArt art;
    art.width = kCell * kCells;
    art.height = kCell;
    art.rgba.assign(size_t(art.width) * size_t(art.height) * 4, 0);
    auto cell = [&](int32_t n) { return ArtCanvas{art.rgba.data() + size_t(n * kCell) * 4, art.width, kCell, kCell}; };
    const int32_t far = kCell - kArm;
    cell(kTopLeft).Fill(0, 0, kCell, kArm, kZoneMarker);
    cell(kTopLeft).Fill(0, 0, kArm, kCell, kZoneMarker);
    cell(kTopRight).Fill(0, 0, kCell, kArm, kZoneMarker);
    cell(kTopRight).Fill(far, 0, kCell, kCell, kZoneMarker);
    cell(kBottomLeft).Fill(0, far, kCell, kCell, kZoneMarker);
    cell(kBottomLeft).Fill(0, 0, kArm, kCell, kZoneMarker);
    cell(kBottomRight).Fill(0, far, kCell, kCell, kZoneMarker);
    cell(kBottomRight).Fill(far, 0, kCell, kCell, kZoneMarker);
    cell(kDashAcross).Fill(0, 0, kCell / 2, kDash, kZoneMarker);
    cell(kDashDown).Fill(0, 0, kDash, kCell / 2, kZoneMarker);
    cell(kRing).Ring(kCell / 2.0, kCell / 2.0, 5, 7.5, kZoneMarker);
    cell(kRing).Disc(kCell / 2.0, kCell / 2.0, 2, kZoneMarker);
    cell(kFill).Fill(0, 0, kCell, kCell, {kZoneMarker.r, kZoneMarker.g, kZoneMarker.b, kFillAlpha});
    return art;
}

} // namespace gamedata
