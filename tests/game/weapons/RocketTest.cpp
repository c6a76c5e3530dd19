// The rockets: a small rocket that meets nothing bursts in its 91st begin step into a ring of 24
// shrapnel pieces from angle 0 and a medium explosion at 1.5, whose light follows at its first alarm at 4.5,
// draws its ring of 14 circles and is gone after 11 steps; the mini rocket's ring of 8 and its
// explosion only after an impact.
#include "tests/game/weapons/WeaponRoom.h"

namespace {

class Rockets : public WeaponRoom {};

TEST_F(Rockets, ARocketThatMeetsNothingBurstsInMidAir)
{
    Value rocket;
    int frame = 0, burstFrame = 0, lightFrames = 0, lightFirst = 0;
    std::vector<double> angles, lives, steps;
    double explosionScale = 0, lightScaleX = 0, lightScaleY = 0, circles = 0, flashes = 0;
    OnCreate([&] {
        NewMission();
        rocket = instance_create(1500, 1500, obj_Rocket_Small);
    });
    OnStep([&] {
        ++frame;
        if (!burstFrame && !instance_exists(rocket)) {
            burstFrame = frame;
            WITH(obj_Bomb_Shrapnel) { // newest first
                angles.insert(angles.begin(), Value(phy_rotation).Real());
                lives.push_back(Value(kit::vars::alarm[0]).Real());
                steps.push_back(Value(damage_step).Real());
            }
            WITH(obj_Explo_Med_1) { explosionScale = Value(image_xscale).Real() * Value(image_yscale).Real(); }
        }
        if (instance_exists(obj_Explo_Med_1_Light) && lightFrames++ == 0) {
            lightFirst = frame;
            Value light = instance_find(obj_Explo_Med_1_Light, 0);
            lightScaleX = Value(of(light)[image_xscale]).Real();
            lightScaleY = Value(of(light)[image_yscale]).Real();
        }
    });
    SpyOn("draw_circle");
    SpyOn("draw_sprite_ext");
    Drawing(); // the light's ring and flash are drawn in the draw pass
    EXPECT_EQ(RunRoom(110), 0) << console;
    for (const auto& call : SpiedCalls()) {
        if (call.name == "draw_circle") ++circles;
        if (call.name == "draw_sprite_ext" && std::stod(call.args.at(0)) == spr_Explo_Flash) ++flashes;
    }
    EXPECT_EQ(burstFrame, 91);
    ASSERT_EQ(angles.size(), 24u);
    for (size_t i = 0; i < angles.size(); ++i) {
        EXPECT_NEAR(angles[i], 15.0 * double(i), 1e-3) << i;
        EXPECT_EQ(lives[i], 10 - 1) << i; // the alarm pass of the burst's frame has counted once
        EXPECT_EQ(steps[i], 0.5) << i;
    }
    EXPECT_EQ(explosionScale, 1.5 * 1.5);
    // The burst came in the begin step, so the explosion's one-step alarm already runs in that frame's
    // alarm pass: the light comes in the same frame (after an impact, in the collision events, the next).
    EXPECT_EQ(lightFirst, 91);
    EXPECT_EQ(lightScaleX, 4.5);
    EXPECT_EQ(lightScaleY, 4.5);
    // Drawn in each of its 11 frames: 14 circles each, the flash in the first only.
    EXPECT_EQ(lightFrames, 11);
    EXPECT_EQ(circles, 14 * 11);
    EXPECT_EQ(flashes, 1);
}

TEST_F(Rockets, TheMiniRocketsRingAndItsExplosionOnlyAfterAnImpact)
{
    struct Seen {
        double pieces = 0, explosions = 0, life = 0;
    };
    Seen air, hit;
    OnCreate([&] {
        NewMission();
        for (Seen* s : {&air, &hit}) {
            Value rocket = instance_create(1500, 1500, obj_Mini_Rocket);
            double pieces = Count(obj_Bomb_Shrapnel), explosions = Count(obj_Explo_Med);
            if (s == &hit) {
                Value wall = instance_create(1000, 1000, obj_Blockout_Col_Parent);
                Contact(rocket, wall);
            } else {
                WITH(rocket) { instance_destroy(); }
            }
            s->pieces = Count(obj_Bomb_Shrapnel) - pieces;
            s->explosions = Count(obj_Explo_Med) - explosions;
            WITH(obj_Bomb_Shrapnel) { s->life = Value(kit::vars::alarm[0]).Real(); }
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(air.pieces, 8);
    EXPECT_EQ(air.explosions, 0);
    EXPECT_EQ(hit.pieces, 8);
    EXPECT_EQ(hit.explosions, 1);
    EXPECT_EQ(hit.life, 12);
}

TEST_F(Rockets, ARocketHoldsItsLaunchAngle)
{
    Value rocket;
    double rotation = 0;
    OnCreate([&] {
        NewMission();
        rocket = instance_create(1500, 1500, obj_Rocket_Small);
        WITH(rocket) {
            phy_rotation = 40;
            start_rot = 40;
        }
    });
    OnStep([&] {
        // Knocked about after its Step in every frame: its next Step puts it back.
        rotation = Value(of(rocket)[phy_rotation]).Real();
        of(rocket)[phy_rotation] = 90;
    });
    EXPECT_EQ(RunRoom(5), 0) << console;
    EXPECT_NEAR(rotation, 40, 1e-3);
}

} // namespace
