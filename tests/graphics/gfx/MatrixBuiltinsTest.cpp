// The transform, matrix and frustum built-ins called through the call gate, as compiled code calls them.
#include "GfxFixture.h"
#include "tests/core/CallByName.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/graphics/builtins/GraphicsFamily.h"
#include "runner/graphics/builtins/MatrixBuiltins.h"
#include "runner/graphics/transform/Matrix.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

namespace {

// A built-in's result as the reals of its first row (or one real), released afterwards.
std::vector<double> MatrixCall(const char* name, std::vector<ScriptValue> args)
{
    RegisterGraphicsFamiliesOnce();
    ScriptValue result = CallBuiltinByName(name, std::move(args));
    std::vector<double> out;
    // A real becomes a list of one and an array gives its first row. Any other kind leaves the
    // list empty, which is also what a built-in called just for its effect may return.
    if (result.Kind() == VALUE_REAL) out.push_back(result.real);
    if (result.Kind() == VALUE_ARRAY && result.arr && result.arr->rowCount > 0)
        for (int i = 0; i < result.arr->rows[0].length; ++i) out.push_back(result.arr->rows[0].items[i].real);
    // The numbers have been copied out by now; the array's items must not be read after this.
    Value_Free(&result);
    return out;
}

// A script matrix value of 16 reals.
ScriptValue MatrixArg(const std::vector<double>& values)
{
    ScriptValue v = Value_MakeUndefined();
    // The last index is set first, so the later ones fall inside an array that already has its
    // full length. The length follows the input: three values make a three-entry array, which the
    // fatal error test uses as a bad matrix.
    for (int i = int(values.size()) - 1; i >= 0; --i) {
        ScriptValue e = Value_MakeReal(values[size_t(i)]);
        Value_SetIndexed(&v, &e, i);
    }
    return v;
}

// Matrices are listed row by row, with the translation in entries 12, 13 and 14.
const std::vector<double> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const char* what)
{
    // A failed ASSERT leaves this helper and not the calling test. It keeps the loop from reading
    // past a short result, such as the empty list of a call that returned no matrix.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << what << " [" << i << "]";
}

using GfxMatrixBuiltins = GfxTest;

TEST_F(GfxMatrixBuiltins, ResultsTable)
{
    // The arguments of matrix_build are three for position, three for rotation in degrees and
    // three for scale.
    auto translate = MatrixCall("matrix_build", {N(1), N(0), N(0), N(0), N(0), N(0), N(1), N(1), N(1)});
    auto scale = MatrixCall("matrix_build", {N(0), N(0), N(0), N(0), N(0), N(0), N(2), N(2), N(2)});
    auto turn = MatrixCall("matrix_build", {N(0), N(0), N(0), N(0), N(0), N(90), N(1), N(1), N(1)});
    struct Case {
        const char* what;
        std::vector<double> got, want;
    };
    // The built-ins run while this table is being filled, before the first comparison. Order shows
    // in "translate then scale": the origin goes to 1 and then to 2, where scaling first would
    // give 1. For ortho, 2 / 200 = 0.01, 2 / 100 = 0.02 and 1 / (11 - 1) = 0.1. For perspective, 2
    // * 1 / 2 = 1, 2 * 1 / 4 = 0.5 and 3 / (3 - 1) = 1.5. The field of view of 90 gives 1 /
    // tan(45) = 1, halved across by the aspect of 2.
    const Case cases[] = {
        {"identity", MatrixCall("matrix_build_identity", {}), kIdentity},
        {"build at rest", MatrixCall("matrix_build", {N(0), N(0), N(0), N(0), N(0), N(0), N(1), N(1), N(1)}), kIdentity},
        {"build placed and scaled", MatrixCall("matrix_build", {N(5), N(6), N(7), N(0), N(0), N(0), N(2), N(2), N(2)}),
         {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 5, 6, 7, 1}},
        {"z turn moves x to -y", MatrixCall("matrix_transform_vertex", {MatrixArg(turn), N(1), N(0), N(0)}), {0, -1, 0}},
        {"multiply by identity", MatrixCall("matrix_multiply", {MatrixArg(translate), MatrixArg(kIdentity)}), translate},
        {"translate then scale", MatrixCall("matrix_transform_vertex", {MatrixArg(MatrixCall("matrix_multiply", {MatrixArg(translate), MatrixArg(scale)})), N(0), N(0), N(0)}),
         {2, 0, 0}},
        {"identity transform keeps the point", MatrixCall("matrix_transform_vertex", {MatrixArg(kIdentity), N(1.5), N(-2), N(3)}),
         {1.5, -2, 3}},
        {"look along +z from the origin",
         MatrixCall("matrix_build_lookat", {N(0), N(0), N(0), N(0), N(0), N(1), N(0), N(1), N(0)}), kIdentity},
        {"ortho of width 0", MatrixCall("matrix_build_projection_ortho", {N(0), N(10), N(1), N(100)}), kIdentity},
        {"ortho", MatrixCall("matrix_build_projection_ortho", {N(200), N(100), N(1), N(11)}),
         {0.01, 0, 0, 0, 0, 0.02, 0, 0, 0, 0, 0.1, 0, 0, 0, -0.1, 1}},
        {"perspective", MatrixCall("matrix_build_projection_perspective", {N(2), N(4), N(1), N(3)}),
         {1, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 1.5, 1, 0, 0, -1.5, 0}},
        {"perspective near = far", MatrixCall("matrix_build_projection_perspective", {N(2), N(4), N(3), N(3)}), kIdentity},
        {"fov of 90", MatrixCall("matrix_build_projection_perspective_fov", {N(90), N(2), N(1), N(3)}),
         {0.5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1.5, 1, 0, 0, -1.5, 0}},
    };
    for (const Case& c : cases) ExpectNear(c.got, c.want, c.what);
}

TEST_F(GfxMatrixBuiltins, DeviceMatricesAndTheFrustum)
{
    // Before any build every sphere passes.
    EXPECT_EQ(MatrixCall("frustum_test_sphere", {N(1e6), N(0), N(0), N(0)}), std::vector<double>{1});
    std::vector<double> world = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 5, 1};
    // In these calls index 0 is the view, 1 the projection and 2 the world matrix.
    MatrixCall("matrix_set", {N(2), MatrixArg(world)});
    ExpectNear(MatrixCall("matrix_get", {N(2)}), world, "world round trip");
    // Reading the device's own matrix shows that the value reached it, which the round trip
    // through the built-ins alone would not.
    EXPECT_FLOAT_EQ(g_GraphicsDevice.world[12], 3);
    MatrixCall("matrix_set", {N(2), MatrixArg(kIdentity)});

    // A camera at the origin looking along +z.
    MatrixCall("matrix_set", {N(0), MatrixArg(MatrixCall("matrix_build_lookat", {N(0), N(0), N(0), N(0), N(0), N(1), N(0), N(1), N(0)}))});
    // halfPixel is off just while the projection is set, and goes back on at once because the
    // device is shared with the other tests.
    g_GraphicsDevice.halfPixel = false;
    MatrixCall("matrix_set", {N(1), MatrixArg(MatrixCall("matrix_build_projection_perspective_fov", {N(60), N(1), N(1), N(100)}))});
    g_GraphicsDevice.halfPixel = true;
    // The build works from the view and projection set above, so it has to follow both. The sphere
    // tests below use what it made.
    EXPECT_EQ(MatrixCall("frustum_build", {}), std::vector<double>{0});
    // Near is 1 and far is 100, so a sphere at depth 10 is inside, one at -10 is behind the camera
    // and one at 200 is beyond far even with its radius. At depth 10 a field of 60 degrees reaches
    // 10 * tan(30), about 5.8, to each side, so 50 is well outside.
    EXPECT_EQ(MatrixCall("frustum_test_sphere", {N(0), N(0), N(10), N(1)}), std::vector<double>{1});
    EXPECT_EQ(MatrixCall("frustum_test_sphere", {N(0), N(0), N(-10), N(1)}), std::vector<double>{0});
    EXPECT_EQ(MatrixCall("frustum_test_sphere", {N(0), N(0), N(200), N(1)}), std::vector<double>{0});  // past far
    EXPECT_EQ(MatrixCall("frustum_test_sphere", {N(50), N(0), N(10), N(1)}), std::vector<double>{0});  // off to the side
}

TEST_F(GfxMatrixBuiltins, OlderWorldTransforms)
{
    MatrixCall("d3d_transform_set_translation", {N(5), N(0), N(0)});
    // The scaling is applied after the translation already there: (1 + 5) * 2 = 12. The other
    // order would give 1 * 2 + 5 = 7.
    MatrixCall("d3d_transform_add_scaling", {N(2), N(2), N(2)});
    ExpectNear(MatrixCall("d3d_transform_vertex", {N(1), N(0), N(0)}), {12, 0, 0}, "translate then scale");
    // Clearing the stack drops the saved matrices and leaves the current world matrix alone, as
    // the scale of 2 read below shows.
    MatrixCall("d3d_transform_stack_clear", {});
    EXPECT_EQ(MatrixCall("d3d_transform_stack_pop", {}), std::vector<double>{0});
    EXPECT_FLOAT_EQ(g_GraphicsDevice.world[0], 2);  // unchanged by the empty pop
    EXPECT_EQ(MatrixCall("d3d_transform_stack_push", {}), std::vector<double>{1});
    // The identity replaces the pushed matrix as the current one, so the 2 read after the pop must
    // have come from the stack.
    MatrixCall("d3d_transform_set_identity", {});
    EXPECT_EQ(MatrixCall("d3d_transform_stack_pop", {}), std::vector<double>{1});
    EXPECT_FLOAT_EQ(g_GraphicsDevice.world[0], 2);
    EXPECT_EQ(MatrixCall("d3d_transform_stack_empty", {}), std::vector<double>{1});
    MatrixCall("d3d_set_projection_ortho", {N(0), N(0), N(64), N(48), N(0)});
    EXPECT_TRUE(g_Graphics.view.orthoView);
    // The world matrix is left as the identity, so that the scaling does not carry over into later
    // draws.
    MatrixCall("d3d_transform_set_identity", {});
}

TEST_F(GfxMatrixBuiltins, MatrixStack)
{
    std::vector<double> moved = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1};
    // A cleared stack still has a base entry, which does not count against being empty; that is
    // why the top can be read with nothing pushed.
    MatrixCall("matrix_stack_clear", {});
    EXPECT_EQ(MatrixCall("matrix_stack_is_empty", {}), std::vector<double>{1});
    MatrixCall("matrix_stack_push", {MatrixArg(moved)});
    ExpectNear(MatrixCall("matrix_stack_top", {}), moved, "pushed translation");
    EXPECT_EQ(MatrixCall("matrix_stack_is_empty", {}), std::vector<double>{0});
    MatrixCall("matrix_stack_push", {MatrixArg(moved)});  // the new top is the old top times the matrix
    EXPECT_DOUBLE_EQ(MatrixCall("matrix_stack_top", {})[12], 8);
    MatrixCall("matrix_stack_pop", {});
    MatrixCall("matrix_stack_pop", {});
    EXPECT_EQ(MatrixCall("matrix_stack_is_empty", {}), std::vector<double>{1});
    // With nothing pushed, the set replaces the base itself, which gives the next pop something to
    // turn back into the identity.
    MatrixCall("matrix_stack_set", {MatrixArg(moved)});
    MatrixCall("matrix_stack_pop", {});  // below the base: the base becomes the identity
    ExpectNear(MatrixCall("matrix_stack_top", {}), kIdentity, "base after popping below it");
    g_Core.errorDisplay.lastError.clear();
    // A number in place of a matrix is reported without ending the program, and nothing is pushed:
    // the stack still counts as empty afterwards.
    MatrixCall("matrix_stack_push", {N(3)});
    EXPECT_EQ(g_Core.errorDisplay.lastError.find("matrix_stack_push() - argument must be matrix") != std::string::npos, true);
    EXPECT_EQ(MatrixCall("matrix_stack_is_empty", {}), std::vector<double>{1});
    // A push without an argument adds an entry too. The base and 50 pushes make 51 entries, the
    // most the stack takes; one more is fatal, as the last case of the death test shows.
    for (int i = 0; i < 50; ++i) MatrixCall("matrix_stack_push", {});  // the 51st entry fits
    EXPECT_EQ(MatrixCall("matrix_stack_is_empty", {}), std::vector<double>{0});
    MatrixCall("matrix_stack_clear", {});
}

// Fatal errors end the game (the process exits with 1).
void CallFatal(const char* name, std::vector<ScriptValue> args)
{
    // EXPECT_EXIT matches its pattern against the child's stderr, so the console text has to be
    // sent there before the call that ends the process.
    Console_SetListenerTestSeam([](const char* text, void*) { fputs(text, stderr); }, nullptr);
    g_Process.headless = true;
    MatrixCall(name, std::move(args));
}

TEST(GfxMatrixBuiltinsDeathTest, FatalArgumentErrors)
{
    // In this style the child starts the test program afresh and runs the test from its beginning,
    // so the set-up lines here are carried out again in each child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The value is filled in by hand to get an int32, where the other arguments are reals. With
    // nine arguments the count is right, so the type alone is at fault.
    ScriptValue i32;
    i32.i32 = 1;
    i32.flags = 0;
    i32.kind = VALUE_INT32;
    EXPECT_EXIT(CallFatal("matrix_build", {N(0), N(0), N(0), N(0), N(0), N(0), N(1), N(1)}),
                ::testing::ExitedWithCode(1), "Illegal argument count or type");
    EXPECT_EXIT(CallFatal("matrix_build", {i32, N(0), N(0), N(0), N(0), N(0), N(1), N(1), N(1)}),
                ::testing::ExitedWithCode(1), "Illegal argument type");
    // 3 is the first index past the view, projection and world matrices.
    EXPECT_EXIT(CallFatal("matrix_get", {N(3)}), ::testing::ExitedWithCode(1), "Illegal matrix type");
    EXPECT_EXIT(CallFatal("matrix_multiply", {MatrixArg(kIdentity), MatrixArg({1, 2, 3})}), ::testing::ExitedWithCode(1),
                "Illegal matrix");
    // A width of zero is fatal here, while the ortho built-in answers the same width with the
    // identity.
    EXPECT_EXIT(CallFatal("matrix_build_projection_perspective", {N(0), N(1), N(1), N(2)}),
                ::testing::ExitedWithCode(1), "can't have width or height of zero");
    // Each EXPECT_EXIT has its own process, so the stack must be filled inside the statement. The
    // parentheses in the pattern are escaped because it is a regular expression.
    EXPECT_EXIT(
        {
            Console_SetListenerTestSeam([](const char* text, void*) { fputs(text, stderr); }, nullptr);
            MatrixCall("matrix_stack_clear", {});
            for (int i = 0; i < 50; ++i) MatrixCall("matrix_stack_push", {});
            CallFatal("matrix_stack_push", {});
        },
        ::testing::ExitedWithCode(1), "matrix_stack_push\\(\\) - stack is full");
}

} // namespace
