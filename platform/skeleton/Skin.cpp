// Skin attachment table and skin switching.
#include "platform/skeleton/Skin.h"

#include "platform/skeleton/Skeleton.h"

namespace skel {

namespace {
struct KeyView {
    int slotIndex;
    std::string_view name;
};
} // namespace

void Skin::addAttachment(int slotIndex, std::string_view attachmentName, std::unique_ptr<Attachment> attachment) {
    attachments_.insert_or_assign(Key{slotIndex, std::string(attachmentName)}, std::move(attachment));
}

Attachment* Skin::getAttachment(int slotIndex, std::string_view attachmentName) const {
    auto found = attachments_.find(KeyView{slotIndex, attachmentName});
    return found == attachments_.end() ? nullptr : found->second.get();
}

void Skin::attachAll(Skeleton& skeleton, const Skin& oldSkin) const {
    for (const auto& [key, attachment] : oldSkin.attachments_) {
        if (key.slotIndex < 0 || static_cast<size_t>(key.slotIndex) >= skeleton.slots.size()) continue;
        Slot& slot = skeleton.slots[key.slotIndex];
        if (slot.attachment != attachment.get()) continue;
        if (Attachment* replacement = getAttachment(key.slotIndex, key.name)) slot.setAttachment(replacement);
    }
}

} // namespace skel
