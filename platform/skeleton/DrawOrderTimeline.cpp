// Draw-order timeline: the key at or before the time sets the skeleton's draw order.
#include "platform/skeleton/DrawOrderTimeline.h"

#include "platform/skeleton/Skeleton.h"

namespace skel {

DrawOrderTimeline::DrawOrderTimeline(int frameCount)
    : frames(frameCount > 0 ? frameCount : 0, 0.0f), drawOrders(frames.size()) {}

void DrawOrderTimeline::SetFrame(int frameIndex, float time, std::vector<int> drawOrder)
{
    if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= frames.size()) return;
    frames[frameIndex] = time;
    drawOrders[frameIndex] = std::move(drawOrder);
}

float DrawOrderTimeline::Duration() const { return frames.empty() ? 0 : frames.back(); }

void DrawOrderTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const Event*>*, float) const
{
    if (frames.empty() || !(time >= frames[0])) return;
    const size_t index = time >= frames.back() ? frames.size() - 1 : static_cast<size_t>(NextFrame(frames, 1, time) - 1);
    const std::vector<int>& order = drawOrders[index];
    const size_t count = skeleton.slots.size();
    if (skeleton.drawOrder.size() != count) return;
    if (order.empty()) {
        for (size_t i = 0; i < count; ++i) skeleton.drawOrder[i] = &skeleton.slots[i];
        return;
    }
    if (order.size() != count) return; // made for other skeleton data
    for (size_t i = 0; i < count; ++i) {
        const int slot = order[i];
        if (slot < 0 || static_cast<size_t>(slot) >= count) return;
        skeleton.drawOrder[i] = &skeleton.slots[slot];
    }
}

} // namespace skel
