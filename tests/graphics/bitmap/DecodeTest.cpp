// Run-time image decoders: PNG colour types, JPEG and GIF, and malformed data of each.
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/bitmap/ImageDecode.h"
#include "tools/datafile/ImageWriter.h"

#include <gtest/gtest.h>
#include <png.h>

using namespace datafile;

namespace {

std::vector<uint32_t> DecodePng(const std::vector<uint8_t>& file, int32_t* w, int32_t* h)
{
    const uint32_t* p = PNG_LoadScaled(file.data(), file.size(), w, h, false);
    std::vector<uint32_t> out;
    if (p) out.assign(p, p + size_t(*w) * size_t(*h));
    PNG_Release();
    return out;
}

TEST(PngDecode, ColourTypesComeOutAsArgb)
{
    int32_t w, h;
    // RGBA: byte order R, G, B, A becomes 0xAARRGGBB.
    auto rgba = DecodePng(EncodePng(2, 1, {0x10, 0x20, 0x30, 0x40, 0xFF, 0x00, 0x80, 0xFF}, PNG_FORMAT_RGBA), &w, &h);
    ASSERT_EQ(rgba.size(), 2u);
    EXPECT_EQ(rgba[0], 0x40102030u);
    EXPECT_EQ(rgba[1], 0xFFFF0080u);
    // Grey: red = green = blue, opaque.
    auto grey = DecodePng(EncodePng(1, 2, {0x00, 0x7F}, PNG_FORMAT_GRAY), &w, &h);
    ASSERT_EQ(grey.size(), 2u);
    EXPECT_EQ(grey[0], 0xFF000000u);
    EXPECT_EQ(grey[1], 0xFF7F7F7Fu);
    // RGB without alpha: opaque.
    auto rgb = DecodePng(EncodePng(1, 1, {1, 2, 3}, PNG_FORMAT_RGB), &w, &h);
    EXPECT_EQ(rgb.at(0), 0xFF010203u);
    // Palette with a transparency entry keeps its per-entry alpha; without one it is opaque.
    auto withTrns = DecodePng(EncodePalettePng(2, 1, {0, 1}, {255, 0, 0, 255, 0, 0, 255, 0x40}), &w, &h);
    ASSERT_EQ(withTrns.size(), 2u);
    EXPECT_EQ(withTrns[0], 0xFFFF0000u);
    EXPECT_EQ(withTrns[1], 0x400000FFu);
    auto opaque = DecodePng(EncodePalettePng(2, 1, {1, 0}, {255, 0, 0, 255, 0, 255, 0, 255}), &w, &h);
    ASSERT_EQ(opaque.size(), 2u);
    EXPECT_EQ(opaque[0], 0xFF00FF00u);
    EXPECT_EQ(opaque[1], 0xFFFF0000u);
}

TEST(PngDecode, SixteenBitImagesAreCutToEightBits)
{
    int32_t w, h;
    auto pixels = DecodePng(EncodePng16(3, 2, 0xFFFF, 0, 0, 0xFFFF), &w, &h);
    ASSERT_EQ(w, 3);
    ASSERT_EQ(h, 2);
    EXPECT_EQ(pixels.at(5), 0xFFFF0000u);
}

TEST(PngDecode, MalformedDataFailsWithMinusOneSizes)
{
    auto good = EncodePng(4, 4, std::vector<uint8_t>(64, 0xAA), PNG_FORMAT_RGBA);
    std::vector<std::vector<uint8_t>> bad = {
        {},
        {0x89, 'P', 'N', 'G'},
        std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2), // cut inside the image data
        std::vector<uint8_t>(good.begin(), good.begin() + 20),               // cut inside the header
    };
    std::vector<uint8_t> corrupt = good;
    corrupt[corrupt.size() / 2] ^= 0xFF; // CRC no longer matches
    bad.push_back(corrupt);
    for (const auto& file : bad) {
        int32_t w = 0, h = 0;
        EXPECT_EQ(PNG_LoadScaled(file.data(), file.size(), &w, &h, false), nullptr);
        EXPECT_EQ(w, -1);
        EXPECT_EQ(h, -1);
        PNG_Release();
        EXPECT_FALSE(PNG_GetSize(file.data(), file.size(), &w, &h, false));
    }
}

TEST(PngDecode, SharedReaderAndSizeQuery)
{
    auto a = EncodePng(6, 2, std::vector<uint8_t>(48, 0x11), PNG_FORMAT_RGBA);
    auto b = EncodePng(1, 1, {9, 9, 9, 9}, PNG_FORMAT_RGBA);
    int32_t w, h;
    const uint32_t* first = PNG_LoadScaled(a.data(), a.size(), &w, &h, false);
    ASSERT_NE(first, nullptr);
    // A decode still held is returned again until it is released.
    EXPECT_EQ(PNG_LoadScaled(b.data(), b.size(), &w, &h, false), first);
    EXPECT_EQ(w, 6);
    PNG_Release();
    ASSERT_TRUE(PNG_GetSize(a.data(), a.size(), &w, &h, false));
    EXPECT_EQ(w, 6);
    EXPECT_EQ(h, 2);
    // With the scale flag and a texture scale of 2 the image is halved (2 x 2 averages).
    auto four = EncodePng(2, 2, {0, 0, 0, 255, 100, 0, 0, 255, 0, 0, 0, 255, 100, 0, 0, 255}, PNG_FORMAT_RGBA);
    g_Graphics.textureGlobalScale = 2;
    const uint32_t* half = PNG_LoadScaled(four.data(), four.size(), &w, &h, true);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(half[0], 0xFF320000u);
    PNG_Release();
    ASSERT_TRUE(PNG_GetSize(a.data(), a.size(), &w, &h, true));
    EXPECT_EQ(w, 3);
    g_Graphics.textureGlobalScale = 1;
}

TEST(JpegDecode, GreyAndColourImages)
{
    int32_t w, h;
    auto grey = JPEG_Decode(EncodeJpeg(8, 8, 1, 0x80, 0, 0).data(), EncodeJpeg(8, 8, 1, 0x80, 0, 0).size(), &w, &h);
    ASSERT_EQ(w, 8);
    ASSERT_EQ(grey.size(), 64u);
    uint32_t g = grey[27];
    EXPECT_EQ(g >> 24, 0xFFu);
    EXPECT_EQ(g & 0xFF, g >> 8 & 0xFF);
    EXPECT_NEAR(int(g & 0xFF), 0x80, 2);
    auto file = EncodeJpeg(16, 8, 3, 250, 10, 10);
    auto colour = JPEG_Decode(file.data(), file.size(), &w, &h);
    ASSERT_EQ(w, 16);
    ASSERT_EQ(h, 8);
    EXPECT_EQ(colour[0] >> 24, 0xFFu);
    EXPECT_NEAR(int(colour[0] >> 16 & 0xFF), 250, 4);
    EXPECT_NEAR(int(colour[0] & 0xFF), 10, 4);
    EXPECT_TRUE(Image_IsJPEG(file.data(), file.size()));
}

// A decoding error is the image's failure: the process goes on and the result is empty.
TEST(JpegDecode, MalformedDataIsAFailureNotAnExit)
{
    auto good = EncodeJpeg(16, 16, 3, 1, 2, 3);
    std::vector<uint8_t> garbage = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0,
                                    0xFF, 0xC0, 0x00, 0x03, 0x08};
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 40);
    for (const auto& file : {garbage, headerOnly, std::vector<uint8_t>{0xFF, 0xD8}}) {
        int32_t w = 0, h = 0;
        EXPECT_TRUE(JPEG_Decode(file.data(), file.size(), &w, &h).empty());
        EXPECT_EQ(w, -1);
    }
    // Data cut inside the scan ends in a supplied end marker: the image comes out whole-sized or not at all,
    // and nothing past the data is read (checked under the address sanitizer).
    std::vector<uint8_t> cut(good.begin(), good.end() - 60);
    int32_t w = 0, h = 0;
    auto pixels = JPEG_Decode(cut.data(), cut.size(), &w, &h);
    if (!pixels.empty()) {
        EXPECT_EQ(pixels.size(), size_t(w) * size_t(h));
    }
}

TEST(GifDecode, TransparentIndexAndOpaqueImages)
{
    std::vector<uint8_t> map = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
    auto file = EncodeGif(2, 2, {0, 1, 2, 3}, map, 1);
    int32_t w, h;
    auto pixels = GIF_Decode(file.data(), file.size(), &w, &h);
    ASSERT_EQ(w, 2);
    ASSERT_EQ(pixels.size(), 4u);
    EXPECT_EQ(pixels[0], 0xFFFF0000u);
    EXPECT_EQ(pixels[1], 0x0000FF00u); // the transparent index: alpha 0, colour kept
    EXPECT_EQ(pixels[2], 0xFF0000FFu);
    auto plain = EncodeGif(2, 1, {1, 1}, map, -1);
    auto opaque = GIF_Decode(plain.data(), plain.size(), &w, &h);
    ASSERT_EQ(opaque.size(), 2u);
    EXPECT_EQ(opaque[0], 0xFF00FF00u);
    EXPECT_EQ(opaque[1], 0xFF00FF00u);
}

// The image descriptor follows the 6-byte header, the 7-byte screen descriptor and the global map.
size_t ImageDescAt(size_t mapEntries) { return 6 + 7 + 3 * mapEntries; }

TEST(GifDecode, InterlacedRowsAndOversizedImages)
{
    // Rows of an interlaced image arrive in pass order 0, 4, 2, 6, 1, 3, 5, 7; each row's index is its row.
    std::vector<uint8_t> map;
    for (int i = 0; i < 8; ++i) map.insert(map.end(), {uint8_t(i * 30), 0, 0});
    auto file = EncodeGif(1, 8, {0, 4, 2, 6, 1, 3, 5, 7}, map, -1);
    ASSERT_EQ(file[ImageDescAt(8)], 0x2C);
    file[ImageDescAt(8) + 9] |= 0x40; // interlaced
    int32_t w, h;
    auto pixels = GIF_Decode(file.data(), file.size(), &w, &h);
    ASSERT_EQ(pixels.size(), 8u);
    for (uint32_t y = 0; y < 8; ++y) EXPECT_EQ(pixels[y], 0xFF000000u | (y * 30) << 16) << y;
    // An image descriptor of 65535 x 65535 is refused before its raster is allocated.
    auto big = EncodeGif(2, 2, {0, 1, 1, 0}, {1, 2, 3, 4, 5, 6}, -1);
    ASSERT_EQ(big[ImageDescAt(2)], 0x2C);
    for (size_t i = 5; i < 9; ++i) big[ImageDescAt(2) + i] = 0xFF;
    EXPECT_TRUE(GIF_Decode(big.data(), big.size(), &w, &h).empty());
    EXPECT_EQ(w, -1);
}

TEST(GifDecode, TruncatedAndForeignDataFail)
{
    auto file = EncodeGif(4, 4, std::vector<uint8_t>(16, 2), {0, 0, 0, 1, 1, 1, 2, 2, 2}, -1);
    for (size_t cut : {size_t(0), size_t(6), size_t(13), file.size() - 3}) {
        std::vector<uint8_t> part(file.begin(), file.begin() + cut);
        int32_t w = 0, h = 0;
        auto pixels = GIF_Decode(part.data(), part.size(), &w, &h);
        if (pixels.empty()) {
            EXPECT_EQ(w, -1);
        }
    }
    int32_t w, h;
    const char text[] = "GIF89a but nothing else";
    EXPECT_TRUE(GIF_Decode(text, sizeof text, &w, &h).empty());
}

} // namespace
