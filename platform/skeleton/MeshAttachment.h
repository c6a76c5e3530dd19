// Mesh attachments: textured triangles on one bone, and the parts shared with skinned meshes.
#pragma once

#include "platform/skeleton/Attachment.h"

#include <span>
#include <vector>

namespace skel {

struct Slot;

// Triangles textured from one atlas region; uvs follow the region's place in its page.
struct TexturedMesh : Attachment {
    using Attachment::Attachment;

    // uvs from regionUVs (0..1 over the region) and the region's uv rectangle.
    void UpdateUVs();
    size_t VertexCount() const { return regionUVs.size() / 2; }

    std::string path;
    std::vector<float> regionUVs, uvs;
    std::vector<int> triangles; // three vertex indices per triangle, each below VertexCount()
    int hullLength = 0;
    std::vector<int> edges;
    float width = 0, height = 0;
    float r = 1, g = 1, b = 1, a = 1;
    void* rendererObject = nullptr;
    float regionU = 0, regionV = 0, regionU2 = 0, regionV2 = 0;
    bool regionRotate = false;
    float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;
};

struct MeshAttachment : TexturedMesh {
    explicit MeshAttachment(std::string_view name) : TexturedMesh(name, AttachmentType::Mesh) {}

    // Writes x, y per vertex (2 * VertexCount() floats); false when the output is too short.
    bool ComputeWorldVertices(const Slot& slot, std::span<float> worldVertices) const;

    std::vector<float> vertices; // x, y per vertex in the bone's frame
};

} // namespace skel
