// The timer and logic triggers: the timed delay, the tick-tock, the pulse, the inverter and the counter,
// each signalling a receiver; steps at 30 a second, the alarm pass counting down in the same pass an alarm
// that a lower alarm's handler sets.
#include "tests/game/levellogic/LevelLogicRoom.h"

#include <functional>
#include <map>

using namespace kit;

namespace {
// Signals sent to the trigger from the harness Step of the given steps (answered in the next step).
using Signals = std::map<int, int>;
} // namespace

class ClockTest : public LevelLogicTest {
protected:
    // A trigger of the object with one receiver, set up by the given code, signalled as given; the
    // receiver's answers as on and off steps.
    void Run(int32_t object, int steps, const std::function<void(const Value&)>& setUp, const Signals& signals = {})
    {
        Fresh();
        OnCreate([&] {
            receiver = Receiver();
            trigger = instance_create(200, 200, object);
            ds_queue_enqueue(of(trigger)[target], receiver);
            setUp(trigger);
        });
        OnStep([&] {
            auto sent = signals.find(++step);
            if (sent != signals.end()) SignalAlarm(trigger, sent->second, 1);
        });
        EXPECT_EQ(RunCatalogue(steps), 0) << console;
        EXPECT_TRUE(NoErrors()) << console;
    }
    std::vector<int> On() const { return Steps(receiver, "on"); }
    std::vector<int> Off() const { return Steps(receiver, "off"); }

    Value receiver, trigger;
};

TEST_F(ClockTest, ATickTockAlternatesUntilAnOnSignalStopsIt)
{
    Run(obj_Trigger_Tick_Tock, 130, [](const Value&) {});
    EXPECT_EQ(Off(), (std::vector<int>{1, 120}));
    EXPECT_EQ(On(), (std::vector<int>{60}));

    // Stopped at step 71, started again at 101: the next off signal comes its on time later.
    Run(obj_Trigger_Tick_Tock, 170, [](const Value&) {}, {{70, 10}, {100, 9}});
    EXPECT_EQ(Off(), (std::vector<int>{1, 161}));
    EXPECT_EQ(On(), (std::vector<int>{60}));
}

// A receiver that an activation zone puts to sleep keeps the clock's signal of step 60 and answers it in
// the first alarm pass after it wakes; the next signal finds it awake.
TEST_F(ClockTest, ASleepingReceiverAnswersTheSignalItMissedOnceItWakes)
{
    OnCreate([&] {
        receiver = Receiver();
        trigger = instance_create(200, 200, obj_Trigger_Tick_Tock);
        ds_queue_enqueue(of(trigger)[target], receiver);
    });
    OnStep([&] {
        ++step;
        if (step == 40) instance_deactivate_object(receiver);
        if (step == 100) instance_activate_object(receiver);
    });
    EXPECT_EQ(RunCatalogue(130), 0) << console;
    EXPECT_TRUE(NoErrors()) << console;
    EXPECT_EQ(On(), (std::vector<int>{101}));
    EXPECT_EQ(Off(), (std::vector<int>{1, 120}));
}

// Other phase lengths, and a tick-tock that room code leaves off until an off signal.
TEST_F(ClockTest, ATickTockKeepsItsPhaseLengthsAndWaitsWhenLeftOff)
{
    Run(obj_Trigger_Tick_Tock, 100, [](const Value& t) {
        of(t)[trigger_time_on] = 50;
        of(t)[trigger_time_off] = 20;
    });
    EXPECT_EQ(Off(), (std::vector<int>{1, 70}));
    EXPECT_EQ(On(), (std::vector<int>{20, 89}));
    Run(obj_Trigger_Tick_Tock, 100, [](const Value& t) { of(t)[AM_ON] = 0; }, {{20, 9}});
    EXPECT_EQ(Off(), (std::vector<int>{81}));
    EXPECT_TRUE(On().empty());
}

TEST_F(ClockTest, ATimedTriggerFiresTwoMinutesAfterRoomStart)
{
    Run(obj_Trigger_Timed, 3601, [](const Value& t) {
        of(t)[CAN_TRIGGER_ON] = 1;
        of(t)[CAN_TRIGGER_OFF] = 1;
    });
    EXPECT_EQ(Off(), (std::vector<int>{3600}));
    EXPECT_EQ(On(), (std::vector<int>{3600}));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].signal, "off"); // the off signal first
}

// An off signal restarts the full count; once only, it sends once; a time of 0 never sends; without
// START_ON it waits for an off signal.
TEST_F(ClockTest, AnOffSignalRestartsATimedTrigger)
{
    struct Case {
        double time, once, startOn;
        Signals signals;
        std::vector<int> off;
    };
    for (const Case& c : {Case{1, 0, 1, {{10, 9}, {50, 9}}, {41, 81}}, Case{1, 1, 1, {{10, 9}, {50, 9}}, {41}},
                          Case{1, 0, 1, {}, {30}}, Case{0, 0, 1, {{10, 9}}, {}}, Case{1, 0, 0, {}, {}},
                          Case{1, 0, 0, {{10, 9}, {20, 10}}, {41}}}) {
        Run(obj_Trigger_Timed, 100, [&](const Value& t) {
            of(t)[trigger_time] = c.time;
            of(t)[TRIGGER_ONCE] = c.once;
            of(t)[START_ON] = c.startOn;
            of(t)[CAN_TRIGGER_ON] = 1;
        }, c.signals);
        EXPECT_EQ(Off(), c.off) << "time " << c.time << " once " << c.once << " start " << c.startOn;
        EXPECT_TRUE(On().empty());
    }
}

TEST_F(ClockTest, APulseSignalsEveryPeriodWhileOn)
{
    struct Case {
        double type, on;
        Signals signals;
        std::vector<int> off, sentOn;
    };
    for (const Case& c : {Case{1, 1, {}, {1, 121, 241}, {}}, Case{2, 1, {}, {}, {1, 121, 241}},
                          Case{1, 1, {{100, 10}}, {1}, {}}, Case{1, 0, {{50, 9}}, {52, 172}, {}}}) {
        Run(obj_Trigger_Pulse, 250, [&](const Value& t) {
            of(t)[trigger_type] = c.type;
            of(t)[AM_ON] = c.on;
        }, c.signals);
        EXPECT_EQ(Off(), c.off) << "type " << c.type << " on " << c.on;
        EXPECT_EQ(On(), c.sentOn) << "type " << c.type << " on " << c.on;
    }
}

// On in, off out (answered in the next step: the receivers' alarm 9 has had its turn); off in, on out (in
// the same step); both in one step: the off signal's answer first.
TEST_F(ClockTest, AnInverterPassesEverySignalOnInverted)
{
    Run(obj_Trigger_Inverter, 30, [](const Value&) {}, {{5, 10}, {10, 9}});
    EXPECT_EQ(Off(), (std::vector<int>{7}));
    EXPECT_EQ(On(), (std::vector<int>{11}));

    Fresh();
    OnCreate([&] {
        receiver = Receiver();
        trigger = instance_create(200, 200, obj_Trigger_Inverter);
        ds_queue_enqueue(of(trigger)[target], receiver);
    });
    OnStep([&] {
        if (++step == 20) {
            SignalAlarm(trigger, 10, 1);
            SignalAlarm(trigger, 9, 1);
        }
    });
    EXPECT_EQ(RunCatalogue(30), 0) << console;
    EXPECT_EQ(answers, (std::vector<Answer>{{21, receiver.Real(), "on"}, {22, receiver.Real(), "off"}}));
}

TEST_F(ClockTest, ACounterSendsFromItsLimitOn)
{
    Run(obj_Trigger_Count, 30, [](const Value& t) { of(t)[trigger_limit] = 3; },
        {{5, 10}, {10, 9}, {15, 10}, {20, 9}});
    EXPECT_EQ(On(), (std::vector<int>{16, 21}));
    EXPECT_TRUE(Off().empty());
}

// A room change removes an inverter or a counter without its Destroy: its target list is freed at the
// room's end all the same.
TEST_F(ClockTest, AnInverterAndACounterFreeTheirTargetListsWhenTheirRoomEnds)
{
    for (int32_t object : {obj_Trigger_Inverter, obj_Trigger_Count}) {
        Fresh();
        int creates = 0;
        Value list = -1;
        double before = -1, after = -1;
        OnCreate([&] {
            if (++creates == 1) {
                list = of(instance_create(200, 200, object))[target];
                before = Value(ds_exists(list, ds_type_queue)).Real();
            } else {
                after = Value(ds_exists(list, ds_type_queue)).Real();
            }
        });
        OnStep([&] {
            if (creates == 1) room_restart();
        });
        EXPECT_EQ(RunCatalogue(3), 0) << console;
        EXPECT_GE(creates, 2) << object;
        EXPECT_EQ(before, 1) << object;
        EXPECT_EQ(after, 0) << object;
        EXPECT_EQ(console.find("ERROR"), std::string::npos) << object << console;
    }
}
