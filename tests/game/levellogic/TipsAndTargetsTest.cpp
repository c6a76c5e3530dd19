// The mission tips and the bomb targets: signals set or advance the pause menu's tip; explosives lowered
// into a bomb target take it off the objective lists and arm, and its targets get the on signal a fuse
// length after the last step they lay there; a hostage lowered into a drop point is delivered.
#include "tests/game/levellogic/LevelLogicRoom.h"

using namespace kit;

// A tip trigger on either signal sets the tip; two incrementers fired in one step advance it by two.
// Without a pause menu nothing happens.
TEST_F(LevelLogicTest, TipObjectsSetAndAdvanceThePauseMenusTip)
{
    for (bool menu : {true, false}) {
        Fresh();
        StandIn(obj_Pause_Menu, {});
        Value pause, jump, inc1, inc2;
        std::vector<double> tips;
        OnCreate([&] {
            if (menu) {
                pause = instance_create(0, 0, obj_Pause_Menu);
                of(pause)[current_tip] = 0;
            }
            jump = instance_create(0, 0, obj_Tip_Trigger);
            of(jump)[tip_num] = 2;
            inc1 = instance_create(0, 0, obj_Tip_Inc);
            inc2 = instance_create(0, 0, obj_Tip_Inc);
        });
        OnStep([&] {
            ++step;
            if (step == 2) SignalAlarm(jump, 9, 1);
            if (step == 4) {
                SignalAlarm(inc1, 10, 1);
                SignalAlarm(inc2, 9, 1);
            }
            if (step == 6) {
                of(jump)[tip_num] = 1;
                SignalAlarm(jump, 10, 1);
            }
            if (menu && (step == 3 || step == 5 || step == 7)) tips.push_back(Real(of(pause)[current_tip]));
        });
        EXPECT_EQ(RunCatalogue(7), 0) << console;
        if (menu) {
            EXPECT_EQ(tips, (std::vector<double>{2, 4, 1}));
        }
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// Explosives (a test-only object in their place, fuse 60 steps) are moved into the target's area at step 5
// and out at step 10; the target's Step runs before the harness's, so it finds them from step 6 to step 10:
// the target leaves both lists at once, so do the explosives, which are armed and show their timer every
// step they lie there; the on signal goes out 60 steps after step 10. A target that is no
// objective is never listed and works the same; one without targets signals nothing.
TEST_F(LevelLogicTest, ExplosivesInABombTargetArmItAndSignalAFuseLater)
{
    struct Case {
        double objective;
        bool receiver;
    };
    for (const Case& c : {Case{1, true}, Case{0, true}, Case{1, false}}) {
        Fresh();
        PhysicsWorld();
        StandIn(obj_Explosives, {{7, 10}});
        int armed = 0;
        OnStandIn([&] {
            if (Value(object_index) == obj_Explosives) ++armed;
            Answered();
        });
        Value bombTarget, charge, receiver;
        bool listedAtStart = false, listedAfter = true, chargeListed = true;
        double carrying = -1, detach = -1, timer = 0, chargeObjective = -1;
        OnCreate([&] {
            Controller();
            global.player_carrying = 1;
            global.player_detach = 0;
            bombTarget = instance_create(400, 300, obj_Bomb_Target);
            of(bombTarget)[AM_OBJ] = c.objective;
            receiver = Receiver();
            if (c.receiver) ds_queue_enqueue(of(bombTarget)[target], receiver);
            charge = instance_create(100, 100, obj_Explosives);
            of(charge)[bomb_time] = 60;
            of(charge)[AM_OBJ] = 1;
            of(charge)[DRAW_TIMER] = 0;
            obj_add(charge);
            arw_add(charge);
        });
        OnStep([&] {
            ++step;
            if (step == 1) listedAtStart = Listed("monitor", bombTarget) && Listed("arrows", bombTarget);
            if (step == 5) {
                of(charge)[phy_position_x] = 410;
                of(charge)[phy_position_y] = 300;
            }
            if (step == 10) {
                of(charge)[phy_position_x] = 100;
                of(charge)[phy_position_y] = 100;
            }
            if (step == 6) {
                listedAfter = Listed("monitor", bombTarget) || Listed("arrows", bombTarget);
                chargeListed = Listed("monitor", charge) || Listed("arrows", charge);
                carrying = global.player_carrying.Real(), detach = global.player_detach.Real();
                timer = Real(of(charge)[DRAW_TIMER]), chargeObjective = Real(of(charge)[AM_OBJ]);
            }
        });
        EXPECT_EQ(RunCatalogue(75), 0) << console;
        EXPECT_EQ(listedAtStart, c.objective == 1);
        EXPECT_FALSE(listedAfter);
        EXPECT_FALSE(chargeListed);
        EXPECT_EQ(carrying, 0);
        EXPECT_EQ(detach, 1);
        EXPECT_EQ(timer, 1);
        EXPECT_EQ(chargeObjective, 0);
        EXPECT_EQ(armed, 5);
        EXPECT_EQ(Steps(receiver, "on"), c.receiver ? std::vector<int>{70} : std::vector<int>{});
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A hostage (a test-only object in its place) lowered into the drop point is delivered in the first step
// it lies there; the drop point leaves the lists then and signals nothing.
TEST_F(LevelLogicTest, AHostageInTheDropPointIsDelivered)
{
    PhysicsWorld();
    StandIn(obj_Hostage_New, {{7, 10}});
    std::vector<int> delivered;
    OnStandIn([&] {
        if (Value(object_index) == obj_Hostage_New) {
            delivered.push_back(step);
            instance_destroy();
        }
        Answered();
    });
    Value drop, hostage, receiver;
    bool listedAtStart = false, listedAfter = true;
    double wanted = 0;
    OnCreate([&] {
        Controller();
        drop = instance_create(400, 300, obj_Collect_Drop_Point);
        wanted = Real(of(drop)[target_obj]);
        receiver = Receiver();
        ds_queue_enqueue(of(drop)[target], receiver);
        hostage = instance_create(100, 100, obj_Hostage_New);
    });
    OnStep([&] {
        ++step;
        if (step == 1) listedAtStart = Listed("monitor", drop) && Listed("arrows", drop);
        if (step == 5) {
            of(hostage)[phy_position_x] = 410;
            of(hostage)[phy_position_y] = 300;
        }
        if (step == 6) listedAfter = Listed("monitor", drop) || Listed("arrows", drop);
    });
    EXPECT_EQ(RunCatalogue(80), 0) << console;
    EXPECT_EQ(wanted, 237);
    EXPECT_TRUE(listedAtStart);
    EXPECT_FALSE(listedAfter);
    EXPECT_EQ(delivered, (std::vector<int>{5}));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(NoErrors()) << console;
}
