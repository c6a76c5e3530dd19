// The race lights blink in step: alarm 0 at the first step darkens them and sets alarm 1 to 10, which the
// same alarm pass already counts, so they light at step 10; alarm 1 sets alarm 0 to 10, counted from the
// next pass, so they darken at step 20: lit ten steps, dark nine. A light whose instance code clears
// FLICKER starts at its course position mod 10, which the frame advance wraps by the sprite's two frames,
// one wrap a step, so its frame is lit for an odd position and dark for an even one in every step. The
// blink lights draw their glow grown by their frame.
#include "tests/game/switches/SwitchesRoom.h"

using namespace kit;

TEST_F(SwitchesTest, RaceLightsBlinkTogetherDarkTenStepsThenLitTen)
{
    Value one, two, odd, even;
    std::vector<double> frames, others, odd_frames, even_frames;
    OnCreate([&] {
        one = instance_create(100, 100, obj_Race_Light);
        two = instance_create(300, 100, obj_Race_Light);
        of(two)[race_pos] = 4;
        odd = instance_create(500, 100, obj_Race_Light);
        of(odd)[FLICKER] = 0;
        of(odd)[race_pos] = 17;
        even = instance_create(700, 100, obj_Race_Light);
        of(even)[FLICKER] = 0;
        of(even)[race_pos] = 4;
    });
    // The harness Step comes after the alarm pass: the frame it sees is the step's.
    OnStep([&] {
        frames.push_back(Real(of(one)[image_index]));
        others.push_back(Real(of(two)[image_index]));
        odd_frames.push_back(Real(of(odd)[image_index]));
        even_frames.push_back(Real(of(even)[image_index]));
    });
    EXPECT_EQ(RunCatalogue(40), 0) << console;
    ASSERT_EQ(frames.size(), 40u);
    for (int s = 1; s <= 40; ++s) {
        size_t i = size_t(s - 1);
        double lit = s >= 10 && (s - 10) % 19 < 10 ? 1 : 0;
        EXPECT_EQ(frames[i], lit) << "step " << s;
        EXPECT_EQ(others[i], frames[i]) << "step " << s;
        // 17 mod 10 is 7, stepped down to 5, 3 and 1; 4 to 2 and 0.
        EXPECT_EQ(odd_frames[i], s < 3 ? 7 - 2 * s : 1) << "step " << s;
        EXPECT_EQ(even_frames[i], s < 2 ? 2 : 0) << "step " << s;
    }
    EXPECT_TRUE(NoErrors()) << console;
}

// Each blink light draws its colour's glow at its frame as the scale, then itself.
TEST_F(SwitchesTest, BlinkLightsDrawTheirGlowScaledByTheirFrame)
{
    struct Case {
        int32_t light, glow;
    };
    for (const Case& c : {Case{obj_Blink_Light, spr_Bullet_Glow_Green}, Case{obj_Blink_Red, spr_Bullet_Glow_Red},
                          Case{obj_Blink_Blue, spr_Bullet_Glow_Blue}, Case{obj_Blink_Yellow, spr_Bullet_Glow_Red},
                          Case{obj_Blink_Green, spr_Bullet_Glow_Red}}) {
        Fresh();
        Drawing();
        SpyOn("draw_sprite_ext");
        OnCreate([&] { instance_create(200, 200, c.light); });
        EXPECT_EQ(RunCatalogue(8), 0) << console;
        std::vector<double> scales;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == "draw_sprite_ext" && std::stod(call.args[0]) == c.glow) scales.push_back(std::stod(call.args[4]));
        ASSERT_GE(scales.size(), 4u) << "object " << c.light;
        for (size_t i = 1; i < scales.size(); ++i)
            EXPECT_EQ(scales[i], scales[i - 1] == 3 ? 0 : scales[i - 1] + 1) << "object " << c.light;
        EXPECT_TRUE(NoErrors()) << console;
    }
}
