// The animated machines: the robot arm, hammer fist and buzz saw chains, the old piston, the asteroid
// lasers, the wheels with their buckets and the wheel arm, the grinder, drill and hammer pieces.
#include "tests/game/machinery/MachineRoom.h"

#include <cmath>
#include <map>

using namespace kit;

namespace {
// The animations an instance played, one entry per change of name.
struct Looks {
    std::vector<std::string> seen;
    void Add(const std::string& name)
    {
        if (seen.empty() || seen.back() != name) seen.push_back(name);
    }
};

size_t CallsOf(const std::vector<harness::SpiedCall>& calls, const std::string& name, size_t arg, const std::string& value)
{
    size_t n = 0;
    for (const harness::SpiedCall& call : calls)
        n += call.name == name && call.args.size() > arg && call.args[arg] == value;
    return n;
}
size_t CallsOf(const std::vector<harness::SpiedCall>& calls, const std::string& name)
{
    size_t n = 0;
    for (const harness::SpiedCall& call : calls) n += call.name == name;
    return n;
}
std::string Text(double v) { return Value(v).String(); }
} // namespace

// The arm rests closed, opens at the first end of its closed idle after step 60, plays each queued flourish
// once at the end of its open idle (the later of two replacing the earlier), and reaches out on a signal; a
// pending reach that the open/close timer overtakes closes the arm instead, while a running reach ends open.
// A mirrored arm plays only its "_r" set. (An animation ends at the end of the step before the alarm pass of
// the step the harness counts next: the closed idle that ends as step 60 begins still sees STATE 0.)
TEST_F(MachineTest, TheRobotArmOpensOnItsTimerAndReachesOnASignal)
{
    struct Case {
        double faceLeft;
        int signalStep, signal;
        std::vector<std::string> looks;
        double stateAtEnd;
    };
    const std::vector<std::string> rhythm = {"idle_close", "open", "idle_open", "stretch", "idle_open", "pick_up", "idle_open"};
    const std::vector<std::string> reach = {"idle_close", "open", "reach_right", "idle_open", "pick_up", "idle_open"};
    std::vector<std::string> mirrored;
    for (const std::string& name : rhythm) mirrored.push_back(name + "_r");
    const std::vector<Case> cases = {
        {1, 0, 0, rhythm, 1},
        {0, 0, 0, mirrored, 1},
        // Sent while it opens (steps 90 to 120): the reach follows the opening.
        {1, 100, 10, reach, 1},
        {0, 100, 9, {"idle_close_r", "open_r", "reach_left_r", "idle_open_r", "pick_up_r", "idle_open_r"}, 1},
        // Sent while closed at step 40: the arm opens at 60, but the timer closes it (STATE 0) before the
        // opening ends, so no reach.
        {1, 40, 10, {"idle_close", "open", "close", "idle_close", "open", "idle_open", "pick_up"}, 1},
        // Sent at step 10: the arm opens at 30 and its reach is running when the timer fires at 60; the
        // reach's end sets STATE 1 again, and the arm stays open until the timer's next close at 160.
        {1, 10, 9, {"idle_close", "open", "reach_left", "idle_open", "stretch", "idle_open", "close", "idle_close"}, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        SpyOn("audio_play_sound_on");
        Value arm;
        Looks looks;
        double state = -1;
        OnCreate([&] {
            Level();
            arm = instance_create(400, 300, obj_Robot_Arm);
            of(arm)[FACE_LEFT] = c.faceLeft;
        });
        OnStep([&] {
            ++step;
            if (step == c.signalStep) SignalAlarm(arm, c.signal, 1);
            looks.Add(Animation(arm));
            state = Real(of(arm)[STATE]);
        });
        ASSERT_EQ(RunCatalogue(245), 0) << console;
        EXPECT_EQ(looks.seen, c.looks) << ::testing::PrintToString(looks.seen);
        EXPECT_EQ(state, c.stateAtEnd);
        // Every animation end plays the arm's sound at priority 100 on its emitter.
        size_t plays = CallsOf(SpiedCalls(), "audio_play_sound_on", 1, Text(snd_Robot_Arm));
        EXPECT_GE(plays, c.looks.size() - 1);
        EXPECT_EQ(plays, CallsOf(SpiedCalls(), "audio_play_sound_on", 3, "100"));
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The fist's timer toggles STATE every arm_speed steps for ever; an off signal that reaches a hold turns it
// into a return and one rise, and every strike throws one spray of 15 and 3 dirt particles.
TEST_F(MachineTest, TheHammerFistTogglesOnItsTimerAndRisesOnceOnTheOffSignal)
{
    {
        Value fist;
        std::vector<double> states;
        Looks looks;
        double speed = -1;
        OnCreate([&] {
            Level();
            fist = instance_create(400, 300, obj_Hammer_Fist);
        });
        OnStep([&] {
            ++step;
            states.push_back(Real(of(fist)[STATE]));
            speed = Real(of(fist)[arm_speed]);
            looks.Add(Animation(fist));
        });
        ASSERT_EQ(RunCatalogue(125), 0) << console;
        EXPECT_EQ(speed, 30);
        for (int s : {1, 29, 60, 89, 120}) EXPECT_EQ(states[size_t(s - 1)], 0) << s;
        for (int s : {30, 59, 90, 119}) EXPECT_EQ(states[size_t(s - 1)], 1) << s;
        // Its toggles fall just after its 30-step animations end: the idle that ends at step 30 still sees
        // STATE 0, the strike that ends at 90 sees the 0 of step 60 and returns.
        EXPECT_EQ(looks.seen, (std::vector<std::string>{"idle", "strike", "return", "strike"}));
        EXPECT_TRUE(NoErrors()) << console;
    }
    struct Case {
        int signalStep;
        std::vector<std::string> looks;
    };
    // A slower fist (100 steps): striking from step 120, holding "down" from 150; an off signal at 205
    // reaches the return that began at 180, an off signal at 160 is overridden by the timer at 200.
    for (const Case& c : {Case{205, {"idle", "strike", "down", "return", "rise", "idle"}},
                          Case{160, {"idle", "strike", "down", "return", "strike", "down"}}}) {
        Fresh();
        SpyOn("part_emitter_burst");
        Value fist;
        Looks looks;
        OnCreate([&] {
            Level();
            fist = instance_create(400, 300, obj_Hammer_Fist);
            of(fist)[arm_speed] = 100;
            of(fist)[kit::vars::alarm][0] = 100;
        });
        OnStep([&] {
            ++step;
            if (step == c.signalStep) SignalAlarm(fist, 9, 1);
            // The on signal means nothing to the fist.
            if (step == 130) SignalAlarm(fist, 10, 1);
            looks.Add(Animation(fist));
        });
        ASSERT_EQ(RunCatalogue(290), 0) << console;
        EXPECT_EQ(looks.seen, c.looks) << ::testing::PrintToString(looks.seen);
        size_t strikes = c.signalStep == 205 ? 1 : 2;
        EXPECT_EQ(CallsOf(SpiedCalls(), "part_emitter_burst", 3, "15"), strikes);
        EXPECT_EQ(CallsOf(SpiedCalls(), "part_emitter_burst", 3, "3"), strikes);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The saw cuts round and round, throwing one dirt particle per unpaused step while it cuts in, and plays one
// attack in place of the next cut after an off signal; a mirrored saw plays only its mirrored set.
TEST_F(MachineTest, TheBuzzSawCutsThrowsDirtWhileCuttingInAndAttacksOnTheOffSignal)
{
    struct Case {
        double faceLeft;
        bool pause;
        std::vector<std::string> looks;
    };
    const std::vector<Case> cases = {
        {1, false, {"idle", "cut_left_out", "cut_left_in", "cut_left_done", "attack", "idle", "cut_left_out"}},
        {0, false, {"idle_r", "cut_right_out", "cut_right_in", "cut_right_done", "attack_r", "idle_r", "cut_right_out"}},
        {1, true, {"idle", "cut_left_out", "cut_left_in", "cut_left_done", "attack", "idle", "cut_left_out"}},
    };
    for (const Case& c : cases) {
        Fresh();
        SpyOn("part_emitter_burst");
        SpyOn("audio_play_sound_on");
        Value saw;
        Looks looks;
        size_t burstsWhilePaused = 0, bursts = 0;
        OnCreate([&] {
            Level();
            saw = instance_create(400, 300, obj_BuzzSaw);
            of(saw)[FACE_LEFT] = c.faceLeft;
        });
        OnStep([&] {
            ++step;
            if (step == 100) SignalAlarm(saw, 9, 1);
            if (step == 101) SignalAlarm(saw, 10, 1);
            if (c.pause && step == 70) global.PAUSED = 1;
            if (c.pause && step == 80) global.PAUSED = 0;
            size_t now = CallsOf(SpiedCalls(), "part_emitter_burst");
            if (c.pause && step > 71 && step <= 80) burstsWhilePaused += now - bursts;
            bursts = now;
            looks.Add(Animation(saw));
        });
        ASSERT_EQ(RunCatalogue(c.pause ? 200 : 190), 0) << console;
        EXPECT_EQ(looks.seen, c.looks) << ::testing::PrintToString(looks.seen);
        EXPECT_EQ(CallsOf(SpiedCalls(), "part_emitter_burst"), 30u);
        EXPECT_EQ(burstsWhilePaused, 0u);
        // The buzz once per cut; the arm sound at each end of an idle that starts a cut, and at every end.
        EXPECT_EQ(CallsOf(SpiedCalls(), "audio_play_sound_on", 1, Text(snd_Buzz_Saw)), 1u);
        EXPECT_EQ(CallsOf(SpiedCalls(), "audio_play_sound_on", 3, "55"), 3u);
        EXPECT_EQ(CallsOf(SpiedCalls(), "audio_play_sound_on", 3, "100"), 6u);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The old piston pumps from room start, finishes its stroke into its stop and dead pose after a switch-off,
// and is back at work the moment it is switched on; one that starts off stands still until switched on.
TEST_F(MachineTest, TheOldPistonStopsAfterItsStrokeAndRestartsAtOnce)
{
    struct Case {
        std::string anim;
        double startOff;
        std::vector<std::pair<int, int>> signals;
        std::vector<std::string> looks;
    };
    const std::vector<Case> cases = {
        {"1", 0, {{40, 9}, {45, 9}}, {"1", "stop_1", "dead_1"}},
        {"3", 0, {{40, 9}}, {"3", "stop_1", "dead_1"}},
        {"2", 0, {{40, 9}, {100, 10}}, {"2", "stop_2", "dead_2", "2"}},
        {"1", 0, {{40, 9}, {70, 10}}, {"1", "stop_1", "1"}},
        {"1", 1, {{40, 9}, {100, 10}}, {"1"}},
    };
    for (const Case& c : cases) {
        Fresh();
        Value piston;
        Looks looks;
        double speedBefore = -1, ram = -1, speedAfter = -1, dead = -1;
        OnCreate([&] {
            Level();
            piston = instance_create(400, 300, obj_OLD_Piston_Large);
            of(piston)[anim] = c.anim;
            of(piston)[START_OFF] = c.startOff;
            global.PAUSED = 1; // the old piston keeps pumping through a pause
        });
        OnStep([&] {
            ++step;
            for (auto [at, n] : c.signals)
                if (step == at) SignalAlarm(piston, n, 1);
            if (step == 99) speedBefore = Real(of(piston)[image_speed]);
            if (step == 1) ram = Real(of(of(piston)[col_Piston])[object_index]);
            speedAfter = Real(of(piston)[image_speed]);
            dead = Real(of(piston)[DEAD]);
            looks.Add(Animation(piston));
        });
        ASSERT_EQ(RunCatalogue(150), 0) << console;
        EXPECT_EQ(looks.seen, c.looks) << c.anim << ::testing::PrintToString(looks.seen);
        EXPECT_EQ(ram, obj_Anim_Col_Piston_Large);
        EXPECT_EQ(speedBefore, c.startOff == 1 ? 0 : 1);
        EXPECT_EQ(speedAfter, 1);
        size_t offs = 0;
        for (auto [at, n] : c.signals) offs += n == 9;
        EXPECT_EQ(Times(console, "Piston turned off."), offs);
        EXPECT_EQ(dead, c.signals.back().second == 9 ? 1 : 0);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The laser arms in the step the player comes nearer than its trigger distance to the rock's centre (not at
// exactly that distance), zaps at the end of that idle, blows the rock apart with its dirt and sound and
// removes the chunk pieces; a large laser held off by its room arms only after the on signal.
TEST_F(MachineTest, TheAsteroidLaserBlowsTheRockApartOnceThePlayerComesNear)
{
    struct Case {
        int32_t object;
        double amOn, distance;
        int onStep;
        std::vector<std::string> looks;
    };
    const std::vector<std::string> fired = {"idle", "zap", "explode", "fired"};
    const std::vector<Case> cases = {
        {obj_Asteroid_Laser, 1, 200, 0, {"idle"}},
        {obj_Asteroid_Laser, 1, 199, 0, fired},
        {obj_Asteroid_Laser_Large, 1, 199, 0, fired},
        {obj_Asteroid_Laser_Large, 0, 100, 0, {"idle"}},
        {obj_Asteroid_Laser_Large, 0, 100, 20, fired},
    };
    for (const Case& c : cases) {
        Fresh();
        SpyOn("audio_play_sound_on");
        SpyOn("part_emitter_burst");
        Value laser;
        Looks looks;
        std::vector<Value> chunks;
        double armedAt = -1, firstTrigger = 0, skinSet = 0, aliveFlag = -1;
        size_t alive = 0;
        std::vector<double> chunkObjects;
        OnCreate([&] {
            Level();
            laser = instance_create(400, 300, c.object);
            firstTrigger = Real(of(laser)[trigger_dist]);
            of(laser)[trigger_dist] = 200;
            if (c.object == obj_Asteroid_Laser_Large) of(laser)[AM_ON] = c.amOn;
            of(laser)[skin] = "ice";
            for (Value v : {of(laser)[col_chunk_1], of(laser)[col_chunk_2], of(laser)[col_chunk_3], of(laser)[col_chunk_4]})
                chunks.push_back(v);
            // The head-less skeleton is never posed: the trigger point is the laser's origin.
            global.player_pos_x = 400 + c.distance;
            global.player_pos_y = 300;
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                WITH(laser) { skinSet = skeleton_skin_get() == "ice"; }
                for (const Value& chunk : chunks) chunkObjects.push_back(Real(of(chunk)[object_index]));
            }
            if (step == 130) {
                aliveFlag = Real(of(laser)[ALIVE]);
                for (const Value& chunk : chunks) alive += instance_exists(chunk) > 0.5;
            }
            if (c.onStep && step == c.onStep) SignalAlarm(laser, 10, 1);
            if (step == 22) SignalAlarm(laser, 9, 1);
            if (armedAt < 0 && Real(of(laser)[STATE]) == 1) armedAt = step;
            looks.Add(Animation(laser));
        });
        ASSERT_EQ(RunCatalogue(130), 0) << console;
        EXPECT_GE(firstTrigger, 160);
        EXPECT_LE(firstTrigger, 240);
        EXPECT_EQ(skinSet, 1);
        EXPECT_EQ(looks.seen, c.looks) << ::testing::PrintToString(looks.seen);
        bool blown = c.looks.size() > 1;
        EXPECT_EQ(armedAt, blown ? (c.onStep ? c.onStep + 1 : 1) : -1);
        EXPECT_EQ(chunkObjects, std::vector<double>(4, obj_Anim_Col_28));
        EXPECT_EQ(alive, blown ? 0u : 4u);
        EXPECT_EQ(aliveFlag, blown ? 0 : 1);
        EXPECT_EQ(CallsOf(SpiedCalls(), "audio_play_sound_on", 1, Text(snd_Asteroid_Laser)), blown ? 1u : 0u);
        EXPECT_EQ(CallsOf(SpiedCalls(), "audio_play_sound_on", 1, Text(snd_Expolsion_Soft_Low)), blown ? 1u : 0u);
        EXPECT_EQ(CallsOf(SpiedCalls(), "part_emitter_burst", 3, "22"), blown ? 1u : 0u);
        EXPECT_EQ(CallsOf(SpiedCalls(), "part_emitter_burst", 3, "12"), blown ? 1u : 0u);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A wheel makes eight buckets 45 degrees apart on its rim at room start, each pinned by a joint and turned
// to point away from the centre (mirrored when the wheel turns clockwise); wheel and buckets then turn by
// spin_speed a step until the off signal and again after the on signal.
TEST_F(MachineTest, AWheelPinsEightBucketsToItsRimAndTurnsThemUntilSwitchedOff)
{
    struct Case {
        int32_t wheel, bucketObject;
        double spin, rim, rotation;
    };
    for (const Case& c : {Case{obj_Wheel, obj_Wheel_Bucket, 2, 60, 0}, Case{obj_Wheel_Large, obj_Wheel_Bucket_Large, -0.7, 92, 0},
                          Case{obj_Wheel, obj_Wheel_Bucket, -1, 60, 22.5}}) {
        Fresh();
        SpyOn("physics_joint_revolute_create");
        SpyOn("audio_pause_sound");
        SpyOn("audio_resume_sound");
        Value wheel_;
        std::vector<Value> buckets;
        std::vector<std::vector<double>> made; // x, y, rotation, yscale, parent, spin per bucket at step 1
        std::vector<double> wheelTurn;
        double bucketTurnAt3 = 0, sound = 0;
        OnCreate([&] {
            Level();
            wheel_ = instance_create(400, 300, c.wheel);
            if (c.spin != 2) of(wheel_)[spin_speed] = c.spin;
            of(wheel_)[phy_rotation] = c.rotation;
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                sound = Real(of(wheel_)[wheel_spin_sound]);
                for (int k = 0; k < 8; ++k) {
                    Value b = of(wheel_)[bucket][k];
                    buckets.push_back(b);
                    made.push_back({Real(of(b)[x]), Real(of(b)[y]), Real(of(b)[phy_rotation]), Real(of(b)[image_yscale]),
                                    Real(of(b)[parent]), Real(of(b)[spin_speed]), Real(of(b)[object_index])});
                }
            }
            if (step == 3) bucketTurnAt3 = Real(of(buckets[2])[phy_rotation]);
            if (step == 10) SignalAlarm(wheel_, 9, 1);
            if (step == 15) SignalAlarm(wheel_, 9, 1);
            if (step == 20) SignalAlarm(wheel_, 10, 1);
            wheelTurn.push_back(Real(of(wheel_)[phy_rotation]));
        });
        ASSERT_EQ(RunCatalogue(24), 0) << console;
        ASSERT_EQ(made.size(), 8u);
        for (int k = 0; k < 8; ++k) {
            const std::vector<double>& m = made[size_t(k)];
            double d = (c.rotation + 45 * k) * M_PI / 180;
            EXPECT_NEAR(m[0], 400 + c.rim * std::cos(d), 1e-3) << k;
            EXPECT_NEAR(m[1], 300 - c.rim * std::sin(d), 1e-3) << k;
            EXPECT_NEAR(m[2], -c.rotation - 45 * k, 1e-3) << k;
            EXPECT_EQ(m[3], c.spin > 0 ? -1 : 1) << k;
            EXPECT_EQ(m[4], wheel_.Real());
            EXPECT_EQ(m[5], c.spin);
            EXPECT_EQ(m[6], c.bucketObject);
        }
        EXPECT_EQ(CallsOf(SpiedCalls(), "physics_joint_revolute_create"), 8u);
        EXPECT_GE(sound, 0);
        // The bucket's first running step gives it its room-start angle, each later one spin_speed more.
        EXPECT_NEAR(bucketTurnAt3, -c.rotation - 90 + 2 * c.spin, 1e-3);
        // Running in steps 1 to 9, stopped from the off signal (step 10's alarm pass) to the on signal's.
        EXPECT_NEAR(wheelTurn[0], c.rotation + c.spin, 1e-4);
        EXPECT_NEAR(wheelTurn[9], c.rotation + 10 * c.spin, 1e-4);
        EXPECT_NEAR(wheelTurn[10], wheelTurn[9], 1e-4);
        EXPECT_NEAR(wheelTurn[19], wheelTurn[9], 1e-4);
        EXPECT_NEAR(wheelTurn[20], wheelTurn[9] + c.spin, 1e-4);
        EXPECT_EQ(CallsOf(SpiedCalls(), "audio_pause_sound"), 2u);
        EXPECT_EQ(CallsOf(SpiedCalls(), "audio_resume_sound"), 1u);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The arm carries its own large wheel, two pieces and a path marker that stays; it rises at the end of the
// first rest that ends after step 100 (at 120) and rests up until its timer flips it back.
TEST_F(MachineTest, TheWheelArmRisesAfterItsFirstTimerAndCarriesItsWheel)
{
    Value arm;
    Looks looks;
    double upAt = -1, wheelObject = -1, canDelete = -1, pieces = -1, buckets = -1, restTimer = -1;
    OnCreate([&] {
        Level();
        arm = instance_create(400, 500, obj_Wheel_Arm);
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            wheelObject = Real(of(of(arm)[wheel])[object_index]);
            canDelete = Real(of(of(arm)[tweak])[CAN_DELETE]);
            pieces = Real(instance_number(obj_Anim_Door_Col_Large));
            buckets = Real(instance_number(obj_Wheel_Bucket_Large));
        }
        if (upAt < 0 && Real(of(arm)[STATE_UP]) == 1) upAt = step;
        if (step == 151) restTimer = Real(of(arm)[kit::vars::alarm][0]);
        looks.Add(Animation(arm));
    });
    ASSERT_EQ(RunCatalogue(155), 0) << console;
    EXPECT_EQ(wheelObject, obj_Wheel_Large);
    EXPECT_EQ(canDelete, 0);
    EXPECT_EQ(pieces, 2);
    EXPECT_EQ(buckets, 8);
    EXPECT_EQ(upAt, 100);
    EXPECT_EQ(looks.seen, (std::vector<std::string>{"Piston_Down_Idle", "Piston_Up", "Piston_Up_Idle"}));
    // Set at the end of the rise (up from step 120) to 200 to 400 steps, and counting.
    EXPECT_GE(restTimer, 198);
    EXPECT_LE(restTimer, 399);
    EXPECT_TRUE(NoErrors()) << console;
}

// The pieces of the grinder, drill and hammer: two discs left at the grinder's base, tooth pieces that take
// 360 - the bone angle, a drill body turned once to -image_angle that follows its bone's position only, and
// hammer pieces that take the mirrored rotation when the hammer is mirrored. Each drawing's pose is the one
// the bones reported at the step before.
TEST_F(MachineTest, TheGrinderDrillAndHammerPiecesFollowTheirBones)
{
    Drawing();
    PlaceObject(obj_Machine_Drill, 700, 300, 45);
    Value grinder, drill, hammer, mirrored;
    std::vector<std::string> wrong;
    double discScale = 0, drillTurn = 1, teeth = 0, discs = 0;
    std::map<std::string, double> bones, before;
    OnCreate([&] {
        Level();
        grinder = instance_create(300, 600, obj_Mine_Grinder);
        hammer = instance_create(900, 400, obj_Machine_Hammer);
        mirrored = instance_create(1100, 400, obj_Machine_Hammer);
        of(mirrored)[image_xscale] = -1;
    });
    auto bone = [](const Value& machine, const char* name, const char* key) {
        double v = 0;
        WITH(machine)
        {
            ds_map_clear(bone_map);
            skeleton_bone_state_get(name, bone_map);
            v = Real(ds_map_find_value(bone_map, key));
        }
        return v;
    };
    auto near = [&](const char* what, double got, double want) {
        if (std::abs(got - want) > 1e-3) wrong.push_back(std::string(what) + " " + std::to_string(got) + " != " + std::to_string(want));
    };
    OnStep([&] {
        ++step;
        if (step == 1) {
            drill = instance_find(obj_Machine_Drill, 0);
            teeth = Real(instance_number(obj_Anim_Col_Tooth));
            discs = Real(instance_number(obj_Blockout_Circle));
            discScale = Real(of(of(grinder)[grinder_disc_left])[image_xscale]);
            drillTurn = Real(of(of(drill)[main_col])[phy_rotation]);
        }
        before = bones;
        bones = {{"tooth x", bone(grinder, "Tooth_R_B", "worldX")}, {"tooth y", bone(grinder, "Tooth_R_B", "worldY")},
                 {"tooth a", bone(grinder, "Tooth_R_B", "worldAngle")}, {"drill x", bone(drill, "Main_Body", "worldX")},
                 {"head a", bone(hammer, "hammer_mid", "worldAngle")}, {"mirrored head a", bone(mirrored, "hammer_mid", "worldAngle")},
                 {"mirrored arm a", bone(mirrored, "arm", "worldAngle")}, {"arm y", bone(hammer, "arm", "worldY")}};
        if (step < 3) return;
        for (Value disc : {of(grinder)[grinder_disc_left], of(grinder)[grinder_disc_right]}) {
            near("disc x", Real(of(disc)[phy_position_x]), 300);
            near("disc y", Real(of(disc)[phy_position_y]), 600);
        }
        Value tooth = of(grinder)[tooth_r_b];
        near("tooth x", Real(of(tooth)[phy_position_x]), 300 + before["tooth x"]);
        near("tooth y", Real(of(tooth)[phy_position_y]), 600 + before["tooth y"]);
        near("tooth turn", Real(of(tooth)[phy_rotation]), 360 - before["tooth a"]);
        Value body = of(drill)[main_col];
        near("drill x", Real(of(body)[phy_position_x]), 700 + before["drill x"]);
        near("drill turn", Real(of(body)[phy_rotation]), -45);
        near("head turn", Real(of(of(hammer)[col_head])[phy_rotation]), 360 - before["head a"]);
        near("mirrored head turn", Real(of(of(mirrored)[col_head])[phy_rotation]), 180 + before["mirrored head a"]);
        near("mirrored arm turn", Real(of(of(mirrored)[col_arm])[phy_rotation]), 180 + before["mirrored arm a"]);
        near("arm y", Real(of(of(hammer)[col_arm])[phy_position_y]), 400 + before["arm y"]);
    });
    ASSERT_EQ(RunCatalogue(12), 0) << console;
    EXPECT_EQ(discScale, 3);
    EXPECT_EQ(teeth, 8);
    EXPECT_EQ(discs, 2);
    EXPECT_NEAR(drillTurn, -45, 1e-4);
    // The hammer's head bone turns in its swing, so the rotations were checked on a moving bone.
    EXPECT_NE(before["head a"], 0);
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
    EXPECT_TRUE(NoErrors()) << console;
}

// The drill throws one dirt particle a step from 10 steps after its creation; its 30-step animation restarts
// the cycle before the dirt would stop at 70, so it never stops. The pause does not hold the dirt, but it
// holds the animation: 70 steps after the last end before the pause, the dirt stops.
TEST_F(MachineTest, TheDrillsDirtRunsWhileItsAnimationRestartsItsCycle)
{
    for (bool pause : {false, true}) {
        Fresh();
        SpyOn("part_emitter_burst");
        Value drill;
        std::vector<size_t> bursts;
        double speed = -1;
        OnCreate([&] {
            Level();
            drill = instance_create(700, 300, obj_Machine_Drill);
        });
        OnStep([&] {
            ++step;
            if (pause && step == 50) global.PAUSED = 1;
            bursts.push_back(CallsOf(SpiedCalls(), "part_emitter_burst"));
            speed = Real(of(drill)[image_speed]);
        });
        ASSERT_EQ(RunCatalogue(100), 0) << console;
        EXPECT_EQ(bursts[8], 0u);
        EXPECT_EQ(bursts[9], 1u);
        // Steps 10 to 100; paused, the last end came at step 30 and the dirt stops at its step 100 - 1.
        EXPECT_EQ(bursts[99], pause ? 89u : 91u);
        EXPECT_EQ(bursts[97], 89u);
        EXPECT_EQ(speed, pause ? 0 : 1);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// Every name these machines set or read is in their skeletons as the data file gives them back, and each
// starts the animation it names (the grinder and drill the one their sprite plays by default).
TEST_F(MachineTest, TheAnimatedMachinesSkeletonsCarryTheNamesTheyUse)
{
    struct Case {
        int32_t object;
        std::string first;
        std::vector<std::string> animations, bones, skins;
    };
    std::vector<std::string> arm = {"idle_close", "open", "idle_open", "close", "stretch", "pick_up", "reach_left", "reach_right"};
    for (size_t i = 0, n = arm.size(); i < n; ++i) arm.push_back(arm[i] + "_r");
    std::vector<std::string> barricade;
    for (int k = 10; k >= 0; --k) barricade.push_back("idle_" + std::to_string(k));
    for (int k = 9; k >= 0; --k) barricade.push_back("damage_" + std::to_string(k));
    const std::vector<std::string> laser = {"idle", "zap", "explode", "fired"};
    const std::vector<std::string> chunks = {"chunk_1", "chunk_2", "chunk_3", "chunk_4", "centre_bit_4"};
    const std::vector<std::string> skins = {"asteroid", "ceres_soil", "ice", "mars_soil"};
    const std::vector<Case> cases = {
        {obj_Robot_Arm, "idle_close", arm, {"Bone_3", "Bone_4", "Bone_5", "Bone_8"}, {}},
        {obj_Hammer_Fist, "idle", {"idle", "strike", "down", "return", "rise"}, {"Arm", "Fist", "Arm_Top", "point"}, {}},
        {obj_BuzzSaw, "idle",
         {"idle", "cut_left_out", "cut_left_in", "cut_left_done", "attack", "idle_r", "cut_right_out", "cut_right_in",
          "cut_right_done", "attack_r"},
         {"Piston Housing", "Piston", "Joint", "Hand", "Disc"},
         {}},
        {obj_Mine_Grinder, "grind", {},
         {"Grinder_L", "Grinder_R", "Tooth_L_T", "Tooth_L_L", "Tooth_L_R", "Tooth_L_B", "Tooth_R_T", "Tooth_R_L", "Tooth_R_R", "Tooth_R_B"},
         {}},
        {obj_Machine_Drill, "drill", {}, {"Main_Body"}, {}},
        {obj_Machine_Hammer, "strike", {"strike"}, {"hammer_mid", "arm"}, {}},
        {obj_OLD_Piston_Large, "1", {"1", "2", "3", "stop_1", "stop_2", "dead_1", "dead_2"}, {"Piston"}, {}},
        {obj_Asteroid_Laser, "idle", laser, chunks, skins},
        {obj_Asteroid_Laser_Large, "idle", laser, chunks, skins},
        {obj_Wheel_Arm, "Piston_Down_Idle", {"Piston_Down_Idle", "Piston_Up", "Piston_Up_Idle", "Piston_Down"},
         {"Attach_Point", "Arm", "Piston"}, {}},
        {obj_Baracade, "idle_10", barricade, {}, {}},
    };
    std::vector<std::string> missing, firsts;
    std::vector<Value> machines;
    OnCreate([&] {
        Level();
        global.part_Spark_2 = part_type_create();
        for (const Case& c : cases) machines.push_back(instance_create(600, 300, c.object));
    });
    OnStep([&] {
        if (++step != 1) return;
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            WITH(machines[i])
            {
                firsts.push_back(skeleton_animation_get().String());
                TrySkeletonNames(c.animations, c.bones, c.skins, missing);
            }
        }
    });
    ASSERT_EQ(RunCatalogue(2), 0) << console;
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    std::vector<std::string> wanted;
    for (const Case& c : cases) wanted.push_back(c.first);
    EXPECT_EQ(firsts, wanted);
    EXPECT_TRUE(NoErrors()) << console;
}

// The barrier block stands still while the game is paused and animates otherwise, and does no harm.
TEST_F(MachineTest, TheBarrierBlocksAnimationStandsStillInAPause)
{
    Value block;
    std::vector<double> speeds;
    double damage = -1;
    OnCreate([&] {
        Level();
        block = instance_create(600, 300, obj_OneWay);
    });
    OnStep([&] {
        ++step;
        if (step == 2) global.PAUSED = 1;
        if (step == 4) global.PAUSED = 0;
        speeds.push_back(Real(of(block)[image_speed]));
        damage = Real(of(block)[player_Damage]);
    });
    ASSERT_EQ(RunCatalogue(5), 0) << console;
    EXPECT_EQ(speeds, (std::vector<double>{1, 1, 0, 0, 1}));
    EXPECT_EQ(damage, 0);
    EXPECT_TRUE(NoErrors()) << console;
}
