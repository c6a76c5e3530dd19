// The colour, shape and surface built-ins of the graphics family, called through the call gate.
#include "GfxFixture.h"
#include "tests/core/CallByName.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/builtins/DrawStateBuiltins.h"
#include "runner/graphics/builtins/GraphicsFamily.h"
#include "runner/graphics/builtins/SurfaceBuiltins.h"
#include "runner/graphics/builtins/MatrixBuiltins.h"
#include "runner/instance/Path.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {


// Calls a built-in; the result's real (NaN for another kind).
double Call(const char* name, std::vector<ScriptValue> args)
{
    // The families must be registered before a name can be looked up. The static flag behind this
    // makes repeat calls cheap, so each helper can ask without a set-up step.
    RegisterGraphicsFamiliesOnce();
    ScriptValue result = CallBuiltinByName(name, std::move(args));
    // A pointer result is given as its address in a double. NaN equals nothing, itself included,
    // so a result of another kind fails whatever EXPECT_EQ it reaches. The number is taken before
    // the value is freed.
    double out = result.Kind() == VALUE_REAL ? result.real : result.Kind() == VALUE_PTR ? double(intptr_t(result.ptr)) : NAN;
    Value_Free(&result);
    return out;
}

using GfxGraphicsBuiltins = GfxTest;

TEST_F(GfxGraphicsBuiltins, ColourBuiltinsTable)
{
    struct Case {
        const char* name;
        std::vector<double> args;
        double want;
    };
    // Colours hold red in the low byte, then green, then blue, so 300 = 44 + 1 * 256 reads as red
    // 44 and green 1. Hues run from 0 to 255 for a full turn: green at 120 degrees is 120 / 360 *
    // 255 = 85. Merging halfway gives 127.5 a channel, rounded up to 0x80, and an amount of 2 goes
    // past the second colour: 0 + 1 * 2 = 2.
    const Case cases[] = {
        {"make_colour_rgb", {300, 0, 0}, 300},  // the overflow lands in green
        {"colour_get_red", {300}, 44},
        {"colour_get_green", {300}, 1},
        {"colour_get_red", {-1}, -1},  // the remainder keeps the sign
        {"colour_get_blue", {16777215}, 255},
        {"make_color_rgb", {1, 2, 3}, 1 + 2 * 256 + 3 * 65536},
        {"make_colour_hsv", {256, 255, 255}, 255},  // low 8 bits: hue 0
        {"make_colour_hsv", {255, 255, 255}, 255},  // 360 degrees is 0
        {"make_colour_hsv", {0, 0, 255}, 0xFFFFFF},
        {"colour_get_hue", {0x00FF00}, 85},
        {"colour_get_hue", {0xFF0000}, 170},
        {"colour_get_value", {0x0000FF}, 255},
        {"merge_colour", {0x000000, 0xFFFFFF, 0.5}, 0x808080},
        {"merge_colour", {0x000000, 0x010101, 2}, 0x020202},
    };
    for (const Case& c : cases) {
        std::vector<ScriptValue> args;
        for (double a : c.args) args.push_back(N(a));
        EXPECT_EQ(Call(c.name, args), c.want) << c.name << "(" << c.args[0] << ")";
    }
    EXPECT_EQ(Builtin_MakeColourRgb(300, 0, 0), 300);
    EXPECT_EQ(Builtin_MakeColourRgb(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    // 0x10000 moved up to the blue place is 2 to the power 32, of which the low 32 bits are 0.
    EXPECT_EQ(Builtin_MakeColourRgb(0, 0, 0x10000), 0); // wraps in 32 bits
}

TEST_F(GfxGraphicsBuiltins, DrawStateBuiltins)
{
    Call("draw_set_colour", {N(0x123456)});
    EXPECT_EQ(Call("draw_get_colour", {}), 0x123456);
    Call("draw_set_alpha", {N(0.5)});
    // Alpha is kept as a byte: 0.5 * 255 = 127.5 is cut to 127, so the getter gives about 0.498
    // and not 0.5.
    EXPECT_FLOAT_EQ(float(Call("draw_get_alpha", {})), 127.0f / 255.0f);
    Call("draw_set_blend_mode", {N(7)});  // anything else is the normal pair
    EXPECT_EQ(g_States.GetRenderState(GPURS_SrcBlend), 5);
    EXPECT_EQ(g_States.GetRenderState(GPURS_DestBlend), 6);
    // Mode 1 moves the destination factor to 2 first. Without this step the direct call below
    // would find 6 already there and prove nothing.
    Call("draw_set_blend_mode", {N(1)});
    EXPECT_EQ(g_States.GetRenderState(GPURS_DestBlend), 2);
    Builtin_DrawSetBlendMode(7); // the direct entry compiled code calls does the same
    EXPECT_EQ(g_States.GetRenderState(GPURS_DestBlend), 6);
    Call("draw_set_blend_mode", {N(0)});
    Call("draw_set_alpha", {N(1)});
    Call("draw_set_swf_aa_level", {N(3)});
    EXPECT_EQ(Call("draw_get_swf_aa_level", {}), 1);

    Call("draw_clear_alpha", {N(0x0000FF), N(1)});
    double withAlpha = Call("draw_getpixel_ext", {N(5), N(5)});
    // The alpha sits in the top byte. The result has to come back as a positive real above the
    // signed 32-bit range, hence the unsigned literal turned into a double.
    EXPECT_EQ(withAlpha, double(0xFF0000FFu));
    // The two readers differ by the alpha byte alone: 255 * 16777216 = 4278190080.
    EXPECT_EQ(withAlpha - Call("draw_getpixel", {N(5), N(5)}), 4278190080.0);
}

TEST_F(GfxGraphicsBuiltins, ShapeBuiltinsOutlineRules)
{
    // draw_triangle outlines above 0; draw_rectangle only above 0.5.
    Call("draw_triangle", {N(0), N(0), N(10), N(0), N(0), N(10), N(0.3)});
    // The type is read while the batch is still pending. The flush after it makes the next shape
    // start a batch of its own.
    EXPECT_EQ(g_Batch.type, PR_LINESTRIP);
    GraphicsFlush();
    Call("draw_rectangle", {N(0), N(0), N(10), N(10), N(0.3)});
    EXPECT_EQ(g_Batch.type, PR_TRIANGLELIST);
    GraphicsFlush();
    // A line list of 3 vertices: one line, all three vertices sent.
    Call("draw_primitive_begin", {N(PR_LINELIST)});
    for (int i = 0; i < 3; ++i) Call("draw_vertex", {N(i), N(i)});
    Call("draw_primitive_end", {});
    EXPECT_EQ(g_Batch.arrayCount, 3);
    GraphicsFlush();
    // The stored precision can differ from the one asked for: 63 becomes 60. Setting 24 at the end
    // keeps 60 from staying in the shared draw state.
    Call("draw_set_circle_precision", {N(63)});
    EXPECT_EQ(g_Graphics.draw.circlePrecision, 60);
    Call("draw_set_circle_precision", {N(24)});
}

TEST_F(GfxGraphicsBuiltins, DrawPath)
{
    // The fixture does not touch the paths, so the test calls Path_Init itself, here and again at
    // its end.
    Path_Init();
    int path = Path_Add();
    CPath* p = Path_Data(path);
    p->SetKind(0);
    // An open path has no leg back to its first point, so its length is 40, on which the vertex
    // count below depends.
    p->SetClosed(false);
    p->AddPoint(0, 0, 100);
    p->AddPoint(40, 0, 100);
    Call("draw_path", {N(path), N(5), N(7), N(0)});  // moved to start at (5, 7); 40 / 4 = 10 segments
    EXPECT_EQ(g_Batch.type, PR_LINESTRIP);
    // Ten segments of a strip need 11 points. This is an ASSERT because v[10] is read further
    // down.
    ASSERT_EQ(g_Batch.arrayCount, 11);
    // Pending copies arrayCount records of the given type, so the type must match the vertex size
    // of the draw, and the copy must come before the flush.
    auto v = Pending<Vertex24>();
    EXPECT_FLOAT_EQ(v[0].x, 5);
    EXPECT_FLOAT_EQ(v[0].y, 7);
    EXPECT_FLOAT_EQ(v[10].x, 45);
    GraphicsFlush();
    g_Core.errorDisplay.lastError.clear();
    Call("draw_path", {N(path + 50), N(0), N(0), N(1)});
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Trying to drawn non-existing path."), std::string::npos);
    Path_Init();
}

// The process id in the name keeps test programs running side by side from writing the same file.
std::string TempPng(const char* leaf) { return std::string(VEXA_BINARY_DIR) + "/gfx_builtin_" + std::to_string(getpid()) + "_" + leaf; }

std::vector<uint8_t> ReadPng(const std::string& path, int* width)
{
    // libpng's simplified reader needs a zeroed struct with the version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // A file that can't be read gives an empty vector and leaves width as it was, so the caller's
    // size check fails.
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // The format is chosen after the header is read and before the size is worked out, since
    // PNG_IMAGE_SIZE depends on it. RGBA makes it 4 bytes a pixel whatever the file holds.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> out(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, out.data(), 0, nullptr);
    *width = int(image.width);
    // The file is deleted once read, so a second read of the same path finds nothing.
    std::remove(path.c_str());
    return out;
}

TEST_F(GfxGraphicsBuiltins, SurfaceBuiltins)
{
    EXPECT_EQ(Call("surface_create", {N(0), N(8)}), -1);  // no texture can be made
    double id = Call("surface_create", {N(4), N(2)});
    ASSERT_GE(id, 0);
    EXPECT_EQ(Call("surface_exists", {N(id)}), 1);
    EXPECT_EQ(Call("surface_get_width", {N(id)}), 4);
    EXPECT_EQ(Call("surface_get_texture", {N(id)}), Surface_GetTexture(int(id)));
    // Target index 4 is refused even though the surface exists.
    EXPECT_EQ(Call("surface_set_target_ext", {N(4), N(id)}), 0);

    ASSERT_EQ(Call("surface_set_target", {N(id)}), 1);
    Call("draw_clear_alpha", {N(0x0000FF), N(0.5)});  // red at half alpha
    EXPECT_EQ(Call("surface_reset_target", {}), 1);
    // One set is matched by one reset; a second reset finds nothing to go back to and gives 0.
    EXPECT_EQ(Call("surface_reset_target", {}), 0);
    EXPECT_FALSE(Builtin_SurfaceSetTarget(int(id) + 50)); // the direct entry compiled code calls
    ASSERT_TRUE(Builtin_SurfaceSetTarget(int(id)));
    EXPECT_EQ(Surface_GetTarget(0), int(id));
    EXPECT_EQ(Call("surface_reset_target", {}), 1);
    // The two readers treat places outside the surface differently: this one still gives the
    // cleared colour at (-5, -5), while surface_getpixel gives 0 one column past the width of 4.
    EXPECT_EQ(Call("surface_getpixel_ext", {N(id), N(-5), N(-5)}), double(0x7F0000FFu));
    EXPECT_EQ(Call("surface_getpixel", {N(id), N(1), N(1)}), 0x0000FF);
    EXPECT_EQ(Call("surface_getpixel", {N(id), N(4), N(0)}), 0);  // beyond the surface

    // surface_save keeps the alpha; screen_save writes opaque pixels (the binary folder stands as the save area).
    Files_SetFolders(VEXA_BINARY_DIR, nullptr);
    std::string file = TempPng("surface.png");
    Call("surface_save", {N(id), S(file.c_str())});
    int width = 0;
    auto saved = ReadPng(file, &width);
    ASSERT_EQ(saved.size(), 4u * 2u * 4u);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(saved[0], 255);
    EXPECT_EQ(saved[1], 0);
    EXPECT_EQ(saved[3], 127);
    // The window is cleared with alpha 0 on purpose: the 255 read from the file's alpha below can
    // then come only from the saving.
    Call("draw_clear_alpha", {N(0x00FF00), N(0)});
    file = TempPng("screen.png");
    Call("screen_save_part", {S(file.c_str()), N(-10), N(0), N(20), N(3)});
    auto screen = ReadPng(file, &width);
    EXPECT_EQ(width, 10);  // x = -10 and width 20: 10 pixels from x = 0
    ASSERT_EQ(screen.size(), 10u * 3u * 4u);
    EXPECT_EQ(screen[1], 255);
    EXPECT_EQ(screen[3], 255);
    Files_Reset();

    g_Core.errorDisplay.lastError.clear();
    // Each of these two calls has one thing wrong, a bad width on a live surface and then a good
    // size on an unknown id, so each message can be told apart.
    Call("surface_resize", {N(id), N(-1), N(10)});
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Invalid surface dimensions"), std::string::npos);
    Call("surface_resize", {N(99999), N(4), N(4)});
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Surface does not exist"), std::string::npos);
    // The resize keeps the id: the new height is read through the same one.
    EXPECT_EQ(Call("surface_resize", {N(id), N(6), N(6)}), 1);
    EXPECT_EQ(Call("surface_get_height", {N(id)}), 6);

    // A freed id draws nothing and reports once.
    Call("surface_free", {N(id)});
    g_Core.errorDisplay.lastError.clear();
    Call("draw_surface_part", {N(id), N(0), N(0), N(1), N(1), N(0), N(0)});
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Trying to use non-existing surface."), std::string::npos);
    EXPECT_EQ(Call("surface_create_ext", {N(1), N(1), N(1)}), -1);
}

} // namespace
