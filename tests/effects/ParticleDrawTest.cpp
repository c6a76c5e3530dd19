// Drawing on the offscreen device: the vertices a system writes into the batch, its order, the blend
// switches read back as pixels, the depth walk, and the shape textures of the built-in images.
#include "tests/effects/ParticleTestSupport.h"

#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <cmath>
#include <vector>

namespace {
using namespace parttest;

// Draws systems on the offscreen device and checks the result in two ways. Most geometry tests go
// through Drawn, which empties the global batch, draws one system and copies out the vertices, so
// a test can compare several draws. The blend test flushes instead and reads pixels back. The
// batch, the render states and the view depth are global, so what an earlier draw left there has
// to be flushed or put back.
class DrawTest : public ParticleDrawTest {
protected:
    void SetUp() override
    {
        ParticleDrawTest::SetUp();
        system_ = ParticleSystem_Create();
        type_ = ParticleType_Create();
        ParticleType_SetShape(type_, 2); // the square
    }
    // The vertices written since the batch was last flushed (system-memory batches).
    std::vector<Vertex24> Drawn(int32_t system)
    {
        // The flush empties the batch first, so that the copy below holds only the vertices of
        // this system.
        GraphicsFlush();
        // Method 2 keeps the batch in system memory, where its array can be read directly.
        GR_SetVertexBufferMethod(2);
        ParticleSystem_Draw(system);
        const auto* v = reinterpret_cast<const Vertex24*>(g_Batch.array);
        // A negative batch type means that no batch is open, so the count is ignored and the
        // result is empty.
        std::vector<Vertex24> out(v, v + (g_Batch.type >= 0 ? g_Batch.arrayCount : 0));
        return out;
    }
    int32_t system_ = -1, type_ = -1;
};

TEST_F(DrawTest, EveryShapeHasATextureFromTheBuiltinImages)
{
    for (int32_t shape = 0; shape < PT_SHAPE_COUNT; ++shape) {
        const Texture* t = Texture_Get(g_Effects.shapeTextures[shape]);
        ASSERT_NE(t, nullptr) << shape;
        EXPECT_EQ(t->width, 64);
        EXPECT_EQ(t->height, 64);
    }
    EXPECT_NE(Texture_Get(g_Effects.whiteTexture), nullptr);
}

TEST_F(DrawTest, AQuadIsSixVerticesAtTheTruncatedCentre)
{
    ParticleType_SetSize(type_, 0.5f, 0.5f, 0, 0);
    ParticleType_SetScale(type_, 2, 1);
    ParticleType_SetColour1(type_, 0x336699);
    ParticleType_SetAlpha1(type_, 0.5f);
    // The offset is added before the cut to whole pixels: 20.5 + 0.75 = 21.25 gives 21, whereas
    // cutting first would give 20. In y, 10.9 gives 10, not 11.
    ParticleSystem_SetPosition(system_, 0.75f, 0);
    g_Graphics.view.depth = 7; // the drawing depth as the room draw pass leaves it
    ParticleSystem_CreateParticles(system_, 20.5f, 10.9f, type_, 1);
    std::vector<Vertex24> v = Drawn(system_);
    ASSERT_EQ(v.size(), 6u);
    // Centre (21, 10); half sizes 32 x 2 x 0.5 = 32 and 16.
    const float x[6] = {-11, 53, 53, 53, -11, -11}, y[6] = {-6, -6, 26, 26, 26, -6};
    // The corners run top left, top right, bottom right, then bottom right, bottom left, top left:
    // two triangles that share a diagonal.
    const float u[6] = {0, 1, 1, 1, 0, 0}, tv[6] = {0, 0, 1, 1, 1, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[i].x, x[i]) << i;
        EXPECT_EQ(v[i].y, y[i]) << i;
        EXPECT_EQ(v[i].u, u[i]) << i;
        EXPECT_EQ(v[i].v, tv[i]) << i;
        EXPECT_EQ(v[i].z, 7);
        // The type's colour has red in its low byte, and the vertex has it above green and blue,
        // so 0x336699 turns into 996633. Alpha is 0.5 x 255 = 127.5, cut to 127 or 0x7F.
        EXPECT_EQ(v[i].colour, 0x7F996633u); // alpha 127, then red, green, blue
    }
    // The view depth is global and would otherwise carry over into later tests.
    g_Graphics.view.depth = 0;
}

TEST_F(DrawTest, ARotatedQuadTurnsItsCornersAboutTheCentre)
{
    ParticleType_SetSize(type_, 0.25f, 0.25f, 0, 0);
    for (float degrees : {30.0f, 90.0f, -45.0f}) {
        ParticleSystem_ClearParticles(system_);
        ParticleType_SetOrientation(type_, degrees, degrees, 0, 0, false);
        ParticleSystem_CreateParticles(system_, 32, 24, type_, 1);
        std::vector<Vertex24> v = Drawn(system_);
        ASSERT_EQ(v.size(), 6u);
        // Screen y grows downward, so positive angles turn counterclockwise as seen. At 90 degrees
        // the corner (-8, -8) goes from (24, 16) to (24, 32), from top left to bottom left.
        double a = degrees * 0.017453292, c = std::cos(a), s = std::sin(a);
        const double dx[6] = {-8, 8, 8, 8, -8, -8}, dy[6] = {-8, -8, 8, 8, 8, -8};
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(v[i].x, 32 + dx[i] * c + dy[i] * s, 1e-4) << degrees << " " << i;
            EXPECT_NEAR(v[i].y, 24 - dx[i] * s + dy[i] * c, 1e-4) << degrees << " " << i;
        }
    }
}

TEST_F(DrawTest, NewestFirstWhenOldToNewIsOff)
{
    // Half a side is 32 x 0.1 = 3.2, so the quads around x = 10 and x = 40 lie wholly on either
    // side of the 20 used below.
    ParticleType_SetSize(type_, 0.1f, 0.1f, 0, 0);
    ParticleSystem_CreateParticles(system_, 10, 10, type_, 1);
    ParticleSystem_CreateParticles(system_, 40, 10, type_, 1);
    std::vector<Vertex24> oldest = Drawn(system_);
    ParticleSystem_SetDrawOrder(system_, false);
    std::vector<Vertex24> newest = Drawn(system_);
    ASSERT_EQ(newest.size(), 12u);
    EXPECT_LT(oldest[0].x, 20);
    EXPECT_GT(newest[0].x, 20);
    // Vertex 6 starts the second quad, which must now be the older particle.
    EXPECT_LT(newest[6].x, 20);
}

TEST_F(DrawTest, SkippedParticlesWriteNothing)
{
    int32_t unmade = ParticleType_Create();
    ParticleType_SetShape(unmade, 14);
    ParticleSystem_CreateParticles(system_, 10, 10, unmade, 1);
    // No update runs in this test, so the particle with life 0 is still in the list and the
    // drawing itself has to skip it.
    ParticleType_SetLife(type_, 0, 0);
    ParticleSystem_CreateParticles(system_, 10, 10, type_, 1);
    // A sprite index that names no sprite draws the shape instead.
    int32_t spriteless = ParticleType_Create();
    ParticleType_SetShape(spriteless, 2);
    ParticleType_SetSprite(spriteless, 77, true, false, false);
    ParticleSystem_CreateParticles(system_, 10, 10, spriteless, 1);
    int32_t gone = ParticleType_Create();
    ParticleSystem_CreateParticles(system_, 10, 10, gone, 1);
    ParticleType_Delete(gone);
    // Four particles are in the system, but only the one with the missing sprite draws, which
    // makes one quad of six vertices.
    EXPECT_EQ(Drawn(system_).size(), 6u);
}

// Over a grey back buffer, a white half-transparent square is 0xBF grey when blended normally and white
// when added.
TEST_F(DrawTest, BlendReturnsToNormalAfterAnAdditiveParticleAndAfterTheSystem)
{
    GR_D3D_Clear(0xFF808080u, 1.0f, 0, 7);
    int32_t additive = ParticleType_Create();
    for (int32_t t : {type_, additive}) {
        ParticleType_SetShape(t, 2);
        ParticleType_SetSize(t, 0.125f, 0.125f, 0, 0);
        ParticleType_SetAlpha1(t, 0.5f);
    }
    ParticleType_SetBlend(additive, true);
    // The additive particle comes first so that the normal ones after it show whether blending was
    // switched back within the same system.
    ParticleSystem_CreateParticles(system_, 8, 8, additive, 1);
    ParticleSystem_CreateParticles(system_, 24, 8, type_, 1);
    ParticleSystem_CreateParticles(system_, 40, 8, type_, 1);
    ParticleSystem_Draw(system_);
    EXPECT_EQ(g_States.GetRenderState(GPURS_DestBlend), 6); // normal again after the system
    GraphicsFlush();
    // Alpha is 127. Adding gives 128 + 127 = 255, full white. Normal blending gives about 127 +
    // 128 x 128 / 255 = 191, which is 0xBF.
    EXPECT_EQ(PixelAt(8, 8) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NEAR(int(PixelAt(24, 8) & 0xFF), 0xBF, 1);
    EXPECT_NEAR(int(PixelAt(40, 8) & 0xFF), 0xBF, 1);
    EXPECT_EQ(PixelAt(56, 8) & 0xFF, 0x80u);
}

TEST_F(DrawTest, DepthWalkCoversSystemsThatDrawAutomatically)
{
    int32_t second = ParticleSystem_Create(), third = ParticleSystem_Create(), hidden = ParticleSystem_Create();
    ParticleSystem_SetDepth(system_, 50);
    ParticleSystem_SetDepth(second, -20);
    ParticleSystem_SetDepth(third, 50.005f);
    ParticleSystem_SetDepth(hidden, 500);
    ParticleSystem_SetAutomaticDraw(hidden, false);
    // The hidden system at 500 is deeper but does not draw automatically, so the walk must not
    // start there.
    EXPECT_FLOAT_EQ(float(ParticleSystem_MaxDepth()), 50.005f);
    // The next depth is strictly below the one passed in, so a walk from 50.005 goes to 50, then
    // -20, and ends at -1e9, which stands for no further system.
    EXPECT_EQ(ParticleSystem_NextDepthBelow(50.005f), 50);
    EXPECT_EQ(ParticleSystem_NextDepthBelow(50), -20);
    EXPECT_EQ(ParticleSystem_NextDepthBelow(-20), -1e9);
    // Depth 50 draws both systems within 0.01 of it, in index order; the hidden one only when asked.
    ParticleSystem_CreateParticles(system_, 10, 10, type_, 1);
    ParticleSystem_CreateParticles(third, 40, 10, type_, 1);
    ParticleSystem_CreateParticles(hidden, 25, 10, type_, 1);
    GraphicsFlush();
    GR_SetVertexBufferMethod(2);
    ParticleSystem_DrawAtDepth(50);
    ASSERT_EQ(g_Batch.arrayCount, 12);
    EXPECT_LT(reinterpret_cast<const Vertex24*>(g_Batch.array)[0].x, 20);
    ParticleSystem_DrawIfAutomatic(hidden);
    // The count is still the 12 vertices of the two visible quads, so the automatic path added
    // nothing for the hidden system.
    EXPECT_EQ(g_Batch.arrayCount, 12);
    EXPECT_EQ(Drawn(hidden).size(), 6u); // part_system_drawit's path
    ParticleSystem_Delete(system_);
    ParticleSystem_Delete(third);
    ParticleSystem_Delete(second);
    // The hidden system still exists, yet the walk sees nothing.
    EXPECT_EQ(ParticleSystem_MaxDepth(), -1e9);
}

TEST_F(DrawTest, DrawingKeepsTheInterpolationSetting)
{
    GR_SetInterpolation(false);
    ParticleSystem_CreateParticles(system_, 10, 10, type_, 1);
    ParticleSystem_Draw(system_);
    EXPECT_FALSE(GR_GetInterpolation());
    // Both settings are tried, since a draw that always left the same one behind would pass with
    // just one of them.
    GR_SetInterpolation(true);
    ParticleSystem_Draw(system_);
    EXPECT_TRUE(GR_GetInterpolation());
}

} // namespace
