// The drone turrets: bursts of four shots at the ship inside their arc and range, damage with one red
// flash, death by deactivation with a console line, and three coins when something else destroys them.
#include "tests/game/drones/DroneRoom.h"

// The Draw event is declared by hand so that a test can run it directly at a chosen moment.
void rux_Object_obj_Drone_Turret_Draw_0(CInstance* self, CInstance* other);

namespace {

// The turrets run their own events here, as the fixture stands in nothing beyond what DroneRoom
// does.
class DroneTurret : public DroneRoom {};

TEST_F(DroneTurret, FiresItsBurstInsideItsArcAndRange)
{
    // The offsets are added to the ship's position at (1000, 1000). With y growing downwards, a dy
    // of 300 puts the turret below the ship, where the standing kind can fire up at it and the
    // hanging kind cannot. The pair 350 and 351 pins the range as inclusive.
    struct Case {
        const char* name;
        int32_t turret;
        double dx, dy; // the turret's place seen from the ship
        std::vector<int> shots;
    } cases[] = {
        {"below the ship", obj_Drone_Turret, 0, 300, {31, 34, 37, 40}},
        {"at the range", obj_Drone_Turret, 0, 350, {31, 34, 37, 40}},
        {"beyond the range", obj_Drone_Turret, 0, 351, {}},
        {"above the ship", obj_Drone_Turret, 0, -300, {}},
        {"hanging above the ship", obj_Drone_Turret_Hang, 0, -300, {31, 34, 37, 40}},
        {"hanging below the ship", obj_Drone_Turret_Hang, 0, 300, {}},
    };
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        std::vector<int> shots;
        int frame = 0;
        OnCreate([&] {
            Mission(true, 1000, 1000);
            instance_create(1000 + c.dx, 1000 + c.dy, c.turret);
        });
        OnStep([&] {
            ++frame;
            WITH(obj_Drone_Bullet)
            {
                // A damage of -1 marks a bullet already counted, since a bullet stays in the room
                // for many steps after it is fired.
                if (Value(bullet_damage).Real() < 0) continue;
                shots.push_back(frame);
                bullet_damage = -1;
            }
        });
        // The fourth shot falls in step 40. Two more steps give the pattern time to print its
        // reset line once.
        EXPECT_EQ(RunRoom(42), 0) << console;
        EXPECT_EQ(shots, c.shots) << c.name;
        EXPECT_EQ(Times(console, "T: End of firing pattern, resetting."), c.shots.empty() ? 0u : 1u) << c.name;
    }
}

TEST_F(DroneTurret, WithoutTheMissionRunningItHoldsItsSchedule)
{
    Value turret;
    double pattern = -1;
    OnCreate([&] {
        Mission(true, 1000, 1000);
        // This must follow Mission, which sets the flag to 1. The turret stands where the burst
        // test sees it fire from step 31, so the flag alone accounts for the silence.
        global.game_running = 0;
        turret = instance_create(1000, 1300, obj_Drone_Turret);
    });
    double shots = -1;
    OnStep([&] {
        pattern = Value(of(turret)[fire_pattern]).Real();
        shots = Count(obj_Drone_Bullet);
    });
    EXPECT_EQ(RunRoom(40), 0) << console;
    // The schedule position is still 0 after 40 steps, so the turret has not been counting
    // silently towards a burst.
    EXPECT_EQ(pattern, 0);
    EXPECT_EQ(shots, 0);
}

TEST_F(DroneTurret, DamageFlashesOnceAndNoHealthDeactivatesIt)
{
    Value turret;
    std::vector<double> health;
    double flashed = 0, cleared = 1, coins = -1, exists = 1;
    int frame = 0;
    SpyOn("draw_sprite_ext");
    OnCreate([&] {
        Mission(false);
        turret = instance_create(500, 500, obj_Drone_Turret);
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) {
            of(turret)[my_damage] = 2;
            // The second hit adds to the first, giving 3 in all, and the next step must show both
            // taken from the health together with a single flash.
            of(turret)[my_damage] = Value(of(turret)[my_damage]) + 1; // two hits in one step
        }
        if (frame == 2) {
            health.push_back(Value(of(turret)[my_health]).Real());
            flashed = Value(of(turret)[hit]).Real();
            // Running Draw between the two reads of hit shows that drawing the flash is what
            // clears it.
            RunEvent(rux_Object_obj_Drone_Turret_Draw_0, turret);
            cleared = Value(of(turret)[hit]).Real();
        }
        if (frame == 3) of(turret)[my_health] = 0; // a bomb: no flash
        if (frame == 5) {
            exists = instance_exists(turret) ? 1 : 0;
            coins = Count(obj_Drop_Coin);
        }
    });
    EXPECT_EQ(RunRoom(6), 0) << console;
    EXPECT_EQ(health, (std::vector<double>{2}));
    EXPECT_EQ(flashed, 1);
    EXPECT_EQ(cleared, 0);
    std::vector<harness::SpiedCall> draws = CallsOf("draw_sprite_ext");
    ASSERT_EQ(draws.size(), 1u);
    // Argument 7 of draw_sprite_ext is the blend colour. Colours keep red in the low byte, so 255
    // is pure red.
    EXPECT_EQ(draws[0].args[7], "255");
    EXPECT_EQ(Times(console, "Drone Turret dead"), 1u);
    // A deactivated instance no longer counts as existing, and deactivation does not run the
    // Destroy event, which is why no coins appear here.
    EXPECT_EQ(exists, 0);
    EXPECT_EQ(coins, 0);
}

TEST_F(DroneTurret, DestroyedByAnotherObjectItLeavesThreeCoins)
{
    double coins = -1;
    OnCreate([&] {
        Mission(false);
        Value turret = instance_create(500, 500, obj_Drone_Turret);
        // Destroying it outright does run the Destroy event, still within the room's Create, so
        // the coins can be counted in the first step.
        WITH(turret) { instance_destroy(); }
    });
    OnStep([&] { coins = Count(obj_Drop_Coin); });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(coins, 3);
}

} // namespace
