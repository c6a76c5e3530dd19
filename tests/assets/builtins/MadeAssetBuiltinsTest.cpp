// Sprites and backgrounds made from the screen or a surface, drawn back; the savers' PNG files decoded with
// libpng; the older alpha forms; every saved name resolved in the save area.
#include "tests/assets/AssetTestSupport.h"
#include "tests/core/CallByName.h"

#include "runner/assets/Background.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/builtins/ResourceBuiltins.h"
#include "runner/graphics/bitmap/Bitmap.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace assettest;

namespace {


// The made, saved and older alpha forms, each name once.
double MadeCall(const char* name, std::vector<ScriptValue> args)
{
    // A function-local static is initialised once, so the first call registers the names and later
    // calls in the same process reuse them.
    static bool registered = [] {
        InitCapturedAssetFunctions(false);
        InitAssetSaveFunctions(false);
        InitAssetSaveFunctions(true);
        return true;
    }();
    (void)registered;
    // Results come back as real numbers, so callers that get an asset index cast it to int32_t
    // before looking the asset up.
    return RealResult(CallBuiltinByName(name, std::move(args)));
}

// The process id keeps test processes that run at the same time out of each other's files. It does
// not change within a process, so every call names the same folder.
std::string Folder() { return std::string(VEXA_BINARY_DIR) + "/made_assets_" + std::to_string(getpid()); }

// A 0xAARRGGBB pixel block decoded from a PNG file; empty when it cannot be read.
std::vector<uint32_t> DecodeArgb(const std::string& path, int* width, int* height)
{
    // libpng's simplified reader needs the structure zeroed and its version set before the first
    // call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Set after the header is read, because that step fills in the file's own format; libpng then
    // converts to this one while decoding.
    image.format = PNG_FORMAT_BGRA;  // little-endian words 0xAARRGGBB
    std::vector<uint32_t> out(size_t(image.width) * image.height);
    // A stride of 0 means rows packed without padding, so pixel (x, y) is at y * width + x. No
    // background colour is passed, as the alpha is kept.
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) return {};
    *width = int(image.width);
    *height = int(image.height);
    return out;
}

// Points the save area at a folder of this process and clears the last error before each test, so
// that a file or message found later comes from that test. The helpers make images with known
// pixels, a patterned surface and sprites with numbered frames. Pattern and FramePixel compute the
// expected colour for a position, which lets the tests compare whole images without stored
// references.
class MadeAssets : public AssetDrawTest {
protected:
    void SetUp() override
    {
        AssetDrawTest::SetUp();
        g_Process.headless = true;
        g_Core.errorDisplay.lastError.clear();
        std::filesystem::create_directories(Folder());
        Files_SetFolders(Folder().c_str(), nullptr);
    }
    void TearDown() override
    {
        // Surfaces and file state go first and the base fixture last, the reverse of SetUp.
        Surface_FreeAll();
        Files_Reset();
        std::filesystem::remove_all(Folder());
        AssetDrawTest::TearDown();
    }
    // A 12 x 8 surface: red, its top-left 4 x 3 green, its bottom-right 4 x 2 blue.
    int PatternedSurface()
    {
        int surface = Surface_Create(12, 8, -1);
        EXPECT_TRUE(Surface_SetTarget(0, surface));
        GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, 1);  // 0xAABBGGRR
        // A clear fills just the current viewport, so each pair of viewport and clear paints one
        // rectangle. The blue one starts at (8, 6) and is 4 x 2, which ends exactly at the corner
        // of the 12 x 8 surface.
        GR_D3D_SetViewport(0, 0, 4, 3);
        GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, 1);
        GR_D3D_SetViewport(8, 6, 4, 2);
        GR_D3D_Clear(0xFFFF0000u, 1.0f, 0, 1);
        // Flushed while the surface is still the target, so that pending drawing cannot land on
        // the screen.
        GraphicsFlush();
        EXPECT_TRUE(Surface_ResetTarget());
        // The full window is set again here, so later drawing does not depend on the small
        // rectangles used above.
        GR_D3D_SetViewport(0, 0, kWidth, kHeight);
        GR_SetViewArea(0, 0, float(kWidth), float(kHeight), 0);  // the screen's view again
        return surface;
    }
    // The expected colour at a surface position, in the order ReadScreenRect and Pixel return. The
    // bounds must match the viewports in PatternedSurface; the two rectangles do not overlap, so
    // the order of the tests is free.
    static uint32_t Pattern(int x, int y)
    {
        if (x < 4 && y < 3) return kGreen;
        if (x >= 8 && y >= 6) return kBlue;
        return kRed;
    }
    // A run-time sprite of `frames` 3 x 2 frames whose pixels (alpha too) differ by frame and position.
    static uint32_t FramePixel(int frame, int x, int y)
    {
        // Frame 1 at (2, 1) gives alpha 0x40 + 0x30 + 0x20 = 0x90, red 0x60, green 120 and blue
        // 90, so 0x9060785A. Each of the six positions has its own alpha, none of them 0 or 255,
        // which shows up lost or multiplied-in alpha. Red stays within its byte for frames 0 to 3;
        // a fifth frame would spill into the alpha.
        return uint32_t(0x40 + 0x30 * y + 0x10 * x) << 24 | uint32_t(0x20 + 0x40 * frame) << 16 | uint32_t(x * 60) << 8 |
               uint32_t(y * 90);
    }
    static CSprite* FramedSprite(int frames, int32_t* index)
    {
        *index = Sprite_AddEmpty();
        CSprite* s = Sprite_Get(*index);
        for (int f = 0; f < frames; ++f) {
            // Filled row by row from the top, the same order in which the decoded files are
            // indexed.
            std::vector<uint32_t> pixels;
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 3; ++x) pixels.push_back(FramePixel(f, x, y));
            // Both objects last for one pass of the loop, and the bitmap, declared second, is
            // destroyed before its loader.
            std::unique_ptr<BitmapLoader> loader(BitmapLoader_New(pixels.data(), 3, 2));
            std::unique_ptr<TBitmap> bitmap(loader->GetFrame(0));
            // The first bitmap gives the empty sprite its size and frame 0; the others are
            // appended, so frame numbers follow f.
            if (f == 0) s->SetFromBitmap(*bitmap, false, false, false, true, 0, 0, true);
            else s->AddFrameFromBitmap(*bitmap, false, false, true);
        }
        return s;
    }
    // Whether the last runtime error carried the text; the report is cleared.
    bool Reported(const char* text)
    {
        // Clearing the report means each message can be matched once, and the next check sees just
        // what came after. An empty text asks for no error at all; it needs its own branch because
        // find would accept it in any string.
        std::string e = g_Core.errorDisplay.lastError;
        g_Core.errorDisplay.lastError.clear();
        return *text ? e.find(text) != std::string::npos : e.empty();
    }
};

TEST_F(MadeAssets, ASpriteFromASurfaceDrawsBackTheSurfacesPixels)
{
    int surface = PatternedSurface();
    double index = MadeCall("sprite_create_from_surface", {N(surface), N(0), N(0), N(12), N(8), N(0), N(0), N(0), N(0)});
    CSprite* s = Sprite_Get(int32_t(index));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Shape().frameCount, 1);
    EXPECT_EQ(s->Shape().width, 12);
    EXPECT_EQ(s->Shape().height, 8);
    EXPECT_TRUE(s->Shape().precise);  // the newer form makes precise sprites
    // Origin 0, 0, scale 1, no rotation, white and full alpha: sprite pixel (x, y) lands unchanged
    // on screen pixel (20 + x, 10 + y).
    SpriteDraw(s, 0, 20, 10, 1, 1, 0, 0xFFFFFF, 1);
    // The quad may still wait in the batch; it has to be drawn before the screen is read.
    GraphicsFlush();
    std::vector<uint32_t> screen(12 * 8);
    ASSERT_TRUE(GR_D3D_ReadScreenRect(20, 10, 12, 8, screen.data()));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) ASSERT_EQ(screen[size_t(y) * 12 + x], Pattern(x, y)) << x << "," << y;

    // sprite_add_from_surface appends a frame (resized to the sprite); a missing surface changes nothing.
    MadeCall("sprite_add_from_surface", {N(index), N(surface), N(8), N(6), N(4), N(2), N(0), N(0)});
    ASSERT_EQ(s->Shape().frameCount, 2);
    // The source rectangle from (8, 6), 4 x 2, is blue throughout, so the frame is blue however
    // the resize to 12 x 8 samples it.
    EXPECT_EQ(s->bitmaps[1]->Pixel(0, 0), kBlue);
    MadeCall("sprite_add_from_surface", {N(index), N(999), N(0), N(0), N(4), N(4), N(0), N(0)});
    MadeCall("sprite_add_from_surface", {N(index), N(surface), N(0), N(0), N(4), N(4)});  // the older list
    // Three and not four: the call with surface 999 added nothing, and the six-argument call added
    // one. Neither reports an error.
    EXPECT_EQ(s->Shape().frameCount, 3);
    EXPECT_TRUE(Reported(""));
    // A missing surface leaves a new sprite empty.
    CSprite* empty = Sprite_Get(int32_t(MadeCall("sprite_create_from_surface", {N(999), N(0), N(0), N(4), N(4), N(0), N(0), N(0), N(0)})));
    // The sprite itself is still made and its index is valid; it just has no frames.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Shape().frameCount, 0);
}

TEST_F(MadeAssets, AScreenRectangleIsClippedAndLessThanAPixelLeavesTheSpriteEmpty)
{
    GR_D3D_SetViewport(0, 0, 4, 4);
    GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, 1);  // the screen's top-left 4 x 4 green
    GR_D3D_SetViewport(0, 0, kWidth, kHeight);
    struct Case {
        int x, y, w, h;
        int width, height;  // 0: the sprite stays without frames
    };
    // A negative corner moves to 0 without shrinking the size, so 6 x 5 at (-3, -2) stays 6 x 5.
    // The far edges do cut: from (56, 40) there are 64 - 56 = 8 columns and 48 - 40 = 8 rows left.
    // The last case takes row 47, the bottom one, where a height of 1 still fits.
    const Case cases[] = {
        {-3, -2, 6, 5, 6, 5},       // negative corners become 0
        {56, 40, 20, 20, 8, 8},     // cut to the 64 x 48 view
        {64, 0, 5, 5, 0, 0},        // nothing left across
        {10, 10, 5, 0, 0, 0},
        {0, 47, 3, 1, 3, 1},
    };
    for (const Case& c : cases) {
        double index = MadeCall("sprite_create_from_screen", {N(c.x), N(c.y), N(c.w), N(c.h), N(0), N(0), N(0), N(0)});
        const CSprite* s = Sprite_Get(int32_t(index));
        ASSERT_NE(s, nullptr) << c.x;
        // A sprite is made in every case; an empty rectangle shows in the frame count, not in the
        // returned index.
        EXPECT_EQ(s->Shape().frameCount, c.width ? 1 : 0) << c.x;
        if (!c.width) continue;
        EXPECT_EQ(s->Shape().width, c.width) << c.x;
        EXPECT_EQ(s->Shape().height, c.height) << c.x;
    }
    const CSprite* corner = Sprite_Get(int32_t(MadeCall("sprite_create_from_screen", {N(-3), N(-2), N(6), N(5), N(0), N(0), N(0), N(0)})));
    // The green block covers columns 0 to 3, so green at (3, 3) and black at (4, 0) show that the
    // copy began at the screen's corner.
    EXPECT_EQ(corner->bitmaps[0]->Pixel(3, 3), kGreen);
    EXPECT_EQ(corner->bitmaps[0]->Pixel(4, 0), kBlack);
    // The older list takes the four flags from its arguments.
    const CSprite* older = Sprite_Get(int32_t(
        MadeCall("sprite_create_from_screen", {N(0), N(0), N(4), N(4), N(0), N(0), N(1), N(1), N(2), N(3)})));
    // Precise is off here although the newer form turns it on. The last four arguments, 1, 1, 2
    // and 3, arrive as smooth, preload and the two origins.
    EXPECT_FALSE(older->Shape().precise);
    EXPECT_TRUE(older->smooth);
    EXPECT_TRUE(older->preload);
    EXPECT_EQ(older->Shape().xOrigin, 2);
    EXPECT_EQ(older->Shape().yOrigin, 3);
}

TEST_F(MadeAssets, SpritesThatAreNotBitmapsRefuseNewFrames)
{
    int surface = PatternedSurface();
    struct Case {
        const char* name;
        std::vector<double> args;  // the sprite is filled in first
        const char* error;
    };
    const Case cases[] = {
        {"sprite_add_from_surface", {double(surface), 0, 0, 4, 4, 0, 0}, "sprite_add_from_surface: not supported with vector sprites"},
        {"sprite_add_from_screen", {0, 0, 4, 4, 0, 0}, "sprite_add_from_screen: not supported with vector sprites"},
    };
    for (int32_t kind : {SpriteKind_Vector, SpriteKind_Skeleton})
        for (const Case& c : cases) {
            // A new sprite for each case, so the frame count of 0 below cannot be left over from
            // an earlier one.
            int32_t index = Sprite_AddEmpty();
            Sprite_Get(index)->Shape().kind = kind;
            std::vector<ScriptValue> args{N(index)};
            for (double a : c.args) args.push_back(N(a));
            MadeCall(c.name, std::move(args));
            // Both kinds give the same wording, so a skeleton sprite is reported as a vector
            // sprite too.
            EXPECT_TRUE(Reported(c.error)) << c.name << " " << kind;
            EXPECT_EQ(Sprite_Get(index)->Shape().frameCount, 0);
        }
}

TEST_F(MadeAssets, BackgroundsFromTheScreenAndASurface)
{
    int surface = PatternedSurface();
    // The copy starts at surface (2, 1), so the green block, which ends before x 4 and y 3, covers
    // just the first 2 x 2 pixels. Pixel (2, 0) is surface (4, 1), already red.
    CBackground* b = Background_Get(int32_t(MadeCall("background_create_from_surface", {N(surface), N(2), N(1), N(6), N(4), N(0), N(0)})));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetWidth(), 6);
    EXPECT_EQ(b->GetHeight(), 4);
    EXPECT_TRUE(b->GetPreload());  // 1 in the newer form
    ASSERT_NE(b->bitmap, nullptr);
    EXPECT_EQ(b->bitmap->Pixel(0, 0), kGreen);  // surface (2, 1)
    EXPECT_EQ(b->bitmap->Pixel(2, 0), kRed);
    // One argument more selects the older list, which takes the preload flag from the call, here
    // 0.
    CBackground* older = Background_Get(int32_t(MadeCall("background_create_from_surface", {N(surface), N(0), N(0), N(2), N(2), N(0), N(0), N(0)})));
    EXPECT_FALSE(older->GetPreload());

    GR_D3D_SetViewport(0, 0, 2, 2);
    GR_D3D_Clear(0xFFFF0000u, 1.0f, 0, 1);  // blue
    GR_D3D_SetViewport(0, 0, kWidth, kHeight);
    CBackground* screen = Background_Get(int32_t(MadeCall("background_create_from_screen", {N(0), N(0), N(3), N(3), N(0), N(0)})));
    ASSERT_NE(screen->bitmap, nullptr);
    EXPECT_EQ(screen->GetWidth(), 3);
    // The blue square is 2 x 2, so (1, 1) is its last pixel and (2, 2) lies just outside.
    EXPECT_EQ(screen->bitmap->Pixel(1, 1), kBlue);
    EXPECT_EQ(screen->bitmap->Pixel(2, 2), kBlack);
    EXPECT_FALSE(screen->GetPreload());
    // x 70 is beyond the 64 pixel wide view, so nothing is left to copy.
    CBackground* none = Background_Get(int32_t(MadeCall("background_create_from_screen", {N(70), N(0), N(3), N(3), N(0), N(0)})));
    ASSERT_NE(none, nullptr);  // made, and left empty
    EXPECT_EQ(none->GetWidth(), 0);
}

TEST_F(MadeAssets, SavedFramesAndStripsDecodeToTheFramesPixels)
{
    int32_t index = 0;
    FramedSprite(3, &index);
    MadeCall("sprite_save", {N(index), N(1), S("frames/one.png")});  // the folder is made on the way
    MadeCall("sprite_save_strip", {N(index), S("strip.png")});
    int w = 0, h = 0;
    std::vector<uint32_t> one = DecodeArgb(Folder() + "/frames/one.png", &w, &h);
    ASSERT_EQ(one.size(), 6u);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    // The comparison includes the alpha byte, so the file has to hold the colours and the alpha
    // exactly as the frame does.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(one[size_t(y) * 3 + x], FramePixel(1, x, y)) << x << "," << y;
    std::vector<uint32_t> strip = DecodeArgb(Folder() + "/strip.png", &w, &h);
    ASSERT_EQ(strip.size(), 18u);
    EXPECT_EQ(w, 9);
    // Frames lie side by side, 3 x 3 = 9 pixels to a row. Frame 2 at (1, 1) is therefore element 9
    // + 6 + 1 = 16 of the 18.
    for (int f = 0; f < 3; ++f)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(strip[size_t(y) * 9 + f * 3 + x], FramePixel(f, x, y)) << f;
    // A background's bitmap likewise.
    int32_t bg = Background_AddEmpty();
    Background_Get(bg)->CreateColour(4, 2, 0x0000FF, true);  // script red
    MadeCall("background_save", {N(bg), S("bg.png")});
    std::vector<uint32_t> saved = DecodeArgb(Folder() + "/bg.png", &w, &h);
    ASSERT_EQ(saved.size(), 8u);
    // Element 7 is the last pixel of the 4 x 2 image: 1 * 4 + 3.
    EXPECT_EQ(saved[7], Background_Get(bg)->bitmap->Pixel(3, 1));
    // Script colours keep red in the low byte, while the decoded words have it above green and
    // blue, so 0x0000FF reads back as 0xFF0000.
    EXPECT_EQ(saved[7] & 0xFFFFFFu, 0xFF0000u);
}

TEST_F(MadeAssets, SaversReportWhatTheyCannotWrite)
{
    // Made before the first save, since missing bitmap data is announced on the console, while
    // unsupported kinds and missing assets go to the error report. The captured text builds up
    // over the test, so each search looks for a different message.
    ConsoleCapture console;
    int32_t index = 0;
    FramedSprite(2, &index);
    MadeCall("sprite_save", {N(index), N(5), S("none.png")});  // no such frame
    EXPECT_NE(console.text.find("sprite_save() failed - no bitmap data available\n"), std::string::npos);
    // The frames and their bitmaps are still there, so the refusals below come from the kind
    // alone.
    Sprite_Get(index)->Shape().kind = SpriteKind_Vector;
    MadeCall("sprite_save", {N(index), N(0), S("v.png")});
    EXPECT_TRUE(Reported("sprite_save: not supported for vector sprites"));
    MadeCall("sprite_save_strip", {N(index), S("v.png")});
    EXPECT_TRUE(Reported("sprite_save_strip: not supported for vector sprites"));
    MadeCall("background_save", {N(99), S("bg.png")});
    EXPECT_TRUE(Reported("Trying to save non-existing background bitmap."));
    // The drawing file's assets draw from a texture page and have no bitmaps of their own.
    ASSERT_TRUE(LoadAssetChunks(DrawingFile()));
    // Confirms that index 0 now names the loaded file's sprite and not the one made above.
    ASSERT_EQ(Sprite_Get(0)->name, std::string("spr_Box"));
    MadeCall("sprite_save_strip", {N(0), S("page.png")});
    EXPECT_NE(console.text.find("sprite_save_strip() failed - Missing bitmap data\n"), std::string::npos);
    MadeCall("background_save", {N(1), S("bg.png")});  // "bg_Empty"
    EXPECT_NE(console.text.find("background_save() failed - no bitmap data available\n"), std::string::npos);
    // No failed call may leave a file behind, not even an empty one.
    for (const char* leaf : {"none.png", "page.png", "bg.png", "v.png"}) EXPECT_FALSE(std::filesystem::exists(Folder() + "/" + leaf)) << leaf;
}

TEST_F(MadeAssets, SavedNamesThatClimbOutOfTheSaveAreaWriteNothing)
{
    int32_t index = 0;
    // The sprite and background are valid and have bitmaps, so a save that writes nothing does so
    // because of its name.
    FramedSprite(1, &index);
    int32_t bg = Background_AddEmpty();
    Background_Get(bg)->CreateColour(2, 2, 0xFFFFFF, true);
    // A sibling of the save folder, one step up: for a folder made_assets_7 the climbing name is
    // "../made_assets_7_outside.png". Both spellings lead to the same path, so one check serves
    // the relative and the absolute form.
    const std::string outside = Folder() + "_outside.png";
    const std::string climb = "../" + std::filesystem::path(outside).filename().string();
    MadeCall("sprite_save", {N(index), N(0), S(climb.c_str())});
    MadeCall("sprite_save_strip", {N(index), S(climb.c_str())});
    MadeCall("background_save", {N(bg), S(climb.c_str())});
    EXPECT_FALSE(std::filesystem::exists(outside));
    // An absolute name outside the save area is refused too; one inside it is written.
    MadeCall("sprite_save", {N(index), N(0), S(outside.c_str())});
    EXPECT_FALSE(std::filesystem::exists(outside));
    // The counterpart to the refusals: an absolute path is accepted as long as it stays inside the
    // save folder.
    MadeCall("sprite_save", {N(index), N(0), S((Folder() + "/inside.png").c_str())});
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/inside.png"));
}

TEST_F(MadeAssets, TheOlderAlphaFormsLoadTheFilesAlpha)
{
    // A 2 x 2 file: a half-transparent red pixel and opaque blue ones; the bottom-left pixel, whose colour the
    // removed background is, green.
    std::vector<uint8_t> png =
        datafile::EncodePng(2, 2, {255, 0, 0, 128, 0, 0, 255, 255, 0, 255, 0, 255, 0, 0, 255, 255}, PNG_FORMAT_RGBA);
    // Written straight into the save folder, where the built-ins then find it by its bare name.
    FILE* f = std::fopen((Folder() + "/alpha.png").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(png.data(), 1, png.size(), f);
    // Closed before the first load, so that all buffered bytes are in the file.
    std::fclose(f);

    double added = MadeCall("sprite_add_alpha", {S("alpha.png"), N(1), N(0), N(0), N(0), N(0)});
    const CSprite* s = Sprite_Get(int32_t(added));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Shape().frameCount, 1);
    // 128 is the file's own alpha for the red pixel; its neighbour is opaque and compares as a
    // whole colour.
    EXPECT_EQ(s->bitmaps[0]->Pixel(0, 0) >> 24, 128u);
    EXPECT_EQ(s->bitmaps[0]->Pixel(1, 0), kBlue);
    EXPECT_EQ(MadeCall("sprite_add_alpha", {S("missing.png"), N(1), N(0), N(0), N(0), N(0)}), -1);

    // sprite_replace_alpha answers as the load went (and -1 for a missing sprite, as sprite_replace does).
    int32_t target = Sprite_AddEmpty();
    EXPECT_EQ(MadeCall("sprite_replace_alpha", {N(target), S("alpha.png"), N(1), N(0), N(0), N(0), N(0)}), 1);
    // The target began without frames, so its width of 2 comes from the file.
    EXPECT_EQ(Sprite_Get(target)->Shape().width, 2);
    EXPECT_EQ(MadeCall("sprite_replace_alpha", {N(target), S("missing.png"), N(1), N(0), N(0), N(0), N(0)}), 0);
    EXPECT_EQ(MadeCall("sprite_replace_alpha", {N(9999), S("alpha.png"), N(1), N(0), N(0), N(0), N(0)}), -1);

    const CBackground* b = Background_Get(int32_t(MadeCall("background_add_alpha", {S("alpha.png"), N(1)})));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bitmap->Pixel(0, 0) >> 24, 128u);
    int32_t bg = Background_AddEmpty();
    EXPECT_EQ(MadeCall("background_replace_alpha", {N(bg), S("alpha.png"), N(0)}), 1);
    EXPECT_EQ(Background_Get(bg)->GetWidth(), 2);
    EXPECT_EQ(MadeCall("background_replace_alpha", {N(bg), S("missing.png"), N(0)}), 0);
    // A missing file answers 0 without a report. This has to be checked before the next call,
    // which also answers 0 but does report, for the missing background.
    EXPECT_TRUE(Reported(""));
    EXPECT_EQ(MadeCall("background_replace_alpha", {N(9999), S("alpha.png"), N(0)}), 0);
    EXPECT_TRUE(Reported("Trying to replace non-existing background."));
}

} // namespace
