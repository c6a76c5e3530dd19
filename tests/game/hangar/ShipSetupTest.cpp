// The ship set-up screen and its statistics panel: the loadout it opens on, stepping rows and values with
// the keyboard or the pad, accept and cancel, the button art by control scheme, the labels placed from the
// console's bones, and the panel's figures.
#include "tests/game/hangar/HangarFixture.h"

namespace {
// Sets all three flags together, so no scheme is left over from an earlier call.
void SetUpScreenSettings(double pad, double mouse, double mobile)
{
    using namespace kit;
    global.GAMEPAD_CONTROLS = pad;
    global.MOUSE_CONTROLS = mouse;
    global.MOBILE_CONTROLS = mobile;
}
} // namespace

// The screen opens at position 1 for stored ship 4, and six presses up lead to position 7. Skin,
// gun and secondary are not touched and have to come through the accept unchanged.
TEST_F(HangarTest, SetUpFromHornetStepsSixShipsOnToRaptorAndStoresItOnAccept)
{
    StandInControllers();
    PersistentHarness();
    EmptyRooms({rm_Hub});
    PlaceObject(obj_Temp_Setup, 600, 368);
    PlaceObject(obj_Temp_Setup_Stats, 200, 544);
    double storedAtLeave = -1, skinAtLeave = -1, gunAtLeave = -1, secondaryAtLeave = -1;
    // Read at the moment the room change is asked for, which proves that the loadout is stored
    // before the screen is left and not some time after.
    SpyOn("room_goto", [&] {
        storedAtLeave = Value(of(obj_Player_Info)[player_Ship]).Real();
        skinAtLeave = Value(of(obj_Player_Info)[player_skin]).Real();
        gunAtLeave = Value(of(obj_Player_Info)[turret_gun_num]).Real();
        secondaryAtLeave = Value(of(obj_Player_Info)[secondary_num]).Real();
    });
    std::vector<double> opened;
    double x0 = -1, y0 = -1, viewW = -1, viewH = -1, hud = -1, gunSwitch = -1;
    std::string skin, armour, speed, turrets, upgrade, anim;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        SetUpScreenSettings(0, 1, 0);
        of(obj_Player_Info)[player_Ship] = 4;
        of(obj_Player_Info)[player_skin] = 2;
        of(obj_Player_Info)[turret_gun_num] = 3;
        of(obj_Player_Info)[secondary_num] = 1;
        // Both are set to 1 so that the zeros read in step 1 show that the screen itself has
        // cleared them.
        global.HUD_CREATE = 1;
        global.HC_GUNSWITCH = 1;
    });
    Steps([&](int step) {
        Value screen = First(obj_Temp_Setup);
        if (step == 1) {
            // The four rows in order: ship, skin, turret gun, secondary.
            for (int i = 0; i < 4; ++i) opened.push_back(Value(of(screen)[ptr_list][i]).Real());
            x0 = Value(of(screen)[kit::vars::x]).Real();
            y0 = Value(of(screen)[kit::vars::y]).Real();
            viewW = Value(view_wview[0]).Real();
            viewH = Value(view_hview[0]).Real();
            hud = Value(global.HUD_CREATE).Real();
            gunSwitch = Value(global.HC_GUNSWITCH).Real();
        }
        // One press in each of six steps, so each is a separate press of the key. Reading waits
        // until step 10 to let the art and the panel catch up.
        if (step >= 1 && step <= 6) Press(vk_up);
        if (step == 10) {
            skin = Attachment(screen, "ship_skin");
            Value stats = First(obj_Temp_Setup_Stats);
            armour = Attachment(stats, "Armour");
            speed = Attachment(stats, "Speed");
            turrets = Attachment(stats, "Turrets");
            upgrade = Attachment(stats, "Upgrade");
            anim = Animation(screen);
            Press(vk_enter);
        }
    });
    RunCatalogue(14);
    EXPECT_EQ(opened, (std::vector<double>{1, 2, 3, 1})); // Hornet, skin 2, Shotgun, Missile
    // The object was placed at (600, 368), but it has to move itself to the middle of the view.
    EXPECT_EQ(x0, viewW * 0.5);
    EXPECT_EQ(y0, viewH * 0.5);
    EXPECT_EQ(hud, 0);
    EXPECT_EQ(gunSwitch, 0);
    // The attachment's name joins the ship's name and the skin number, here Raptor and 2.
    EXPECT_EQ(skin, "Raptor2");
    EXPECT_EQ(anim, "scroll0");
    // The same figures that the panel's own test expects for position 7, so the panel has followed
    // the screen's stepping.
    EXPECT_EQ((std::vector<std::string>{armour, speed, turrets, upgrade}), (std::vector<std::string>{"9", "1", "4", "5"}));
    ASSERT_EQ(CallsOf("room_goto").size(), 1u);
    EXPECT_EQ(CallsOf("room_goto")[0][0], std::to_string(rm_Hub));
    EXPECT_EQ(storedAtLeave, 7); // Raptor's ship number
    EXPECT_EQ(skinAtLeave, 2);
    EXPECT_EQ(gunAtLeave, 3);
    EXPECT_EQ(secondaryAtLeave, 1);
    EXPECT_TRUE(NoErrors()) << console;
}

// The order of ships on the screen is not that of their numbers: stored ship 4 opens at position 1
// and ship 1 at position 6. Accepting without a change has to translate back to the number that
// came in.
TEST_F(HangarTest, SetUpOpensOnTheStoredShipAndAcceptStoresTheShipNumberOfThePosition)
{
    StandInControllers();
    EmptyRooms({rm_Hub});
    SpyOn("room_goto");
    struct Case {
        double stored; // player_Ship on entering
        double position;
        double acceptedAs; // player_Ship after accepting that position unchanged
    };
    // Ship number 11 has no position, so the screen opens at 0, and accepting then stores ship 0
    // in its place.
    const std::vector<Case> cases = {{4, 1, 4}, {8, 2, 8}, {1, 6, 1}, {6, 8, 6}, {7, 7, 7}, {0, 0, 0}, {11, 0, 0}};
    std::vector<double> positions, accepted;
    double outside = -1;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        SetUpScreenSettings(0, 1, 0);
    });
    Steps([&](int step) {
        if (step != 2) return;
        for (const Case& c : cases) {
            of(obj_Player_Info)[player_Ship] = c.stored;
            Value screen = instance_create(600, 368, obj_Temp_Setup);
            positions.push_back(Value(of(screen)[ptr_list][0]).Real());
            // The accept's alarm, raised directly so that no key press or waiting is needed.
            Perform(screen, ev_alarm, 10);
            // Left pending, the room change would end this room before the remaining cases had
            // run.
            g_Core.pendingRoom = ROOM_NONE; // only looked at
            accepted.push_back(Value(of(obj_Player_Info)[player_Ship]).Real());
            WITH(screen) { instance_destroy(); }
        }
        // A position outside the catalogue leaves the stored ship as it was.
        of(obj_Player_Info)[player_Ship] = 5;
        Value screen = instance_create(600, 368, obj_Temp_Setup);
        // Positions run from 0 to 8, so 9 is the first one past the end.
        of(screen)[ptr_list][0] = 9;
        Perform(screen, ev_alarm, 10);
        g_Core.pendingRoom = ROOM_NONE;
        outside = Value(of(obj_Player_Info)[player_Ship]).Real();
        WITH(screen) { instance_destroy(); }
    });
    RunCatalogue(2);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(positions[i], cases[i].position) << "stored ship " << cases[i].stored;
        EXPECT_EQ(accepted[i], cases[i].acceptedAs) << "stored ship " << cases[i].stored;
    }
    EXPECT_EQ(outside, 5);
    // The accept with the position out of range still leaves for the hub; it only skips storing
    // the ship. That makes 7 + 1 calls.
    EXPECT_EQ(CallsOf("room_goto").size(), cases.size() + 1);
    EXPECT_TRUE(NoErrors()) << console;
}

// Up and down change the value of the current row, left and right change the row.
TEST_F(HangarTest, SetUpRowsAndValuesWrapAtBothEnds)
{
    StandInControllers();
    PlaceObject(obj_Temp_Setup, 600, 368);
    PlaceObject(obj_Temp_Setup_Stats, 200, 544);
    // A valueAfter of -1 marks a case that only moves between rows, where the value is not
    // compared.
    struct Case {
        int row, value, key;
        int rowAfter, valueAfter;
    };
    // The highest values are 8 for ship and skin, 6 for the gun and 4 for the secondary, and one
    // step up from any of them gives 0. Rows wrap in the same way: right from row 3 leads to row
    // 0, left from row 0 to row 3.
    const std::vector<Case> cases = {
        {0, 8, vk_up, 0, 0},   {0, 0, vk_down, 0, 8}, {3, 4, vk_up, 3, 0},   {2, 6, vk_up, 2, 0},
        {1, 8, vk_up, 1, 0},   {1, 0, vk_down, 1, 8}, {3, 1, vk_right, 0, -1}, {0, 1, vk_left, 3, -1},
        {2, 3, vk_right, 3, -1},
    };
    std::vector<int> rows, values;
    std::vector<std::string> animations;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        SetUpScreenSettings(0, 1, 0);
    });
    Steps([&](int step) {
        Value screen = First(obj_Temp_Setup);
        // Each case: set at step 4k + 2, pressed, read at 4k + 5 once the refresh has run.
        int k = (step - 2) / 4, phase = (step - 2) % 4;
        if (step < 2 || k >= int(cases.size())) return;
        const Case& c = cases[size_t(k)];
        if (phase == 0) {
            // Row and value are written directly, so each case starts from its own state whatever
            // the one before left behind.
            of(screen)[current] = c.row;
            of(screen)[ptr_list][c.row] = c.value;
            Press(c.key);
        }
        if (phase == 3) {
            rows.push_back(Value(of(screen)[current]).Int());
            values.push_back(c.valueAfter < 0 ? -1 : Value(of(screen)[ptr_list][c.row]).Int());
            animations.push_back(Animation(screen));
        }
    });
    // Nine cases give 38 steps. The last one is set in step 34 and read in step 37, so the run has
    // one step to spare.
    RunCatalogue(2 + 4 * int(cases.size()));
    ASSERT_EQ(rows.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rows[i], cases[i].rowAfter) << "case " << i;
        EXPECT_EQ(values[i], cases[i].valueAfter) << "case " << i;
        // The animation's name carries the number of the row, so it has to follow the row after
        // the press even when only a value changed.
        EXPECT_EQ(animations[i], "scroll" + std::to_string(cases[i].rowAfter)) << "case " << i;
    }
    EXPECT_TRUE(NoErrors()) << console;
}

// Three parts share one run: the art for each scheme, input with both schemes on and then on
// touch, and a step with accept and cancel together. Each part destroys its screen before the next
// begins, so no two of them answer the same input.
TEST_F(HangarTest, SetUpInputFollowsTheControlSchemesAndCancelWinsOverAccept)
{
    StandInControllers();
    PersistentHarness();
    EmptyRooms({rm_Hub});
    PlaceObject(obj_Temp_Setup_Stats, 200, 544);
    double storedAtLeave = -1;
    // Keeps the ship as it is stored when the screen leaves, which shows whether the accept had
    // already run.
    SpyOn("room_goto", [&] { storedAtLeave = Value(of(obj_Player_Info)[player_Ship]).Real(); });
    std::vector<std::string> art;
    double bothRows = -1, mobileRow = -1, mobileValue = -1;
    Value both, mobile;
    OnCreate([] {
        StartSettings();
        MakeControllers();
    });
    Steps([&](int step) {
        if (step == 1) {
            // The button art's letter: k, then g with the pad, and m over g on touch.
            const double schemes[4][3] = {{0, 1, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
            // Each row is pad, mouse, mobile. The art is read right after the creation, so the
            // letter has to be chosen there: {1, 0, 1} has pad and touch on and gives "accept_m".
            for (const auto& s : schemes) {
                SetUpScreenSettings(s[0], s[1], s[2]);
                Value screen = instance_create(600, 368, obj_Temp_Setup);
                art.push_back(Attachment(screen, "accept") + " " + Attachment(screen, "cancel"));
                WITH(screen) { instance_destroy(); }
            }
            // With both schemes on, the key and the pad each move the row in the same step, so one
            // press of both goes from row 0 to row 2.
            SetUpScreenSettings(1, 1, 0);
            both = instance_create(600, 368, obj_Temp_Setup);
            Press(vk_right);
            Pad({gp_padr});
        }
        if (step == 2) Pad({});
        if (step == 3) {
            bothRows = Value(of(both)[current]).Real();
            WITH(both) { instance_destroy(); }
            // On touch alone neither keyboard nor pad may do anything, so row and ship both have
            // to stay at 0 in spite of the four presses.
            SetUpScreenSettings(0, 0, 1);
            mobile = instance_create(600, 368, obj_Temp_Setup);
            Press(vk_right);
            Press(vk_up);
            Pad({gp_padr, gp_padu});
        }
        if (step == 4) Pad({});
        if (step == 5) {
            mobileRow = Value(of(mobile)[current]).Real();
            mobileValue = Value(of(mobile)[ptr_list][0]).Real();
            WITH(mobile) { instance_destroy(); }
            SetUpScreenSettings(0, 1, 0);
            Value screen = instance_create(600, 368, obj_Temp_Setup);
            of(screen)[ptr_list][0] = 2; // Kite, had accept run
            // Both keys go down in the same step and stay down until step 6, so the screen meets
            // accept and cancel at once.
            IO_OnKeyDown(vk_enter, false);
            IO_OnKeyDown(vk_backspace, false);
        }
        if (step == 6) {
            IO_OnKeyUp(vk_enter);
            IO_OnKeyUp(vk_backspace);
        }
    });
    RunCatalogue(9);
    EXPECT_EQ(art, (std::vector<std::string>{"accept_k cancel_k", "accept_g cancel_g", "accept_m cancel_m", "accept_m cancel_m"}));
    EXPECT_EQ(bothRows, 2);
    EXPECT_EQ(mobileRow, 0);
    EXPECT_EQ(mobileValue, 0);
    ASSERT_EQ(CallsOf("room_goto").size(), 1u);
    // Had the accept stored position 2, ship number 8 would be read here.
    EXPECT_EQ(storedAtLeave, 0); // the cancel's change ended the step before the accept's alarm
    EXPECT_TRUE(NoErrors()) << console;
}

// The expected places are worked out from the bones of the running screen, so the test holds for
// other skeleton data as long as the offsets from bone to label stay the same.
TEST_F(HangarTest, SetUpDrawsItsLabelsBesideTheBonesFromTheThirdStep)
{
    Drawing();
    StandInControllers();
    PlaceObject(obj_Temp_Setup, 600, 368);
    PlaceObject(obj_Temp_Setup_Stats, 200, 544);
    SpyOn("draw_text");
    std::vector<size_t> callsBefore;
    double shipX = 0, shipY = 0, weaponX = 0, weaponY = 0, secX = 0, secY = 0;
    double anchorX = -1, anchorY = -1;
    std::vector<std::vector<std::string>> expected;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        SetUpScreenSettings(0, 1, 0);
        of(obj_Player_Info)[player_Ship] = 2; // Hawk
        of(obj_Player_Info)[turret_gun_num] = 4;
        of(obj_Player_Info)[secondary_num] = 2;
    });
    Steps([&](int step) {
        callsBefore.push_back(CallsOf("draw_text").size());
        if (step == 4) {
            Value screen = First(obj_Temp_Setup);
            // The screen's own anchor for the ship label, compared below with the bone's place
            // before any text offset is added.
            anchorX = Value(of(screen)[ship_xl]).Real();
            anchorY = Value(of(screen)[ship_yl]).Real();
            Value map = ds_map_create();
            WITH(screen)
            {
                // Has to stay inside the WITH block, where x and y are the screen's own. The map
                // is cleared before each bone, so a value of the last one cannot be taken for this
                // one's.
                auto bone = [&](const char* name, double& bx, double& by) {
                    ds_map_clear(map);
                    skeleton_bone_state_get(name, map);
                    bx = Value(x + Value(ds_map_find_value(map, "worldX"))).Real();
                    by = Value(y + Value(ds_map_find_value(map, "worldY"))).Real();
                };
                bone("ship", shipX, shipY);
                bone("weapon", weaponX, weaponY);
                bone("sec", secX, secY);
            }
            ds_map_destroy(map);
            // The recorded arguments are texts, so the expected coordinates are turned into text
            // too, through the runtime's own string().
            auto text = [](double v) { return Value(string(v)).Text(); };
            // Every label sits 12 below its bone, but the distance to the right differs: 32 for
            // the ship, 30 for the weapon and 24 for the secondary.
            expected = {{text(shipX + 32), text(shipY + 12), "Hawk"},
                        {text(weaponX + 30), text(weaponY + 12), "Beam Laser"},
                        {text(secX + 24), text(secY + 12), "Cluster Bomb"}};
        }
    });
    RunCatalogue(5);
    std::vector<std::vector<std::string>> calls = CallsOf("draw_text");
    // Frames before the labels: "Placeholder Screen" alone; then three labels before it.
    ASSERT_GE(calls.size(), 6u);
    // The six calls asked for above are two frames with the placeholder alone and one full frame
    // of three labels and the placeholder.
    EXPECT_EQ(calls[0], (std::vector<std::string>{"525", "620", "Placeholder Screen"}));
    EXPECT_EQ(calls[1][2], "Placeholder Screen");
    EXPECT_EQ(anchorX, shipX);
    EXPECT_EQ(anchorY, shipY);
    std::vector<std::vector<std::string>> labels;
    for (const auto& call : calls)
        if (call[2] != "Placeholder Screen") labels.push_back(call);
    ASSERT_GE(labels.size(), 3u);
    // The labels are drawn again in later frames; the first three are one full set, in the order
    // ship, weapon, secondary.
    labels.resize(3);
    EXPECT_EQ(labels, expected);
    EXPECT_NE(shipY, weaponY); // the bones stand apart, so the labels do
    EXPECT_TRUE(NoErrors()) << console;
}

// Ship is written into the panel and its alarm raised by hand, so the figures are checked without
// a set-up screen. They are read from the attachments in the order armour, speed, turrets,
// upgrade.
TEST_F(HangarTest, StatisticsPanelShowsTheFiguresOfTheWholePosition)
{
    StandInControllers();
    PlaceObject(obj_Temp_Setup_Stats, 200, 544);
    struct Case {
        double ship;
        std::vector<std::string> figures;
    };
    // 4.6 lies between two positions and 12 is past the last one, 8. Both are expected to show the
    // figures 3, 7, 1 and 2.
    const std::vector<Case> cases = {{7, {"9", "1", "4", "5"}}, {0, {"1", "4", "1", "1"}}, {8, {"7", "2", "2", "4"}},
                                     {4.6, {"3", "7", "1", "2"}}, {12, {"3", "7", "1", "2"}}};
    std::vector<std::vector<std::string>> shown;
    OnCreate([] { StartSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        Value panel = First(obj_Temp_Setup_Stats);
        for (const Case& c : cases) {
            of(panel)[ship] = c.ship;
            Perform(panel, ev_alarm, 0);
            shown.push_back({Attachment(panel, "Armour"), Attachment(panel, "Speed"), Attachment(panel, "Turrets"),
                             Attachment(panel, "Upgrade")});
        }
    });
    RunCatalogue(2);
    // Checked before the loop, which indexes shown by case.
    ASSERT_EQ(shown.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(shown[i], cases[i].figures) << "ship " << cases[i].ship;
    EXPECT_TRUE(NoErrors()) << console;
}
