// Draw-order timeline: keyed orders of the slots.
#pragma once

#include "platform/skeleton/Timeline.h"

namespace skel {

class DrawOrderTimeline : public Timeline {
public:
    explicit DrawOrderTimeline(int frameCount);
    // drawOrder[i] is the slot index drawn i-th; empty means the setup order.
    void SetFrame(int frameIndex, float time, std::vector<int> drawOrder);
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>* firedEvents,
               float alpha) const override;
    float Duration() const override;

    std::vector<float> frames; // time
    std::vector<std::vector<int>> drawOrders;
};

} // namespace skel
