// The first AI mover: from its spawn path through choosing an area to guarding inside it, seeing and
// confirming the player and calling the other movers, death at no health, the area nearest the player,
// the way out through a despawner and its drawn state history. The defend areas stand in as event-less
// instances whose values the test sets.
#include "tests/game/drones/DroneRoom.h"

void rux_Object_obj_Ai_Mover_Draw_0(CInstance* self, CInstance* other);

namespace {

class AiMover : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        StandIn(obj_Ai_Defend_Area, {});
        StandIn(obj_Ai_Mover_Spawner, {});
        StandIn(obj_Ai_Despawner, {});
    }
    // Inside the Create: the mission, the radar list and no pause; the ship at (px, py).
    static void Movers(double px, double py)
    {
        Mission(true, px, py);
        global.red_list = ds_list_create();
        global.PAUSED = 0;
    }
    // Inside the Create: a defend area at (ax, ay) that reaches the player, `distance` from it.
    static Value Area(double ax, double ay, double distance = 1000)
    {
        Value area = instance_create(ax, ay, obj_Ai_Defend_Area);
        WITH(area)
        {
            CAN_REACH = 1;
            dist_to_player = distance;
            hunter_range = 500;
            PLAYER_NEAR = 0;
            for (int i = 0; i < 18; ++i) {
                form_pos[i][0] = x;
                form_pos[i][1] = y;
            }
        }
        return area;
    }
    // Inside the Create: a mover in its first formation slot.
    static Value Mover(double mx, double my)
    {
        Value mover = instance_create(mx, my, obj_Ai_Mover);
        of(mover)[form_pos] = 0;
        return mover;
    }
    static double Of(const Value& instance, const kit::InstanceVar& var) { return Value(of(instance)[var]).Real(); }
};

TEST_F(AiMover, SpawnsThenChoosesAnAreaMovesAndGuardsInsideIt)
{
    Value mover, area;
    std::vector<double> states;
    double guarding = 0, moverX = 0;
    OnCreate([&] {
        Movers(2900, 2900);
        area = Area(700, 500);
        mover = Mover(500, 500);
        WITH(mover)
        {
            STATE = SPAWNING;
            CallScript("ai_make_path_xy", {530, 500});
            current_speed = drone_speed;
            CallScript("ai_start_path");
        }
    });
    OnStep([&] {
        double state = Of(mover, STATE);
        if (states.empty() || states.back() != state) states.push_back(state);
        guarding = Of(mover, move_to_area);
        moverX = Value(of(mover)[x]).Real();
    });
    EXPECT_EQ(RunRoom(120), 0) << console;
    // Spawning (11) until the spawn path ends; idle from there to the next Step, which chooses the area at
    // once, so the harness (whose Step comes last) sees moving (1); guarding (2) inside the area's box.
    EXPECT_EQ(states, (std::vector<double>{11, 1, 2})) << console;
    EXPECT_EQ(guarding, area.Real());
    EXPECT_GT(moverX, 700 - 32 - 1);
    EXPECT_NE(console.find("Ai doesn't have a move area"), std::string::npos); // before its first area
}

TEST_F(AiMover, WithNoReachableAreaItTargetsTheAreaObjectAndStillMoves)
{
    Value mover;
    double target = 0, state = -9;
    OnCreate([&] {
        Movers(2900, 2900);
        Value area = Area(700, 500);
        of(area)[CAN_REACH] = 0;
        mover = Mover(500, 500);
    });
    OnStep([&] {
        target = Of(mover, area_target);
        state = Of(mover, STATE);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(target, obj_Ai_Defend_Area);
    EXPECT_EQ(state, 1);
}

TEST_F(AiMover, ASightingConfirmsThePlayerAndTellsEveryMover)
{
    struct Case {
        double distance;
        int confirmedAt; // the step PLAYER_FOUND comes, 0 for never within the run
        double sight;    // LOS_TO_PLAYER in the first step
    } cases[] = {{63, 1, 1}, {200, 90, 1}, {499.9, 90, 1}, {500, 0, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value seer, far;
        int frame = 0, confirmed = 0;
        double sight = -1, otherKnows = 0, seerKnows = 0;
        OnCreate([&] {
            Movers(1000 + c.distance, 1000);
            Area(1000, 1000);
            seer = Mover(1000, 1000);
            far = Mover(300, 2500);
        });
        OnStep([&] {
            ++frame;
            if (frame == 1) sight = Of(seer, LOS_TO_PLAYER);
            if (!confirmed && Of(seer, PLAYER_FOUND) > 0.5) {
                confirmed = frame;
                seerKnows = Of(seer, PLAYER_POSITION_KNOWN);
                otherKnows = Of(far, PLAYER_POSITION_KNOWN);
            }
            // Hold both in place so that the distance stays as set.
            WITH(obj_Ai_Mover) { path_end(); }
        });
        EXPECT_EQ(RunRoom(c.confirmedAt ? c.confirmedAt : 95), 0) << console;
        EXPECT_EQ(sight, c.sight) << c.distance;
        EXPECT_EQ(confirmed, c.confirmedAt) << c.distance;
        if (c.confirmedAt) {
            EXPECT_EQ(seerKnows, 1) << c.distance;
            EXPECT_EQ(otherKnows, 1) << c.distance;
        }
    }
}

TEST_F(AiMover, FiveDamageKillsItAtTheEndOfTheStepAndItStays)
{
    Value mover;
    int frame = 0;
    double state = 0, alive = 1, present = 0;
    OnCreate([&] {
        Movers(2900, 2900);
        Area(700, 500);
        mover = Mover(500, 500);
    });
    OnStep([&] {
        ++frame;
        if (frame == 2) of(mover)[my_damage] = 5;
        if (frame == 4) {
            state = Of(mover, STATE);
            alive = Of(mover, IS_ALIVE);
            present = instance_exists(mover).Real();
        }
    });
    EXPECT_EQ(RunRoom(4), 0) << console;
    EXPECT_EQ(state, -1);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(present, 1);
}

TEST_F(AiMover, ANewMoverSendsTheOthersBackToChoosing)
{
    Value first;
    double before = 0, after = 0, list = -1;
    int frame = 0;
    OnCreate([&] {
        Movers(2900, 2900);
        Area(700, 500);
        first = Mover(500, 500);
    });
    OnStep([&] {
        ++frame;
        if (frame == 3) {
            before = Of(first, move_to_area);
            Mover(900, 900);
            after = Of(first, move_to_area);
            list = ds_list_size(of(first)[area_list]).Real();
        }
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    EXPECT_NE(before, noone);
    EXPECT_EQ(after, noone);
    EXPECT_EQ(list, 0);
}

TEST_F(AiMover, TheAreaNearestThePlayerIsTheFirstOfEqualDistances)
{
    Value mover, near1, near2;
    double picked = 0;
    OnCreate([&] {
        Movers(2900, 2900);
        Area(100, 100, 300);
        near1 = Area(400, 100, 200);
        near2 = Area(700, 100, 200);
        mover = Mover(500, 500);
        WITH(mover) { event_user(0); }
        picked = Of(mover, player_at_area);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    // The with-statement visits the newest area first, so the later of the two equals leads the list.
    EXPECT_EQ(picked, near2.Real());
}

TEST_F(AiMover, TheWayOutPlansToTheReachingSpawnersDespawner)
{
    Value mover, despawner;
    double state = 0, will = 0, target = 0;
    OnCreate([&] {
        Movers(2900, 2900);
        Area(700, 500);
        despawner = instance_create(800, 800, obj_Ai_Despawner);
        Value spawner = instance_create(100, 100, obj_Ai_Mover_Spawner);
        of(spawner)[CAN_REACH] = 1;
        of(spawner)[partner] = despawner;
        mover = Mover(500, 500);
        WITH(mover) { event_user(6); }
        state = Of(mover, STATE);
        will = Of(mover, WILL_DESPAWN);
        target = Of(mover, area_target);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(state, 4);
    EXPECT_EQ(will, 1);
    EXPECT_EQ(target, despawner.Real());
}

TEST_F(AiMover, ItsDrawingKeepsTheLastFiveStatesSeen)
{
    Value mover;
    std::vector<std::string> lines;
    const double seen[7] = {11, 1, 2, 7, 0, 1, 2};
    int frame = 0;
    Drawing();
    SpyOn("draw_text");
    OnCreate([&] {
        Movers(2900, 2900);
        mover = Mover(500, 500);
    });
    // The harness's Step comes last: the state it sets is the one the step's drawing sees.
    OnStep([&] {
        if (frame < 7) of(mover)[STATE] = seen[frame];
        ++frame;
    });
    EXPECT_EQ(RunRoom(7), 0) << console;
    for (const harness::SpiedCall& call : SpiedCalls())
        if (call.name == "draw_text" && call.self == mover.Int()) lines.push_back(call.args.at(2));
    ASSERT_EQ(lines.size(), 35u);
    // The first drawing: the spawn state and four empty lines; the last: newest first.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"Spawning", "Idle", "Idle", "Idle", "Idle"}));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
              (std::vector<std::string>{"Guard", "Move", "Idle", "Melee", "Guard"}));
}

TEST_F(AiMover, EachPlanMakesANewPathAndKeepsTheEarlierOne)
{
    double first = -1, second = -1, firstKept = 0;
    OnCreate([&] {
        Movers(2900, 2900);
        Value mover = Mover(500, 500);
        WITH(mover)
        {
            CallScript("ai_make_path_xy", {600, 500});
            first = Value(drone_path).Real();
            CallScript("ai_make_path_xy", {700, 500});
            second = Value(drone_path).Real();
            firstKept = path_exists(first).Real();
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_NE(first, second);
    EXPECT_EQ(firstKept, 1);
}

} // namespace
