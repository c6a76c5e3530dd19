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
