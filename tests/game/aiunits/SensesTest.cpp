// The second mover's senses and the hatch's animation machine: a signaller's alert, which sends only the
// movers near enough along their paths, the found sound restarted every step of a find, the side-step
// out and back of an evasion, and the hatch's next animation by the one that ended and its state.
#include "tests/game/aiunits/AiUnitRoom.h"

#include <string>

void rux_Object_obj_New_Ai_Spawner_Other_7(CInstance* self, CInstance* other);

namespace {

class Senses : public AiUnitRoom {};

// The signaller finds the ship 50 pixels off at once: it re-targets itself to the area nearest the
// ship; of the two guards that cannot see, the one with a short way there sprints off, the one too far
// only gets the area as its target; both learn where the ship is. The search sound plays once, the found
// sound is restarted every step.
TEST_F(Senses, ASignallersAlertSendsTheNearMoversOnly)
{
    SpyOn("audio_play_sound");
    Value signaller, nearGuard, farGuard, playerArea, farArea;
    int frame = 0;
    double nearState = 0, nearSprint = 0, farState = 0, farSprint = 0, farTarget = 0, selfTarget = 0;
    double nearKnows = 0, farKnows = 0;
    OnCreate([&] {
        Units(1050, 1000);
        playerArea = Area(1000, 1300, 10);
        farArea = Area(2800, 2800, 900);
        signaller = instance_create(1000, 1000, obj_Ai_Mover_Mk2);
        of(signaller)[AM_SIGNALLER] = 1;
        of(signaller)[AM_EVASIVE] = 0;
        nearGuard = instance_create(1000, 1600, obj_Ai_Mover_Mk2);
        farGuard = instance_create(2800, 2800, obj_Ai_Mover_Mk2);
        for (const Value& g : {nearGuard, farGuard}) {
            of(g)[player_engage_range] = 0;
            of(g)[STATE] = 2;
            of(g)[area_target] = farArea;
        }
    });
    OnStep([&] {
        if (++frame != 1) return;
        nearState = Of(nearGuard, STATE);
        nearSprint = Of(nearGuard, SPRINT);
        farState = Of(farGuard, STATE);
        farSprint = Of(farGuard, SPRINT);
        farTarget = Of(farGuard, area_target);
        selfTarget = Of(signaller, area_target);
        nearKnows = Of(nearGuard, PLAYER_POSITION_KNOWN);
        farKnows = Of(farGuard, PLAYER_POSITION_KNOWN);
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    EXPECT_EQ(selfTarget, playerArea.Real());
    EXPECT_EQ(nearState, 1);
    EXPECT_EQ(nearSprint, 1);
    EXPECT_EQ(farState, 2);
    EXPECT_EQ(farSprint, 0);
    EXPECT_EQ(farTarget, playerArea.Real());
    EXPECT_EQ(nearKnows, 1);
    EXPECT_EQ(farKnows, 1);
    int search = 0, found = 0;
    for (const harness::SpiedCall& call : CallsOf("audio_play_sound")) {
        search += call.args.at(0) == std::to_string(snd_Los_Search);
        found += call.args.at(0) == std::to_string(snd_Los_Found);
    }
    EXPECT_EQ(search, 1);
    EXPECT_EQ(found, 3);
}

// An evasive mover in sight of the ship side-steps out and comes back along the same line, ending within
// 5 pixels of where it began; still in sight, it evades again from there.
TEST_F(Senses, AnEvasionGoesOutAndComesBackToItsStart)
{
    Value mover;
    int frame = 0, secondAt = 0;
    double firstX = 0, firstY = 0, miss = 99, farthest = 0;
    OnCreate([&] {
        Units(1200, 1000);
        Area(1000, 1000);
        mover = instance_create(1000, 1000, obj_Ai_Mover_Mk2);
        of(mover)[los_count] = 1000; // no find to re-target it in the middle of the evasion
    });
    OnStep([&] {
        if (++frame == 1) {
            firstX = Of(mover, evade_start_x);
            firstY = Of(mover, evade_start_y);
        }
        if (secondAt) return;
        farthest = std::max(farthest, std::hypot(Value(of(mover)[x]).Real() - firstX, Value(of(mover)[y]).Real() - firstY));
        double sx = Of(mover, evade_start_x), sy = Of(mover, evade_start_y);
        if (sx != firstX || sy != firstY) {
            secondAt = frame;
            miss = std::hypot(sx - firstX, sy - firstY);
        }
    });
    EXPECT_EQ(RunRoom(150), 0) << console;
    EXPECT_GT(secondAt, 0);
    EXPECT_GT(farthest, 10);
    EXPECT_LT(miss, 5);
}

// The hatch's animation machine, and the destruction sound with its explosion.
TEST_F(Senses, TheHatchAnimatesByItsState)
{
    struct Case {
        const char* ended;
        double state;
        const char* next;
        bool sound;
    } cases[] = {{"idle", 0, "idle", false},      {"idle", 1, "open", false},        {"open", 0, "close", false},
                 {"open", 1, "idle_open", false}, {"idle_open", 0, "close", false},  {"close", 1, "open", false},
                 {"close", 2, "explode", true},   {"explode", 1, "dead_idle", false}, {"dead_idle", 2, "dead_idle", false}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        SpyOn("audio_play_sound_on");
        std::string next;
        OnCreate([&] {
            Units(2900, 2900);
            Value hatch = instance_create(1000, 1000, obj_New_Ai_Spawner);
            harness::The().calls.clear();
            WITH(hatch)
            {
                skeleton_animation_set(c.ended);
                STATE = c.state;
            }
            RunEvent(rux_Object_obj_New_Ai_Spawner_Other_7, hatch);
            WITH(hatch) { next = Value(skeleton_animation_get()).String(); }
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(next, c.next) << c.ended << " " << c.state;
        EXPECT_EQ(CallsOf("audio_play_sound_on").size(), c.sound ? 1u : 0u) << c.ended << " " << c.state;
    }
}

} // namespace
