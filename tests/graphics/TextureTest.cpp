// Device textures: power-of-two sizes, the "RAW " and PNG page forms, bad images, and a lost device.
#include "GraphicsFixture.h"

#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"

#include <png.h>

#include <cstring>

namespace {

// Writes the low byte first whatever the machine's own order: 300 (0x12C) becomes 2C 01 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// A "RAW " block of one colour given as R, G, B, A bytes (format 0) or as one 16-bit value (format 1).
std::vector<uint8_t> RawBlock(uint32_t width, uint32_t height, uint32_t format, const std::vector<uint8_t>& pixel)
{
    std::vector<uint8_t> out = {'R', 'A', 'W', ' '};
    PutU32(out, width);
    PutU32(out, height);
    PutU32(out, format);
    // The count is a 32-bit product that may wrap: 0x7FFFFFFF squared leaves 1, so the huge case
    // below, with its empty pixel, stays a bare 16-byte header instead of filling memory.
    for (uint32_t i = 0; i < width * height; ++i) out.insert(out.end(), pixel.begin(), pixel.end());
    return out;
}

// A PNG of 8-bit RGBA pixels (R, G, B, A bytes).
std::vector<uint8_t> Png(int width, int height, const std::vector<uint8_t>& rgba)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no memory given, libpng only works out how many bytes are needed. The second call
    // writes them and sets size to the length really used, to which the vector is then cut.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr));
    out.resize(size);
    return out;
}

} // namespace

TEST_F(GraphicsTest, PageOfThreeHundredByTwoHundredSitsOnAPowerOfTwoTexture)
{
    auto raw = RawBlock(300, 200, 0, {0xFF, 0x00, 0x00, 0xFF});
    int id = Texture_LoadPage(raw.data(), raw.size(), 0);
    ASSERT_GE(id, 0);
    DeviceTexture* record = Texture_GetDeviceTexture(id);
    // Each side goes up to the next power of two, 300 to 512 and 200 to 256. The page fills only
    // part of the texture, so texture coordinates have to be scaled by the fractions checked
    // below.
    EXPECT_EQ(record->Width(), 512);
    EXPECT_EQ(record->Height(), 256);
    EXPECT_FLOAT_EQ(Texture_GetWidth(id), 300.0f / 512.0f);
    EXPECT_FLOAT_EQ(Texture_GetHeight(id), 200.0f / 256.0f);
    EXPECT_FLOAT_EQ(Texture_Get(id)->oneOverWidth * 150, 150.0f / 512.0f);  // u of page x 150
    // An id that names no texture gives the full width, 1.
    EXPECT_FLOAT_EQ(Texture_GetWidth(-5), 1.0f);
    // Drawing the page's used part shows the block's red (R, G, B, A bytes turned into device order).
    DrawQuad(record, 0, 0, 8, 8, 0xFFFFFFFFu, 0, 0, Texture_GetWidth(id), Texture_GetHeight(id));
    GraphicsFlush();
    EXPECT_EQ(PixelAt(4, 4), 0xFFFF0000u);
    Texture_Delete(id);

    // This setting is shared by the whole test program and is put back at the end, or later tests
    // would find their textures not yet made. With it on, the page keeps its own size and its used
    // fraction is 1.
    g_TextureSettings.onDemand = true;
    id = Texture_LoadPage(raw.data(), raw.size(), 0);
    ASSERT_GE(id, 0);
    record = Texture_GetDeviceTexture(id);
    EXPECT_EQ(record->Width(), 300);
    EXPECT_EQ(record->Height(), 200);
    EXPECT_EQ(record->texture, nullptr);  // made at first use
    EXPECT_FLOAT_EQ(Texture_GetWidth(id), 1.0f);
    // Binding the record is what makes its device texture. Unloading drops that texture again
    // while the record itself stays, until Texture_Delete.
    GR_D3D_SetTexture(0, record);
    EXPECT_NE(record->texture, nullptr);
    GR_D3D_UnloadTexture(record);
    EXPECT_EQ(record->texture, nullptr);
    Texture_Delete(id);
    g_TextureSettings.onDemand = false;
}

TEST_F(GraphicsTest, UnloadWhileCreatedAtOnceDoesNothing)
{
    const uint32_t white = 0xFFFFFFFFu;
    int id = Texture_Create(1, 1, &white, 4);
    DeviceTexture* record = Texture_GetDeviceTexture(id);
    // On-demand creation is off here, so the texture was made along with the record, and unloading
    // must leave it in place.
    GR_D3D_UnloadTexture(record);
    EXPECT_NE(record->texture, nullptr);
    Texture_Delete(id);
}

TEST_F(GraphicsTest, SixteenBitRawBlockKeepsItsColour)
{
    // Nibbles reversed: 0x00FF (alpha in the low nibble, then red) becomes ARGB4444 0xFF00, opaque red.
    auto raw = RawBlock(4, 4, 1, {0xFF, 0x00});
    int id = Texture_LoadPage(raw.data(), raw.size(), 0);
    ASSERT_GE(id, 0);
    DrawQuad(Texture_GetDeviceTexture(id), 0, 0, 8, 8);
    GraphicsFlush();
    // Each 4-bit channel is widened to 8 bits with its full value kept, so 0xF reads back as 0xFF.
    EXPECT_EQ(PixelAt(4, 4), 0xFFFF0000u);
    Texture_Delete(id);
}

TEST_F(GraphicsTest, PngPageDrawsItsPixels)
{
    // 2x2: red, green / blue, half-transparent white.
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    auto png = Png(2, 2, rgba);
    int id = Texture_LoadPage(png.data(), png.size(), 0);
    ASSERT_GE(id, 0);
    // Point filtering keeps the four colours unmixed. Each texel covers 4 x 4 pixels of the quad,
    // so pixels 1 and 6 fall in different texels on both axes.
    GR_SetInterpolation(false);
    DrawQuad(Texture_GetDeviceTexture(id), 0, 0, 8, 8);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(1, 1), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(6, 1), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(1, 6), 0xFF0000FFu);
    // White with alpha 128 over the black back buffer gives 255 x 128 / 255 = 128.
    EXPECT_NEAR(int(PixelAt(6, 6) & 0xFF), 128, 1);
    Texture_Delete(id);
}

TEST_F(GraphicsTest, BadPageImagesAreRefused)
{
    std::vector<uint8_t> rgba(16, 0xFF);
    auto png = Png(2, 2, rgba);
    auto truncatedPng = std::vector<uint8_t>(png.begin(), png.begin() + long(png.size() / 2));
    auto corruptPng = png;
    // The signature (8 bytes) and the IHDR chunk (25 bytes) end at byte 33, so the header stays
    // good and the damage lies in what follows it.
    std::memset(corruptPng.data() + 40, 0xAB, 8);
    // The whole block is 16 + 8 x 8 x 4 = 272 bytes; the short-pixels case drops one byte, so the
    // length must be checked against the exact size.
    auto raw = RawBlock(8, 8, 0, {1, 2, 3, 4});
    struct Case {
        const char*          name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"RAW format 2", RawBlock(4, 4, 2, {0, 0, 0, 0})},
        {"RAW short pixels", std::vector<uint8_t>(raw.begin(), raw.end() - 1)},
        {"RAW short header", {'R', 'A', 'W', ' ', 1, 0, 0}},
        {"RAW zero width", RawBlock(0, 4, 0, {})},
        {"RAW huge size", RawBlock(0x7FFFFFFF, 0x7FFFFFFF, 0, {})},
        {"PNG truncated", truncatedPng},
        {"PNG corrupt", corruptPng},
        {"PNG signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"unknown", {'J', 'U', 'N', 'K', 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texture_LoadPage(c.bytes.data(), c.bytes.size(), 0), -1) << c.name;
}

TEST_F(GraphicsTest, LostDeviceResetRemakesDefaultPoolTextures)
{
    auto raw = RawBlock(4, 4, 0, {0x00, 0x00, 0xFF, 0xFF});  // blue
    int page = Texture_LoadPage(raw.data(), raw.size(), 0);
    std::vector<uint32_t> pixels(4, 0xFF00FF00u);  // green
    int made = Texture_Create(2, 2, pixels.data(), pixels.size() * 4);
    ASSERT_GE(page, 0);
    ASSERT_GE(made, 0);
    DeviceTexture* pageRecord = Texture_GetDeviceTexture(page);
    DeviceTexture* madeRecord = Texture_GetDeviceTexture(made);
    // The page has to be in the default pool, since those are the textures a lost device takes
    // with it; otherwise the test would show nothing.
    ASSERT_TRUE(pageRecord->flags & DeviceTexture_PoolDefault);
    // Ends the frame that SetUp began, because the loss is only found when a frame starts. The
    // frame started below is the one TearDown ends.
    End_Frame(false);

    int resets = Device_ResetCount();
    Device_SimulateLost();
    EXPECT_TRUE(Device_TextureLost(pageRecord->texture));
    ASSERT_TRUE(Start_Frame());  // finds the device lost and resets it
    EXPECT_EQ(Device_ResetCount(), resets + 1);
    EXPECT_FALSE(Device_TextureLost(pageRecord->texture));
    EXPECT_FALSE(Device_TextureLost(madeRecord->texture));

    // The projection and the clear from SetUp came before the reset, so both are made again for
    // the new frame.
    SetPixelProjection(kWidth, kHeight);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    // The records were fetched before the loss and are used again here, so they must outlive the
    // reset. Reading the colours back shows that the contents were restored as well, not only the
    // texture objects.
    DrawQuad(pageRecord, 0, 0, 8, 8);
    DrawQuad(madeRecord, 10, 0, 18, 8);
    DrawQuad(g_GraphicsDevice.whiteTexture, 20, 0, 28, 8);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(4, 4), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(14, 4), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(24, 4), 0xFFFFFFFFu);
    Texture_Delete(page);
    Texture_Delete(made);
}
