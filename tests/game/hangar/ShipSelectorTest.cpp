// The hangar's ship selector and backdrop: the list of unlocked ships, stepping it with the arrows and the
// d-pad, the choice applied half a second after the last change, the lift's animation chain and the pips.
#include "tests/game/hangar/HangarFixture.h"

namespace {
// All eight flags are cleared first, because tests call this again on the same control panel and
// an earlier case's ships would stay unlocked. Ship numbers have to lie in 0 to 7, and an empty
// list locks every ship.
void Unlock(std::vector<int> ships)
{
    using namespace kit;
    for (int n = 0; n < 8; ++n) of(obj_ControlPanel)[ship_unlocked][n] = 0;
    for (int n : ships) of(obj_ControlPanel)[ship_unlocked][n] = 1;
}
} // namespace

// The shown ship changes at once, but the stored ship, the profile and the backdrop wait for the
// delay. A click in step 1 shows ship 3 in step 2, and the choice is applied in step 17.
TEST_F(HangarTest, SelectorListsTheUnlockedShipsAndAppliesAClickFifteenStepsLater)
{
    StandInControllers();
    PlaceObject(obj_Main_Screen_Back, 0, 0);
    PlaceObject(obj_Main_Screen_Ship_Select, 694, 929);
    std::vector<double> list;
    double slot = -1, storedAtStart = -1, attachAtStart = -1, shownAfterClick = -1, storedAfterClick = -1;
    int appliedAt = -1;
    double profileShip = -1, attach = -1;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        Unlock({0, 3, 5});
        of(obj_Player_Info)[player_Ship] = 5;
        // Set apart from player_Ship, so that the 5 read in step 1 can only have been copied from
        // the profile when the objects were created.
        of(obj_Player_Info)[ship_Num] = 0;
    });
    Steps([&](int step) {
        Value selector = First(obj_Main_Screen_Ship_Select);
        if (step == 1) {
            for (int i = 0; i < Value(array_length_1d(of(selector)[ship_list])).Int(); ++i)
                list.push_back(Value(of(selector)[ship_list][i]).Real());
            slot = Value(of(selector)[slot_num]).Real();
            storedAtStart = Value(of(obj_Player_Info)[ship_Num]).Real();
            attachAtStart = Value(of(obj_Main_Screen_Back)[attach_num]).Real();
            // The left arrow, which steps from slot 2 to slot 1 and so from ship 5 to ship 3.
            Click(520, 496);
        }
        if (step == 2) {
            shownAfterClick = Value(of(selector)[ship_num]).Real();
            storedAfterClick = Value(of(obj_Player_Info)[ship_Num]).Real();
        }
        // Only the first step in which the stored ship is 3 counts. The profile and the backdrop
        // are read in that same step, so they have to change together with it.
        if (appliedAt < 0 && Value(of(obj_Player_Info)[ship_Num]) == 3) {
            appliedAt = step;
            profileShip = Value(of(obj_Player_Info)[player_Ship]).Real();
            attach = Value(of(obj_Main_Screen_Back)[attach_num]).Real();
        }
    });
    RunCatalogue(20);
    EXPECT_EQ(list, (std::vector<double>{0, 3, 5}));
    // The slot is the index into the list of unlocked ships, not a ship number: ship 5 is the
    // third entry of {0, 3, 5}.
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(storedAtStart, 5);
    EXPECT_EQ(attachAtStart, 5);
    EXPECT_EQ(shownAfterClick, 3);
    EXPECT_EQ(storedAfterClick, 5);
    EXPECT_EQ(appliedAt, 2 + 15);
    EXPECT_EQ(profileShip, 3);
    EXPECT_EQ(attach, 3);
    EXPECT_TRUE(NoErrors()) << console;
}

// Each press restarts the delay. Clicks in steps 1, 3 and 5 show ships 5, 3 and 0 one step later,
// and only the last is stored, in step 6 + 15 = 21.
TEST_F(HangarTest, SelectorAppliesAQuickSeriesOfPressesOnceHalfASecondAfterTheLast)
{
    StandInControllers();
    PlaceObject(obj_Main_Screen_Back, 0, 0);
    PlaceObject(obj_Main_Screen_Ship_Select, 694, 929);
    std::vector<std::string> shown, stored; // "step:ship" at each change
    OnCreate([] {
        StartSettings();
        MakeControllers();
        Unlock({0, 3, 5, 7});
        of(obj_Player_Info)[player_Ship] = 7;
    });
    // Both start at the profile's ship, so the first step records no change unless the selector
    // opened on another one.
    double lastShown = 7, lastStored = 7;
    Steps([&](int step) {
        if (step == 1 || step == 3 || step == 5) Click(520, 496);
        double s = Value(of(obj_Main_Screen_Ship_Select)[ship_num]).Real();
        double p = Value(of(obj_Player_Info)[ship_Num]).Real();
        if (s != lastShown) shown.push_back(std::to_string(step) + ":" + std::to_string(int(s)));
        if (p != lastStored) stored.push_back(std::to_string(step) + ":" + std::to_string(int(p)));
        lastShown = s;
        lastStored = p;
    });
    // Runs on past step 21, so that a second or late store would be caught as well.
    RunCatalogue(25);
    EXPECT_EQ(shown, (std::vector<std::string>{"2:5", "4:3", "6:0"}));
    EXPECT_EQ(stored, (std::vector<std::string>{"21:0"}));
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, SelectorWrapsAroundItsListAndIgnoresInputWithoutTheFocus)
{
    StandInControllers();
    PlaceObject(obj_Main_Screen_Back, 0, 0);
    PlaceObject(obj_Main_Screen_Ship_Select, 694, 929);
    // The last column is the stored ship right after the selector's creation, before any press;
    // the two before it are read once the presses are done.
    struct Case {
        std::vector<int> unlocked;
        double stored;
        const char* presses; // l or r: the arrows clicked (one a step); L or R: the d-pad
        double focus, tutorial;
        double shipAfter, slotAfter;
        double storedAtCreation;
    };
    // From slot 2 of {0, 3, 5} a step to the right wraps to slot 0, and a second one reaches ship
    // 3. With nothing unlocked, or with a stored ship that is not in the list, the selector falls
    // back to ship 0 and stores that. Without the focus neither arrows nor d-pad work; during the
    // tutorial the d-pad is ignored but a click on an arrow still counts.
    const std::vector<Case> cases = {
        {{0, 3, 5}, 5, "r", 1, 0, 0, 0, 5},   {{0, 3, 5}, 5, "rl", 1, 0, 5, 2, 5}, {{0, 3, 5}, 5, "RR", 1, 0, 3, 1, 5},
        {{0}, 0, "lr", 1, 0, 0, 0, 0},        {{}, 4, "r", 1, 0, 0, 0, 0},        {{0, 2}, 6, "", 1, 0, 0, 0, 0},
        {{0, 3, 5}, 5, "lL", 0, 0, 5, 2, 5},  {{0, 3, 5}, 5, "L", 1, 1, 5, 2, 5},  {{0, 3, 5}, 5, "l", 1, 1, 3, 1, 5},
    };
    std::vector<double> ships, slots, created;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        global.GAMEPAD_CONTROLS = 1;
    });
    Value selector;
    size_t index = 0;
    // Counts the steps within the current case, while index picks the case. Both live outside the
    // callback because one case lasts several steps.
    int at = 0;
    Steps([&](int step) {
        if (index >= cases.size()) return;
        const Case& c = cases[index];
        if (step == 1) {
            Pad({});
            return;
        }
        if (at == 0) {
            // The last case's selector has to go first, or two of them would answer the same
            // press.
            WITH(obj_Main_Screen_Ship_Select) { instance_destroy(); }
            Unlock(c.unlocked);
            of(obj_Player_Info)[player_Ship] = c.stored;
            // No ship has this number, so the value noted after the creation must have been
            // written by it.
            of(obj_Player_Info)[ship_Num] = -1;
            global.MAIN_SCREEN_ON = 1;
            selector = instance_create(694, 929, obj_Main_Screen_Ship_Select);
            created.push_back(Value(of(obj_Player_Info)[ship_Num]).Real());
            // The case's focus and tutorial state are set only after the creation, so every
            // selector is created under the same conditions.
            global.MAIN_SCREEN_ON = c.focus;
            global.TUTORIAL_ACTIVE = c.tutorial;
        }
        int n = int(std::string(c.presses).size());
        // Presses fall on even counts and the pad is let go on odd ones. Without that gap the
        // second R of "RR" would be the same button still held down.
        if (at % 2 == 0 && at / 2 < n) {
            char p = c.presses[at / 2];
            if (p == 'l') Click(520, 496);
            if (p == 'r') Click(790, 496);
            if (p == 'L') Pad({gp_padl});
            if (p == 'R') Pad({gp_padr});
        } else {
            Pad({});
        }
        // A case with n presses takes 2n + 2 steps, so "RR" presses at counts 0 and 2 and is read
        // at 5. With no presses it is read at 1.
        if (at == 2 * n + 1) {
            ships.push_back(Value(of(selector)[ship_num]).Real());
            slots.push_back(Value(of(selector)[slot_num]).Real());
            global.TUTORIAL_ACTIVE = 0;
            ++index;
            at = 0;
            return;
        }
        ++at;
    });
    // The cases need 43 steps: one to clear the pad and 42 for the presses and readings. A case
    // added above has to fit in what is left, or the size check below fails.
    RunCatalogue(60);
    ASSERT_EQ(ships.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(ships[i], cases[i].shipAfter) << "case " << i;
        EXPECT_EQ(slots[i], cases[i].slotAfter) << "case " << i;
        EXPECT_EQ(created[i], cases[i].storedAtCreation) << "case " << i;
    }
    EXPECT_TRUE(NoErrors()) << console;
}

// The animation ends and events are raised by hand within one step, so the chain is checked link
// by link without waiting for any animation to play.
TEST_F(HangarTest, BackdropLowersTheLiftSwapsTheShipAndRaisesIt)
{
    Drawing(); // the draw events need the graphics device; one step is run
    StandInControllers();
    PlaceObject(obj_Main_Screen_Back, 0, 0);
    PlaceObject(obj_Main_Screen_Ship_Select, 694, 929);
    SpyOn("draw_rectangle");
    std::vector<std::string> seen;
    double focus = -1;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        Unlock({0, 3, 5});
        of(obj_Player_Info)[player_Ship] = 5;
    });
    Steps([&](int step) {
        if (step != 1) return;
        Value back = First(obj_Main_Screen_Back), selector = First(obj_Main_Screen_Ship_Select);
        focus = Value(global.MAIN_SCREEN_ON).Real();
        // Notes the animation and the ship on the lift as "animation/ship"; nothing after the
        // slash means an empty lift.
        auto note = [&] { seen.push_back(Animation(back) + "/" + Attachment(back, "ship")); };
        note();                            // the creation's lowering, with an empty lift
        EndAnimation(back, "ship_down");   // the chosen ship rises
        note();
        of(selector)[ship_num] = 3;        // a choice applied while it rises breaks the rise off
        // Runs the delayed choice directly instead of waiting out the fifteen steps.
        Perform(selector, ev_alarm, 0);
        note();
        of(back)[attach_num] = 0;          // a second request during the lowering: only the last ship rises
        Perform(back, ev_other, ev_user0);
        note();
        EndAnimation(back, "ship_down");
        note();
        EndAnimation(back, "ship_up");
        note();
        EndAnimation(back, "ship_idle");
        note();
        // The selector's first frame of ship 5: armour 3 (group 1) fills pips 1 to 3.
        of(selector)[ship_num] = 5;
        Perform(selector, ev_draw, 0);
    });
    RunCatalogue(1);
    EXPECT_EQ(focus, 1);
    // Ship 5 stays on the lift while it goes down, and the swap happens only when "ship_down"
    // ends. By then the request for ship 0 has replaced the one for ship 3, so 3 is never seen.
    EXPECT_EQ(seen, (std::vector<std::string>{"ship_down/", "ship_up/5", "ship_down/5", "ship_down/5", "ship_up/0",
                                              "ship_idle/0", "ship_idle/0"}));
    std::vector<std::vector<std::string>> rects = CallsOf("draw_rectangle");
    ASSERT_GE(rects.size(), 36u); // this test's draw first, then the frame's own
    for (int k = 1; k <= 9; ++k) {
        const std::vector<std::string>& r = rects[size_t(k - 1)];
        // Pips are 12 wide and 15 apart: the first runs from 530 to 542, the ninth from 650 to
        // 662.
        EXPECT_EQ(r[0], std::to_string(515 + k * 15)) << "pip " << k;
        EXPECT_EQ(r[1], "579");
        EXPECT_EQ(r[2], std::to_string(527 + k * 15)) << "pip " << k;
        // The fifth argument of draw_rectangle is the outline flag, so "0" is a filled pip and "1"
        // an empty frame.
        EXPECT_EQ(r[4], k <= 3 ? "0" : "1") << "pip " << k;
    }
    EXPECT_TRUE(NoErrors()) << console;
}
