// A visit of a mission room for its layout, a frame at a time at the end of each frame in the room: the
// placed instances and the spawn where the room made them; a few steps later (the machines have made and
// posed their bodies) the standing machines and the links; then every door driven shut until all rest
// shut, the bodies read; then every door driven open until all rest open, read again. The visit keeps the
// room in play while it looks: every instance awake (activation zones put far ones to sleep, and a sleeping
// door answers no signal), the game unpaused and the ship's health full.
#pragma once
#include <string>
#include <vector>

#include "tests/game/levels/DoorKinds.h"
#include "tests/game/levels/LevelLayout.h"

namespace levels {

class LevelVisit {
public:
    // Frames the visit waits for the doors to come to rest, each way.
    static constexpr int kRestFrames = 150;
    // The frame the machines are read at.
    static constexpr int kSettleFrame = 12;

    explicit LevelVisit(std::string room) { layout_.room = std::move(room); }
    // One frame of the room, its count from 1; true once the layout is read.
    bool Frame(int frame);
    const Layout& Read() const { return layout_; }
    Layout& Read() { return layout_; }

private:
    enum class Phase { Start, Settle, Shutting, Opening, Done };
    void Keep() const;
    void Drive(bool open);
    bool AtRest(bool open) const;
    // The bodies read now, each given to the door whose piece owns it, or to the rock.
    void Sort(bool open);

    Layout layout_;
    std::vector<const DoorKind*> kinds_; // each door's, in the order of layout_.doors
    Phase phase_ = Phase::Start;
    int since_ = 0; // frames in the phase
    int resting_ = 0;
};

} // namespace levels
