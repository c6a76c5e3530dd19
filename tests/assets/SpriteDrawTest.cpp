// Sprites and backgrounds from the data file drawn on the offscreen device: origins, frames, scales, rotation,
// blend colour and alpha against reference pixels, culling at the radius, and frames without pages.
#include "AssetTestSupport.h"

#include "runner/assets/Background.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteDraw.h"

using namespace assettest;

namespace {

class SpriteDrawing : public AssetDrawTest {
protected:
    void SetUp() override
    {
        AssetDrawTest::SetUp();
        file_ = DrawingFile();
        ASSERT_TRUE(LoadAssetChunks(file_));
        box_ = Sprite_Get(0);
        ASSERT_NE(box_, nullptr);
    }
    std::vector<uint8_t> file_;
    CSprite* box_ = nullptr;
};

struct Probe {
    int x, y;
    uint32_t argb;
};

void ExpectPixels(std::initializer_list<Probe> probes, const char* what)
{
    GraphicsFlush();
    for (const Probe& p : probes) EXPECT_EQ(PixelAt(p.x, p.y), p.argb) << what << " at " << p.x << "," << p.y;
}

TEST_F(SpriteDrawing, OriginFramesScaleAndRotation)
{
    // Frame 0 at (20, 20), origin 8,8: the image covers 12..27; its top-left quarter is green.
    SpriteDraw(box_, 0, 20, 20, 1, 1, 0, 0xFFFFFF, 1);
    ExpectPixels({{13, 13, kGreen}, {19, 19, kGreen}, {20, 20, kRed}, {26, 26, kRed}, {11, 20, kBlack}, {28, 20, kBlack}},
                 "frame 0");
    // Frames wrap: 3 and -1 of two frames are frame 1 (blue).
    SpriteDraw(box_, 3, 50, 10, 1, 1, 0, 0xFFFFFF, 1);
    SpriteDraw(box_, -1, 50, 35, 1, 1, 0, 0xFFFFFF, 1);
    ExpectPixels({{50, 10, kBlue}, {50, 35, kBlue}}, "wrapped frames");
}

TEST_F(SpriteDrawing, ScaleAndRotationAboutTheOrigin)
{
    // Scale 2 about the origin: 16..48 wide around x = 32.
    SpriteDraw(box_, 0, 32, 24, 2, 2, 0, 0xFFFFFF, 1);
    ExpectPixels({{17, 9, kGreen}, {31, 23, kGreen}, {33, 25, kRed}, {46, 38, kRed}, {15, 24, kBlack}}, "scale 2");
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    // 90 degrees counter-clockwise: the green quarter turns from the top-left to the bottom-left.
    SpriteDraw(box_, 0, 20, 20, 1, 1, 90, 0xFFFFFF, 1);
    ExpectPixels({{14, 25, kGreen}, {14, 14, kRed}, {25, 14, kRed}, {25, 25, kRed}}, "rotated");
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    // A negative x scale mirrors the image about the origin: green on the right.
    SpriteDraw(box_, 0, 20, 20, -1, 1, 0, 0xFFFFFF, 1);
    ExpectPixels({{25, 14, kGreen}, {14, 14, kRed}}, "mirrored");
}

TEST_F(SpriteDrawing, BlendColourAndAlpha)
{
    // Script colour 0x00FF00 (green) multiplies: red becomes black, green stays.
    SpriteDraw(box_, 0, 20, 20, 1, 1, 0, 0x00FF00, 1);
    ExpectPixels({{14, 14, kGreen}, {24, 24, kBlack}}, "green blend");
    // Half alpha over black: red at about half strength (alpha truncated to 127).
    SpriteDraw(box_, 0, 44, 20, 1, 1, 0, 0xFFFFFF, 0.5f);
    GraphicsFlush();
    uint32_t half = PixelAt(48, 24);
    EXPECT_NEAR(int(half >> 16 & 0xFF), 127, 2);
    EXPECT_EQ(half & 0xFFFF, 0u);
}

TEST_F(SpriteDrawing, SimpleStretchedAndPartDraws)
{
    // The simple path subtracts the origin and draws white with the draw alpha.
    SpriteDrawSimple(box_, 1, 20, 20);
    ExpectPixels({{12, 12, kBlue}, {27, 27, kBlue}, {28, 28, kBlack}}, "simple");
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    // Stretched to 32 x 16 from its top-left corner, whatever the origin.
    Sprite_DrawStretched(box_, 2, 4, 4, 32, 16, 0xFFFFFF, 1);
    ExpectPixels({{5, 5, kGreen}, {18, 10, kGreen}, {22, 10, kRed}, {35, 19, kRed}, {37, 10, kBlack}}, "stretched");
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    // A part (8..15 x 0..7, the red top-right quarter) lands with its corner at x, y.
    Sprite_DrawPart(box_, 0, 8, 0, 8, 8, 40, 30, 1, 1, 0xFFFFFF, 1);
    ExpectPixels({{40, 30, kRed}, {47, 37, kRed}, {48, 30, kBlack}, {40, 38, kBlack}}, "part");
}

TEST_F(SpriteDrawing, TiledGeneralAndFreeCorners)
{
    // Frame 1 (blue) tiled over the room from x, y in both directions fills the window.
    Sprite_DrawTiled(box_, 1, 3, 5, 1, 1, true, true, 0, 0, float(kWidth), float(kHeight), 0xFFFFFF, 1);
    ExpectPixels({{0, 0, kBlue}, {63, 47, kBlue}, {30, 20, kBlue}}, "tiled");
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    // The general draw of the green quarter (0, 0, 8, 8) with white corners lands at x, y.
    Sprite_DrawGeneral(box_, 0, 0, 0, 8, 8, 30, 30, 1, 1, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 1);
    ExpectPixels({{30, 30, kGreen}, {37, 37, kGreen}, {38, 38, kBlack}}, "general");
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    // Free corners: the whole frame onto a 32 x 16 rectangle.
    Sprite_DrawPos(box_, 0, 10, 10, 42, 10, 42, 26, 10, 26, 0xFFFFFF, 1);
    ExpectPixels({{11, 11, kGreen}, {25, 17, kGreen}, {27, 19, kRed}, {41, 25, kRed}, {43, 20, kBlack}}, "free corners");
}

TEST_F(SpriteDrawing, CulledExactlyBeyondTheRadius)
{
    // Radius 12: visible while left - x <= 12 (and the other three sides alike).
    struct Case {
        float x, y;
        bool drawn;
    } cases[] = {{-12, 20, true},  {-13, 20, false}, {64 + 12, 20, true}, {64 + 13, 20, false},
                 {20, -12, true},  {20, -13, false}, {20, 48 + 12, true}, {20, 48 + 13, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Drew([&] { SpriteDraw(box_, 0, c.x, c.y, 1, 1, 0, 0xFFFFFF, 1); }), c.drawn) << c.x << "," << c.y;
        EXPECT_EQ(Drew([&] { SpriteDrawSimple(box_, 0, c.x, c.y); }), c.drawn) << "simple " << c.x << "," << c.y;
    }
    // At xscale 2 the radius doubles.
    EXPECT_TRUE(Drew([&] { SpriteDraw(box_, 0, -24, 20, 2, 1, 0, 0xFFFFFF, 1); }));
    EXPECT_FALSE(Drew([&] { SpriteDraw(box_, 0, -25, 20, 2, 1, 0, 0xFFFFFF, 1); }));
    // 3D mode skips the test for the full draw, not for the simple one; the orthographic flag skips both.
    GR_Set3DMode(true);
    EXPECT_TRUE(Drew([&] { SpriteDraw(box_, 0, -100, 20, 1, 1, 0, 0xFFFFFF, 1); }));
    EXPECT_FALSE(Drew([&] { SpriteDrawSimple(box_, 0, -100, 20); }));
    GR_Set3DMode(false);
    g_Graphics.view.orthoView = true;
    EXPECT_TRUE(Drew([&] { SpriteDrawSimple(box_, 0, -100, 20); }));
}

TEST_F(SpriteDrawing, FrameWithoutPageLogsEveryDraw)
{
    ConsoleCapture console;
    CSprite* noPage = Sprite_Get(1);
    SpriteDraw(noPage, 0, 20, 20, 1, 1, 0, 0xFFFFFF, 1);
    SpriteDrawSimple(noPage, 0, 20, 20);
    EXPECT_NE(console.text.find("Error attempting to draw sprite spr_NoPage\nError attempting to draw sprite spr_NoPage\n"),
              std::string::npos);
}

TEST_F(SpriteDrawing, BackgroundsDrawFromTheirPage)
{
    CBackground* red = Background_Get(0);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->GetWidth(), 16);
    red->Draw(2, 2);
    ExpectPixels({{3, 3, kGreen}, {12, 12, kRed}, {18, 18, kBlack}}, "background");
    red->DrawExt(40, 4, 1, 2, 0, 0xFFFFFF, 1);
    ExpectPixels({{41, 5, kGreen}, {41, 19, kGreen}, {41, 21, kRed}, {55, 35, kRed}, {57, 20, kBlack}}, "background ext");
    // No page: 0 x 0, draws nothing and reports nothing.
    ConsoleCapture console;
    CBackground* none = Background_Get(1);
    EXPECT_EQ(none->GetWidth(), 0);
    EXPECT_FALSE(Drew([&] { none->Draw(0, 0); }));
    EXPECT_TRUE(console.text.empty());
    EXPECT_EQ(Background_Find("bg_Red"), 0);
    EXPECT_EQ(Background_Find("BG_RED"), -1);
}

} // namespace
