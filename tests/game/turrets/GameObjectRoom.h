// The catalogue harness's room for the turrets and pods: a physics world and no gravity, 3000 pixels
// square, holding only the harness instance. The test makes the instances it needs from the harness's
// Create with instance_create. The harness runs without a graphics device, so there is no draw pass: a
// test runs an instance's draw event itself. Instances made after the harness instance take their events
// before it within a pass.
#pragma once
#include "tests/game/harness/CatalogueHarness.h"

#include "game/kit/Kit.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/Variables.h"

#include <algorithm>
#include <cmath>
#include <map>

class GameObjectRoom : public CatalogueHarness {
protected:
    static constexpr double kPixelsPerMetre = 10; // the room's 0.1 metres a pixel

    // A built-in variable of an instance by name (those the game's code does not name, as phy_mass).
    static double Builtin(const Value& instance, const char* name)
    {
        Value out;
        Variable_GetOfTarget(instance.Int(), Variable_FindBuiltin(name), ARRAY_INDEX_NONE, out.Raw());
        return out.Real();
    }
    // Inside the Create: the mission's settings, a new profile (its turret values and the guns on), the
    // particle systems, the keyboard's aim, and no player ship.
    static void NewProfile()
    {
        MissionSettings();
        instance_create(0, 0, obj_Player_Info);
        CallScript("setup_Particle_Systems");
        global.MOUSE_CONTROLS = 0;
        global.g_player_id = noone; // no ship: the shots that take its motion find none
    }
    // Inside a Step: runs one event function of the game on an instance, as the runner's pass would.
    static void RunEvent(void (*event)(CInstance*, CInstance*), const Value& instance)
    {
        CInstance* target = Instance_FindById(instance.Int());
        ASSERT_NE(target, nullptr);
        event(target, target);
    }
    // One projectile: its settings as first seen, and its velocity once the world has moved it.
    struct Launch {
        int frame = 0; // one less than the frame in which the harness first saw it
        double rotation = 0, startRot = 0, isPlayer = 0, bullet = 0, mass = 0, damping = 0;
        double vx = 0, vy = 0;
        bool moved = false;
    };
    using Launches = std::map<int32_t, Launch>; // by instance id, so in order of creation
    // Inside a Step: notes the new instances of `object` and the first velocity of those already seen.
    static void TrackLaunches(int32_t object, int frame, Launches& launches)
    {
        WITH(object) {
            int32_t key = Value(id).Int();
            auto found = launches.find(key);
            if (found == launches.end()) {
                launches[key] = {frame - 1, Value(phy_rotation).Real(), Value(start_rot).Real(), Value(IS_PLAYER_BULLET).Real(),
                                 Builtin(id, "phy_bullet"), Builtin(id, "phy_mass"), Builtin(id, "phy_linear_damping")};
                continue;
            }
            Launch& l = found->second;
            double vx = Builtin(id, "phy_linear_velocity_x"), vy = Builtin(id, "phy_linear_velocity_y");
            if (!l.moved && (vx != 0 || vy != 0)) l.vx = vx, l.vy = vy, l.moved = true;
        }
    }
    // The speed in pixels a second of a body of that mass and damping after one step of 1/30 second with
    // the force on it, as the world gives it: at most 2 metres a step.
    static double SpeedAfterPush(double force, double mass, double damping)
    {
        const double h = 1.0 / 30;
        return std::min(force / mass * h / (1 + h * damping), 2 / h) * kPixelsPerMetre;
    }
    // The angle in degrees (clockwise from up, as phy_rotation) of a pixel-space vector.
    static double HeadingOf(double vx, double vy) { return std::atan2(vx, -vy) * 180 / M_PI; }
    // The difference of two headings folded into -180 .. 180.
    static double HeadingDifference(double a, double b) { return std::remainder(a - b, 360.0); }
    void SetUp() override
    {
        CatalogueHarness::SetUp();
        PhysicsWorld();
        RoomSize(3000, 3000);
    }
    int RunRoom(int steps) { return RunCatalogue(steps); }
};
