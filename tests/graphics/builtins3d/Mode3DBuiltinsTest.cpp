// 3D mode and state, primitive and shape built-ins: what each sets on the state cache, the view and the batch.
#include "Builtins3DFixture.h"
#include "runner/core/CoreState.h"

#include "runner/graphics/GraphicsStates.h"

#include <algorithm>
#include <cstring>

namespace {

using Mode3DBuiltinsTest = Builtins3DTest;

// Both spellings must lead to the same function pointer. FunctionOf gives null for an unknown
// name, so without the null check two missing names would pass as equal.
TEST_F(Mode3DBuiltinsTest, ColourAndColorSpellingsAndTheLightPairsShareOneFunction)
{
    const char* pairs[][2] = {
        {"d3d_vertex_color", "d3d_vertex_colour"},
        {"d3d_vertex_texture_color", "d3d_vertex_texture_colour"},
        {"d3d_vertex_normal_color", "d3d_vertex_normal_colour"},
        {"d3d_vertex_normal_texture_color", "d3d_vertex_normal_texture_colour"},
        {"d3d_model_vertex_color", "d3d_model_vertex_colour"},
        {"d3d_model_vertex_normal_texture_color", "d3d_model_vertex_normal_texture_colour"},
        {"draw_enable_alphablend", "Quenzel_EnableAlphaBlend"},
        {"d3d_light_define_point", "draw_light_define_point"},
        {"d3d_set_lighting", "draw_set_lighting"},
    };
    for (auto& pair : pairs) {
        ASSERT_NE(FunctionOf(pair[0]), nullptr) << pair[0];
        EXPECT_EQ(FunctionOf(pair[0]), FunctionOf(pair[1])) << pair[0];
    }
    EXPECT_NE(FunctionOf("d3d_vertex"), FunctionOf("d3d_vertex_colour"));
}

TEST_F(Mode3DBuiltinsTest, StartingTwiceFlushesThePending2DBatchOnce)
{
    Call("draw_rectangle", {N(0), N(0), N(10), N(10), N(0)});
    ASSERT_GT(g_Batch.arrayCount, 0);
    // The count restarts while the rectangle is still pending, so the single draw seen after
    // d3d_start is the flush of that batch.
    Device_ResetDrawCalls();
    EXPECT_EQ(Call("d3d_start"), 1);
    EXPECT_EQ(g_Batch.arrayCount, 0);
    EXPECT_EQ(Device_DrawCalls(), 1);
    EXPECT_TRUE(g_Graphics.stateFlags.mode3D);
    EXPECT_EQ(g_States.GetRenderState(GPURS_ZEnable), 1);  // hidden follows the mode

    // In 3D mode already, a second d3d_start still returns 1 but must leave this batch and the
    // draw count alone; d3d_end is what flushes it.
    Call("draw_rectangle", {N(0), N(0), N(10), N(10), N(0)});
    int pending = g_Batch.arrayCount;
    int draws = Device_DrawCalls();
    ASSERT_GT(pending, 0);
    EXPECT_EQ(Call("d3d_start"), 1);
    EXPECT_EQ(g_Batch.arrayCount, pending);
    EXPECT_EQ(Device_DrawCalls(), draws);

    EXPECT_EQ(Call("d3d_end"), 1);
    EXPECT_EQ(g_Batch.arrayCount, 0);
    EXPECT_FALSE(g_Graphics.stateFlags.mode3D);
    EXPECT_EQ(g_States.GetRenderState(GPURS_ZEnable), 0);
}

TEST_F(Mode3DBuiltinsTest, DepthIsClampedIn3DModeAndZeroIn2DModeOfTheOlderFormat)
{
    // The zero depth expected in 2D mode at the end holds with the frame clock off, so that is
    // checked first.
    ASSERT_FALSE(g_Core.game.frameClockOn);
    Call("d3d_start");
    // Depth is held to the range -16000 to 16000: 20000 becomes 16000, -20000 becomes -16000, and
    // 12.5 passes unchanged.
    Call("d3d_set_depth", {N(20000)});
    EXPECT_EQ(g_Graphics.view.depth, 16000.0f);
    Call("d3d_set_depth", {N(-20000)});
    EXPECT_EQ(g_Graphics.view.depth, -16000.0f);
    Call("d3d_set_depth", {N(12.5)});
    EXPECT_EQ(g_Graphics.view.depth, 12.5f);
    Call("d3d_end");
    // The same 20000 outside 3D mode is not clamped but gives 0, replacing the 12.5 left from
    // before.
    Call("d3d_set_depth", {N(20000)});
    EXPECT_EQ(g_Graphics.view.depth, 0.0f);
}

TEST_F(Mode3DBuiltinsTest, SwitchesSetTheirRenderStates)
{
    Call("d3d_start");
    // The expected number is the one in the cache, which need not be the argument: culling 1 is
    // stored as 2, and shading 1 and 0 as 2 and 1. Most switches are tried both ways, so one that
    // did nothing would fail in one of its rows.
    struct Case {
        const char* name;
        double      argument;
        int         state, expected;
    } cases[] = {
        {"d3d_set_culling", 1, GPURS_CullMode, 2},    {"d3d_set_culling", 0, GPURS_CullMode, 0},
        {"d3d_set_shading", 1, GPURS_ShadeMode, 2},   {"d3d_set_shading", 0, GPURS_ShadeMode, 1},
        {"d3d_set_zwriteenable", 0, GPURS_ZWriteEnable, 0}, {"d3d_set_zwriteenable", 1, GPURS_ZWriteEnable, 1},
        {"d3d_set_hidden", 0, GPURS_ZEnable, 0},      {"d3d_set_hidden", 1, GPURS_ZEnable, 1},
        {"d3d_set_lighting", 1, GPURS_Lighting, 1},   {"d3d_set_lighting", 0.4, GPURS_Lighting, 0},  // 0.4 is false
        {"draw_enable_alphablend", 0, GPURS_AlphaBlendEnable, 0},
        {"Quenzel_EnableAlphaBlend", 7, GPURS_AlphaBlendEnable, 7},  // the value as given
    };
    for (const Case& c : cases) {
        Call(c.name, {N(c.argument)});
        EXPECT_EQ(g_States.GetRenderState(c.state), c.expected) << c.name << "(" << c.argument << ")";
    }
    // Lighting is kept in the light set as well as in the render state, and perspective in a state
    // flag, so these are read from g_Graphics.
    Call("d3d_set_lighting", {N(1)});
    EXPECT_EQ(g_Graphics.lights.lighting, 1);
    Call("d3d_set_perspective", {N(0)});
    EXPECT_FALSE(g_Graphics.stateFlags.perspective);
}

TEST_F(Mode3DBuiltinsTest, FogTakesTheDeviceColourAndSixteenBitRange)
{
    g_Graphics.stateFlags.orthographic = false;  // start and end used as they are
    // The rounded colour 0x0000FF turns into the device's 0xFFFF0000. The end distance is cut to
    // sixteen bits: 70000 - 65536 = 4464.
    Call("d3d_set_fog", {N(1), N(254.6), N(100), N(70000)});  // the colour rounds to 255
    EXPECT_EQ(g_States.GetRenderState(GPURS_FogEnable), 1);
    EXPECT_EQ(uint32_t(g_States.GetRenderState(GPURS_FogColor)), 0xFFFF0000u);
    // The cache holds integers, and the fog distances are stored as the bit patterns of floats, so
    // the bytes are copied back instead of the number being converted.
    float start, end;
    int bits = g_States.GetRenderState(GPURS_FogStart);
    std::memcpy(&start, &bits, 4);
    bits = g_States.GetRenderState(GPURS_FogEnd);
    std::memcpy(&end, &bits, 4);
    EXPECT_EQ(start, 100.0f);
    EXPECT_EQ(end, 4464.0f);
    Call("d3d_set_fog", {N(0), N(0), N(0), N(0)});
    EXPECT_EQ(g_States.GetRenderState(GPURS_FogEnable), 0);
    EXPECT_EQ(uint32_t(g_States.GetRenderState(GPURS_FogColor)), 0xFFFF0000u);  // nothing else changes
}

// The batch of one primitive built through the built-ins, before it is drawn.
TEST_F(Mode3DBuiltinsTest, VertexFormsReachTheBuilderInArgumentOrder)
{
    Call("d3d_primitive_begin", {N(4)});
    // The arguments are position, normal, texture coordinates, colour and alpha. Distinct values
    // in the checked fields make a swapped pair visible.
    Call("d3d_vertex_normal_texture_colour", {N(1), N(2), N(3), N(0), N(0), N(-1), N(0.25), N(0.75), N(0x0000FF), N(1)});
    Call("d3d_vertex_color", {N(4), N(5), N(6), N(0x00FF00), N(1)});
    Call("d3d_vertex_texture", {N(7), N(8), N(9), N(0.5), N(0.5)});
    // Stops the test here if a vertex is missing, before the array is read by index.
    ASSERT_EQ(g_Primitive3D.count, 3);
    const Vertex3D& a = g_Primitive3D.vertices[0];
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.z, 3);
    EXPECT_EQ(a.nz, -1);
    EXPECT_EQ(a.u, 0.25f);
    EXPECT_EQ(a.v, 0.75f);
    EXPECT_EQ(a.colour, GR_Vertex3DOwnColour(0x0000FF, 1));
    EXPECT_EQ(g_Primitive3D.vertices[1].colour, GR_Vertex3DOwnColour(0x00FF00, 1));
    EXPECT_EQ(g_Primitive3D.vertices[2].u, 0.5f);
    // Ending the primitive empties the builder and leaves its three vertices in the batch, under
    // the same primitive type 4 that it was begun with.
    Call("d3d_primitive_end");
    EXPECT_EQ(g_Primitive3D.count, 0);
    EXPECT_EQ(PendingType(), 4);
    EXPECT_EQ(g_Batch.arrayCount, 3);
}

// Reads back the whole target for comparing frames. The check inside is an EXPECT because a gtest
// ASSERT can't be used in a function that returns a value.
std::vector<uint32_t> Frame()
{
    std::vector<uint32_t> pixels(size_t(kWidth * kHeight));
    EXPECT_TRUE(GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, pixels.data()));
    return pixels;
}

// Seen from above, a closed cylinder is its ring: 1 step draws the 3-step triangle, 4 steps a square.
TEST_F(Mode3DBuiltinsTest, CylinderStepsAreClampedToThree)
{
    auto draw = [](int steps) {
        // Colour and depth are cleared before each cylinder, so nothing from the previous frame
        // can hide or add to the next.
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        Call("d3d_draw_cylinder", {N(8), N(8), N(0), N(40), N(40), N(0), N(-1), N(1), N(1), N(1), N(steps)});
        GraphicsFlush();
        return Frame();
    };
    std::vector<uint32_t> three = draw(3), one = draw(1), four = draw(4);
    // Two blank frames would also be equal, so the count first proves that something was drawn.
    // The differing four-step frame then shows that the step argument has an effect.
    EXPECT_NE(std::count(three.begin(), three.end(), 0xFFFFFFFEu), 0);  // white, own-colour bit clear
    EXPECT_EQ(one, three);
    EXPECT_NE(four, three);
}

TEST_F(Mode3DBuiltinsTest, DegenerateWallAndFloorDrawNothing)
{
    Device_ResetDrawCalls();
    // The wall has height but both ends at (5, 5), and the floor has depth but runs from x 5 to x
    // 5, so neither has an area.
    Call("d3d_draw_wall", {N(5), N(5), N(0), N(5), N(5), N(10), N(-1), N(1), N(1)});
    Call("d3d_draw_floor", {N(5), N(0), N(3), N(5), N(10), N(3), N(-1), N(1), N(1)});
    EXPECT_EQ(Device_DrawCalls(), 0);
    // A floor with a real area does reach the target, so the zero draws above come from the shapes
    // and not from a setup that draws nothing.
    Call("d3d_draw_floor", {N(0), N(0), N(0), N(20), N(20), N(0), N(-1), N(1), N(1)});
    EXPECT_EQ(PixelAt(10, 10), 0xFFFFFFFEu);
}

} // namespace
