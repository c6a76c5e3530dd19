// The visit's phases: the start, the settled machines, the doors shut, the doors open.
#include "tests/game/levels/LevelVisit.h"

#include "runner/instance/Instance.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/levels/DoorKinds.h"
#include "tests/game/levels/LevelReader.h"

#include <algorithm>
#include <map>

namespace levels {

// Called with each frame of the stop until it returns true. The phases run strictly in turn, and
// each leaves the room ready for the next: doors are commanded at the end of one phase and
// measured at the end of the following one.
bool LevelVisit::Frame(int frame)
{
    Keep();
    switch (phase_) {
    case Phase::Start:
        layout_.width = pilot::RoomWidth();
        layout_.height = pilot::RoomHeight();
        // Read on the first call, before the machines have had time to move.
        layout_.placed = ReadPlaced();
        layout_.hasSpawn = ReadSpawn(&layout_.spawn);
        phase_ = Phase::Settle;
        return false;
    case Phase::Settle:
        if (frame < kSettleFrame) return false;
        layout_.standers = ReadStanders();
        layout_.links = ReadLinks();
        layout_.objectives = ReadObjectives();
        // Noted as a problem, but the visit goes on so that the rest of the layout is still read.
        if (ReadOutlines().empty()) layout_.problems.push_back("the room has no ship whose collisions its bodies could be read for");
        for (const Placed& p : layout_.placed) {
            CInstance* instance = pilot::FindAsleep(p.id);
            const DoorKind* kind = DoorKindOf(instance);
            if (!kind) continue;
            Door door;
            door.id = p.id;
            door.name = p.name;
            door.at = p.at;
            door.pieces = DoorPieces(instance, *kind);
            layout_.doors.push_back(door);
            // kinds_ runs parallel to layout_.doors: Drive, AtRest and Sort use one index for
            // both, so the two must grow together.
            kinds_.push_back(kind);
        }
        Drive(false);
        phase_ = Phase::Shutting;
        since_ = 0;
        return false;
    case Phase::Shutting:
    case Phase::Opening: {
        const bool open = phase_ == Phase::Opening;
        ++since_;
        // Counts frames at rest in a row, and one moving frame starts it over. The first frame
        // after the command never counts, as a door may not have begun to move; the earliest end
        // is thus the fourth frame (since_ 2, 3 and 4 at rest).
        resting_ = since_ >= 2 && AtRest(open) ? resting_ + 1 : 0;
        if (resting_ < 3 && since_ < kRestFrames) {
            Drive(open);
            return false;
        }
        // Reached at rest or when kRestFrames runs out, so a door that never settles cannot hold
        // up the visit; its own flag records which it was.
        for (size_t i = 0; i < layout_.doors.size(); ++i)
            (open ? layout_.doors[i].openSettled : layout_.doors[i].shutSettled) = DoorAtRest(layout_.doors[i].id, *kinds_[i], open);
        // The bodies must be sorted before Drive(true) below sets the doors moving again.
        Sort(open);
        if (open) {
            phase_ = Phase::Done;
            return true;
        }
        Drive(true);
        phase_ = Phase::Opening;
        since_ = 0;
        return false;
    }
    case Phase::Done: return true;
    }
    return true;
}

// Wakes everything so that the readers and doors miss nothing, lifts a pause that would stop the
// doors, and refills the ship's health, since ReadOutlines needs a living ship.
void LevelVisit::Keep() const
{
    using namespace kit;
    instance_activate_all();
    if (global.PAUSED > 0.5) game_pause(0);
    CInstance* ship = pilot::Find(pilot::GlobalReal("new_player", -4));
    if (ship && global.Max_Health > 0) health = global.Max_Health;
}

// Every frame again, so that a clock of the room's network that switches a door the other way meanwhile
// does not win (a broken or removed door takes it again as a no-op).
void LevelVisit::Drive(bool open)
{
    for (size_t i = 0; i < layout_.doors.size(); ++i)
        if (CInstance* door = pilot::FindAsleep(layout_.doors[i].id)) DriveDoor(door, *kinds_[i], open);
}

bool LevelVisit::AtRest(bool open) const
{
    // With no doors this is true at once, and both phases pass in four frames each.
    for (size_t i = 0; i < layout_.doors.size(); ++i)
        if (!DoorAtRest(layout_.doors[i].id, *kinds_[i], open)) return false;
    return true;
}

void LevelVisit::Sort(bool open)
{
    // Piece id to door index. The pieces are asked for again here, since a door may have made some
    // after Settle; emplace leaves a piece that two doors name with the earlier door.
    std::map<double, size_t> owner;
    for (size_t i = 0; i < layout_.doors.size(); ++i) {
        Door& door = layout_.doors[i];
        if (CInstance* instance = pilot::FindAsleep(door.id))
            for (double piece : DoorPieces(instance, *kinds_[i]))
                if (std::find(door.pieces.begin(), door.pieces.end(), piece) == door.pieces.end()) door.pieces.push_back(piece);
        for (double piece : door.pieces) owner.emplace(piece, i);
    }
    for (BodyOutline& body : ReadOutlines()) {
        auto at = owner.find(body.owner);
        if (at != owner.end()) {
            (open ? layout_.doors[at->second].open : layout_.doors[at->second].shut).push_back(std::move(body));
            continue;
        }
        // The enemy units the room has sent out by now, and a shield unit's shield, are no part of its layout.
        CInstance* made = pilot::FindAsleep(body.owner);
        if (pilot::InstanceOf(made, assets::obj_Ai_Parent) || pilot::InstanceOf(made, assets::obj_Anim_Col_Ai_Shield)) continue;
        // Rock is taken in the shut pass alone; the open pass meets the same bodies again and
        // would enter them twice.
        if (!open) layout_.rock.push_back(std::move(body));
    }
}

} // namespace levels
