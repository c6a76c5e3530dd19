// What the drones rely on of the runner: an alarm set in a Begin Step fires one step early, `with` visits
// the newest instance first, and a path carries a static body along.
#include "tests/game/drones/DroneRoom.h"

namespace {

class RunnerForDrones : public DroneRoom {};

TEST_F(RunnerForDrones, AnAlarmSetInABeginStepFiresOneStepEarlier)
{
    StandIn(obj_Brain_Harvester, {{3, 1}, {3, 0}, {2, 0}});
    int frame = 0, set = 0, fired = 0, setInStep = 0, firedFromStep = 0;
    OnStandIn([&] {
        int type = Value(event_type).Int(), number = Value(event_number).Int();
        if (type == 3 && number == 1 && frame == 2) {
            kit::vars::alarm[0] = 3;
            set = frame + 1;
        }
        if (type == 3 && number == 0 && frame == 10) {
            kit::vars::alarm[0] = 3;
            setInStep = frame + 1;
        }
        if (type == 2) (set && !fired ? fired : firedFromStep) = frame + 1;
    });
    OnCreate([&] {
        Mission(false);
        instance_create(100, 100, obj_Brain_Harvester);
    });
    OnStep([&] { ++frame; });
    EXPECT_EQ(RunRoom(20), 0) << console;
    EXPECT_EQ(fired - set, 2);
    EXPECT_EQ(firedFromStep - setInStep, 3);
}

TEST_F(RunnerForDrones, WithVisitsTheNewestInstanceFirst)
{
    std::vector<int64_t> made, visited;
    OnCreate([&] {
        Mission(false);
        for (int i = 0; i < 3; ++i) made.push_back(instance_create(100, 100, obj_Dead_Drone).Int());
        WITH(obj_Dead_Drone) { visited.push_back(Value(id).Int()); }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(visited, (std::vector<int64_t>{made[2], made[1], made[0]}));
}

TEST_F(RunnerForDrones, APathCarriesAStaticBody)
{
    Value drone;
    double x10 = 0, body10 = 0;
    int frame = 0;
    OnCreate([&] {
        Mission(false);
        drone = instance_create(1000, 1000, obj_Brain_Drone);
        WITH(drone)
        {
            Value path = path_add();
            path_add_point(path, 1000, 1000, 100);
            path_add_point(path, 1200, 1000, 100);
            path_set_closed(path, false);
            path_start(path, 2, 0, true);
        }
    });
    OnStep([&] {
        if (++frame != 10) return;
        x10 = Value(of(drone)[x]).Real();
        body10 = Builtin(drone, "phy_position_x");
    });
    EXPECT_EQ(RunRoom(10), 0) << console;
    EXPECT_NEAR(x10, 1020, 2.01);
    EXPECT_GT(body10, 1010); // the body goes along (a few steps behind the instance)
}

} // namespace
