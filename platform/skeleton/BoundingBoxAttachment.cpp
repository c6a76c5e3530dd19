// World polygon of a bounding-box attachment.
#include "platform/skeleton/BoundingBoxAttachment.h"

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"

namespace skel {

bool BoundingBoxAttachment::computeWorldVertices(const Bone& bone, std::span<float> worldVertices) const {
    if (worldVertices.size() < vertices.size()) return false;
    const float x0 = bone.skeleton->x + bone.worldX, y0 = bone.skeleton->y + bone.worldY;
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        const float vx = vertices[i], vy = vertices[i + 1];
        worldVertices[i] = vx * bone.m00 + vy * bone.m01 + x0;
        worldVertices[i + 1] = vx * bone.m10 + vy * bone.m11 + y0;
    }
    return true;
}

} // namespace skel
