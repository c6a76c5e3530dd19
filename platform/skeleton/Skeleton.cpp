// Skeleton set-up, posing to setup, world transforms, skins and attachments.
#include "platform/skeleton/Skeleton.h"

#include "platform/skeleton/SkeletonData.h"

namespace skel {

Skeleton::Skeleton(SkeletonData& skeletonData) : data(&skeletonData)
{
    // Reserved once: bones and slots point at each other, so the vectors never reallocate.
    bones.reserve(data->bones.size());
    for (auto& boneData : data->bones) {
        Bone* parent = boneData->parent ? &bones[boneData->parent->index] : nullptr;
        bones.emplace_back(*boneData, *this, parent);
    }
    slots.reserve(data->slots.size());
    for (auto& slotData : data->slots) slots.emplace_back(*slotData, *this, bones[slotData->boneData->index]);
    drawOrder.reserve(slots.size());
    for (Slot& slot : slots) drawOrder.push_back(&slot);
    SetSlotsToSetupPose();
}

void Skeleton::UpdateWorldTransform()
{
    for (Bone& bone : bones) bone.UpdateWorldTransform();
}

void Skeleton::SetToSetupPose()
{
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose()
{
    for (Bone& bone : bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose()
{
    for (size_t i = 0; i < slots.size(); ++i) {
        drawOrder[i] = &slots[i];
        slots[i].SetToSetupPose();
    }
}

Bone* Skeleton::FindBone(std::string_view name)
{
    int index = FindBoneIndex(name);
    return index < 0 ? nullptr : &bones[index];
}

int Skeleton::FindBoneIndex(std::string_view name) const { return data->FindBoneIndex(name); }

Slot* Skeleton::FindSlot(std::string_view name)
{
    int index = FindSlotIndex(name);
    return index < 0 ? nullptr : &slots[index];
}

int Skeleton::FindSlotIndex(std::string_view name) const { return data->FindSlotIndex(name); }

void Skeleton::SetSkin(Skin* newSkin)
{
    if (newSkin) {
        if (skin) {
            newSkin->AttachAll(*this, *skin);
        } else {
            for (size_t i = 0; i < slots.size(); ++i) {
                const auto& name = slots[i].data->attachmentName;
                if (!name) continue;
                if (Attachment* attachment = newSkin->GetAttachment(static_cast<int>(i), *name))
                    slots[i].SetAttachment(attachment);
            }
        }
    }
    skin = newSkin;
}

bool Skeleton::SetSkinByName(const char* name)
{
    if (!name) {
        SetSkin(nullptr);
        return true;
    }
    Skin* found = data->FindSkin(name);
    if (!found) return false;
    SetSkin(found);
    return true;
}

Attachment* Skeleton::GetAttachment(int slotIndex, std::string_view attachmentName) const
{
    if (skin)
        if (Attachment* attachment = skin->GetAttachment(slotIndex, attachmentName)) return attachment;
    if (data->defaultSkin) return data->defaultSkin->GetAttachment(slotIndex, attachmentName);
    return nullptr;
}

Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view attachmentName) const
{
    int index = FindSlotIndex(slotName);
    return index < 0 ? nullptr : GetAttachment(index, attachmentName);
}

bool Skeleton::SetAttachment(std::string_view slotName, const char* attachmentName)
{
    int index = FindSlotIndex(slotName);
    if (index < 0) return false;
    Attachment* attachment = nullptr;
    if (attachmentName) {
        attachment = GetAttachment(index, attachmentName);
        if (!attachment) return false;
    }
    slots[index].SetAttachment(attachment);
    return true;
}

} // namespace skel
