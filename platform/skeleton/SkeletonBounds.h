// Skeleton bounds: world polygons of the shown bounding-box attachments, their box, and hit tests.
#pragma once

#include <span>
#include <vector>

namespace skel {

struct BoundingBoxAttachment;
class Skeleton;

class SkeletonBounds {
public:
    // Rebuilds the polygons from the skeleton's current world transforms; the box too when asked.
    void Update(const Skeleton& skeleton, bool updateAabb);

    bool AabbContainsPoint(float x, float y) const;
    bool AabbIntersectsSegment(float x1, float y1, float x2, float y2) const;
    bool AabbIntersectsSkeleton(const SkeletonBounds& other) const;

    // The first bounding box whose polygon holds the point (or the segment crosses), else null.
    BoundingBoxAttachment* ContainsPoint(float x, float y) const;
    BoundingBoxAttachment* IntersectsSegment(float x1, float y1, float x2, float y2) const;
    // The polygon made for that attachment, else null.
    const std::vector<float>* GetPolygon(const BoundingBoxAttachment* boundingBox) const;

    // Even-odd test; points on an edge may fall either way.
    static bool PolygonContainsPoint(std::span<const float> polygon, float x, float y);
    // True when the segment touches or crosses an edge of the closed polygon.
    static bool PolygonIntersectsSegment(std::span<const float> polygon, float x1, float y1, float x2, float y2);

    std::vector<std::vector<float>> polygons; // x, y pairs in world coordinates
    std::vector<BoundingBoxAttachment*> boundingBoxes;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

} // namespace skel
