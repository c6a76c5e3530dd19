// The faces of a room's rock: each probed just outside, against the room's other walls.
#include "tools/gamedata/WallFaces.h"

#include <cmath>

namespace gamedata {

namespace {

// Sorts one room's walls into a grid of square buckets and tells whether a point just outside an
// outline falls inside another wall. The constructor fills the grid once; OpenStretches and
// OpenSegments then walk an outline and hand each probe to Solid, which searches one bucket. Walls
// are held by pointer and not copied, so the bodies must outlive this object.
std::pair<int, int> BucketOf(double x, double y, double size)
{
    // Rounding down keeps negative positions apart: x = -1.5 falls in bucket -1, where a plain
    // cast would put it in bucket 0.
    return {int(std::floor(x / size)), int(std::floor(y / size))};
}

} // namespace

WallFaces::WallFaces(std::vector<const WallBody*> walls) : walls_(std::move(walls))
{
    for (size_t i = 0; i < walls_.size(); ++i) {
        const WallBounds& b = walls_[i]->bounds;
        // A wall is entered in every bucket its widened bounds touch, so Solid can look in the
        // point's own bucket alone.
        auto [x0, y0] = BucketOf(b.left - kFaceProbe, b.top - kFaceProbe, kBucket);
        auto [x1, y1] = BucketOf(b.right + kFaceProbe, b.bottom + kFaceProbe, kBucket);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) buckets_[{x, y}].push_back(i);
    }
}

bool WallFaces::Solid(WallPoint p, const WallBody* self) const
{
    auto found = buckets_.find(BucketOf(p.x, p.y, kBucket));
    if (found == buckets_.end()) return false;
    for (size_t i : found->second) {
        const WallBody* wall = walls_[i];
        const WallBounds& b = wall->bounds;
        // The wall to skip is recognised by address, so a caller must pass the very body given to
        // the constructor; a copy would find itself solid.
        if (wall == self || p.x < b.left || p.x > b.right || p.y < b.top || p.y > b.bottom) continue;
        if (WallHolds(wall->shape, p)) return true;
    }
    return false;
}

std::vector<std::pair<double, double>> WallFaces::OpenStretches(const WallBody& box, WallSide side) const
{
    const WallBounds& b = box.bounds;
    const bool across = side == WallSide::Top || side == WallSide::Bottom;
    const double from = across ? b.left : b.top, to = across ? b.right : b.bottom;
    const double outside = side == WallSide::Top      ? b.top - kFaceProbe
                           : side == WallSide::Bottom ? b.bottom + kFaceProbe
                           : side == WallSide::Left   ? b.left - kFaceProbe
                                                      : b.right + kFaceProbe;
    std::vector<std::pair<double, double>> out;
    double start = -1;
    // A pixel at a time along the side, the last one short where the side ends inside a pixel.
    for (double at = from; at < to; at += 1) {
        // For a side from 10 to 12.4 the probes sit at 10.5, 11.5 and 12.2, so none passes the
        // side's end.
        double middle = std::min(at + 0.5, (at + to) / 2);
        WallPoint probe = across ? WallPoint{middle, outside} : WallPoint{outside, middle};
        bool open = !Solid(probe, &box);
        if (open && start < 0) start = at;
        if (!open && start >= 0) out.push_back({start, at}), start = -1;
    }
    if (start >= 0) out.push_back({start, to});
    return out;
}

std::vector<bool> WallFaces::OpenSegments(const WallBody& wall) const
{
    std::vector<bool> out;
    const WallShape& shape = wall.shape;
    if (shape.circle) {
        for (int k = 0; k < kCircleSegments; ++k) {
            // The half step aims at the middle of a segment: the first of 32 is probed at 5.625
            // degrees.
            double a = (k + 0.5) * 2 * M_PI / kCircleSegments, r = shape.radius + kFaceProbe;
            out.push_back(!Solid({shape.centre.x + r * std::cos(a), shape.centre.y + r * std::sin(a)}, &wall));
        }
        return out;
    }
    const std::vector<WallPoint>& points = shape.points;
    for (size_t i = 0; i < points.size(); ++i) {
        const WallPoint &a = points[i], &b = points[(i + 1) % points.size()];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::max(std::hypot(dx, dy), 1e-9);
        // The edge turned a quarter and cut to kFaceProbe: an edge from (0,0) to (10,0) gives
        // (0,-1.5).
        WallPoint normal{dy / len * kFaceProbe, -dx / len * kFaceProbe};
        for (int k = 0; k < kSegmentsPerEdge; ++k) {
            double t = (k + 0.5) / kSegmentsPerEdge;
            WallPoint on{a.x + dx * t, a.y + dy * t};
            // The side of the edge away from the shape, whichever way its points run.
            WallPoint probe{on.x + normal.x, on.y + normal.y};
            if (WallHolds(shape, probe)) probe = {on.x - normal.x, on.y - normal.y};
            // Stretch k of edge i lands at i * kSegmentsPerEdge + k, the numbering NearestSegment
            // counts on.
            out.push_back(!Solid(probe, &wall));
        }
    }
    return out;
}

} // namespace gamedata
