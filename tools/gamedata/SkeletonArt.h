// Skeleton data for the catalogue's skeleton sprites, made up from the names the catalogue lists: bone
// "root" and each listed bone on it, spread down the vertical through the origin; each listed slot on
// the root showing a region of the sprite's size (one slot "body" when none is listed), which it offers
// under the slot's own name and under each name listed after a colon ("Head:Head_Vexa,Head_Copilot");
// skin "default" and each listed skin holding every slot's regions;
// each listed animation one second long (turning the first listed bone a quarter turn, when there is one).
// The region is a page holding the sprite's placeholder (a marked one's translucent fill, outline and
// nose), stretched over the sprite. A last slot, kSkeletonBoundsSlot, shows a
// bounding box over the sprite's frame about its origin (where its bounding box lies), in every skin, for
// the skeleton's collisions.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gamedata/PlaceholderArt.h"

namespace gamedata {

struct SkeletonNames {
    std::string sprite;
    int32_t width = 32, height = 32;
    int32_t originX = 0, originY = 0;
    std::vector<std::string> bones, slots, skins, animations;
};

std::string SkeletonArt_Json(const SkeletonNames& names);
// The atlas page: the sprite's size, each side at most kSkeletonPageLimit (so that its lines stay thin).
struct SkeletonPage {
    int32_t width = 1, height = 1;
};
SkeletonPage SkeletonArt_PageSize(const SkeletonNames& names);
std::string SkeletonArt_Atlas(const SkeletonPage& page);
// The page as PNG bytes, the sprite's placeholder in the given look.
std::vector<uint8_t> SkeletonArt_Page(const SkeletonNames& names, ArtLook look);
constexpr int32_t kSkeletonPageLimit = 256;
constexpr const char* kSkeletonBoundsSlot = "bounds";

} // namespace gamedata
