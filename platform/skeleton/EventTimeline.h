// Event timeline: events fired as the animation passes their keys.
#pragma once

#include "platform/skeleton/Event.h"
#include "platform/skeleton/Timeline.h"

namespace skel {

class EventTimeline : public Timeline {
public:
    explicit EventTimeline(int frameCount);
    void SetFrame(int frameIndex, Event event); // keyed at event.time
    // Fires the events keyed after lastTime up to and including time; a loop (lastTime > time) fires
    // the rest of the previous pass, then the start of this one.
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>* firedEvents,
               float alpha) const override;
    float Duration() const override;

    std::vector<float> frames; // time
    std::vector<Event> events;
};

} // namespace skel
