// The path tracer: runs planned on the trace grid from the ship to the objective, the return to the ship
// at each path's end, the waits (no objective, no way, the ship near the objective) and the leash.
#include "tests/game/hud/HudFixture.h"

class PathTracerTest : public HudTest {
protected:
    struct Setup {
        double objectiveX = 400;     // the objective at (objectiveX, 100); none below 0
        bool blocked = false;        // the objective's grid cell blocked
        bool ship = true;            // a ship at the player's position (100, 100)
    };
    // Inside the harness: the trace grid, the particle system and type, the ship and the objective.
    Value Tracer(const Setup& s)
    {
        hn::g_trace_grid = mp_grid_create(0, 0, 40, 23, 32, 32);
        if (s.blocked) mp_grid_add_cell(hn::g_trace_grid, int(s.objectiveX / 32), 100 / 32);
        global.parsys_below = part_system_create();
        hn::g_part_Tracer = part_type_create();
        global.player_pos_x = 100;
        global.player_pos_y = 100;
        global.g_player_id = s.ship ? Value(instance_create(100, 100, obj_Hostage_New)) : Value(noone);
        global.nearest_objective_id = s.objectiveX >= 0 ? Value(instance_create(s.objectiveX, 100, obj_Ai_Mover)) : Value(noone);
        return instance_create(100, 100, obj_Path_Tracer);
    }
    void SetUp() override
    {
        HudTest::SetUp();
        StandIn(obj_Hostage_New, {});
        StandIn(obj_Ai_Mover, {});
    }
};

// The first run starts one step after creation; at its end the tracer is back at the ship and the next
// run, planned there in the following alarm pass, has a new path (the old one deleted).
TEST_F(PathTracerTest, ARunGoesToTheObjectiveAndTheNextStartsFromTheShip)
{
    struct Seen {
        double visible = -1, partOn = -1, length = -1, speed = -1, particles = -1;
    } waiting, running;
    double spin = -1, farthest = 0, backAt = -1, oldPathGone = -1, newPath = -1;
    Value tracer, firstPath;
    double last = 0;
    Steps([&](int step) {
        auto look = [&](Seen& s) {
            s.visible = Value(of(tracer)[visible]).Real();
            s.partOn = Value(of(tracer)[PART_ON]).Real();
            s.length = Value(path_get_length(of(tracer)[drone_path])).Real();
            s.speed = Value(of(tracer)[path_speed]).Real();
            s.particles = Value(part_particles_count(global.parsys_below)).Real();
        };
        if (step == 1) {
            tracer = Tracer({});
            look(waiting);
            last = 100;
            return;
        }
        if (step == 3) {
            look(running);
            firstPath = of(tracer)[drone_path];
            spin = Value(of(tracer)[image_angle]).Real();
        }
        if (step == 4) spin = Value(of(tracer)[image_angle]).Real() - spin;
        double tx = Value(of(tracer)[x]).Real();
        if (tx > farthest) farthest = tx;
        if (backAt < 0 && tx < last) {
            backAt = tx;
            oldPathGone = path_exists(firstPath) ? 0 : 1;
            newPath = Value(of(tracer)[drone_path]) != firstPath && path_exists(of(tracer)[drone_path]) ? 1 : 0;
        }
        last = tx;
    });
    RunCatalogue(24);
    EXPECT_EQ(waiting.visible, 0);
    EXPECT_EQ(waiting.partOn, 0);
    EXPECT_EQ(running.visible, 1);
    EXPECT_EQ(running.partOn, 1);
    EXPECT_NEAR(running.length, 300, 40);
    EXPECT_EQ(running.speed, 18);
    EXPECT_GT(running.particles, 0);
    EXPECT_EQ(spin, 10);
    EXPECT_GT(farthest, 350);
    EXPECT_EQ(backAt, 100); // back at the ship
    EXPECT_EQ(oldPathGone, 1);
    EXPECT_EQ(newPath, 1);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(PathTracerTest, TheTracerWaitsWhenThereIsNothingToRunTo)
{
    struct Case {
        const char* what;
        Setup setup;
        double alarm, visible;
    };
    const Case cases[] = {
        {"no objective", {-1, false, true}, 28, 0}, // again in a second: 30 at step 2, two passes since
        {"no way to the objective", {400, true, true}, 28, 0},
        {"the ship near the objective", {150, false, true}, -1, 0}, // no new try
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double alarm = -2, visible = -1, x = -1;
        Value tracer;
        Steps([&](int step) {
            if (step == 1) tracer = Tracer(c.setup);
            if (step == 4) {
                alarm = Value(of(tracer)[kit::vars::alarm][0]).Real();
                visible = Value(of(tracer)[kit::vars::visible]).Real();
                x = Value(of(tracer)[kit::vars::x]).Real();
            }
        });
        RunCatalogue(4);
        EXPECT_EQ(alarm, c.alarm);
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(x, 100);
    }
}

// More than 400 pixels from the ship the leash hides the tracer and plans again at once from where it
// stands; without a ship the distance reads 1,000,000.
TEST_F(PathTracerTest, TheLeashPullsBeyondFourHundredPixels)
{
    std::vector<double> alarms, shown;
    Steps([&](int step) {
        if (step != 1) return;
        Value tracer = Tracer({});
        for (double at : {450.0, 1200.0}) {
            of(tracer)[x] = at;
            of(tracer)[visible] = 1;
            of(tracer)[kit::vars::alarm][0] = 20;
            WITH(tracer) { event_perform(ev_step, ev_step_begin); }
            alarms.push_back(Value(of(tracer)[kit::vars::alarm][0]).Real());
            shown.push_back(Value(of(tracer)[visible]).Real());
        }
        global.g_player_id = noone;
        of(tracer)[x] = 100;
        of(tracer)[visible] = 1;
        WITH(tracer) { event_perform(ev_step, ev_step_begin); }
        alarms.push_back(Value(of(tracer)[kit::vars::alarm][0]).Real());
        shown.push_back(Value(of(tracer)[visible]).Real());
    });
    RunCatalogue(1);
    // At 450 the boxes lie less than 400 apart: the leash holds.
    EXPECT_EQ(alarms, (std::vector<double>{20, 1, 1}));
    EXPECT_EQ(shown, (std::vector<double>{1, 0, 0}));
}
