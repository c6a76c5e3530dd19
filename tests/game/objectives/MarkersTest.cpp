// The touch, silent, monitor and hover objectives, the hacking base and the pod tunnels.
#include "tests/game/objectives/ObjectivesFixture.h"

using namespace kit;

// Touch and silent zones register in Create and complete when the ship touches them, making their primary
// the primary objective (a primary of -4 leaves it); a touch zone disarmed by its creation code keeps only
// its objective entry, ignores the ship and, re-armed by alarm 10, completes at the next touch.
TEST_F(ObjectivesTest, TouchAndSilentZonesCompleteWhenTheShipTouchesThem)
{
    Value touch, silent, off, ship;
    bool touchStart = false, silentStart = false, offStart = false, offArmed = false;
    bool touchDone = false, silentDone = false, offIgnored = false, offDone = false;
    double primaryAfterTouch = 0, primaryAfterSilent = 0;
    OnCreate([&] {
        Stands();
        touch = instance_create(200, 300, obj_Objective_Touch);
        of(touch)[primary] = 4242;
        silent = instance_create(500, 300, obj_Objective_Silent);
        off = instance_create(800, 300, obj_Objective_Touch);
        of(off)[CAN_TRIGGER] = 0;
        global.primary_objective = 77;
        ship = Ship(1100, 300);
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            touchStart = OnMonitor(touch) && OnArrows(touch);
            silentStart = OnMonitor(silent) && !OnArrows(silent);
            offStart = OnMonitor(off) && !OnArrows(off);
        }
        if (step == 2) MoveShip(ship, 500, 310);
        if (step == 5) {
            silentDone = !OnMonitor(silent);
            primaryAfterSilent = Real(global.primary_objective);
            MoveShip(ship, 200, 310);
        }
        if (step == 8) {
            touchDone = !OnMonitor(touch) && !OnArrows(touch);
            primaryAfterTouch = Real(global.primary_objective);
            MoveShip(ship, 800, 310);
        }
        if (step == 11) {
            offIgnored = OnMonitor(off) && !OnArrows(off);
            MoveShip(ship, 1100, 300);
            SignalAlarm(off, 10, 1);
        }
        if (step == 13) offArmed = OnArrows(off) && Real(of(off)[CAN_TRIGGER]) == 1;
        if (step == 14) MoveShip(ship, 800, 310);
        if (step == 20) offDone = !OnMonitor(off) && !OnArrows(off);
    });
    RunCatalogue(21);
    EXPECT_TRUE(touchStart);
    EXPECT_TRUE(silentStart);
    EXPECT_TRUE(offStart);
    EXPECT_TRUE(silentDone);
    EXPECT_EQ(primaryAfterSilent, 77); // the silent zone's primary was -4
    EXPECT_TRUE(touchDone);
    EXPECT_EQ(primaryAfterTouch, 4242);
    EXPECT_TRUE(offIgnored);
    EXPECT_TRUE(offArmed);
    // Re-armed after being disarmed from the start, it completes: out of the objective list as well.
    EXPECT_TRUE(offDone);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// The monitor objective: open at room start, closed by alarm 9, opened by alarm 10; opened twice it says
// so and stays listed once.
TEST_F(ObjectivesTest, AMonitorObjectiveIsOpenedAndClosedByTheTriggers)
{
    Value monitor;
    std::vector<double> listed;
    OnCreate([&] {
        Stands();
        monitor = instance_create(300, 300, obj_Objective_Monitor);
    });
    OnStep([&] {
        ++step;
        if (step == 2) SignalAlarm(monitor, 9, 1);
        if (step == 4 || step == 6) SignalAlarm(monitor, 10, 1);
        Value list = of(obj_Objective_Controller)[objective_monitor_list];
        double n = 0;
        for (int i = 0; i < ds_list_size(list).Int(); ++i) n += ds_list_find_value(list, i) == monitor ? 1 : 0;
        listed.push_back(n);
    });
    RunCatalogue(8);
    EXPECT_EQ(listed, (std::vector<double>{1, 1, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(Times(console, "Trying to add objective twice"), 1u);
}

// A hover marker in both lists: a ship holding its position over it for log_max_size steps achieves it;
// the flash then fades over ten draws and the marker goes, leaving both lists. While paused its frame
// holds.
TEST_F(ObjectivesTest, AHeldHoverCompletesItsMarker)
{
    Value hover, ship;
    bool listed = false, gone = false, out = false;
    int achieved = 0, goneAt = 0;
    double pausedSpeed = -1, scale = 0;
    OnCreate([&] {
        Stands();
        hover = instance_create(400, 300, obj_Obj_Hover);
        ship = Ship(800, 300);
        scale = Real(of(hover)[image_xscale]);
    });
    OnStep([&] {
        ++step;
        if (step == 1) listed = OnMonitor(hover) && OnArrows(hover);
        if (step == 2) global.PAUSED = 1;
        if (step == 3) {
            pausedSpeed = Real(of(hover)[image_speed]);
            global.PAUSED = 0;
        }
        // Over the marker from step 5, drifting by a pixel back and forth: held.
        if (step >= 5 && !achieved) MoveShip(ship, 400 + step % 2, 320);
        if (!achieved && Exists(hover) && Real(of(hover)[AM_ON]) == 1) achieved = step;
        if (achieved && !goneAt && !Exists(hover)) {
            goneAt = step;
            gone = true;
            out = !OnMonitor(hover) && !OnArrows(hover);
        }
    });
    Drawing();
    RunCatalogue(50);
    EXPECT_TRUE(listed);
    EXPECT_EQ(scale, 2);
    EXPECT_EQ(pausedSpeed, 0);
    EXPECT_GE(achieved, 5 + 20 - 1);
    EXPECT_LE(achieved, 5 + 20 + 2);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(out);
    EXPECT_NEAR(goneAt - achieved, 10, 1);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// A ship still on the pad: the attempt starts at the third sighting; the indicator's end completes the
// hack: the targets are switched on, the arrow points at obj_target, the objective ends and the base is out
// of use until alarm 10 re-arms it, after which the next hack switches the targets on again.
TEST_F(ObjectivesTest, AStillShipHacksTheBase)
{
    Value base, ship, receiver, pointed;
    int printed = 0, completed = 0;
    bool listed = false, out = false, arrow = false;
    double on = 1;
    size_t seen = 0;
    OnCreate([&] {
        Stands();
        base = instance_create(400, 400, obj_Hack_Base);
        of(base)[am_objective] = 1;
        receiver = Receiver();
        pointed = Receiver();
        ds_queue_enqueue(of(base)[target], receiver);
        ds_queue_enqueue(of(base)[target], 987654); // no such instance: passed over
        of(base)[obj_target] = pointed;
        ship = Ship(400, 400 - 18);
    });
    OnStep([&] {
        ++step;
        if (step == 1) listed = OnMonitor(base) && OnArrows(base);
        if (!printed && console.find("Triggering hack attempt.", seen) != std::string::npos) printed = step;
        if (!completed && Real(of(base)[HACK_ON]) == 0) {
            completed = step;
            out = !OnMonitor(base) && !OnArrows(base);
            on = Real(of(base)[HACK_ON]);
        }
        if (completed && step == completed + 3) {
            arrow = OnArrows(pointed);
            SignalAlarm(base, 10, 1); // re-armed: the still ship hacks it again
        }
    });
    Drawing();
    RunCatalogue(90);
    // The ship is first seen in step 2 (its body reaches its place in the first physics step); the third
    // sighting, step 4, prints.
    EXPECT_EQ(printed, 4);
    EXPECT_TRUE(listed);
    ASSERT_GT(completed, 0) << console.substr(0, 2000);
    EXPECT_TRUE(out);
    EXPECT_EQ(on, 0);
    EXPECT_TRUE(arrow);
    std::vector<int> signals = Signals(10);
    ASSERT_EQ(signals.size(), 2u) << console.substr(0, 2000);
    EXPECT_GT(signals[0], completed - 1);
    EXPECT_EQ(Times(console, "Attempting hack"), 2u);
    EXPECT_EQ(Times(console, "Trying to add arrow pointer twice"), 1u);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// Movement on the pad breaks an attempt off: the indicator goes and the hack sound stops, silently before
// the indicator's frame 30 (the one-second indicator of the data file never passes it); the next still
// sighting starts a new attempt with a new sound.
TEST_F(ObjectivesTest, MovingOnThePadBreaksTheHackOff)
{
    for (double frame : {0.0, 10.0}) {
        Fresh();
        SpyOn("audio_play_sound_on");
        SpyOn("audio_stop_sound");
        Value base, ship;
        int started = 0;
        double broken = -1, indicators = -1;
        OnCreate([&] {
            Stands();
            base = instance_create(400, 400, obj_Hack_Base);
            ship = Ship(400, 400 - 18);
        });
        OnStep([&] {
            ++step;
            if (!started && Real(of(base)[HACK_TRY]) == 1) {
                started = step;
                of(of(base)[hack])[image_index] = frame;
                MoveShip(ship, 410, 400 - 18);
            }
            if (started && step == started + 1) {
                broken = Real(of(base)[HACK_TRY]);
                indicators = Count(obj_Hack_Ui);
            }
        });
        RunCatalogue(14);
        ASSERT_GT(started, 0) << console.substr(0, 2000);
        EXPECT_EQ(broken, 0);
        EXPECT_EQ(indicators, 0);
        size_t fails = 0, hacks = 0;
        for (const auto& call : CallsOf("audio_play_sound_on")) {
            if (call[1] == std::to_string(snd_Hack_Fail)) ++fails;
            if (call[1] == std::to_string(snd_Hack)) ++hacks;
        }
        EXPECT_EQ(fails, 0u);
        EXPECT_EQ(CallsOf("audio_stop_sound").size(), 1u);
        EXPECT_EQ(hacks, 2u); // the new attempt after the ship is still again
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// Paired tunnels move a pod that comes within 12 pixels to the partner, which does not send it back; an
// unpaired tunnel moves nothing. The path test turns a tunnel white when the grid reaches its defend
// point and red when it does not.
TEST_F(ObjectivesTest, PodTunnelsMovePodsAndReportTheirPathTest)
{
    StandIn(obj_Miner_Pod, {});
    Value a, b, lone, pod, stray, point;
    double podX = 0, podY = 0, strayX = 0, incoming = 0, state = -1, reached = -1, blocked = -1;
    OnCreate([&] {
        Stands();
        a = instance_create(200, 200, obj_Pod_Tunnel);
        b = instance_create(800, 600, obj_Pod_Tunnel);
        of(a)[partner] = b;
        of(b)[partner] = a;
        lone = instance_create(1000, 200, obj_Pod_Tunnel);
        pod = instance_create(205, 200, obj_Miner_Pod);
        of(pod)[STATE] = 3;
        stray = instance_create(1000, 205, obj_Miner_Pod);
        point = Receiver();
        of(point)[x] = 600;
        of(point)[y] = 200;
        of(a)[defend_point] = point;
        global.path_grid = mp_grid_create(0, 0, 40, 30, 32, 32);
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            SignalUser(a, 0);
            reached = Real(of(a)[HAS_DEFEND_POINT]);
            mp_grid_add_rectangle(global.path_grid, 400, 0, 440, 1279);
            SignalUser(a, 0);
            blocked = Real(of(a)[HAS_DEFEND_POINT]);
        }
        if (step == 5) {
            podX = Real(of(pod)[x]), podY = Real(of(pod)[y]);
            strayX = Real(of(stray)[x]);
            incoming = Real(of(b)[incoming_obj]);
            state = Real(of(pod)[STATE]);
        }
    });
    RunCatalogue(6);
    EXPECT_NEAR(podX, 800, 0.5);
    EXPECT_NEAR(podY, 600, 0.5);
    EXPECT_EQ(incoming, Real(pod));
    EXPECT_EQ(state, 0);
    EXPECT_NEAR(strayX, 1000, 0.5);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(blocked, 0);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}
