// The hangar's side walls and its rooms' code: the exit to the campaign's map, the barred and the granted
// loadout button, the launch with its payment and switches, and the hangar and failed rooms' creation code.
#include "tests/game/hangar/HangarFixture.h"

// Checks the hangar's side walls by giving a press in one step, making a wall in the next and
// running its Step event by hand, then reading the globals, instance variables and spied calls it
// leaves. The room creation code is called directly with the harness instance as its self, while
// the last test places both walls in the room and lets them run and draw by themselves. Results
// are copied into locals inside the step callback and compared after RunCatalogue returns, since
// the instances exist only while the game runs. The steps of a test therefore depend on each
// other, and their order matters.
void rux_Room_rm_Main_Screen_Create(CInstance* self, CInstance* other);
void rux_RoomCC_rm_Main_Screen_4186_Create(CInstance* self, CInstance* other);
void rux_Room_rm_Failed_Create(CInstance* self, CInstance* other);

namespace {
// Looks the instance up by its id and passes it as both self and other. The assertion only leaves
// this function: a test whose instance is missing fails but runs on, with its results at their
// starting values.
void RunCode(void (*code)(CInstance*, CInstance*), const kit::Value& instance)
{
    CInstance* target = Instance_FindById(instance.Int());
    ASSERT_NE(target, nullptr);
    code(target, target);
}
} // namespace

namespace {
// Inside a callback, in the step after a press: a wall made now (so that the step pass does not visit it)
// runs its Step on that press; a room change it asks for is only looked at.
kit::Value StepNewWall(int32_t object, double x)
{
    using namespace kit;
    // The step event is performed at once, so the wall sees the press given in the step before. An
    // instance left to the next step pass would come too late for that press.
    Value wall = instance_create(x, 0, object);
    WITH(wall) { event_perform(ev_step, ev_step_normal); }
    // The spy on room_goto still calls the real function after recording the call, so a request
    // can be pending here. It is dropped to keep the harness room running for the later steps.
    g_Core.pendingRoom = ROOM_NONE;
    return wall;
}
} // namespace

TEST_F(HangarTest, LeftWallExitsToTheCampaignMapAndOpensTheLoadoutOnlyWhenGranted)
{
    StandInControllers();
    DescriptionFiles();
    EmptyRooms({rm_Camp_Ceres, rm_Camp_Mars});
    SpyOn("room_goto");
    SpyOn("file_bin_open");
    struct Exit {
        double campaign;
        int x, y; // a corner of the exit
        std::string room;
    };
    // The points are the four corners of the rectangle from (107, 83) to (261, 174), so its edges
    // must count as inside. Campaign 1.9 must lead to Mars as 1 does: the fraction is dropped, for
    // rounding would give 2, which has no map. Campaigns 2 and -1 ask for no room, so only the
    // save counted later shows that their clicks hit.
    const std::vector<Exit> exits = {{0, 107, 174, std::to_string(rm_Camp_Ceres)}, {1, 261, 83, std::to_string(rm_Camp_Mars)},
                                     {1.9, 261, 174, std::to_string(rm_Camp_Mars)}, {2, 107, 83, "none"},
                                     {-1, 107, 83, "none"}};
    std::vector<std::string> gone;
    size_t savesAtExits = 0;
    // The results start at -1, which no check expects, so a step that never ran cannot pass as a
    // zero.
    double barredFocus = -1, barredState = -1, openFocus = -1, openState = -1, slots = -1, listState = -1, listText = -1;
    double tutorialExit = -1, padExit = -1, unfocusedExit = -1;
    Value loadout, list;
    OnCreate([] {
        StartSettings();
        MakeControllers(1);
        // Slot 3 gets the value 2 and ship_Num picks slot 3, so the loadout's equip_num must
        // become 2 when the wall opens it.
        of(obj_Player_Info)[ship_data_equip][3] = 2;
        of(obj_Player_Info)[ship_Num] = 3;
        global.MAIN_SCREEN_ON = 1;
    });
    Steps([&](int step) {
        int k = (step - 1) / 2;
        if (step == 1) {
            loadout = instance_create(305, 719, obj_Loadout);
            list = instance_create(630, -1, obj_Objective_List);
        }
        // Each exit takes two steps: the odd one sets the campaign and clicks, the even one lets a
        // new wall answer. Steps 1 and 2 give k = 0, steps 9 and 10 give k = 4, and from step 11
        // on the code below runs with s = 1.
        if (k < int(exits.size())) {
            const Exit& e = exits[size_t(k)];
            if ((step - 1) % 2 == 0) {
                of(obj_ControlPanel)[campaign_current] = e.campaign;
                Click(e.x, e.y);
            } else {
                // The count before the wall's step tells a new call from an old one: without it,
                // an exit that leads nowhere would report the room of the exit before it.
                size_t before = CallsOf("room_goto").size();
                Value wall = StepNewWall(obj_Main_Screen_Control_Left, 0);
                gone.push_back(CallsOf("room_goto").size() == before ? "none" : CallsOf("room_goto").back()[0]);
                // The wall is ended at once, so that it does not answer the clicks of later steps
                // in the normal step pass.
                WITH(wall) { instance_destroy(); }
            }
            return;
        }
        int s = step - 2 * int(exits.size());
        if (s == 1) {
            // Counted before the loadout clicks below, so that only the saves made by the five
            // exits are in the sum.
            for (const auto& call : CallsOf("file_bin_open"))
                if (call[0].find("shpset") != std::string::npos) ++savesAtExits;
            global.LOADOUT_ACCESS = 0;
            Click(100, 600);
        }
        if (s == 2) {
            // The click fell on the loadout button while access was 0: the focus must stay at 1
            // and the panel's STATE at 0.
            Value wall = StepNewWall(obj_Main_Screen_Control_Left, 0);
            barredFocus = Value(global.MAIN_SCREEN_ON).Real();
            barredState = Value(of(loadout)[STATE]).Real();
            WITH(wall) { instance_destroy(); }
            global.LOADOUT_ACCESS = 1;
            // The list is switched on first, so that the zeros read in the next step show that the
            // wall turned it off.
            of(list)[STATE] = 1;
            of(list)[TEXT_ON] = 1;
            // This is the lower right corner of the button, the same (221, 644) at which the cover
            // drawn over the barred button ends.
            Click(221, 644);
        }
        if (s == 3) {
            // StepNewWall does not fit here: the wall needs its links to the list and the loadout
            // after it is made and before its Step runs. In the hangar room the instance's
            // creation code sets the same two variables.
            Value wall = instance_create(0, 0, obj_Main_Screen_Control_Left);
            of(wall)[obj_list] = list;
            of(wall)[loadout_panel] = loadout;
            WITH(wall) { event_perform(ev_step, ev_step_normal); }
            openFocus = Value(global.MAIN_SCREEN_ON).Real();
            openState = Value(of(loadout)[STATE]).Real();
            slots = Value(of(loadout)[equip_num]).Real();
            listState = Value(of(list)[STATE]).Real();
            listText = Value(of(list)[TEXT_ON]).Real();
            WITH(wall) { instance_destroy(); }
            // The mouse wants the focus: a click on the exit now does nothing.
            Click(107, 83);
        }
        if (s == 4) {
            size_t before = CallsOf("room_goto").size();
            Value wall = StepNewWall(obj_Main_Screen_Control_Left, 0);
            unfocusedExit = double(CallsOf("room_goto").size() - before);
            WITH(wall) { instance_destroy(); }
            // The pad's select exits without the focus, but not during the tutorial.
            global.GAMEPAD_CONTROLS = 1;
            global.TUTORIAL_ACTIVE = 1;
            // The last exit case left the campaign at -1, which leads to no room. Campaign 0 has a
            // map, so the pad's exit can show itself as a room_goto call.
            of(obj_ControlPanel)[campaign_current] = 0;
            Pad({gp_select});
        }
        if (s == 5) {
            size_t before = CallsOf("room_goto").size();
            WITH(StepNewWall(obj_Main_Screen_Control_Left, 0)) { instance_destroy(); }
            tutorialExit = double(CallsOf("room_goto").size() - before);
            global.TUTORIAL_ACTIVE = 0;
            // The count is taken again, so that the second wall is measured alone. Both walls run
            // in the same step and see the same press of select; only TUTORIAL_ACTIVE differs
            // between them.
            before = CallsOf("room_goto").size();
            WITH(StepNewWall(obj_Main_Screen_Control_Left, 0)) { instance_destroy(); }
            padExit = double(CallsOf("room_goto").size() - before);
            Pad({});
        }
    });
    // Two steps for each of the five exits and five for the rest, 15 in all. A new case in the
    // list moves the later steps along by itself.
    RunCatalogue(2 * int(exits.size()) + 5);
    std::vector<std::string> expected;
    for (const Exit& e : exits) expected.push_back(e.room);
    EXPECT_EQ(gone, expected);
    EXPECT_EQ(savesAtExits, exits.size()); // saved even where no room follows
    EXPECT_EQ(barredFocus, 1);
    EXPECT_EQ(barredState, 0);
    EXPECT_EQ(openFocus, 0);
    EXPECT_EQ(openState, 1);
    EXPECT_EQ(slots, 2);
    EXPECT_EQ(listState, 0);
    EXPECT_EQ(listText, 0);
    EXPECT_EQ(unfocusedExit, 0);
    EXPECT_EQ(tutorialExit, 0);
    EXPECT_EQ(padExit, 1);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, RightWallLaunchPaysTheCostSwitchesTheHudOnAndGoesToTheSelectedMission)
{
    StandInControllers();
    struct Seen {
        double points = 0, start = -1, hud = -1, gunSwitch = -1, campaignStart = -1, report = -1;
    };
    std::vector<Seen> launches;
    EmptyRooms({rm_Camp_Mars});
    // The spy runs this probe before it passes the call on, so the values are those at the moment
    // the wall asks for the room. A switch set only after room_goto would be seen with its old
    // value.
    SpyOn("room_goto", [&] {
        Seen s;
        s.points = Value(of(obj_ControlPanel)[resource_points]).Real();
        s.start = Value(of(obj_ControlPanel)[start_time]).Real();
        s.hud = Value(global.HUD_CREATE).Real();
        s.gunSwitch = Value(global.HC_GUNSWITCH).Real();
        s.campaignStart = Value(global.CAMPAIGN_START).Real();
        s.report = Value(global.GIVE_REPORT).Real();
        launches.push_back(s);
    });
    SpyOn("file_bin_open");
    double unfocused = -1;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        global.MAIN_SCREEN_ON = 1;
        global.HUD_CREATE = 0;
        global.HC_GUNSWITCH = 0;
        global.CAMPAIGN_START = 1;
        // The first launch is no replay and must ask for a report; the second runs with this at 1
        // and must not.
        global.MISSION_REPLAY = 0;
        of(obj_ControlPanel)[resource_points] = 5;
        // The cost is higher than the points on purpose: the launch is not refused and the balance
        // may go below zero. The first leaves 5 - 8 = -3 and the second -3 - 8 = -11.
        of(obj_ControlPanel)[resource_cost] = 8;
        of(obj_ControlPanel)[start_time] = 1234;
        of(obj_Objective_Controller)[selected_mission] = rm_Camp_Mars;
    });
    Steps([&](int step) {
        if (step == 1) Click(1000, 625); // the corner counts
        if (step == 2) {
            WITH(StepNewWall(obj_Main_Screen_Control_Right, 1280)) { instance_destroy(); }
            global.MISSION_REPLAY = 1;
            // The corner opposite the first click, so the two launches together show that the
            // button reaches from (1000, 625) to (1273, 720) with its edges.
            Click(1273, 720);
        }
        if (step == 3) {
            WITH(StepNewWall(obj_Main_Screen_Control_Right, 1280)) { instance_destroy(); }
            global.MAIN_SCREEN_ON = 0;
            // A point well inside the button, so that only the missing focus can keep this click
            // from launching.
            Click(1100, 650);
        }
        if (step == 4) {
            WITH(StepNewWall(obj_Main_Screen_Control_Right, 1280)) { instance_destroy(); }
            unfocused = double(launches.size());
        }
    });
    RunCatalogue(4);
    // Stops the test here when a launch is missing, because the lines below index both entries.
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].points, -3);
    EXPECT_EQ(launches[1].points, -11);
    // The start time and the switches are checked on the first launch only: it changes them from
    // their opposite values, while the second finds them already changed.
    EXPECT_EQ(launches[0].start, 0);
    EXPECT_EQ(launches[0].hud, 1);
    EXPECT_EQ(launches[0].gunSwitch, 1);
    EXPECT_EQ(launches[0].campaignStart, 0);
    EXPECT_EQ(launches[0].report, 1);
    EXPECT_EQ(launches[1].report, 0);
    EXPECT_EQ(unfocused, 2);
    EXPECT_EQ(CallsOf("room_goto")[0][0], std::to_string(rm_Camp_Mars));
    // Both files are expected twice over the whole run, once for each launch; the click without
    // the focus must add none.
    size_t ship = 0, tutorial = 0;
    for (const auto& call : CallsOf("file_bin_open")) {
        if (call[0].find("shpset") != std::string::npos) ++ship;
        if (call[0].find("tuthng") != std::string::npos) ++tutorial;
    }
    EXPECT_EQ(ship, 2u);
    EXPECT_EQ(tutorial, 2u);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, HangarRoomCodeReloadsTheShipSetUpAndCeresNodeThreeFliesTheMissile)
{
    StandInControllers();
    // One run of the hangar's room code: the campaign and node it starts from, whether the save
    // slot has a ship file, and the secondary weapon expected afterwards.
    struct Case {
        double campaign, node;
        bool file;
        double secondary;
    };
    // The ship file holds secondary weapon 0; before the room code the profile holds 7.
    const std::vector<Case> cases = {{0, 3, true, 1}, {1, 3, true, 0}, {0, 2, true, 0}, {0, 3, false, 1}, {1, 3, false, 7}};
    std::vector<double> secondaries;
    double listLink = -1, loadoutLink = -1;
    OnCreate([this] {
        StartSettings();
        MakeControllers();
        // Both slots get their folder, but only slot 16 is saved to. Slot 17 is thus a campaign
        // without a ship file.
        std::filesystem::create_directories(dir / "Campaign" / "16");
        std::filesystem::create_directories(dir / "Campaign" / "17");
    });
    Steps([&](int step) {
        if (step != 2) return;
        // Saved once, before the cases, so that each case with a file reads the same weapon 0.
        of(obj_Player_Info)[secondary_num] = 0;
        of(obj_ControlPanel)[save_slot] = 16;
        CallScript("save_ship_setup");
        for (const Case& c : cases) {
            of(obj_ControlPanel)[save_slot] = c.file ? 16 : 17;
            of(obj_ControlPanel)[campaign_current] = c.campaign;
            of(obj_ControlPanel)[current_node] = c.node;
            // Set back to 7 for each case, which tells the outcomes apart: 0 was loaded from the
            // file, 7 was left alone, and 1 was set for campaign 0 at node 3. That last rule wins
            // with a file (0 becomes 1) and without one (7 becomes 1).
            of(obj_Player_Info)[secondary_num] = 7;
            RunCode(rux_Room_rm_Main_Screen_Create, id);
            secondaries.push_back(Value(of(obj_Player_Info)[secondary_num]).Real());
        }
        // The creation code writes its links to the instance it runs as, here the harness
        // instance, which is why they are read from self below.
        RunCode(rux_RoomCC_rm_Main_Screen_4186_Create, id);
        listLink = Value(self.obj_list).Real();
        loadoutLink = Value(self.loadout_panel).Real();
    });
    RunCatalogue(2);
    ASSERT_EQ(secondaries.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(secondaries[i], cases[i].secondary) << "case " << i;
    EXPECT_EQ(listLink, 108392);
    EXPECT_EQ(loadoutLink, 108389);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, FailedRoomCodeClearsThePerfectFlagAndTheClockAfterTheScreenSawThem)
{
    StandInControllers();
    EmptyRooms({rm_Camp_Ceres});
    double perfect = -1, clock = -1;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        global.GAMEPAD_CONTROLS = 0;
        global.GAMEPAD = 0;
    });
    Steps([&](int step) {
        if (step != 2) return;
        // Both start at something other than 0, so that the zeros read after the room code are its
        // doing.
        of(obj_ControlPanel)[CAMPAIGN_PERFECT] = 1;
        of(obj_ControlPanel)[mission_time] = 99;
        RunCode(rux_Room_rm_Failed_Create, id);
        perfect = Value(of(obj_ControlPanel)[CAMPAIGN_PERFECT]).Real();
        clock = Value(of(obj_ControlPanel)[mission_time]).Real();
    });
    RunCatalogue(2);
    EXPECT_EQ(perfect, 0);
    EXPECT_EQ(clock, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, WallsDimWithoutTheFocusAndTheLeftCoversItsBarredLoadoutButton)
{
    Drawing();
    StandInControllers();
    PlaceObject(obj_Main_Screen_Control_Left, 0, 0);
    PlaceObject(obj_Main_Screen_Control_Right, 1280, 0);
    SpyOn("draw_rectangle");
    SpyOn("draw_set_alpha");
    double leftBlend = -1, rightBlend = -1, leftSprite = -1;
    size_t barredRects = 0;
    std::vector<std::vector<std::string>> cover, alphas;
    OnCreate([] {
        StartSettings();
        MakeControllers();
        global.LOADOUT_ACCESS = 0;
        global.MAIN_SCREEN_ON = 0;
    });
    Steps([&](int step) {
        if (step == 2) {
            leftBlend = Value(of(obj_Main_Screen_Control_Left)[kit::vars::image_blend]).Real();
            rightBlend = Value(of(obj_Main_Screen_Control_Right)[kit::vars::image_blend]).Real();
            leftSprite = Value(of(obj_Main_Screen_Control_Left)[kit::vars::sprite_index]).Real();
            // The harness's Step runs before this frame is drawn, so the calls gathered here are
            // those of the first frame: one rectangle and two alpha changes.
            cover = CallsOf("draw_rectangle");
            alphas = CallsOf("draw_set_alpha");
            barredRects = cover.size();
            // From here on the button is granted and the focus is back, so the frame drawn after
            // this step must bring no further cover.
            global.LOADOUT_ACCESS = 1;
            global.MAIN_SCREEN_ON = 1;
        }
        // What remains after taking off the first frame's count is what the second frame drew.
        if (step == 3) barredRects = CallsOf("draw_rectangle").size() - barredRects;
    });
    RunCatalogue(3);
    // A colour holds red, green and blue in its low, middle and high byte, so 64 in each gives 64
    // + 16384 + 4194304 = 4210752, a dark grey.
    EXPECT_EQ(leftBlend, 64.0 + 64 * 256 + 64 * 65536);
    EXPECT_EQ(rightBlend, leftBlend);
    EXPECT_EQ(leftSprite, spr_Main_Screen_Control_Left);
    ASSERT_EQ(cover.size(), 1u);
    // The spy keeps arguments as text. The last one is the outline flag: 0 means a filled
    // rectangle, which is what covers the button.
    EXPECT_EQ(cover[0], (std::vector<std::string>{"72", "552", "221", "644", "0"}));
    ASSERT_EQ(alphas.size(), 2u);
    // The cover is drawn at 0.6 and the alpha is then put back to 1; otherwise whatever is drawn
    // next would be see-through too.
    EXPECT_EQ(alphas[0][0], "0.60");
    EXPECT_EQ(alphas[1][0], "1");
    EXPECT_EQ(barredRects, 0u); // granted: no cover
    EXPECT_TRUE(NoErrors()) << console;
}
