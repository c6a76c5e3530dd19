// Collision tests of a posed skeleton: its bounding polygons against a point, a segment and a rectangle.
#include "runner/assets/SkeletonInstance.h"

#include <algorithm>

bool CSkeletonInstance::CollidePoint(const PoseArgs& p, float px, float py)
{
    if (!bounds) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle, nullptr);
    return bounds->containsPoint(px, py) != nullptr;
}

bool CSkeletonInstance::CollideLine(const PoseArgs& p, float x1, float y1, float x2, float y2)
{
    if (!bounds) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle, nullptr);
    // A segment wholly inside a polygon crosses no edge: its start point decides then.
    return bounds->intersectsSegment(x1, y1, x2, y2) || bounds->containsPoint(x1, y1);
}

bool CSkeletonInstance::CollideRectangle(const PoseArgs& p, float x1, float y1, float x2, float y2)
{
    if (!bounds) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle, nullptr);
    const float segments[5][4] = {{x1, y1, x2, y2}, {x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    for (const auto& s : segments)
        if (bounds->intersectsSegment(s[0], s[1], s[2], s[3])) return true;
    // Neither does a rectangle wholly inside a polygon, nor one holding a whole polygon.
    if (bounds->containsPoint(x1, y1)) return true;
    float left = std::min(x1, x2), right = std::max(x1, x2), top = std::min(y1, y2), bottom = std::max(y1, y2);
    for (const std::vector<float>& polygon : bounds->polygons)
        if (polygon.size() >= 2 && polygon[0] >= left && polygon[0] <= right && polygon[1] >= top && polygon[1] <= bottom)
            return true;
    return false;
}
