// The teleporter's send and hold, the player marker's jumps, the vent's push and the powered drill's
// power socket and drive.
#include "tests/game/switches/SwitchesRoom.h"

using namespace kit;

// Two pads on, partners of each other: a ship held still over the first is found in 20 logged steps, the
// magenta flash runs ten draws, and the ship is put 40 pixels above the second pad, hidden, held there 30
// steps and shown again. A pad whose partner is off never sends.
TEST_F(SwitchesTest, ATeleporterSendsAStillShipToItsPartnerAfterTenDraws)
{
    for (bool partner_on : {true, false}) {
        Fresh();
        PhysicsWorld();
        Drawing();
        StandIns();
        Value ship, from, to;
        int triggered = -1, jumped = -1, shown = -1;
        double at_x = 0, at_y = 0, held_y = 0, arrived = 0;
        OnCreate([&] {
            ship = instance_create(300, 380, obj_Player);
            global.g_player_id = ship;
            from = instance_create(300, 400, obj_Teleporter);
            to = instance_create(700, 500, obj_Teleporter);
            of(from)[partner] = to;
            of(to)[partner] = from;
            of(from)[START_STATE] = 1;
            if (partner_on) of(to)[START_STATE] = 1;
        });
        OnStep([&] {
            ++step;
            if (triggered < 0 && Real(of(from)[TRIGGERED]) > 0.5) triggered = step;
            if (jumped < 0 && !Value(of(ship)[visible])) jumped = step;
            // The body was put there in the jump's draw; its x and y follow at the physics step.
            if (jumped > 0 && step == jumped + 1) at_x = Real(of(ship)[x]), at_y = Real(of(ship)[y]);
            if (jumped > 0 && step == jumped + 20) held_y = Real(of(ship)[y]);
            if (jumped > 0 && shown < 0 && Value(of(ship)[visible])) shown = step, arrived = Real(of(to)[PLAYER_ARRIVED]);
        });
        EXPECT_EQ(RunCatalogue(90), 0) << console;
        if (!partner_on) {
            EXPECT_EQ(triggered, -1);
            EXPECT_EQ(jumped, -1);
            continue;
        }
        // The twentieth logged step triggers; the tenth draw from there jumps.
        EXPECT_EQ(triggered, 20);
        EXPECT_EQ(jumped, triggered + 10);
        EXPECT_NEAR(at_x, 700, 0.01);
        EXPECT_NEAR(at_y, 460, 0.01);
        EXPECT_NEAR(held_y, 460, 0.01);
        // Alarm 1, set in the jump's draw, runs out 30 steps later.
        EXPECT_EQ(shown, jumped + 29);
        EXPECT_EQ(arrived, 1);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The marker stays while the ship is within 100 pixels and jumps onto it beyond.
TEST_F(SwitchesTest, ThePlayerMarkerJumpsOntoTheShipBeyondOneHundredPixels)
{
    struct Case {
        double distance;
        bool jumps;
    };
    for (const Case& c : {Case{100, false}, Case{100.5, true}, Case{30, false}}) {
        Fresh();
        Value marker;
        double mx = 0, my = 0;
        OnCreate([&] {
            global.player_pos_x = 200 + c.distance;
            global.player_pos_y = 300;
            marker = instance_create(200, 300, obj_Player_Marker);
        });
        OnStep([&] { mx = Real(of(marker)[x]), my = Real(of(marker)[y]); });
        EXPECT_EQ(RunCatalogue(3), 0) << console;
        EXPECT_NEAR(mx, c.jumps ? 200 + c.distance : 200, 1e-3) << c.distance;
        EXPECT_EQ(my, 300);
        EXPECT_EQ(Times(console, "Player marker repositioned."), c.jumps ? 1u : 0u) << c.distance;
    }
}

// A ship on the line from the vent's foot to its jet's tip is pushed in every step, paused or not; one
// off the line is not.
TEST_F(SwitchesTest, AVentBlowsAShipOnItsJetEveryStepEvenPaused)
{
    struct Case {
        bool on_line;
        double paused;
    };
    for (const Case& c : {Case{true, 0}, Case{true, 1}, Case{false, 0}}) {
        Fresh();
        PhysicsWorld();
        Drawing();
        StandIns();
        Value vent, ship;
        OnCreate([&] {
            global.PAUSED = c.paused;
            vent = instance_create(400, 400, obj_Vent);
            ship = instance_create(100, 100, obj_Player);
        });
        OnStep([&] {
            ++step;
            // Held on the middle of the jet's line (or far off it) from step 3 on.
            if (step >= 3) {
                double tx_ = Real(of(vent)[tx]), ty_ = Real(of(vent)[ty]);
                Move(ship, c.on_line ? (400 + tx_) / 2 : 100, c.on_line ? (400 + ty_) / 2 : 100);
            }
        });
        EXPECT_EQ(RunCatalogue(13), 0) << console;
        size_t blown = Times(console, "Blowing player.");
        if (c.on_line) {
            EXPECT_GE(blown, 9u) << "paused " << c.paused;
        } else {
            EXPECT_EQ(blown, 0u);
        }
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A power unit at the drill's socket is taken: the drill switches on, the unit goes, the hook lets go, the
// pause menu's tip moves on and an objective drill leaves the lists; it drives right a pixel a step and
// stops where the ground under it ends.
TEST_F(SwitchesTest, APoweredDrillTakesAPowerUnitAndDrivesUntilTheGroundEnds)
{
    PhysicsWorld();
    StandIns();
    StandIn(obj_Power_Unit, {});
    StandIn(obj_Pause_Menu, {});
    Value drill, unit, menu;
    double tip = -1, on_at_6 = -1, x_at_5 = 0, x_at_8 = 0, final_on = -1, final_x = 0, carrying = -1, detach = -1;
    bool unit_gone = false, listed_before = false, listed_after = true;
    OnCreate([&] {
        Controller();
        menu = instance_create(0, 0, obj_Pause_Menu);
        of(menu)[current_tip] = 0;
        global.player_carrying = 1;
        global.player_detach = 0;
        for (double gx : {200, 232, 264}) instance_create(gx, 326, obj_Blockout_Circle);
        drill = instance_create(200, 300, obj_Powered_Drill);
        of(drill)[AM_OBJ] = 1;
    });
    OnStep([&] {
        ++step;
        if (step == 3) listed_before = Listed(drill);
        if (step == 5) {
            unit = instance_create(155, 265, obj_Power_Unit);
            x_at_5 = Real(of(drill)[x]);
        }
        if (step == 7) {
            on_at_6 = Real(of(drill)[AM_ON]), unit_gone = !instance_exists(unit);
            carrying = Real(global.player_carrying), detach = Real(global.player_detach);
            listed_after = Listed(drill);
            tip = Real(of(menu)[current_tip]);
        }
        if (step == 8) x_at_8 = Real(of(drill)[x]);
        if (step == 120) final_on = Real(of(drill)[AM_ON]), final_x = Real(of(drill)[x]);
    });
    EXPECT_EQ(RunCatalogue(120), 0) << console;
    EXPECT_TRUE(listed_before);
    EXPECT_EQ(on_at_6, 1);
    EXPECT_TRUE(unit_gone);
    EXPECT_EQ(tip, 1);
    EXPECT_EQ(carrying, 0);
    EXPECT_EQ(detach, 1);
    EXPECT_FALSE(listed_after);
    EXPECT_GT(x_at_8, x_at_5);
    EXPECT_EQ(final_on, 0);
    EXPECT_GT(final_x, 260);
    EXPECT_LT(final_x, 320);
    EXPECT_TRUE(NoErrors()) << console;
}
