// Bone timelines: keyed rotation, translation and scale mixed into the posed bone.
#include "platform/skeleton/BoneTimelines.h"

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonMath.h"

namespace skel {

namespace {
// Samples keyed rotation, translation and scale at a given time and blends the result into a
// bone's pose. Keys lie flat in one array, the time first in each group, and the times have to
// ascend. Each Apply finds the value between two keys, combines it with the setup pose and moves
// the bone toward that target by alpha: 1 replaces the pose, 0 leaves it. A bone index out of
// range or a time before the first key changes nothing.
Bone* BoneAt(Skeleton& skeleton, int index)
{
    return index >= 0 && static_cast<size_t>(index) < skeleton.bones.size() ? &skeleton.bones[index] : nullptr;
}
} // namespace

// Storage is sized from the base class's own count, the same one SetFrame checks against, so an
// accepted frame index stays inside the array.
RotateTimeline::RotateTimeline(int frameCount, int bone)
    : CurveTimeline(frameCount), boneIndex(bone), frames(static_cast<size_t>(this->FrameCount()) * 2, 0.0f) {}

void RotateTimeline::SetFrame(int frameIndex, float time, float angle)
{
    if (frameIndex < 0 || frameIndex >= FrameCount()) return;
    frames[frameIndex * 2] = time;
    frames[frameIndex * 2 + 1] = angle;
}

float RotateTimeline::Duration() const { return frames.empty() ? 0 : frames[frames.size() - 2]; }

void RotateTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const Event*>*, float alpha) const
{
    Bone* bone = BoneAt(skeleton, boneIndex);
    // Written as a negated comparison so that a NaN time is turned away too.
    if (!bone || frames.empty() || !(time >= frames[0])) return;
    const size_t last = frames.size() - 2;
    // From the last key on its value is held. This also ensures that the search below has a later
    // key to find.
    if (time >= frames[last]) {
        bone->rotation += WrapAngle(bone->data->rotation + frames[last + 1] - bone->rotation) * alpha;
        return;
    }
    const int next = NextFrame(frames, 2, time);
    const float prevTime = frames[(next - 1) * 2], prevAngle = frames[(next - 1) * 2 + 1];
    // Progress between the keys runs from 0 to 1 and is shaped by the curve stored for the earlier
    // key.
    const float percent = GetCurvePercent(next - 1, (time - prevTime) / (frames[next * 2] - prevTime));
    // Turn the short way between keys.
    const float angle = prevAngle + WrapAngle(frames[next * 2 + 1] - prevAngle) * percent;
    // The blend takes the short way too: from a pose of 350 to a target of 10 degrees it turns
    // forward by 20, not back by 340.
    bone->rotation += WrapAngle(bone->data->rotation + angle - bone->rotation) * alpha;
}

TranslateTimeline::TranslateTimeline(int frameCount, int bone)
    : CurveTimeline(frameCount), boneIndex(bone), frames(static_cast<size_t>(this->FrameCount()) * 3, 0.0f) {}

void TranslateTimeline::SetFrame(int frameIndex, float time, float x, float y)
{
    if (frameIndex < 0 || frameIndex >= FrameCount()) return;
    frames[frameIndex * 3] = time;
    frames[frameIndex * 3 + 1] = x;
    frames[frameIndex * 3 + 2] = y;
}

float TranslateTimeline::Duration() const { return frames.empty() ? 0 : frames[frames.size() - 3]; }

bool TranslateTimeline::ValueAt(float time, float& x, float& y) const
{
    if (frames.empty() || !(time >= frames[0])) return false;
    const size_t last = frames.size() - 3;
    // Holds the last key's value, so the code below always has a key on both sides of time.
    if (time >= frames[last]) {
        x = frames[last + 1];
        y = frames[last + 2];
        return true;
    }
    const int next = NextFrame(frames, 3, time);
    const float* prev = &frames[(next - 1) * 3];
    const float* key = &frames[next * 3];
    const float percent = GetCurvePercent(next - 1, (time - prev[0]) / (key[0] - prev[0]));
    x = prev[1] + (key[1] - prev[1]) * percent;
    y = prev[2] + (key[2] - prev[2]) * percent;
    return true;
}

void TranslateTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const Event*>*, float alpha) const
{
    Bone* bone = BoneAt(skeleton, boneIndex);
    float x, y;
    if (!bone || !ValueAt(time, x, y)) return;
    // Setup x 10 with a keyed x of 5 gives the target 15; from a posed x of 11, an alpha of 0.5
    // moves the bone to 13.
    bone->x += (bone->data->x + x - bone->x) * alpha;
    bone->y += (bone->data->y + y - bone->y) * alpha;
}

void ScaleTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<const Event*>*, float alpha) const
{
    Bone* bone = BoneAt(skeleton, boneIndex);
    float x, y;
    if (!bone || !ValueAt(time, x, y)) return;
    // Keys are factors on the setup scale, so a key of 1 means the setup scale itself: setup 0.5
    // with a key of 2 aims at 1.
    bone->scaleX += (bone->data->scaleX * x - bone->scaleX) * alpha;
    bone->scaleY += (bone->data->scaleY * y - bone->scaleY) * alpha;
}

} // namespace skel
