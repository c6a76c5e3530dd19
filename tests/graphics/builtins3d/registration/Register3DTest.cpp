// Which half of the 3D family exists with each data format (a program of its own: it empties the registry).
#include <gtest/gtest.h>
#include "runner/core/CoreState.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/graphics/builtins/GraphicsFamily.h"
#include "runner/graphics/transform/ViewTransform.h"

namespace {

// Looks a name up in the registry and counts it only if its number lies below
// CALLABLE_SCRIPT_BASE, so a find at or above that base is not taken for a built-in. The test
// empties the registry, sets the format flag, registers the 3D family and checks three lists of
// names, once for each format. The flag has to be set before Init3DFunctions for the outcome to
// follow it.
bool Has(const char* name)
{
    int32_t number = -1;
    return Code_Function_Find(name, &number) && number < CALLABLE_SCRIPT_BASE;
}

TEST(Register3DTest, EachDataFormatHasItsOwnHalfAndBothHaveTheMatrices)
{
    const char* older[] = {"d3d_start", "d3d_set_fog", "d3d_draw_cylinder", "d3d_vertex_normal_texture_colour",
                           "d3d_transform_vertex", "d3d_model_load", "d3d_model_floor", "d3d_light_enable",
                           "d3d_set_lighting", "draw_enable_alphablend", "Quenzel_EnableAlphaBlend"};
    const char* newer[] = {"gpu_set_ztestenable", "gpu_get_state", "gpu_set_state", "gpu_push_state",
                           "matrix_stack_push", "draw_light_define_point", "draw_light_get", "draw_get_lighting"};
    const char* always[] = {"matrix_get", "frustum_test_sphere", "draw_flush", "draw_texture_flush"};

    for (bool newerFormat : {false, true}) {
        // Names registered in the first pass would otherwise still be found in the second, where
        // the older ones must be absent.
        Code_Function_Free();
        g_Core.game.frameClockOn = newerFormat;
        Init3DFunctions();
        for (const char* name : older) EXPECT_EQ(Has(name), !newerFormat) << name << " newer " << newerFormat;
        for (const char* name : newer) EXPECT_EQ(Has(name), newerFormat) << name << " newer " << newerFormat;
        for (const char* name : always) EXPECT_TRUE(Has(name)) << name;
    }
    Code_Function_Free();
    g_Core.game.frameClockOn = false;
}

} // namespace
