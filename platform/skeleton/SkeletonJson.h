// Skeleton JSON reader: skeleton data from the text form, with an error text on failure.
#pragma once

#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>

namespace skel {

class Atlas;

class SkeletonJson {
public:
    // Resolves attachments to regions of the atlas, which must outlive the data read.
    explicit SkeletonJson(Atlas& atlas);
    // Uses the caller's loader, which must outlive the reader.
    explicit SkeletonJson(AttachmentLoader& loader);

    // The data, or null with Error() telling why.
    std::unique_ptr<SkeletonData> ReadSkeletonData(std::string_view json);
    // Reads the file through the host's file hook.
    std::unique_ptr<SkeletonData> ReadSkeletonDataFile(const std::string& path);

    const std::string& Error() const { return error_; }

    float scale = 1; // applied to positions, lengths, sizes and vertices

private:
    std::unique_ptr<AttachmentLoader> ownLoader_;
    AttachmentLoader* loader_;
    std::string error_;
};

} // namespace skel
