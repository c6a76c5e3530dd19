// The second AI mover: from its spawner's path through choosing an area to guarding its formation spot,
// damage through the shield, death and the books it leaves, finding the player, the pause freeze and
// leaving the room. A plain mover (no graphics layer) dies at once.
#include "tests/game/aiunits/AiUnitRoom.h"

#include <vector>

namespace {

class Mover : public AiUnitRoom {
protected:
    // Inside the Create: a spawner at (sx, sy) releasing plain movers into slot `slot` on, with its
    // spawn area at (ax, ay).
    static Value Spawner(double sx, double sy, double ax, double ay, int slot = 0, int limit = 2)
    {
        instance_create(ax, ay, obj_Ai_Spawn_Area);
        Value spawner = instance_create(sx, sy, obj_Ai_Mover_Spawner);
        of(spawner)[spawn_obj] = obj_Ai_Mover_Mk2;
        of(spawner)[spawn_limit] = limit;
        of(spawner)[start_slot] = slot;
        return spawner;
    }
};

// The spawner's path, then idle for the one End Step in which the path ends, then moving to the nearest
// area and guarding inside it, steering to the formation spot and standing within a step of it. A
// stand-in's End Step notes the state after the step's path motion.
TEST_F(Mover, ASpawnedMoverLeavesItsSpawnerThenGuardsItsFormationSpot)
{
    StandIn(obj_Ai_Despawner, {{3, 2}});
    Value spawner, area, mover = noone;
    std::vector<double> states;
    OnStandIn([&] {
        if (!instance_exists(mover)) return;
        double state = Of(mover, STATE);
        if (states.empty() || states.back() != state) states.push_back(state);
    });
    double spotX = 0, spotY = 0, moverX = 0, moverY = 0, slot = -1;
    OnCreate([&] {
        Units(2900, 2900);
        area = Area(900, 500, 100, 20);
        spawner = Spawner(500, 500, 600, 500, 4);
        of(spawner)[kit::vars::alarm][10] = 1;
        instance_create(0, 0, obj_Ai_Despawner);
    });
    OnStep([&] {
        if (!instance_exists(mover) && ds_list_size(of(spawner)[spawn_list]) > 0)
            mover = ds_list_find_value(of(spawner)[spawn_list], 0);
        if (!instance_exists(mover)) return;
        slot = Of(mover, form_pos);
        spotX = Value(of(area)[form_pos][int(slot)][0]).Real();
        spotY = Value(of(area)[form_pos][int(slot)][1]).Real();
        moverX = Value(of(mover)[x]).Real();
        moverY = Value(of(mover)[y]).Real();
    });
    EXPECT_EQ(RunRoom(300), 0) << console;
    EXPECT_EQ(states, (std::vector<double>{11, 0, 1, 2})) << console;
    EXPECT_EQ(slot, 4);
    EXPECT_LE(std::hypot(moverX - spotX, moverY - spotY), 3) << moverX << "," << moverY;
}

// Damage is taken off the shield first and the rest off the health; the next hit meets no shield.
TEST_F(Mover, TheShieldTakesTheDamageFirst)
{
    struct Case {
        double shield, hit, shieldAfter, healthAfter, shown;
    } cases[] = {{5, 2, 3, 5, 1}, {5, 7, -2, 3, 1}, {0, 2, 0, 3, 0}, {5, 5, 0, 5, 1}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Value mover;
        int frame = 0;
        double shield = 0, health = 0, shown = 0;
        OnCreate([&] {
            Units(2900, 2900);
            Area(900, 500);
            mover = instance_create(500, 500, obj_Ai_Mover_Mk2);
            of(mover)[HAS_SHIELD] = c.shield > 0 ? 1 : 0;
            of(mover)[shield_power] = c.shield;
        });
        OnStep([&] {
            if (++frame == 1) of(mover)[my_damage] = c.hit;
            if (frame == 2) {
                shield = Of(mover, shield_power);
                health = Of(mover, my_health);
                shown = Of(mover, SHIELD_ON);
            }
        });
        EXPECT_EQ(RunRoom(2), 0) << console;
        EXPECT_EQ(shield, c.shieldAfter) << c.shield << " " << c.hit;
        EXPECT_EQ(health, c.healthAfter) << c.shield << " " << c.hit;
        EXPECT_EQ(shown, c.shown) << c.shield << " " << c.hit;
    }
}

// A lethal hit kills a plain mover in that End Step: its formation slot and its place in the spawner's
// list are given back and the achievement counter counts it; its neighbour keeps its own.
TEST_F(Mover, ALethalHitFreesItsSlotAndCountsTheKill)
{
    Value spawner, first, second;
    int frame = 0;
    double slots[2] = {0, 0}, listed = 0, killed = 0, gone = 0, kept = 0;
    OnCreate([&] {
        Units(2900, 2900);
        Area(900, 500);
        spawner = Spawner(500, 500, 600, 500, 0, 2);
        of(spawner)[kit::vars::alarm][10] = 1;
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) of(spawner)[kit::vars::alarm][10] = 1;
        if (frame == 2) {
            first = ds_list_find_value(of(spawner)[spawn_list], 0);
            second = ds_list_find_value(of(spawner)[spawn_list], 1);
            of(first)[child_damage] = 5; // exactly its health, through its hit point's relay
        }
        if (frame == 3) {
            slots[0] = Value(of(spawner)[form_slot][0]).Real();
            slots[1] = Value(of(spawner)[form_slot][1]).Real();
            listed = ds_list_size(of(spawner)[spawn_list]).Real();
            killed = Of(obj_Achievement_Monitor, pods_killed);
            gone = instance_exists(first) ? 0 : 1;
            kept = Of(second, form_pos);
        }
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(slots[0], -1);
    EXPECT_EQ(slots[1], second.Real());
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(killed, 1);
}

// Leaving the room ends a mover without a death: no explosion sound, yet the kill is counted.
TEST_F(Mover, AMoverPushedOutOfTheRoomIsDestroyedWithoutDying)
{
    SpyOn("audio_play_sound_on");
    Value mover;
    int frame = 0;
    double present = 1, killed = 0;
    OnCreate([&] {
        Units(2900, 2900);
        Area(900, 500);
        mover = instance_create(500, 500, obj_Ai_Mover_Mk2);
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) of(mover)[phy_position_x] = -1;
        if (frame == 2) {
            present = instance_exists(mover).Real();
            killed = Of(obj_Achievement_Monitor, pods_killed);
        }
    });
    EXPECT_EQ(RunRoom(2), 0) << console;
    EXPECT_EQ(present, 0);
    EXPECT_EQ(killed, 1);
    for (const harness::SpiedCall& call : CallsOf("audio_play_sound_on"))
        EXPECT_NE(call.args.at(1), std::to_string(snd_Pod_Explosion));
}

// In sight, a ship within 64 pixels is found at once; farther away after the 90 steps of sight; out of
// the 500-pixel range never. A find re-targets the mover to the area nearest the player.
TEST_F(Mover, ItFindsThePlayerAfterItsSightTime)
{
    struct Case {
        double distance;
        int foundAt;
    } cases[] = {{63, 1}, {64, 90}, {499, 90}, {500, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Value mover, near;
        int frame = 0, found = 0;
        double target = 0;
        OnCreate([&] {
            Units(1000 + c.distance, 1000);
            Area(300, 300, 500);
            near = Area(1200, 1000, 50);
            mover = instance_create(1000, 1000, obj_Ai_Mover_Mk2);
            of(mover)[AM_EVASIVE] = 0;
        });
        OnStep([&] {
            ++frame;
            if (!found && Of(mover, PLAYER_FOUND) > 0.5) {
                found = frame;
                target = Of(mover, area_target);
            }
            WITH(mover)
            {
                path_end();
                phy_position_x = 1000;
                phy_position_y = 1000;
            }
        });
        EXPECT_EQ(RunRoom(c.foundAt ? c.foundAt : 95), 0) << console;
        EXPECT_EQ(found, c.foundAt) << c.distance;
        if (c.foundAt) {
            EXPECT_EQ(target, near.Real()) << c.distance;
        }
    }
}

// While paused the mover stays where the pause found it and its gun alarms are held at 9; on resume the
// saved alarms come back as they were.
TEST_F(Mover, ThePauseHoldsItAndItsAlarms)
{
    Value mover;
    int frame = 0;
    double heldX = 0, held0 = 0, held1 = 0, back0 = 0, back10 = 0, x0 = 0;
    OnCreate([&] {
        Units(2900, 2900);
        Area(1500, 500);
        mover = instance_create(500, 500, obj_Ai_Mover_Mk2);
    });
    OnStep([&] {
        ++frame;
        if (frame == 5) {
            of(mover)[kit::vars::alarm][0] = 50;
            of(mover)[kit::vars::alarm][10] = 40;
        }
        if (frame == 6) global.PAUSED = 1;
        if (frame == 8) x0 = Value(of(mover)[x]).Real();
        if (frame == 12) {
            heldX = Value(of(mover)[x]).Real();
            held0 = Value(of(mover)[kit::vars::alarm][0]).Real();
            held1 = Value(of(mover)[kit::vars::alarm][1]).Real();
            global.PAUSED = 0;
        }
        if (frame == 13) {
            back0 = Value(of(mover)[kit::vars::alarm][0]).Real();
            back10 = Value(of(mover)[kit::vars::alarm][10]).Real();
        }
    });
    EXPECT_EQ(RunRoom(13), 0) << console;
    EXPECT_NEAR(heldX, x0, 0.01);
    EXPECT_EQ(held0, 9);
    EXPECT_EQ(held1, 9);
    // A plain mover has no Alarm 0 or 10 of its own, so the runner leaves those counters standing: what
    // comes back is what the pause saved.
    EXPECT_EQ(back0, 50);
    EXPECT_EQ(back10, 40);
}

} // namespace
