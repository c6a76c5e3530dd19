// Slot timelines: keyed colour and keyed attachment of one slot.
#pragma once

#include "platform/skeleton/Timeline.h"

#include <optional>
#include <string>

namespace skel {

class ColorTimeline : public CurveTimeline {
public:
    ColorTimeline(int frameCount, int slotIndex);
    void SetFrame(int frameIndex, float time, float r, float g, float b, float a);
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>* firedEvents,
               float alpha) const override;
    float Duration() const override;

    int slotIndex;
    std::vector<float> frames; // time, r, g, b, a
};

// The attachment changes when a key is reached; keys name the attachment, or none to empty the slot.
class AttachmentTimeline : public Timeline {
public:
    AttachmentTimeline(int frameCount, int slotIndex);
    void SetFrame(int frameIndex, float time, std::optional<std::string> attachmentName);
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>* firedEvents,
               float alpha) const override;
    float Duration() const override;

    int slotIndex;
    std::vector<float> frames; // time
    std::vector<std::optional<std::string>> attachmentNames;
};

} // namespace skel
