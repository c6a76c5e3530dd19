// Look-ups by name in skeleton data.
#include "platform/skeleton/SkeletonData.h"

namespace skel {

namespace {
// Scans from the front and stops at the first match, so of two items sharing a name only the
// earlier can be found by name. The result is the item's position in the list, or -1 when nothing
// matches.
template <typename T>
int IndexByName(const std::vector<std::unique_ptr<T>>& items, std::string_view name)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->name == name) return static_cast<int>(i);
    return -1;
}

template <typename T>
T* FindByName(const std::vector<std::unique_ptr<T>>& items, std::string_view name)
{
    // The pointer belongs to the list's unique_ptr, so it stays good when the list grows and lasts
    // as long as the item does.
    int index = IndexByName(items, name);
    return index < 0 ? nullptr : items[index].get();
}
} // namespace

BoneData* SkeletonData::FindBone(std::string_view name) const { return FindByName(bones, name); }
int SkeletonData::FindBoneIndex(std::string_view name) const { return IndexByName(bones, name); }
SlotData* SkeletonData::FindSlot(std::string_view name) const { return FindByName(slots, name); }
int SkeletonData::FindSlotIndex(std::string_view name) const { return IndexByName(slots, name); }
Skin* SkeletonData::FindSkin(std::string_view name) const { return FindByName(skins, name); }
EventData* SkeletonData::FindEvent(std::string_view name) const { return FindByName(events, name); }
Animation* SkeletonData::FindAnimation(std::string_view name) const { return FindByName(animations, name); }

} // namespace skel
