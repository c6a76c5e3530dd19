// The old hub screen: the first refresh, moves along its one-way neighbour tables, the input lock, the
// confirms that lead somewhere and the two that do not, and the lock's readout.
#include "tests/game/frontend/hubs/HubsFixture.h"


// Moves along the neighbour tables, each from a given destination with the lock open.
TEST_F(HubsTest, OldHubMovesAlongItsNeighbourTables)
{
    struct Case {
        double from;
        int key;
        double to;
    };
    const std::vector<Case> cases = {
        {0, vk_down, 1}, {0, vk_right, 3}, {0, vk_up, 0},   {3, vk_down, 2},  {3, vk_left, 1},
        {4, vk_right, 2}, {2, vk_left, 2}, {5, vk_down, 5}, {5, vk_left, 3}, {1, vk_up, 0},
    };
    kit::Value old;
    std::vector<double> reached;
    std::vector<double> locks;
    std::string title, description;
    double target = -1, textBefore = -1;
    Setting(kMouse);
    more = [&] { old = instance_create(0, 0, obj_Hub_Old); };
    Steps([&](int step) {
        if (step == 1) {
            textBefore = 0;
            title = Text(old, hub::display_text);
            description = Text(old, hub::description_text);
            target = Real(old, hub::target_room);
        }
        int k = step - 2;
        if (k >= 1 && k % 2 == 1 && size_t(k / 2) < cases.size()) {
            reached.push_back(Real(old, hub::selected));
            locks.push_back(Real(old, hub::CAN_MOVE));
        }
        if (k >= 0 && k % 2 == 0 && size_t(k / 2) < cases.size()) {
            of(old)[hub::selected] = cases[size_t(k / 2)].from;
            of(old)[hub::CAN_MOVE] = 1;
            Press(cases[size_t(k / 2)].key);
        }
    });
    RunCatalogue(2 + 2 * int(cases.size()) + 1);
    EXPECT_EQ(title, "Exit");
    EXPECT_EQ(description, "Return to Main Menu.");
    EXPECT_EQ(target, FrontEnd);
    std::vector<double> expected;
    for (const Case& c : cases) expected.push_back(c.to);
    EXPECT_EQ(reached, expected);
    for (double lock : locks) EXPECT_EQ(lock, 1); // locked again in the step after each move
    EXPECT_TRUE(NoErrors()) << console;
}

// The lock: arrow keys do nothing until it opens 30 steps after a refresh, a press acts at once; the pad's
// down and right held together from Exit reach the hangar in one step; the cabin goes nowhere; the OK
// button confirms the destination.
TEST_F(HubsTest, OldHubLocksInputAndConfirms)
{
    Drawing(); // clicks in window pixels, the window open (ClickRoom)
    SpyOn("room_goto");
    EmptyRooms({FrontEnd, rm_level_select});
    kit::Value old;
    double lockedMove = -1, padMove = -1, cabinTarget = 0, unlockedAt = -1;
    Setting(kMouse | kPad);
    more = [&] { old = instance_create(0, 0, obj_Hub_Old); };
    Steps([&](int step) {
        if (!instance_exists(old)) return;
        if (unlockedAt < 0 && Real(old, hub::CAN_MOVE) > 0.5) unlockedAt = step;
        if (step == 2) Press(vk_down);              // seen in step 3: locked
        if (step == 3) lockedMove = Real(old, hub::selected);
        if (step == 31) Pad({gp_padd, gp_padr});    // seen in step 32: down to the cabin, right to the hangar
        if (step == 32) {
            padMove = Real(old, hub::selected);
            Pad({});
            of(old)[hub::selected] = 1;             // the cabin, confirmed with Enter
            of(old)[hub::CAN_MOVE] = 1;
            Press(vk_enter);
        }
        if (step == 34) {
            cabinTarget = Real(old, hub::target_room);
            // Locked again: a click on the fifth button's circle picks the briefing room at once.
            ClickRoom(Value(of(old)[hub::but_x][4]).Real(), Value(of(old)[hub::but_y][4]).Real());
        }
        if (step == 36) ClickRoom(Real(old, hub::ok_x) + 80, Real(old, hub::ok_y) + 5); // OK, outside every circle
    });
    RunCatalogue(39);
    EXPECT_EQ(lockedMove, 0);
    EXPECT_EQ(unlockedAt, 30); // Alarm 0 in step 1, its alarm 2 of 30 counted down once in the same pass
    EXPECT_EQ(padMove, 3);
    EXPECT_EQ(cabinTarget, -4);
    EXPECT_EQ(Rooms(), (std::vector<std::string>{std::to_string(rm_level_select)}));
}
