// The ship's other events: a booster contact's extra thrust lasting past the pad, an explosion's fading push,
// and the touch flight pad's heading and scaled thrust.
#include "tests/game/objects/PlayerShipFixture.h"

#include <cmath>

#include "runner/instance/RoomInstances.h"

using namespace kit;

// The ship's booster contact, called as the contact pass calls it (ship and pad).
void rux_Object_obj_Player_Collision_obj_Booster_Super_0(CInstance* self, CInstance* other);

// The contact event is called by hand, as the ship at (640, 360) and the pad at (100, 100) never
// meet in the room. The ship takes over the pad's boost_thrust and holds it until its alarm runs
// out.
TEST_F(PlayerShipTest, ABoosterContactRaisesTheThrustUntilNinetyStepsAfterTheLastContact)
{
    Value ship, pad;
    std::vector<double> boost;
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 360);
        pad = instance_create(100, 100, obj_Booster_Super);
        of(pad)[boost_thrust] = 450;
    });
    OnStep([&] {
        ++step;
        // Five contacts, in steps 2 to 6. Each sets the alarm to 90 again, so the time counts from
        // step 6.
        if (step >= 2 && step <= 6)
            rux_Object_obj_Player_Collision_obj_Booster_Super_0(Instance_FindById(int32_t(ship.Real())),
                                                                 Instance_FindById(int32_t(pad.Real())));
        // Recorded after the contact, so entry i belongs to step i + 1 and boost[1] already shows
        // the first contact.
        boost.push_back(Value(of(ship)[boost_thrust]).Real());
    });
    RunCatalogue(110);
    ASSERT_EQ(boost.size(), 110u);
    EXPECT_EQ(boost[1], 450);
    // The last contact set alarm 0 to 90: the boost lasts that long after the pad, then ends.
    size_t last = 0;
    for (size_t i = 0; i < boost.size(); ++i)
        if (boost[i] == 450) last = i;
    // The last contact is entry 5, and 5 + 90 = 95. The bounds leave a little room for where in a
    // step the alarm runs.
    EXPECT_GE(last, 94u);
    EXPECT_LE(last, 97u);
    EXPECT_EQ(boost.back(), 0);
    EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
}

TEST_F(PlayerShipTest, AnExplosionPushesFortyStepsFadingAndHurtsOnce)
{
    SpyOn("physics_apply_local_force");
    Value ship;
    // Starts at 1 so that the final check for 0 passes only if step 50 was reached and read the
    // cleared flag.
    double before = 0, after = 0, blastAfter = 1;
    int step = 0;
    OnCreate([&] { ship = MakeShip(0, 0, 0, 640, 360); });
    OnStep([&] {
        ++step;
        if (step == 2) {
            before = Value(health).Real();
            // The blast's fields are set directly on the ship, with no explosion object; the
            // ship's own events then do the pushing and the damage.
            of(ship)[blast] = 1;
            of(ship)[blast_count] = 0;
            of(ship)[blast_fx] = 100;
            of(ship)[blast_fy] = -50;
            of(ship)[blast_damage] = 20;
        }
        if (step == 50) {
            after = Value(health).Real();
            blastAfter = Value(of(ship)[blast]).Real();
        }
    });
    RunCatalogue(52);
    auto pushes = CallsOf("physics_apply_local_force");
    // No thrust key is held, so the engine, which uses the same built-in, adds no calls and all 40
    // belong to the blast.
    ASSERT_EQ(pushes.size(), 40u);
    for (size_t k = 0; k < pushes.size(); ++k) {
        EXPECT_EQ(pushes[k][0], "0");
        EXPECT_EQ(pushes[k][1], "0");
        // Each push is 0.8 of the one before: 100, 80, 64, down to about 0.017 at the fortieth.
        EXPECT_NEAR(std::stod(pushes[k][2]), 100 * std::pow(0.8, double(k)), 0.01) << k;
        EXPECT_NEAR(std::stod(pushes[k][3]), -50 * std::pow(0.8, double(k)), 0.01) << k;
    }
    // The damage is taken once, not with each of the 40 pushes.
    EXPECT_EQ(before - after, 20);
    EXPECT_EQ(blastAfter, 0);
}

TEST_F(PlayerShipTest, TheTouchFlightPadHeadsTheShipAlongTheTouchAndScalesTheThrustByItsDistance)
{
    SpyOn("physics_apply_local_force");
    // With a ring of radius 100, a touch 60 to the right heads the ship to 90 with 340 * 60 / 100
    // = 204 per exhaust. At 150 the touch is outside and only raises the edge warning; at 10 it is
    // too near the centre to do anything. A heading of -1 marks the cases without thrust.
    struct Case {
        int dx, dy;
        double heading;
        const char* force; // per exhaust, the Wasp's 340 scaled by d / R; none outside the ring
        double edge;
    } cases[] = {{60, 0, 90, "-204", 0}, {0, -100, 0, "-340", 0}, {0, 150, -1, "", 1}, {10, 0, -1, "", 0}};
    for (const Case& c : cases) {
        // Clears the previous case's room and recorded calls, so the spy has to be set again after
        // it.
        harness::The() = harness::State{};
        SpyOn("physics_apply_local_force");
        Value ship;
        double heading = -1, edge = 0;
        int step = 0;
        OnCreate([&] {
            ship = MakeShip(0, 0, 0, 640, 360);
            Value panel = instance_create(0, 0, obj_ControlPanel); // its creation chooses the mouse here
            // Set after the panel is made, because its creation would switch the control scheme
            // back.
            global.MOBILE_CONTROLS = 1;
            global.MOUSE_CONTROLS = 0;
            // The ring's radius; its centre is (200, 500). The turret thumb at x = 1000 is far
            // from every touch used here.
            of(panel)[collisionZone] = 100;
            of(panel)[thumb_X] = 200;
            of(panel)[thumb_Y] = 500;
            of(panel)[thumb_turret_X] = 1000;
            of(panel)[thumb_turret_Y] = 500;
            of(ship)[phy_rotation] = -1; // a heading no touch gives
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                IO_OnMouseMove(200 + c.dx, 500 + c.dy);
                IO_OnMouseDown(1, 200 + c.dx, 500 + c.dy);
            }
            // Read while the touch is still held, before the release below.
            if (step == 3) {
                heading = Value(of(ship)[phy_rotation]).Real();
                edge = Value(global.EDGE_WARNING_LEFT).Real();
                IO_OnMouseUp(1, 200 + c.dx, 500 + c.dy);
            }
        });
        RunCatalogue(4);
        auto forces = CallsOf("physics_apply_local_force");
        if (c.heading >= 0) {
            EXPECT_NEAR(heading, c.heading, 0.05) << c.dx << " " << c.dy;
            // At least one force for each of the three exhausts, so the loop below cannot pass on
            // an empty list.
            ASSERT_GE(forces.size(), 3u);
            for (const auto& f : forces) EXPECT_EQ(f[3], c.force) << c.dx << " " << c.dy;
        } else {
            EXPECT_NEAR(heading, -1, 0.05) << c.dx << " " << c.dy;
            EXPECT_TRUE(forces.empty()) << c.dx << " " << c.dy;
        }
        EXPECT_EQ(edge, c.edge) << c.dx << " " << c.dy;
        EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
    }
}
