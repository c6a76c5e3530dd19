// Animation state: tracks of animations advanced in time, mixed into a skeleton, with cross-fades.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace skel {

class Animation;
class AnimationState;
class AnimationStateData;
class Skeleton;
struct Event;

enum class EventType { Start, End, Complete, Event };

// Called on track changes, completed loops and fired events (event is null except for EventType::Event).
using AnimationStateListener =
    std::function<void(AnimationState& state, int trackIndex, EventType type, const Event* event, int loopCount)>;

struct TrackEntry {
    Animation* animation = nullptr;
    std::unique_ptr<TrackEntry> previous; // the entry being faded out
    bool loop = false;
    float time = 0, lastTime = -1, endTime = 0, timeScale = 1;
    float mixTime = 0, mixDuration = 0, mix = 1;
    AnimationStateListener listener;
    void* rendererObject = nullptr;
};

class AnimationState {
public:
    // Track indices from 0 up to this bound are accepted; others are refused.
    static constexpr int kMaxTracks = 1024;

    explicit AnimationState(AnimationStateData& data) : data(&data) {}
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Advances every track (and the entries fading out) by delta seconds.
    void Update(float delta);
    // Poses the skeleton from every track in index order; later tracks override earlier ones.
    void Apply(Skeleton& skeleton);

    // Replaces the track's animation, fading from the old one over the mix duration the data gives.
    TrackEntry* SetAnimation(int trackIndex, Animation* animation, bool loop);
    TrackEntry* SetAnimationByName(int trackIndex, std::string_view animationName, bool loop);
    TrackEntry* GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    int TrackCount() const { return static_cast<int>(tracks.size()); }

    AnimationStateData* data;
    float timeScale = 1;
    void* rendererObject = nullptr;
    AnimationStateListener listener;
    std::vector<std::unique_ptr<TrackEntry>> tracks; // a cleared track holds null

private:
    void SetCurrent(int trackIndex, std::unique_ptr<TrackEntry> entry);
    // Listeners may change the tracks; the caller re-checks its entry afterwards.
    void Notify(int trackIndex, TrackEntry& entry, EventType type, const Event* event, int loopCount);

    std::vector<const Event*> events_;
};

} // namespace skel
