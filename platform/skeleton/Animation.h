// Animation: named timelines with a duration.
#pragma once

#include "platform/skeleton/Timeline.h"

#include <memory>
#include <string>
#include <string_view>

namespace skel {

class Animation {
public:
    Animation(std::string_view animationName, std::vector<std::unique_ptr<Timeline>> animationTimelines,
              float animationDuration);

    // Poses the skeleton at `time` (wrapped into the duration when looping).
    void Apply(Skeleton& skeleton, float lastTime, float time, bool loop,
               std::vector<const Event*>* firedEvents) const;
    // As apply, mixing alpha of the animation into the current pose.
    void Mix(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<const Event*>* firedEvents,
             float alpha) const;

    std::string name;
    std::vector<std::unique_ptr<Timeline>> timelines;
    float duration;
};

} // namespace skel
