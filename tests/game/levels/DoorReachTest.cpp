// The door check's two sizes of the ship on a drawn layout (no game run): a wall between the spawn and a
// target with a gap a shield closes. A gap narrower than the hull side-on is no way even open, so the shield
// closes nothing off; one the hull passes only side-on is a way, but too narrow once open; a wide one is sound.
#include <gtest/gtest.h>

#include "tests/game/levels/LayoutChecks.h"

using namespace levels;

namespace {

BodyOutline Block(double left, double top, double right, double bottom, double owner)
{
    BodyOutline body;
    body.points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    body.owner = owner;
    return body;
}

// A 600 x 400 room cut in two by a wall at x 290 to 310, open from y 200 - gap / 2 to 200 + gap / 2, where
// a shield stands (gone when open); the ship's spawn on the left, a target on the right.
Layout WallWithGap(double gap)
{
    Layout layout;
    layout.room = "drawn";
    layout.width = 600, layout.height = 400;
    layout.hasSpawn = true;
    layout.spawn = {100, 200};
    layout.rock = {Block(290, 0, 310, 200 - gap / 2, 1), Block(290, 200 + gap / 2, 310, 400, 2)};
    Door shield;
    shield.id = 100100;
    shield.name = "obj_Shield_Barrier";
    shield.at = {300, 200};
    shield.pieces = {100100, 100101};
    shield.shut = {Block(296, 140, 304, 260, 100101)};
    layout.doors = {shield};
    layout.placed = {{100100, -1, "obj_Shield_Barrier", {300, 200}, ThingKind::Door, {}},
                     {100200, -1, "obj_Target", {500, 200}, ThingKind::Other, {}}};
    return layout;
}

} // namespace

TEST(DoorReach, TheShutWayIsJudgedSideOnAndTheOpenWayAtTheShipsTurningSize)
{
    struct Case {
        double gap;
        const char* fault; // the start of the shield's fault, "" for none
    };
    for (const Case& c : {Case{20, "closes nothing off"}, Case{32, "open, it lets the ship by only side-on"}, Case{60, ""}}) {
        std::vector<Fault> faults = CheckDoors(WallWithGap(c.gap));
        if (!*c.fault) {
            EXPECT_TRUE(faults.empty()) << c.gap << ": " << (faults.empty() ? "" : Describe(faults[0]));
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.gap;
        EXPECT_EQ(faults[0].id, 100100) << c.gap;
        EXPECT_EQ(faults[0].what.rfind(c.fault, 0), 0u) << c.gap << ": " << Describe(faults[0]);
    }
}

namespace {

Door DrawnDoor(double id, double top, double bottom)
{
    Door door;
    door.id = id;
    door.name = "obj_Retractable_Door";
    door.at = {300, top};
    door.pieces = {id};
    door.shut = {Block(296, top, 304, bottom, id)};
    return door;
}

// The wall with a gap from y 100 to 300 closed by two doors that meet in the middle (a double door), each
// the upper or lower half; `oneSignal` whether one trigger's queue names both.
Layout DoubleDoor(bool oneSignal)
{
    Layout layout = WallWithGap(200);
    layout.doors = {DrawnDoor(100100, 100, 200), DrawnDoor(100110, 200, 300)};
    layout.placed = {{100100, -1, "obj_Retractable_Door", {300, 100}, ThingKind::Door, {}},
                     {100110, -1, "obj_Retractable_Door", {300, 300}, ThingKind::Door, {}},
                     {100200, -1, "obj_Target", {500, 200}, ThingKind::Other, {}}};
    layout.links = {{100300, 100100}, {oneSignal ? 100300.0 : 100310.0, 100110}};
    return layout;
}

// The right half reached two ways, through the wall's gap (y 150 to 250) and round under it (the wall
// stopping at y 330, a floor over the lower way from x 310 to 520, a door across the lower way at x 450,
// the way up to the right half at its far end): a door across each, a loop the ship could go round.
Layout Loop()
{
    Layout layout;
    layout.room = "drawn";
    layout.width = 600, layout.height = 400;
    layout.hasSpawn = true;
    layout.spawn = {100, 200};
    layout.rock = {Block(290, 0, 310, 150, 1), Block(290, 250, 310, 330, 2), Block(310, 310, 520, 330, 3)};
    layout.doors = {DrawnDoor(100100, 150, 250)};
    Door lower = DrawnDoor(100110, 330, 400);
    lower.at = {450, 330};
    lower.shut = {Block(446, 330, 454, 400, 100110)};
    layout.doors.push_back(lower);
    layout.placed = {{100100, -1, "obj_Retractable_Door", {300, 150}, ThingKind::Door, {}},
                     {100110, -1, "obj_Retractable_Door", {450, 330}, ThingKind::Door, {}},
                     {100200, -1, "obj_Target", {500, 200}, ThingKind::Other, {}},
                     {100210, -1, "obj_Target", {490, 370}, ThingKind::Other, {}}};
    return layout;
}

} // namespace

// A door that alone closes nothing off is sound with the others one signal moves with it (the halves of a
// double door), not with halves signalled apart; a door on a loop closes nothing off, unless the room holds
// the loop's other door shut for it, as it plays.
TEST(DoorReach, HalvesOfOneSignalCountTogetherAndALoopsDoorsAreCheckedWithTheOthersHeldShut)
{
    EXPECT_TRUE(CheckDoors(DoubleDoor(true)).empty());
    std::vector<Fault> apart = CheckDoors(DoubleDoor(false));
    ASSERT_EQ(apart.size(), 2u);
    for (const Fault& f : apart) EXPECT_EQ(f.what.rfind("closes nothing off", 0), 0u) << Describe(f);

    std::vector<Fault> loop = CheckDoors(Loop());
    ASSERT_EQ(loop.size(), 2u);
    for (const Fault& f : loop) EXPECT_EQ(f.what.rfind("closes nothing off", 0), 0u) << Describe(f);
    for (const Fault& f : CheckDoors(Loop(), {{{100100}, {100110}}, {{100110}, {100100}}})) ADD_FAILURE() << "held: " << Describe(f);
    // A shortcut, checked with every other door shut.
    for (const Fault& f : CheckDoors(Loop(), {{{100100}, {}, true}, {{100110}, {}, true}})) ADD_FAILURE() << "shortcut: " << Describe(f);
}
