// Mesh uvs and world vertices of a mesh on one bone.
#include "platform/skeleton/MeshAttachment.h"

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Slot.h"

namespace skel {

void TexturedMesh::UpdateUVs()
{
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

bool MeshAttachment::ComputeWorldVertices(const Slot& slot, std::span<float> worldVertices) const
{
    return slot.bone->TransformVertices(vertices, worldVertices);
}

} // namespace skel
