// Vertex batching: runs of one texture and state share a draw call; any change flushes first.
#include "GraphicsFixture.h"

#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsReset.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/surface/Surface.h"

namespace {

int MakeTexture(uint32_t argb)
{
    std::vector<uint32_t> pixels(16 * 16, argb);
    return Texture_Create(16, 16, pixels.data(), pixels.size() * 4);
}

class BatchTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        page = MakeTexture(0xFFFFFFFFu);
        other = MakeTexture(0xFFFF0000u);  // red
        startTriangles = g_Batch.stats.trianglesThisFrame;
    }
    void TearDown() override
    {
        GraphicsFlush();
        Texture_Delete(page);
        Texture_Delete(other);
        GraphicsTest::TearDown();
    }
    DeviceTexture* Page() { return Texture_GetDeviceTexture(page); }
    int page = -1, other = -1, startTriangles = 0;
};

} // namespace

TEST_F(BatchTest, TwoQuadsOfOnePageAreOneDrawCall)
{
    DrawQuad(Page(), 0, 0, 8, 8);
    DrawQuad(Page(), 10, 0, 18, 8);
    EXPECT_EQ(Device_DrawCalls(), 0);  // nothing drawn until something breaks the run
    GraphicsFlush();
    EXPECT_EQ(Device_DrawCalls(), 1);
    EXPECT_EQ(g_Batch.stats.trianglesThisFrame - startTriangles, 4);
    EXPECT_EQ(PixelAt(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(14, 4), 0xFFFFFFFFu);
}

TEST_F(BatchTest, BlendModeChangeBetweenQuadsMakesTwoCalls)
{
    DrawQuad(Page(), 0, 0, 8, 8, 0x80FFFFFFu);
    GR_SetBlendMode(1);  // additive
    EXPECT_EQ(Device_DrawCalls(), 0);
    DrawQuad(Page(), 10, 0, 18, 8, 0x80FFFFFFu);
    // The first quad was drawn with the normal pair before the new state was applied.
    EXPECT_EQ(Device_DrawCalls(), 1);
    EXPECT_EQ(g_States.DeviceRenderValue(GPURS_DestBlend), 2);
    GraphicsFlush();
    EXPECT_EQ(Device_DrawCalls(), 2);
}

TEST_F(BatchTest, TextureChangeFlushesTheBatch)
{
    DrawQuad(Page(), 0, 0, 8, 8);
    DrawQuad(Texture_GetDeviceTexture(other), 10, 0, 18, 8);
    EXPECT_EQ(Device_DrawCalls(), 1);
    GraphicsFlush();
    EXPECT_EQ(Device_DrawCalls(), 2);
    EXPECT_EQ(PixelAt(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(14, 4), 0xFFFF0000u);  // the second texture's red, not the first's white
}

TEST_F(BatchTest, TargetChangeFlushesTheBatch)
{
    // The quad batched for the screen reaches the screen, not the surface set after it, and the one batched
    // for the surface stays in the surface when the screen comes back.
    int surface = Surface_Create(16, 16, -1);
    ASSERT_GE(surface, 0);
    DrawQuad(Page(), 0, 0, 8, 8);
    ASSERT_TRUE(Surface_SetTarget(0, surface));
    EXPECT_EQ(Device_DrawCalls(), 1);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    DrawQuad(Texture_GetDeviceTexture(other), 0, 0, 4, 4);
    ASSERT_TRUE(Surface_ResetTarget());
    EXPECT_EQ(Device_DrawCalls(), 2);
    EXPECT_EQ(PixelAt(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(2, 2), 0xFFFFFFFFu);  // the surface's red quad never reached the screen
    std::vector<uint32_t> pixels;
    ASSERT_TRUE(Surface_ReadPixels(surface, 0, 0, 16, 16, &pixels));
    EXPECT_EQ(pixels[2 * 16 + 2], 0xFFFF0000u);
    EXPECT_EQ(pixels[6 * 16 + 6], 0xFF000000u);
    Surface_Free(surface, false);
}

TEST_F(BatchTest, StripsAreNeverContinued)
{
    for (int i = 0; i < 2; ++i) {
        auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLESTRIP, Page(), 24, 4));
        ASSERT_NE(v, nullptr);
        float x = float(i * 10);
        v[0] = {x, 0, 0, 0xFFFFFFFFu, 0, 0};
        v[1] = {x + 8, 0, 0, 0xFFFFFFFFu, 1, 0};
        v[2] = {x, 8, 0, 0xFFFFFFFFu, 0, 1};
        v[3] = {x + 8, 8, 0, 0xFFFFFFFFu, 1, 1};
    }
    GraphicsFlush();
    EXPECT_EQ(Device_DrawCalls(), 2);
    EXPECT_EQ(PixelAt(14, 4), 0xFFFFFFFFu);
}

TEST_F(BatchTest, UnallocatedVerticesAreNotDrawn)
{
    DrawQuad(Page(), 0, 0, 8, 8);
    auto* v = static_cast<Vertex24*>(GR_AllocVerts(PR_TRIANGLELIST, Page(), 24, 12));
    ASSERT_NE(v, nullptr);
    for (int i = 0; i < 6; ++i) v[i] = {20, 20, 0, 0xFFFFFFFFu, 0, 0};  // a degenerate quad written...
    GR_UnallocVerts(6);                                                 // ...and the unused half returned
    GraphicsFlush();
    EXPECT_EQ(g_Batch.stats.trianglesThisFrame - startTriangles, 4);
}

TEST_F(BatchTest, EveryMethodDrawsTheSameRun)
{
    for (int method : {0, 1, 2}) {
        GR_SetVertexBufferMethod(method);
        Device_ResetDrawCalls();
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        DrawQuad(Page(), 0, 0, 8, 8);
        DrawQuad(Page(), 10, 0, 18, 8);
        GraphicsFlush();
        EXPECT_EQ(Device_DrawCalls(), 1) << "method " << method;
        EXPECT_EQ(PixelAt(14, 4), 0xFFFFFFFFu) << "method " << method;
    }
    GR_SetVertexBufferMethod(0);
}

TEST_F(BatchTest, ThePassResetDrawsAQueuedRunWithItsOwnMethodBeforePuttingTheMethodBack)
{
    for (int method : {1, 2}) {
        SCOPED_TRACE(method);
        GR_SetVertexBufferMethod(method);
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        DrawQuad(Page(), 0, 0, 8, 8); // queued, not yet drawn
        Graphics_Reset();
        EXPECT_EQ(g_Graphics.vertexBufferMethod.value, 0);
        EXPECT_EQ(PixelAt(4, 4), 0xFFFFFFFFu);
        SetPixelProjection(kWidth, kHeight);
        DrawQuad(Page(), 10, 0, 18, 8, 0xFFFF0000u); // the next game's run, on the ring buffer
        GraphicsFlush();
        EXPECT_EQ(PixelAt(14, 4), 0xFFFF0000u);
    }
}

TEST_F(BatchTest, LargeRequestsGrowTheBuffers)
{
    // 20,000 vertices of 36 bytes: the ring buffer grows from 294,912 bytes, doubled twice.
    ASSERT_NE(GR_AllocVerts(PR_TRIANGLELIST, nullptr, 36, 20000), nullptr);
    GR_UnallocVerts(20000);
    GraphicsFlush();
    EXPECT_EQ(g_Batch.singleSize, 1179648);
    GR_SetVertexBufferMethod(2);
    ASSERT_NE(GR_AllocVerts(PR_TRIANGLELIST, nullptr, 36, 20000), nullptr);
    GR_UnallocVerts(20000);
    GraphicsFlush();
    EXPECT_EQ(g_Batch.arrayCapacity, 1179648);
    GR_SetVertexBufferMethod(0);
    EXPECT_EQ(GR_AllocVerts(PR_TRIANGLELIST, nullptr, 24, GR_MaxBatchVertices() + 1), nullptr);
}

TEST_F(BatchTest, FreedTextureLeavesTheBatch)
{
    int doomed = MakeTexture(0xFFFFFFFFu);
    DrawQuad(Texture_GetDeviceTexture(doomed), 0, 0, 8, 8);
    Texture_Delete(doomed);
    EXPECT_EQ(g_Batch.texture, nullptr);
    GraphicsFlush();  // draws untextured, never through the freed record
    EXPECT_EQ(Device_DrawCalls(), 1);
}
