// The ice truck: from the drill it loads at to the crusher it unloads at along routes on the large grid,
// standing still a step in between, and showing its load in the frame it draws.
#include "tests/game/drones/DroneRoom.h"

void rux_Object_obj_Ice_truck_Draw_0(CInstance* self, CInstance* other);

namespace {

class IceTruck : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        StandIn(obj_Ice_Drill, {});
        StandIn(obj_Ice_Crusher, {});
    }
};

TEST_F(IceTruck, LoadsAtTheDrillAndUnloadsAtTheCrusher)
{
    Value truck;
    int frame = 0, loadedAt = 0, unloadedAt = 0;
    double frameDrawn = -1, paths = 0, pathsLater = 0;
    OnCreate([&] {
        Mission(false);
        global.path_grid_large = mp_grid_create(0, 0, 180, 180, 16, 16);
        instance_create(1096, 1000, obj_Ice_Drill);
        instance_create(904, 1000, obj_Ice_Crusher);
        truck = instance_create(1000, 1000, obj_Ice_truck);
    });
    OnStep([&] {
        ++frame;
        bool ice = Value(of(truck)[HAVE_ICE]).Real() > 0.5;
        if (ice && !loadedAt) {
            loadedAt = frame;
            RunEvent(rux_Object_obj_Ice_truck_Draw_0, truck);
            frameDrawn = Value(of(truck)[image_index]).Real();
        }
        if (!ice && loadedAt && !unloadedAt) unloadedAt = frame;
        if (frame == 2) paths = Value(of(truck)[my_path]).Real();
        if (frame == 320) pathsLater = Value(of(truck)[my_path]).Real();
    });
    EXPECT_EQ(RunRoom(320), 0) << console;
    EXPECT_GT(loadedAt, 80) << console;
    EXPECT_LT(loadedAt, 100);
    EXPECT_GT(unloadedAt, loadedAt + 150);
    EXPECT_LT(unloadedAt, 320);
    EXPECT_EQ(frameDrawn, 1);
    EXPECT_EQ(paths, pathsLater);   // one route, planned into again
    EXPECT_EQ(Times(console, "******************Picking up ice."), 1u);
    EXPECT_EQ(Times(console, "******************Dropping ice."), 1u);
    EXPECT_GE(Times(console, "Ice truck not moving."), 2u);
}

} // namespace
