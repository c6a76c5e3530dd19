// The enemy shots: each kind's damage, the life countdown that pausing holds, the hit on the ship, the
// plasma shot's burst and the harpoon's word to its winch.
#include "tests/game/drones/DroneRoom.h"

// The collision event is declared by hand so that the harpoon test can run it without steering the
// harpoon into the ship.
void rux_Object_obj_Ai_Harpoon_Collision_obj_Player(CInstance* self, CInstance* other);

namespace {

class EnemyShot : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        // The ship has no events of its own here, so nothing in its code moves it or uses up the
        // damage that the shots add.
        StandIn(obj_Player, {});
    }
};

TEST_F(EnemyShot, EachKindStartsWithItsDamageAndTheParentsLife)
{
    struct Case {
        int32_t shot;
        double damage;
    } cases[] = {{obj_Drone_Bullet, 5},        {obj_Ai_Bullet, 2},        {obj_Ai_Bullet_Strong, 5}, {obj_Power_Bullet, 8},
                 {obj_Power_Bullet_Strong, 16}, {obj_Ai_Bullet_Plasma, 0}, {obj_Ai_Bullet_Cannon, 6}};
    std::vector<std::vector<double>> seen;
    OnCreate([&] {
        Mission(false);
        for (const Case& c : cases) {
            Value shot = instance_create(1500, 1500, c.shot);
            // Read straight after creation, before a step can count down the life. The damage
            // differs by kind, while life 160 and range 35 must be the same for each.
            seen.push_back({Value(of(shot)[bullet_damage]).Real(), Value(of(shot)[life_time]).Real(),
                            Value(of(shot)[range]).Real()});
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], (std::vector<double>{cases[i].damage, 160, 35})) << cases[i].shot;
}

// A room change removes every kind still flying without its Destroy: each one's sound emitter is freed at
// the room's end all the same (the harpoon's, made by its own Create, too).
TEST_F(EnemyShot, EveryKindStillFlyingWhenItsRoomEndsFreesItsSoundEmitter)
{
    const int32_t shots[] = {obj_Drone_Bullet,     obj_Ai_Bullet,        obj_Ai_Bullet_Strong, obj_Power_Bullet,
                             obj_Power_Bullet_Strong, obj_Ai_Bullet_Plasma, obj_Ai_Bullet_Cannon, obj_Ai_Harpoon};
    std::vector<Value> emitters;
    std::vector<double> before, after;
    int creates = 0, frame = 0;
    OnCreate([&] {
        // The Create callback runs again after the restart. The first run makes the shots and the
        // second asks about the same emitters, whose handles outlive the room because they are
        // kept in the test's own vector.
        if (++creates == 1) {
            Mission(false);
            for (int32_t shot : shots) emitters.push_back(of(instance_create(1500, 1500, shot))[s_emit]);
            // Shows that each emitter existed to begin with. Otherwise a shot that had no emitter
            // would pass the later check for nothing.
            for (const Value& e : emitters) before.push_back(Value(audio_emitter_exists(e)).Real());
        } else {
            for (const Value& e : emitters) after.push_back(Value(audio_emitter_exists(e)).Real());
        }
    });
    OnStep([&] {
        // The frame count carries on across the restart, so the condition holds once. Resetting it
        // with the room would restart again and again.
        if (++frame == 2) room_restart();
    });
    EXPECT_EQ(RunRoom(4), 0) << console;
    EXPECT_EQ(creates, 2);
    EXPECT_EQ(before, std::vector<double>(std::size(shots), 1));
    EXPECT_EQ(after, std::vector<double>(std::size(shots), 0));
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}

TEST_F(EnemyShot, AnUntouchedShotEndsInIts161stUnpausedBeginStep)
{
    // The value is the number of steps spent paused. With 0 the room starts unpaused, and the test
    // for that frame below does not match because frames count from 1.
    for (int paused : {0, 10}) {
        harness::The() = harness::State{};
        console.clear();
        Value shot;
        int frame = 0, gone = 0;
        OnCreate([&] {
            Mission(false);
            global.PAUSED = paused ? 1 : 0;
            shot = instance_create(1500, 1500, obj_Drone_Bullet);
        });
        OnStep([&] {
            ++frame;
            // Lifted in the step callback of step 10, after that step's Begin Step has run, so
            // exactly ten countdowns are held back and the shot ends in step 161 + 10 = 171.
            if (frame == paused) global.PAUSED = 0;
            if (!gone && !instance_exists(shot)) gone = frame;
        });
        // Long enough for the paused case, which ends in step 171, with a few steps to spare.
        EXPECT_EQ(RunRoom(175), 0) << console;
        EXPECT_EQ(gone, 161 + paused);
    }
}

TEST_F(EnemyShot, AShotOnTheShipAddsItsDamageAndEnds)
{
    Value ship, shot;
    double damageSeen = -1, exists = 1;
    int frame = 0;
    OnCreate([&] {
        Mission(false);
        ship = instance_create(500, 500, obj_Player);
        // Starts at zero so that the sum read later comes from the two shots alone, 5 + 5 = 10.
        // Had the second hit overwritten the first, it would read 5.
        of(ship)[damage] = 0;
        shot = instance_create(500, 500, obj_Drone_Bullet);
        instance_create(500, 500, obj_Drone_Bullet); // two in one step add up
    });
    OnStep([&] {
        if (++frame != 3) return;
        damageSeen = Value(of(ship)[damage]).Real();
        exists = instance_exists(shot) ? 1 : 0;
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    EXPECT_EQ(damageSeen, 10);
    EXPECT_EQ(exists, 0);
}

TEST_F(EnemyShot, ThePlasmaShotBurstsIntoShrapnelAndAnExplosion)
{
    double shrapnel = -1, explosions = -1;
    int frame = 0;
    OnCreate([&] {
        Mission(false);
        Value shot = instance_create(1500, 1500, obj_Ai_Bullet_Plasma);
        // Destroyed before it flies or meets anything, so the burst is shown to come from its
        // Destroy event and not from a hit.
        WITH(shot) { instance_destroy(); }
    });
    OnStep([&] {
        if (++frame != 1) return;
        shrapnel = Count(obj_Ai_Bomb_Shrapnel);
        explosions = Count(obj_Plasma_Explosion);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(shrapnel, 8);
    EXPECT_EQ(explosions, 1);
}

TEST_F(EnemyShot, TheHarpoonTellsItsWinchOfAHitAndRearmsItWhenGone)
{
    double hitPlayer = 0, rearmed = 0, timer = 0, gone = 0;
    Value ship, harpoon;
    OnCreate([&] {
        Mission(false);
        // Inside the callback these are the harness instance's own variables. It plays the winch,
        // so both start at 0 to make any change visible.
        HIT_PLAYER = 0;
        CAN_FIRE = 0;
        ship = instance_create(500, 500, obj_Player);
        // Placed 1000 pixels away from the ship on both axes, so they do not touch and the call in
        // the first step is the only hit.
        harpoon = instance_create(1500, 1500, obj_Ai_Harpoon);
        // The harpoon reports to whatever its parent names, here the harness instance.
        of(harpoon)[parent] = id;
    });
    int frame = 0;
    OnStep([&] {
        if (++frame != 1) return;
        // Called with the harpoon as self and the ship as other. It runs to its end before
        // returning, so the winch's variables and the harpoon's absence can be read in the same
        // step.
        rux_Object_obj_Ai_Harpoon_Collision_obj_Player(Instance_FindById(harpoon.Int()), Instance_FindById(ship.Int()));
        hitPlayer = HIT_PLAYER.Real();
        rearmed = CAN_FIRE.Real();
        // Alarm 1 of the harness instance, read before it can count down, so it still holds the 1
        // that was set.
        timer = Value(kit::vars::alarm[1]).Real();
        gone = instance_exists(harpoon) ? 0 : 1;
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(hitPlayer, 1);
    EXPECT_EQ(timer, 1);
    EXPECT_EQ(rearmed, 1);
    EXPECT_EQ(gone, 1);
}

} // namespace
