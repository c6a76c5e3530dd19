// Timelines: keyed values an animation applies to a skeleton, and the curves between keys.
#pragma once

#include <vector>

namespace skel {

struct Event;
class Skeleton;

class Timeline {
public:
    virtual ~Timeline() = default;
    // Poses the skeleton at `time`, mixing `alpha` of the keyed value into the current one. Events
    // keyed after lastTime up to time are appended to firedEvents when it is given.
    virtual void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<const Event*>* firedEvents,
                       float alpha) const = 0;
    // Time of the last key.
    virtual float Duration() const = 0;
};

// Per-key easing from one key to the next: linear, stepped or a cubic bezier.
class CurveTimeline : public Timeline {
public:
    explicit CurveTimeline(int frameCount);

    int FrameCount() const { return frameCount_; }
    void SetLinear(int frameIndex);
    void SetStepped(int frameIndex);
    // Control points (cx1, cy1), (cx2, cy2) of a bezier from (0, 0) to (1, 1).
    void SetCurve(int frameIndex, float cx1, float cy1, float cx2, float cy2);
    // Eased fraction of the way from key frameIndex to the next.
    float GetCurvePercent(int frameIndex, float percent) const;

private:
    static constexpr int kSegments = 10;
    static constexpr int kCurveSize = 1 + (kSegments - 1) * 2; // type, then sampled points

    int frameCount_;
    std::vector<float> curves_;
};

// Index of the first key whose time is after `time`, for frames[0] <= time < the last key's time.
int NextFrame(const std::vector<float>& frames, int stride, float time);

} // namespace skel
