// World vertices of a skinned mesh.
#include "platform/skeleton/SkinnedMeshAttachment.h"

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"

namespace skel {

bool SkinnedMeshAttachment::ComputeWorldVertices(const Slot& slot, std::span<float> worldVertices) const
{
    const size_t count = VertexCount();
    if (worldVertices.size() < count * 2) return false;
    const Skeleton& skeleton = *slot.skeleton;
    const size_t boneCount = skeleton.bones.size();
    // The reader checks that the lists agree; the bounds checks here keep a hand-made one inside its lists.
    size_t b = 0, w = 0;
    for (size_t v = 0; v < count; ++v) {
        float wx = 0, wy = 0;
        const int influences = b < bones.size() ? bones[b++] : 0;
        for (int k = 0; k < influences && b < bones.size() && w + 2 < weights.size(); ++k, ++b, w += 3) {
            const int index = bones[b];
            if (index < 0 || static_cast<size_t>(index) >= boneCount) continue;
            const Bone& bone = skeleton.bones[index];
            const float vx = weights[w], vy = weights[w + 1], weight = weights[w + 2];
            wx += (vx * bone.m00 + vy * bone.m01 + bone.worldX) * weight;
            wy += (vx * bone.m10 + vy * bone.m11 + bone.worldY) * weight;
        }
        worldVertices[v * 2] = wx + skeleton.x;
        worldVertices[v * 2 + 1] = wy + skeleton.y;
    }
    return true;
}

} // namespace skel
