// The start-up registration puts the graphics family's parts from outside the graphics library in their
// places: display and window, draw state, sprites and backgrounds, surfaces, textures, tiles.
#include <gtest/gtest.h>

#include "runner/core/BuiltinRegistry.h"
#include "runner/shell/gameload/FunctionRegistration.h"

namespace {

TEST(GraphicsParts, StartUpRegistersThePartsInFamilyOrder)
{
    Code_Function_Free();
    Function_RegisterAll();
    const char* const order[] = {"window_get_caption", "draw_set_colour", "draw_sprite_ext", "draw_background_tiled",
                                 "surface_create", "texture_get_uvs", "tile_add", "tile_layer_depth"};
    int32_t previous = -1;
    for (const char* name : order) {
        int32_t number = -1;
        EXPECT_TRUE(Code_Function_Find(name, &number)) << name;
        EXPECT_GT(number, previous) << name;
        previous = number;
    }
    Code_Function_Free();
}

} // namespace
