// Sprite, background and texture built-ins through the call gate, on the drawing file's sprites and
// backgrounds: frame choice, scale and rotation about the origin, alpha, tiling across the room, the
// missing-asset and unsupported-kind reports, and texture values with their UV arrays.
#include "tests/assets/AssetTestSupport.h"
#include "runner/core/CoreState.h"
#include "tests/core/CallByName.h"

#include "runner/assets/Font.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/builtins/SpriteDrawBuiltins.h"
#include "runner/assets/builtins/TextureBuiltins.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/instance/Instance.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

#include <cmath>
#include <cstdio>
#include <vector>

using namespace assettest;

namespace {

ScriptValue CallValue(const char* name, std::vector<ScriptValue> args, CInstance* self = nullptr)
{
    static bool registered = [] {
        SpriteDraw_RegisterBuiltins();
        Texture_RegisterBuiltins();
        return true;
    }();
    (void)registered;
    return CallBuiltinByName(name, std::move(args), self, self);
}

void Call(const char* name, std::vector<ScriptValue> args, CInstance* self = nullptr)
{
    ScriptValue r = CallValue(name, std::move(args), self);
    Value_Free(&r);
}

double Real(const char* name, std::vector<ScriptValue> args)
{
    return RealResult(CallValue(name, std::move(args)));
}

// A texture value as a number (-2 for a result that is not a pointer).
int64_t TextureValue(const char* name, std::vector<ScriptValue> args)
{
    ScriptValue r = CallValue(name, std::move(args));
    int64_t out = r.Kind() == VALUE_PTR ? int64_t(intptr_t(r.ptr)) : -2;
    Value_Free(&r);
    return out;
}

// A one-row real array result (empty for anything else).
std::vector<double> Row(const char* name, std::vector<ScriptValue> args)
{
    ScriptValue r = CallValue(name, std::move(args));
    std::vector<double> out;
    if (r.Kind() == VALUE_ARRAY && r.arr && r.arr->rowCount > 0)
        for (int i = 0; i < r.arr->rows[0].length; ++i) out.push_back(r.arr->rows[0].items[i].real);
    Value_Free(&r);
    return out;
}

ScriptValue PtrValue(int64_t v)
{
    ScriptValue p = Value_MakeUndefined();
    p.ptr = reinterpret_cast<void*>(intptr_t(v));
    p.flags = 0;
    p.kind = VALUE_PTR;
    return p;
}

class AssetBuiltins : public LoadedAssetsTest {
protected:
    void SetUp() override
    {
        LoadedAssetsTest::SetUp();
        if (HasFatalFailure()) return;
        room_.width = kWidth;
        room_.height = kHeight;
        g_Instance.builtins.room = &room_;
        GR_SetAlpha(1);
    }
    void TearDown() override
    {
        g_Instance.builtins.room = nullptr;
        g_Core.game.frameClockOn = false;
        LoadedAssetsTest::TearDown();
    }
    void Clear() { GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_All); }
    void Expect(std::initializer_list<std::pair<std::pair<int, int>, uint32_t>> probes, const char* what)
    {
        GraphicsFlush();
        for (const auto& p : probes)
            EXPECT_EQ(PixelAt(p.first.first, p.first.second), p.second) << what << " at " << p.first.first << "," << p.first.second;
    }
    RoomVariableFields room_;
};

TEST_F(AssetBuiltins, DrawSpriteExtScalesAndTurnsAboutTheOrigin)
{
    // spr_Box is 16 x 16 with origin 8, 8 and a green top-left quarter. Scale 2 about (32, 24) covers 16..48 by
    // 8..40; turned 90 degrees counter-clockwise the green quarter lies bottom-left.
    Call("draw_sprite_ext", {N(0), N(0), N(32), N(24), N(2), N(2), N(90), N(0xFFFFFF), N(1)});
    Expect({{{18, 38}, kGreen}, {{30, 26}, kGreen}, {{18, 10}, kRed}, {{46, 10}, kRed}, {{46, 38}, kRed},
            {{14, 24}, kBlack}, {{32, 6}, kBlack}},
           "scaled and turned");
    Clear();
    // Half alpha with a red tint: the green quarter goes black, the red part is half red.
    Call("draw_sprite_ext", {N(0), N(0), N(20), N(20), N(1), N(1), N(0), N(0x0000FF), N(0.5)});
    GraphicsFlush();
    EXPECT_EQ(PixelAt(14, 14) & 0xFFFFFFu, 0u);
    uint32_t half = PixelAt(24, 24);
    EXPECT_NEAR(int(half >> 16 & 0xFF), 127, 2);
    EXPECT_EQ(half & 0xFFFF, 0u);
}

TEST_F(AssetBuiltins, NegativeSubimgIsTheInstanceFrameRoundedDown)
{
    CInstance self(0, 0, 100001, 0, false);
    struct Case {
        float imageIndex;
        double subimg;
        uint32_t want;  // frame 0 red (probe outside its green quarter), frame 1 blue
    };
    const Case cases[] = {
        {1.7f, -1, kBlue},  // image_index rounded down: frame 1
        {2.7f, -1, kRed},   // frame 2 of two wraps to 0
        {0, 3, kBlue},      // 3 wraps to 1
        {-0.5f, -1, kBlue}, // rounded down to -1, which wraps to the last frame
    };
    for (const Case& c : cases) {
        Clear();
        self.image_index = c.imageIndex;
        Call("draw_sprite", {N(0), N(c.subimg), N(20), N(20)}, &self);
        GraphicsFlush();
        EXPECT_EQ(PixelAt(24, 24), c.want) << c.imageIndex << " " << c.subimg;
    }
    // draw_sprite_pos takes the subimg as given: -1 is the last frame whatever the instance's frame.
    Clear();
    self.image_index = 0;
    Call("draw_sprite_pos", {N(0), N(-1), N(10), N(10), N(30), N(10), N(30), N(30), N(10), N(30), N(1)}, &self);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(20, 20), kBlue);
}

TEST_F(AssetBuiltins, DrawSelfUsesTheInstanceFields)
{
    CInstance self(0, 0, 100001, 0, false);
    self.sprite_index = 0;
    self.x = 20, self.y = 20;
    self.image_angle = 90;
    self.image_index = 0;
    Call("draw_self", {}, &self);
    Expect({{{14, 25}, kGreen}, {{25, 14}, kRed}}, "draw_self turned");
    self.sprite_index = 42;
    Call("draw_self", {}, &self);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Trying to draw non-existing sprite."), std::string::npos);
}

TEST_F(AssetBuiltins, DrawBackgroundTiledCoversTheRoomThroughThePoint)
{
    // bg_Red (16 x 16, green top-left 8 x 8) tiled so that one copy lies at (4, 4): the copies start at
    // -12, 4, 20, 36, 52 across and down.
    Call("draw_background_tiled", {N(0), N(4), N(4)});
    Expect({{{5, 5}, kGreen}, {{21, 37}, kGreen}, {{56, 40}, kGreen}, {{0, 0}, kRed}, {{13, 5}, kRed},
            {{63, 47}, kRed}, {{2, 2}, kRed}},
           "tiled");
    // The room bounds the tiling: a smaller room leaves the rest of the window untouched.
    Clear();
    room_.width = 8;
    room_.height = 8;
    Call("draw_background_tiled_ext", {N(0), N(4), N(4), N(1), N(1), N(0xFFFFFF), N(1)});
    Expect({{{5, 5}, kGreen}, {{45, 45}, kBlack}, {{60, 5}, kBlack}}, "room-sized");
}

TEST_F(AssetBuiltins, NewerFormatBackgroundsNameSprites)
{
    g_Core.game.frameClockOn = true;
    Call("draw_background", {N(0), N(8), N(8)});  // sprite 0's frame 0 at its origin: 0..16
    Expect({{{2, 2}, kGreen}, {{12, 12}, kRed}}, "sprite as background");
    Call("draw_background", {N(7), N(8), N(8)});
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Trying to draw non-existing background."), std::string::npos);
}

TEST_F(AssetBuiltins, MissingAssetsAndUnsupportedKindsAreReportedAndDrawNothing)
{
    struct Case {
        const char* name;
        std::vector<double> args;
        const char* message;
    };
    const Case cases[] = {
        {"draw_sprite", {9, 0, 10, 10}, "Trying to draw non-existing sprite."},
        {"draw_sprite_stretched", {-1, 0, 10, 10, 5, 5}, "Trying to draw non-existing sprite."},
        {"draw_sprite_tiled", {2, 0, 0, 0}, "Trying to draw non-existing sprite."},  // the empty slot
        {"draw_background", {5, 0, 0}, "Trying to draw non-existing background."},
        {"draw_background_general", {5, 0, 0, 4, 4, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1},
         "Trying to draw non-existing background."},
    };
    for (const Case& c : cases) {
        g_Core.errorDisplay.lastError.clear();
        std::vector<ScriptValue> args;
        for (double a : c.args) args.push_back(N(a));
        EXPECT_FALSE(Drew([&] { Call(c.name, args); })) << c.name;
        EXPECT_NE(g_Core.errorDisplay.lastError.find(c.message), std::string::npos) << c.name;
    }
    // The part, general and corner forms draw bitmap sprites only.
    CSprite* box = Sprite_Get(0);
    const char* const forms[] = {"draw_sprite_part", "draw_sprite_part_ext", "draw_sprite_general", "draw_sprite_pos"};
    for (int32_t kind : {SpriteKind_Vector, SpriteKind_Skeleton}) {
        box->Shape().kind = kind;
        for (const char* form : forms) {
            g_Core.errorDisplay.lastError.clear();
            std::vector<ScriptValue> args(16, N(1));
            args[0] = N(0);
            EXPECT_FALSE(Drew([&] { Call(form, args); })) << form;
            std::string want = std::string(form) + (kind == SpriteKind_Vector ? ": not supported for vector sprites"
                                                                                : ": not supported for skeleton based sprites");
            EXPECT_NE(g_Core.errorDisplay.lastError.find(want), std::string::npos) << want;
        }
    }
    box->Shape().kind = SpriteKind_Bitmap;
}

TEST_F(AssetBuiltins, TextureValuesAndUVs)
{
    int64_t frame1 = TextureValue("sprite_get_texture", {N(0), N(1)});
    EXPECT_GE(frame1, int64_t(TexturePage_HandleBase));
    EXPECT_EQ(Real("texture_exists", {PtrValue(frame1)}), 0);  // a page entry is not a texture id
    int page = Texture_PageId(0);
    EXPECT_EQ(Real("texture_exists", {PtrValue(page)}), 1);
    EXPECT_EQ(Real("texture_exists", {N(page)}), 1);
    EXPECT_EQ(Real("texture_exists", {N(-1)}), 0);
    EXPECT_EQ(Real("texture_get_width", {N(-1)}), 1);
    EXPECT_EQ(Real("texture_get_height", {PtrValue(frame1)}), 1);

    // Frame 1 is the right half of the 32 x 16 page.
    const std::vector<double> uvs = {0.5, 0, 1, 1, 0, 0, 1, 1};
    EXPECT_EQ(Row("sprite_get_uvs", {N(0), N(1)}), uvs);
    EXPECT_EQ(Row("texture_get_uvs", {PtrValue(frame1)}), uvs);
    EXPECT_EQ(Row("background_get_uvs", {N(0)}), (std::vector<double>{0, 0, 0.5, 1}));
    EXPECT_EQ(Row("background_get_uvs", {N(1)}), (std::vector<double>{0, 0, 1, 1}));  // no page entry
    EXPECT_EQ(Row("texture_get_uvs", {N(-1)}), (std::vector<double>{0, 0, 1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(Row("texture_get_uvs", {N(page)}), (std::vector<double>{0, 0, 1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(TextureValue("background_get_texture", {N(0)}), TexturePage_Handle(Sprite_Get(0)->GetFrameEntry(0)));
    EXPECT_EQ(TextureValue("background_get_texture", {N(1)}), -1);

    // A font on a page gives its entry and the entry's four UVs; one without gives -1 and the default four.
    int32_t placed = Font_AddSprite(0, 32, false, 0);
    int32_t bare = Font_AddSprite(0, 32, false, 0);
    Font_Get(placed)->entry = Sprite_Get(0)->GetFrameEntry(1);
    EXPECT_EQ(TextureValue("font_get_texture", {N(placed)}), TexturePage_Handle(Sprite_Get(0)->GetFrameEntry(1)));
    EXPECT_EQ(Row("font_get_uvs", {N(placed)}), (std::vector<double>{0.5, 0, 1, 1}));
    EXPECT_EQ(TextureValue("font_get_texture", {N(bare)}), -1);
    EXPECT_EQ(Row("font_get_uvs", {N(bare)}), (std::vector<double>{0, 0, 1, 1}));
    Font_Get(placed)->entry = nullptr;
    Font_Delete(placed);
    Font_Delete(bare);

    // Missing assets: reported, result left undefined; a vector sprite's texture is -1.
    struct Missing {
        const char* name;
        std::vector<double> args;
        const char* message;
    };
    const Missing missing[] = {
        {"sprite_get_texture", {9, 0}, "Trying to get texture from non-existing sprite."},
        {"sprite_get_uvs", {9, 0}, "Trying to get texture from non-existing sprite."},
        {"background_get_texture", {9}, "Trying to get texture from non-existing background."},
        {"background_get_uvs", {9}, "Trying to get texture from non-existing background."},
        {"font_get_texture", {40}, "trying to get texture from non-existing font"},
        {"font_get_uvs", {-1}, "trying to get texture from non-existing font"},
    };
    for (const Missing& m : missing) {
        g_Core.errorDisplay.lastError.clear();
        std::vector<ScriptValue> args;
        for (double a : m.args) args.push_back(N(a));
        ScriptValue r = CallValue(m.name, args);
        EXPECT_EQ(r.Kind(), VALUE_UNDEFINED) << m.name;
        Value_Free(&r);
        EXPECT_NE(g_Core.errorDisplay.lastError.find(m.message), std::string::npos) << m.name;
    }
    CSprite* box = Sprite_Get(0);
    box->Shape().kind = SpriteKind_Skeleton;
    g_Core.errorDisplay.lastError.clear();
    EXPECT_TRUE(Row("sprite_get_uvs", {N(0), N(0)}).empty());
    EXPECT_NE(g_Core.errorDisplay.lastError.find("sprite_get_uvs: not supported for vector sprites"), std::string::npos);
    EXPECT_EQ(TextureValue("sprite_get_texture", {N(0), N(0)}), -1);
    EXPECT_NE(g_Core.errorDisplay.lastError.find("sprite_get_texture: not supported for skeleton based sprites"),
              std::string::npos);
    box->Shape().kind = SpriteKind_Bitmap;
}

TEST_F(AssetBuiltins, GlobalTextureScaleTakesPowersOfTwo)
{
    Call("texture_global_scale", {N(4)});
    EXPECT_EQ(g_Graphics.textureGlobalScale, 4);
    Call("texture_global_scale", {N(1)});
    EXPECT_EQ(g_Graphics.textureGlobalScale, 1);
}

TEST(AssetBuiltinsDeathTest, GlobalTextureScaleThatIsNotAPowerOfTwoIsFatal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    g_Process.headless = true;
    Console_SetListenerTestSeam([](const char* text, void*) { fputs(text, stderr); }, nullptr);
    for (double scale : {3.0, 0.0, -2.0})
        EXPECT_EXIT(Call("texture_global_scale", {N(scale)}), ::testing::ExitedWithCode(1),
                    "texture global scale needs to be a positive power of 2 integer") << scale;
}

} // namespace
