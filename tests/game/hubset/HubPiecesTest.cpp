// The hub set's room buttons and console, the hub button, the set-up plates, the race debriefing, the
// mission cards and markers, and the curve builder.
#include "tests/game/hubset/HubSetFixture.h"

namespace {
// The button's link to its console (a name the harness keeps for its own log).
inline ::kit::VariableName name_hubConsole{"console"};
constexpr ::kit::InstanceVar hubConsole{name_hubConsole};
inline ::kit::VariableName name_hubTutNum{"tut_num"};
constexpr ::kit::InstanceVar hubTutNum{name_hubTutNum};
inline ::kit::VariableName name_hubMyShip{"my_ship"};
constexpr ::kit::InstanceVar hubMyShip{name_hubMyShip};
inline ::kit::VariableName name_hubType{"type"};
constexpr ::kit::InstanceVar hubType{name_hubType};
inline ::kit::VariableName name_hubWeapon{"weapon"};
constexpr ::kit::InstanceVar hubWeapon{name_hubWeapon};
inline ::kit::VariableName name_hubTextName{"text_Name"};
constexpr ::kit::InstanceVar hubTextName{name_hubTextName};
inline ::kit::VariableName name_hubThisRoom{"this_room"};
constexpr ::kit::InstanceVar hubThisRoom{name_hubThisRoom};
} // namespace

// A button fades in over 20 drawn frames and then names itself; a press picks its console line at once, and
// the Briefing button also leaves for the level select.
TEST_F(HubSetTest, HubSetButtonsPickTheirConsoleLine)
{
    Drawing();
    SpyOn("action_another_room");
    SpyOn("draw_text_colour");
    EmptyRooms({rm_level_select});
    struct Case {
        int32_t object;
        double state;
    };
    const std::vector<Case> cases = {{obj_Hub_Bar, 1}, {obj_Hub_Quarters, 2}, {obj_Hub_Challenge, 3},
                                     {obj_Hub_FlightDeck, 4}, {obj_Hub_Briefing, 5}};
    kit::Value panel;
    std::vector<kit::Value> buttons;
    std::vector<double> states;
    int shownAt = -1;
    double glint = -1;
    OnCreate([&] {
        panel = instance_create(100, 500, obj_Hub_Console);
        for (size_t i = 0; i < cases.size(); ++i) {
            buttons.push_back(instance_create(200 + 200 * double(i), 100, cases[i].object));
            of(buttons.back())[hubConsole] = panel;
        }
    });
    Steps([&](int step) {
        if (shownAt < 0 && Real(buttons[0], text_On) > 0.5) {
            shownAt = step;
            glint = Real(buttons[0], text_Col_Count);
        }
        if (step == 22)
            for (const Value& button : buttons) {
                Perform(button, ev_mouse, ev_left_press);
                states.push_back(Real(panel, display_State));
            }
    });
    RunCatalogue(23);
    std::vector<double> expected;
    for (const Case& c : cases) expected.push_back(c.state);
    EXPECT_EQ(states, expected);
    EXPECT_EQ(shownAt, 21); // the fade reaches 1 on the twentieth drawn frame, seen in the next step
    EXPECT_EQ(glint, 1);    // drawn once with phase 0
    EXPECT_EQ(CallsOf("action_another_room"), (std::vector<std::vector<std::string>>{{std::to_string(rm_level_select)}}));
    EXPECT_TRUE(NoErrors()) << console;
}

// The race debriefing's total: none recorded is 0, a fractional total has two decimals; a click on its box
// leaves for the front end.
TEST_F(HubSetTest, RaceDebriefingAddsUpTheTimes)
{
    StandIn(obj_Objective_Controller, {});
    std::vector<std::string> texts;
    OnCreate([&] {
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[score_race_times] = ds_list_create();
        Value box = instance_create(112, 64, obj_Debrief);
        texts.push_back(Text(box, text_Display));
        ds_list_add(of(controller)[score_race_times], 30.25);
        ds_list_add(of(controller)[score_race_times], 43.206);
        box = instance_create(112, 64, obj_Debrief);
        texts.push_back(Text(box, text_Display));
        texts.push_back(std::to_string(Real(box, next_room)));
    });
    RunCatalogue(1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Your total time was: 0 seconds.  Be faster next time.");
    EXPECT_EQ(texts[1], "Your total time was: 73.46 seconds.  Be faster next time.");
    EXPECT_EQ(texts[2], std::to_string(double(FrontEnd)));
    EXPECT_TRUE(NoErrors()) << console;
}

// The speech panel with a debriefing due for a number outside the missions plays the test debriefing: its
// first moment writes the line into the panel; done, it clears the controller's flag and leaves.
TEST_F(HubSetTest, MissionDisplayPlaysTheDueTimelineAndLeavesWhenDone)
{
    StandIn(obj_Objective_Controller, {});
    EmptyRooms({rm_Hub});
    kit::Value panel, controller;
    std::string line;
    double next = -1, cleared = -1;
    SpyOn("room_goto", [&] { cleared = Real(controller, BRIEFING); });
    OnCreate([&] {
        controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[BRIEFING] = 0;
        of(controller)[current_briefing] = 40;
        of(controller)[hubTutNum] = 0;
        panel = instance_create(100, 100, obj_Misison_Display);
        global.HUD_CREATE = 0;
    });
    Steps([&](int step) {
        if (step == 3) {
            line = Text(panel, text_Display);
            next = Real(panel, next_line);
            of(panel)[next_room] = rm_Hub;
            of(panel)[briefing_Done] = 1;
            of(controller)[BRIEFING] = 1;
        }
    });
    RunCatalogue(4);
    EXPECT_EQ(line, "Test level finished.");
    EXPECT_EQ(next, 180);
    EXPECT_EQ(cleared, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// The set-up plates: a ship plate makes its ship the player's and is lit in the same step; the shield's
// plate fits and removes the shield; a plate of an unknown type keeps its art and ignores clicks. The hub
// button with no creation code says "Pending" and leads to the front end.
TEST_F(HubSetTest, SetUpPlatesFitWhatTheyNameAndHubButtonDefaults)
{
    StandIn(obj_Player_Info, {});
    SpyOn("room_goto");
    EmptyRooms({FrontEnd});
    kit::Value plate, shield, odd, hubButton;
    std::vector<double> shields;
    double ship = -1, lit = -1, oddSprite = -1, oddGun = -1;
    std::string name;
    double target = -1;
    OnCreate([&] {
        Value info = instance_create(0, 0, obj_Player_Info);
        of(info)[player_Ship] = 0;
        of(info)[turret_gun_num] = 1;
        of(info)[HAS_SHIELD] = 0;
        plate = instance_create(-300, 0, obj_Ship_Select);
        of(plate)[hubMyShip] = 7;
        shield = instance_create(-300, 100, obj_Select_Button);
        of(shield)[hubType] = 2;
        odd = instance_create(-300, 200, obj_Select_Button);
        of(odd)[hubType] = 5;
        of(odd)[hubWeapon] = 3;
        hubButton = instance_create(600, 740, obj_Hub_Button);
        name = Text(hubButton, hubTextName);
        target = Real(hubButton, hubThisRoom);
    });
    Steps([&](int step) {
        if (step == 1) {
            Perform(plate, ev_mouse, ev_left_press);
            Perform(shield, ev_mouse, ev_left_press);
            shields.push_back(Value(of(obj_Player_Info)[HAS_SHIELD]).Real());
            Perform(shield, ev_mouse, ev_left_press);
            shields.push_back(Value(of(obj_Player_Info)[HAS_SHIELD]).Real());
            Perform(odd, ev_mouse, ev_left_press);
            oddGun = Value(of(obj_Player_Info)[turret_gun_num]).Real();
        }
        if (step == 2) {
            ship = Value(of(obj_Player_Info)[player_Ship]).Real();
            lit = Value(of(plate)[sprite_index]).Real();
            oddSprite = Value(of(odd)[sprite_index]).Real();
            Perform(hubButton, ev_mouse, ev_left_press);
        }
    });
    RunCatalogue(3);
    EXPECT_EQ(ship, 7);
    EXPECT_EQ(lit, spr_Ship_Select);
    EXPECT_EQ(shields, (std::vector<double>{1, 0}));
    EXPECT_EQ(oddGun, 1);
    EXPECT_EQ(oddSprite, spr_Select_Button_On);
    EXPECT_EQ(name, "Pending");
    EXPECT_EQ(target, FrontEnd);
    EXPECT_EQ(Rooms(), (std::vector<std::string>{std::to_string(FrontEnd)}));
    EXPECT_TRUE(NoErrors()) << console;
}

// The mission cards live for their alarm time; a drop-off marker made while nothing is carried goes in its
// first step; the curve builder's twenty points start at A and fall short of D.
TEST_F(HubSetTest, CardsMarkersAndTheCurveBuilder)
{
    struct Card {
        int32_t object;
        int steps;
    };
    const std::vector<Card> cards = {{obj_Rescue, 120}, {obj_ReturnBase, 90}, {obj_FindMore, 90}, {obj_KingDrone, 90}};
    std::vector<int> lastSeen(cards.size(), -1);
    std::vector<kit::Value> made;
    kit::Value marker, builder;
    double markerAfterOne = -1, firstX = -1, firstY = -1, midX = -1, midY = -1, lastX = -1, lastY = -1, count = -1;
    OnCreate([&] {
        global.player_carrying = 0;
        for (const Card& card : cards) made.push_back(instance_create(0, 0, card.object));
        marker = instance_create(50, 50, obj_tut_Drop_Off);
        instance_create(32, 288, obj_BC_A);
        instance_create(32, 32, obj_BC_B);
        instance_create(768, 448, obj_BC_C);
        instance_create(768, 288, obj_BC_D);
        builder = instance_create(224, 160, obj_BC_Builder);
        count = Value(array_length_1d(of(builder)[curvePoints_X])).Real();
        firstX = Value(of(builder)[curvePoints_X][0]).Real();
        firstY = Value(of(builder)[curvePoints_Y][0]).Real();
        midX = Value(of(builder)[curvePoints_X][10]).Real();
        midY = Value(of(builder)[curvePoints_Y][10]).Real();
        lastX = Value(of(builder)[curvePoints_X][19]).Real();
        lastY = Value(of(builder)[curvePoints_Y][19]).Real();
    });
    Steps([&](int step) {
        if (step == 1) markerAfterOne = Value(instance_exists(marker)).Real();
        for (size_t i = 0; i < made.size(); ++i)
            if (Value(instance_exists(made[i])).Real() > 0.5) lastSeen[i] = step;
    });
    RunCatalogue(122);
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(lastSeen[i], cards[i].steps - 1) << i;
    EXPECT_EQ(markerAfterOne, 0);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(firstX, 32);
    EXPECT_EQ(firstY, 288);
    EXPECT_NEAR(midX, 200, 0.5);
    EXPECT_NEAR(midY, 132, 0.5);
    EXPECT_NEAR(lastX, 693.20, 0.01);
    EXPECT_NEAR(lastY, 267.25, 0.01);
    EXPECT_EQ(Lines("Added point ").size(), 20u);
    EXPECT_EQ(Lines("Added point ")[0], "Added point 0 to line, x: 32 y: 288");
    EXPECT_TRUE(NoErrors()) << console;
}
