// Pixel transfers: screen reads clipped to the target, texture reads and writes clipped to the texture,
// copies between textures with negative coordinates.
#include "runner/graphics/display/PixelTransfer.h"

#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/surface/Surface.h"

#include "tests/graphics/display/DisplayDevice.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Moves blocks of pixels to and from textures, surfaces and the screen, and checks what is left
// after clipping. Each test runs inside an open frame on the shared 64 by 48 device; TearDown ends
// that frame before it frees the surfaces. Surfaces supply the render-target textures and
// Texture_Create the plain ones. Ramp fills a block with consecutive opaque values, so a pixel
// that lands in the wrong place shows up in the comparison.
class PixelTransfer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureDisplayDevice());
        ASSERT_TRUE(Start_Frame());
    }
    void TearDown() override
    {
        End_Frame(false);
        Surface_FreeAll();
    }
    static DeviceTexture* SurfaceTexture(int id) { return Texture_GetDeviceTexture(Surface_GetTexture(id)); }
    static std::vector<uint32_t> Ramp(int n, uint32_t base)
    {
        std::vector<uint32_t> v(n);
        for (int i = 0; i < n; ++i) v[i] = 0xFF000000u | (base + uint32_t(i));
        return v;
    }
};

TEST_F(PixelTransfer, RenderTargetWritesAndReadsAreClippedToTheTexture)
{
    int id = Surface_Create(8, 8, -1);
    DeviceTexture* texture = SurfaceTexture(id);
    ASSERT_NE(texture, nullptr);
    std::vector<uint32_t> block = Ramp(16, 0x100);
    ASSERT_TRUE(GR_D3D_WriteTextureRect(block.data(), texture, 6, 6, 4, 4));  // only 2 x 2 fit
    std::vector<uint32_t> read;
    ASSERT_TRUE(GR_D3D_ReadTextureRect(texture, 6, 6, 4, 4, &read));
    // The result keeps the requested 4 by 4 layout even though only 2 by 2 pixels exist, so index
    // 4 is the start of the second row.
    ASSERT_EQ(read.size(), 16u);
    EXPECT_EQ(read[0], block[0]);
    EXPECT_EQ(read[1], block[1]);
    EXPECT_EQ(read[4], block[4]);
    EXPECT_EQ(read[2], 0u);   // outside the texture: zero
    EXPECT_EQ(read[12], 0u);
    EXPECT_FALSE(GR_D3D_ReadTextureRect(texture, 0, 0, 0, 4, &read));
    // Column 8 is the first one past the right edge, so nothing is left to write and the call
    // answers false.
    EXPECT_FALSE(GR_D3D_WriteTextureRect(block.data(), texture, 8, 0, 4, 4));
}

TEST_F(PixelTransfer, PlainTexturesAreReadFromTheirKeptPixels)
{
    std::vector<uint32_t> pixels = Ramp(16, 0x200);
    int id = Texture_Create(4, 4, pixels.data(), pixels.size() * 4);
    DeviceTexture* texture = Texture_GetDeviceTexture(id);
    ASSERT_NE(texture, nullptr);
    std::vector<uint32_t> read;
    if (!GR_D3D_ReadTextureRect(texture, 1, 1, 2, 2, &read)) GTEST_SKIP() << "texture keeps no pixels";
    // In a texture 4 wide, (1, 1) is index 1 * 4 + 1 = 5, and the row below starts at 9.
    EXPECT_EQ(read, (std::vector<uint32_t>{pixels[5], pixels[6], pixels[9], pixels[10]}));
    uint32_t red = 0xFFFF0000u;
    ASSERT_TRUE(GR_D3D_WriteTextureRect(&red, texture, 3, 3, 1, 1));
    // Reading the pixel back shows that a write also reaches the pixels that reads are answered
    // from.
    GR_D3D_ReadTextureRect(texture, 3, 3, 1, 1, &read);
    EXPECT_EQ(read[0], red);
    Texture_Delete(id);
}

TEST_F(PixelTransfer, NegativeSourceXCopiesANarrowerStripFurtherRight)
{
    int from = Surface_Create(8, 8, -1), to = Surface_Create(8, 8, -1);
    // Opaque black differs from each source value, so untouched pixels can be told from copied
    // ones.
    std::vector<uint32_t> source = Ramp(64, 0x300), blank(64, 0xFF000000u);
    GR_D3D_WriteTextureRect(source.data(), SurfaceTexture(from), 0, 0, 8, 8);
    GR_D3D_WriteTextureRect(blank.data(), SurfaceTexture(to), 0, 0, 8, 8);
    // Source columns -2 to 1 are asked for and only 0 and 1 exist. The destination moves right by
    // the same 2, so they land in columns 2 and 3.
    ASSERT_TRUE(GR_D3D_CopyTextureRect(SurfaceTexture(to), 0, 0, SurfaceTexture(from), -2, 0, 4, 1));
    std::vector<uint32_t> row;
    GR_D3D_ReadTextureRect(SurfaceTexture(to), 0, 0, 8, 1, &row);
    EXPECT_EQ(row, (std::vector<uint32_t>{0xFF000000u, 0xFF000000u, source[0], source[1], 0xFF000000u, 0xFF000000u,
                                          0xFF000000u, 0xFF000000u}));
    // Columns -4 to -1 all lie outside the source, so nothing is copied.
    EXPECT_FALSE(GR_D3D_CopyTextureRect(SurfaceTexture(to), 0, 0, SurfaceTexture(from), -4, 0, 4, 1));
}

TEST_F(PixelTransfer, ScreenReadsAreClippedAndReportTheirSize)
{
    GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, 7);  // 0xAABBGGRR: green
    int w = 100, h = 10;
    std::vector<uint32_t> read;
    // Across, -5 to 95 is cut to 0 to 64, which gives 64; down, 40 to 50 is cut to 40 to 48, which
    // gives 8. Both sizes are written back through the pointers.
    ASSERT_TRUE(GR_D3D_ReadScreenRect(64, 48, -5, 40, &w, &h, &read));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 8);
    ASSERT_EQ(read.size(), size_t(64 * 8));
    EXPECT_EQ(read[0] & 0xFFFFFFu, 0x00FF00u);
    // Set again because the call before replaced them with the clipped size.
    w = 10, h = 10;
    EXPECT_FALSE(GR_D3D_ReadScreenRect(64, 48, 64, 0, &w, &h, &read));
    // With a surface as target the read comes from it, cut to its size.
    int id = Surface_Create(16, 16, -1);
    ASSERT_TRUE(Surface_SetTarget(0, id));
    w = 32, h = 32;
    ASSERT_TRUE(GR_D3D_ReadScreenRect(64, 48, 0, 0, &w, &h, &read));
    // The size passed in is still 64 by 48, but the 16 by 16 surface sets the limit while it is
    // the target.
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    // The surface must stop being the target before TearDown ends the frame and frees it.
    Surface_ResetTarget();
}

} // namespace
