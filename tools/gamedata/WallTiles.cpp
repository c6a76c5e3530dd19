// Tiles over the rooms' invisible solid bodies, and the walls' background they are cut from.
#include "tools/gamedata/WallTiles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "tools/gamedata/WallFaces.h"

namespace gamedata {

namespace {

constexpr int32_t kCellsPerRow = 16;
constexpr int32_t kRockCell = 0, kEdgeCell = 1, kFirstShapeCell = 2;
constexpr int32_t kEdgeThickness = 3;

// A wall with the faces of its outline that meet open space (for a shape other than a box).
struct Faced {
    const WallBody* wall;
    std::vector<bool> open;
};

// Every wall of the catalogue's rooms, with each shape's open faces worked out against its room's rock.
struct RoomWalls {
    std::vector<WallBody> walls;
    std::vector<std::vector<const WallBody*>> byRoom;
    std::vector<std::vector<bool>> open; // by wall, for the shapes other than boxes

    explicit RoomWalls(const Catalogue& catalogue) : walls(WallBodies(catalogue)), byRoom(catalogue.rooms.byIndex.size())
    {
        for (const WallBody& wall : walls) byRoom[size_t(wall.room)].push_back(&wall);
        open.resize(walls.size());
        for (const std::vector<const WallBody*>& room : byRoom) {
            if (room.empty()) continue;
            WallFaces faces(room);
            for (const WallBody* wall : room)
                if (!WallIsBox(*wall)) open[size_t(wall - walls.data())] = faces.OpenSegments(*wall);
        }
    }
    const std::vector<bool>& OpenOf(const WallBody& wall) const { return open[size_t(&wall - walls.data())]; }
};

// A shape other than a box, in its bounds' square of 0..1 on both axes, with the faces it shows, as the
// text its cell is keyed by.
std::string CellKey(const WallBody& wall, const std::vector<bool>& open)
{
    const WallBounds& b = wall.bounds;
    std::string key = wall.shape.circle ? "circle" : "";
    double w = std::max(b.right - b.left, 1e-6), h = std::max(b.bottom - b.top, 1e-6);
    if (!wall.shape.circle)
        for (const WallPoint& p : wall.shape.points)
            key += std::to_string(std::lround((p.x - b.left) / w * kWallCell)) + "," +
                   std::to_string(std::lround((p.y - b.top) / h * kWallCell)) + ";";
    key += "|";
    for (bool face : open) key += face ? '1' : '0';
    return key;
}

// The cells of the shapes other than boxes, numbered in the order they are first met.
std::map<std::string, int32_t> ShapeCells(const RoomWalls& walls, std::vector<Faced>* firsts)
{
    std::map<std::string, int32_t> cells;
    for (const WallBody& wall : walls.walls) {
        if (WallIsBox(wall)) continue;
        std::string key = CellKey(wall, walls.OpenOf(wall));
        if (cells.count(key)) continue;
        cells[key] = kFirstShapeCell + int32_t(cells.size());
        if (firsts) firsts->push_back({&wall, walls.OpenOf(wall)});
    }
    return cells;
}

datafile::RoomTileDef Tile(int32_t cell, int32_t left, int32_t top, int32_t width, int32_t height, double x0,
                           double y0, double x1, double y1, int32_t depth = kWallDepth)
{
    datafile::RoomTileDef t;
    t.x = int32_t(std::lround(x0));
    t.y = int32_t(std::lround(y0));
    t.left = (cell % kCellsPerRow) * kWallCell + left;
    t.top = (cell / kCellsPerRow) * kWallCell + top;
    t.width = width;
    t.height = height;
    t.xscale = float((std::lround(x1) - t.x) / double(width));
    t.yscale = float((std::lround(y1) - t.y) / double(height));
    t.depth = depth;
    return t;
}

// A box: rock cells of about the cell's size over it, then its rim along each stretch of its sides that
// meets open space, in front of every wall's rock (a rim never lies under a neighbour's rock).
void BoxTiles(const WallBody& box, const WallFaces& faces, std::vector<datafile::RoomTileDef>& tiles)
{
    const WallBounds& b = box.bounds;
    double w = b.right - b.left, h = b.bottom - b.top;
    int32_t cols = std::max(1, int32_t(std::lround(w / kWallCell))), rows = std::max(1, int32_t(std::lround(h / kWallCell)));
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            tiles.push_back(Tile(kRockCell, 0, 0, kWallCell, kWallCell, b.left + w * c / cols, b.top + h * r / rows,
                                 b.left + w * (c + 1) / cols, b.top + h * (r + 1) / rows));
    double e = std::min<double>(kEdgeThickness, std::min(w, h) / 4);
    if (e < 1) return;
    const int32_t side = 8;
    auto rim = [&](double x0, double y0, double x1, double y1) {
        if (std::lround(x1) > std::lround(x0) && std::lround(y1) > std::lround(y0))
            tiles.push_back(Tile(kEdgeCell, 0, 0, side, side, x0, y0, x1, y1, kWallDepth - 1));
    };
    for (auto [from, to] : faces.OpenStretches(box, WallSide::Top)) rim(from, b.top, to, b.top + e);
    for (auto [from, to] : faces.OpenStretches(box, WallSide::Bottom)) rim(from, b.bottom - e, to, b.bottom);
    for (auto [from, to] : faces.OpenStretches(box, WallSide::Left)) rim(b.left, from, b.left + e, to);
    for (auto [from, to] : faces.OpenStretches(box, WallSide::Right)) rim(b.right - e, from, b.right, to);
}

// The rock: a dark rust with a fixed scatter of lighter and darker grains.
void Rock(uint8_t* p, int32_t x, int32_t y)
{
    uint32_t hash = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u;
    hash = (hash ^ (hash >> 13)) * 0x5bd1e995u;
    int grain = int((hash >> 24) % 5) - 2; // -2..2
    const int base[3] = {118, 72, 48};
    for (int i = 0; i < 3; ++i) p[i] = uint8_t(std::clamp(base[i] + grain * 9, 0, 255));
    p[3] = 255;
}

const uint8_t kEdge[4] = {226, 170, 110, 255};

// The outline segment nearest the point of a polygon (in the cell's square), as OpenSegments numbers them,
// and how far the point lies from it.
std::pair<size_t, double> NearestSegment(const std::vector<WallPoint>& polygon, double x, double y)
{
    double best = 1e18;
    size_t segment = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const WallPoint &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
        double t = len > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len, 0.0, 1.0) : 0;
        double d = std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
        if (d < best) best = d, segment = i * kSegmentsPerEdge + std::min<size_t>(size_t(t * kSegmentsPerEdge), kSegmentsPerEdge - 1);
    }
    return {segment, best};
}

// One shape drawn into its cell: rock inside, a rim along the faces of its outline that meet open space,
// clear outside.
void ShapeCell(WallArt& art, int32_t cell, const Faced& faced)
{
    const WallBody& wall = *faced.wall;
    const WallBounds& b = wall.bounds;
    double w = std::max(b.right - b.left, 1e-6), h = std::max(b.bottom - b.top, 1e-6);
    WallShape inCell;
    inCell.circle = wall.shape.circle;
    inCell.centre = {kWallCell / 2.0, kWallCell / 2.0};
    inCell.radius = kWallCell / 2.0;
    for (const WallPoint& p : wall.shape.points) inCell.points.push_back({(p.x - b.left) / w * kWallCell, (p.y - b.top) / h * kWallCell});
    int32_t ox = (cell % kCellsPerRow) * kWallCell, oy = (cell / kCellsPerRow) * kWallCell;
    for (int32_t y = 0; y < kWallCell; ++y)
        for (int32_t x = 0; x < kWallCell; ++x) {
            double cx = x + 0.5, cy = y + 0.5, edge;
            size_t segment;
            if (!WallHolds(inCell, {cx, cy})) continue;
            if (inCell.circle) {
                edge = inCell.radius - std::hypot(cx - inCell.centre.x, cy - inCell.centre.y);
                double a = std::atan2(cy - inCell.centre.y, cx - inCell.centre.x);
                if (a < 0) a += 2 * M_PI;
                segment = std::min<size_t>(size_t(a / (2 * M_PI) * kCircleSegments), kCircleSegments - 1);
            } else {
                std::tie(segment, edge) = NearestSegment(inCell.points, cx, cy);
            }
            uint8_t* p = &art.rgba[(size_t(oy + y) * size_t(art.width) + size_t(ox + x)) * 4];
            bool open = segment < faced.open.size() && faced.open[segment];
            if (edge < kEdgeThickness && open) std::copy(kEdge, kEdge + 4, p);
            else Rock(p, x, y);
        }
}

} // namespace

std::vector<std::vector<datafile::RoomTileDef>> WallTiles_Of(const Catalogue& catalogue, int32_t background,
                                                             int32_t firstId)
{
    std::vector<std::vector<datafile::RoomTileDef>> rooms(catalogue.rooms.byIndex.size());
    if (background < 0) return rooms;
    RoomWalls walls(catalogue);
    std::map<std::string, int32_t> cells = ShapeCells(walls, nullptr);
    for (size_t room = 0; room < walls.byRoom.size(); ++room) {
        if (walls.byRoom[room].empty()) continue;
        WallFaces faces(walls.byRoom[room]);
        std::vector<datafile::RoomTileDef>& tiles = rooms[room];
        for (const WallBody* wall : walls.byRoom[room]) {
            if (WallIsBox(*wall)) {
                BoxTiles(*wall, faces, tiles);
            } else {
                const WallBounds& b = wall->bounds;
                tiles.push_back(Tile(cells[CellKey(*wall, walls.OpenOf(*wall))], 0, 0, kWallCell, kWallCell, b.left,
                                     b.top, b.right, b.bottom));
            }
        }
    }
    int32_t id = firstId;
    for (std::vector<datafile::RoomTileDef>& tiles : rooms)
        for (datafile::RoomTileDef& t : tiles) {
            t.background = background;
            t.id = id++;
        }
    return rooms;
}

WallArt WallTiles_Art(const Catalogue& catalogue)
{
    RoomWalls walls(catalogue);
    std::vector<Faced> firsts;
    std::map<std::string, int32_t> cells = ShapeCells(walls, &firsts);
    int32_t count = kFirstShapeCell + int32_t(cells.size());
    WallArt art;
    art.width = kWallCell * std::min(count, kCellsPerRow);
    art.height = kWallCell * ((count + kCellsPerRow - 1) / kCellsPerRow);
    art.rgba.assign(size_t(art.width) * size_t(art.height) * 4, 0);
    for (int32_t y = 0; y < kWallCell; ++y)
        for (int32_t x = 0; x < kWallCell; ++x) {
            Rock(&art.rgba[(size_t(y) * size_t(art.width) + size_t(x)) * 4], x, y);
            std::copy(kEdge, kEdge + 4, &art.rgba[(size_t(y) * size_t(art.width) + size_t(kWallCell + x)) * 4]);
        }
    for (size_t i = 0; i < firsts.size(); ++i) ShapeCell(art, kFirstShapeCell + int32_t(i), firsts[i]);
    return art;
}

} // namespace gamedata
