// The objective controller's timers: the victory and failure check and its switches, the hand-over to the
// result room or the next stage, the damage figures handed to the campaign, the HUD arrow's nearest
// objective, and the runner's alarm pass and room changes as the timers meet them.
#include "tests/game/objects/obj_Objective_Controller/ControllerRoom.h"

using namespace kit;

namespace {

class ControllerTimers : public ControllerRoom {
protected:
    // What the test sees of each step, from its Step event (after the alarm pass).
    struct Seen {
        int step, room;
        double gameRunning, success, hudOn, playerFailedCp, missionWin, hudCreate, gunSwitch;
    };

    // The controllers, a next-stage room, and the mission controller's state as its Create leaves it for a
    // campaign mission (node 3 of the Ceres map, a reward of 40).
    void Mission()
    {
        Controllers();
        Create([] {
            SetGlobal("DEFEND_ZUVAZ", 0);
            global.TUT_LEVEL = 0;
            global.tut_level_num = -1;
            SetGlobal("STEAM_ON", 0);
            global.MISSION_WIN = 0;
            for (const char* flag : {"HUD_CREATE", "HC_TURRET", "HC_FLIGHT", "HC_MENU", "HC_LIVE", "HC_GUNSWITCH"})
                SetGlobal(flag, 1);
        });
    }
    // The first step: the mission controller's campaign values, then the room's settings on the objective
    // controller; `setup` runs inside a with-statement on it.
    void StartMission(const std::function<void()>& setup)
    {
        WITH(obj_ControlPanel)
        {
            current_node = 3;
            resource_points = 100;
            SetInstance("resource_reward", 40);
            zuvaz_health = 5;
            hud_ON = 1;
            player_failed = 0;
            SetInstance("cross_fade_out", 0);
            SetInstance("fade_to_black", 0);
            SetInstance("mission_Complete", -1);
            for (int i = 0; i < 6; ++i) {
                region_owned_ceres[i] = 0;
                region_exp_percent_ceres[i] = -1;
                region_exp_factor_ceres[i] = -1;
            }
        }
        global.game_running = 1;
        WITH(global.objective_controller) { setup(); }
    }
    Seen Look() const
    {
        return {harness::The().frames + 1, Value(room).Int(), global.game_running.Real(), Value(of(obj_Objective_Controller)[SUCCESS]).Real(),
                Value(of(obj_ControlPanel)[hud_ON]).Real(), Value(of(obj_ControlPanel)[player_failed]).Real(),
                global.MISSION_WIN.Real(), global.HUD_CREATE.Real(), Global("HC_GUNSWITCH").Real()};
    }
    // The first step whose Step event saw the mission decided, and the first in another room.
    static int Decided(const std::vector<Seen>& seen)
    {
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i].gameRunning == 0) return static_cast<int>(i);
        return -1;
    }
    static int Left(const std::vector<Seen>& seen)
    {
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i].room != 0) return static_cast<int>(i);
        return -1;
    }
};

// The last objective leaves the monitor list: the next check wins the mission, hands the campaign its
// figures and performs the mission controller's user event 0; ten steps later the HUD goes off and the
// fade to black starts; a second after that the game is in rm_Success.
TEST_F(ControllerTimers, RemovingTheLastObjectiveWinsAndGoesToTheSuccessRoom)
{
    Mission();
    std::vector<Seen> seen;
    double ownedAtUser0 = -1;
    OnStandIn([&] {
        if (Value(object_index) == obj_ControlPanel && Value(event_number) == 10) {
            controlPanelUser0 += 1;
            ownedAtUser0 = Value(region_owned_ceres[3]).Real();
        }
    });
    OnStep([&] {
        if (seen.empty()) {
            StartMission([] {
                victory_Check = 1;
                last_room = 1;
                SetInstance("is_race", 1);
            });
            obj_add(100004);
            obj_add(100002);
            obj_del(100004);
            obj_del(100002);
        }
        seen.push_back(Look());
    });
    EXPECT_EQ(RunCatalogue(100), 0) << console;
    int decided = Decided(seen), left = Left(seen);
    ASSERT_GE(decided, 0) << console;
    EXPECT_LE(decided, 12); // the first check, within check_count steps
    EXPECT_EQ(seen[decided].success, 1);
    EXPECT_EQ(seen[decided].missionWin, 1);
    EXPECT_EQ(controlPanelUser0, 1);
    EXPECT_EQ(ownedAtUser0, 1); // written before the event runs
    // Alarm 1's ten passes count the check's own pass first (an alarm set by a lower alarm's handler is
    // counted down in the same pass), so the HUD goes off 9 steps after the check, and the second of
    // alarm 2 ends 59 steps after that: the 70th step from the check's is in the new room.
    EXPECT_EQ(seen[decided + 8].hudOn, 1);
    EXPECT_EQ(seen[decided + 9].hudOn, 0);
    EXPECT_EQ(seen[left].step - seen[decided].step, 10 + 60 - 1);
    EXPECT_EQ(seen[left].room, rm_Success);
    EXPECT_EQ(seen[left].hudCreate, 0); // the last stage: no HUD in the result room
    EXPECT_EQ(seen[left].gunSwitch, 0);
    EXPECT_EQ(Lines("Is last room.").size(), 1u);
    EXPECT_TRUE(NoErrors()) << console;
}

// The damage figures of a won last stage reach the campaign arrays at the mission controller's node; no
// building counted gives 0 percent and its factor, 33.
TEST_F(ControllerTimers, AWonMissionHandsTheCampaignItsDamageFigures)
{
    Mission();
    struct Case {
        double total, dead;
        double percent, factor;
    } cases[] = {{4, 3, 38, 21}, {0, 0, 0, 33}, {2, 2, 50, 17}};
    for (const Case& c : cases) {
        bool started = false, captured = false;
        double owned = -1, percent = -1, factor = -1, points = -1, kept = -1, untouched = -1;
        OnStep([&] {
            if (!started) {
                started = true;
                StartMission([&] {
                    victory_Check = 1;
                    last_room = 1;
                    SetInstance("dest_building_total", c.total);
                    SetInstance("dest_building_dead", c.dead);
                });
                return;
            }
            if (captured || global.game_running.Real() != 0) return;
            captured = true;
            WITH(obj_ControlPanel)
            {
                owned = Value(region_owned_ceres[3]).Real();
                percent = Value(region_exp_percent_ceres[3]).Real();
                factor = Value(region_exp_factor_ceres[3]).Real();
                untouched = Value(region_exp_percent_ceres[2]).Real();
                points = resource_points.Real();
            }
            kept = Get(obj_Objective_Controller, "damage_caused_percent").Real() +
                   Get(obj_Objective_Controller, "dest_building_total").Real();
        });
        EXPECT_EQ(RunCatalogue(16), 0) << console;
        EXPECT_TRUE(captured);
        EXPECT_EQ(owned, 1);
        EXPECT_EQ(percent, c.percent) << c.total;
        EXPECT_EQ(factor, c.factor) << c.total;
        EXPECT_EQ(untouched, -1);
        EXPECT_EQ(points, 140);
        EXPECT_EQ(kept, 0); // the figures are cleared once handed on
    }
    EXPECT_TRUE(NoErrors()) << console;
}

// A won in-mission tutorial closes its entry of IM_TUT_LEVEL; a won defence of the carrier unlocks its
// achievement when Steam runs (both flags cut to whole numbers first), and is over either way.
TEST_F(ControllerTimers, AWonTutorialClosesItsEntryAndAWonDefenceUnlocksItsAchievement)
{
    Mission();
    SpyOn("steam_get_achievement");
    SpyOn("steam_set_achievement");
    struct Case {
        double tutLevel, defend, steam;
        std::vector<double> tutorials;
        size_t unlocks;
    } cases[] = {{1, 1, 1, {1, 1, 0, 1}, 1}, {0, 1, 0.9, {1, 1, 1, 1}, 0}, {0, 0.9, 1, {1, 1, 1, 1}, 0}};
    size_t before = 0;
    for (const Case& c : cases) {
        bool started = false, captured = false;
        std::vector<double> tutorials;
        double defend = -1;
        OnStep([&] {
            if (!started) {
                started = true;
                StartMission([] { victory_Check = 1; });
                global.TUT_LEVEL = c.tutLevel;
                global.tut_level_num = 2.7; // cut to 2
                for (int i = 0; i < 4; ++i) global.IM_TUT_LEVEL[i] = 1;
                SetGlobal("DEFEND_ZUVAZ", c.defend);
                SetGlobal("STEAM_ON", c.steam);
                return;
            }
            if (captured || global.game_running.Real() != 0) return;
            captured = true;
            for (int i = 0; i < 4; ++i) tutorials.push_back(Value(global.IM_TUT_LEVEL[i]).Real());
            defend = Global("DEFEND_ZUVAZ").Real();
        });
        EXPECT_EQ(RunCatalogue(16), 0) << console;
        ASSERT_TRUE(captured);
        EXPECT_EQ(tutorials, c.tutorials);
        EXPECT_EQ(defend, 0);
        size_t unlocks = 0;
        for (size_t i = before; i < SpiedCalls().size(); ++i)
            if (SpiedCalls()[i].name == "steam_set_achievement") {
                EXPECT_EQ(SpiedCalls()[i].args, std::vector<std::string>{"zuvaz_defended"});
                ++unlocks;
            }
        before = SpiedCalls().size();
        EXPECT_EQ(unlocks, c.unlocks) << c.defend << " " << c.steam;
    }
    EXPECT_TRUE(NoErrors()) << console;
}

// Whether the check runs, and which way it goes. The room changes 10 + room_speed steps after the check.
TEST_F(ControllerTimers, TheCheckRunsOnlyWhenSwitchedOnAndFailureComesFirst)
{
    Mission();
    struct Case {
        const char* name;
        double victoryCheck, gameRunning, lost;
        bool objectiveLeft;
        int room; // -1: nothing decided
    } cases[] = {
        {"lost", 1, 1, 1, true, rm_Failed},
        {"lost as the list empties", 1, 1, 1, false, rm_Failed},
        {"check off", 0, 1, 1, false, -1},
        {"check 0.9 (cut to 0)", 0.9, 1, 1, false, -1},
        {"game not running", 1, 0, 1, false, -1},
        {"running 0.9 (cut to 0)", 1, 0.9, 0, false, -1},
        {"objective left", 1, 1, 0, true, -1},
    };
    for (const Case& c : cases) {
        std::vector<Seen> seen;
        controlPanelUser0 = 0;
        OnStep([&] {
            if (seen.empty()) {
                StartMission([&] {
                    victory_Check = c.victoryCheck;
                    last_room = 1;
                    player_lost = c.lost;
                    if (c.objectiveLeft) ds_list_add(objective_monitor_list, 100004);
                });
                global.game_running = c.gameRunning;
            }
            seen.push_back(Look());
        });
        // Undecided: two checks pass (steps 12 and 24) with nothing done.
        EXPECT_EQ(RunCatalogue(c.room < 0 ? 30 : 90), 0) << console;
        int left = Left(seen);
        if (c.room < 0) {
            EXPECT_EQ(left, -1) << c.name;
            EXPECT_EQ(seen.back().hudOn, 1) << c.name;
            continue;
        }
        int decided = Decided(seen);
        ASSERT_GE(decided, 0) << c.name;
        EXPECT_EQ(seen[decided].success, 0) << c.name;
        EXPECT_EQ(seen[decided].playerFailedCp, 1) << c.name;
        ASSERT_GE(left, 0) << c.name;
        EXPECT_EQ(seen[left].step - seen[decided].step, 10 + 60 - 1) << c.name;
        EXPECT_EQ(seen[left].room, c.room) << c.name;
        EXPECT_EQ(controlPanelUser0, 0) << c.name;
        EXPECT_EQ(seen[decided].missionWin, 0) << c.name;
        EXPECT_EQ(seen[left].hudCreate, 0) << c.name; // a lost mission builds no HUD in the next room
    }
    EXPECT_TRUE(NoErrors()) << console;
}

// The quitting menus set alarm 0 to 2: the check runs two steps later and loses the mission, and a
// defence of the carrier costs it one point of health.
TEST_F(ControllerTimers, QuittingRunsTheCheckTwoStepsLaterAndLosesTheMission)
{
    Mission();
    std::vector<Seen> seen;
    double zuvaz = -1, defend = -1;
    OnStep([&] {
        if (seen.empty()) {
            StartMission([] {
                victory_Check = 1;
                ds_list_add(objective_monitor_list, 100004);
            });
            SetGlobal("DEFEND_ZUVAZ", 1);
        } else if (seen.size() == 3) {
            // Well clear of the regular check (12 steps from the start).
            of(obj_Objective_Controller)[player_lost] = 1;
            of(obj_Objective_Controller)[kit::vars::alarm][0] = 2;
        }
        seen.push_back(Look());
        if (seen.size() == 6) {
            zuvaz = Value(of(obj_ControlPanel)[zuvaz_health]).Real();
            defend = Global("DEFEND_ZUVAZ").Real();
        }
    });
    EXPECT_EQ(RunCatalogue(7), 0) << console;
    ASSERT_EQ(Decided(seen), 5);
    EXPECT_EQ(seen[5].step, 6); // set to 2 in step 4's Step event: the alarm passes of steps 5 and 6
    EXPECT_EQ(seen[5].success, 0);
    EXPECT_EQ(zuvaz, 4);
    EXPECT_EQ(defend, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// A won stage that is not the last: the closing curtain instead of the fade, the HUD flags kept, the
// campaign untouched, and the next room is the stage that the room named.
TEST_F(ControllerTimers, AWonStageGoesOnToTheNextStage)
{
    Mission();
    std::vector<Seen> seen;
    double curtain = -1, fade = -1, complete = -1, owned = -1;
    OnStep([&] {
        if (seen.empty())
            StartMission([] {
                victory_Check = 1;
                last_room = 0;
                continue_to = kNextStage;
            });
        seen.push_back(Look());
        if (Left(seen) < 0 && seen.back().hudOn == 0 && curtain < 0) {
            curtain = Get(obj_ControlPanel, "cross_fade_out").Real();
            fade = Get(obj_ControlPanel, "fade_to_black").Real();
            complete = Get(obj_ControlPanel, "mission_Complete").Real();
            WITH(obj_ControlPanel) { owned = Value(region_owned_ceres[3]).Real(); }
        }
    });
    EXPECT_EQ(RunCatalogue(90), 0) << console;
    int decided = Decided(seen), left = Left(seen);
    ASSERT_GE(decided, 0);
    EXPECT_EQ(seen[decided].success, 1);
    ASSERT_GE(left, 0);
    EXPECT_EQ(seen[left].step - seen[decided].step, 10 + 60 - 1);
    EXPECT_EQ(seen[left].room, kNextStage);
    EXPECT_EQ(curtain, 1);
    EXPECT_NE(fade, 1);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(controlPanelUser0, 0);
    EXPECT_EQ(seen[left].hudCreate, 1);
    EXPECT_EQ(seen[left].gunSwitch, 1);
    EXPECT_TRUE(Lines("Is last room.").empty());
    EXPECT_TRUE(NoErrors()) << console;
}

// Alarm 6 points the HUD arrow at the nearest live entry of the arrow list (the earlier of two at the
// same distance), or at the primary objective when there is one; it runs in the same alarm pass as the
// check that sets it to 1, so the step of each check already sees its choice.
TEST_F(ControllerTimers, TheArrowPointsAtTheNearestLiveObjectiveInTheStepOfEachCheck)
{
    Mission();
    // From the player at (0, 0): 100005 and 100006 both at 100, 100007 (touch) at 50, 100008 at 30 but destroyed.
    struct Case {
        const char* name;
        std::vector<double> list;
        double primary;
        double nearest, highlight;
    } cases[] = {
        {"equal distances: the earlier", {100006, 100005, 100008}, -4, 100006, 1},
        {"touch objective: no highlight", {100005, 100007}, -4, 100007, 0},
        {"primary objective", {100005}, 100006, 100006, 1},
        {"primary objective gone", {100005}, 100008, 100008, 0},
        {"empty list", {}, -4, -4, 0},
    };
    for (const Case& c : cases) {
        int step = 0, checkStep = -1;
        double nearest = -100, highlight = -100;
        OnStep([&] {
            ++step;
            if (step == 1) {
                StartMission([] { victory_Check = 0; });
                WITH(100008) { instance_destroy(); }
                global.player_pos_x = 0;
                global.player_pos_y = 0;
                SetGlobal("primary_objective", c.primary);
                global.nearest_objective_id = 999;
                global.OBJECTIVE_HIGHLIGHT = -1;
                for (double e : c.list) ds_list_add(of(obj_Objective_Controller)[objective_arrow_list], e);
                return;
            }
            if (checkStep < 0 && global.nearest_objective_id.Real() != 999) {
                checkStep = step;
                nearest = global.nearest_objective_id.Real();
                highlight = global.OBJECTIVE_HIGHLIGHT.Real();
            }
        });
        EXPECT_EQ(RunCatalogue(14), 0) << console;
        EXPECT_EQ(checkStep, 12) << c.name; // alarm 0's step (check_count 12 from the Create)
        EXPECT_EQ(nearest, c.nearest) << c.name;
        EXPECT_EQ(highlight, c.highlight) << c.name;
    }
    EXPECT_TRUE(NoErrors()) << console;
}

// The last room_goto of a step wins: a later alarm of the same pass (the mission controller stand-in's
// alarm 3 after the objective controller's alarm 2; both persistent, so both run while the change is
// pending) names another room, and the game goes there.
TEST_F(ControllerTimers, TheLastRoomChangeOfAStepWins)
{
    Mission();
    OnStandIn([] {
        if (Value(object_index) == obj_ControlPanel && Value(event_type) == 2) room_goto(kNextStage);
    });
    std::vector<Seen> seen;
    OnStep([&] {
        if (seen.empty()) {
            StartMission([] {
                SUCCESS = 0;
                self.alarm[2] = 1; // goes to rm_Failed in the next step's alarm pass
            });
            of(obj_ControlPanel)[kit::vars::alarm][3] = 1;
        }
        seen.push_back(Look());
    });
    EXPECT_EQ(RunCatalogue(3), 0) << console;
    ASSERT_EQ(seen.size(), 2u); // the step of the change runs no Step event
    EXPECT_EQ(seen[1].room, kNextStage);
    EXPECT_TRUE(NoErrors()) << console;
}
} // namespace
