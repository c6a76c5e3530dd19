// The drill spawner: switched on, it shows its bar and triggers its targets a second later (again on
// each switch-on), bursts out of the rock at the end of its idle cycle, and loses its hit point in the
// step it dies.
#include "tests/game/aiunits/AiUnitRoom.h"

void rux_Object_obj_Drill_Spawn_Left_Other_7(CInstance* self, CInstance* other);

namespace {

class Drill : public AiUnitRoom {};

// A stand-in pulse trigger notes each alarm 9 the drill sets; the drill is switched on in steps 1 and 40.
TEST_F(Drill, ASwitchedOnDrillTriggersItsTargetsASecondLater)
{
    StandIn(obj_Trigger_Pulse, {{2, 9}});
    std::vector<int> triggered;
    int frame = 0;
    OnStandIn([&] { triggered.push_back(frame); });
    Value drill;
    double bar = -1, state = -1;
    OnCreate([&] {
        Units(2900, 2900);
        drill = instance_create(1000, 1000, obj_Drill_Spawn_Left);
        Value pulse = instance_create(0, 0, obj_Trigger_Pulse);
        ds_queue_enqueue(of(drill)[target], pulse);
        ds_queue_enqueue(of(drill)[target], 123456); // an id that names no instance is passed over
    });
    OnStep([&] {
        ++frame;
        if (frame == 1 || frame == 40) of(drill)[kit::vars::alarm][10] = 1;
        if (frame == 3) {
            bar = Of(drill, DRAW_HEALTH);
            state = Of(drill, STATE);
        }
    });
    EXPECT_EQ(RunRoom(80), 0) << console;
    EXPECT_EQ(bar, 1);
    EXPECT_EQ(state, 1);
    // Switched on in step 2's alarm pass; the trigger alarm 30 steps on fires in step 31 (counted down in
    // its own pass, as a lower alarm set it), and the target's alarm 9 in step 32's alarm pass, before the
    // harness's Step counts that step.
    EXPECT_EQ(triggered, (std::vector<int>{31, 70})) << console;
}

// The drill's animation machine: an idle cycle that ends while open bursts out (the "Hole" attachment
// gone, 17 rock particles), while dead too; an opening that ends while dead explodes with the sound.
TEST_F(Drill, ItBurstsOutAtTheEndOfItsIdleCycle)
{
    struct Case {
        const char* ended;
        double state;
        bool left;
        const char* next;
        bool burst, sound;
    } cases[] = {{"idle", 0, false, "idle", false, false},         {"idle", 1, false, "open", true, false},
                 {"idle", 2, false, "open", true, false},          {"open", 1, false, "idle_open", false, false},
                 {"open", 2, false, "explode", false, true},       {"explode", 2, false, "dead_idle", false, false},
                 {"idle_left", 1, true, "open_left", true, false}, {"idle_open_left", 2, true, "explode_left", false, true}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        SpyOn("skeleton_attachment_set");
        SpyOn("part_emitter_burst");
        SpyOn("audio_play_sound_on");
        std::string next;
        Value drill;
        OnCreate([&] {
            Units(2900, 2900);
            drill = instance_create(1000, 1000, obj_Drill_Spawn_Left);
            of(drill)[FACE_LEFT] = c.left ? 1 : 0;
        });
        // After the room start, which takes the facing.
        OnStep([&] {
            if (!next.empty()) return;
            harness::The().calls.clear();
            WITH(drill)
            {
                skeleton_animation_set(c.ended);
                STATE = c.state;
            }
            RunEvent(rux_Object_obj_Drill_Spawn_Left_Other_7, drill);
            WITH(drill) { next = Value(skeleton_animation_get()).String(); }
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(next, c.next) << c.ended << " " << c.state;
        std::vector<harness::SpiedCall> holes = CallsOf("skeleton_attachment_set");
        EXPECT_EQ(holes.size(), c.burst ? 1u : 0u) << c.ended << " " << c.state;
        if (c.burst && !holes.empty()) {
            EXPECT_EQ(holes[0].args.at(0), c.left ? "L_Hole" : "Hole");
        }
        std::vector<harness::SpiedCall> bursts = CallsOf("part_emitter_burst");
        EXPECT_EQ(bursts.size(), c.burst ? 1u : 0u) << c.ended << " " << c.state;
        if (c.burst && !bursts.empty()) {
            EXPECT_EQ(bursts[0].args.at(3), "17");
        }
        EXPECT_EQ(CallsOf("audio_play_sound_on").size(), c.sound ? 1u : 0u) << c.ended << " " << c.state;
    }
}

// Fifty damage through its hit point kills the drill in that step: the hit point goes with it, the
// spawner it shows is switched off, and the drill stays as a wreck.
TEST_F(Drill, ItDiesThroughItsHitPoint)
{
    Value drill, spawner, hitPoint;
    int frame = 0;
    double alive = 1, pointLeft = 1, spawnerOn = 1, present = 0;
    OnCreate([&] {
        Units(2900, 2900);
        instance_create(1000, 1000, obj_Ai_Spawn_Area);
        spawner = instance_create(900, 1000, obj_Ai_Mover_Spawner);
        drill = instance_create(1000, 1000, obj_Drill_Spawn_Left);
        hitPoint = of(drill)[hit_point];
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) of(drill)[child_damage] = 50;
        if (frame == 2) {
            alive = Of(drill, IS_ALIVE);
            pointLeft = instance_exists(hitPoint).Real();
            spawnerOn = Of(spawner, AM_ON);
            present = instance_exists(drill).Real();
        }
    });
    EXPECT_EQ(RunRoom(2), 0) << console;
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(pointLeft, 0);
    EXPECT_EQ(spawnerOn, 0);
    EXPECT_EQ(present, 1);
}

} // namespace
