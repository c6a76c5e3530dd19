// Mix durations between pairs of animations.
#include "platform/skeleton/AnimationStateData.h"

#include "platform/skeleton/SkeletonData.h"

namespace skel {

void AnimationStateData::setMix(const Animation* from, const Animation* to, float duration) {
    if (from && to) mixes_[{from, to}] = duration;
}

bool AnimationStateData::setMixByName(std::string_view fromName, std::string_view toName, float duration) {
    const Animation* from = skeletonData->findAnimation(fromName);
    const Animation* to = skeletonData->findAnimation(toName);
    if (!from || !to) return false;
    setMix(from, to, duration);
    return true;
}

float AnimationStateData::getMix(const Animation* from, const Animation* to) const {
    auto found = mixes_.find({from, to});
    return found == mixes_.end() ? defaultMix : found->second;
}

} // namespace skel
