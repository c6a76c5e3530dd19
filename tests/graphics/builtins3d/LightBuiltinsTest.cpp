// The light built-ins: what the definitions store and read back, their index checks, and lit drawing.
#include "Builtins3DFixture.h"

#include <cstring>

namespace {

using LightBuiltinsTest = Builtins3DTest;

// Red sits in the low byte, as in the other script colours.
constexpr double kRed = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

// The seven values read back are the enabled flag, the kind (0 directional, 1 point), three
// coordinates, the range and the colour. Defining a light leaves it disabled, and its colour
// returns in script byte order with full alpha: red is 0xFF0000FF, or 4278190335.
TEST_F(LightBuiltinsTest, DefinitionsReadBackThroughDrawLightGet)
{
    EXPECT_EQ(Call("draw_light_get_ambient"), 4294967295.0);
    EXPECT_EQ(Call("draw_get_lighting"), 0);
    EXPECT_EQ(CallRow("draw_light_get", {N(5)}), (std::vector<double>{0, 0, 0, 0, 0, 0, 0}));  // never defined

    Call("draw_light_define_point", {N(1), N(10), N(20), N(30), N(100), N(kRed)});
    EXPECT_EQ(CallRow("draw_light_get", {N(1)}), (std::vector<double>{0, 1, 10, 20, 30, 100, 4278190335.0}));

    // A direction is stored normalised and negated: (0, 0, 2) reads back as (0, 0, -1).
    Call("draw_light_define_direction", {N(0), N(0), N(0), N(2), N(kWhite)});
    EXPECT_EQ(CallRow("draw_light_get", {N(0)}), (std::vector<double>{0, 0, 0, 0, -1, 1, 4294967295.0}));
    Call("draw_light_enable", {N(0), N(1)});
    EXPECT_EQ(CallRow("draw_light_get", {N(0)})[0], 1);

    // The vector (3, 0, 4) has length 5, so it comes back as (-0.6, 0, -0.8), compared as floats
    // because neither fraction is exact.
    Call("d3d_light_define_direction", {N(2), N(3), N(0), N(4), N(0x804020)});  // the older name, same table
    std::vector<double> d = CallRow("draw_light_get", {N(2)});
    ASSERT_EQ(d.size(), 7u);
    EXPECT_FLOAT_EQ(float(d[2]), -0.6f);
    EXPECT_FLOAT_EQ(float(d[4]), -0.8f);
    EXPECT_EQ(d[6], double(0xFF804020u));  // every byte comes back

    // Unlike a light's colour, the ambient colour comes back just as given, with no alpha added.
    Call("draw_light_define_ambient", {N(0x123456)});
    EXPECT_EQ(Call("draw_light_get_ambient"), double(0x123456));
    Call("draw_set_lighting", {N(1)});
    EXPECT_EQ(Call("draw_get_lighting"), 1);
}

TEST_F(LightBuiltinsTest, IndexOutsideZeroToSevenIsReportedAndChangesNothing)
{
    const std::string text = "Light index out of range - must be between 0 and 7 (inclusive)";
    // A copy of the whole table, so that a stray write to any slot shows in the comparison after
    // the loop.
    LightSet before = g_Graphics.lights;
    struct Case {
        const char*              name;
        std::vector<double>      args;
    } cases[] = {
        {"draw_light_enable", {8, 1}},
        {"d3d_light_enable", {-1, 1}},
        {"draw_light_define_point", {8, 1, 2, 3, 4, kRed}},
        {"d3d_light_define_direction", {9, 0, 0, 1, kRed}},
    };
    for (const Case& c : cases) {
        std::vector<ScriptValue> args;
        for (double v : c.args) args.push_back(N(v));
        Call(c.name, args);
        EXPECT_NE(TakeError().find(text), std::string::npos) << c.name;
    }
    EXPECT_EQ(std::memcmp(before.lights, g_Graphics.lights.lights, sizeof before.lights), 0);

    CallRow("draw_light_get", {N(8)});
    EXPECT_NE(TakeError().find("draw_light_get() - light index out of range"), std::string::npos);
    CallRow("draw_light_get", {});
    EXPECT_NE(TakeError().find("draw_light_get() - wrong number of arguments - should take light index"),
              std::string::npos);
}

// A floor seen from above, facing up (+z), lit by a light pointing down at it.
TEST_F(LightBuiltinsTest, FloorUnderARedDirectionalLightReadsRedAndBlackOnceItIsDisabled)
{
    // Ambient starts out white and would light the floor by itself; black leaves light 3 as the
    // only source.
    Call("d3d_light_define_ambient", {N(kBlack)});
    Call("d3d_set_lighting", {N(1)});
    Call("d3d_light_define_direction", {N(3), N(0), N(0), N(-1), N(kRed)});
    Call("d3d_light_enable", {N(3), N(1)});
    Call("d3d_draw_floor", {N(0), N(0), N(0), N(kWidth), N(kHeight), N(0), N(-1), N(1), N(1)});
    // The floor may still be waiting in the batch, so it is flushed before the pixel is read.
    GraphicsFlush();
    uint32_t lit = PixelAt(kWidth / 2, kHeight / 2);
    EXPECT_GE((lit >> 16) & 0xFF, 0xFEu) << std::hex << lit;
    EXPECT_EQ(lit & 0xFFFF, 0u) << std::hex << lit;

    // Green can come neither from the lit floor nor from the unlit one. A second floor that failed
    // to draw would leave it in the centre, where black is expected.
    GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, 7);
    Call("d3d_light_enable", {N(3), N(0)});
    Call("d3d_draw_floor", {N(0), N(0), N(0), N(kWidth), N(kHeight), N(0), N(-1), N(1), N(1)});
    GraphicsFlush();
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight / 2), 0xFF000000u);
}

} // namespace
