// Look-ups by name in skeleton data.
#include "platform/skeleton/SkeletonData.h"

namespace skel {

namespace {
template <typename T>
int indexByName(const std::vector<std::unique_ptr<T>>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->name == name) return static_cast<int>(i);
    return -1;
}

template <typename T>
T* findByName(const std::vector<std::unique_ptr<T>>& items, std::string_view name) {
    int index = indexByName(items, name);
    return index < 0 ? nullptr : items[index].get();
}
} // namespace

BoneData* SkeletonData::findBone(std::string_view name) const { return findByName(bones, name); }
int SkeletonData::findBoneIndex(std::string_view name) const { return indexByName(bones, name); }
SlotData* SkeletonData::findSlot(std::string_view name) const { return findByName(slots, name); }
int SkeletonData::findSlotIndex(std::string_view name) const { return indexByName(slots, name); }
Skin* SkeletonData::findSkin(std::string_view name) const { return findByName(skins, name); }
EventData* SkeletonData::findEvent(std::string_view name) const { return findByName(events, name); }
Animation* SkeletonData::findAnimation(std::string_view name) const { return findByName(animations, name); }

} // namespace skel
