// The map's screens: the defend screen's choice of defence and its report line, the exit console's status
// check (pips, game over, resources, defence level), its victory and defend screens, and the game-over
// screen's way back.
#include "tests/game/campaign/CampaignFixture.h"

#include "runner/rooms/RoomTable.h"

#include <set>

// Drives the map's screens through hand-made situations and checks what they choose, count and ask
// for. Health, points, campaign and flags are written to the control panel and globals first,
// because creating a screen already makes its choice or runs its check. Later behaviour is set off
// by events and presses sent to the instance. Screens are destroyed between situations so that
// instance counts belong to one of them, and room changes are read from the recorded room_goto
// calls after or during the run.
TEST_F(CampaignTest, DefendScreenChoosesItsDefenceOnceAndShowsItsReportLine)
{
    Map();
    SpyOn("room_goto");
    std::vector<std::string> lines;
    for (int i = 0; i < 24; ++i) lines.push_back("report " + std::to_string(i));
    TextFile("objectives/sit_rep_ceres.txt", lines);
    struct Case {
        double campaign, health, debug;
        double mission, num; // -1: one of the campaign's three, by its number
    };
    // Health 0 and 1 force the same last defence in campaign 0, as health 1 does in campaign 1,
    // and the debug switch forces its own mission even at health 6. From health 2 on without debug
    // the defence is drawn.
    const Case cases[] = {
        {0, 1, 0, rm_Cer_10_a, 26}, {0, 0, 0, rm_Cer_10_a, 26}, {1, 1, 0, rm_Cer_10_a, 26},
        {0, 6, 1, rm_Test_Short, 26}, {0, 2, 0, -1, -1}, {1, 5, 0, -1, -1},
    };
    // Both campaigns draw from the same three missions in a different order, indexed by number
    // less 23: number 23 is rm_Cer_11_b in campaign 0 and rm_Cer_5_d in campaign 1.
    const double ceres[3] = {rm_Cer_11_b, rm_Cer_12_g, rm_Cer_5_d}, mars[3] = {rm_Cer_5_d, rm_Cer_11_b, rm_Cer_12_g};
    struct Seen {
        double mission, num, node;
        std::string text;
    };
    std::vector<std::vector<Seen>> seen(std::size(cases));
    // chosen starts at -2 and selected at -1, so the two cannot match by accident if the callback
    // never fills them.
    double monitor = -1, firstTime = -1, fullX = -1, fullY = -1, centreX = -1, centreY = -1, selected = -1, reward = -1, chosen = -2;
    // Holds the number of room_goto calls made after the press that misses, not a room.
    int32_t room = -1;
    Steps([&](int step) {
        if (step == 1) {
            NewCampaign();
            global.CAMP_TUT_FIRST_TIME[1] = 1;
            global.CMP_MONITOR[3] = 0;
            for (size_t i = 0; i < std::size(cases); ++i) {
                const Case& c = cases[i];
                of(obj_ControlPanel)[campaign_current] = c.campaign;
                of(obj_ControlPanel)[zuvaz_health] = c.health;
                global.CAMP_DEBUG = c.debug;
                // A drawn case is repeated so that all three numbers turn up. With even draws, the
                // chance that one is missing after thirty is about 3 * (2/3)^30, or 1 in 64,000.
                for (int draw = 0; draw < (c.mission < 0 ? 30 : 1); ++draw) {
                    Value screen = instance_create(0, 0, obj_Camp_Defend);
                    seen[i].push_back({Real(of(screen)[defend_mission]), Real(of(screen)[defend_num]),
                                       Real(of(obj_ControlPanel)[current_node]), Text(of(screen)[cm::text])});
                    // Read after the very first screen, which must turn the flag set to 1 above
                    // into a lesson request: the flag falls to 0 and request 3 rises to 1.
                    if (i == 0 && draw == 0) {
                        monitor = Real(global.CMP_MONITOR[3]);
                        firstTime = Real(global.CAMP_TUT_FIRST_TIME[1]);
                    }
                    WITH(screen) { instance_destroy(); }
                }
            }
            global.CAMP_DEBUG = 0;
            Value full = instance_create(0, 0, obj_Camp_Defend);
            fullX = Real(of(full)[miss_x1]);
            fullY = Real(of(full)[miss_y1]);
            WITH(full) { instance_destroy(); }
            // Windowed mode places the button from the screen centre: centre (640, 360) must give
            // the corner (485, 423), against (381, 359) in full screen.
            global.FULLSCREEN = 0;
            global.screen_centre_x = 640;
            global.screen_centre_y = 360;
            Value centred = instance_create(0, 0, obj_Camp_Defend);
            centreX = Real(of(centred)[miss_x1]);
            centreY = Real(of(centred)[miss_y1]);
            // The panel still holds the last case, campaign 1 at health 5, so this mission is a
            // drawn one and has to be read from the screen itself.
            chosen = Real(of(centred)[defend_mission]);
            // The mode is put back before the presses, yet they are aimed at the corner this
            // screen worked out when it was created.
            global.FULLSCREEN = 1;
            // A reward other than 0 is planted so that the 0 expected later can only come from the
            // press.
            of(obj_ControlPanel)[reward_num] = 4;
            PressAt(centred, 485 - 20, 423 + 10); // beside the button: nothing
            room = int32_t(CallsOf("room_goto").size());
            PressAt(centred, 485 + 10, 423 + 10);
            selected = Real(of(obj_Objective_Controller)[selected_mission]);
            reward = Real(of(obj_ControlPanel)[reward_num]);
        }
    });
    RunCatalogue(1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        std::set<double> numbers;
        for (const Seen& s : seen[i]) {
            EXPECT_EQ(s.node, s.num) << i;
            EXPECT_EQ(s.text, s.num == 23 ? "report 23" : "Error.") << i; // the cut file lacks lines 24 to 26
            if (c.mission >= 0) {
                EXPECT_EQ(s.mission, c.mission) << i;
                EXPECT_EQ(s.num, c.num) << i;
            } else {
                // This has to stop the test rather than just report, because the next line uses
                // the number as an index into three missions.
                ASSERT_TRUE(s.num >= 23 && s.num <= 25) << i;
                EXPECT_EQ(s.mission, (c.campaign == 0 ? ceres : mars)[int(s.num) - 23]) << i;
                numbers.insert(s.num);
            }
        }
        if (c.mission < 0) {
            EXPECT_EQ(numbers.size(), 3u) << "thirty draws reach all three defences, case " << i;
        }
    }
    EXPECT_EQ(monitor, 1);
    EXPECT_EQ(firstTime, 0);
    EXPECT_EQ(fullX, 381);
    EXPECT_EQ(fullY, 359);
    EXPECT_EQ(centreX, 485);
    EXPECT_EQ(centreY, 423);
    EXPECT_EQ(selected, chosen);
    EXPECT_EQ(reward, 0);
    EXPECT_EQ(room, 0);
    EXPECT_EQ(RoomsAsked(), std::vector<std::string>({std::to_string(rm_Main_Screen)}));
    // The count stays at one although 66 screens were created: 4 fixed cases, 2 times 30 draws and
    // the 2 for the button.
    EXPECT_EQ(Said("sit_rep_ceres.txt has 24 of the "), 1u) << console;
}

TEST_F(CampaignTest, ExitConsoleStatusCheckFlashesThePipsAndEndsALostCampaign)
{
    Map();
    struct Case {
        double health;
        double alive, flash, rate, gameOvers;
    };
    // The pips flash from health 1 to 4, with a rate rising from 10 to 30. At 5 and 6 they rest at
    // rate 1; at 0 the campaign is lost, nothing flashes and one game-over screen appears.
    const Case cases[] = {
        {0, 0, 0, 1, 1}, {1, 1, 1, 10, 0}, {2, 1, 1, 15, 0}, {3, 1, 1, 20, 0}, {4, 1, 1, 30, 0}, {5, 1, 0, 1, 0}, {6, 1, 0, 1, 0},
    };
    std::vector<std::vector<double>> got;
    struct Resources {
        double total, min, gameOvers, lesson;
    };
    std::vector<Resources> resources;
    std::vector<double> levels;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        for (const Case& c : cases) {
            of(obj_ControlPanel)[zuvaz_health] = c.health;
            Value console = instance_create(0, 0, obj_Camp_Exit);
            // Read straight after creation, with no event sent, so creating the console must
            // already run the health check.
            got.push_back({Real(of(console)[ZUVAZ_ALIVE]), Real(of(console)[FLASH_ON]), Real(of(console)[pip_rate]),
                           Real(instance_number(obj_Camp_Game_Over))});
            WITH(obj_Camp_Game_Over) { instance_destroy(); }
            WITH(console) { instance_destroy(); }
        }
        // The resource check: one owned region at level 2 yielding 2 (2 + 2 + 2 still to come), nothing
        // cheaper than 10 on offer.
        of(obj_ControlPanel)[zuvaz_health] = 6;
        Value region = instance_create(472, 333, obj_Reg_Cer_4);
        of(region)[OWNED] = 1;
        of(region)[exploit_level] = 2;
        of(region)[exploitable_resource] = 2;
        Value offered = instance_create(351, 337, obj_Reg_Cer_12); // reachable but already owned: not on offer
        of(offered)[AM_ON] = 1;
        of(offered)[OWNED] = 1;
        of(offered)[REPAIR_REGION] = 1; // a repair region adds no yield
        // With the region's 6 still to come, 3 points make 9, short of the 10 needed, and end the
        // game; 4 points make exactly 10, which is enough. Either way the lesson is asked for.
        for (double points : {3.0, 4.0}) {
            // The first round uses up the flag and leaves the request at 1, so both are set again
            // for the second.
            global.CAMP_TUT_FIRST_TIME[5] = 1;
            global.CMP_MONITOR[5] = 0;
            of(obj_ControlPanel)[resource_points] = points;
            Value console = instance_create(0, 0, obj_Camp_Exit);
            // Clears any game-over screen raised by creation, so that the count below belongs to
            // the check asked for next.
            WITH(obj_Camp_Game_Over) { instance_destroy(); }
            of(console)[RP_CHECK] = 1;
            User(console, 0);
            resources.push_back({Real(of(console)[total_rp]), Real(of(console)[min_rp]), Real(instance_number(obj_Camp_Game_Over)),
                                 Real(global.CMP_MONITOR[5])});
            WITH(obj_Camp_Game_Over) { instance_destroy(); }
            WITH(console) { instance_destroy(); }
        }
        // A cheaper mission on offer lowers the bar.
        of(offered)[OWNED] = 0;
        of(offered)[mission_rp_cost] = 3;
        of(obj_ControlPanel)[resource_points] = 0;
        Value console = instance_create(0, 0, obj_Camp_Exit);
        of(console)[RP_CHECK] = 1;
        User(console, 0);
        resources.push_back({Real(of(console)[total_rp]), Real(of(console)[min_rp]), Real(instance_number(obj_Camp_Game_Over)),
                             Real(global.CMP_MONITOR[5])});
        // The defence level by the share of the map owned.
        for (auto [total, controlled] : {std::pair{21, 7}, std::pair{21, 21}, std::pair{0, 0}}) {
            of(console)[total_regions] = total;
            of(console)[controlled_regions] = controlled;
            User(console, 0);
            levels.push_back(Real(of(obj_ControlPanel)[defend_level]));
        }
    });
    RunCatalogue(2);
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(got[i], std::vector<double>({c.alive, c.flash, c.rate, c.gameOvers})) << "health " << c.health;
    }
    // Stops here if a round is missing, since the lines below index all three.
    ASSERT_EQ(resources.size(), 3u);
    EXPECT_EQ(resources[0].total, 9);
    EXPECT_EQ(resources[0].min, 10);
    EXPECT_EQ(resources[0].gameOvers, 1);
    EXPECT_EQ(resources[0].lesson, 1);
    EXPECT_EQ(resources[1].total, 10);
    EXPECT_EQ(resources[1].gameOvers, 0);
    EXPECT_EQ(resources[1].lesson, 1);
    EXPECT_EQ(resources[2].min, 3);
    EXPECT_EQ(resources[2].gameOvers, 0);
    EXPECT_EQ(levels, std::vector<double>({3, 10, 0}));
}

TEST_F(CampaignTest, ExitConsoleOpensTheDefendScreenAtRoomStartAndTheVictoryOncePerVisit)
{
    Map();
    SpyOn("room_goto");
    struct Seen {
        double defends = -1, active = -1, lostDefends = -1, wins = -1, winCheck = -1, winActive = -1, laterWins = -1;
        double pendingAfterExit = -1;
        // Starts at 99 so that the expected 0 has to come from the callback.
        size_t askedBeforeCorner = 99;
    } seen;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        global.DEFEND_ZUVAZ = 1;
        of(obj_ControlPanel)[zuvaz_health] = 2;
        Value console = Started(obj_Camp_Exit);
        seen.defends = Real(instance_number(obj_Camp_Defend));
        seen.active = Real(global.CAMP_MAP_ACTIVE);
        WITH(obj_Camp_Defend) { instance_destroy(); }
        WITH(console) { instance_destroy(); }
        of(obj_ControlPanel)[zuvaz_health] = 0; // lost: no defence
        console = Started(obj_Camp_Exit);
        seen.lostDefends = Real(instance_number(obj_Camp_Defend));
        WITH(obj_Camp_Game_Over) { instance_destroy(); }
        WITH(console) { instance_destroy(); }
        of(obj_ControlPanel)[zuvaz_health] = 6;
        global.CAMP_MAP_ACTIVE = 1;
        console = Started(obj_Camp_Exit);
        // The defence request is still set, so this start may open a defend screen too; it is
        // removed before the victory is tested.
        WITH(obj_Camp_Defend) { instance_destroy(); }
        // No regions stand on the map here, so the totals are written by hand: 2 of 2 counts as a
        // map fully owned.
        of(console)[total_regions] = 2;
        of(console)[controlled_regions] = 2;
        Perform(console, ev_step, ev_step_normal);
        seen.wins = Real(instance_number(obj_Campaign_Message_Win));
        seen.winCheck = Real(of(console)[WIN_CHECK]);
        seen.winActive = Real(global.CAMP_MAP_ACTIVE);
        // The first victory message is left standing, so a count still at 1 after this second step
        // means no other was opened.
        Perform(console, ev_step, ev_step_normal);
        seen.laterWins = Real(instance_number(obj_Campaign_Message_Win));
        // Both presses share y 50, so x alone decides: 140 must do nothing and 60 must leave the
        // map.
        PressAt(console, 140, 50); // outside the exit corner
        seen.askedBeforeCorner = CallsOf("room_goto").size();
        PressAt(console, 60, 50);
        seen.pendingAfterExit = Real(global.DEFEND_ZUVAZ);
    });
    RunCatalogue(1);
    EXPECT_EQ(seen.defends, 1);
    EXPECT_EQ(seen.active, 0);
    EXPECT_EQ(seen.lostDefends, 0);
    EXPECT_EQ(seen.wins, 1);
    EXPECT_EQ(seen.winCheck, 0);
    EXPECT_EQ(seen.winActive, 0);
    EXPECT_EQ(seen.laterWins, 1);
    EXPECT_EQ(seen.askedBeforeCorner, 0u);
    EXPECT_EQ(RoomsAsked(), std::vector<std::string>({std::to_string(FrontEnd)}));
    // Leaving the map must not use up the defence request, which has to be there on the next
    // visit.
    EXPECT_EQ(seen.pendingAfterExit, 1);
    EXPECT_NE(console.find("###### Saving Game #######"), std::string::npos);
}

TEST_F(CampaignTest, GameOverScreenSavesAndReturnsFromItsButtonOnly)
{
    Map();
    SpyOn("room_goto");
    size_t afterMiss = 99;
    double boxX = -1, boxY = -1;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        Value screen = instance_create(0, 0, obj_Camp_Game_Over);
        boxX = Real(of(screen)[miss_x1]);
        boxY = Real(of(screen)[miss_y1]);
        // Same height as the press that follows, but 20 left of the button's edge at 381, so only
        // the horizontal test can refuse it.
        PressAt(screen, 381 - 20, 359 + 10); // on the panel, beside the button
        afterMiss = CallsOf("room_goto").size();
        PressAt(screen, 381 + 20, 359 + 10);
    });
    RunCatalogue(1);
    EXPECT_EQ(boxX, 381);
    EXPECT_EQ(boxY, 359);
    EXPECT_EQ(afterMiss, 0u);
    // One entry in the list shows that the press on the button asked for the room once and the
    // miss added nothing.
    EXPECT_EQ(RoomsAsked(), std::vector<std::string>({std::to_string(FrontEnd)}));
    EXPECT_NE(console.find("###### Saving Game #######"), std::string::npos);
}
