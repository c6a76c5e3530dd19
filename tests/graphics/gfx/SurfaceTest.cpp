// Surfaces: drawing into a surface and the surface onto the screen, the target stacks and their limits,
// the saved view state, freeing and the table.
#include "GfxFixture.h"

#include "runner/graphics/TextureTable.h"

namespace {

using GfxSurface = GfxTest;

// Follows surfaces through their life: created, bound as a target, drawn into, drawn onto the
// screen, resized and freed. Surface_SetTarget pushes the current target and view and
// Surface_ResetTarget pops them, so most checks look at what is current after a set, a reset or a
// refusal. Error texts are read from g_Core.errorDisplay.lastError, which keeps the latest
// message. Drawing colours hold red in the low byte, so kSurfaceRed reads back as 0xFFFF0000.
constexpr uint32_t kSurfaceRed = 0x0000FF, kSurfaceGreen = 0x00FF00;

TEST_F(GfxSurface, DrawnIntoThenOntoTheScreen)
{
    int id = Surface_Create(16, 12, -1);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(Surface_SetTarget(0, id));
    EXPECT_EQ(Surface_GetTarget(0), id);
    // Binding a surface also changes the viewport and the view area to its size, so coordinates
    // count in the surface's pixels.
    EXPECT_EQ(g_Graphics.view.viewportWidth, 16);
    EXPECT_FLOAT_EQ(g_Graphics.view.areaWidth, 16);
    GR_DrawClearAlpha(kSurfaceRed, 1);
    GR_SetColour(kSurfaceGreen);
    // The far corner is included: 0 to 3 gives a 4x4 block, so (3, 3) is green and (4, 4) is still
    // red.
    GR_DrawRectangle(0, 0, 3, 3, false);
    GraphicsFlush();
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(Surface_ReadPixels(id, 0, 0, 16, 12, &pixels));
    EXPECT_EQ(pixels[0], 0xFF00FF00u);
    EXPECT_EQ(pixels[3 * 16 + 3], 0xFF00FF00u);
    EXPECT_EQ(pixels[4 * 16 + 4], 0xFFFF0000u);
    ASSERT_TRUE(Surface_ResetTarget());
    EXPECT_EQ(Surface_GetTarget(0), -1);
    EXPECT_EQ(g_Graphics.view.viewportWidth, kWidth);
    EXPECT_FLOAT_EQ(g_Graphics.view.areaWidth, kWidth);

    // Onto the screen at (20, 10): the surface's top-left is the green corner.
    GR_SetColour(0xFFFFFF);
    ASSERT_TRUE(Surface_DrawExt(id, 20, 10, 1, 1, 0, 0xFFFFFF, 1));
    GraphicsFlush();
    EXPECT_EQ(PixelAt(20, 10), 0xFF00FF00u);
    // Surface pixel (3, 3) lands at 20 + 3, 10 + 3. The last one, (15, 11), lands at (35, 21), and
    // (36, 22) is already background.
    EXPECT_EQ(PixelAt(23, 13), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(24, 14), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(35, 21), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(36, 22), 0xFF000000u);
    EXPECT_EQ(PixelAt(19, 9), 0xFF000000u);

    // Stretched to twice the size: the 4x4 green corner covers 8x8.
    ASSERT_TRUE(Surface_DrawStretched(id, 0, 24, 32, 24, 0xFFFFFF, 1));
    GraphicsFlush();
    // The scale is 32 / 16 = 2, so the green corner spans x 0 to 7 and y 24 to 31; this is its
    // last pixel.
    EXPECT_EQ(PixelAt(7, 31), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(9, 33), 0xFFFF0000u);
    // A width of zero is refused instead of drawing an empty quad.
    EXPECT_FALSE(Surface_DrawStretched(id, 0, 0, 0, 10, 0xFFFFFF, 1));
    Surface_Free(id, false);
    EXPECT_FALSE(Surface_Exists(id));
}

TEST_F(GfxSurface, NestedTargetsStopAtEightLevels)
{
    std::vector<int> ids;
    // One surface more than the stack has levels, so the last set meets a full stack.
    for (int i = 0; i < 9; ++i) ids.push_back(Surface_Create(4, 4, -1));
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Surface_SetTarget(0, ids[size_t(i)])) << i;
    EXPECT_FALSE(Surface_SetTarget(0, ids[8]));
    EXPECT_EQ(g_Core.errorDisplay.lastError,
              "surface stack is full - ensure surface_reset_target() is called for each surface_set_target().");
    // The refused set changed neither the depth nor the current target.
    EXPECT_EQ(Surface_StackDepth(), 8);
    EXPECT_EQ(Surface_GetTarget(0), ids[7]);
    // Each reset goes back one level; the stacks stay in step after the refused set.
    for (int i = 7; i >= 0; --i) {
        ASSERT_TRUE(Surface_ResetTarget());
        EXPECT_EQ(Surface_GetTarget(0), i > 0 ? ids[size_t(i - 1)] : -1);
    }
    // Eight sets have been undone by eight resets; one more finds nothing to go back to and leaves
    // the screen as target.
    EXPECT_FALSE(Surface_ResetTarget());
    EXPECT_EQ(Surface_GetTarget(0), -1);
    EXPECT_TRUE(Surface_CheckStackBalanced());
}

TEST_F(GfxSurface, UnbalancedStackIsReported)
{
    int id = Surface_Create(4, 4, -1);
    ASSERT_TRUE(Surface_SetTarget(0, id));
    // Emptied first, so the text compared below can only come from the check.
    g_Core.errorDisplay.lastError.clear();
    EXPECT_FALSE(Surface_CheckStackBalanced());
    EXPECT_EQ(g_Core.errorDisplay.lastError, "Unbalanced surface stack. You MUST use surface_reset_target() for each set.");
    // The check reports the open set but does not undo it: this reset still finds its level.
    EXPECT_TRUE(Surface_ResetTarget());
    EXPECT_TRUE(Surface_CheckStackBalanced());
}

TEST_F(GfxSurface, ViewStateComesBackTruncated)
{
    // The fractions are lost on the way through the stack: 10.7 comes back as 10 and 320.9 as 320,
    // where rounding would give 11 and 321.
    GR_SetViewArea(10.7f, 20.2f, 320.9f, 200.5f, 0);
    GR_SetViewport(1, 2, 30, 20);
    int id = Surface_Create(8, 8, -1);
    ASSERT_TRUE(Surface_SetTarget(0, id));
    ASSERT_TRUE(Surface_ResetTarget());
    EXPECT_FLOAT_EQ(g_Graphics.view.areaX, 10);
    EXPECT_FLOAT_EQ(g_Graphics.view.areaY, 20);
    EXPECT_FLOAT_EQ(g_Graphics.view.areaWidth, 320);
    EXPECT_FLOAT_EQ(g_Graphics.view.areaHeight, 200);
    EXPECT_EQ(g_Graphics.view.viewportX, 1);
    EXPECT_EQ(g_Graphics.view.viewportWidth, 30);
}

TEST_F(GfxSurface, FreeingTheCurrentTargetResetsItFirst)
{
    int id = Surface_Create(8, 8, -1);
    ASSERT_TRUE(Surface_SetTarget(0, id));
    // No reset is called here: freeing the bound surface has to take its level off the stack
    // itself.
    Surface_Free(id, false);
    EXPECT_EQ(Surface_StackDepth(), 0);
    EXPECT_EQ(Surface_GetTarget(0), -1);
    // Drawing goes to the screen again.
    GR_SetColour(kSurfaceGreen);
    // The pixel on the screen shows that the device's target changed back, not only the recorded
    // id.
    GR_DrawRectangle(0, 0, 3, 3, false);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(1, 1), 0xFF00FF00u);
}

TEST_F(GfxSurface, TableIdsAndBadSurfaces)
{
    int a = Surface_Create(4, 4, -1), b = Surface_Create(4, 4, -1);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(Surface_Create(6, 2, a), a);  // an existing id is reused
    EXPECT_EQ(Surface_GetWidth(a), 6);
    // An explicit id that is not in the table is not created on demand; the call fails with -1.
    EXPECT_EQ(Surface_Create(4, 4, 100000), -1);
    EXPECT_EQ(Surface_GetWidth(100000), -1);
    EXPECT_EQ(Surface_GetTexture(100000), -1);
    EXPECT_TRUE(Surface_Resize(b, 10, 3));
    EXPECT_EQ(Surface_GetHeight(b), 3);

    // Width 0: an id, but no device texture, so it cannot be a target and draws nothing.
    int empty = Surface_Create(0, 8, -1);
    ASSERT_GE(empty, 0);
    EXPECT_EQ(Texture_GetDeviceTexture(Surface_GetTexture(empty)), nullptr);
    EXPECT_FALSE(Surface_SetTarget(0, empty));
    EXPECT_FALSE(Surface_Draw(empty, 0, 0));
    // Surface a has a size, so it is the target index 4 that is refused here.
    EXPECT_FALSE(Surface_SetTarget(4, a));
    EXPECT_FALSE(Surface_DrawPart(123456, 0, 0, 1, 1, 0, 0, 1, 1, 0xFFFFFF, 1));
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Trying to use non-existing surface."), std::string::npos);

    int seen = 0;
    // A fresh iterator starts at the beginning of the table. The total is compared with
    // Surface_Count, which holds even if the table has other surfaces than those made here.
    SurfaceIterator it;
    while (Surface_IterateNext(&it)) ++seen;
    EXPECT_EQ(seen, Surface_Count());

    g_AppSurface.id = a;
    Surface_Free(a, false);  // the application surface goes only when forced
    EXPECT_TRUE(Surface_Exists(a));
    // Freeing all does take the application surface, and its recorded id goes back to
    // kNoApplicationSurface so that it names no freed surface.
    Surface_FreeAll();
    EXPECT_FALSE(Surface_Exists(a));
    EXPECT_FALSE(Surface_Exists(b));
    EXPECT_EQ(g_AppSurface.id, kNoApplicationSurface);
}

TEST_F(GfxSurface, ResetWithoutSetFails)
{
    EXPECT_FALSE(Surface_ResetTarget());
    EXPECT_EQ(Surface_GetTarget(0), -1);
}

} // namespace
