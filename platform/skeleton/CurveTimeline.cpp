// Curves between keys: beziers sampled into line segments, and the key search.
#include "platform/skeleton/Timeline.h"

namespace skel {

namespace {
// Curve kinds, kept as the first float of each curve.
constexpr float kLinear = 0, kStepped = 1, kBezier = 2;

float Bezier(float t, float c1, float c2)
{
    const float u = 1 - t;
    return 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t;
}
} // namespace

CurveTimeline::CurveTimeline(int frameCount)
    : frameCount_(frameCount > 0 ? frameCount : 0), curves_(frameCount_ > 1 ? (frameCount_ - 1) * kCurveSize : 0, 0.0f) {}

void CurveTimeline::SetLinear(int frameIndex)
{
    if (frameIndex >= 0 && frameIndex < frameCount_ - 1) curves_[frameIndex * kCurveSize] = kLinear;
}

void CurveTimeline::SetStepped(int frameIndex)
{
    if (frameIndex >= 0 && frameIndex < frameCount_ - 1) curves_[frameIndex * kCurveSize] = kStepped;
}

void CurveTimeline::SetCurve(int frameIndex, float cx1, float cy1, float cx2, float cy2)
{
    if (frameIndex < 0 || frameIndex >= frameCount_ - 1) return;
    float* curve = &curves_[frameIndex * kCurveSize];
    curve[0] = kBezier;
    for (int i = 1; i < kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        curve[i * 2 - 1] = Bezier(t, cx1, cx2);
        curve[i * 2] = Bezier(t, cy1, cy2);
    }
}

float CurveTimeline::GetCurvePercent(int frameIndex, float percent) const
{
    percent = percent < 0 ? 0 : (percent > 1 ? 1 : percent);
    if (frameIndex < 0 || frameIndex >= frameCount_ - 1) return percent;
    const float* curve = &curves_[frameIndex * kCurveSize];
    if (curve[0] == kLinear) return percent;
    if (curve[0] == kStepped) return 0;
    float prevX = 0, prevY = 0;
    for (int i = 1; i < kCurveSize; i += 2) {
        const float x = curve[i], y = curve[i + 1];
        if (x >= percent) {
            if (x <= prevX) return y;
            return prevY + (y - prevY) * (percent - prevX) / (x - prevX);
        }
        prevX = x;
        prevY = y;
    }
    if (prevX >= 1) return prevY;
    return prevY + (1 - prevY) * (percent - prevX) / (1 - prevX);
}

int NextFrame(const std::vector<float>& frames, int stride, float time)
{
    int low = 0, high = static_cast<int>(frames.size()) / stride - 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (frames[middle * stride] > time) high = middle;
        else low = middle + 1;
    }
    return low < 1 ? 1 : low;
}

} // namespace skel
