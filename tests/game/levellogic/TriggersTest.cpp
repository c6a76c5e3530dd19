// The contact triggers: a ship entering the area fires once per entry, the on trigger through its own
// alarm a step later, the others at once; signals relay, invert or disarm; the target list is signalled in
// order, passing over ids of no live instance.
#include "tests/game/levellogic/LevelLogicRoom.h"

using namespace kit;

namespace {
// The ship is a test-only body in the player's place; it flies in at step 5, hovers, leaves at step 15 and
// comes back at step 20.
void Fly(const Value& ship, int step)
{
    if (step == 5 || step == 20) of(ship)[phy_position_x] = 400;
    if (step == 15) of(ship)[phy_position_x] = 100;
}
} // namespace

TEST_F(LevelLogicTest, AShipEnteringAnOnTriggerIsAnsweredAStepLaterOncePerEntry)
{
    struct Case {
        double playerTrigger, once;
        std::vector<int> on;
    };
    for (const Case& c : {Case{1, 0, {6, 21}}, Case{1, 1, {6}}, Case{0, 0, {}}}) {
        Fresh();
        PhysicsWorld();
        StandIn(obj_Player, {});
        Value ship, receiver, gone, trigger;
        OnCreate([&] {
            ship = instance_create(100, 300, obj_Player);
            receiver = Receiver();
            gone = Receiver();
            trigger = instance_create(400, 300, obj_Trigger_On);
            of(trigger)[PLAYER_TRIGGER] = c.playerTrigger;
            of(trigger)[TRIGGER_ONCE] = c.once;
            ds_queue_enqueue(of(trigger)[target], receiver);
            ds_queue_enqueue(of(trigger)[target], noone);
            ds_queue_enqueue(of(trigger)[target], gone);
            ds_queue_enqueue(of(trigger)[target], receiver);
            Destroy(gone);
        });
        OnStep([&] { Fly(ship, ++step); });
        EXPECT_EQ(RunCatalogue(30), 0) << console;
        EXPECT_EQ(Steps(receiver, "on"), c.on) << "PLAYER_TRIGGER " << c.playerTrigger << " TRIGGER_ONCE " << c.once;
        EXPECT_TRUE(Steps(receiver, "off").empty());
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The relay of a signalled on trigger makes its primary target an objective, every time it relays; a
// primary target that is gone is listed all the same but not written to.
TEST_F(LevelLogicTest, ARelayMakesThePrimaryTargetAnObjective)
{
    for (bool present : {true, false}) {
        Fresh();
        Value receiver, trigger, reactor;
        double flag = -1;
        bool monitor = false, arrows = false;
        OnCreate([&] {
            Controller();
            receiver = Receiver();
            reactor = Receiver();
            of(reactor)[AM_OBJ] = 0;
            trigger = instance_create(400, 300, obj_Trigger_On);
            ds_queue_enqueue(of(trigger)[target], receiver);
            of(trigger)[primary_target] = reactor;
            if (!present) Destroy(reactor);
        });
        OnStep([&] {
            ++step;
            if (step == 2 || step == 5) SignalAlarm(trigger, step == 2 ? 10 : 9, 1);
            if (step == 4) {
                monitor = Listed("monitor", reactor), arrows = Listed("arrows", reactor);
                if (present) flag = Real(of(reactor)[AM_OBJ]);
            }
        });
        EXPECT_EQ(RunCatalogue(8), 0) << console;
        EXPECT_EQ(Steps(receiver, "on"), (std::vector<int>{3, 6}));
        EXPECT_TRUE(monitor);
        EXPECT_TRUE(arrows);
        if (present) {
            EXPECT_EQ(flag, 1);
        }
        EXPECT_EQ(Times(console, "Trying to add objective twice"), 1u);
        EXPECT_EQ(Times(console, "Trying to add arrow pointer twice"), 1u);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// What each contact trigger sends on a ship's entry (at step 5, answered at 6), on an on signal (run at
// step 10) and on an off signal (run at step 12), and the ship's second entry at step 20 (answered at 21):
// the off trigger turns every signal into the on signal; a toggle trigger relays the on signal until the
// off signal disarms it, after which it answers nothing. An on signal sent from an alarm event reaches a
// receiver of a higher object index in the same alarm pass.
TEST_F(LevelLogicTest, EachContactTriggerAnswersContactsAndSignalsItsOwnWay)
{
    struct Case {
        int32_t object;
        std::vector<int> on, off;
    };
    for (const Case& c : {Case{obj_Trigger_Off, {10, 12}, {6, 21}}, Case{obj_Toggle_Trigger_On, {6, 10}, {}},
                          Case{obj_Toggle_Trigger_Off, {10}, {6}}}) {
        Fresh();
        PhysicsWorld();
        StandIn(obj_Player, {});
        Value ship, receiver, trigger;
        OnCreate([&] {
            ship = instance_create(100, 300, obj_Player);
            receiver = Receiver();
            trigger = instance_create(400, 300, c.object);
            ds_queue_enqueue(of(trigger)[target], receiver);
        });
        OnStep([&] {
            Fly(ship, ++step);
            if (step == 9) SignalAlarm(trigger, 10, 1);
            if (step == 11) SignalAlarm(trigger, 9, 1);
        });
        EXPECT_EQ(RunCatalogue(30), 0) << console;
        EXPECT_EQ(Steps(receiver, "on"), c.on) << object_get_name(c.object).String();
        EXPECT_EQ(Steps(receiver, "off"), c.off) << object_get_name(c.object).String();
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A ship that does not count for a trigger (PLAYER_TRIGGER 0) leaves it silent; a contact trigger's
// record: the sensor box around its centre, invisible.
TEST_F(LevelLogicTest, ATriggerThatIgnoresShipsStaysSilentOnContact)
{
    for (int32_t object : {obj_Trigger_Off, obj_Toggle_Trigger_On, obj_Toggle_Trigger_Off}) {
        Fresh();
        PhysicsWorld();
        StandIn(obj_Player, {});
        Value ship, receiver, trigger;
        double left = 0, top = 0, right = 0, bottom = 0, seen = 1;
        OnCreate([&] {
            ship = instance_create(100, 300, obj_Player);
            receiver = Receiver();
            trigger = instance_create(400, 300, object);
            of(trigger)[PLAYER_TRIGGER] = 0;
            ds_queue_enqueue(of(trigger)[target], receiver);
        });
        OnStep([&] {
            Fly(ship, ++step);
            left = Real(of(trigger)[bbox_left]), top = Real(of(trigger)[bbox_top]);
            right = Real(of(trigger)[bbox_right]), bottom = Real(of(trigger)[bbox_bottom]);
            seen = Real(of(trigger)[visible]);
        });
        EXPECT_EQ(RunCatalogue(30), 0) << console;
        EXPECT_TRUE(answers.empty()) << object_get_name(object).String();
        EXPECT_EQ(left, 384);
        EXPECT_EQ(top, 284);
        EXPECT_EQ(right, 415);
        EXPECT_EQ(bottom, 315);
        EXPECT_EQ(seen, 0);
        EXPECT_TRUE(NoErrors()) << console;
    }
}
