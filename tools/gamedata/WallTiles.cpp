// Tiles over the rooms' invisible solid bodies, and the walls' background they are cut from.
#include "tools/gamedata/WallTiles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "tools/gamedata/GameData.h"

namespace gamedata {

namespace {

struct Point {
    double x, y;
};

// A placed body's collision shape in room pixels: a circle (centre, radius) or a polygon.
struct Shape {
    bool circle = false;
    Point centre{0, 0};
    double radius = 0;
    std::vector<Point> points;
};

constexpr int32_t kCellsPerRow = 16;
constexpr int32_t kRockCell = 0, kEdgeCell = 1, kFirstShapeCell = 2;
constexpr int32_t kEdgeThickness = 3;

// The records the runner builds the bodies from, one per object index.
std::vector<datafile::ObjectDef> Records(const Catalogue& catalogue)
{
    return GameData_ObjectRecords(catalogue, CodeNames({}));
}

bool DrawnAsWall(const datafile::ObjectDef& record)
{
    return record.present && !record.visible && record.solid && record.usesPhysics && !record.sensor &&
           !record.points.empty();
}

// The shape as the runner makes the body: the points scaled by the instance, then turned by its angle
// (counter-clockwise on the screen) about its position.
Shape ShapeOf(const datafile::ObjectDef& record, const datafile::RoomInstanceDef& placed)
{
    double a = placed.rotation * M_PI / 180, c = std::cos(a), s = std::sin(a);
    auto place = [&](double px, double py) { return Point{placed.x + px * c + py * s, placed.y - px * s + py * c}; };
    Shape shape;
    if (record.shape == 0) {
        shape.circle = true;
        shape.centre = place(-record.points[0].first * placed.xscale, -record.points[0].second * placed.xscale);
        shape.radius = std::fabs(record.points.size() > 1 ? record.points[1].first * placed.xscale : 16);
        return shape;
    }
    for (const auto& [px, py] : record.points) shape.points.push_back(place(px * placed.xscale, py * placed.yscale));
    return shape;
}

struct Bounds {
    double left, top, right, bottom;
};

Bounds BoundsOf(const Shape& shape)
{
    if (shape.circle)
        return {shape.centre.x - shape.radius, shape.centre.y - shape.radius, shape.centre.x + shape.radius,
                shape.centre.y + shape.radius};
    Bounds b{1e18, 1e18, -1e18, -1e18};
    for (const Point& p : shape.points)
        b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    return b;
}

// A box: four corners, each on the bounds' corners.
bool IsBox(const Shape& shape, const Bounds& b)
{
    if (shape.circle || shape.points.size() != 4) return false;
    for (const Point& p : shape.points) {
        bool onX = std::fabs(p.x - b.left) < 0.01 || std::fabs(p.x - b.right) < 0.01;
        bool onY = std::fabs(p.y - b.top) < 0.01 || std::fabs(p.y - b.bottom) < 0.01;
        if (!onX || !onY) return false;
    }
    return true;
}

// A shape other than a box, in its bounds' square of 0..1 on both axes, as the text its cell is keyed by.
std::string CellKey(const Shape& shape, const Bounds& b)
{
    if (shape.circle) return "circle";
    std::string key;
    double w = std::max(b.right - b.left, 1e-6), h = std::max(b.bottom - b.top, 1e-6);
    for (const Point& p : shape.points)
        key += std::to_string(std::lround((p.x - b.left) / w * kWallCell)) + "," +
               std::to_string(std::lround((p.y - b.top) / h * kWallCell)) + ";";
    return key;
}

struct Placed {
    int32_t room;
    Shape shape;
    Bounds bounds;
};

// Every wall body of the catalogue's rooms, in table order.
std::vector<Placed> WallBodies(const Catalogue& catalogue)
{
    std::vector<datafile::ObjectDef> records = Records(catalogue);
    std::vector<Placed> walls;
    const assettools::AssetTable* table = catalogue.placements;
    if (!table) return walls;
    for (const assettools::AssetRow& row : table->rows) {
        int32_t room = catalogue.rooms.Find(table->Cell(row, "room"));
        int32_t object = catalogue.objects.Find(table->Cell(row, "object"));
        if (room < 0 || object < 0 || !DrawnAsWall(records[size_t(object)])) continue;
        datafile::RoomInstanceDef placed;
        placed.x = Cell_Int(table->Cell(row, "x"), 0);
        placed.y = Cell_Int(table->Cell(row, "y"), 0);
        placed.xscale = float(Cell_Real(table->Cell(row, "scale_x"), 1));
        placed.yscale = float(Cell_Real(table->Cell(row, "scale_y"), 1));
        placed.rotation = float(Cell_Real(table->Cell(row, "rotation"), 0));
        Shape shape = ShapeOf(records[size_t(object)], placed);
        walls.push_back({room, shape, BoundsOf(shape)});
    }
    return walls;
}

// The cells of the shapes other than boxes, numbered in the order they are first met.
std::map<std::string, int32_t> ShapeCells(const std::vector<Placed>& walls, std::vector<const Placed*>* firsts)
{
    std::map<std::string, int32_t> cells;
    for (const Placed& wall : walls) {
        if (IsBox(wall.shape, wall.bounds)) continue;
        std::string key = CellKey(wall.shape, wall.bounds);
        if (cells.count(key)) continue;
        cells[key] = kFirstShapeCell + int32_t(cells.size());
        if (firsts) firsts->push_back(&wall);
    }
    return cells;
}

datafile::RoomTileDef Tile(int32_t cell, int32_t left, int32_t top, int32_t width, int32_t height, double x0,
                           double y0, double x1, double y1)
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
    t.depth = kWallDepth;
    return t;
}

// A box: rock cells of about the cell's size over it, then its four edges.
void BoxTiles(const Bounds& b, std::vector<datafile::RoomTileDef>& tiles)
{
    double w = b.right - b.left, h = b.bottom - b.top;
    int32_t cols = std::max(1, int32_t(std::lround(w / kWallCell))), rows = std::max(1, int32_t(std::lround(h / kWallCell)));
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < cols; ++c)
            tiles.push_back(Tile(kRockCell, 0, 0, kWallCell, kWallCell, b.left + w * c / cols, b.top + h * r / rows,
                                 b.left + w * (c + 1) / cols, b.top + h * (r + 1) / rows));
    double e = std::min<double>(kEdgeThickness, std::min(w, h) / 4);
    if (e < 1) return;
    const int32_t side = 8;
    tiles.push_back(Tile(kEdgeCell, 0, 0, side, side, b.left, b.top, b.right, b.top + e));
    tiles.push_back(Tile(kEdgeCell, 0, 0, side, side, b.left, b.bottom - e, b.right, b.bottom));
    tiles.push_back(Tile(kEdgeCell, 0, 0, side, side, b.left, b.top + e, b.left + e, b.bottom - e));
    tiles.push_back(Tile(kEdgeCell, 0, 0, side, side, b.right - e, b.top + e, b.right, b.bottom - e));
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

bool Inside(const std::vector<Point>& polygon, double x, double y)
{
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point &a = polygon[i], &b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double EdgeDistance(const std::vector<Point>& polygon, double x, double y)
{
    double best = 1e18;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point &a = polygon[j], &b = polygon[i];
        double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
        double t = len > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)));
    }
    return best;
}

// One shape drawn into its cell: rock inside, an edge along its outline, clear outside.
void ShapeCell(WallArt& art, int32_t cell, const Placed& wall)
{
    const Bounds& b = wall.bounds;
    double w = std::max(b.right - b.left, 1e-6), h = std::max(b.bottom - b.top, 1e-6);
    std::vector<Point> polygon;
    for (const Point& p : wall.shape.points) polygon.push_back({(p.x - b.left) / w * kWallCell, (p.y - b.top) / h * kWallCell});
    int32_t ox = (cell % kCellsPerRow) * kWallCell, oy = (cell / kCellsPerRow) * kWallCell;
    for (int32_t y = 0; y < kWallCell; ++y)
        for (int32_t x = 0; x < kWallCell; ++x) {
            double cx = x + 0.5, cy = y + 0.5, edge;
            if (wall.shape.circle) {
                double d = std::hypot(cx - kWallCell / 2.0, cy - kWallCell / 2.0);
                if (d > kWallCell / 2.0) continue;
                edge = kWallCell / 2.0 - d;
            } else {
                if (!Inside(polygon, cx, cy)) continue;
                edge = EdgeDistance(polygon, cx, cy);
            }
            uint8_t* p = &art.rgba[(size_t(oy + y) * size_t(art.width) + size_t(ox + x)) * 4];
            if (edge < kEdgeThickness) std::copy(kEdge, kEdge + 4, p);
            else Rock(p, x, y);
        }
}

} // namespace

std::vector<std::vector<datafile::RoomTileDef>> WallTiles_Of(const Catalogue& catalogue, int32_t background,
                                                             int32_t firstId)
{
    std::vector<std::vector<datafile::RoomTileDef>> rooms(catalogue.rooms.byIndex.size());
    if (background < 0) return rooms;
    std::vector<Placed> walls = WallBodies(catalogue);
    std::map<std::string, int32_t> cells = ShapeCells(walls, nullptr);
    for (const Placed& wall : walls) {
        std::vector<datafile::RoomTileDef>& tiles = rooms[size_t(wall.room)];
        if (IsBox(wall.shape, wall.bounds)) {
            BoxTiles(wall.bounds, tiles);
        } else {
            const Bounds& b = wall.bounds;
            tiles.push_back(Tile(cells[CellKey(wall.shape, b)], 0, 0, kWallCell, kWallCell, b.left, b.top, b.right, b.bottom));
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
    std::vector<Placed> walls = WallBodies(catalogue);
    std::vector<const Placed*> firsts;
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
    for (size_t i = 0; i < firsts.size(); ++i) ShapeCell(art, kFirstShapeCell + int32_t(i), *firsts[i]);
    return art;
}

} // namespace gamedata
