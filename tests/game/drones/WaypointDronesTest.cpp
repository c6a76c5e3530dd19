// The waypoint drone, the plasma drone and the waypoint handler: waypoint roles by touch, a summed hit
// with one flash, the wreck and the spawner's count at death, the sting on the ship, and the handler's
// debug drawing of the drones' paths and the level grid.
#include "tests/game/drones/DroneRoom.h"

// The tests call these three events directly through Touch, so no contact has to arise in the
// physics world first.
void rux_Object_obj_Ai_Drone_Collision_obj_WayPoint(CInstance* self, CInstance* other);
void rux_Object_obj_Ai_Drone_Collision_obj_Player(CInstance* self, CInstance* other);
void rux_Object_obj_DronePlasma_Collision_obj_Player(CInstance* self, CInstance* other);

namespace {

class WaypointDrones : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        // Empty event lists: these objects serve here only as instances to touch, to count or to
        // hold a variable.
        StandIn(obj_WayPoint, {});
        StandIn(obj_Dead_Drone, {});
        StandIn(obj_Ai_Mover_Spawner, {}); // an owner with a child count (the drone spawner runs the drone brain)
    }
    static double Of(const Value& instance, const kit::InstanceVar& var) { return Value(of(instance)[var]).Real(); }
    // Inside a Step: one event of `self` with `other` as the other instance, as a contact performs it.
    static void Touch(void (*event)(CInstance*, CInstance*), const Value& self, const Value& other)
    {
        // The ids are turned into instances at the call and passed on unchecked, so both must
        // still exist. `self` is the one whose event runs, the drone in these tests.
        event(Instance_FindById(self.Int()), Instance_FindById(other.Int()));
    }
};

TEST_F(WaypointDrones, ATouchedWaypointSetsTheStateOfItsRole)
{
    struct Case {
        const char* role;
        // Each round starts the drone at state 4, so the 4 expected for "none" equals the value
        // before the touch. There the log line is what shows that the event ran and which branch
        // it took.
        double state;
        const char* line;
    } cases[] = {{"patrol", 5, "Ai Drone has hit patrol_wp"},
                 {"start", 0, "Ai Drone has hit start_wp"},
                 {"hostage", 1, "Ai Drone has hit hostage_wp"},
                 {"none", 4, "Ai Drone has hit non-target waypoint"}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        // The counts below are per round: text kept from "patrol" would make the general way point
        // line count 2 in "start".
        console.clear();
        double state = -1;
        OnCreate([&] { Mission(false); });
        OnStep([&] {
            Value home = instance_create(1500, 1500, obj_WayPoint);
            Value drone = instance_create(1000, 1000, obj_Ai_Drone);
            Value wp = instance_create(1200, 1200, obj_WayPoint);
            WITH(drone)
            {
                ai_on = 0;
                ai_state = 4;
                // By default start_wp is a waypoint other than the touched one and the other two
                // roles are empty. Only the role named by the case is then pointed at wp, and for
                // "none" nothing matches it.
                start_wp = home;
                hostage_wp = noone;
                patrol_wp = noone;
                if (std::string(c.role) == "patrol") patrol_wp = wp;
                if (std::string(c.role) == "start") start_wp = wp;
                if (std::string(c.role) == "hostage") hostage_wp = wp;
            }
            Touch(rux_Object_obj_Ai_Drone_Collision_obj_WayPoint, drone, wp);
            // Read in the same hook as the touch, so no later step of the drone can change the
            // state in between.
            state = Of(drone, ai_state);
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(state, c.state) << c.role;
        EXPECT_EQ(Times(console, "Ai drone has hit a way point"), 1u) << c.role;
        EXPECT_EQ(Times(console, c.line), 1u) << c.role;
    }
}

TEST_F(WaypointDrones, HitsOfAStepAreOneAndDeathLeavesAWreckAndTellsTheSpawner)
{
    // The spawner exists with a count of 2 in both rounds, but only the owned drone names it as
    // its parent. The unowned round shows that a death leaves a stranger's count alone.
    for (bool owned : {true, false}) {
        harness::The() = harness::State{};
        Value drone, spawner;
        int frame = 0;
        double health = 0, flash = 0, wrecks = 0, children = 0;
        OnCreate([&] {
            Mission(true, 2900, 2900); // the ship out of reach
            spawner = instance_create(100, 100, obj_Ai_Mover_Spawner);
            of(spawner)[child_count] = 2;
            drone = instance_create(1000, 1000, obj_Ai_Drone);
            if (owned) of(drone)[my_parent] = spawner;
        });
        OnStep([&] {
            ++frame;
            if (frame == 1) {
                // Damage is added to the field here and its effect is read a step later: 1 + 2
                // takes 3 off in one go and leaves 2, and the next 2 ends the drone by step 3.
                of(drone)[my_damage] += 1;
                of(drone)[my_damage] += 2;
            }
            if (frame == 2) {
                health = Of(drone, my_health);
                flash = Of(drone, hit);
                of(drone)[my_damage] = 2; // to exactly 0
            }
            if (frame == 3) {
                wrecks = Count(obj_Dead_Drone);
                children = Of(spawner, child_count);
            }
        });
        EXPECT_EQ(RunRoom(3), 0) << console;
        EXPECT_EQ(health, 2);
        EXPECT_EQ(flash, 1);
        EXPECT_EQ(wrecks, 1);
        EXPECT_EQ(children, owned ? 1 : 2);
    }
}

TEST_F(WaypointDrones, TouchingTheShipCostsOneHealthAndRaisesItsShield)
{
    for (int32_t object : {obj_Ai_Drone, obj_DronePlasma}) {
        harness::The() = harness::State{};
        double before = 0, after = 0, shield = 0, flash = 0;
        OnCreate([&] { Mission(false); });
        OnStep([&] {
            Value drone = instance_create(1000, 1000, object);
            health = 50;
            shield_count = 0;
            before = Value(health).Real();
            // The bare `id` and shield_count belong to the instance this hook runs in, which plays
            // the ship as the event's other instance.
            Touch(object == obj_Ai_Drone ? rux_Object_obj_Ai_Drone_Collision_obj_Player : rux_Object_obj_DronePlasma_Collision_obj_Player,
                  drone, id);
            after = Value(health).Real();
            shield = Value(shield_count).Real();
            // Has to come before the drone is destroyed below. For the plasma drone the field is
            // not read and flash stays at its initial 0.
            if (object == obj_Ai_Drone) flash = Of(drone, hit);
            WITH(drone) { instance_destroy(); }
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(before - after, 1) << object;
        // From 0 the waypoint drone's touch lifts the shield count to 10, while the plasma drone's
        // touch costs the health but leaves the count as it was.
        EXPECT_EQ(shield, object == obj_Ai_Drone ? 10 : 0) << object;
        EXPECT_EQ(flash, object == obj_Ai_Drone ? 1 : 0) << object;
    }
}

TEST_F(WaypointDrones, TheHandlerDrawsPathsAndTheGridOnlyWithTheDebugDisplayOn)
{
    for (bool debug : {false, true}) {
        harness::The() = harness::State{};
        // Drawing and the spies are set up again in each round, after the harness state has been
        // replaced.
        Drawing();
        SpyOn("draw_path");
        SpyOn("mp_grid_draw");
        SpyOn("draw_set_alpha");
        double maps = 0;
        OnCreate([&] {
            Mission(false);
            // -1 marks the map as not made. A value of 0 or more right after the handler is
            // created shows that its creation has filled it in.
            global.waypoint_map = -1;
        });
        OnStep([&] {
            instance_create(-32, -64, obj_WayPoint_Handler); // drawn in this step's draw pass
            maps = Value(global.waypoint_map).Real();
            instance_create(1000, 1000, obj_Ai_Drone);
            instance_create(1100, 1000, obj_Ai_Drone);
            // Setting the flag last is early enough, since it is the draw pass after this hook
            // that depends on it.
            global.debug_is_on = debug ? 1 : 0;
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_GE(maps, 0);
        size_t paths = 0, grids = 0;
        std::vector<std::string> alphas;
        for (const harness::SpiedCall& call : SpiedCalls()) {
            if (call.name == "draw_path") ++paths;
            if (call.name == "mp_grid_draw") ++grids;
            if (call.name == "draw_set_alpha") alphas.push_back(call.args.at(0));
        }
        EXPECT_EQ(paths, debug ? 2u : 0u);
        EXPECT_EQ(grids, debug ? 1u : 0u);
        // The order matters: alpha goes down to 0.3 for the overlay and back to 1 afterwards, so
        // later drawing is not left faint. Arguments are compared as text, hence "0.30" beside
        // "1".
        EXPECT_EQ(alphas, debug ? (std::vector<std::string>{"0.30", "1"}) : std::vector<std::string>{});
    }
}

TEST_F(WaypointDrones, APlasmaDroneRunsTheInheritedBrainSwitchedOff)
{
    // The starting values differ from the expected 1 and 0, so the test cannot pass if the hook
    // never reaches step 10.
    double present = 0, shots = -1;
    int frame = 0;
    OnCreate([&] {
        // The ship is only 10 pixels away, so distance is no reason for the drone to hold its
        // fire.
        Mission(true, 1010, 1000);
        instance_create(1000, 1000, obj_DronePlasma);
    });
    OnStep([&] {
        if (++frame != 10) return;
        present = Count(obj_DronePlasma);
        shots = Count(obj_Drone_Bullet);
    });
    EXPECT_EQ(RunRoom(10), 0) << console;
    EXPECT_EQ(present, 1);
    EXPECT_EQ(shots, 0);
}

} // namespace
