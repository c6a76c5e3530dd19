// Skins: attachments by slot index and name.
#pragma once

#include "platform/skeleton/Attachment.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace skel {

class Skeleton;

class Skin {
public:
    explicit Skin(std::string_view skinName) : name(skinName) {}

    // Replaces any attachment kept under the same slot and name.
    void AddAttachment(int slotIndex, std::string_view attachmentName, std::unique_ptr<Attachment> attachment);
    Attachment* GetAttachment(int slotIndex, std::string_view attachmentName) const;

    // Where a slot shows an attachment of `oldSkin`, shows this skin's attachment of the same name instead.
    void AttachAll(Skeleton& skeleton, const Skin& oldSkin) const;

    struct Key {
        int slotIndex;
        std::string name;
    };
    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const
        {
            if (a.slotIndex != b.slotIndex) return a.slotIndex < b.slotIndex;
            return std::string_view(a.name) < std::string_view(b.name);
        }
    };

    std::string name;

private:
    std::map<Key, std::unique_ptr<Attachment>, KeyLess> attachments_;
};

} // namespace skel
