// Bone timelines: rotation, translation and scale keys of one bone.
#pragma once

#include "platform/skeleton/Timeline.h"

namespace skel {

// Keys of (time, angle in degrees), relative to the bone's setup rotation.
class RotateTimeline : public CurveTimeline {
public:
    RotateTimeline(int frameCount, int boneIndex);
    void SetFrame(int frameIndex, float time, float angle);
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>* firedEvents,
               float alpha) const override;
    float Duration() const override;

    int boneIndex;
    std::vector<float> frames; // time, angle
};

// Keys of (time, x, y). Translation adds to the setup position; scale multiplies the setup scale.
class TranslateTimeline : public CurveTimeline {
public:
    TranslateTimeline(int frameCount, int boneIndex);
    void SetFrame(int frameIndex, float time, float x, float y);
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>* firedEvents,
               float alpha) const override;
    float Duration() const override;

    int boneIndex;
    std::vector<float> frames; // time, x, y

protected:
    // The keyed (x, y) at `time`; false before the first key.
    bool ValueAt(float time, float& x, float& y) const;
};

class ScaleTimeline : public TranslateTimeline {
public:
    using TranslateTimeline::TranslateTimeline;
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>* firedEvents,
               float alpha) const override;
};

} // namespace skel
