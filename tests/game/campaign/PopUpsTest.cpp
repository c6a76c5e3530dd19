// The campaign pop-ups: the mission pop-up's locks and reward text, its launch handed over on the press
// and the hangar on the release, the assault; the exploit pop-up's yields, risk and attack; the repair
// pop-up's price; the victory pop-up's text and achievement.
#include "tests/game/campaign/CampaignFixture.h"

#include "runner/rooms/RoomTable.h"

// The panels stand at (253, 105), their full-screen place.
namespace {
// Drives the campaign pop-ups through the game's own events and checks what they leave in the
// control panel, the globals and the region. Each test calls Map, hands Steps a callback that acts
// by step number, and only then starts it all with RunCatalogue; the expectations after that read
// locals the callback filled. NewCampaign comes first inside the callback, because the tests share
// the control panel's state and count from its 10 points. The effect of a Click is read in a later
// step, whereas Perform and PressAt act at once.
constexpr int kX = 253, kY = 105;
}

// Opens one pop-up per case and reads its locks, coin position and reward text straight away. The
// mission is locked when the points are below its cost, the assault when they are below four times
// that: with 2 points and a cost of 2 the mission is open, but the assault at 8 is locked.
TEST_F(CampaignTest, MissionPopUpLocksWhatCannotBePaidAndNamesItsReward)
{
    Map();
    struct Case {
        // The last three are numbers of unlocks, where 0 stands for none.
        double rp, cost, reward, ship, primary, secondary;
        // coinOffset is measured from the pop-up's own x. It is 316 while the assault cost has one
        // digit and 326 when it has two, as with 4 * 3 = 12.
        double missionLocked, assaultLocked, coinOffset;
        std::string reward_text; // "ship", "primary", "secondary" for the control panel's name of that number
    };
    // The rows also fix the order of rewards: points come before a ship, a ship before a primary
    // weapon, and a region with none of them gives an empty text.
    const Case cases[] = {
        {2, 2, 3, 0, 0, 0, 0, 1, 316, "+3"},         // just enough for the mission, not the assault
        {8, 2, 3, 2, 0, 0, 0, 0, 316, "+3"},         // points win over unlocks
        {1, 2, 3, 0, 0, 0, 1, 1, 316, "+3"},         // neither
        {12, 3, 0, 2, 1, 3, 0, 0, 326, "ship"},      // the gunship wins; an assault of 12 moves its coin
        {0, 0, 0, 0, 0, 3, 0, 0, 316, "secondary"},  // a free mission
        {5, 4, 0, 0, 2, 0, 0, 1, 326, "primary"},
        {5, 4, 0, 0, 0, 0, 0, 1, 326, ""},
    };
    // Both sides are kept as text, so that numbers and names fit in one row and are compared in
    // the same form.
    std::vector<std::vector<std::string>> got, want;
    std::string badText;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        for (const Case& c : cases) {
            of(obj_ControlPanel)[resource_points] = c.rp;
            // The region's values must be set before Open, since the pop-up has its locks and
            // texts ready as soon as it is made and no step runs in between.
            Value region = instance_create(600, 300, obj_Reg_Cer_4);
            of(region)[mission_rp_cost] = c.cost;
            of(region)[mission_rp_reward] = c.reward;
            of(region)[mission_unlock_ship] = c.ship;
            of(region)[mission_unlock_weap] = c.primary;
            of(region)[mission_unlock_bomb] = c.secondary;
            Value popup = Open(region, obj_Campaign_Message_Mission);
            got.push_back({Text(of(popup)[MISSION_LOCKED]), Text(of(popup)[ASSAULT_LOCKED]),
                           Text(Value(of(popup)[coin_assault_x]) - Value(of(popup)[x])), Text(of(popup)[txt_mission_reward])});
            std::string reward = c.reward_text;
            // The expected name is read from the control panel, so the test holds whatever the
            // names are. Ships and primary weapons get a word added, secondary weapons do not.
            if (reward == "ship") reward = Text(of(obj_ControlPanel)[ship_name][c.ship]) + " Gunship";
            if (reward == "primary") reward = Text(of(obj_ControlPanel)[primary_weapon_name][c.primary]) + " Turret";
            if (reward == "secondary") reward = Text(of(obj_ControlPanel)[secondary_weapon_name][c.secondary]);
            want.push_back({Text(c.missionLocked), Text(c.assaultLocked), Text(c.coinOffset), reward});
            // Both instances go before the next case, so that no old region or pop-up is left
            // beside the new ones.
            WITH(popup) { instance_destroy(); }
            WITH(region) { instance_destroy(); }
        }
        Value region = instance_create(600, 300, obj_Reg_Cer_4);
        // A number where a string belongs: the pop-up must show its fixed error text instead.
        of(region)[txt_mission_description] = 5;
        Value popup = Open(region, obj_Campaign_Message_Mission);
        badText = Text(of(popup)[txt_mission_description]);
    });
    RunCatalogue(2);
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << "case " << i;
    EXPECT_EQ(badText, "Oh NOes, something went wrong, String Error!!!");
}

// Splits the launch over steps: the press is made in step 1, its results are read in step 2, and
// the release follows in step 3. This shows that the mission is handed over while no room has been
// asked for yet.
TEST_F(CampaignTest, LaunchHandsTheMissionOverOnThePressAndGoesToTheHangarOnTheRelease)
{
    Map();
    SpyOn("room_goto");
    // Starts at a value the test does not expect, as the -1 fields below do, so a step that never
    // ran fails the checks.
    size_t askedAfterPress = 99;
    struct Seen {
        double click = -1, selected = -1, cost = -1, reward = -1, node = -1, replay = -1, list = -1, active = -1, points = -1;
        int32_t roomAfterPress = -1, roomAfterRelease = -1;
    } seen;
    Steps([&](int step) {
        if (step == 1) {
            NewCampaign();
            Value region = instance_create(472, 333, obj_Reg_Cer_4);
            Open(region, obj_Campaign_Message_Mission);
            Click(kX + 400, kY + 420); // the launch box
        }
        if (step == 2) {
            Value popup = instance_find(obj_Campaign_Message_Mission, 0);
            seen.click = Real(of(popup)[BUTTON_CLICK]);
            seen.selected = Real(of(obj_Objective_Controller)[selected_mission]);
            seen.cost = Real(of(obj_ControlPanel)[resource_cost]);
            seen.reward = Real(of(obj_ControlPanel)[resource_reward]);
            seen.node = Real(of(obj_ControlPanel)[current_node]);
            seen.replay = Real(global.MISSION_REPLAY);
            seen.list = Real(global.OBJECTIVE_LIST_ON);
            seen.active = Real(global.CAMP_MAP_ACTIVE);
            seen.points = Real(of(obj_ControlPanel)[resource_points]);
        }
        if (step == 3) {
            // The count is taken before the release is fed in; taken after it, it could no longer
            // show that the press alone asks for no room.
            askedAfterPress = CallsOf("room_goto").size();
            IO_OnMouseUp(1, kX + 100, kY + 100); // released elsewhere on the panel
        }
    });
    RunCatalogue(4);
    EXPECT_EQ(seen.click, 1);
    // The test sets no mission on the region, so room, cost, reward and node are those
    // obj_Reg_Cer_4 brings itself.
    EXPECT_EQ(seen.selected, rm_Cer_3_a);
    EXPECT_EQ(seen.cost, 2);
    EXPECT_EQ(seen.reward, 3);
    EXPECT_EQ(seen.node, 4);
    EXPECT_EQ(seen.replay, 0);
    EXPECT_EQ(seen.list, 1);
    EXPECT_EQ(seen.active, 1);
    EXPECT_EQ(seen.points, 10); // the hangar takes the cost
    EXPECT_EQ(askedAfterPress, 0u);
    // Exactly one request: a second room_goto would lengthen the list and fail here.
    EXPECT_EQ(RoomsAsked(), std::vector<std::string>({std::to_string(rm_Main_Screen)}));
}

// The region's cost of 2 makes the assault 4 * 2 = 8, which leaves 2 of the 10 points. The same
// run then tries an assault it cannot pay for and closes that pop-up.
TEST_F(CampaignTest, AssaultTakesTheRegionForFourTimesTheCostAndSaves)
{
    Map();
    struct Seen {
        double points = -1, owned = -1, frame = -1, stored = -1, neighbour = -1, popups = -1, active = -1;
        double lockedPopups = -1, lockedPoints = -1, closed = -1;
    } seen;
    Steps([&](int step) {
        if (step == 1) {
            NewCampaign();
            Value region = instance_create(472, 333, obj_Reg_Cer_4);
            Value neighbour = instance_create(351, 337, obj_Reg_Cer_12);
            // Region 12 is put in region 4's queue by hand, so that there is a neighbour whose
            // AM_ON the assault can switch on.
            ds_queue_enqueue(of(region)[target_list], neighbour);
            Open(region, obj_Campaign_Message_Mission);
            Click(kX + 100, kY + 420); // the assault box
        }
        if (step == 2) {
            Value region = instance_find(obj_Reg_Cer_4, 0);
            seen.points = Real(of(obj_ControlPanel)[resource_points]);
            seen.owned = Real(of(region)[OWNED]);
            seen.frame = Real(of(region)[image_index]);
            // The control panel's array is indexed by the region's number, here 4, and must agree
            // with OWNED on the instance.
            seen.stored = Real(of(obj_ControlPanel)[region_owned_ceres][4]);
            seen.neighbour = Real(of(instance_find(obj_Reg_Cer_12, 0))[AM_ON]);
            seen.popups = Real(instance_number(obj_Campaign_Message_Mission));
            seen.active = Real(global.CAMP_MAP_ACTIVE);
            // Two points left: the next region's assault (12) is locked and its box does nothing.
            Open(instance_find(obj_Reg_Cer_12, 0), obj_Campaign_Message_Mission);
            Click(kX + 100, kY + 420);
        }
        if (step == 3) {
            // The pop-up still being there with the points still at 2 shows that the locked box
            // neither closed it nor took anything.
            seen.lockedPopups = Real(instance_number(obj_Campaign_Message_Mission));
            seen.lockedPoints = Real(of(obj_ControlPanel)[resource_points]);
            Click(kX + 740, kY + 20); // the close box
        }
        if (step == 4) seen.closed = Real(instance_number(obj_Campaign_Message_Mission));
    });
    RunCatalogue(4);
    EXPECT_EQ(seen.points, 2);
    EXPECT_EQ(seen.owned, 1);
    EXPECT_EQ(seen.frame, 0);
    EXPECT_EQ(seen.stored, 1);
    EXPECT_EQ(seen.neighbour, 1);
    EXPECT_EQ(seen.popups, 0);
    EXPECT_EQ(seen.active, 1);
    EXPECT_NE(console.find("###### Saving Game #######"), std::string::npos);
    EXPECT_EQ(seen.lockedPopups, 1);
    EXPECT_EQ(seen.lockedPoints, 2);
    EXPECT_EQ(seen.closed, 0);
}

// Exploits one region three times, an odd step clicking and the next even step reading the gain.
// With a yield of 3 the gains are 3, 2 and 1, and the yield then stands at 0. Steps 1 to 6 do
// this; step 6 also tries a fourth exploit, and step 7 checks it and asks for the replay.
TEST_F(CampaignTest, ExploitsPayAHalvingYieldAndTheThirdAlwaysBringsOneDefendScreen)
{
    Map();
    double replayMission = -1, replayCost = -1, replayFlag = -1, replayList = -1;
    // The state is copied at the moment room_goto is called, so the checks see what the replay had
    // set by then and not what later steps make of it.
    SpyOn("room_goto", [&] {
        replayMission = Real(of(obj_Objective_Controller)[selected_mission]);
        replayCost = Real(of(obj_ControlPanel)[resource_cost]);
        replayFlag = Real(global.MISSION_REPLAY);
        replayList = Real(global.OBJECTIVE_LIST_ON);
    });
    std::vector<double> gains;
    struct Seen {
        double defends = -1, popups = -1, defendParent = 0, pending = -1, level = -1, yield = -1, storedLevel = -1,
               storedPercent = -1, node = -1, exploitable = -1, pointsAfter = -1, points = -1;
        std::string risk;
    } seen;
    double before = 0;
    Value region;
    Steps([&](int step) {
        if (step == 1) {
            NewCampaign();
            region = instance_create(472, 333, obj_Reg_Cer_4);
            of(region)[OWNED] = 1;
            of(region)[exploitable_resource] = 3;
            of(region)[exploit_tweak] = 0;
            // Three exploits at 40 would add up to 120, so the stored percentage also shows the
            // limit of 100.
            of(region)[exploit_factor] = 40;
        }
        // Step 1 runs on into this branch after its set-up, so the first exploit is clicked in the
        // same step that makes the region.
        if (gains.size() < 3 && step % 2 == 1) {
            // An attack after an earlier exploit closed the pop-up: the screen is put away and the region
            // opened again.
            WITH(obj_Camp_Defend) { instance_destroy(); }
            if (!instance_exists(obj_Campaign_Message_Exploit)) Open(region, obj_Campaign_Message_Exploit);
            before = Real(of(obj_ControlPanel)[resource_points]);
            Click(kX + 100, kY + 430); // the exploit box
            return;
        }
        if (gains.size() < 3 && step % 2 == 0) {
            // The gain is a difference, which keeps it independent of the points the campaign
            // started with.
            gains.push_back(Real(of(obj_ControlPanel)[resource_points]) - before);
            if (gains.size() == 3) {
                seen.defends = Real(instance_number(obj_Camp_Defend));
                seen.popups = Real(instance_number(obj_Campaign_Message_Exploit));
                // Looked up only if the screen exists; otherwise defendParent stays 0 and the
                // check for 1 fails without reading from a missing instance.
                if (instance_exists(obj_Camp_Defend)) seen.defendParent = of(instance_find(obj_Camp_Defend, 0))[parent] == region;
                seen.pending = Real(global.DEFEND_ZUVAZ);
                seen.level = Real(of(region)[exploit_level]);
                seen.yield = Real(of(region)[exploitable_resource]);
                seen.storedLevel = Real(of(obj_ControlPanel)[region_exploit_ceres][4]);
                seen.storedPercent = Real(of(obj_ControlPanel)[region_exp_percent_ceres][4]);
                // The defend screen records its defence as the node in play.
                if (instance_exists(obj_Camp_Defend)) seen.node = Real(of(obj_ControlPanel)[current_node]) - Real(of(instance_find(obj_Camp_Defend, 0))[defend_num]);
                WITH(obj_Camp_Defend) { instance_destroy(); }
                Value popup = Open(region, obj_Campaign_Message_Exploit);
                seen.exploitable = Real(of(popup)[EXPLOITABLE]);
                seen.risk = Text(of(popup)[txt_exploit_per]);
                seen.points = Real(of(obj_ControlPanel)[resource_points]);
                // This click goes to a region with nothing left to give. The points noted just
                // before it are compared with those of the next step.
                Click(kX + 100, kY + 430);
            }
            return;
        }
        // pointsAfter is also the flag for this branch: it is -1 until first read, so the replay
        // box is clicked once and the steps left over do nothing.
        if (seen.pointsAfter < 0) {
            seen.pointsAfter = Real(of(obj_ControlPanel)[resource_points]);
            Click(kX + 500, kY + 430); // the replay box
            return;
        }
    });
    RunCatalogue(9);
    EXPECT_EQ(gains, std::vector<double>({3, 2, 1}));
    EXPECT_EQ(seen.defends, 1);
    EXPECT_EQ(seen.popups, 0);
    EXPECT_EQ(seen.defendParent, 1);
    EXPECT_EQ(seen.pending, 1);
    EXPECT_EQ(seen.level, 3);
    EXPECT_EQ(seen.yield, 0);
    EXPECT_EQ(seen.storedLevel, 3);
    EXPECT_EQ(seen.storedPercent, 100); // 40 a time, held at 100
    EXPECT_EQ(seen.node, 0);
    EXPECT_EQ(seen.exploitable, 0);
    EXPECT_EQ(seen.risk, "100");
    EXPECT_EQ(seen.pointsAfter, seen.points); // an exhausted region pays nothing
    EXPECT_EQ(replayMission, rm_Cer_3_a);
    // A replay costs nothing, sets the replay flag and leaves the objective list off, the reverse
    // of a first launch.
    EXPECT_EQ(replayCost, 0);
    EXPECT_EQ(replayFlag, 1);
    EXPECT_EQ(replayList, 0);
    EXPECT_EQ(RoomsAsked(), std::vector<std::string>({std::to_string(rm_Main_Screen)}));
}

// Sets the level on a fresh region each time, so no earlier exploit has a part in the text. Levels
// 2 and 3 both show 100; only EXPLOITABLE tells the last possible exploit from an exhausted
// region.
TEST_F(CampaignTest, ExploitRiskTextFollowsTheLevel)
{
    Map();
    std::vector<std::string> risks;
    std::vector<double> exploitable;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        for (double level : {0.0, 1.0, 2.0, 3.0}) {
            Value region = instance_create(472, 333, obj_Reg_Cer_4);
            of(region)[OWNED] = 1;
            of(region)[exploit_level] = level;
            Value popup = Open(region, obj_Campaign_Message_Exploit);
            risks.push_back(Text(of(popup)[txt_exploit_per]));
            exploitable.push_back(Real(of(popup)[EXPLOITABLE]));
            WITH(popup) { instance_destroy(); }
            WITH(region) { instance_destroy(); }
        }
    });
    RunCatalogue(2);
    EXPECT_EQ(risks, std::vector<std::string>({"33", "66", "100", "100"}));
    EXPECT_EQ(exploitable, std::vector<double>({1, 1, 1, 0}));
}

// For a repair region exploit_level holds the price. With 5 points and a price of 3, one repair
// leaves 2 points, raises the price to 4 and lifts the health from 4 to 5; a second click must
// then change nothing.
TEST_F(CampaignTest, RepairRaisesTheZuvazAndThePriceWhilePointsAndDamageLast)
{
    Map();
    struct Seen {
        double points = -1, price = -1, stored = -1, health = -1, repairable = -1, frame = -1, again = -1, monitor = -1,
               firstTime = -1;
    } seen;
    Steps([&](int step) {
        if (step == 1) {
            NewCampaign();
            of(obj_ControlPanel)[resource_points] = 5;
            of(obj_ControlPanel)[zuvaz_health] = 4;
            // Both globals start opposite to what is expected and are read right after Open, so it
            // is the opening that changes them, not the repair.
            global.CAMP_TUT_FIRST_TIME[2] = 1;
            global.CMP_MONITOR[4] = 0;
            Value region = instance_create(612, 324, obj_Reg_Cer_2); // repair region, price 3
            of(region)[OWNED] = 1;
            Open(region, obj_Campaign_Message_Repair);
            seen.monitor = Real(global.CMP_MONITOR[4]);
            seen.firstTime = Real(global.CAMP_TUT_FIRST_TIME[2]);
            Click(kX + 200, kY + 430); // the repair box
        }
        if (step == 2) {
            Value popup = instance_find(obj_Campaign_Message_Repair, 0);
            seen.points = Real(of(obj_ControlPanel)[resource_points]);
            seen.price = Real(of(instance_find(obj_Reg_Cer_2, 0))[exploit_level]);
            // The raised price is stored under the region's number, 2, as well as on the instance.
            seen.stored = Real(of(obj_ControlPanel)[region_exploit_ceres][2]);
            seen.health = Real(of(obj_ControlPanel)[zuvaz_health]);
            seen.repairable = Real(of(popup)[REPAIRABLE]);
            seen.frame = Real(of(popup)[repair_button_num]);
            Click(kX + 200, kY + 430);
        }
        // Still 2 points: the second click was not charged.
        if (step == 3) seen.again = Real(of(obj_ControlPanel)[resource_points]);
    });
    RunCatalogue(3);
    EXPECT_EQ(seen.monitor, 1);
    EXPECT_EQ(seen.firstTime, 0);
    EXPECT_EQ(seen.points, 2);
    EXPECT_EQ(seen.price, 4);
    EXPECT_EQ(seen.stored, 4);
    EXPECT_EQ(seen.health, 5);
    EXPECT_EQ(seen.repairable, 0);
    EXPECT_EQ(seen.frame, 1);
    EXPECT_EQ(seen.again, 2);
}

// Makes the victory pop-up directly, without a region, once per case, and reads its text in the
// same step. A last one is then closed with a press on its continue box.
TEST_F(CampaignTest, VictoryPopUpShowsTheCampaignsTextOpensMarsAndGrantsItsAchievementOnce)
{
    Map();
    // Only the first line is expected in the pop-up, with its # unchanged.
    TextFile("campaign/win_message_ceres.txt", {"Ceres is ours#at last", "not shown"});
    SpyOn("steam_set_achievement");
    const char* builtIn = "Yay, You win. Now you can go on to Mars and do some other winny majig stuff.";
    struct Case {
        double campaign, steam;
        const char* text;
        bool emptyFile = false; // the Ceres file emptied first
    };
    // The order matters: the file stays empty once emptied, so that case comes last, and the
    // achievement checks at the end rely on Ceres coming before Mars.
    const Case cases[] = {
        {0, 1, "Ceres is ours#at last"},
        {1, 1, builtIn}, // no Mars file
        {0, 0, "Ceres is ours#at last"},
        {0, 0, builtIn, true}, // the file lost its one line: the built-in text, not an empty one
    };
    std::vector<std::string> texts;
    std::vector<size_t> grants;
    double mars = -1, closed = -1, active = -1;
    Steps([&](int step) {
        if (step == 1) {
            NewCampaign();
            for (const Case& c : cases) {
                // Put back to 0 in each pass, so that a 1 read below was set by this pop-up.
                global.CAN_MARS = 0;
                global.STEAM_ON = c.steam;
                if (c.emptyFile) TextFile("campaign/win_message_ceres.txt", {});
                of(obj_ControlPanel)[campaign_current] = c.campaign;
                size_t before = CallsOf("steam_set_achievement").size();
                Value popup = instance_create(0, 0, obj_Campaign_Message_Win);
                texts.push_back(Text(of(popup)[txt_victory_description]));
                // The spy's list grows through the whole test, so the difference gives the calls
                // of this pop-up alone: one with STEAM_ON set, none without.
                grants.push_back(CallsOf("steam_set_achievement").size() - before);
                mars = Real(global.CAN_MARS);
                WITH(popup) { instance_destroy(); }
            }
            // Cleared first, so that the 1 read after the press shows that closing the pop-up
            // gives the map back.
            global.CAMP_MAP_ACTIVE = 0;
            Value popup = instance_create(0, 0, obj_Campaign_Message_Win);
            PressAt(popup, kX + 385 + 300, kY + 409 + 20); // beside the drawn button, inside the continue box
            // PressAt performs the event at once, so the result can be read here and a single step
            // is enough for the whole test.
            closed = instance_exists(popup) ? 1 : 0;
            active = Real(global.CAMP_MAP_ACTIVE);
        }
    });
    RunCatalogue(1);
    ASSERT_EQ(texts.size(), std::size(cases));
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], cases[i].text) << i;
    EXPECT_EQ(grants, std::vector<size_t>({1, 1, 0, 0}));
    EXPECT_EQ(Said("win_message_mars.txt is missing or cannot be read: the built-in victory text is shown"), 1u) << console;
    // Two pop-ups are made while the file is empty, the last case's and the one that is pressed,
    // yet the message is expected once.
    EXPECT_EQ(Said("win_message_ceres.txt has 0 of the 1 lines it is read for: the built-in victory text is shown"), 1u) << console;
    std::vector<std::vector<std::string>> calls = CallsOf("steam_set_achievement");
    // Stops the test before the two elements below are indexed.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].at(0), "camp_ceres_win");
    EXPECT_EQ(calls[1].at(0), "camp_mars_win");
    EXPECT_EQ(mars, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(active, 1);
}

// Performs the draw event by hand and picks the two costs out of the recorded calls, each with the
// colour in force when it was drawn.
TEST_F(CampaignTest, MissionPopUpDrawsItsCostsWithTheirSignsAndLockColours)
{
    Map();
    Drawing();
    SpyOn("draw_text");
    SpyOn("draw_set_colour");
    struct Case {
        double rp, cost, assault;
        std::vector<std::string> texts; // the assault cost and the launch cost as drawn, in order
        std::vector<std::string> colours; // the colour set before each
    };
    // A colour holds red in its lowest byte and green in the next, so this is 55040, a pure green,
    // and the "255" below is pure red.
    const std::string green = std::to_string(0 + 215 * 256);
    // A free mission draws its launch cost as "0" without a sign, but the assault as "-0". With 5
    // points and a cost of 3 the assault at 12 is red and the launch green. With CAN_ASSAULT at 0
    // the assault cost is not drawn, which leaves one text.
    const Case cases[] = {
        {0, 0, 1, {"-0", "0"}, {green, green}},
        {5, 3, 1, {"-12", "- 3"}, {"255", green}},
        {2, 3, 0, {"- 3"}, {"255"}},
    };
    std::vector<std::vector<std::string>> texts, colours;
    Steps([&](int step) {
        if (step != 1) return;
        NewCampaign();
        for (const Case& c : cases) {
            of(obj_ControlPanel)[resource_points] = c.rp;
            Value region = instance_create(472, 333, obj_Reg_Cer_4);
            of(region)[mission_rp_cost] = c.cost;
            of(region)[CAN_ASSAULT] = c.assault;
            Value popup = Open(region, obj_Campaign_Message_Mission);
            // Marks where this draw begins in the list, so that the calls of earlier cases are not
            // counted again.
            size_t from = SpiedCalls().size();
            Perform(popup, ev_draw, 0);
            std::vector<std::string> drawn, set;
            std::string colour;
            // Goes through the list of both functions together, since only their common order
            // tells which colour was set last before a text.
            for (size_t i = from; i < SpiedCalls().size(); ++i) {
                const harness::SpiedCall& call = SpiedCalls()[i];
                if (call.name == "draw_set_colour") colour = call.args.at(0);
                // The costs are drawn 13 below the buttons' tops, at y + 422.
                if (call.name == "draw_text" && call.args.at(1) == std::to_string(105 + 409 + 13)) {
                    drawn.push_back(call.args.at(2));
                    set.push_back(colour);
                }
            }
            texts.push_back(drawn);
            colours.push_back(set);
            WITH(popup) { instance_destroy(); }
            WITH(region) { instance_destroy(); }
        }
    });
    RunCatalogue(1);
    ASSERT_EQ(texts.size(), std::size(cases));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i], cases[i].texts) << i;
        EXPECT_EQ(colours[i], cases[i].colours) << i;
    }
}
