// Run-time sprites and backgrounds: from image files in the save area or program folder, strips, boxes,
// masks, copies of data-file assets, the texture-size limit, bad files and the table's slot rules.
#include "AssetTestSupport.h"

#include "runner/assets/Background.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteSurface.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/graphics/bitmap/Bitmap.h"

#include <filesystem>
#include <fstream>

using namespace assettest;
using namespace datafile;

namespace {

class RuntimeAssets : public AssetDrawTest {
protected:
    void SetUp() override
    {
        AssetDrawTest::SetUp();
        root_ = std::filesystem::temp_directory_path() / ("vexa_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "save");
        std::filesystem::create_directories(root_ / "bundle");
        Files_SetFolders((root_ / "save").c_str(), (root_ / "bundle").c_str());
    }
    void TearDown() override
    {
        Files_Reset();
        std::filesystem::remove_all(root_);
        AssetDrawTest::TearDown();
    }
    void Write(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(root_ / folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::filesystem::path root_;
};

// width x height RGBA: pixel (x, y) red = x, green = y, blue = 7, alpha from the function.
template <typename A>
std::vector<uint8_t> Gradient(int w, int h, A alpha)
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rgba.insert(rgba.end(), {uint8_t(x), uint8_t(y), 7, uint8_t(alpha(x, y))});
    return rgba;
}

TEST_F(RuntimeAssets, SpriteFromFileHasThePixelsOfItsSource)
{
    Write("bundle", "strip.png", EncodePng(12, 4, Gradient(12, 4, [](int, int) { return 255; }), PNG_FORMAT_RGBA));
    int32_t index = Sprite_Add("strip.png", 3, false, false, false, true, 2, 1);
    ASSERT_GE(index, 0);
    CSprite* s = Sprite_Get(index);
    EXPECT_STREQ(s->name, ("__newsprite" + std::to_string(index)).c_str());
    ASSERT_EQ(s->Shape().frameCount, 3);
    EXPECT_EQ(s->Shape().width, 4);
    EXPECT_EQ(s->Shape().height, 4);
    EXPECT_EQ(s->Shape().xOrigin, 2);
    for (int f = 0; f < 3; ++f)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(s->bitmaps[size_t(f)]->Pixel(x, y), 0xFF000007u | uint32_t(f * 4 + x) << 16 | uint32_t(y) << 8);
    // Drawn through its own texture: frame 2's pixels at the origin's offset.
    SpriteDraw(s, 2, 10, 10, 1, 1, 0, 0xFFFFFF, 1);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(8, 9), 0xFF080007u);  // frame pixel (0, 0): red 8
    EXPECT_EQ(PixelAt(11, 12), 0xFF0B0307u); // frame pixel (3, 3)
    EXPECT_EQ(PixelAt(12, 12), kBlack);
    // The saved copy of a frame holds the same pixels, red first.
    std::unique_ptr<TBitmap> saved(s->GetFrameBitmap(1));
    ASSERT_NE(saved, nullptr);
    const uint8_t* bytes = saved->Lock(0, nullptr, nullptr);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[2], 7);
    EXPECT_EQ(s->GetFrameBitmap(3), nullptr);
}

TEST_F(RuntimeAssets, FileFormatsAndTheSaveAreaFirst)
{
    // The same name in both folders: the save area wins.
    Write("save", "pic", EncodeGif(2, 1, {0, 1}, {255, 0, 0, 0, 0, 255}, 1));
    Write("bundle", "pic", EncodePng(1, 1, {0, 255, 0, 255}, PNG_FORMAT_RGBA));
    Write("bundle", "pic.jpg", EncodeJpeg(8, 8, 3, 0, 0, 250));
    int32_t gif = Sprite_Add("pic", 1, false, false, false, true, 0, 0);
    ASSERT_GE(gif, 0);
    EXPECT_EQ(Sprite_Get(gif)->Shape().width, 2);
    EXPECT_EQ(Sprite_Get(gif)->bitmaps[0]->Pixel(0, 0), 0xFFFF0000u);
    // keep alpha = not remove background: the GIF's transparent index stays clear.
    EXPECT_EQ(Sprite_Get(gif)->bitmaps[0]->Pixel(1, 0) >> 24, 0u);
    int32_t jpg = Sprite_Add("pic.jpg", 1, false, false, false, true, 0, 0);
    ASSERT_GE(jpg, 0);
    EXPECT_NEAR(int(Sprite_Get(jpg)->bitmaps[0]->Pixel(4, 4) & 0xFF), 250, 4);
}

TEST_F(RuntimeAssets, BoxesAndMasksFollowThePixels)
{
    // A 6 x 4 image with one visible pixel at (1, 1) and another at (4, 2).
    auto alpha = [](int x, int y) { return (x == 1 && y == 1) || (x == 4 && y == 2) ? 255 : 0; };
    Write("bundle", "dots.png", EncodePng(6, 4, Gradient(6, 4, alpha), PNG_FORMAT_RGBA));
    int32_t index = Sprite_AddAlpha("dots.png", 1, true, true, 0, 0);
    ASSERT_GE(index, 0);
    CSprite* s = Sprite_Get(index);
    EXPECT_TRUE(s->transparent);
    EXPECT_EQ(s->Shape().bboxLeft, 1);
    EXPECT_EQ(s->Shape().bboxTop, 1);
    EXPECT_EQ(s->Shape().bboxRight, 4);
    EXPECT_EQ(s->Shape().bboxBottom, 2);
    ASSERT_TRUE(s->Shape().masksUnpacked);
    const uint8_t* mask = s->Shape().FrameMask(0);
    EXPECT_EQ(mask[1 * 6 + 1], 1);
    EXPECT_EQ(mask[2 * 6 + 4], 1);
    EXPECT_EQ(mask[0], 0);
    // Mode 1 gives the full frame; a manual box is stored only in mode 2; other modes change nothing.
    s->SetBoundingBox(9, 9, 9, 9);
    EXPECT_EQ(s->Shape().bboxLeft, 1);
    s->SetBoundingBoxMode(1);
    EXPECT_EQ(s->Shape().bboxRight, 5);
    EXPECT_EQ(s->Shape().bboxBottom, 3);
    s->SetBoundingBoxMode(3);
    s->SetBoundingBoxMode(-1);
    EXPECT_EQ(s->Shape().bboxMode, 1);
    s->SetBoundingBoxMode(2);
    s->SetBoundingBox(-5, -5, 500, 500);
    EXPECT_EQ(s->Shape().bboxRight, 500);
    // sprite_collision_mask with mode 2 clamps the box to the frame.
    s->SetCollisionMask(true, 2, -5, -5, 500, 500, 1, 0);
    EXPECT_EQ(s->Shape().bboxLeft, 0);
    EXPECT_EQ(s->Shape().bboxRight, 5);
    EXPECT_EQ(s->Shape().bboxBottom, 3);
    EXPECT_EQ(s->Shape().FrameMask(0)[0], 1);
}

TEST_F(RuntimeAssets, SharedCollisionMasksAddFrameZero)
{
    // Two frames side by side: frame 0 solid at (0, 0), frame 1 solid at (1, 1).
    auto alpha = [](int x, int y) { return (x == 0 && y == 0) || (x == 3 && y == 1) ? 255 : 0; };
    Write("bundle", "two.png", EncodePng(4, 2, Gradient(4, 2, alpha), PNG_FORMAT_RGBA));
    CSprite* s = Sprite_Get(Sprite_AddAlpha("two.png", 2, true, true, 0, 0));
    ASSERT_NE(s, nullptr);
    s->SetCollisionMask(false, -1, 0, 0, 0, 0, 0, 0);
    const SpriteShape& shape = s->Shape();
    EXPECT_EQ(std::vector<uint8_t>(shape.FrameMask(0), shape.FrameMask(0) + 4), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(shape.FrameMask(1), shape.FrameMask(1) + 4), (std::vector<uint8_t>{1, 0, 0, 1}));
}

TEST_F(RuntimeAssets, MissingAndUndecodableFilesGiveTheSlotBack)
{
    ConsoleCapture console;
    int32_t count = Sprite_Count();
    EXPECT_EQ(Sprite_Add("missing.png", 1, false, false, false, true, 0, 0), -1);
    EXPECT_EQ(Sprite_Add("missing.png", 1, false, false, false, true, 0, 0), -1);
    EXPECT_EQ(Sprite_Count(), count);
    Write("bundle", "junk.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_EQ(Sprite_Add("junk.png", 1, false, false, false, true, 0, 0), -1);
    EXPECT_EQ(Sprite_Count(), count);
    Write("bundle", "ok.png", EncodePng(2, 2, std::vector<uint8_t>(16, 255), PNG_FORMAT_RGBA));
    EXPECT_EQ(Sprite_Add("ok.png", 1, false, false, false, true, 0, 0), count);
    EXPECT_EQ(Sprite_Find(("__newsprite" + std::to_string(count)).c_str()), count);
    // A background of a file that is not an image: a valid index of an empty background, and a message.
    Write("bundle", "notes.txt", {'h', 'i'});
    int32_t bg = Background_Add("notes.txt", false, false, true);
    ASSERT_GE(bg, 0);
    EXPECT_EQ(Background_Get(bg)->GetWidth(), 0);
    EXPECT_NE(console.text.find("Failed to decode background data in notes.txt\n"), std::string::npos);
    EXPECT_EQ(Background_Add("nothing.png", false, false, true), -1);
}

TEST_F(RuntimeAssets, OversizedBackgroundBecomesABluePlaceholder)
{
    ConsoleCapture console;
    Write("bundle", "wide.png", EncodePng(10000, 300, std::vector<uint8_t>(10000 * 300, 0x80), PNG_FORMAT_GRAY));
    int32_t index = Background_Add("wide.png", false, false, true);
    ASSERT_GE(index, 0);
    CBackground* b = Background_Get(index);
    int32_t max = Background_MaxTextureSize();
    ASSERT_EQ(max, 8192); // this device reports at least 8192
    EXPECT_EQ(b->GetWidth(), 8192);
    EXPECT_EQ(b->GetHeight(), 300);
    ASSERT_NE(b->bitmap, nullptr);
    EXPECT_EQ(b->bitmap->GetWidth(), 8192);
    EXPECT_EQ(b->bitmap->Pixel(8191, 299), 0xFF0000FFu);
    EXPECT_NE(console.text.find("Error creating background: image width or height exceeds maximum texture size of 8192\n"),
              std::string::npos);
    // Drawn stretched into the window: opaque blue.
    b->DrawStretched(0, 0, 16, 16, 0xFFFFFF, 1);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(8, 8), kBlue);
}

TEST_F(RuntimeAssets, DuplicatesOfDataFileAssetsOwnTheirPixels)
{
    std::vector<uint8_t> file = DrawingFile();
    ASSERT_TRUE(LoadAssetChunks(file));
    int32_t copy = Sprite_Duplicate(0);
    ASSERT_GE(copy, 0);
    CSprite* s = Sprite_Get(copy);
    ASSERT_EQ(s->bitmaps.size(), 2u);
    EXPECT_FALSE(s->SharesEntries());
    EXPECT_EQ(s->bitmaps[0]->Pixel(0, 0), kGreen);
    EXPECT_EQ(s->bitmaps[0]->Pixel(15, 15), kRed);
    EXPECT_EQ(s->bitmaps[1]->Pixel(3, 3), kBlue);
    // Deleting the source leaves the copy drawing from its own textures.
    EXPECT_TRUE(Sprite_Delete(0));
    EXPECT_FALSE(Sprite_Delete(0));
    EXPECT_EQ(Sprite_Get(0), nullptr);
    SpriteDraw(s, 1, 20, 20, 1, 1, 0, 0xFFFFFF, 1);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(20, 20), kBlue);
    EXPECT_FALSE(Sprite_Assign(5000, copy));
    EXPECT_FALSE(Sprite_Assign(copy, 0));

    int32_t bg = Background_Duplicate(0);
    ASSERT_GE(bg, 0);
    CBackground* b = Background_Get(bg);
    EXPECT_EQ(b->entry, nullptr);
    ASSERT_NE(b->bitmap, nullptr);
    EXPECT_EQ(b->bitmap->GetWidth(), 16);
    EXPECT_EQ(b->bitmap->Pixel(0, 0), kGreen);
    // Merging needs bitmaps on both sides; the sprite from the file gets the copy's frames, scaled.
    Write("bundle", "one.png", EncodePng(8, 8, std::vector<uint8_t>(256, 255), PNG_FORMAT_RGBA));
    CSprite* small = Sprite_Get(Sprite_Add("one.png", 1, false, false, false, true, 0, 0));
    ASSERT_NE(small, nullptr);
    small->Merge(*s);
    EXPECT_EQ(small->Shape().frameCount, 3);
    EXPECT_EQ(small->bitmaps[2]->GetWidth(), 8);
    EXPECT_EQ(small->bitmaps[2]->Pixel(0, 0), kBlue);
}

} // namespace

namespace {

TEST_F(RuntimeAssets, SpriteFromSurfaceHasItsPixels)
{
    int surface = Surface_Create(16, 8, -1);
    ASSERT_TRUE(Surface_Exists(surface));
    ASSERT_TRUE(Surface_SetTarget(0, surface));
    GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 1); // colour 0xAABBGGRR: opaque red
    // The top-left 8 x 4 green, through a viewport, so the rows' order shows.
    GR_D3D_SetViewport(0, 0, 8, 4);
    GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, 1);
    GraphicsFlush();
    ASSERT_TRUE(Surface_ResetTarget());
    std::unique_ptr<TBitmap> grab(Sprite_BitmapFromSurface(surface, 4, 2, 100, 100));
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(grab->GetWidth(), 12); // clipped to the surface
    EXPECT_EQ(grab->GetHeight(), 6);
    int32_t index = Sprite_AddEmpty();
    CSprite* s = Sprite_Get(index);
    s->SetFromBitmap(*grab, false, false, false, true, 1, 1, true);
    ASSERT_EQ(s->Shape().frameCount, 1);
    EXPECT_EQ(s->Shape().width, 12);
    EXPECT_EQ(s->bitmaps[0]->Pixel(0, 0), kGreen); // surface (4, 2)
    EXPECT_EQ(s->bitmaps[0]->Pixel(3, 1), kGreen); // surface (7, 3)
    EXPECT_EQ(s->bitmaps[0]->Pixel(4, 1), kRed);
    EXPECT_EQ(s->bitmaps[0]->Pixel(0, 2), kRed);
    EXPECT_EQ(s->bitmaps[0]->Pixel(11, 5), kRed);
    // A second grab appended as a frame is resized to the sprite's size.
    std::unique_ptr<TBitmap> small(Sprite_BitmapFromSurface(surface, 0, 0, 2, 2));
    s->AddFrameFromBitmap(*small, false, false, true);
    EXPECT_EQ(s->Shape().frameCount, 2);
    EXPECT_EQ(s->bitmaps[1]->GetWidth(), 12);
    EXPECT_EQ(Sprite_BitmapFromSurface(-7, 0, 0, 4, 4), nullptr);
    Surface_Free(surface, true);
}

} // namespace

namespace {

// The page table is emptied for every data file; run-time sprites made before keep drawing and are freed
// safely afterwards (their whole-texture entries are their own).
TEST_F(RuntimeAssets, RunTimeSpritesOutliveThePageTable)
{
    Write("bundle", "dot.png", EncodePng(2, 2, {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}, PNG_FORMAT_RGBA));
    CSprite* s = Sprite_Get(Sprite_Add("dot.png", 1, false, false, false, true, 0, 0));
    ASSERT_NE(s, nullptr);
    TexturePage_Reset();
    SpriteDraw(s, 0, 30, 30, 4, 4, 0, 0xFFFFFF, 1);
    GraphicsFlush();
    EXPECT_EQ(PixelAt(32, 32), kBlue);
    Sprite_FreeAll();
}

} // namespace
