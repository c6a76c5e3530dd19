// The 3D primitive builder and the shapes: splitting full primitives, what each shape sends, the colour
// marking and the texture-page mapping.
#include "Geo3DFixture.h"

#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/model/GraphicsRecorder.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/TextureTable.h"

#include <cstdlib>

namespace {

// Feeds vertices and whole shapes to the 3D primitive builder and checks them at different stages:
// still collected in g_Primitive3D, waiting in the batch through Pending, counted in the batch
// statistics, captured by a recorder, or drawn as pixels. The builder, the batch and the drawing
// settings are shared global state. Tests that stop halfway through a primitive therefore drop the
// pending vertices or set the count to zero. Measure and Recorded take plain function pointers, so
// the shapes passed to them are lambdas without captures.
class Builder3DTest : public Geo3DTest {};

// Uses EXPECT because the ASSERT macros return without a value and so can't be used in a function
// that returns one; a failed read is reported and the test goes on.
std::vector<uint32_t> ReadAll()
{
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    EXPECT_TRUE(GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, pixels.data()));
    return pixels;
}

TEST_F(Builder3DTest, FullLineStripGoesOutAndContinuesFromItsLastVertex)
{
    GR_PrimitiveBegin3D(PR_LINESTRIP, -1);
    // A thousand vertices just fill the builder without sending. The last one lies at (39, 16),
    // from 999 % 60 and 999 / 60, so it can't be confused with the extra vertex at (5, 40).
    for (int i = 0; i < 1000; ++i) GR_Vertex3D(float(i % 60), float(i / 60), 0);
    EXPECT_EQ(PendingType(), -1);  // nothing sent yet
    GR_Vertex3D(5, 40, 0);
    auto first = Pending<Vertex3D>();
    ASSERT_EQ(first.size(), 1000u);
    EXPECT_EQ(PendingType(), PR_LINESTRIP);
    // The extra vertex found the builder full: the thousand went out, the last of them was put
    // back as the start, and the new one followed. Without that repeat the line would have a gap
    // between the two parts.
    ASSERT_EQ(g_Primitive3D.count, 2);
    EXPECT_FLOAT_EQ(g_Primitive3D.vertices[0].x, first[999].x);
    EXPECT_FLOAT_EQ(g_Primitive3D.vertices[0].y, first[999].y);
    EXPECT_FLOAT_EQ(g_Primitive3D.vertices[1].y, 40);
    GR_PrimitiveEnd3D();
    EXPECT_EQ(Pending<Vertex3D>().size(), 2u);
}

TEST_F(Builder3DTest, SplitKeepsTheVerticesThatKeepTheShapeConnected)
{
    struct Case {
        int type, count;
        std::vector<int> kept;  // indices of the collected vertices the builder restarts with
    };
    // A strip flips the winding of every second triangle. After 6 vertices the next triangle is an
    // even one, so restarting with 4, 5 keeps its direction. After 7 it is an odd one: the doubled
    // 5 adds a triangle without area, which puts 5, 6, 7 in the odd place again. A fan needs its
    // centre and last vertex, and lists carry nothing over.
    const Case cases[] = {
        {PR_TRIANGLESTRIP, 6, {4, 5}},
        {PR_TRIANGLESTRIP, 7, {5, 5, 6}},
        {PR_TRIANGLEFAN, 6, {0, 5}},
        {PR_LINESTRIP, 6, {5}},
        {PR_TRIANGLELIST, 6, {}},
        {PR_POINTLIST, 6, {}},
    };
    for (const Case& c : cases) {
        GR_PrimitiveBegin3D(c.type, -1);
        for (int i = 0; i < c.count; ++i) GR_Vertex3D(float(i), 0, 0);
        GR_Primitive3DSplit();
        ASSERT_EQ(g_Primitive3D.count, int(c.kept.size())) << c.type << "/" << c.count;
        for (size_t k = 0; k < c.kept.size(); ++k)
            EXPECT_FLOAT_EQ(g_Primitive3D.vertices[k].x, float(c.kept[k])) << c.type << "/" << c.count;
        // Clears what the split sent, so the next case starts with an empty batch.
        DropPending();
    }
    GR_PrimitiveBegin3D(PR_TRIANGLELIST, -1);
    // 999 is a multiple of three, so a full triangle list is never cut inside a triangle.
    EXPECT_EQ(g_Primitive3D.capacity, 999);
}

// A zigzag strip of 1001 vertices over the whole target, with culling on, so that a lost triangle or a
// wrong winding after the split leaves pixels that the whole strip covers.
TEST_F(Builder3DTest, SplitTriangleStripDrawsLikeTheWholeStripFromAVertexBuffer)
{
    GR_SetCulling(true);
    // x advances once every two vertices and reaches kWidth at vertex 1000, while y alternates
    // between 2 below and 2 above the target. The strip thus spans all of it, and a missing
    // triangle leaves a hole.
    auto point = [](int i, float* x, float* y) {
        *x = float(i / 2) * (float(kWidth) / 500.0f);
        *y = (i % 2 == 0) ? float(kHeight) + 2.0f : -2.0f;
    };
    GR_SetColour(0xFFFFFF);
    GR_PrimitiveBegin3D(PR_TRIANGLESTRIP, -1);
    for (int i = 0; i < 1001; ++i) {
        float x, y;
        point(i, &x, &y);
        GR_Vertex3DColour(x, y, 0, 0x00FF00, 1);
    }
    GR_PrimitiveEnd3D();
    GraphicsFlush();
    auto split = ReadAll();

    // Wipes the first picture; otherwise its pixels could fill holes in the second and the
    // comparison would prove nothing.
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    int format = PositionColourFormat();
    int buffer = int(Call("vertex_create_buffer"));
    Call("vertex_begin", {N(buffer), N(format)});
    for (int i = 0; i < 1001; ++i) {
        float x, y;
        point(i, &x, &y);
        Call("vertex_position_3d", {N(buffer), N(x), N(y), N(0)});
        // The builder marks own colours in the red channel, so the vertex buffer must get the same
        // marked value for the pictures to be equal.
        Call("vertex_argb", {N(buffer), N(GR_Vertex3DOwnColour(0x00FF00, 1))});
    }
    Call("vertex_end", {N(buffer)});
    Call("vertex_submit", {N(buffer), N(PR_TRIANGLESTRIP), N(-1)});
    GraphicsFlush();
    auto whole = ReadAll();
    EXPECT_EQ(TakeError(), "");
    // Two empty pictures would be equal as well, so the centre must show the strip's colour:
    // green, with the mark as 01 in red.
    EXPECT_EQ(whole[size_t(kHeight / 2) * kWidth + kWidth / 2], 0xFF01FF00u);
    EXPECT_EQ(split, whole);
}

// What a shape sent: draw calls, triangles, and the largest primitive (vertices). Every shape flushes around
// itself and its strips and fans never share a batch, so each primitive is one draw.
struct Sent {
    int draws, triangles, largest;
    bool operator==(const Sent& o) const { return draws == o.draws && triangles == o.triangles && largest == o.largest; }
};

Sent Measure(void (*draw)())
{
    // The reference stays bound to the live statistics, so the values returned are those counted
    // since the reset, from this one draw.
    BatchStats& s = g_Batch.stats;
    s = BatchStats{};
    draw();
    return {s.drawCalls, s.trianglesThisFrame, s.largestBatch};
}

TEST_F(Builder3DTest, ShapesSendTheirFansAndStrips)
{
    struct Case {
        const char* name;
        void (*draw)();
        Sent expected;
    };
    // With n steps a side strip has 2 * (n + 1) vertices and 2 * n triangles: 128 steps give 258
    // and 256. A cap fan has n triangles, so the closed cone of 4 steps sends 4 + 8 = 12. An
    // ellipsoid sends one such strip for each band, with (n + 1) / 2 bands rounded down: 5 steps
    // give 3 bands of 10 triangles.
    const Case cases[] = {
        // fans of 5 (3 triangles each) and a strip of 8 (6 triangles)
        {"closed cylinder of 3 steps", [] { GR_DrawCylinder(0, 0, 0, 10, 10, 10, -1, 1, 1, true, 3); }, {3, 12, 8}},
        {"cylinder of 2 steps uses 3", [] { GR_DrawCylinder(0, 0, 0, 10, 10, 10, -1, 1, 1, false, 2); }, {1, 6, 8}},
        {"cylinder of 500 steps uses 128", [] { GR_DrawCylinder(0, 0, 0, 10, 10, 10, -1, 1, 1, false, 500); },
         {1, 256, 258}},
        {"closed cone of 4 steps", [] { GR_DrawCone(0, 0, 0, 10, 10, 10, -1, 1, 1, true, 4); }, {2, 12, 10}},
        {"ellipsoid of 3 steps: 2 bands", [] { GR_DrawEllipsoid(0, 0, 0, 10, 10, 10, -1, 1, 1, 3); }, {2, 12, 8}},
        {"ellipsoid of 4 steps: 2 bands", [] { GR_DrawEllipsoid(0, 0, 0, 10, 10, 10, -1, 1, 1, 4); }, {2, 16, 10}},
        {"ellipsoid of 5 steps: 3 bands", [] { GR_DrawEllipsoid(0, 0, 0, 10, 10, 10, -1, 1, 1, 5); }, {3, 30, 12}},
        {"block", [] { GR_DrawBlock(0, 0, 0, 10, 10, 10, -1, 1, 1); }, {1, 12, 36}},
        {"wall", [] { GR_DrawWall(0, 0, 0, 10, 0, 10, -1, 1, 1); }, {1, 2, 4}},
        {"wall of length 0", [] { GR_DrawWall(3, 3, 0, 3, 3, 10, -1, 1, 1); }, {0, 0, 0}},
        {"floor of length 0", [] { GR_DrawFloor(3, 0, 4, 3, 10, 4, -1, 1, 1); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Sent got = Measure(c.draw);
        EXPECT_TRUE(got == c.expected) << c.name << ": draws " << got.draws << ", triangles " << got.triangles
                                       << ", largest " << got.largest;
    }
}

TEST_F(Builder3DTest, ShapesRestoreTextureRepeatEvenWhenTheyDrawNothing)
{
    // Starts from repeat switched off, so a shape that turned it on and left early, as the wall of
    // length 0 might, would be noticed.
    GR_SetTextureRepeat(false);
    GR_DrawWall(1, 1, 0, 1, 1, 5, -1, 1, 1);
    EXPECT_FALSE(GR_GetTextureRepeat());
    GR_DrawBlock(0, 0, 0, 1, 1, 1, -1, 1, 1);
    EXPECT_FALSE(GR_GetTextureRepeat());
}

// The vertices of one shape drawn into a recorder (the recorder turns fans into triangle lists).
std::vector<Vertex3D> Recorded(void (*draw)())
{
    GraphicsRecorder recorder;
    g_Primitive3D.recorder = &recorder;
    draw();
    // The recorder is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    g_Primitive3D.recorder = nullptr;
    // The vertices are copied out first, because the recorder's arrays are released with free
    // right after.
    std::vector<Vertex3D> out(recorder.triangles.vertices, recorder.triangles.vertices + recorder.triangles.count);
    std::free(recorder.triangles.vertices);
    std::free(recorder.lines.vertices);
    std::free(recorder.points.vertices);
    return out;
}

TEST_F(Builder3DTest, WallAndFloorNormals)
{
    // A wall running along +x faces -y, and the flat floor below faces +z.
    auto wall = Recorded([] { GR_DrawWall(0, 0, 0, 1, 0, 1, -1, 1, 1); });
    ASSERT_FALSE(wall.empty());
    EXPECT_FLOAT_EQ(wall[0].nx, 0);
    EXPECT_FLOAT_EQ(wall[0].ny, -1);
    EXPECT_FLOAT_EQ(wall[0].nz, 0);
    auto floor = Recorded([] { GR_DrawFloor(0, 0, 0, 1, 1, 0, -1, 1, 1); });
    ASSERT_FALSE(floor.empty());
    EXPECT_FLOAT_EQ(floor[0].nx, 0);
    EXPECT_FLOAT_EQ(floor[0].ny, 0);
    EXPECT_FLOAT_EQ(floor[0].nz, 1);
}

TEST_F(Builder3DTest, OwnColoursAreMarkedInRedAndDrawColoursClearBitZero)
{
    GR_SetColour(0x0000FF);  // red, as a script colour
    GR_SetAlpha(1);
    GR_PrimitiveBegin3D(PR_POINTLIST, -1);
    GR_Vertex3D(0, 0, 0);
    GR_Vertex3DColour(0, 0, 0, 0x102030, 0.5f);
    GR_Vertex3DColour(0, 0, 0, 0x102030, 2.0f);
    GR_Vertex3DColour(0, 0, 0, 0x102030, -1.0f);
    EXPECT_EQ(g_Primitive3D.vertices[0].colour, 0xFFFF0000u);
    // Script colours keep red in the lowest byte, so 0x102030 has red 0x30, green 0x20 and blue
    // 0x10 and is stored with red on top. Alpha 0.5 gives 127.5, cut to 0x7F; the next two
    // vertices show that alphas outside 0 to 1 are clamped.
    EXPECT_EQ(g_Primitive3D.vertices[1].colour, 0x7F312010u);  // red 0x30 with its low bit set
    EXPECT_EQ(g_Primitive3D.vertices[2].colour >> 24, 0xFFu);
    EXPECT_EQ(g_Primitive3D.vertices[3].colour >> 24, 0u);
    // Throws the collected points away instead of sending them.
    g_Primitive3D.count = 0;
}

TEST_F(Builder3DTest, TexturePageEntryMapsCoordinatesOntoItsRectangle)
{
    std::vector<uint32_t> pixels(64 * 32, 0xFFFFFFFFu);
    int page = Texture_Create(64, 32, pixels.data(), pixels.size() * 4);
    ASSERT_GE(page, 0);
    TexturePageEntry e;
    // The rectangle starts at (8, 4) and is 16 by 8 on a page of 64 by 32. Coordinate 1, 1
    // therefore maps to its far corner, 24 / 64 and 12 / 32, and not to the edge of the page.
    e.sourceX = 8, e.sourceY = 4, e.sourceWidth = 16, e.sourceHeight = 8;
    e.targetWidth = 16, e.targetHeight = 8;
    e.texture = int16_t(page);
    TexturePageEntry* entry = TexturePage_Add(e);
    int64_t handle = TexturePage_Handle(entry);
    GR_PrimitiveBegin3D(PR_POINTLIST, handle);
    GR_Vertex3DTexture(0, 0, 0, 1, 1);
    GR_Vertex3DTexture(0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(g_Primitive3D.vertices[0].u, (8.0f + 16.0f) / 64.0f);
    EXPECT_FLOAT_EQ(g_Primitive3D.vertices[0].v, (4.0f + 8.0f) / 32.0f);
    EXPECT_FLOAT_EQ(g_Primitive3D.vertices[1].u, 8.0f / 64.0f);
    // The collected vertices are dropped before the entry and then its texture go away, so nothing
    // is left to draw with them.
    g_Primitive3D.count = 0;
    TexturePage_Remove(entry);
    Texture_Delete(page);
}

} // namespace
