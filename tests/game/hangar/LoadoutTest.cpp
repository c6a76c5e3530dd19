// The loadout computer: the offered lists and the choices it opens on, the descriptions by index, stepping
// with the mouse's arrows and the pad's row cursor (the equipment slots passing over each other), closing,
// the opening and closing animation chain, the first-visit tutorial flag, and the drawing of an open panel.
#include "tests/game/hangar/HangarFixture.h"

namespace {
std::vector<double> Array(const kit::Value& instance, const kit::InstanceVar& var)
{
    using namespace kit;
    std::vector<double> out;
    Value a = of(instance)[var];
    for (int i = 0; i < Value(array_length_1d(a)).Int(); ++i) out.push_back(Value(a[i]).Real());
    return out;
}

void Names()
{
    using namespace kit;
    const char* primaries[7] = {"40mm Machine gun", "Shotgun", "Pulse Laser", "Beam Laser", "Plasma Thrower", "Lighting Gun", "60mm Cannon"};
    const char* secondaries[7] = {"Small Bomb", "Missile", "Large Bomb", "Rockets", "Cluster Bomb", "Phase Missile", "Seeker Swarm"};
    const char* equipment[9] = {"Shield", "Afterburner", "Stealth", "Weapon Overdrive", "Gun Turret", "Laser Turret", "Gun Drone", "Dervish", "Repair Kit"};
    for (int i = 0; i < 7; ++i) of(obj_ControlPanel)[primary_weapon_name][i] = primaries[i];
    for (int i = 0; i < 7; ++i) of(obj_ControlPanel)[secondary_weapon_name][i] = secondaries[i];
    for (int i = 0; i < 9; ++i) of(obj_ControlPanel)[equipment_name][i] = equipment[i];
}
} // namespace

TEST_F(HangarTest, LoadoutOffersTheUnlockedIndicesAndOpensOnTheProfilesWeapons)
{
    StandInControllers();
    DescriptionFiles(4);
    std::vector<double> primaries, secondaries, equipment, emptyPrimary;
    double primaryAt = -1, secondaryAt = -1, notOffered = -1, slots = -1;
    std::string desc3, desc10, descEquip;
    OnCreate([] {
        StartSettings();
        MakeControllers(2);
    });
    Steps([&](int step) {
        if (step != 2) return;
        of(obj_Player_Info)[turret_gun_num] = 6;
        of(obj_Player_Info)[secondary_num] = 1;
        Value loadout = instance_create(305, 719, obj_Loadout);
        primaries = Array(loadout, primary);
        secondaries = Array(loadout, secondary);
        equipment = Array(loadout, equip);
        primaryAt = Value(of(loadout)[primary_num]).Real();
        secondaryAt = Value(of(loadout)[secondary_num]).Real();
        slots = Value(of(loadout)[equip_num]).Real();
        desc3 = Value(of(loadout)[desc_primary][3]).Text();
        desc10 = Value(of(loadout)[desc_primary][10]).Text();
        descEquip = Value(of(loadout)[desc_equip][1]).Text();
        WITH(loadout) { instance_destroy(); }
        // A weapon that is not offered opens on the first; nothing unlocked offers index 0 alone.
        of(obj_Player_Info)[turret_gun_num] = 5;
        for (int i = 0; i < 16; ++i) of(obj_ControlPanel)[primary_weapon_unlocked][i] = 0;
        loadout = instance_create(305, 719, obj_Loadout);
        notOffered = Value(of(loadout)[primary_num]).Real();
        emptyPrimary = Array(loadout, primary);
    });
    RunCatalogue(2);
    EXPECT_EQ(primaries, (std::vector<double>{0, 1, 2, 6}));
    EXPECT_EQ(secondaries, (std::vector<double>{0, 1}));
    EXPECT_EQ(equipment, (std::vector<double>{0, 1, 4}));
    EXPECT_EQ(primaryAt, 3);
    EXPECT_EQ(secondaryAt, 1);
    EXPECT_EQ(slots, 2);
    EXPECT_EQ(desc3, "Primary 3");
    EXPECT_EQ(desc10, ""); // past the file's four lines: no description, said once a file
    EXPECT_EQ(Said("desc_primary.txt has 4 of the 11 lines it is read for: the entries it lacks have no description"), 1u)
        << console;
    EXPECT_EQ(descEquip, "Equipment 1");
    EXPECT_EQ(notOffered, 0);
    EXPECT_EQ(emptyPrimary, (std::vector<double>{0}));
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, LoadoutWithoutDescriptionFilesSaysEachOnceAndShowsNoDescriptions)
{
    StandInControllers();
    std::string desc;
    OnCreate([] {
        StartSettings();
        MakeControllers();
    });
    Steps([&](int step) {
        if (step != 2) return;
        desc = Value(of(instance_create(305, 719, obj_Loadout))[desc_secondary][4]).Text();
        instance_create(305, 719, obj_Loadout); // a second read says nothing more
    });
    RunCatalogue(2);
    EXPECT_EQ(desc, "");
    for (const char* file : {"desc_primary.txt", "desc_secondary.txt", "desc_equip.txt"})
        EXPECT_EQ(Said(std::string("Data/") + file + " is missing or cannot be read: the entries it lacks have no description"), 1u)
            << file << "\n" << console;
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, LoadoutPadCursorStepsRowsAndTheEquipmentSlotsPassOverEachOther)
{
    StandInControllers();
    DescriptionFiles();
    struct Case {
        double slots, row;
        double s, o; // the row's position and the other slot's (equipment rows)
        int button;
        double rowAfter, sAfter;
    };
    const std::vector<Case> cases = {
        {2, 2, 0, 0, gp_padr, 2, 1}, {2, 2, 1, 2, gp_padr, 2, 0}, {2, 2, 0, 2, gp_padl, 2, 1},
        {2, 2, 0, 1, gp_padr, 2, 2}, {2, 3, 2, 0, gp_padr, 3, 1}, {2, 3, 1, 0, gp_padl, 3, 2},
        {0, 0, 3, -1, gp_padr, 0, 0}, {0, 0, 0, -1, gp_padl, 0, 3}, {1, 1, 1, -1, gp_padr, 1, 0},
        {0, 1, 0, -1, gp_padd, 0, -1}, {0, 0, 0, -1, gp_padu, 1, -1}, {2, 0, 0, -1, gp_padu, 3, -1},
        {1, 2, 0, -1, gp_padd, 0, -1},
    };
    std::vector<double> rows, positions;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        global.GAMEPAD_CONTROLS = 1;
    });
    Value loadout;
    Steps([&](int step) {
        if (step == 1) {
            loadout = instance_create(305, 719, obj_Loadout);
            of(loadout)[AM_ON] = 1;
            Pad({});
            return;
        }
        size_t k = size_t((step - 2) / 3);
        int phase = (step - 2) % 3;
        if (k >= cases.size()) return;
        const Case& c = cases[k];
        kit::InstanceVar target = c.row == 0 ? primary_num : c.row == 1 ? secondary_num : c.row == 2 ? equip_1_num : equip_2_num;
        kit::InstanceVar otherSlot = c.row == 2 ? equip_2_num : equip_1_num;
        if (phase == 0) {
            of(loadout)[equip_num] = c.slots;
            of(loadout)[button_row] = c.row;
            of(loadout)[target] = c.s;
            if (c.o >= 0) of(loadout)[otherSlot] = c.o;
            Pad({c.button});
        }
        if (phase == 1) Pad({});
        if (phase == 2) {
            rows.push_back(Value(of(loadout)[button_row]).Real());
            positions.push_back(c.sAfter < 0 ? -1 : Value(of(loadout)[target]).Real());
        }
    });
    RunCatalogue(2 + 3 * int(cases.size()));
    ASSERT_EQ(rows.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rows[i], cases[i].rowAfter) << "case " << i;
        EXPECT_EQ(positions[i], cases[i].sAfter) << "case " << i;
    }
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, LoadoutMouseStepsTheShownRowsAndTheCloseHandsTheWeaponsOver)
{
    StandInControllers();
    DescriptionFiles();
    SpyOn("file_bin_open");
    double primaryAfter = -1, secondaryAfter = -1, hiddenEquip = -1, shownEquip = -1;
    double closedOn = -1, closedState = -1, gun = -1, bomb = -1, secondClick = -1;
    double tutorialFlag = -1, firstTime = -1;
    OnCreate([] {
        StartSettings();
        MakeControllers(0);
        global.CAMP_TUT_FIRST_TIME[3] = 1;
    });
    Value loadout;
    Steps([&](int step) {
        if (step == 1) {
            loadout = instance_create(305, 719, obj_Loadout);
            of(loadout)[AM_ON] = 1;
            Click(816, 212); // primary next, on the area's far corner
        }
        if (step == 2) {
            tutorialFlag = Value(global.HANGAR_TUT_MONITOR[1]).Real();
            firstTime = Value(global.CAMP_TUT_FIRST_TIME[3]).Real();
            Click(702, 268); // secondary previous: 0 wraps to the last
        }
        if (step == 3) Click(765, 393); // equipment slot 1 next: no slot on this ship
        if (step == 4) {
            primaryAfter = Value(of(loadout)[primary_num]).Real();
            secondaryAfter = Value(of(loadout)[secondary_num]).Real();
            hiddenEquip = Value(of(loadout)[equip_1_num]).Real();
            of(loadout)[equip_num] = 1;
            Click(765, 393);
        }
        if (step == 5) {
            shownEquip = Value(of(loadout)[equip_1_num]).Real();
            Click(145, 541);
        }
        if (step == 6) {
            closedOn = Value(of(loadout)[AM_ON]).Real();
            closedState = Value(of(loadout)[STATE]).Real();
            gun = Value(of(obj_Player_Info)[turret_gun_num]).Real();
            bomb = Value(of(obj_Player_Info)[secondary_num]).Real();
            Click(765, 141); // while closing: nothing
        }
        if (step == 7) secondClick = Value(of(loadout)[primary_num]).Real();
    });
    RunCatalogue(7);
    EXPECT_EQ(tutorialFlag, 1);
    EXPECT_EQ(firstTime, 0);
    EXPECT_EQ(primaryAfter, 1);
    EXPECT_EQ(secondaryAfter, 1);
    EXPECT_EQ(hiddenEquip, 0);
    EXPECT_EQ(shownEquip, 2); // slot 2 opened on the profile's item 1, so slot 1 passes over it
    EXPECT_EQ(closedOn, 0);
    EXPECT_EQ(closedState, 0);
    EXPECT_EQ(gun, 1);  // position 1 of 0, 1, 2, 6
    EXPECT_EQ(bomb, 1); // position 1 of 0, 1
    EXPECT_EQ(secondClick, 1);
    size_t saves = 0;
    for (const auto& call : CallsOf("file_bin_open"))
        if (call[0].find("shpset") != std::string::npos) ++saves;
    EXPECT_EQ(saves, 1u);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, LoadoutOpensAndClosesThroughItsAnimationChainAndDrawsWhileOpen)
{
    Drawing(); // the draw events need the graphics device; one step is run
    StandInControllers();
    DescriptionFiles();
    PlaceObject(obj_Loadout, 305, 719);
    SpyOn("draw_text");
    SpyOn("draw_sprite");
    std::vector<std::string> chain;
    std::string startedOn, closeArt, padArt;
    size_t textsWhileFolded = 0, spritesWhileFolded = 0;
    std::vector<std::string> padMarkers;
    OnCreate([] {
        StartSettings();
        MakeControllers(0);
        Names();
        global.MAIN_SCREEN_ON = 1;
    });
    Steps([&](int step) {
        if (step != 1) return;
        Value loadout = First(obj_Loadout);
        startedOn = Animation(loadout);
        Perform(loadout, ev_draw, 0);
        textsWhileFolded = CallsOf("draw_text").size();
        spritesWhileFolded = CallsOf("draw_sprite").size();
        // The chain by the animation that ended and the wanted state.
        struct Link {
            const char* ended;
            int user; // the event raised first: 0 open, 1 close
        };
        for (Link l : {Link{"idle_off", 1}, {"idle_off", 0}, {"on", 1}, {"on", 0}, {"idle_on", 1}, {"idle_on", 0},
                       {"off", 1}, {"off", 0}}) {
            Perform(loadout, ev_other, ev_user0 + l.user);
            of(loadout)[AM_ON] = 0;
            global.MAIN_SCREEN_ON = 0;
            EndAnimation(loadout, l.ended);
            chain.push_back(Animation(loadout) + " " + Value(of(loadout)[AM_ON]).Text() + " " + Value(global.MAIN_SCREEN_ON).Text());
        }
        closeArt = Attachment(loadout, "CLOSE");
        // Open, under mouse controls: the arrows of the two weapon rows and the texts.
        of(loadout)[AM_ON] = 1;
        Perform(loadout, ev_draw, 0);
        // Under the pad with two slots and the cursor on row 3: the markers beside it, no arrows.
        global.GAMEPAD_CONTROLS = 1;
        Perform(loadout, ev_other, ev_user0);
        padArt = Attachment(loadout, "CLOSE");
        of(loadout)[equip_num] = 2;
        of(loadout)[button_row] = 3;
        size_t before = CallsOf("draw_sprite").size();
        Perform(loadout, ev_draw, 0);
        std::vector<std::vector<std::string>> drawn = CallsOf("draw_sprite");
        for (size_t i = before; i < drawn.size(); ++i) padMarkers.push_back(drawn[i][0] + "@" + drawn[i][2] + "," + drawn[i][3]);
    });
    RunCatalogue(1);
    EXPECT_EQ(startedOn, "idle_off");
    EXPECT_EQ(textsWhileFolded, 0u);
    EXPECT_EQ(spritesWhileFolded, 0u);
    EXPECT_EQ(chain, (std::vector<std::string>{"idle_off 0 0", "on 0 0", "off 1 0", "idle_on 1 0", "off 0 0",
                                               "idle_on 0 0", "idle_off 0 1", "on 0 1"}));
    EXPECT_EQ(closeArt, "CLOSE");
    EXPECT_EQ(padArt, "CLOSE_GP");
    std::vector<std::string> texts;
    for (const auto& call : CallsOf("draw_text")) texts.push_back(call[2]);
    ASSERT_GE(texts.size(), 5u);
    texts.resize(5);
    EXPECT_EQ(texts, (std::vector<std::string>{"Primary Weapon", "Secondary Weapon", "No Equipment Slot Available",
                                               "40mm Machine gun", "Small Bomb"}));
    std::vector<std::vector<std::string>> sprites = CallsOf("draw_sprite");
    ASSERT_GE(sprites.size(), 4u);
    EXPECT_EQ(sprites[0], (std::vector<std::string>{std::to_string(spr_Loadout_Left), "0", "702", "141"}));
    EXPECT_EQ(sprites[3], (std::vector<std::string>{std::to_string(spr_Loadout_Right), "0", "765", "268"}));
    EXPECT_EQ(padMarkers, (std::vector<std::string>{std::to_string(spr_Loadout_Left_GP) + "@702,513",
                                                    std::to_string(spr_Loadout_Right_GP) + "@765,513"}));
    EXPECT_TRUE(NoErrors()) << console;
}

// The equipment fitted in the hangar is the profile's after the close, in the ship file the mission's load
// reads back, and what the panel opens on next time; a slot the ship lacks keeps the profile's item.
TEST_F(HangarTest, LoadoutHandsTheFittedEquipmentToTheProfileAndTheShipFile)
{
    StandInControllers();
    DescriptionFiles();
    double fitted1 = -1, fitted2 = -1, loaded1 = -1, loaded2 = -1, reopened1 = -1, reopened2 = -1;
    double oneSlot1 = -1, oneSlot2 = -1;
    std::vector<int> shipFile;
    OnCreate([] {
        StartSettings();
        MakeControllers(2);
    });
    Value loadout;
    Steps([&](int step) {
        if (step == 1) {
            loadout = instance_create(305, 719, obj_Loadout);
            of(loadout)[AM_ON] = 1;
            Click(765, 393); // slot 1 next: from item 0 past slot 2's item 1 to item 4
        }
        if (step == 2) Click(765, 513); // slot 2 next: from item 1 past slot 1's item 4, wrapping to item 0
        if (step == 3) Click(145, 541); // close
        if (step == 4) {
            fitted1 = Value(of(obj_Player_Info)[equip_1_num]).Real();
            fitted2 = Value(of(obj_Player_Info)[equip_2_num]).Real();
            Value ship = file_bin_open(working_directory + "Campaign/16/shpset16.shp", 0);
            for (Value n = file_bin_size(ship); shipFile.size() < size_t(n.Int());) shipFile.push_back(Value(file_bin_read_byte(ship)).Int());
            file_bin_close(ship);
            // The mission's load of the slot gives the fitted items back.
            of(obj_Player_Info)[equip_1_num] = 7;
            of(obj_Player_Info)[equip_2_num] = 8;
            CallScript("load_ship_setup");
            loaded1 = Value(of(obj_Player_Info)[equip_1_num]).Real();
            loaded2 = Value(of(obj_Player_Info)[equip_2_num]).Real();
            WITH(loadout) { instance_destroy(); }
            loadout = instance_create(305, 719, obj_Loadout);
            reopened1 = Value(of(loadout)[equip_1_num]).Real();
            reopened2 = Value(of(loadout)[equip_2_num]).Real();
            // A ship with one slot: the close fits slot 1 alone.
            of(loadout)[equip_num] = 1;
            of(loadout)[AM_ON] = 1;
            Click(765, 393); // slot 1 next: from item 4 (position 2) wrapping to item 0, taken by slot 2: item 1
        }
        if (step == 5) Click(145, 541);
        if (step == 6) {
            oneSlot1 = Value(of(obj_Player_Info)[equip_1_num]).Real();
            oneSlot2 = Value(of(obj_Player_Info)[equip_2_num]).Real();
        }
    });
    RunCatalogue(6);
    EXPECT_EQ(fitted1, 4);
    EXPECT_EQ(fitted2, 0);
    EXPECT_EQ(shipFile, (std::vector<int>{0, 0, 0, 4, 0}));
    EXPECT_EQ(loaded1, 4);
    EXPECT_EQ(loaded2, 0);
    EXPECT_EQ(reopened1, 2); // item 4 is the third offered
    EXPECT_EQ(reopened2, 0);
    EXPECT_EQ(oneSlot1, 1);
    EXPECT_EQ(oneSlot2, 0);
    EXPECT_TRUE(NoErrors()) << console;
}
