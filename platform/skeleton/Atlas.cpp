// Atlas ownership: hand-built pages and regions, look-up and texture disposal.
#include "platform/skeleton/Atlas.h"

#include "platform/skeleton/SkeletonHost.h"

namespace skel {

// Keeps pages and regions in lists of unique_ptr, so the pointers handed out stay valid while the
// lists grow, until the atlas dies. Destruction passes the host's dispose hook only those pages
// whose textureCreated is set.
Atlas::~Atlas()
{
    const auto& dispose = CurrentHostHooks().disposePageTexture;
    for (auto& page : pages_)
        if (page->textureCreated && dispose) dispose(*page);
}

AtlasPage* Atlas::CreatePage(std::string_view name)
{
    auto page = std::make_unique<AtlasPage>();
    page->atlas = this;
    page->name = name;
    pages_.push_back(std::move(page));
    return pages_.back().get();
}

AtlasRegion* Atlas::CreateRegion()
{
    regions_.push_back(std::make_unique<AtlasRegion>());
    return regions_.back().get();
}

AtlasRegion* Atlas::FindRegion(std::string_view name) const
{
    // Linear scan: among duplicate names the region added first wins.
    for (const auto& region : regions_)
        if (region->name == name) return region.get();
    return nullptr;
}

} // namespace skel
