// Collision tests of a posed skeleton: its bounding polygons against a point, a segment, a rectangle, an
// ellipse, another skeleton's polygons and a sprite's pixels.
#include "runner/shapes/SkeletonInstance.h"

#include "runner/shapes/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool CSkeletonInstance::CollidePoint(const PoseArgs& p, float px, float py)
{
    if (!bounds) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle);
    return bounds->ContainsPoint(px, py) != nullptr;
}

bool CSkeletonInstance::CollideLine(const PoseArgs& p, float x1, float y1, float x2, float y2)
{
    if (!bounds) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle);
    // A segment wholly inside a polygon crosses no edge: its start point decides then.
    return bounds->IntersectsSegment(x1, y1, x2, y2) || bounds->ContainsPoint(x1, y1);
}

bool CSkeletonInstance::CollideRectangle(const PoseArgs& p, float x1, float y1, float x2, float y2)
{
    if (!bounds) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle);
    const float segments[5][4] = {{x1, y1, x2, y2}, {x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    for (const auto& s : segments)
        if (bounds->IntersectsSegment(s[0], s[1], s[2], s[3])) return true;
    // Neither does a rectangle wholly inside a polygon, nor one holding a whole polygon.
    if (bounds->ContainsPoint(x1, y1)) return true;
    float left = std::min(x1, x2), right = std::max(x1, x2), top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (const std::vector<float>& polygon : bounds->polygons)
        if (polygon.size() >= 2 && polygon[0] >= left && polygon[0] <= right && polygon[1] >= top && polygon[1] <= bottom)
            return true;
    return false;
}

namespace {

// The posed box as inclusive whole pixels, as the instance box reads it.
void WholeBox(const skel::SkeletonBounds& b, int32_t* left, int32_t* top, int32_t* right, int32_t* bottom)
{
    auto whole = [](float v) {
        return v >= -2147483648.0f && v < 2147483647.0f ? int32_t(v + 0.5f) : (v > 0 ? INT32_MAX : INT32_MIN);
    };
    *left = whole(b.minX), *top = whole(b.minY), *right = whole(b.maxX), *bottom = whole(b.maxY);
}

// (v - centre) / radius squared; a zero radius keeps its centre line (0 / 0) and drops the rest.
double EllipseTerm(int64_t v, int64_t centre, int64_t radius)
{
    if (radius == 0) return v == centre ? 0.0 : std::numeric_limits<double>::infinity();
    double d = double(v - centre) / double(radius);
    return d * d;
}

// Every edge of every closed polygon of `edges` against the polygons of `bounds`, and a polygon of either
// lying wholly inside one of the other, which crosses no edge.
bool PolygonsMeet(const skel::SkeletonBounds& bounds, const skel::SkeletonBounds& edges)
{
    for (const std::vector<float>& polygon : edges.polygons) {
        size_t n = polygon.size() / 2;
        for (size_t i = 0; i < n; ++i) {
            size_t j = (i + 1) % n;
            if (bounds.IntersectsSegment(polygon[2 * i], polygon[2 * i + 1], polygon[2 * j], polygon[2 * j + 1]))
                return true;
        }
        if (n > 0 && bounds.ContainsPoint(polygon[0], polygon[1])) return true;
    }
    for (const std::vector<float>& polygon : bounds.polygons)
        if (polygon.size() >= 2 && edges.ContainsPoint(polygon[0], polygon[1])) return true;
    return false;
}

} // namespace

bool CSkeletonInstance::CollideEllipse(const PoseArgs& p, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (!bounds) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle);
    if (bounds->polygons.empty()) return false;
    int32_t bl, bt, br, bb;
    WholeBox(*bounds, &bl, &bt, &br, &bb);
    const int64_t cx = (int64_t(left) + right) / 2, rx = (int64_t(right) - left) / 2;
    const int64_t cy = (int64_t(top) + bottom) / 2, ry = (int64_t(bottom) - top) / 2;
    for (int64_t j = std::max(bt, top); j <= std::min(bb, bottom); ++j) {
        const double dy = EllipseTerm(j, cy, ry);
        if (dy > 1.0) continue;
        for (int64_t i = std::max(bl, left); i <= std::min(br, right); ++i)
            if (dy + EllipseTerm(i, cx, rx) <= 1.0 && bounds->ContainsPoint(float(i), float(j))) return true;
    }
    return false;
}

bool CSkeletonInstance::CollideSkeleton(const PoseArgs& p, CSkeletonInstance& other, const PoseArgs& o)
{
    if (!bounds || !other.bounds) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle);
    other.Pose(o.frame, o.x, o.y, o.xscale, o.yscale, o.angle);
    return PolygonsMeet(*bounds, *other.bounds);
}

bool CSkeletonInstance::CollideSprite(const PoseArgs& p, SpriteShape& sprite, const SpritePose& o)
{
    if (!bounds || sprite.frameCount <= 0) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle);
    if (bounds->polygons.empty()) return false;
    sprite.UnpackMasks();
    const uint8_t* mask = sprite.FrameMask(o.frame);
    int32_t bl, bt, br, bb;
    WholeBox(*bounds, &bl, &bt, &br, &bb);
    const double a = -double(o.angle) * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
    for (int64_t j = std::max(bt, o.top); j <= std::min(bb, o.bottom); ++j) {
        for (int64_t i = std::max(bl, o.left); i <= std::min(br, o.right); ++i) {
            const double dx = double(i) - o.x, dy = double(j) - o.y;
            const double u = std::floor((c * dx + s * dy) / o.xscale + sprite.xOrigin);
            const double v = std::floor((c * dy - s * dx) / o.yscale + sprite.yOrigin);
            if (!(u >= 0 && u < sprite.width && v >= 0 && v < sprite.height)) continue;
            if (mask && !mask[size_t(v) * size_t(sprite.width) + size_t(u)]) continue;
            if (bounds->ContainsPoint(float(i), float(j))) return true;
        }
    }
    return false;
}
