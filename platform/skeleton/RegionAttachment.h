// Region attachment: a textured quad placed on a bone.
#pragma once

#include "platform/skeleton/Attachment.h"

namespace skel {

struct Bone;

// Offsets, uvs and world vertices hold four corners as x, y pairs in this order.
enum RegionCorner { kBottomLeft = 0, kTopLeft = 1, kTopRight = 2, kBottomRight = 3 };

struct RegionAttachment : Attachment {
    explicit RegionAttachment(std::string_view name) : Attachment(name, AttachmentType::Region) {}

    // Texture corners; a rotated region is stored turned in its page.
    void SetUVs(float u, float v, float u2, float v2, bool rotate);
    // Corner offsets in the bone's frame from position, scale, rotation, size and the region's trim.
    void UpdateOffset();
    void ComputeWorldVertices(const Bone& bone, float worldVertices[8]) const;

    std::string path;
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, width = 0, height = 0;
    float r = 1, g = 1, b = 1, a = 1;
    void* rendererObject = nullptr; // the atlas region for atlas-loaded attachments
    float regionOffsetX = 0, regionOffsetY = 0, regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;
    float offset[8] = {};
    float uvs[8] = {};
};

} // namespace skel
