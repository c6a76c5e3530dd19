// The capital ship's control and hit points: damage handed from the hull to the control, the radio lines
// at each threshold, the defeat three seconds after the ship went through zero, the inert ship.
#include "tests/game/effects/EffectsRoom.h"

using namespace kit;

// 16 hits of 20 through one hit point, one every other step: lines 0 to 5 under "Marine", and the mission
// lost 90 steps after the last step at 0 health; a ship with its messages off neither speaks nor sinks.
TEST_F(EffectsTest, SixteenHitsOfTwentySinkTheShipNinetyStepsAfterZero)
{
    for (double messages : {1.0, 0.0}) {
        Fresh();
        Value control, point;
        int lastZero = 0, lost = 0;
        double health = 0;
        std::vector<std::string> texts, heads;
        OnCreate([&] {
            Stands();
            control = instance_create(100, 100, obj_Cap_Ship_Control);
            of(control)[MESSAGE_ON] = messages;
            point = instance_create(200, 100, obj_Cap_Ship_Hit_Point);
            of(point)[control_point] = control;
        });
        OnStep([&] {
            ++step;
            if (step <= 32 && step % 2 == 1) of(point)[my_damage] += 20;
            health = Real(of(control)[my_health]);
            if (health == 0) lastZero = step;
            if (!lost && Real(of(obj_Objective_Controller)[player_lost]) == 1) lost = step;
            if (step == 140) {
                texts = Drain(of(obj_Hud_LiveComm)[text_data]);
                heads = Drain(of(obj_Hud_LiveComm)[head_data]);
            }
        });
        RunCatalogue(140);
        if (messages == 1) {
            EXPECT_EQ(health, -20);
            const std::vector<std::string> lines = {
                "They just bounced an asteroid off us. We have a dent!", "Another asteroid, this one breached the hull",
                "Damn it, we've taken a critical hit", "They're pounding us. We're dying over here",
                "Systems failing. Power core critical. One more and we're sunk", "AAARRRGGHHHH!!!!! You Suck"};
            EXPECT_EQ(texts, lines);
            EXPECT_EQ(heads, std::vector<std::string>(6, "Marine"));
            // The control steps before the harness, which so sees each step's health in that step.
            ASSERT_GT(lastZero, 0);
            EXPECT_EQ(lost - lastZero, 90);
        } else {
            EXPECT_EQ(health, 300);
            EXPECT_TRUE(texts.empty());
            EXPECT_EQ(lost, 0);
        }
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// One step's damage: lines go out one a step for every threshold passed, a threshold met exactly sends its
// line, and after line 5 each further 40 points queue an empty line.
TEST_F(EffectsTest, TheControlSendsOneLineAStepForEachThresholdPassed)
{
    struct Case {
        double health;  // set before the hit
        double hit;
        size_t lines;   // lines queued in the nine steps from the hit
        std::string last;
    };
    const Case cases[] = {
        {200, 100, 3, "Damn it, we've taken a critical hit"},
        {200, 10, 1, "They just bounced an asteroid off us. We have a dent!"},
        {200, 9, 0, ""},
        {-5, 130, 9, ""}, // every threshold down to -130: lines 0 to 5, then three empty ones
    };
    for (const Case& c : cases) {
        Fresh();
        Value control;
        std::vector<std::string> texts;
        OnCreate([&] {
            Stands();
            control = instance_create(100, 100, obj_Cap_Ship_Control);
            of(control)[my_health] = c.health;
        });
        OnStep([&] {
            ++step;
            if (step == 1) of(control)[my_damage] = c.hit;
            if (step == 10) texts = Drain(of(obj_Hud_LiveComm)[text_data]);
        });
        RunCatalogue(10);
        ASSERT_EQ(texts.size(), c.lines);
        if (c.lines) {
            EXPECT_EQ(texts.back(), c.last);
        }
    }
}

// A hit point wired to no ship drops its damage without failing.
TEST_F(EffectsTest, AHitPointWithoutAShipDropsItsDamage)
{
    Value point;
    double left = -1;
    OnCreate([&] {
        Stands();
        point = instance_create(200, 100, obj_Cap_Ship_Hit_Point);
    });
    OnStep([&] {
        ++step;
        if (step == 1) of(point)[my_damage] = 20;
        if (step == 3) left = Real(of(point)[my_damage]);
    });
    RunCatalogue(3);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}
