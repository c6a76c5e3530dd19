// The installed host hooks, with a plain disk read until the host installs its own.
#include "platform/skeleton/SkeletonHost.h"

#include <cstdio>

namespace skel {

namespace {
HostHooks& InstalledHooks()
{
    // kept: an up-call table the wiring step fills alike every pass
    static HostHooks hooks{nullptr, nullptr, ReadFileFromDisk};
    return hooks;
}
} // namespace

void SetHostHooks(HostHooks hooks) { InstalledHooks() = std::move(hooks); }

const HostHooks& CurrentHostHooks() { return InstalledHooks(); }

std::optional<std::string> ReadFileFromDisk(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

} // namespace skel
