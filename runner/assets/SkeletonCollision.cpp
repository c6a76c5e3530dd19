// Collision tests of a posed skeleton: its bounding polygons against a point, a segment and a rectangle.
#include "runner/assets/SkeletonInstance.h"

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
    return bounds->intersectsSegment(x1, y1, x2, y2) != nullptr;
}

bool CSkeletonInstance::CollideRectangle(const PoseArgs& p, float x1, float y1, float x2, float y2)
{
    if (!bounds) return false;
    Pose(p.frame, p.x, p.y, p.xscale, p.yscale, p.angle, nullptr);
    const float segments[5][4] = {{x1, y1, x2, y2}, {x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    for (const auto& s : segments)
        if (bounds->intersectsSegment(s[0], s[1], s[2], s[3])) return true;
    return false;
}
