// Animation state: track timing, cross-fading between entries, listeners.
#include "platform/skeleton/AnimationState.h"

#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/SkeletonData.h"

#include <climits>
#include <cmath>

namespace skel {

// Only advances the clocks; posing and events are left to Apply, which is meant to follow. The
// fade's clock runs at the outgoing entry's time scale. A finished entry that does not loop is
// cleared by lastTime, which Apply sets, so its last pose and events come first: with an end of 2
// and a time of 2.5, Apply poses at 2, stores 2.5, and the next Update ends the track.
void AnimationState::Update(float delta)
{
    delta *= timeScale;
    for (size_t i = 0; i < tracks.size(); ++i) {
        TrackEntry* current = tracks[i].get();
        if (!current) continue;
        current->time += delta * current->timeScale;
        if (current->previous) {
            const float previousDelta = delta * current->previous->timeScale;
            current->previous->time += previousDelta;
            current->mixTime += previousDelta;
        }
        if (!current->loop && current->lastTime >= current->endTime) ClearTrack(static_cast<int>(i));
    }
}

void AnimationState::Apply(Skeleton& skeleton)
{
    // Tracks apply in index order, so a higher track poses over the lower ones. The size is read
    // anew on each turn because listeners may clear or add tracks.
    for (size_t i = 0; i < tracks.size(); ++i) {
        TrackEntry* current = tracks[i].get();
        if (!current) continue;
        const int trackIndex = static_cast<int>(i);
        // Checked after notifications, as a listener may replace or clear this track and free the
        // entry behind `current`.
        auto stillCurrent = [&] { return i < tracks.size() && tracks[i].get() == current; };

        // The buffer is shared by the tracks. Events are gathered while posing and delivered
        // afterwards, so listeners do not run in the middle of a pose.
        events_.clear();
        float time = current->time;
        if (!current->loop && time > current->endTime) time = current->endTime;
        if (!current->previous) {
            current->animation->Mix(skeleton, current->lastTime, time, current->loop, &events_, current->mix);
        } else {
            TrackEntry& previous = *current->previous;
            float previousTime = previous.time;
            if (!previous.loop && previousTime > previous.endTime) previousTime = previous.endTime;
            // The outgoing entry sets the base pose at full strength; passing no event list keeps
            // it from firing events while it fades.
            previous.animation->Apply(skeleton, previousTime, previousTime, previous.loop, nullptr);
            // With a mix of 1, a mixTime of 0.1 in a 0.4 fade gives 0.25.
            float alpha = current->mixDuration > 0 ? current->mixTime / current->mixDuration * current->mix : 1;
            if (alpha >= 1) {
                alpha = 1;
                current->previous.reset();
            }
            current->animation->Mix(skeleton, current->lastTime, time, current->loop, &events_, alpha);
        }

        for (size_t k = 0; k < events_.size() && stillCurrent(); ++k)
            Notify(trackIndex, *current, EventType::Event, events_[k], 0);
        if (!stillCurrent()) continue;

        // A completed pass: the end reached, or (looping) the time wrapped past it.
        const float end = current->endTime;
        // A loop completes when the wrapped time falls back: with an end of 2, going from 1.9 to
        // 2.1 compares 1.9 with 0.1. An end of 0 is excluded because both fmod and the division
        // below need a divisor.
        if (end > 0 && (current->loop ? std::fmod(current->lastTime, end) > std::fmod(time, end)
                                      : current->lastTime < end && time >= end)) {
            const float passes = time / end;
            // Converting a float beyond the int range is undefined, hence the cap. Without looping
            // the time is clamped to the end, so the count is 1.
            const int count = passes >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(passes);
            Notify(trackIndex, *current, EventType::Complete, nullptr, count);
            if (!stillCurrent()) continue;
        }
        // Stores the unclamped time, which keeps Complete from firing again and lets Update see
        // that the end was passed.
        current->lastTime = current->time;
    }
}

// The state owns the entry; the returned pointer is for adjusting it. Null means bad arguments, or
// that a listener replaced or cleared the entry while it was being started.
TrackEntry* AnimationState::SetAnimation(int trackIndex, Animation* animation, bool loop)
{
    if (trackIndex < 0 || trackIndex >= kMaxTracks || !animation) return nullptr;
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    entry->endTime = animation->duration;
    TrackEntry* made = entry.get();
    SetCurrent(trackIndex, std::move(entry));
    return GetCurrent(trackIndex) == made ? made : nullptr;
}

TrackEntry* AnimationState::SetAnimationByName(int trackIndex, std::string_view animationName, bool loop)
{
    // A null lookup result is refused by SetAnimation.
    return SetAnimation(trackIndex, data->skeletonData->FindAnimation(animationName), loop);
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const
{
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks.size()) return nullptr;
    return tracks[trackIndex].get();
}

void AnimationState::ClearTrack(int trackIndex)
{
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks.size() || !tracks[trackIndex]) return;
    // Taken out of its slot before the notification, so the listener finds the track empty while
    // the entry itself lives until this method returns.
    std::unique_ptr<TrackEntry> current = std::move(tracks[trackIndex]);
    Notify(trackIndex, *current, EventType::End, nullptr, 0);
}

void AnimationState::ClearTracks()
{
    for (size_t i = 0; i < tracks.size(); ++i) ClearTrack(static_cast<int>(i));
    tracks.clear();
}

void AnimationState::SetCurrent(int trackIndex, std::unique_ptr<TrackEntry> entry)
{
    if (tracks.size() <= static_cast<size_t>(trackIndex)) tracks.resize(trackIndex + 1);
    std::unique_ptr<TrackEntry> current = std::move(tracks[trackIndex]);
    if (current) {
        // Detaching the older fade keeps the chain at one previous entry, however quickly
        // animations are replaced.
        std::unique_ptr<TrackEntry> previous = std::move(current->previous);
        Notify(trackIndex, *current, EventType::End, nullptr, 0);
        entry->mixDuration = data->GetMix(current->animation, entry->animation);
        // Replacing an entry 0.1 into a 0.4 fade (0.25) keeps the older animation as the source;
        // at 0.3 (0.75) the replaced one is used. With no mix duration, both are freed on return.
        if (entry->mixDuration > 0) {
            entry->mixTime = 0;
            // When the old fade is less than half done, fade from what still dominates.
            if (previous && current->mixDuration > 0 && current->mixTime / current->mixDuration < 0.5f)
                entry->previous = std::move(previous);
            else
                entry->previous = std::move(current);
        }
    }
    if (tracks.size() <= static_cast<size_t>(trackIndex)) tracks.resize(trackIndex + 1); // a listener may clear all
    tracks[trackIndex] = std::move(entry);
    Notify(trackIndex, *tracks[trackIndex], EventType::Start, nullptr, 0);
}

void AnimationState::Notify(int trackIndex, TrackEntry& entry, EventType type, const Event* event, int loopCount)
{
    // Copies: a listener may replace or free the entry or the state's listener while it runs.
    AnimationStateListener entryListener = entry.listener;
    AnimationStateListener stateListener = listener;
    // The entry's own listener runs before the state's, and `entry` is not touched after either
    // call.
    if (entryListener) entryListener(*this, trackIndex, type, event, loopCount);
    if (stateListener) stateListener(*this, trackIndex, type, event, loopCount);
}

} // namespace skel
