// Animation apply and mix over all timelines.
#include "platform/skeleton/Animation.h"

#include <cmath>

namespace skel {

Animation::Animation(std::string_view animationName, std::vector<std::unique_ptr<Timeline>> animationTimelines,
                     float animationDuration)
    : name(animationName), timelines(std::move(animationTimelines)), duration(animationDuration)
{
}

void Animation::Apply(Skeleton& skeleton, float lastTime, float time, bool loop,
                      std::vector<const Event*>* firedEvents) const
{
    Mix(skeleton, lastTime, time, loop, firedEvents, 1);
}

void Animation::Mix(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<const Event*>* firedEvents,
                    float alpha) const
{
    if (loop && duration > 0) {
        time = std::fmod(time, duration);
        // A negative last time means "before the start" and stays so, so keys at 0 fire on the first pass.
        if (lastTime >= 0) lastTime = std::fmod(lastTime, duration);
    }
    for (const auto& timeline : timelines) timeline->Apply(skeleton, lastTime, time, firedEvents, alpha);
}

} // namespace skel
