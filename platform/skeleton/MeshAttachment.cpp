// Mesh uvs and world vertices of a mesh on one bone.
#include "platform/skeleton/MeshAttachment.h"

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"

namespace skel {

void TexturedMesh::updateUVs() {
    const float w = regionU2 - regionU, h = regionV2 - regionV;
    uvs.resize(regionUVs.size());
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        if (regionRotate) {
            uvs[i] = regionU + regionUVs[i + 1] * w;
            uvs[i + 1] = regionV + h - regionUVs[i] * h;
        } else {
            uvs[i] = regionU + regionUVs[i] * w;
            uvs[i + 1] = regionV + regionUVs[i + 1] * h;
        }
    }
}

bool MeshAttachment::computeWorldVertices(const Slot& slot, std::span<float> worldVertices) const {
    if (worldVertices.size() < vertices.size()) return false;
    const Bone& bone = *slot.bone;
    const float x0 = bone.skeleton->x + bone.worldX, y0 = bone.skeleton->y + bone.worldY;
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        const float vx = vertices[i], vy = vertices[i + 1];
        worldVertices[i] = vx * bone.m00 + vy * bone.m01 + x0;
        worldVertices[i + 1] = vx * bone.m10 + vy * bone.m11 + y0;
    }
    return true;
}

} // namespace skel
