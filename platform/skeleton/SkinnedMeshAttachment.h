// Skinned mesh attachment: each vertex is a weighted blend of its place in several bones.
#pragma once

#include "platform/skeleton/MeshAttachment.h"

namespace skel {

struct SkinnedMeshAttachment : TexturedMesh {
    explicit SkinnedMeshAttachment(std::string_view name) : TexturedMesh(name, AttachmentType::SkinnedMesh) {}

    // Writes x, y per vertex (2 * VertexCount() floats); false when the output is too short.
    bool ComputeWorldVertices(const Slot& slot, std::span<float> worldVertices) const;

    // Per vertex: the number of bones n, then n skeleton bone indices.
    std::vector<int> bones;
    // Per bone of a vertex: x, y in that bone's frame and the weight.
    std::vector<float> weights;
};

} // namespace skel
