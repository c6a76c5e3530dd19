// Skeleton: one posed instance of skeleton data (bones, slots, draw order, skin).
#pragma once

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Slot.h"

#include <string_view>
#include <vector>

namespace skel {

struct Attachment;
class SkeletonData;
class Skin;

class Skeleton {
public:
    // Made in the setup pose; the data must outlive the skeleton.
    explicit Skeleton(SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    Bone* Root() { return bones.empty() ? nullptr : &bones.front(); }

    void UpdateWorldTransform();
    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Setup colours and attachments, and the setup draw order.
    void SetSlotsToSetupPose();

    Bone* FindBone(std::string_view name);
    int FindBoneIndex(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    int FindSlotIndex(std::string_view name) const;

    // Attachments of the old skin that are showing are swapped for the new skin's of the same name;
    // with no old skin, the setup attachments the new skin has are shown.
    void SetSkin(Skin* newSkin);
    // Null clears the skin. False (and nothing changes) when no skin has that name.
    bool SetSkinByName(const char* name);

    // Looks in the current skin, then the default skin.
    Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;
    Attachment* GetAttachment(std::string_view slotName, std::string_view attachmentName) const;
    // Null empties the slot. False when the slot, or a named attachment, is not found.
    bool SetAttachment(std::string_view slotName, const char* attachmentName);

    SkeletonData* data;
    std::vector<Bone> bones; // data order, so a parent comes before its children
    std::vector<Slot> slots;
    std::vector<Slot*> drawOrder;
    Skin* skin = nullptr;
    float r = 1, g = 1, b = 1, a = 1;
    float x = 0, y = 0;
    bool flipX = false, flipY = false;
};

} // namespace skel
