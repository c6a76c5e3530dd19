// Mix durations between pairs of animations.
#include "platform/skeleton/AnimationStateData.h"

#include "platform/skeleton/SkeletonData.h"

namespace skel {

// Stores cross-fade lengths under an ordered pair of animation pointers, so A to B and B to A are
// separate entries. A null on either side is ignored, and setting a pair again overwrites it.
void AnimationStateData::SetMix(const Animation* from, const Animation* to, float duration)
{
    if (from && to) mixes_[{from, to}] = duration;
}

bool AnimationStateData::SetMixByName(std::string_view fromName, std::string_view toName, float duration)
{
    const Animation* from = skeletonData->FindAnimation(fromName);
    const Animation* to = skeletonData->FindAnimation(toName);
    if (!from || !to) return false;
    SetMix(from, to, duration);
    return true;
}

float AnimationStateData::GetMix(const Animation* from, const Animation* to) const
{
    // A stored duration of zero counts as set and wins over defaultMix.
    auto found = mixes_.find({from, to});
    return found == mixes_.end() ? defaultMix : found->second;
}

} // namespace skel
