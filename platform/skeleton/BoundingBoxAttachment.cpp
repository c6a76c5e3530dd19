// World polygon of a bounding-box attachment.
#include "platform/skeleton/BoundingBoxAttachment.h"

#include "platform/skeleton/Bone.h"

namespace skel {

bool BoundingBoxAttachment::ComputeWorldVertices(const Bone& bone, std::span<float> worldVertices) const
{
    return bone.TransformVertices(vertices, worldVertices);
}

} // namespace skel
