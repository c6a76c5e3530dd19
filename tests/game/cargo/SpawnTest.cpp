// Spawn points: current when made, the start point from the Room Start events on, and a trigger's on
// signal making one current like a checkpoint.
#include "tests/game/cargo/CargoFixture.h"

using namespace kit;

TEST_F(CargoTest, TheCurrentSpawnPointIsTheLastMadeThenTheStartPointThenTheLastSwitchedOn)
{
    Value first, second;
    double afterCreate = 0, afterRoomStart = 0, afterTrigger = 0, afterAgain = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        first = instance_create(100, 100, obj_Spawn);
        of(first)[START_SPAWN] = 1;
        second = instance_create(200, 100, obj_Spawn);
        afterCreate = Real(of(obj_Objective_Controller)[spawn_Point]);
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            afterRoomStart = Real(of(obj_Objective_Controller)[spawn_Point]);
            SignalAlarm(second, 10, 1);
        }
        if (step == 3) {
            afterTrigger = Real(of(obj_Objective_Controller)[spawn_Point]);
            SignalAlarm(second, 10, 1);
            SignalAlarm(first, 9, 1); // no off signal
        }
        if (step == 5) afterAgain = Real(of(obj_Objective_Controller)[spawn_Point]);
    });
    RunCatalogue(6);
    EXPECT_EQ(afterCreate, Real(second));
    EXPECT_EQ(afterRoomStart, Real(first));
    EXPECT_EQ(afterTrigger, Real(second));
    EXPECT_EQ(afterAgain, Real(second));
}
