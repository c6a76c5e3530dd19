// Skeleton set-up, posing to setup, world transforms, skins and attachments.
#include "platform/skeleton/Skeleton.h"

#include "platform/skeleton/SkeletonData.h"

namespace skel {

Skeleton::Skeleton(SkeletonData& skeletonData) : data(&skeletonData) {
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
    setSlotsToSetupPose();
}

void Skeleton::updateWorldTransform() {
    for (Bone& bone : bones) bone.updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones) bone.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots.size(); ++i) {
        drawOrder[i] = &slots[i];
        slots[i].setToSetupPose();
    }
}

Bone* Skeleton::findBone(std::string_view name) {
    int index = findBoneIndex(name);
    return index < 0 ? nullptr : &bones[index];
}

int Skeleton::findBoneIndex(std::string_view name) const { return data->findBoneIndex(name); }

Slot* Skeleton::findSlot(std::string_view name) {
    int index = findSlotIndex(name);
    return index < 0 ? nullptr : &slots[index];
}

int Skeleton::findSlotIndex(std::string_view name) const { return data->findSlotIndex(name); }

void Skeleton::setSkin(Skin* newSkin) {
    if (newSkin) {
        if (skin) {
            newSkin->attachAll(*this, *skin);
        } else {
            for (size_t i = 0; i < slots.size(); ++i) {
                const auto& name = slots[i].data->attachmentName;
                if (!name) continue;
                if (Attachment* attachment = newSkin->getAttachment(static_cast<int>(i), *name))
                    slots[i].setAttachment(attachment);
            }
        }
    }
    skin = newSkin;
}

bool Skeleton::setSkinByName(const char* name) {
    if (!name) {
        setSkin(nullptr);
        return true;
    }
    Skin* found = data->findSkin(name);
    if (!found) return false;
    setSkin(found);
    return true;
}

Attachment* Skeleton::getAttachment(int slotIndex, std::string_view attachmentName) const {
    if (skin)
        if (Attachment* attachment = skin->getAttachment(slotIndex, attachmentName)) return attachment;
    if (data->defaultSkin) return data->defaultSkin->getAttachment(slotIndex, attachmentName);
    return nullptr;
}

Attachment* Skeleton::getAttachment(std::string_view slotName, std::string_view attachmentName) const {
    int index = findSlotIndex(slotName);
    return index < 0 ? nullptr : getAttachment(index, attachmentName);
}

bool Skeleton::setAttachment(std::string_view slotName, const char* attachmentName) {
    int index = findSlotIndex(slotName);
    if (index < 0) return false;
    Attachment* attachment = nullptr;
    if (attachmentName) {
        attachment = getAttachment(index, attachmentName);
        if (!attachment) return false;
    }
    slots[index].setAttachment(attachment);
    return true;
}

} // namespace skel
