// Slot timelines: colour mixing and attachment changes at keys.
#include "platform/skeleton/SlotTimelines.h"

#include "platform/skeleton/Skeleton.h"

#include <cfloat>

namespace skel {

namespace {
// Gives null for an index outside the skeleton, so a timeline made for another skeleton leaves
// this one alone.
Slot* SlotAt(Skeleton& skeleton, int index)
{
    return index >= 0 && static_cast<size_t>(index) < skeleton.slots.size() ? &skeleton.slots[index] : nullptr;
}
} // namespace

// Each key takes five floats. The base is built first, so FrameCount() is already valid here.
ColorTimeline::ColorTimeline(int frameCount, int slot)
    : CurveTimeline(frameCount), slotIndex(slot), frames(static_cast<size_t>(this->FrameCount()) * 5, 0.0f) {}

void ColorTimeline::SetFrame(int frameIndex, float time, float r, float g, float b, float a)
{
    if (frameIndex < 0 || frameIndex >= FrameCount()) return;
    float* frame = &frames[frameIndex * 5];
    frame[0] = time;
    frame[1] = r;
    frame[2] = g;
    frame[3] = b;
    frame[4] = a;
}

// The last key's time is the fifth float from the end: with two keys, ten floats, it is frames[5].
float ColorTimeline::Duration() const { return frames.empty() ? 0 : frames[frames.size() - 5]; }

void ColorTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const Event*>*, float alpha) const
{
    Slot* slot = SlotAt(skeleton, slotIndex);
    // Written as a negated >= so that a NaN time also leaves the slot untouched.
    if (!slot || frames.empty() || !(time >= frames[0])) return;
    float colour[4];
    const size_t last = frames.size() - 5;
    // From the last key on its colour holds. This also keeps NextFrame within its stated range, so
    // next is a real key below.
    if (time >= frames[last]) {
        for (int i = 0; i < 4; ++i) colour[i] = frames[last + 1 + i];
    } else {
        const int next = NextFrame(frames, 5, time);
        const float* prev = &frames[(next - 1) * 5];
        const float* key = &frames[next * 5];
        // With linear keys at times 1 and 3, time 2 gives 0.5, so red going from 0.2 to 0.6
        // becomes 0.4.
        const float percent = GetCurvePercent(next - 1, (time - prev[0]) / (key[0] - prev[0]));
        for (int i = 0; i < 4; ++i) colour[i] = prev[1 + i] + (key[1 + i] - prev[1 + i]) * percent;
    }
    float* target[4] = {&slot->r, &slot->g, &slot->b, &slot->a};
    // A full alpha assigns the keyed colour exactly. With alpha 0.25 the slot moves a quarter of
    // the way from its current colour.
    for (int i = 0; i < 4; ++i) *target[i] = alpha < 1 ? *target[i] + (colour[i] - *target[i]) * alpha : colour[i];
}

// attachmentNames takes its size from frames, which works because frames is declared, and so
// initialised, before it.
AttachmentTimeline::AttachmentTimeline(int frameCount, int slot)
    : slotIndex(slot), frames(frameCount > 0 ? frameCount : 0, 0.0f), attachmentNames(frames.size()) {}

void AttachmentTimeline::SetFrame(int frameIndex, float time, std::optional<std::string> attachmentName)
{
    if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= frames.size()) return;
    frames[frameIndex] = time;
    attachmentNames[frameIndex] = std::move(attachmentName);
}

float AttachmentTimeline::Duration() const { return frames.empty() ? 0 : frames.back(); }

void AttachmentTimeline::Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>*,
                               float) const
{
    Slot* slot = SlotAt(skeleton, slotIndex);
    if (!slot || frames.empty()) return;
    if (!(time >= frames[0])) {
        // Looping back to before the first key: the last key still holds.
        if (lastTime > time) Apply(skeleton, lastTime, FLT_MAX, nullptr, 1);
        return;
    }
    // After a loop lastTime is larger than the early keys. With lastTime 1.9, time 0.2 and a key
    // at 0, the test below would skip that key; -1 lets it through.
    if (lastTime > time) lastTime = -1;
    const size_t index = time >= frames.back() ? frames.size() - 1 : static_cast<size_t>(NextFrame(frames, 1, time) - 1);
    // Only a key reached since the last apply changes the slot, so attachments set by hand stay.
    if (frames[index] < lastTime) return;
    const auto& name = attachmentNames[index];
    // A key without a name empties the slot.
    slot->SetAttachment(name ? skeleton.GetAttachment(slotIndex, *name) : nullptr);
}

} // namespace skel
