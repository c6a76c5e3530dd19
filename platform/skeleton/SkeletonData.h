// Skeleton data: the setup pose, skins, events and animations read from a skeleton file.
#pragma once

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Event.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/Slot.h"

#include <memory>
#include <string_view>
#include <vector>

namespace skel {

class SkeletonData {
public:
    BoneData* FindBone(std::string_view name) const;
    int FindBoneIndex(std::string_view name) const;
    SlotData* FindSlot(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    Skin* FindSkin(std::string_view name) const;
    EventData* FindEvent(std::string_view name) const;
    Animation* FindAnimation(std::string_view name) const;

    std::vector<std::unique_ptr<BoneData>> bones; // parents come before their children
    std::vector<std::unique_ptr<SlotData>> slots;
    std::vector<std::unique_ptr<Skin>> skins;
    Skin* defaultSkin = nullptr;
    std::vector<std::unique_ptr<EventData>> events;
    std::vector<std::unique_ptr<Animation>> animations;
};

} // namespace skel
