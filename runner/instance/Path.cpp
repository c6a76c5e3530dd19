// CPath: control points, the computed points of the straight and smooth kinds, lengths and lookups.
#include "runner/instance/Path.h"

#include "runner/instance/ChunkWords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Keeps a path's control points and derives from them the list of computed points that PositionAt
// reads. A change to the points, kind, closing or precision ends in Compute, which rebuilds that
// list as straight or smooth and then measures it, so distances, length_ and time_ follow the
// control points. Methods that bring whole new contents drop a waiting fill, while those that edit
// the present contents call Settle before touching them.
PathPoint Mid(const PathPoint& a, const PathPoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.speed + b.speed) / 2}; }

float SquaredDistance(const PathPoint& a, const PathPoint& b)
{
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

bool CPath::LoadFromChunk(const DataChunk& chunk, size_t record)
{
    fill_.reset();
    ChunkWords words(chunk);
    int32_t kind, closed, precision;
    uint32_t count;
    if (!words.I32(record + 4, &kind) || !words.I32(record + 8, &closed) || !words.I32(record + 12, &precision) ||
        !words.U32(record + 16, &count) || !words.Fits(record + 20, uint64_t(count) * 3))
        return false;
    // The cast makes a negative kind a huge number, so -1 falls back to 0 (straight) just as 2
    // does.
    kind_ = static_cast<uint32_t>(kind) > 1 ? 0 : kind;
    closed_ = closed != 0;
    precision_ = std::clamp(precision, 0, 8);
    points_.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t w[3];
        for (int k = 0; k < 3; ++k) words.U32(record + 20 + (size_t(i) * 3 + k) * 4, &w[k]);
        std::memcpy(&points_[i].x, &w[0], 4);
        std::memcpy(&points_[i].y, &w[1], 4);
        std::memcpy(&points_[i].speed, &w[2], 4);
    }
    Compute();
    return true;
}

void CPath::Assign(const CPath& source)
{
    // Must come before the reset: when a path is assigned to itself, the reset would otherwise
    // throw away the fill about to be copied.
    source.Settle();
    fill_.reset();
    kind_ = source.kind_;
    closed_ = source.closed_;
    precision_ = source.precision_;
    points_ = source.points_;
    Compute();
}

void CPath::Clear()
{
    // Settled even though the points go: a fill also sets kind and closing, and those outlive the
    // clearing.
    Settle();
    points_.clear();
    Compute();
}

void CPath::Replace(std::vector<PathPoint> points, int32_t kind, bool closed)
{
    fill_.reset();
    points_ = std::move(points);
    kind_ = static_cast<uint32_t>(kind) > 1 ? 0 : kind;
    closed_ = closed;
    Compute();
}

void CPath::InsertPoint(int32_t index, float x, float y, float speed)
{
    Settle();
    // An index equal to the point count is allowed and appends; with 3 points, 0 to 3 are valid.
    if (index < 0 || index > PointCount()) return;
    points_.insert(points_.begin() + index, PathPoint{x, y, speed});
    Compute();
}

int32_t CPath::AddPoint(float x, float y, float speed)
{
    InsertPoint(PointCount(), x, y, speed);
    return PointCount() - 1;
}

void CPath::ChangePoint(int32_t index, float x, float y, float speed)
{
    Settle();
    if (index < 0 || index >= PointCount()) return;
    points_[index] = {x, y, speed};
    Compute();
}

void CPath::DeletePoint(int32_t index)
{
    Settle();
    if (index < 0 || index >= PointCount()) return;
    points_.erase(points_.begin() + index);
    Compute();
}

PathPoint CPath::GetPoint(int32_t index) const
{
    Settle();
    if (index < 0 || index >= PointCount()) return {0, 0, 0};
    return points_[index];
}

void CPath::SetKind(int32_t kind)
{
    Settle();
    kind_ = static_cast<uint32_t>(kind) > 1 ? 0 : kind;
    Compute();
}

void CPath::SetClosed(bool closed)
{
    Settle();
    closed_ = closed;
    Compute();
}

void CPath::SetPrecision(int32_t precision)
{
    Settle();
    precision_ = std::clamp(precision, 0, 8);
    Compute();
}

void CPath::Reverse()
{
    Settle();
    if (points_.size() >= 2) std::reverse(points_.begin(), points_.end());
    Compute();
}

void CPath::Shift(float dx, float dy)
{
    Settle();
    for (PathPoint& p : points_) p.x += dx, p.y += dy;
    Compute();
}

// The centre is the middle of the bounding box, not the average: x values 0, 0 and 10 give 5. It
// reads the points without settling, so the caller has to do that.
void CPath::Centre(float* cx, float* cy) const
{
    float minx = 100000000.0f, maxx = -100000000.0f, miny = 100000000.0f, maxy = -100000000.0f;
    if (points_.empty()) {
        *cx = *cy = 0;
        return;
    }
    for (const PathPoint& p : points_) {
        minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    }
    *cx = (minx + maxx) / 2;
    *cy = (miny + maxy) / 2;
}

// Applies move to every point taken relative to the centre of the control points.
template <typename Move>
void CPath::AboutCentre(Move&& move)
{
    Settle();
    float cx, cy;
    // Taken once before the loop, since points already moved would shift it.
    Centre(&cx, &cy);
    for (PathPoint& p : points_) {
        float x = p.x - cx, y = p.y - cy;
        move(x, y);
        p.x = x + cx, p.y = y + cy;
    }
    Compute();
}

// With the centre at x 5, a point at x 2 lands on 8.
void CPath::Mirror() { AboutCentre([](float& x, float&) { x = -x; }); }
void CPath::Flip() { AboutCentre([](float&, float& y) { y = -y; }); }
void CPath::Scale(float sx, float sy) { AboutCentre([&](float& x, float& y) { x *= sx, y *= sy; }); }

void CPath::Rotate(float degrees)
{
    double theta = degrees * 3.141592653589793 / 180.0, c = std::cos(theta), s = std::sin(theta);
    AboutCentre([&](float& x, float& y) {
        // Both results are worked out from the old x and y before either is overwritten. At 90
        // degrees (1, 0) becomes (0, -1), which is counterclockwise where y grows downwards.
        float nx = static_cast<float>(c * x + s * y), ny = static_cast<float>(c * y - s * x);
        x = nx, y = ny;
    });
}

void CPath::Append(const CPath* other)
{
    Settle();
    // Settled before the emptiness test, because a path with a waiting fill may not have its
    // points yet.
    if (other) other->Settle();
    if (!other || other->points_.empty()) return;
    std::vector<PathPoint> add = other->points_; // other may be this path
    points_.insert(points_.end(), add.begin(), add.end());
    Compute();
}

void CPath::RunFill() const
{
    // Taken out first: the fill sets the contents through Replace, which drops a waiting fill.
    std::unique_ptr<PathFill> fill = std::move(fill_);
    // The fill writes through a const path, so contents can arrive as late as the first read.
    // There must be a fill waiting, as the pointer is used without a test.
    fill->Fill(const_cast<CPath*>(this));
}

void CPath::Compute()
{
    if (kind_ == 1) ComputeSmooth();
    else ComputeStraight();
    ComputeLength();
}

void CPath::ComputeStraight()
{
    computed_.clear();
    if (points_.empty()) return;
    for (const PathPoint& p : points_) AddComputedPoint(p.x, p.y, p.speed);
    // A closed path returns to its start: 3 control points give 4 computed ones.
    if (closed_) AddComputedPoint(points_[0].x, points_[0].y, points_[0].speed);
}

void CPath::ComputeSmooth()
{
    computed_.clear();
    int32_t n = PointCount();
    if (n == 0) return;
    if (!closed_) AddComputedPoint(points_[0].x, points_[0].y, points_[0].speed);
    // Each piece bends around one control point, from the middle of the segment before it to the
    // middle of the one after. With 4 points an open path has pieces around 1 and 2, a closed one
    // around 1, 2, 3 and 0. An open path of 2 points has none and stays a straight line.
    int32_t last = closed_ ? n : n - 2;
    for (int32_t i = 1; i <= last; ++i) {
        const PathPoint& a = points_[(i - 1) % n];
        const PathPoint& b = points_[i % n];
        const PathPoint& c = points_[(i + 1) % n];
        Subdivide(precision_, Mid(a, b), b, Mid(b, c));
    }
    if (closed_) {
        // The loop closes on the first computed point, which lies on the curve, whereas control
        // point 0 usually does not. Precision 0 computes no points, so the control point stands
        // in.
        PathComputedPoint first = computed_.empty() ? PathComputedPoint{points_[0].x, points_[0].y, points_[0].speed, 0} : computed_[0];
        AddComputedPoint(first.x, first.y, first.speed);
    } else {
        AddComputedPoint(points_[n - 1].x, points_[n - 1].y, points_[n - 1].speed);
    }
}

void CPath::Subdivide(int32_t depth, PathPoint p0, PathPoint p1, PathPoint p2)
{
    if (depth == 0) return;
    // The midpoint of the quadratic curve with control p1: (0, 0), (8, 0), (8, 8) give (6, 2).
    // Left half, midpoint, right half is the order along the path, which the running distances
    // need. A half is split further only if its control point is more than 4 units from its outer
    // end, so depth 8 adds at most 255 points.
    PathPoint m = {(p0.x + 2 * p1.x + p2.x) / 4, (p0.y + 2 * p1.y + p2.y) / 4, (p0.speed + 2 * p1.speed + p2.speed) / 4};
    if (SquaredDistance(p0, p1) > 16) Subdivide(depth - 1, p0, Mid(p0, p1), m);
    AddComputedPoint(m.x, m.y, m.speed);
    if (SquaredDistance(p1, p2) > 16) Subdivide(depth - 1, m, Mid(p1, p2), p2);
}

void CPath::AddComputedPoint(float x, float y, float speed) { computed_.push_back({x, y, speed, 0}); }

void CPath::ComputeLength()
{
    length_ = 0;
    time_ = 0;
    if (computed_.empty()) return;
    computed_[0].distance = 0;
    for (size_t i = 1; i < computed_.size(); ++i) {
        float dx = computed_[i].x - computed_[i - 1].x, dy = computed_[i].y - computed_[i - 1].y;
        float d = static_cast<float>(std::sqrt(dx * dx + dy * dy));
        length_ += d;
        computed_[i].distance = length_;
        // Speeds are percentages, averaged over the segment: 50 units between speeds 100 and 300
        // add 50 / 2 = 25.
        time_ += d / ((computed_[i - 1].speed + computed_[i].speed) / 2 / 100);
    }
}

PathPoint CPath::PositionAt(float t) const
{
    Settle();
    if (computed_.empty()) return {0, 0, 100};
    const PathComputedPoint& first = computed_.front();
    // Past this line and the next there are at least two computed points, so the size minus 2
    // below cannot wrap.
    if (computed_.size() == 1 || length_ == 0 || t < 0) return {first.x, first.y, first.speed};
    if (t >= 1) return {computed_.back().x, computed_.back().y, computed_.back().speed};
    float target = length_ * t;
    // Finds the segment holding the target by distance, not by time. With distances 0, 10 and 30,
    // t 0.5 gives target 15, segment 1 and f = 5 / 20 = 0.25.
    size_t i = 0, lastSegment = computed_.size() - 2;
    while (i < lastSegment && !(computed_[i + 1].distance > target)) ++i;
    const PathComputedPoint& a = computed_[i];
    const PathComputedPoint& b = computed_[i + 1];
    // Coinciding points would make the division below one by zero.
    if (a.distance == b.distance) return {a.x, a.y, a.speed};
    float f = (target - a.distance) / (b.distance - a.distance);
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.speed + (b.speed - a.speed) * f};
}
