// Attachment loaders: make the attachments a skeleton file names; the atlas one binds them to regions.
#pragma once

#include "platform/skeleton/Attachment.h"

#include <memory>
#include <string>

namespace skel {

class Atlas;
class Skin;

class AttachmentLoader {
public:
    virtual ~AttachmentLoader() = default;
    // A new attachment, or null: with Error() set when it failed, with Error() empty when it is to be skipped.
    virtual std::unique_ptr<Attachment> NewAttachment(Skin& skin, AttachmentType type, std::string_view name,
                                                      std::string_view path) = 0;
    const std::string& Error() const { return error_; }

protected:
    std::string error_;
};

class AtlasAttachmentLoader : public AttachmentLoader {
public:
    explicit AtlasAttachmentLoader(Atlas& atlas) : atlas_(&atlas) {}
    std::unique_ptr<Attachment> NewAttachment(Skin& skin, AttachmentType type, std::string_view name,
                                              std::string_view path) override;

private:
    Atlas* atlas_;
};

} // namespace skel
