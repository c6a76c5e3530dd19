// Slots: where a bone shows one attachment, with a colour.
#pragma once

#include <optional>
#include <string>

namespace skel {

struct Attachment;
struct Bone;
struct BoneData;
class Skeleton;

struct SlotData {
    std::string name;
    BoneData* boneData = nullptr;
    int index = 0;
    float r = 1, g = 1, b = 1, a = 1;
    std::optional<std::string> attachmentName; // shown in the setup pose
    bool additiveBlending = false;
};

struct Slot {
    Slot(SlotData& data, Skeleton& skeleton, Bone& bone);

    void SetAttachment(Attachment* shown) { attachment = shown; }
    // Setup colour, and the setup attachment looked up through the skeleton's skins.
    void SetToSetupPose();

    SlotData* data;
    Skeleton* skeleton;
    Bone* bone;
    float r = 1, g = 1, b = 1, a = 1;
    Attachment* attachment = nullptr;
};

} // namespace skel
