// Hooks the skeleton runtime calls on its host: page textures and file reads.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace skel {

struct AtlasPage;

// The host installs these once. A hook left empty does nothing (textures) or fails (file reads).
struct HostHooks {
    // Makes the texture of a page read from atlas text; may set page.width and page.height.
    std::function<void(AtlasPage& page, const std::string& path)> createPageTexture;
    // Releases what createPageTexture made; called once for each page it was called for.
    std::function<void(AtlasPage& page)> disposePageTexture;
    // The whole file, or nothing when it cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> readFile;
};

void SetHostHooks(HostHooks hooks);
const HostHooks& CurrentHostHooks();

// The default file read: the file from disk through stdio.
std::optional<std::string> ReadFileFromDisk(const std::string& path);

} // namespace skel
