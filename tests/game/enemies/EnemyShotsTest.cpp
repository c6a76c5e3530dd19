// The enemy shots' own events and the old miner pod: the trails the shots burst as they fly, the plasma
// shot's trail and sound that its alarm 6 carries along, the trail emitters going with the shots, and the
// old pod's death through its hit point.
#include "tests/game/enemies/EnemyRoom.h"

#include <map>

namespace {

class EnemyShots : public EnemyRoom {};

// Each shot flies for five steps: the ordinary and the power shot burst two bullet-trail particles a Step,
// the plasma shot two plasma-trail particles an alarm 6, each from its own emitter, whose sound emitter
// follows it; each trail emitter is destroyed with its shot.
TEST_F(EnemyShots, TheShotsBurstTheirTrailsAsTheyFlyAndTheEmittersGoWithThem)
{
    struct Case {
        int32_t shot;
        bool plasma; // its trail: the plasma trail, else the bullet trail
    } cases[] = {{obj_Ai_Bullet, false}, {obj_Power_Bullet, false}, {obj_Ai_Bullet_Plasma, true}};
    std::map<int32_t, Value> shots, emitters;
    std::map<int32_t, double> trailTypes;
    int frame = 0;
    size_t flown = 0; // the spied calls made while the shots flew (emitter numbers are reused after)
    OnCreate([&] {
        Level(false);
        double y = 500;
        for (const Case& c : cases) {
            shots[c.shot] = instance_create(1000, y += 200, c.shot);
            emitters[c.shot] = of(shots[c.shot])[pemitt];
            trailTypes[c.shot] = Value(c.plasma ? global.part_Plasma_Trail : global.part_Bullet_Trail).Real();
            of(shots[c.shot])[phy_rotation] = 90;
            WITH(shots[c.shot]) { physics_apply_local_force(0, 0, 0, -100); }
        }
    });
    OnStep([&] {
        if (++frame != 5) return;
        flown = SpiedCalls().size();
        WITH(obj_Ai_Bullet_Parent) { instance_destroy(); }
    });
    for (const char* name : {"part_emitter_burst", "part_emitter_destroy", "audio_emitter_position"}) SpyOn(name);
    EXPECT_EQ(RunRoom(6), 0) << console;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        int bursts = 0, destroyed = 0;
        for (size_t i = 0; i < SpiedCalls().size(); ++i) {
            const harness::SpiedCall& call = SpiedCalls()[i];
            if (call.args.size() < 2 || std::stod(call.args[1]) != emitters[c.shot].Real()) continue;
            if (call.name == "part_emitter_burst" && i < flown) {
                ASSERT_EQ(call.args.size(), 4u);
                EXPECT_EQ(std::stod(call.args[2]), trailTypes[c.shot]);
                EXPECT_EQ(std::stod(call.args[3]), 2);
                ++bursts;
            }
            // The shots end in the order they were made, each destroying its own emitter first.
            if (call.name == "part_emitter_destroy" && i >= flown && destroyed == 0) ++destroyed;
        }
        EXPECT_GE(bursts, 4);
        EXPECT_LE(bursts, 5);
        EXPECT_EQ(destroyed, 1);
    }
    // The sound emitters moved with the shots (placed once by the parent's Create, then each step).
    EXPECT_GE(CallsOf("audio_emitter_position").size(), std::size(cases) * 4);
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}

// The old pod takes its hit point's damage in its End Step: seven points end it in a medium explosion's
// light at twice its size and the pods' wreck, with its hit point gone; less leaves it flying.
TEST_F(EnemyShots, TheOldMinerPodDiesThroughItsHitPointIntoALightAndAWreck)
{
    struct Case {
        double damage;
        bool dies;
    } cases[] = {{7, true}, {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        harness::The() = harness::State{};
        console.clear();
        Value pod, hitPoint;
        double lights = -1, scale = -1, wrecks = -1, podLeft = -1, hitLeft = -1;
        int frame = 0;
        OnCreate([&] {
            Level(false);
            pod = instance_create(1000, 1000, obj_Miner_Pod_Old);
            hitPoint = of(pod)[hit_point];
        });
        OnStep([&] {
            ++frame;
            if (frame == 1) of(pod)[child_damage] = c.damage; // as the hit point hands it on
            if (frame == 2) {
                lights = Count(obj_Explo_Med_1_Light);
                WITH(obj_Explo_Med_1_Light) { scale = Value(image_xscale).Real() * Value(image_yscale).Real(); }
                wrecks = Count(obj_Miner_Pod_Dead);
                podLeft = instance_exists(pod) ? 1 : 0;
                hitLeft = instance_exists(hitPoint) ? 1 : 0;
            }
        });
        EXPECT_EQ(RunRoom(2), 0) << console;
        EXPECT_EQ(lights, c.dies ? 1 : 0);
        if (c.dies) {
            EXPECT_EQ(scale, 4);
        }
        EXPECT_EQ(wrecks, c.dies ? 1 : 0);
        EXPECT_EQ(podLeft, c.dies ? 0 : 1);
        EXPECT_EQ(hitLeft, c.dies ? 0 : 1);
    }
}

} // namespace
