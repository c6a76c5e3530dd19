// The wall bodies read from the placements, shaped as the runner makes their bodies.
#include "tools/gamedata/WallShapes.h"

#include <algorithm>
#include <cmath>

#include "tools/datafile/RoomChunkWriter.h"
#include "tools/gamedata/GameData.h"

namespace gamedata {

namespace {

// Turns the catalogue's placement rows into wall bodies in room pixels and answers geometric
// questions about them. WallBodies drops the rows whose object fails DrawnAsWall, places the rest
// with ShapeOf and measures the placed outline with BoundsOf. WallIsBox depends on those bounds
// matching the shape, while WallHolds needs the shape alone.
bool DrawnAsWall(const datafile::ObjectDef& record)
{
    return record.present && !record.visible && record.solid && record.usesPhysics && !record.sensor &&
           !record.points.empty();
}

// The shape as the runner makes the body: the points scaled by the instance, then turned by its angle
// (counter-clockwise on the screen) about its position.
WallShape ShapeOf(const datafile::ObjectDef& record, const datafile::RoomInstanceDef& placed)
{
    double a = placed.rotation * M_PI / 180, c = std::cos(a), s = std::sin(a);
    // Room y grows downward, hence the signs: at 90 degrees a point 10 to the right of the origin
    // lands 10 above it.
    auto place = [&](double px, double py) { return WallPoint{placed.x + px * c + py * s, placed.y - px * s + py * c}; };
    WallShape shape;
    if (record.shape == 0) {
        shape.circle = true;
        // Only xscale is applied to a circle, so it stays round under uneven scaling. The first
        // point exists because DrawnAsWall refuses records without points.
        shape.centre = place(-record.points[0].first * placed.xscale, -record.points[0].second * placed.xscale);
        // A mirrored instance still gets a positive radius: 20 at xscale -1.5 gives 30. Without a
        // second point the radius is 16, unscaled.
        shape.radius = std::fabs(record.points.size() > 1 ? record.points[1].first * placed.xscale : 16);
        return shape;
    }
    for (const auto& [px, py] : record.points) shape.points.push_back(place(px * placed.xscale, py * placed.yscale));
    return shape;
}

WallBounds BoundsOf(const WallShape& shape)
{
    if (shape.circle)
        return {shape.centre.x - shape.radius, shape.centre.y - shape.radius, shape.centre.x + shape.radius,
                shape.centre.y + shape.radius};
    // Starts inside out so that the first point replaces all four limits.
    WallBounds b{1e18, 1e18, -1e18, -1e18};
    for (const WallPoint& p : shape.points)
        b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    return b;
}

} // namespace

// RoomWalls keeps pointers into the returned vector and finds a wall's index from its address, so
// the vector must not grow or be reordered afterwards.
std::vector<WallBody> WallBodies(const Catalogue& catalogue)
{
    // The records the runner builds the bodies from, one per object index.
    std::vector<datafile::ObjectDef> records = GameData_ObjectRecords(catalogue, CodeNames({}));
    std::vector<WallBody> walls;
    const assettools::AssetTable* table = catalogue.placements;
    if (!table) return walls;
    for (const assettools::AssetRow& row : table->rows) {
        int32_t room = catalogue.rooms.Find(table->Cell(row, "room"));
        int32_t object = catalogue.objects.Find(table->Cell(row, "object"));
        // The sign tests must come first, as the object index is then used to read records.
        if (room < 0 || object < 0 || !DrawnAsWall(records[size_t(object)])) continue;
        datafile::RoomInstanceDef placed;
        placed.x = Cell_Int(table->Cell(row, "x"), 0);
        placed.y = Cell_Int(table->Cell(row, "y"), 0);
        placed.xscale = float(Cell_Real(table->Cell(row, "scale_x"), 1));
        placed.yscale = float(Cell_Real(table->Cell(row, "scale_y"), 1));
        placed.rotation = float(Cell_Real(table->Cell(row, "rotation"), 0));
        WallShape shape = ShapeOf(records[size_t(object)], placed);
        walls.push_back({room, shape, BoundsOf(shape)});
    }
    return walls;
}

bool WallIsBox(const WallBody& wall)
{
    const WallShape& shape = wall.shape;
    const WallBounds& b = wall.bounds;
    if (shape.circle || shape.points.size() != 4) return false;
    for (const WallPoint& p : shape.points) {
        // The tolerance absorbs rounding from the turn, so a rectangle turned 90 degrees still
        // counts as a box; a square turned 45 degrees has its corners midway along the bounds and
        // does not.
        bool onX = std::fabs(p.x - b.left) < 0.01 || std::fabs(p.x - b.right) < 0.01;
        bool onY = std::fabs(p.y - b.top) < 0.01 || std::fabs(p.y - b.bottom) < 0.01;
        if (!onX || !onY) return false;
    }
    return true;
}

bool WallHolds(const WallShape& shape, WallPoint p)
{
    if (shape.circle) return std::hypot(p.x - shape.centre.x, p.y - shape.centre.y) < shape.radius;
    bool in = false;
    const std::vector<WallPoint>& polygon = shape.points;
    // j trails i and starts at the last point, which brings in the closing edge.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const WallPoint &a = polygon[i], &b = polygon[j];
        // Each edge crossed to the right of the point flips the answer: in a square from 0 to 10,
        // (5,5) crosses one and is inside, (-5,5) crosses two and is outside. Level edges fail the
        // first test, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

} // namespace gamedata
