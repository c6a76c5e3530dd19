// CBitmap32 operations and the TBitmap block, BMP reader and bitmap loader.
#include "runner/graphics/bitmap/Bitmap.h"
#include "runner/graphics/bitmap/Bitmap32.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CBitmap32 FromPixels(int32_t w, int32_t h, std::vector<uint32_t> pixels)
{
    CBitmap32 b;
    b.InitFromPixels(pixels.data(), w, h);
    return b;
}

TEST(Bitmap32, ColourConstructorClampsSizeAndSwapsChannels)
{
    // Sides below 1 become 1. The colour is given with red in its low byte, so 0x332211 is stored
    // as 0x112233, with alpha forced to 255.
    CBitmap32 b(0, -5, 0x00332211u);
    ASSERT_TRUE(b.IsValid());
    EXPECT_EQ(b.GetWidth(), 1);
    EXPECT_EQ(b.GetHeight(), 1);
    EXPECT_EQ(b.Pixel(0, 0), 0xFF112233u);
}

TEST(Bitmap32, RemoveBackgroundClearsKeyColourAndBleeds)
{
    // Bottom-left pixel is the key (magenta); its transparent pixels take a neighbour's colour.
    CBitmap32 b = FromPixels(3, 1, {0xFFFF00FFu, 0xFF00FF00u, 0xFFFF00FFu});
    b.RemoveBackground();
    // Both key pixels touch the green one, so they take its colour with alpha 0. Filtering at the
    // edge then mixes in green and not the magenta of the key.
    EXPECT_EQ(b.Pixel(0, 0), 0x0000FF00u);
    EXPECT_EQ(b.Pixel(1, 0), 0xFF00FF00u);
    EXPECT_EQ(b.Pixel(2, 0), 0x0000FF00u);
}

TEST(Bitmap32, SmoothEdgesTakesThirtyTwoPerClearNeighbour)
{
    // The row has no pixels above or below; those missing neighbours are not counted as clear, so
    // only the left and right ones take 32 each.
    CBitmap32 b = FromPixels(3, 1, {0x00000000u, 0xFF123456u, 0x00000000u});
    b.SmoothEdges();
    EXPECT_EQ(b.Pixel(1, 0), 0xBF123456u); // 255 - 2 x 32 = 191
}

TEST(Bitmap32, ResizeIsNearestNeighbour)
{
    std::vector<uint32_t> pixels(16);
    for (uint32_t i = 0; i < 16; ++i) pixels[i] = 0xFF000000u | i;
    CBitmap32 b = FromPixels(4, 4, pixels);
    // Each new pixel takes the source pixel at twice its position: (1, 1) reads (2, 2), which
    // holds 2 x 4 + 2 = 10.
    b.Resize(2, 2);
    ASSERT_EQ(b.GetWidth(), 2);
    EXPECT_EQ(b.Pixel(0, 0) & 0xFF, 0u);
    EXPECT_EQ(b.Pixel(1, 0) & 0xFF, 2u);
    EXPECT_EQ(b.Pixel(0, 1) & 0xFF, 8u);
    EXPECT_EQ(b.Pixel(1, 1) & 0xFF, 10u);
}

TEST(Bitmap32, BoundingBoxOfVisiblePixels)
{
    CBitmap32 clear = FromPixels(5, 4, std::vector<uint32_t>(20, 0x00FFFFFFu));
    BitmapBox none = clear.GetBoundingBox();
    // With nothing visible the box comes out inside out, from (4, 3) to (0, 0), so a left greater
    // than its right marks it as empty.
    EXPECT_EQ(none.left, 4);
    EXPECT_EQ(none.top, 3);
    EXPECT_EQ(none.right, 0);
    EXPECT_EQ(none.bottom, 0);
    std::vector<uint32_t> pixels(20, 0);
    // Alpha 1 is enough to count as visible. The right and bottom edges are inclusive: the pixel
    // at (3, 2) gives 3 and 2, not one past them.
    pixels[1 * 5 + 1] = 0x01000000u;
    pixels[2 * 5 + 3] = 0xFF000000u;
    BitmapBox box = FromPixels(5, 4, pixels).GetBoundingBox();
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.top, 1);
    EXPECT_EQ(box.right, 3);
    EXPECT_EQ(box.bottom, 2);
    BitmapBox invalid = CBitmap32().GetBoundingBox();
    EXPECT_EQ(invalid.left + invalid.top + invalid.right + invalid.bottom, 0);
}

TEST(Bitmap32, GradientsByKind)
{
    CBitmap32 vertical;
    vertical.InitGradient(3, 2, 0x000000u, 0xFFFFFFu, 1);
    EXPECT_EQ(vertical.Pixel(0, 0), 0xFF000000u);
    // The blend goes by row over height, so row 1 of 2 is halfway, 0x80, and the last row never
    // reaches the second colour.
    EXPECT_EQ(vertical.Pixel(2, 1), 0xFF808080u);
    CBitmap32 horizontal;
    horizontal.InitGradient(4, 1, 0x0000FFu, 0xFF0000u, 0); // red to blue (script colours)
    EXPECT_EQ(horizontal.Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(horizontal.Pixel(2, 0), 0xFF800080u);
    CBitmap32 unknown;
    // Both colours are white, so the opaque black can only come from a kind that is not known.
    unknown.InitGradient(2, 2, 0xFFFFFFu, 0xFFFFFFu, 9);
    EXPECT_EQ(unknown.Pixel(1, 1), 0xFF000000u);
    // Sides of 1 have no half: the double and rectangle kinds stay at colour 1 instead of dividing by 0.
    for (int kind : {2, 3, 4, 5}) {
        CBitmap32 thin;
        thin.InitGradient(1, 1, 0x0000FFu, 0xFF0000u, kind);
        EXPECT_EQ(thin.Pixel(0, 0), 0xFFFF0000u) << kind;
    }
}

TEST(Bitmap32, SubRectAlphaCopyAndByteOrderOut)
{
    CBitmap32 source = FromPixels(3, 2, {1, 2, 3, 4, 5, 0xFF0A0B0Cu});
    CBitmap32 part;
    // The part starts at (1, 1), so its pixel (1, 0) is the source's (2, 1), the last value in the
    // list.
    part.InitSubRect(source, 1, 1, 2, 1);
    ASSERT_TRUE(part.IsValid());
    EXPECT_EQ(part.Pixel(1, 0), 0xFF0A0B0Cu);
    CBitmap32 outside;
    // Columns 2 and 3 are asked for and the source ends at column 2. The request is refused whole,
    // not cut to fit, and the bitmap stays invalid.
    outside.InitSubRect(source, 2, 0, 2, 1);
    EXPECT_FALSE(outside.IsValid());

    CBitmap32 target = FromPixels(2, 1, {0xFF112233u, 0x10112233u});
    CBitmap32 mask = FromPixels(1, 1, {0xFF306090u}); // (0x30 + 0x60 + 0x90) / 3 = 0x60
    // Alpha becomes the average of the mask's three colour channels while the target's own colour
    // is kept.
    target.SetAlphaFromBitmap(mask);
    EXPECT_EQ(target.Pixel(0, 0), 0x60112233u);
    EXPECT_EQ(target.Pixel(1, 0), 0x10112233u); // outside the other bitmap: unchanged

    // The caller owns the returned bitmap; an invalid source gives null, as checked at the end.
    std::unique_ptr<TBitmap> out(part.CreateTBitmap());
    ASSERT_NE(out, nullptr);
    const uint8_t* bytes = out->Lock(0, nullptr, nullptr);
    // Four bytes make a pixel, so bytes 4 to 7 are the second one, 0xFF0A0B0C, with red and blue
    // swapped from their order in memory on a little-endian machine.
    EXPECT_EQ(bytes[4], 0x0A); // red, green, blue, alpha
    EXPECT_EQ(bytes[5], 0x0B);
    EXPECT_EQ(bytes[6], 0x0C);
    EXPECT_EQ(bytes[7], 0xFF);
    EXPECT_EQ(CBitmap32().CreateTBitmap(), nullptr);
}

// A 2 x 2 BMP: bottom-up rows of 3-byte pixels padded to 4 bytes (or 8-bit indices into a colour table).
std::vector<uint8_t> Bmp(int bits, const std::vector<uint8_t>& rows, const std::vector<uint8_t>& table)
{
    // 54 bytes are the 14-byte file header and the 40-byte info header; the fields are then put at
    // their fixed offsets.
    std::vector<uint8_t> f(54, 0);
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    // The pixels start after the colour table, so their offset grows with it; a table entry takes
    // 4 bytes.
    put(10, uint32_t(54 + table.size()));
    put(14, 40);
    put(18, 2);
    put(22, 2);
    f[26] = 1;
    f[28] = uint8_t(bits);
    put(46, uint32_t(table.size() / 4));
    f.insert(f.end(), table.begin(), table.end());
    f.insert(f.end(), rows.begin(), rows.end());
    // The total size is known only once the table and the rows are in, so this field is filled
    // last.
    put(2, uint32_t(f.size()));
    return f;
}

TEST(TBitmapTest, BmpRowsAreFlippedTopFirst)
{
    // File rows: bottom row blue, top row red (B, G, R byte order).
    auto file = Bmp(24, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0}, {});
    TBitmap b;
    ASSERT_TRUE(b.LoadFromMemory(file.data(), file.size()));
    CBitmap32 image;
    image.InitFromBitmap(b, false, false);
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.Pixel(1, 1), 0xFF0000FFu);

    // The first row in the file, indices 1 and 0, is the bottom one, so the top row reads 0 then
    // 1. Entry 0 is green, and entry 1 (10, 20, 30 as B, G, R) is 0x1E140A.
    auto indexed = Bmp(8, {1, 0, 0, 0, 0, 1, 0, 0}, {0, 255, 0, 0, 10, 20, 30, 0});
    TBitmap p;
    ASSERT_TRUE(p.LoadFromMemory(indexed.data(), indexed.size()));
    EXPECT_EQ(p.GetPixelFormat(), BitmapFormat_32);
    CBitmap32 fromIndexed;
    // The fourth byte of each table entry is 0, yet the pixels must come out opaque even through
    // the call that takes alpha.
    fromIndexed.InitFromBitmapAlpha(p, false, false);
    EXPECT_EQ(fromIndexed.Pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(fromIndexed.Pixel(1, 0), 0xFF1E140Au);
    EXPECT_EQ(fromIndexed.Pixel(0, 1), 0xFF1E140Au);

    TBitmap untouched;
    const uint8_t notBmp[] = {'P', 'K', 0, 0};
    EXPECT_FALSE(untouched.LoadFromMemory(notBmp, sizeof notBmp));
    // Two rows of 6 bytes padded to 8 need 16 bytes; only 3 are there, so the load must fail.
    auto cut = Bmp(24, {1, 2, 3}, {});
    EXPECT_FALSE(untouched.LoadFromMemory(cut.data(), cut.size()));
}

TEST(TBitmapTest, LoaderHandsOutCopiesOfOneImage)
{
    uint32_t pixels[2] = {0x80112233u, 0xFF445566u};
    std::unique_ptr<BitmapLoader> loader(BitmapLoader_New(pixels, 2, 1));
    EXPECT_FALSE(loader->HasFrames());
    EXPECT_EQ(loader->GetFrameCount(), 1);
    EXPECT_EQ(loader->GetFrame(1), nullptr);
    // Each frame handed out belongs to the caller and is freed apart from the loader. A single
    // image has frame 0 only; asking for frame 1 gives null.
    std::unique_ptr<TBitmap> frame(loader->GetFrame(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetWidth(), 2);
    CBitmap32 kept;
    // The last argument decides whether the image's alpha is kept: 0x80 survives with true and
    // becomes 0xFF with false.
    kept.InitFromImage(*frame, false, false, true);
    EXPECT_EQ(kept.Pixel(0, 0), 0x80112233u);
    CBitmap32 opaque;
    opaque.InitFromImage(*frame, false, false, false);
    EXPECT_EQ(opaque.Pixel(0, 0), 0xFF112233u);
}

} // namespace
