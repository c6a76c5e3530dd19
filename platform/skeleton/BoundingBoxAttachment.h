// Bounding-box attachment: a polygon on a bone, used for hit tests.
#pragma once

#include "platform/skeleton/Attachment.h"

#include <span>
#include <vector>

namespace skel {

struct Bone;

struct BoundingBoxAttachment : Attachment {
    explicit BoundingBoxAttachment(std::string_view name) : Attachment(name, AttachmentType::BoundingBox) {}

    // Writes x, y per vertex; false when the output is too short.
    bool ComputeWorldVertices(const Bone& bone, std::span<float> worldVertices) const;

    std::vector<float> vertices; // x, y per polygon point in the bone's frame
};

} // namespace skel
