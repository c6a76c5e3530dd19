// Skin attachment table and skin switching.
#include "platform/skeleton/Skin.h"

#include "platform/skeleton/Skeleton.h"

namespace skel {

namespace {
// Lets a lookup search by string_view without building a std::string. KeyLess is transparent and
// reads slotIndex and name from either type, so these field names must match Key's.
struct KeyView {
    int slotIndex;
    std::string_view name;
};
} // namespace

void Skin::AddAttachment(int slotIndex, std::string_view attachmentName, std::unique_ptr<Attachment> attachment)
{
    attachments_.insert_or_assign(Key{slotIndex, std::string(attachmentName)}, std::move(attachment));
}

Attachment* Skin::GetAttachment(int slotIndex, std::string_view attachmentName) const
{
    auto found = attachments_.find(KeyView{slotIndex, attachmentName});
    return found == attachments_.end() ? nullptr : found->second.get();
}

void Skin::AttachAll(Skeleton& skeleton, const Skin& oldSkin) const
{
    for (const auto& [key, attachment] : oldSkin.attachments_) {
        if (key.slotIndex < 0 || static_cast<size_t>(key.slotIndex) >= skeleton.slots.size()) continue;
        Slot& slot = skeleton.slots[key.slotIndex];
        // Compares pointers, so a slot emptied or showing something else keeps its state. Without
        // a same-named replacement the slot goes on pointing into oldSkin.
        if (slot.attachment != attachment.get()) continue;
        if (Attachment* replacement = GetAttachment(key.slotIndex, key.name)) slot.SetAttachment(replacement);
    }
}

} // namespace skel
