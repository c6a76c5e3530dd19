// The movers' despawner: a mover in its despawn move within 10 pixels is taken, one a step, and what it
// was goes to the partner spawner with its spawn alarm; the partner learns the despawner at room start.
#include "tests/game/drones/DroneRoom.h"

namespace {

class Despawner : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        StandIn(obj_Ai_Mover_Spawner, {});
    }
    // Inside the Create: a mover at (mx, my) in the given state, with health and slot to hand on.
    static Value Mover(double mx, double my, bool leaving, double health, double slot)
    {
        Value mover = instance_create(mx, my, obj_Ai_Mover);
        WITH(mover)
        {
            STATE = leaving ? Value(DEMOVE) : Value(MOVE);
            my_health = health;
            form_pos = slot;
            path_end();
        }
        return mover;
    }
};

TEST_F(Despawner, TakesOneLeavingMoverAStepAndHandsItToThePartner)
{
    Value spawner, first, second, staying, farAway;
    std::vector<std::vector<double>> seen; // per step: movers left, the partner's alarm 9, slot, health
    double state = 0, object = 0, left = 0;
    OnCreate([&] {
        Mission(false);
        global.red_list = ds_list_create();
        global.PAUSED = 0;
        spawner = instance_create(100, 100, obj_Ai_Mover_Spawner);
        Value despawner = instance_create(1000, 1000, obj_Ai_Despawner);
        of(despawner)[partner] = spawner;
        first = Mover(1005, 1000, true, 4, 2);
        second = Mover(995, 1000, true, 3, 5);
        staying = Mover(1000, 1000, false, 5, 1);
        farAway = Mover(1030, 1000, true, 5, 1);
    });
    OnStep([&] {
        seen.push_back({Count(obj_Ai_Mover), Value(of(spawner)[kit::vars::alarm][9]).Real(), Value(of(spawner)[parse_slot]).Real(),
                        Value(of(spawner)[parse_health]).Real()});
        WITH(obj_Ai_Mover) { path_end(); }
        state = Value(of(spawner)[parse_state]).Real();
        object = Value(of(spawner)[spawn_obj]).Real();
        left = instance_exists(staying).Real() + instance_exists(farAway).Real();
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0][0], 3);
    EXPECT_EQ(seen[0][1], 1);
    EXPECT_EQ(seen[1][0], 2);
    EXPECT_EQ(seen[1][1], 1);
    EXPECT_EQ(seen[2][0], 2); // the staying mover and the one out of reach are left
    // Both leaving movers were handed on, one a step (the later one's values stand).
    EXPECT_TRUE((seen[1][2] == 2 && seen[1][3] == 4) || (seen[1][2] == 5 && seen[1][3] == 3));
    EXPECT_NE(seen[0][2], seen[1][2]);
    EXPECT_EQ(state, 4);
    EXPECT_EQ(object, obj_Ai_Mover);
    EXPECT_EQ(left, 2);
}

TEST_F(Despawner, WithoutAPartnerTheMoverIsStillTaken)
{
    double left = -1;
    OnCreate([&] {
        Mission(false);
        global.red_list = ds_list_create();
        global.PAUSED = 0;
        instance_create(1000, 1000, obj_Ai_Despawner);
        Mover(1000, 1000, true, 5, 0);
    });
    OnStep([&] { left = Count(obj_Ai_Mover); });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(left, 0);
}

} // namespace
