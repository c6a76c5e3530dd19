// The first-generation hostage and crate: the hostage delivered on any base with its opening and the
// base's first-find card, the crate's health and score on a base, and its explosion damage to the ship.
#include "tests/game/cargo/CargoFixture.h"

using namespace kit;

TEST_F(CargoTest, AHostageOnABaseIsDeliveredCountedAndTakenOffTheCollectList)
{
    PhysicsWorld();
    Value base, first, second;
    double hostages = 2, opens = 0, cards = 0, count = 0, onCollect = 1, objective = 0, nearest = 0, detach = 0;
    double cardsAfterSecond = 0, countAfterSecond = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        global.levelObjective = 3;
        global.objective_num = 1;
        global.nearest_objective_id = 5;
        base = instance_create(400, 400, obj_Base);
        of(base)[CAN_DROP] = 0; // the hostage does not ask
        first = instance_create(407, 392, obj_Hostage); // lying loose on the pad
        of(first)[ALWAYS_DROP] = 0;
        of(first)[am_objective] = 1;
        ds_list_add(of(obj_Objective_Controller)[objective_collect], first);
        second = instance_create(700, 300, obj_Hostage);
    });
    OnStep([&] {
        ++step;
        if (step == 3) {
            hostages = Count(obj_Hostage);
            opens = Count(obj_Hostage_Open);
            cards = Count(obj_FindMore);
            count = Real(of(base)[hostage_count]);
            onCollect = ds_list_find_index(of(obj_Objective_Controller)[objective_collect], first).Real();
            objective = Real(global.objective_num);
            nearest = Real(global.nearest_objective_id);
            detach = Real(global.player_detach);
            of(second)[phy_position_x] = 407;
            of(second)[phy_position_y] = 392;
        }
        if (step == 6) cardsAfterSecond = Count(obj_FindMore), countAfterSecond = Real(of(base)[hostage_count]);
    });
    RunCatalogue(7);
    EXPECT_EQ(hostages, 1);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(onCollect, -1);
    EXPECT_EQ(objective, 3);
    EXPECT_EQ(nearest, -4);
    EXPECT_EQ(detach, 1);
    EXPECT_EQ(cardsAfterSecond, 1); // the card shows for a base's first hostage only
    EXPECT_EQ(countAfterSecond, 2);
    EXPECT_TRUE(Printed(console, "Hostage id is: "));
    EXPECT_TRUE(Printed(console, "***** Objective num: 3 levelObjective: 3"));
}

TEST_F(CargoTest, ACrateOnABaseSetsTheHealthTo100AndAddsToTheScore)
{
    PhysicsWorld();
    Value crate, point;
    double crates = 1, opens = 0, points = 1, armour = 0, gained = 0, detach = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        health = 40;
        score = 7;
        instance_create(400, 400, obj_Base);
        crate = instance_create(407, 397, obj_Crate);
        point = of(crate)[grab_point];
    });
    OnStep([&] {
        if (++step != 3) return;
        crates = Count(obj_Crate), opens = Count(obj_Crate_Open), points = instance_exists(point).Real();
        armour = Value(health).Real(), gained = Value(score).Real() - 7, detach = Real(global.player_detach);
    });
    RunCatalogue(4);
    EXPECT_EQ(crates, 0);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(armour, 100); // set, not added
    EXPECT_EQ(gained, 100);
    EXPECT_EQ(detach, 1);
}

// A blast drives the crate for 40 steps and its damage comes off the ship's health once.
TEST_F(CargoTest, ABlastOnACrateTakesItsDamageFromTheShipOnceAndEndsAfter40Steps)
{
    PhysicsWorld();
    Value crate;
    std::vector<double> armour, blasting;
    double movedX = 0;
    int step = 0;
    OnCreate([&] {
        Stands();
        health = 100;
        crate = instance_create(300, 300, obj_Crate);
    });
    OnStep([&] {
        ++step;
        if (step == 2) {
            of(crate)[blast] = 1;
            of(crate)[blast_fx] = 50;
            of(crate)[blast_fy] = 0;
            of(crate)[blast_damage] = 30;
        }
        armour.push_back(Value(health).Real());
        blasting.push_back(Real(of(crate)[blast]));
        if (step == 45) movedX = Real(of(crate)[x]) - 300;
    });
    RunCatalogue(46);
    EXPECT_EQ(armour[2], 70);
    EXPECT_EQ(armour[44], 70);
    EXPECT_EQ(blasting[40], 1); // pushed in steps 2 to 41 (seen from step 3 on)
    EXPECT_EQ(blasting[42], 0);
    EXPECT_GT(movedX, 1);
}
