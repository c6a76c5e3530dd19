// Event timeline: collects the events between two times.
#include "platform/skeleton/EventTimeline.h"

#include <algorithm>
#include <cfloat>

namespace skel {

EventTimeline::EventTimeline(int frameCount) : frames(frameCount > 0 ? frameCount : 0, 0.0f), events(frames.size()) {}

void EventTimeline::SetFrame(int frameIndex, Event event)
{
    if (frameIndex < 0 || static_cast<size_t>(frameIndex) >= frames.size()) return;
    frames[frameIndex] = event.time;
    events[frameIndex] = std::move(event);
}

float EventTimeline::Duration() const { return frames.empty() ? 0 : frames.back(); }

void EventTimeline::Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>* firedEvents,
                          float alpha) const
{
    if (!firedEvents || frames.empty()) return;
    if (lastTime > time) {
        Apply(skeleton, lastTime, FLT_MAX, firedEvents, alpha);
        lastTime = -1;
    }
    // Keys are sorted by time, so the fired ones form one run.
    auto first = std::upper_bound(frames.begin(), frames.end(), lastTime);
    for (auto key = first; key != frames.end() && *key <= time; ++key)
        firedEvents->push_back(&events[static_cast<size_t>(key - frames.begin())]);
}

} // namespace skel
