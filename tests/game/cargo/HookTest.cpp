// The magnet chain: revolute joints that hold and end with a body, the chain let down over a hook point,
// the hook taking one piece of cargo, the chain taken down from the top, the watchdog of an empty chain,
// the ship's overstretch test, and the hook start ending with the ship's health.
#include "tests/game/cargo/CargoFixture.h"
#include "tests/game/objects/PlayerShipFixture.h"

#include <cmath>

using namespace kit;

// The runner's revolute joint: a link hung from a static pad keeps its hook under it; destroying the
// link ends the joint and the hook falls free.
TEST_F(CargoTest, AJointHoldsTheHookUnderItsLinkAndEndsWithTheLink)
{
    PhysicsWorld(10);
    Value pad, link, hook;
    double linkY30 = 0, hookY30 = 0, hookY60 = 0, hookY90 = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        pad = instance_create(300, 100, obj_Base);
        link = instance_create(300, 120, obj_Chain);
        hook = of(link)[hook_id];
        physics_joint_revolute_create(pad, link, 300, 112, -10, 10, 1, 0, 0, 0, 0);
    });
    OnStep([&] {
        ++step;
        if (step == 30) linkY30 = Real(of(link)[y]), hookY30 = Real(of(hook)[y]);
        if (step == 60) {
            hookY60 = Real(of(hook)[y]);
            WITH(link) { instance_destroy(); }
        }
        if (step == 90) hookY90 = Real(of(hook)[y]);
    });
    RunCatalogue(91);
    EXPECT_NEAR(linkY30, 120, 3);
    EXPECT_NEAR(hookY30 - linkY30, 14, 3);
    EXPECT_NEAR(hookY60, hookY30, 3);
    EXPECT_GT(hookY90, hookY60 + 20); // falling free
}

// Over a hostage: the chain comes down, the hook takes the hostage; told to let go, the chain comes down
// from the top and the hook clears the carried id.
TEST_F(PlayerShipTest, TheChainComesDownOverAHookPointAndTheHookTakesTheHostage)
{
    Value ship, hostage;
    struct Seen {
        double target = 0, carrying = 0, carried = 0, links = 0, hooks = 0, picked = 0, objective = 0, nearest = 0;
    } took, released;
    int step = 0, tookAt = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 300);
        global.objective_num = 0;
        global.nearest_objective_id = 7;
        hostage = instance_create(640, 333, obj_Hostage);
    });
    OnStep([&] {
        ++step;
        auto look = [&] {
            return Seen{Real(global.hook_target), Real(global.player_carrying), Real(global.carried_object_id),
                        Count(obj_Chain), Count(obj_Hook), Real(of(hostage)[picked_up]), Real(global.objective_num),
                        Real(global.nearest_objective_id)};
        };
        if (!tookAt && Real(global.player_carrying) == 1) tookAt = step, took = look();
        if (tookAt && step == tookAt + 3) {
            global.player_detach = 1;
            of(hostage)[phy_position_x] = 300; // away from the hook start, so the chain stays up
        }
        if (tookAt && step == tookAt + 8) released = look();
    });
    RunCatalogue(40);
    ASSERT_GT(tookAt, 0);
    EXPECT_EQ(took.target, 1);
    EXPECT_EQ(took.carried, Real(hostage));
    EXPECT_EQ(took.links, 1);
    EXPECT_EQ(took.hooks, 1);
    EXPECT_EQ(took.picked, 1);
    EXPECT_EQ(took.objective, 1);
    EXPECT_EQ(took.nearest, -4);
    EXPECT_EQ(released.target, 0);
    EXPECT_EQ(released.carrying, 0);
    EXPECT_EQ(released.carried, 0); // 0, not noone
    EXPECT_EQ(released.links, 0);
    EXPECT_EQ(released.hooks, 0);
    EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
}

// A marine carrier waiting on a pad under the ship: a pick-up marker at it gives it its hook point, the
// chain comes down and the hook's joint takes the carrier's body, which then rises off the pad with the
// ship. (The hook takes cargo through a contact of two bodies: a carrier without a body stays where it is.)
TEST_F(PlayerShipTest, TheHookTakesAWaitingMarineCarrierAndLiftsItOffItsPad)
{
    Value ship, apc;
    double hooked = 0, carried = 0, restY = 0, liftedY = 0, markers = -1, body = 0;
    int step = 0, tookAt = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 640, 300);
        instance_create(640, 400, obj_Blockout_LargeSquare); // the pad, from y 368
        apc = instance_create(640, 352, obj_Marine_APC);
        instance_create(640, 352, obj_APC_Pick_Up);
    });
    OnStep([&] {
        ++step;
        if (step == 3) {
            markers = Count(obj_APC_Pick_Up);
            hooked = Real(of(apc)[HAS_HOOK]);
            body = Real(of(apc)[phy_mass]);
            restY = Real(of(apc)[y]);
        }
        if (!tookAt && Real(global.player_carrying) == 1) tookAt = step, carried = Real(global.carried_object_id);
        if (tookAt && step > tookAt + 5 && step <= tookAt + 45) WITH(ship) { phy_speed_y = -2; }
        if (tookAt && step == tookAt + 45) liftedY = Real(of(apc)[y]);
    });
    RunCatalogue(100);
    EXPECT_EQ(markers, 0) << console.substr(0, 3000);
    EXPECT_EQ(hooked, 1);
    EXPECT_GT(body, 0);
    ASSERT_GT(tookAt, 0);
    EXPECT_EQ(carried, Real(apc));
    EXPECT_LT(liftedY, restY - 30);
}

namespace {
// Inside a callback: the ship carrying, on a hook start its joint does not hold, 100 pixels below it, with
// a link under it: overstretched.
void Overstretch(const Value& ship)
{
    double x = Value(of(ship)[phy_position_x]).Real(), y = Value(of(ship)[phy_position_y]).Real();
    Value start = instance_create(x, y + 100, obj_HookStart);
    of(ship)[ship_hook] = start;
    global.player_carrying = 1;
    global.hook_target = 1;
    of(start)[endpoint_id] = instance_create(x, y + 105, obj_Chain);
}
} // namespace

// Carrying, the ship more than 30 pixels from its hook start: the chain snaps at the ship.
TEST_F(PlayerShipTest, AnOverstretchedChainSnapsAtTheShip)
{
    Value ship;
    double snaps = 0, target = 1, links = 1, snapDirection = -1;
    int step = 0;
    OnCreate([&] { ship = MakeShip(0, 0, 0, 640, 300); });
    OnStep([&] {
        ++step;
        if (step == 2) Overstretch(ship);
        if (step == 3) snaps = Count(obj_Chain_Explo), snapDirection = Real(of(obj_Chain_Explo)[direction]);
        if (step == 8) target = Real(global.hook_target), links = Count(obj_Chain);
    });
    RunCatalogue(9);
    EXPECT_GE(snaps, 1);
    EXPECT_EQ(snapDirection, 0);
    EXPECT_EQ(target, 0);
    EXPECT_EQ(links, 0);
}

// The snap shows: drawn as the room draws it (the snap at depth 0 first, the ship at -1 over it), the snap's
// flash and ring are seen under the ship in its first frames, where the chain hung.
TEST_F(PlayerShipTest, AChainThatSnapsShowsItsSnapUnderTheShip)
{
    DrawingFilled();
    Value ship;
    std::vector<int> seen;
    int step = 0;
    OnCreate([&] { ship = MakeShip(0, 0, 0, 200, 200); });
    auto snapSeen = [&] {
        Value s = surface_create(400, 400);
        surface_set_target(s);
        draw_clear(0);
        WITH(obj_Chain_Explo) { draw_self(); }
        WITH(ship) { draw_self(); }
        surface_reset_target();
        int n = 0;
        for (int px = 150; px < 250; ++px)
            for (int py = 150; py < 250; ++py) {
                int32_t c = int32_t(Real(surface_getpixel(s, px, py)));
                int r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
                n += r > 200 && g > 140 && b > 20 && b < 160; // the flash's and the ring's yellow and orange
            }
        surface_free(s);
        return n;
    };
    OnStep([&] {
        ++step;
        if (step == 2) Overstretch(ship);
        if (step >= 3 && step <= 6 && Count(obj_Chain_Explo) > 0) seen.push_back(snapSeen());
    });
    RunCatalogue(7);
    ASSERT_FALSE(seen.empty()) << "no snap was made";
    for (int n : seen) EXPECT_GT(n, 40) << ::testing::PrintToString(seen);
}

// The watchdog: an empty chain comes back at the first run (30, 60, ... steps) that finds the hook start
// more than 70 pixels from its hook point; a carrying chain never; a second hook point changes nothing.
TEST_F(CargoTest, TheWatchdogTakesBackAnEmptyChainFarFromItsHookPointOnly)
{
    struct Case {
        double moveAt;
        bool carrying;
        int detachedAt;
    } cases[] = {{5, false, 31}, {40, false, 61}, {5, true, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        Value start, weight, second;
        double deployed = 0, deployedAfter = 0, point = 0;
        int step = 0, detachedAt = 0;
        OnCreate([&] {
            Stands();
            weight = instance_create(400, 321, obj_Weight); // its hook point on the hook start
            second = instance_create(800, 600, obj_Weight);
            start = instance_create(400, 300, obj_HookStart);
        });
        OnStep([&] {
            ++step;
            if (step == 3) {
                deployed = Real(of(start)[hook_deployed]);
                point = Real(of(weight)[hook_point]);
                if (c.carrying) global.player_carrying = 1;
            }
            if (step == int(c.moveAt)) {
                // the ship flies on: the hook point far away, and a second one on the hook start, ignored
                of(weight)[phy_position_x] = 800;
                of(second)[phy_position_x] = 400;
                of(second)[phy_position_y] = 321;
            }
            if (step == c.moveAt + 3) deployedAfter = Real(of(start)[hook_deployed]);
            if (!detachedAt && Real(global.player_detach) == 1) detachedAt = step;
        });
        RunCatalogue(95);
        EXPECT_EQ(deployed, point);
        EXPECT_EQ(deployedAfter, deployed);
        EXPECT_EQ(detachedAt, c.detachedAt) << c.moveAt;
    }
}

// A hook that already carries marks a second cargo picked up without taking it.
TEST_F(CargoTest, AHookThatCarriesMarksASecondCargoButKeepsTheFirst)
{
    PhysicsWorld();
    Value hook, first, second;
    double carried = 0, picked = 0, objective = 0, nearest = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        first = instance_create(200, 200, obj_Supply_Crate);
        second = instance_create(600, 212, obj_Supply_Crate);
        global.player_carrying = 1;
        global.carried_object_id = first;
        global.nearest_objective_id = 9;
        hook = instance_create(600, 200, obj_Hook);
    });
    OnStep([&] {
        if (++step == 3) {
            carried = Real(global.carried_object_id);
            picked = Real(of(second)[picked_up]);
            objective = Real(global.objective_num);
            nearest = Real(global.nearest_objective_id);
        }
    });
    RunCatalogue(4);
    EXPECT_EQ(carried, Real(first));
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(objective, 1);
    EXPECT_EQ(nearest, -4);
}

// A hook let go in the frame it touches a cargo (its body stays to the frame's end) takes nothing: no joint,
// no cargo counted as carried with no hook to carry it.
TEST_F(CargoTest, AHookLetGoInTheFrameItTouchesACargoTakesNothing)
{
    PhysicsWorld();
    Value hook, crate;
    double carrying = -1, carried = -1, hooks = -1;
    int step = 0;
    OnCreate([&] {
        Stands();
        global.player_carrying = 0;
        global.carried_object_id = 0;
        crate = instance_create(600, 212, obj_Supply_Crate);
        hook = instance_create(600, 200, obj_Hook);
        of(hook)[detach] = 1; // taken down in its first Step, before the world steps and meets the crate
    });
    OnStep([&] {
        if (++step == 2) {
            carrying = Real(global.player_carrying);
            carried = Real(global.carried_object_id);
            hooks = Count(obj_Hook);
        }
    });
    RunCatalogue(3);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(carrying, 0);
    EXPECT_EQ(carried, 0);
}

// A chain head makes a link and a hook; taken down, all three go from the top, and the hook point rides
// above its cargo and outlives it by one end step.
TEST_F(CargoTest, AChainHeadComesDownLinkByLinkAndAHookPointRidesAboveItsCargo)
{
    PhysicsWorld();
    Value head, crate, point;
    double madeLinks = 0, madeHooks = 0, gone = 1, carried = 1, pointX = 0, pointY = 0, points = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        head = instance_create(300, 100, obj_ChainEnd);
        crate = instance_create(500, 400, obj_Supply_Crate);
        point = of(crate)[hook_point];
        global.carried_object_id = 12;
    });
    OnStep([&] {
        ++step;
        if (step == 2) {
            madeLinks = Count(obj_Chain), madeHooks = Count(obj_Hook);
            of(head)[detach] = 1;
            of(crate)[phy_position_x] = 520;
        }
        if (step == 4) {
            gone = Count(obj_ChainEnd) + Count(obj_Chain) + Count(obj_Hook);
            carried = Real(global.carried_object_id);
            pointX = Real(of(point)[x]), pointY = Real(of(point)[y]);
            WITH(crate) { instance_destroy(); }
        }
        if (step == 5) points = Count(obj_HookPoint);
    });
    RunCatalogue(6);
    EXPECT_EQ(madeLinks, 1);
    EXPECT_EQ(madeHooks, 1);
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(carried, 0);
    EXPECT_NEAR(pointX, 520, 0.5);
    EXPECT_NEAR(pointY, 379, 0.5);
    EXPECT_EQ(points, 0);
}

// The ship's health gone: the hook start takes its chain down, ends itself and ends the ship.
TEST_F(CargoTest, TheHookStartEndsWithTheShipsHealth)
{
    PhysicsWorld();
    Value start, standIn, link;
    double starts = 1, ships = 1, target = 1, links = 1;
    int step = 0;
    OnCreate([&] {
        Stands();
        health = 100;
        standIn = instance_create(0, 0, obj_Chain_Explo);
        global.g_player_id = standIn;
        start = instance_create(300, 300, obj_HookStart);
        link = instance_create(300, 305, obj_Chain);
        of(start)[endpoint_id] = link;
        global.hook_target = 1;
    });
    OnStep([&] {
        ++step;
        if (step == 2) health = 0;
        if (step == 3) {
            starts = Count(obj_HookStart), ships = instance_exists(standIn).Real();
            target = Real(global.hook_target);
        }
        if (step == 4) links = Count(obj_Chain) + Count(obj_Hook);
    });
    RunCatalogue(5);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(ships, 0);
    EXPECT_EQ(target, 0);
    EXPECT_EQ(links, 0); // told to go, and gone
}
