// Animation-state data: how long to mix when one animation follows another.
#pragma once

#include <map>
#include <string_view>
#include <utility>

namespace skel {

class Animation;
class SkeletonData;

class AnimationStateData {
public:
    explicit AnimationStateData(SkeletonData& data) : skeletonData(&data) {}

    void SetMix(const Animation* from, const Animation* to, float duration);
    // False (and nothing set) when either animation is not found.
    bool SetMixByName(std::string_view fromName, std::string_view toName, float duration);
    // The set duration, else defaultMix.
    float GetMix(const Animation* from, const Animation* to) const;

    using Mixes = std::map<std::pair<const Animation*, const Animation*>, float>;
    const Mixes& MixTable() const { return mixes_; }

    SkeletonData* skeletonData;
    float defaultMix = 0;

private:
    Mixes mixes_;
};

} // namespace skel
