// Frames cut from strips, frame bounds of trimmed page entries and own bitmaps, vector mask runs, and the
// box of wholly clear frames.
#include "AssetTestSupport.h"
#include "tests/support/LooseSprite.h"

#include "runner/assets/Sprite.h"

using namespace assettest;

namespace {

class SpriteFrames : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(EnsureDevice()); }
};

TEST_F(SpriteFrames, StripWidthsAndFrameCounts)
{
    std::vector<uint32_t> pixels(100 * 2, 0xFF000000u);
    pixels[99] = 0xFFFFFFFFu; // the last column, which three frames of 33 do not use
    struct Case {
        int32_t frames, count, width;
    } cases[] = {{3, 3, 33}, {0, 1, 100}, {-4, 1, 100}, {100, 100, 1}};
    for (const Case& c : cases) {
        LooseSprite s;
        SpriteImageOptions o;
        o.frames = c.frames;
        s.LoadFromPixels(pixels.data(), 100, 2, o);
        EXPECT_EQ(s.Shape().frameCount, c.count) << c.frames;
        EXPECT_EQ(s.Shape().width, c.width) << c.frames;
        if (c.frames == 3) {
            EXPECT_EQ(s.bitmaps[2]->Pixel(32, 0), 0xFF000000u);
        }
    }
    // More frames than columns: nothing can be cut, the sprite has no frames.
    LooseSprite none;
    SpriteImageOptions many;
    many.frames = 101;
    none.LoadFromPixels(pixels.data(), 100, 2, many);
    EXPECT_EQ(none.Shape().frameCount, 0);
}

TEST_F(SpriteFrames, BoundsOfEntriesAndBitmaps)
{
    TexturePageEntry trimmed;
    trimmed.targetX = 4, trimmed.targetY = 6, trimmed.sourceWidth = 10, trimmed.sourceHeight = 8;
    LooseSprite paged;
    paged.Shape().frameCount = 2;
    paged.entries = std::make_shared<std::vector<TexturePageEntry*>>(std::vector<TexturePageEntry*>{&trimmed, nullptr});
    BitmapBox b = paged.GetFrameBounds(0);
    EXPECT_EQ(b.left, 4);
    EXPECT_EQ(b.top, 6);
    EXPECT_EQ(b.right, 14);
    EXPECT_EQ(b.bottom, 14);
    BitmapBox none = paged.GetFrameBounds(1); // no entry: zeros
    EXPECT_EQ(none.right, 0);
    EXPECT_EQ(paged.GetFrameBounds(2).right, 0); // no wrapping
    paged.entries.reset();

    std::vector<uint32_t> pixels(16, 0);
    pixels[5] = 0xFF000000u; // (1, 1)
    LooseSprite own;
    SpriteImageOptions o;
    o.keepAlpha = true;
    o.removeBackground = true;
    own.LoadFromPixels(pixels.data(), 4, 4, o);
    // A run-time sprite draws through whole-texture entries of its own: the bounds are the whole frame.
    BitmapBox ob = own.GetFrameBounds(0);
    EXPECT_EQ(ob.left, 0);
    EXPECT_EQ(ob.right, 4);
    EXPECT_EQ(ob.bottom, 4);

    // Wholly clear frames leave the starting box: left above right.
    std::vector<uint32_t> clear(16, 0);
    LooseSprite empty;
    empty.LoadFromPixels(clear.data(), 4, 4, o);
    EXPECT_EQ(empty.Shape().bboxLeft, 3);
    EXPECT_EQ(empty.Shape().bboxRight, 0);
}

TEST_F(SpriteFrames, VectorMaskRunsDecode)
{
    LooseSprite s;
    s.Shape().width = 4, s.Shape().height = 2, s.Shape().frameCount = 1, s.Shape().precise = true;
    // 0x82: three solid bytes; 0x04: five empty ones (cut at the mask's end).
    const uint8_t runs0[] = {0x82, 0x04};
    const uint8_t* runs[] = {runs0};
    const int32_t lengths[] = {2};
    s.Shape().LoadVectorMasks(runs, lengths, 1);
    ASSERT_TRUE(s.Shape().masksUnpacked);
    const uint8_t* mask = s.Shape().FrameMask(0);
    EXPECT_EQ(std::vector<uint8_t>(mask, mask + 8), (std::vector<uint8_t>{1, 1, 1, 0, 0, 0, 0, 0}));
    s.Shape().precise = false;
    s.Shape().LoadVectorMasks(runs, lengths, 1);
    EXPECT_FALSE(s.Shape().masksUnpacked);
}

} // namespace
