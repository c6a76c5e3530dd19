// Attachments: what a slot shows (region, bounding box, mesh, skinned mesh).
#pragma once

#include <string>
#include <string_view>

namespace skel {

enum class AttachmentType { Region = 0, BoundingBox = 1, Mesh = 2, SkinnedMesh = 3 };

struct Attachment {
    Attachment(std::string_view attachmentName, AttachmentType attachmentType)
        : name(attachmentName), type(attachmentType) {}
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    std::string name;
    AttachmentType type;
};

} // namespace skel
