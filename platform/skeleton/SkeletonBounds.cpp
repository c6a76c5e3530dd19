// Skeleton bounds: polygon building, box and point/segment tests.
#include "platform/skeleton/SkeletonBounds.h"

#include "platform/skeleton/BoundingBoxAttachment.h"
#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cfloat>

namespace skel {

void SkeletonBounds::Update(const Skeleton& skeleton, bool updateAabb)
{
    boundingBoxes.clear();
    size_t used = 0;
    for (const Slot& slot : skeleton.slots) {
        if (!slot.attachment || slot.attachment->type != AttachmentType::BoundingBox) continue;
        auto* box = static_cast<BoundingBoxAttachment*>(slot.attachment);
        if (used == polygons.size()) polygons.emplace_back();
        std::vector<float>& polygon = polygons[used++];
        polygon.resize(box->vertices.size() & ~size_t{1});
        box->ComputeWorldVertices(*slot.bone, polygon);
        boundingBoxes.push_back(box);
    }
    polygons.resize(used);
    if (!updateAabb) return;
    float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
    for (const auto& polygon : polygons) {
        for (size_t i = 0; i + 1 < polygon.size(); i += 2) {
            x0 = std::min(x0, polygon[i]);
            y0 = std::min(y0, polygon[i + 1]);
            x1 = std::max(x1, polygon[i]);
            y1 = std::max(y1, polygon[i + 1]);
        }
    }
    minX = x0;
    minY = y0;
    maxX = x1;
    maxY = y1;
}

bool SkeletonBounds::AabbContainsPoint(float x, float y) const
{
    return x >= minX && x <= maxX && y >= minY && y <= maxY;
}

bool SkeletonBounds::AabbIntersectsSegment(float x1, float y1, float x2, float y2) const
{
    // Both ends beyond the same side: no hit.
    if ((x1 <= minX && x2 <= minX) || (y1 <= minY && y2 <= minY) || (x1 >= maxX && x2 >= maxX) ||
        (y1 >= maxY && y2 >= maxY))
        return false;
    if (AabbContainsPoint(x1, y1) || AabbContainsPoint(x2, y2)) return true;
    const float box[8] = {minX, minY, minX, maxY, maxX, maxY, maxX, minY};
    return PolygonIntersectsSegment(box, x1, y1, x2, y2);
}

bool SkeletonBounds::AabbIntersectsSkeleton(const SkeletonBounds& other) const
{
    return minX < other.maxX && maxX > other.minX && minY < other.maxY && maxY > other.minY;
}

BoundingBoxAttachment* SkeletonBounds::ContainsPoint(float x, float y) const
{
    for (size_t i = 0; i < polygons.size(); ++i)
        if (PolygonContainsPoint(polygons[i], x, y)) return boundingBoxes[i];
    return nullptr;
}

BoundingBoxAttachment* SkeletonBounds::IntersectsSegment(float x1, float y1, float x2, float y2) const
{
    for (size_t i = 0; i < polygons.size(); ++i)
        if (PolygonIntersectsSegment(polygons[i], x1, y1, x2, y2)) return boundingBoxes[i];
    return nullptr;
}

const std::vector<float>* SkeletonBounds::GetPolygon(const BoundingBoxAttachment* boundingBox) const
{
    for (size_t i = 0; i < boundingBoxes.size(); ++i)
        if (boundingBoxes[i] == boundingBox) return &polygons[i];
    return nullptr;
}

bool SkeletonBounds::PolygonContainsPoint(std::span<const float> polygon, float x, float y)
{
    const size_t count = polygon.size() & ~size_t{1};
    if (count < 6) return false;
    bool inside = false;
    size_t prev = count - 2;
    for (size_t i = 0; i < count; i += 2) {
        const float vx = polygon[i], vy = polygon[i + 1];
        const float px = polygon[prev], py = polygon[prev + 1];
        if ((vy < y && py >= y) || (py < y && vy >= y)) {
            if (vx + (y - vy) / (py - vy) * (px - vx) < x) inside = !inside;
        }
        prev = i;
    }
    return inside;
}

namespace {
float Cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

// Segments p1-p2 and p3-p4 share a point (collinear overlaps included).
bool SegmentsMeet(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4)
{
    const float d1 = Cross(x4 - x3, y4 - y3, x1 - x3, y1 - y3);
    const float d2 = Cross(x4 - x3, y4 - y3, x2 - x3, y2 - y3);
    const float d3 = Cross(x2 - x1, y2 - y1, x3 - x1, y3 - y1);
    const float d4 = Cross(x2 - x1, y2 - y1, x4 - x1, y4 - y1);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](float ax, float ay, float bx, float by, float px, float py) {
        return std::min(ax, bx) <= px && px <= std::max(ax, bx) && std::min(ay, by) <= py && py <= std::max(ay, by);
    };
    return (d1 == 0 && onSegment(x3, y3, x4, y4, x1, y1)) || (d2 == 0 && onSegment(x3, y3, x4, y4, x2, y2)) ||
           (d3 == 0 && onSegment(x1, y1, x2, y2, x3, y3)) || (d4 == 0 && onSegment(x1, y1, x2, y2, x4, y4));
}
} // namespace

bool SkeletonBounds::PolygonIntersectsSegment(std::span<const float> polygon, float x1, float y1, float x2, float y2)
{
    const size_t count = polygon.size() & ~size_t{1};
    if (count < 4) return false;
    float x3 = polygon[count - 2], y3 = polygon[count - 1];
    for (size_t i = 0; i < count; i += 2) {
        const float x4 = polygon[i], y4 = polygon[i + 1];
        if (SegmentsMeet(x1, y1, x2, y2, x3, y3, x4, y4)) return true;
        x3 = x4;
        y3 = y4;
    }
    return false;
}

} // namespace skel
