// Fuzz target: atlas text reading, with a page hook that reports a size.
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonHost.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Parses the input bytes as atlas text and, when an atlas comes back, looks up each of its regions
// by name. The page hooks are installed once, on the first input, and serve every later one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static const bool hooked = [] {
        skel::SetHostHooks({[](skel::AtlasPage& page, const std::string& path) {
                                // The path's length picks 0, 64 or 128: 7 characters give 64, 6
                                // give a zero width.
                                page.width = static_cast<int>(path.size() % 3) * 64;
                                page.height = 64;
                            },
                            [](skel::AtlasPage& page) { page.rendererObject = nullptr; }, nullptr});
        return true;
    }();
    (void)hooked;
    std::string error;
    auto atlas = skel::Atlas::CreateFromText(std::string_view(reinterpret_cast<const char*>(bytes), size), "dir",
                                             nullptr, &error);
    if (atlas)
        for (const auto& region : atlas->Regions()) (void)atlas->FindRegion(region->name);
    return 0;
}
