// mp_grid_draw through the call gate: blocked cells red, free cells green, each cell its own rectangle.
#include "tests/graphics/gfx/GfxFixture.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/graphics/builtins/MotionGridDraw.h"
#include "runner/instance/MotionGrid.h"

namespace {

using MotionGridDraw = GfxTest;

// Looks the builtin up by name and calls it with one real argument, as a script would, so
// registration is tested along with the drawing.
void CallGridDraw(double grid)
{
    // A function-local static runs its initialiser once, so repeated calls don't register the
    // builtins again.
    static const bool registered = [] {
        InitMotionGridDrawFunctions();
        return true;
    }();
    (void)registered;
    int32_t number = -1;
    // A failure here returns from this helper only; the test goes on to its pixel checks.
    ASSERT_TRUE(Code_Function_Find("mp_grid_draw", &number));
    ScriptValue arg = Value_MakeReal(grid);
    ScriptValue* args[] = {&arg};
    ScriptValue result = Value_MakeUndefined();
    Code_CallBuiltin(nullptr, nullptr, result, 1, number, args);
    Value_Free(&result);
}

TEST_F(MotionGridDraw, BlockedRedFreeGreen)
{
    // Left 4, top 2, three columns by two rows of 10 x 10 cells: pixels 4..33 across and 2..21
    // down.
    int32_t grid = MotionGrid_Create(4, 2, 3, 2, 10, 10);
    MotionGrid_AddCell(grid, 1, 0);
    MotionGrid_AddCell(grid, 2, 1);
    CallGridDraw(grid);
    CallGridDraw(grid + 5); // no such grid: nothing
    GraphicsFlush();
    constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF008000u, kBlack = 0xFF000000u;
    EXPECT_EQ(PixelAt(4, 2), kGreen);
    EXPECT_EQ(PixelAt(13, 11), kGreen);
    // Cell (1, 0) starts at 4 + 1 * 10 = 14 and ends at 23.
    EXPECT_EQ(PixelAt(14, 2), kRed);
    EXPECT_EQ(PixelAt(23, 11), kRed);
    EXPECT_EQ(PixelAt(24, 11), kGreen);
    EXPECT_EQ(PixelAt(23, 12), kGreen);
    EXPECT_EQ(PixelAt(24, 12), kRed);
    EXPECT_EQ(PixelAt(33, 21), kRed);
    EXPECT_EQ(PixelAt(34, 12), kBlack);
    EXPECT_EQ(PixelAt(33, 22), kBlack);
    EXPECT_EQ(PixelAt(3, 2), kBlack);
    MotionGrid_FreeAll();
}

} // namespace
