// The miners' databank, computer and guard post, the dispensers and the chip store: what a trigger or a
// landing hands out, and how the objective passes on.
#include "tests/game/objectives/ObjectivesFixture.h"

using namespace kit;

// Triggered twice while "idle" plays, the databank opens once, ejects its chip at (x + 16, y - 56) when
// "open" ends and, as an objective, hands its list place to the chip; a primary chip is marked and given
// the databank's target. Triggered again afterwards it changes nothing.
TEST_F(ObjectivesTest, ATriggeredDatabankEjectsItsChipAndHandsOverItsObjective)
{
    for (double primaryChip : {1.0, 0.0}) {
        Fresh();
        Value bank, chip = noone;
        double chipX = 0, chipY = 0, marked = -1, target = 0, primary = 0, hasChip = 1;
        bool bankListed = true, chipListed = false, listedAtStart = false;
        int ejected = 0;
        double chips = 0;
        OnCreate([&] {
            Stands();
            bank = instance_create(400, 400, obj_Objective_Miners_Databank);
            of(bank)[am_objective] = 1;
            of(bank)[OBJ_IS_PRIMARY] = primaryChip;
            of(bank)[primary_target] = 123456;
        });
        OnStep([&] {
            ++step;
            if (step == 1) listedAtStart = OnMonitor(bank) && !OnArrows(bank);
            if (step == 3 || step == 5) SignalAlarm(bank, 10, 1);
            if (!ejected && Exists(obj_Memory_Collect)) {
                ejected = step;
                chip = instance_find(obj_Memory_Collect, 0);
                chipX = Real(of(chip)[x]), chipY = Real(of(chip)[y]);
                marked = Real(of(chip)[AM_OBJ]);
                target = Real(of(chip)[primary_target]);
                primary = Real(global.primary_objective);
                hasChip = Real(of(bank)[HAS_CHIP]);
                chipListed = OnMonitor(chip);
                bankListed = OnMonitor(bank) || OnArrows(bank);
                SignalAlarm(bank, 10, 1); // after the ejection: nothing
            }
            chips = Count(obj_Memory_Collect);
        });
        Drawing();
        RunCatalogue(200);
        ASSERT_GT(ejected, 0) << console.substr(0, 2000);
        EXPECT_TRUE(listedAtStart);
        EXPECT_EQ(chips, 1);
        EXPECT_EQ(chipX, 416);
        EXPECT_EQ(chipY, 344);
        EXPECT_EQ(hasChip, 0);
        EXPECT_TRUE(chipListed);
        EXPECT_FALSE(bankListed);
        EXPECT_EQ(marked, primaryChip);
        EXPECT_EQ(target, primaryChip ? 123456 : -4);
        EXPECT_EQ(primary, primaryChip ? Real(chip) : -4);
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// Bombs on a databank that is not destructible change nothing; a destructible one destroyed before its
// trigger leaves no chip. The computer leaves its lists at its trigger, once; the guard post's barrier
// goes at its trigger.
TEST_F(ObjectivesTest, DatabankDamageTheComputerAndTheGuardPost)
{
    Value hard, soft, computer, post, barrier_id;
    double hardHealth = 0, computerDamage = 0;
    bool computerListed = false, computerOut = false, barrierGone = false, postStays = false, softGone = false;
    double chips = -1;
    OnCreate([&] {
        Stands();
        hard = instance_create(200, 400, obj_Objective_Miners_Databank);
        soft = instance_create(400, 400, obj_Objective_Miners_Databank);
        of(soft)[DESTRUCTIBLE] = 1;
        computer = instance_create(700, 400, ocj_Objective_Computer);
        of(computer)[AM_OBJ] = 1;
        post = instance_create(900, 400, obj_objective_guard_post_non_phy);
        barrier_id = of(post)[barrier];
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            computerListed = OnMonitor(computer) && OnArrows(computer);
            of(hard)[my_damage] = 500;
            of(soft)[my_damage] = 100;
            of(computer)[my_damage] = 50;
            SignalAlarm(computer, 10, 1);
            SignalAlarm(post, 10, 1);
        }
        if (step == 2) {
            SignalAlarm(soft, 10, 1); // gone: passed over
            SignalAlarm(computer, 10, 1);
            SignalAlarm(post, 10, 1);
            computerOut = !OnMonitor(computer) && !OnArrows(computer);
            barrierGone = !Exists(barrier_id);
            hardHealth = Real(of(hard)[my_health]);
            computerDamage = Real(of(computer)[my_damage]);
        }
        if (step == 4) {
            postStays = Exists(post);
            softGone = !Exists(soft);
            chips = Count(obj_Memory_Collect);
        }
    });
    RunCatalogue(5);
    EXPECT_EQ(hardHealth, 100);
    EXPECT_TRUE(softGone);
    EXPECT_EQ(chips, 0);
    EXPECT_TRUE(computerListed);
    EXPECT_TRUE(computerOut);
    EXPECT_EQ(computerDamage, 50);
    EXPECT_TRUE(barrierGone);
    EXPECT_TRUE(postStays);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}

// A ship held still on the uranium dispenser's landing area asks at its third sighting; when "open" ends
// a canister lies at (x + 32, y - 56); the targets got the off signal in each asking step (or only the
// first, with TRIGGER_ONCE); the objective ends at the end of the first "close". While the canister lies
// on the pad nothing more is asked.
TEST_F(ObjectivesTest, AStillShipOnADispenserGetsItsCargo)
{
    for (double once : {0.0, 1.0}) {
        Fresh();
        Value dispenser, ship, receiver;
        double cargoX = 0, cargoY = 0, primary = 0, cargoes = 0;
        int handed = 0, out = 0;
        bool listed = false;
        OnCreate([&] {
            Stands();
            dispenser = instance_create(400, 400, obj_Objective_Uranium_Dispenser);
            of(dispenser)[AM_ON] = 1;
            of(dispenser)[am_objective] = 1;
            of(dispenser)[OBJ_IS_PRIMARY] = 1;
            of(dispenser)[TRIGGER_ONCE] = once;
            receiver = Receiver();
            ds_queue_enqueue(of(dispenser)[target], receiver);
            ds_queue_enqueue(of(dispenser)[target], 987654); // no such instance: passed over
            ship = Ship(400 - 16, 400 - 46);
        });
        OnStep([&] {
            ++step;
            if (step == 1) listed = OnMonitor(dispenser) && OnArrows(dispenser);
            MoveShip(ship, 400 - 16 + 0.25 * (step % 3), 400 - 46); // inside one whole pixel: still
            if (!handed && Exists(obj_Uranium)) {
                handed = step;
                Value cargo = instance_find(obj_Uranium, 0);
                cargoX = Real(of(cargo)[x]), cargoY = Real(of(cargo)[y]);
                primary = Real(global.primary_objective) == Real(cargo) && Real(of(cargo)[AM_OBJ]) == 1;
            }
            if (handed && !out && !OnMonitor(dispenser) && !OnArrows(dispenser)) out = step;
            cargoes = Count(obj_Uranium);
        });
        Drawing();
        RunCatalogue(150);
        ASSERT_GT(handed, 0) << console.substr(0, 3000);
        EXPECT_TRUE(listed);
        EXPECT_GE(Times(console, "Player not moving"), 1u);
        EXPECT_EQ(cargoX, 432);
        EXPECT_EQ(cargoY, 344);
        EXPECT_EQ(primary, 1);
        EXPECT_GT(out, handed);
        EXPECT_EQ(cargoes, 1); // the cargo on the pad holds the next hand-out back
        // The first ask is at the third sighting (the first two compare with 0, 0): the ship's body reaches
        // its place in the first physics step, so it is first seen in step 2 and asks in step 4, whose
        // alarm pass sends the signal.
        std::vector<int> off = Signals(9);
        ASSERT_FALSE(off.empty());
        EXPECT_EQ(off.front(), 4);
        if (once) EXPECT_EQ(off.size(), 1u);
        else EXPECT_GT(off.size(), 1u);
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// The landing check's details: on the uranium dispenser a drift inside a whole pixel is still, on the power
// dispenser it is movement; a dispenser that is not on never asks until its alarm 10; the power dispenser's
// pad looks for a power unit whatever it hands out.
TEST_F(ObjectivesTest, TheDispensersLandingChecksDiffer)
{
    struct Case {
        int32_t object;
        double on;        // AM_ON from the creation code
        int switchOn;     // the step of an alarm 10 (0: none)
        double drift;     // the ship's x goes back and forth by this much every step
        int firstAsk;     // the step of the first ask (0: none); the ship is first seen in step 2 (its body
                          // reaches its place in the first physics step), so the third sighting is step 4
    };
    const Case cases[] = {
        {obj_Objective_Uranium_Dispenser, 1, 0, 0.25, 4},
        {obj_Power_dispenser, 1, 0, 0.25, 0},
        {obj_Power_dispenser, 1, 0, 0, 4},
        {obj_Objective_Explosives_Dispenser, 1, 0, 0.25, 0},
        {obj_Objective_Explosives_Dispenser, 1, 0, 0, 4},
        {obj_Objective_Uranium_Dispenser, 0, 0, 0, 0},
        {obj_Objective_Uranium_Dispenser, 0, 5, 0, 9},
    };
    for (const Case& c : cases) {
        Fresh();
        Value dispenser, ship;
        int asked = 0;
        double spawn = 0;
        OnCreate([&] {
            Stands();
            dispenser = instance_create(400, 400, c.object);
            of(dispenser)[AM_ON] = c.on;
            spawn = Real(of(dispenser)[spawn_object]);
            ship = Ship(400 - 16, 400 - 46);
        });
        OnStep([&] {
            ++step;
            if (c.switchOn && step == c.switchOn) SignalAlarm(dispenser, 10, 1);
            MoveShip(ship, 400 - 16 + c.drift * (step % 3), 400 - 46); // never where it was two steps before
            if (!asked && Real(of(dispenser)[STATE]) == 1) asked = step;
        });
        RunCatalogue(12);
        EXPECT_EQ(asked, c.firstAsk) << c.object;
        EXPECT_EQ(spawn, c.object == obj_Power_dispenser ? obj_Power_Unit
                                                         : c.object == obj_Objective_Explosives_Dispenser ? obj_Explosives : obj_Uranium);
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
    // The power dispenser's pad: a power unit blocks it even when the dispenser hands out something else.
    Fresh();
    double blocked = 0, blockedOther = 1;
    Value power, uranium;
    OnCreate([&] {
        Stands();
        power = instance_create(400, 400, obj_Power_dispenser);
        of(power)[spawn_object] = obj_Uranium;
        instance_create(400 + 32, 400 - 56, obj_Power_Unit);
        uranium = instance_create(800, 400, obj_Objective_Uranium_Dispenser);
        instance_create(800 + 32, 400 - 56, obj_Power_Unit);
    });
    OnStep([&] {
        ++step;
        blocked = Real(of(power)[HAS_URANIUM]);
        blockedOther = Real(of(uranium)[HAS_URANIUM]);
    });
    RunCatalogue(2);
    EXPECT_EQ(blocked, 1);
    EXPECT_EQ(blockedOther, 0);
}

// A chip lowered into the store's slot goes at once: the hook lets go, the targets are switched on in
// order, and 60 steps later (room_speed x 2) the store leaves its lists. A chip beside the slot stays.
TEST_F(ObjectivesTest, AChipDeliveredToTheStoreSwitchesItsTargetsAndCompletesIt)
{
    Value store, first, second, chip, beside;
    int taken = 0, out = 0;
    double detach = 0, carrying = 1;
    bool besideStays = false, listed = false;
    OnCreate([&] {
        Stands();
        store = instance_create(400, 400, obj_Chip_Store);
        of(store)[AM_OBJ] = 1;
        first = Receiver();
        second = Receiver();
        ds_queue_enqueue(of(store)[target], first);
        ds_queue_enqueue(of(store)[target], second);
        global.player_carrying = 1;
        beside = instance_create(400 - 40, 400 - 48, obj_Memory_Collect); // beside the slot
        chip = instance_create(400 + 32, 400 - 48, obj_Memory_Collect); // in the slot
    });
    OnStep([&] {
        ++step;
        if (step == 1) listed = OnMonitor(store) && OnArrows(store);
        if (!taken && !Exists(chip)) {
            taken = step;
            detach = Real(global.player_detach);
            carrying = Real(global.player_carrying);
        }
        if (taken && !out && !OnMonitor(store) && !OnArrows(store)) out = step;
        if (step == 10) besideStays = Exists(beside);
    });
    RunCatalogue(70);
    EXPECT_TRUE(listed);
    ASSERT_GT(taken, 0) << console.substr(0, 2000);
    EXPECT_EQ(detach, 1);
    EXPECT_EQ(carrying, 0);
    EXPECT_EQ(out - taken, 60);
    EXPECT_TRUE(besideStays);
    // Both targets on, in the queue's order, in the step after the delivery (alarm 10 set to 1 in a Step);
    // the queue keeps them.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].receiver, Real(first));
    EXPECT_EQ(answers[1].receiver, Real(second));
    EXPECT_EQ(answers[0].alarm, 10);
    EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
}
