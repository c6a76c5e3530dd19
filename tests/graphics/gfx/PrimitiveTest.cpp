// Drawing primitives: the vertices and colours each shape writes into the batch, and what reaches the screen.
#include "GfxFixture.h"

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/draw/Colour.h"
#include "runner/graphics/texture/TexturePage.h"

#include <cmath>

namespace {

using GfxPrimitive = GfxTest;

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;  // script colours

TEST(GfxColour, ConversionsAndBlend)
{
    struct AlphaCase {
        double alpha;
        uint8_t byte;
    };
    for (const AlphaCase& c : {AlphaCase{0.5, 127}, {1.0, 255}, {1.5, 255}, {-0.2, 0}, {0.0, 0}})
        EXPECT_EQ(Colour_AlphaToByte(c.alpha), c.byte) << c.alpha;
    EXPECT_EQ(Colour_MakeARGB(0x112233, 0x80), 0x80332211u);
    EXPECT_EQ(Colour_SetAlphaByte(0x12345678u, 0xFF), 0xFF345678u);
    EXPECT_EQ(Colour_Lerp(0x000000, 0xFFFFFF, 0.5), 0x808080u);  // 127.5 goes to the even 128
    EXPECT_EQ(Colour_Lerp(0x0000FF, 0xFF0000, 0.0), 0x0000FFu);
    EXPECT_EQ(Colour_MakeRGB(300, 1, 2), 0x02012Cu);
    EXPECT_EQ(GR_ColourWithAlpha(0x0000FF, 0.5f), 0x7FFF0000u);
    EXPECT_EQ(GR_ColourWithAlpha(0x0000FF, 2.0f), 0xFFFF0000u);
}

TEST_F(GfxPrimitive, DrawColourAndAlphaState)
{
    GR_SetColour(kRed);
    EXPECT_EQ(g_Graphics.draw.colour, 0xFFFF0000u);
    GR_SetAlpha(0.5f);
    EXPECT_EQ(g_Graphics.draw.alpha, 127u);
    EXPECT_EQ(g_Graphics.draw.colour, 0x7FFF0000u);
    EXPECT_EQ(GR_GetColour(), 0x7F0000FFu);
    EXPECT_FLOAT_EQ(GR_GetAlpha(), 127.0f / 255.0f);
    GR_SetAlpha(3.0f);
    EXPECT_EQ(g_Graphics.draw.alpha, 255u);
}

TEST_F(GfxPrimitive, CirclePrecisionIsClampedToMultiplesOfFour)
{
    struct Case {
        int asked, kept;
    };
    for (const Case& c : {Case{30, 28}, {2, 4}, {100, 64}, {24, 24}, {63, 60}}) {
        GR_SetCirclePrecision(c.asked);
        EXPECT_EQ(g_Graphics.draw.circlePrecision, c.kept) << c.asked;
        EXPECT_FLOAT_EQ(g_Graphics.draw.cosTable[c.kept], g_Graphics.draw.cosTable[0]);
    }
}

TEST_F(GfxPrimitive, FilledCircleIsAFanOfPrecisionTriangles)
{
    GR_SetCirclePrecision(8);
    GR_SetColour(kGreen);
    GR_DrawCircleColour(20, 20, 10, kRed, kGreen, false);
    ASSERT_EQ(PendingType(), PR_TRIANGLELIST);
    auto v = Pending<BatchVertex16>();
    ASSERT_EQ(v.size(), 24u);
    for (int i = 0; i < 8; ++i) {
        // Centre and radii after the primitive offset of 1.
        EXPECT_FLOAT_EQ(v[3 * i].x, 21.0f);
        EXPECT_FLOAT_EQ(v[3 * i].y, 21.0f);
        EXPECT_EQ(v[3 * i].colour, 0xFFFF0000u);
        double a = i * 2 * M_PI / 8, b = (i + 1) * 2 * M_PI / 8;
        EXPECT_NEAR(v[3 * i + 1].x, 21 + 10 * std::cos(a), 1e-4);
        EXPECT_NEAR(v[3 * i + 1].y, 21 + 10 * std::sin(a), 1e-4);
        EXPECT_NEAR(v[3 * i + 2].x, 21 + 10 * std::cos(b), 1e-4);
        EXPECT_EQ(v[3 * i + 2].colour, 0xFF00FF00u);
    }
    GR_SetCirclePrecision(24);
    GR_DrawCircle(40, 24, 6, true);  // outline: a strip of N + 1 points
    EXPECT_EQ(PendingType(), PR_LINESTRIP);
    EXPECT_EQ(Pending<BatchVertex16>().size(), 25u);
    GraphicsFlush();
    EXPECT_GT(PixelAt(21, 21) & 0xFF0000, 0xC00000u);  // red towards the centre, blended to green
    EXPECT_LT(PixelAt(21, 21) & 0xFF00, 0x4000u);
    GR_DrawCircle(50, 10, 4, false);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(51, 11), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(51, 16), 0xFF000000u);
    EXPECT_EQ(PixelAt(2, 2), 0xFF000000u);
}

TEST_F(GfxPrimitive, RectanglesCoverTheirCornersInclusively)
{
    GR_SetColour(kBlue);
    GR_DrawRectangle(20, 10, 10, 20, false);  // corners ordered first
    auto v = Pending<Vertex24>();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[0].x, 10);
    EXPECT_FLOAT_EQ(v[0].y, 10);
    EXPECT_FLOAT_EQ(v[2].x, 21);  // right and bottom take the offset
    EXPECT_FLOAT_EQ(v[2].y, 21);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(10, 10), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(20, 20), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(21, 21), 0xFF000000u);
    EXPECT_EQ(PixelAt(9, 9), 0xFF000000u);

    // An outline with equal corners: a 5-vertex strip, then 4 points at one spot.
    int calls = Device_DrawCalls();
    GR_DrawRectangle(30, 30, 30, 30, true);
    EXPECT_EQ(Device_DrawCalls(), calls + 1);  // the strip went when the points came
    ASSERT_EQ(PendingType(), PR_POINTLIST);
    for (const Vertex24& p : Pending<Vertex24>()) {
        EXPECT_FLOAT_EQ(p.x, 31);
        EXPECT_FLOAT_EQ(p.y, 31);
    }
    EXPECT_EQ(Pending<Vertex24>().size(), 4u);
}

TEST_F(GfxPrimitive, LinesPointsTrianglesAndArrowsWriteTheirVertices)
{
    GR_SetColour(kRed);
    GR_DrawLineColour(1, 2, 3, 4, kRed, kBlue);
    auto line = Pending<BatchVertex16>();
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(PendingType(), PR_LINELIST);
    EXPECT_FLOAT_EQ(line[0].x, 2);
    EXPECT_FLOAT_EQ(line[1].y, 5);
    EXPECT_EQ(line[1].colour, 0xFF0000FFu);
    GraphicsFlush();

    GR_DrawLineWidth(10, 10, 10, 10, 4);  // zero length: nothing
    EXPECT_EQ(Pending<BatchVertex16>().size(), 0u);
    GR_DrawLineWidth(0, 0, 10, 0, 4);
    auto wide = Pending<BatchVertex16>();
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_EQ(PendingType(), PR_TRIANGLEFAN);
    EXPECT_FLOAT_EQ(wide[0].x, 1);
    EXPECT_FLOAT_EQ(wide[0].y, 3);   // Y1 + width/2
    EXPECT_FLOAT_EQ(wide[2].y, -1);  // Y2 - width/2
    GraphicsFlush();

    GR_DrawTriangleColour(1, 1, 9, 1, 1, 9, kRed, kGreen, kBlue, true);  // no primitive offset
    auto tri = Pending<Vertex24>();
    ASSERT_EQ(tri.size(), 4u);
    EXPECT_EQ(PendingType(), PR_LINESTRIP);
    EXPECT_FLOAT_EQ(tri[1].x, 9);
    EXPECT_EQ(tri[3].colour, tri[0].colour);
    GraphicsFlush();

    GR_DrawPoint(5, 6);
    auto point = Pending<BatchVertex16>();
    ASSERT_EQ(point.size(), 1u);
    EXPECT_FLOAT_EQ(point[0].x, 6);
    EXPECT_FLOAT_EQ(point[0].y, 7);
    GraphicsFlush();

    GR_DrawArrow(0, 0, 0, 0, 5);  // zero length: nothing
    EXPECT_EQ(Pending<BatchVertex16>().size(), 0u);
    GR_DrawArrow(0, 0, 30, 0, 9);
    auto head = Pending<BatchVertex16>();
    ASSERT_EQ(head.size(), 3u);
    EXPECT_FLOAT_EQ(head[1].x, 30);
    EXPECT_FLOAT_EQ(head[0].x, 21);
    EXPECT_FLOAT_EQ(head[0].y, 3);
}

TEST_F(GfxPrimitive, GradientRectangleAndRoundRectangle)
{
    GR_DrawRectangleColour(2, 2, 10, 10, kRed, kGreen, kBlue, 0xFFFFFF, false);
    auto v = Pending<Vertex24>();
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(PendingType(), PR_TRIANGLEFAN);
    EXPECT_FLOAT_EQ(v[2].x, 11.01f);  // offset, then a whole edge moved by 0.01
    EXPECT_EQ(v[1].colour, 0xFF00FF00u);
    EXPECT_EQ(v[4].colour, v[0].colour);
    GraphicsFlush();

    GR_SetCirclePrecision(8);
    GR_DrawRoundRectColour(0, 0, 4, 2, 100, 100, kRed, kGreen, false);  // corners larger than the rectangle
    auto r = Pending<Vertex24>();
    ASSERT_EQ(r.size(), 8u + 6u);
    EXPECT_EQ(r[0].colour, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(r[0].x, 3.005f);
    // The corner size is the rectangle's: the arcs meet at the centre, so the first point is at the right edge.
    EXPECT_NEAR(r[1].x, 5.01f, 1e-4);
    EXPECT_EQ(r.back().x, r[1].x);
}

TEST_F(GfxPrimitive, HealthBarAmounts)
{
    // The vertices are what is checked here: they need not reach the driver.
    Device_SetSubmitDraws(false);
    // Amount 0: the back, then its black border, and nothing more.
    GR_DrawHealthbar(0, 0, 19, 9, 0, kBlue, kRed, 0x808080, kGreen, 0, true, true);
    EXPECT_EQ(Device_DrawCalls(), 1);  // the back went when the border came
    ASSERT_EQ(PendingType(), PR_LINESTRIP);
    EXPECT_EQ(Pending<Vertex24>()[0].colour, 0xFF000000u);
    DropPending();
    // Above 100: the whole bar in the max colour.
    GR_DrawHealthbar(0, 20, 19, 29, 150, kBlue, kRed, 0x808080, kGreen, 0, true, false);
    auto full = Pending<Vertex24>();
    ASSERT_EQ(full.size(), 5u);
    EXPECT_FLOAT_EQ(full[2].x, 20.01f);
    EXPECT_EQ(full[0].colour, 0xFF00FF00u);
    DropPending();
    // Half, kept to the right edge: from 9.5 to the right, in the mid colour.
    GR_DrawHealthbar(0, 0, 19, 9, 50, kBlue, kRed, 0x808080, kGreen, 1, false, false);
    auto half = Pending<Vertex24>();
    ASSERT_EQ(half.size(), 5u);
    EXPECT_FLOAT_EQ(half[0].x, 9.5f);
    EXPECT_FLOAT_EQ(half[2].x, 20.01f);
    EXPECT_EQ(half[0].colour, 0xFF808080u);
    DropPending();
    // A quarter, kept to the top: a quarter of the height, half-way from the min to the mid colour.
    GR_DrawHealthbar(0, 0, 19, 8, 25, kBlue, 0x000000, 0x808080, kGreen, 2, false, false);
    auto quarter = Pending<Vertex24>();
    ASSERT_EQ(quarter.size(), 5u);
    EXPECT_FLOAT_EQ(quarter[2].y, 3.01f);  // 2 high, the offset, then 0.01 past the whole edge
    EXPECT_EQ(quarter[0].colour, 0xFF404040u);
    DropPending();
    Device_SetSubmitDraws(true);
}

TEST_F(GfxPrimitive, UserPrimitivesDrawOnlyWholePrimitives)
{
    GR_SetColour(kRed);
    struct Case {
        int type, vertices;
        bool draws;
    };
    for (const Case& c : {Case{4, 2, false}, {7, 3, false}, {4, 3, true}, {5, 4, true}, {3, 1, false}}) {
        GR_PrimitiveBegin(c.type, -1);
        for (int i = 0; i < c.vertices; ++i) GR_PrimitiveVertex(float(i * 10), float((i % 2) * 10));
        GR_PrimitiveEnd();
        EXPECT_EQ(Pending<Vertex24>().size(), c.draws ? size_t(c.vertices) : 0u) << c.type << "/" << c.vertices;
        GraphicsFlush();
    }
    // No more than 1001 vertices are kept.
    GR_PrimitiveBegin(PR_POINTLIST, -1);
    for (int i = 0; i < 1100; ++i) GR_PrimitiveVertexColour(1, 1, kBlue, 0.5f);
    GR_PrimitiveEnd();
    auto points = Pending<Vertex24>();
    ASSERT_EQ(points.size(), 1001u);
    EXPECT_EQ(points[0].colour, 0x7F0000FFu);
}

TEST_F(GfxPrimitive, TexturedPrimitiveMapsThroughItsTexture)
{
    const uint32_t green = 0xFF00FF00u;
    int id = Texture_Create(1, 1, &green, 4);
    GR_SetColour(0xFFFFFF);
    GR_PrimitiveBegin(PR_TRIANGLESTRIP, id);
    GR_PrimitiveVertexTexture(0, 0, 0, 0);
    GR_PrimitiveVertexTexture(8, 0, 1, 0);
    GR_PrimitiveVertexTexture(0, 8, 0, 1);
    GR_PrimitiveVertexTexture(8, 8, 1, 1);
    GR_PrimitiveEnd();
    GraphicsFlush();
    EXPECT_EQ(PixelAt(4, 4), green);
    Texture_Delete(id);
}

TEST_F(GfxPrimitive, ClearTakesTheScriptColour)
{
    GR_DrawClear(kGreen);
    EXPECT_EQ(PixelAt(0, 0), 0x0000FF00u);  // alpha byte 0
    GR_DrawClearAlpha(kRed, 1.0f);
    EXPECT_EQ(PixelAt(3, 3), 0xFFFF0000u);
}

TEST_F(GfxPrimitive, IllegalTextureIsAFatalError)
{
    for (int64_t texture : {int64_t(5000), int64_t(TexturePage_HandleBase + 12345)}) {
        g_Core.errorDisplay.ending = false;
        GR_PrimitiveBegin(PR_TRIANGLELIST, texture);
        EXPECT_NE(g_Core.errorDisplay.lastError.find("Illegal texture supplied."), std::string::npos) << texture;
        EXPECT_TRUE(g_Core.errorDisplay.ending);  // fatal: the game ends
    }
    g_Core.errorDisplay.ending = false;
}

} // namespace
