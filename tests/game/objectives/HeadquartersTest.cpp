// The miners' headquarters and its variants, and the reactor: the wreck and its smoke, the radio lines,
// the light, the target signals; the reactor's feeding, relays and wreck.
#include "tests/game/objectives/ObjectivesFixture.h"

using namespace kit;

// Each variant's health and light; three hits in one step add up; at no health left the building becomes a
// wreck: out of the radar and the lists, its light gone, the tip advanced, its lines sent and its targets
// switched on in the next step; a wreck takes no more damage.
TEST_F(ObjectivesTest, AHeadquartersBecomesAWreckThatSpeaksAndSignalsOnce)
{
    struct Case {
        int32_t object;
        double health;
        int32_t light;
    };
    const Case cases[] = {
        {obj_Objective_Miners_HQ, 30, obj_Blink_Yellow},
        {obj_Objective_Observation_Post, 30, obj_Blink_Red},
        {obj_Ground_Solar_Plant, 60, obj_Blink_Blue},
        {obj_Brain_Comms, 80, obj_Blink_Blue},
    };
    for (const Case& c : cases) {
        Fresh();
        StandIn(obj_Hud_LiveComm, {});
        StandIn(obj_Pause_Menu, {});
        Value hq, panel, menu;
        double start = 0, after3 = 0, lightMade = 0, lightAfter = -1, tip = -1, onRadar = -1, listed = -1, wreckHealth = 0;
        double inc = 0;
        std::vector<std::string> texts, heads;
        OnCreate([&] {
            Stands();
            global.blue_list = ds_list_create();
            panel = Panel();
            menu = instance_create(0, 0, obj_Pause_Menu);
            of(menu)[current_tip] = 0;
            hq = instance_create(400, 400, c.object);
            of(hq)[AM_OBJ] = 1;
            ds_queue_enqueue(of(hq)[target], Receiver());
            start = Real(of(hq)[my_health]);
        });
        OnStep([&] {
            ++step;
            if (step == 1) inc = Real(of(hq)[hbar_inc]);
            if (step == 2) {
                of(hq)[my_damage] += 5;
                of(hq)[my_damage] += 7;
                of(hq)[my_damage] += 9;
            }
            if (step == 3) after3 = Real(of(hq)[my_health]);
            if (step == 12) {
                lightMade = Count(c.light);
                of(hq)[my_damage] = c.health;
            }
            if (step == 15) {
                lightAfter = Count(c.light);
                tip = Real(of(menu)[current_tip]);
                onRadar = ds_list_find_index(global.blue_list, hq) >= 0;
                listed = OnMonitor(hq) || OnArrows(hq);
                texts = Drain(of(panel)[text_data]);
                heads = Drain(of(panel)[head_data]);
                of(hq)[my_damage] = 5;
            }
            if (step == 17) wreckHealth = Real(of(hq)[my_health]);
        });
        RunCatalogue(17);
        EXPECT_EQ(start, c.health);
        EXPECT_NEAR(inc, 42 / c.health, 1e-9);
        EXPECT_EQ(after3, c.health - 21);
        EXPECT_EQ(lightMade, 1); // made in step 10's alarm pass
        EXPECT_EQ(lightAfter, 0);
        EXPECT_EQ(tip, 1);
        EXPECT_EQ(onRadar, 0);
        EXPECT_EQ(listed, 0);
        EXPECT_EQ(texts, (std::vector<std::string>{"Command Centre destroyed.", "Good work Rezuzad Vexa."}));
        EXPECT_EQ(heads, (std::vector<std::string>{"Vexa", "Zuvaz"}));
        EXPECT_EQ(Signals(10), std::vector<int>{13}); // destroyed in step 12's End Step
        EXPECT_EQ(wreckHealth, c.health - 21 - c.health);
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// The reactor fed through its alarm 0: the overload animation and sound, the off signal to its targets in
// the same step, the tip advanced, one of its six lines sent once; a second feed sends nothing. Its relays
// pass both signals on and change nothing else.
TEST_F(ObjectivesTest, AReactorFedOverloadsSignalsOffAndSpeaksOnce)
{
    StandIn(obj_Hud_LiveComm, {});
    StandIn(obj_Pause_Menu, {});
    SpyOn("audio_play_sound_on");
    SpyOn("skeleton_animation_set");
    Value reactor, panel, menu;
    double canDrop = -1, tip = -1;
    std::vector<std::string> texts, heads;
    std::string chosen;
    OnCreate([&] {
        Stands();
        panel = Panel();
        menu = instance_create(0, 0, obj_Pause_Menu);
        of(menu)[current_tip] = 0;
        reactor = instance_create(400, 400, obj_Objective_Reactor);
        of(reactor)[AM_OBJ] = 1;
        ds_queue_enqueue(of(reactor)[target], Receiver());
        ds_queue_enqueue(of(reactor)[target], noone);
        chosen = Value(of(reactor)[collect_text]).Text();
    });
    OnStep([&] {
        ++step;
        if (step == 1) of(reactor)[kit::vars::alarm][10] = 1; // relayed in step 2
        if (step == 4) of(reactor)[kit::vars::alarm][0] = 1;  // fed in step 5
        if (step == 6) {
            canDrop = Real(of(reactor)[CAN_DROP_U]);
            tip = Real(of(menu)[current_tip]);
            texts = Drain(of(panel)[text_data]);
            heads = Drain(of(panel)[head_data]);
            of(reactor)[kit::vars::alarm][0] = 1; // a second feed: no line
        }
        if (step == 8) {
            texts.push_back(std::to_string(ds_queue_size(of(panel)[text_data]).Int()));
        }
    });
    RunCatalogue(8);
    const std::vector<std::string> lines = {"Reactor overloaded.", "Fuel dropped, the reactors overheating.",
                                            "We've triggerde an overload in the reactor.",
                                            "We have a fish on the line, let's get out of here.",
                                            "Reactor heat levels are critical", "That reactor is toast."};
    EXPECT_NE(std::find(lines.begin(), lines.end(), chosen), lines.end()) << chosen;
    EXPECT_EQ(Signals(10), std::vector<int>{3});
    EXPECT_EQ(Signals(9), (std::vector<int>{6, 8})); // the alarm 9 each feed sets runs in the same pass
    EXPECT_EQ(canDrop, 0);
    EXPECT_EQ(tip, 2 - 1);
    EXPECT_EQ(texts, (std::vector<std::string>{chosen, "0"}));
    EXPECT_EQ(heads, std::vector<std::string>{"Vexa"});
    bool on = false;
    for (const auto& call : CallsOf("skeleton_animation_set"))
        if (call[0] == "on") on = true;
    EXPECT_TRUE(on);
    ASSERT_FALSE(CallsOf("audio_play_sound_on").empty());
    EXPECT_EQ(CallsOf("audio_play_sound_on")[0][1], std::to_string(snd_Reactor));
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}
