// Text drawing on the device: the vertices of aligned blocks, one quad of six vertices per glyph in one
// draw call, the default font's bleed, corner-colour blending, and the pixels the default font paints.
#include "tests/assets/FontTestSupport.h"
#include "tests/core/CallByName.h"

#include "runner/assets/AssetsReset.h"
#include "runner/assets/AssetsState.h"
#include "runner/assets/builtins/TextBuiltins.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/display/ColourHSV.h"
#include "runner/graphics/draw/Colour.h"
#include "runner/graphics/draw/Primitives.h"

#include <gtest/gtest.h>

#include <string>

using namespace fonttest;

namespace {

using TextDraw = TextDrawTest;

TEST_F(TextDraw, EachGlyphIsSixVerticesAndALineIsOneDrawCall)
{
    Text_SetFont(0);
    GR_SetColour(0x00FF00);
    Text_Draw(20, 10, "abc", -1, -1);
    std::vector<Vertex24> v = Pending();
    ASSERT_EQ(v.size(), 18u);
    // Glyph 'b': pen 30, offset 1, 8 x 10 at the top of the line; u, v over (16, 0) .. (24, 10) of the page.
    const Texture* page = Texture_Get(Font_Get(0)->entry->texture);
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(v[6].x, 31);
    EXPECT_FLOAT_EQ(v[6].y, 10);
    EXPECT_FLOAT_EQ(v[8].x, 39);
    EXPECT_FLOAT_EQ(v[8].y, 20);
    EXPECT_FLOAT_EQ(v[6].u, 16 * page->oneOverWidth);
    EXPECT_FLOAT_EQ(v[8].v, 10 * page->oneOverHeight);
    EXPECT_EQ(v[6].colour, 0xFF00FF00u);
    EXPECT_EQ(v[9].x, v[8].x);
    EXPECT_EQ(v[11].x, v[6].x);
    Device_ResetDrawCalls();
    GraphicsFlush();
    EXPECT_EQ(Device_DrawCalls(), 1);
}

// A line with more vertices than one batch holds is still drawn, across batches, up to its last glyph.
TEST_F(TextDraw, LineLongerThanOneBatchIsDrawnWhole)
{
    Text_SetFont(0);
    const std::string line(size_t(GR_MaxBatchVertices() / 6 + 100), 'a');
    Device_ResetDrawCalls();
    Text_Draw(20, 10, line.c_str(), -1, -1);
    std::vector<Vertex24> v = Pending();
    ASSERT_GE(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[v.size() - 6].x, 20 + 10 * float(line.size() - 1) + 1);
    GraphicsFlush();
    EXPECT_GE(Device_DrawCalls(), 2);
}

TEST_F(TextDraw, AlignmentMovesLinesAndTheBlock)
{
    Text_SetFont(0);
    Text_SetHAlign(1);
    Text_Draw(20, 0, "~", -1, -1); // 7 wide, offset 0
    ASSERT_EQ(Pending().size(), 6u);
    EXPECT_FLOAT_EQ(Pending()[0].x, 17);
    GR_UnallocVerts(g_Batch.arrayCount);

    Text_SetHAlign(2);
    Text_Draw(40, 0, "ab", -1, -1);
    EXPECT_FLOAT_EQ(Pending()[0].x, 21);
    GR_UnallocVerts(g_Batch.arrayCount);

    Text_SetHAlign(0);
    Text_SetVAlign(1);
    Text_Draw(0, 50, "a#a#a", 15, -1);
    std::vector<Vertex24> v = Pending();
    ASSERT_EQ(v.size(), 18u);
    EXPECT_FLOAT_EQ(v[0].y, 28); // 50 - 45 / 2
    EXPECT_FLOAT_EQ(v[6].y, 43);
    EXPECT_FLOAT_EQ(v[12].y, 58);
    GR_UnallocVerts(g_Batch.arrayCount);

    Text_SetVAlign(2);
    Text_Draw(0, 50, "a##a", -1, -1); // the empty line still steps
    v = Pending();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[0].y, 50 - 3 * kLineHeight);
    EXPECT_FLOAT_EQ(v[6].y, 50 - kLineHeight);
}

TEST_F(TextDraw, TransformedTextTurnsAndScalesTheQuads)
{
    Text_SetFont(0);
    Text_DrawTransformed(10, 10, "ab", -1, -1, 2, 3, 90);
    std::vector<Vertex24> v = Pending();
    ASSERT_EQ(v.size(), 12u);
    // At 90 degrees the pen walks up: x stays, y drops by shift x xscale; the height runs along +x.
    EXPECT_NEAR(v[0].x, 10, 1e-4);
    EXPECT_NEAR(v[0].y, 8, 1e-4);     // offset 1 x 2 up
    EXPECT_NEAR(v[6].y, 10 - 22, 1e-4);
    EXPECT_NEAR(v[2].x, 10 + 30, 1e-4); // height 10 x 3
}

TEST_F(TextDraw, DefaultFontBleedWidensQuadsAndTextureCoordinates)
{
    Text_SetFont(-1);
    Text_Draw(10, 10, "!", -1, -1);
    std::vector<Vertex24> v = Pending();
    ASSERT_EQ(v.size(), 6u);
    const Texture* t = Texture_Get(g_Assets.text.defaultFont->ownTexture);
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(v[0].x, 9.5f);
    EXPECT_FLOAT_EQ(v[0].y, 9.5f);
    EXPECT_FLOAT_EQ(v[2].x, 17.5f);
    EXPECT_FLOAT_EQ(v[2].y, 23.5f);
    EXPECT_FLOAT_EQ(v[0].u, 6.5f * t->oneOverWidth);
    EXPECT_FLOAT_EQ(v[0].v, 1.5f * t->oneOverHeight);
    EXPECT_FLOAT_EQ(v[2].u, 14.5f * t->oneOverWidth);
    EXPECT_FLOAT_EQ(v[2].v, 15.5f * t->oneOverHeight);
}

// The text state owns the default font: a fresh state, as the shut-down assigns, lets the font go with its
// texture, and a pass reset carries it over.
TEST_F(TextDraw, TheDefaultFontGoesWithAFreshTextStateAndStaysAcrossAPassReset)
{
    Text_SetFont(-1);
    ASSERT_EQ(Text_FontInUse(), g_Assets.text.defaultFont.get());
    int32_t texture = g_Assets.text.defaultFont->ownTexture;
    ASSERT_NE(Texture_Get(texture), nullptr);
    Assets_Reset();
    EXPECT_NE(Texture_Get(texture), nullptr);
    ASSERT_NE(g_Assets.text.defaultFont, nullptr);
    EXPECT_EQ(g_Assets.text.defaultFont->ownTexture, texture);
    g_Assets.text = TextState{};
    EXPECT_EQ(Texture_Get(texture), nullptr);
}

TEST_F(TextDraw, ColourFormBlendsCornerColoursAlongTheLine)
{
    Text_SetFont(0);
    const uint32_t c1 = 0x0000FF, c2 = 0xFF0000, c3 = 0x00FF00, c4 = 0xFFFFFF;
    Text_DrawColour(0, 0, "ab~", -1, -1, c1, c2, c3, c4, 1.0f);
    std::vector<BatchVertexXY> v = PendingQuads();
    ASSERT_EQ(v.size(), 12u);  // four corners a glyph: top-left, top-right, bottom-right, bottom-left
    const double W = 27; // 10 + 10 + 7
    auto argb = [](uint32_t c) { return Colour_MakeARGB(c, 255); };
    // Glyph 'b' spans pen 10 .. 20 of 27: top edge from c1 to c2, bottom edge from c4 to c3.
    EXPECT_EQ(v[4].colour, argb(GR_MergeColour(c1, c2, 10 / W)));
    EXPECT_EQ(v[5].colour, argb(GR_MergeColour(c1, c2, 20 / W)));
    EXPECT_EQ(v[6].colour, argb(GR_MergeColour(c4, c3, 20 / W)));
    EXPECT_EQ(v[7].colour, argb(GR_MergeColour(c4, c3, 10 / W)));
    EXPECT_EQ(v[0].colour, argb(c1));
    EXPECT_EQ(v[9].colour, argb(c2));
}

TEST_F(TextDraw, DrawTextDrawsTheValueTextAndABadFontIndexSelectsTheDefaultFont)
{
    Code_Function_Free();
    Text_RegisterBuiltins();
    Builtin_DrawSetFont(0);
    CallBuiltinByName("draw_text", {Value_MakeReal(0), Value_MakeReal(0), Value_MakeReal(2.5)});
    EXPECT_EQ(Pending().size(), 24u); // "2.50"
    GR_UnallocVerts(g_Batch.arrayCount);
    CallBuiltinByName("draw_text", {Value_MakeReal(0), Value_MakeReal(0), Value_MakeReal(3)});
    EXPECT_EQ(Pending().size(), 6u);
    GR_UnallocVerts(g_Batch.arrayCount);
    CallBuiltinByName("draw_set_font", {Value_MakeReal(42)});
    EXPECT_EQ(g_Assets.text.currentFont, -1);
    EXPECT_EQ(Text_FontInUse(), g_Assets.text.defaultFont.get());
    Code_Function_Free();
}

TEST_F(TextDraw, DefaultFontExclamationMarkPaintsOnlyInsideItsRectangle)
{
    Text_SetFont(-1);
    GR_SetColour(0xFFFFFF);
    Text_Draw(10, 10, "!", -1, -1);
    GraphicsFlush();
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    ASSERT_TRUE(GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, pixels.data()));
    int painted = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if ((pixels[size_t(y) * kWidth + x] & 0xFFFFFF) == 0) continue;
            ++painted;
            EXPECT_TRUE(x >= 10 && x < 17 && y >= 10 && y < 23) << x << "," << y;
        }
    EXPECT_GT(painted, 5);
}

} // namespace
