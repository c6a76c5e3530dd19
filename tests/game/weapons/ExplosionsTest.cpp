// The level explosions: the sprite explosions draw a halo at three times their base scale and end with
// their animation, whatever scale a creator writes; the emitter explosions burst their debris from both
// systems and cut their sound when their animation ends; the medium explosion hides at its animation's
// end and stays two seconds more for its sound.
#include "tests/game/weapons/WeaponRoom.h"

#include "runner/audio/AudioEmitter.h"

namespace {

class Explosions : public WeaponRoom {};

TEST_F(Explosions, ASpriteExplosionDrawsItsHaloAndEndsWithItsAnimation)
{
    Value small, med;
    std::vector<int> smallAlive, medAlive;
    std::vector<double> scales;
    OnCreate([&] {
        NewMission();
        small = instance_create(1000, 1000, obj_Explo_Small);
        med = instance_create(1200, 1000, obj_Explo_Med);
        of(small)[image_xscale] = 5; // reset by its Draw
    });
    OnStep([&] {
        smallAlive.push_back(Value(instance_exists(small)).Int());
        medAlive.push_back(Value(instance_exists(med)).Int());
        if (instance_exists(small)) scales.push_back(Value(of(small)[image_xscale]).Real());
    });
    SpyOn("draw_self");
    Drawing();
    EXPECT_EQ(RunRoom(20), 0) << console;
    int smallFrames = int(std::find(smallAlive.begin(), smallAlive.end(), 0) - smallAlive.begin());
    int medFrames = int(std::find(medAlive.begin(), medAlive.end(), 0) - medAlive.begin());
    EXPECT_EQ(smallFrames, 10 - 1); // gone in the frame its 10th frame has been shown
    EXPECT_EQ(medFrames, 14 - 1);
    ASSERT_GE(scales.size(), 2u);
    EXPECT_EQ(scales[0], 5);
    EXPECT_EQ(scales[1], 1);
    EXPECT_EQ(SpiedCalls().size(), size_t(2 * (smallFrames + medFrames)));
}

TEST_F(Explosions, AnEmitterExplosionBurstsBothSystemsAndCutsItsSound)
{
    struct Seen {
        std::vector<double> bursts; // count of each burst
        int32_t emitter = -1;
        double type = -1;
    };
    Seen pipe, plasma;
    double bit = -1, plasmaBit = -1;
    std::vector<int> pipeAlive;
    Value pipeId;
    OnCreate([&] {
        NewMission();
        bit = Value(global.part_Explosion_Bit).Real();
        plasmaBit = Value(global.part_Plasma_Bit).Real();
        for (auto [object, seen] : {std::pair{obj_Explo_Pipe, &pipe}, std::pair{obj_Plasma_Explosion, &plasma}}) {
            size_t first = SpiedCalls().size();
            Value e = instance_create(1000, 1000, object);
            if (object == obj_Explo_Pipe) pipeId = e;
            for (size_t i = first; i < SpiedCalls().size(); ++i)
                if (SpiedCalls()[i].name == "part_emitter_burst") {
                    seen->bursts.push_back(std::stod(SpiedCalls()[i].args.at(3)));
                    seen->type = std::stod(SpiedCalls()[i].args.at(2));
                }
            seen->emitter = Value(of(e)[s_emit]).Int();
        }
    });
    OnStep([&] { pipeAlive.push_back(Value(instance_exists(pipeId)).Int()); });
    SpyOn("part_emitter_burst");
    Drawing();
    EXPECT_EQ(RunRoom(16), 0) << console;
    EXPECT_EQ(pipe.bursts, (std::vector<double>{5, 5}));
    EXPECT_EQ(pipe.type, bit);
    EXPECT_EQ(plasma.bursts, (std::vector<double>{8, 8}));
    EXPECT_EQ(plasma.type, plasmaBit);
    EXPECT_EQ(int(std::find(pipeAlive.begin(), pipeAlive.end(), 0) - pipeAlive.begin()), 12 - 1);
    // Both are gone by now (12 and 10 frames): their emitters freed.
    EXPECT_FALSE(Audio_EmitterExists(pipe.emitter));
    EXPECT_FALSE(Audio_EmitterExists(plasma.emitter));
}

TEST_F(Explosions, TheMediumExplosionHidesAtItsAnimationsEndAndStaysTwoSeconds)
{
    Value blast;
    int hidden = 0, gone = 0, frame = 0;
    OnCreate([&] {
        NewMission();
        blast = instance_create(1000, 1000, obj_Explo_Med_1);
    });
    OnStep([&] {
        ++frame;
        if (!instance_exists(blast)) {
            if (!gone) gone = frame;
            return;
        }
        if (!hidden && !Value(of(blast)[visible])) hidden = frame;
    });
    Drawing(); // the skeleton animates in the draw pass
    EXPECT_EQ(RunRoom(400), 0) << console;
    ASSERT_GT(hidden, 0);
    ASSERT_GT(gone, 0);
    // It hides at the end of a frame (the image advances after the harness's Step), so the harness sees
    // it hidden a frame later: its 60-step alarm ends it 59 frames after that. The animation looping on
    // while hidden does not put the end off.
    EXPECT_EQ(gone - hidden, 59);
}

} // namespace
