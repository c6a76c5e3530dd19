// A surface of the window's size, copied whole onto the window frame after frame, is drawn in the window from
// its second frame on (its whole clear, or a whole copy of another target into it, begins that); the window and
// the surface then hold exactly the pixels of a frame drawn the usual way, whatever else the frame does with
// the surface, and a surface read between frames gets its picture: drawn again from the log of its frame, or,
// where the log is switched off, from the back buffer the swap kept or a read-back.
#include "GfxFixture.h"

#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/view/AppSurface.h"

#include <algorithm>
#include <functional>

namespace {

using GfxTargetInWindow = GfxTest;

std::vector<uint32_t> SurfacePixels(int surface)
{
    GraphicsFlush();
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(Surface_ReadPixels(surface, 0, 0, kWidth, kHeight, &pixels));
    return pixels;
}

// Half-transparent triangles in both windings with edges on pixel centres and between them, some culled.
void DrawScene(float shift)
{
    constexpr int kQuads = 12;
    auto* v = static_cast<BatchVertex16*>(GR_AllocVerts(PR_TRIANGLELIST, nullptr, 16, 6 * kQuads));
    ASSERT_NE(v, nullptr);
    for (int q = 0; q < kQuads; ++q) {
        const float x = 1.5f + float(q) * 9.25f + shift, y = 0.75f + float(q % 4) * 11.5f;
        const float w = 17.5f + float(q % 3), h = 13.25f;
        const float xs[4] = {x, x + w, x + w, x};
        const float ys[4] = {y, y, y + h, y + h};
        // Clockwise on the screen, or the other way round for every other quad.
        const int cw[6] = {0, 1, 2, 2, 3, 0}, ccw[6] = {0, 3, 2, 2, 1, 0};
        const int* order = q % 2 ? ccw : cw;
        for (int i = 0; i < 6; ++i) {
            const int k = order[i];
            const uint32_t colour = uint32_t(0x70 + 0x20 * k) << 24 | uint32_t(q * 41 + k * 30) << 16 |
                                    uint32_t(250 - q * 17) << 8 | uint32_t(k * 60);
            v[6 * q + i] = {xs[k], ys[k], 0, colour};
        }
    }
    GraphicsFlush();
}

struct Frame {
    std::vector<uint32_t> window, surface;
    int inPlace = 0, moves = 0;  // copies that found the picture in the window; pictures moved to the texture
};

// One frame as a room draws it: the surface cleared and drawn into, the window cleared, the surface copied
// onto the whole window; `during` runs between the surface's drawing and the copy, with the surface bound,
// `afterwards` once the surface is let go. The window is read before the present and the surface after it.
Frame DrawFrame(int surface, const std::function<void()>& during, const std::function<void()>& afterwards,
                bool readSurface = true)
{
    Frame f;
    const int inPlace = Device_CopiesInPlace(), moves = Device_HeldMoves();
    EXPECT_TRUE(Surface_SetTarget(0, surface));
    GR_SetViewport(0, 0, kWidth, kHeight);
    GR_SetViewArea(0, 0, kWidth, kHeight, 0);
    GR_D3D_Clear(0xFF304050u, 1.0f, 0, GR_Clear_Colour | GR_Clear_Depth);
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
    GR_SetBlendMode(0);
    g_States.SetRenderState(GPURS_CullMode, 1);
    DrawScene(0);
    g_States.SetRenderState(GPURS_CullMode, 2);
    DrawScene(0.25f);
    g_States.SetRenderState(GPURS_CullMode, 1);
    if (during) during();
    GraphicsFlush();
    Surface_ResetTarget();
    GR_SetViewport(0, 0, kWidth, kHeight);
    GR_SetViewArea(0, 0, kWidth, kHeight, 0);
    if (afterwards) afterwards();
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_All);
    AppSurface_DrawScaled(surface, 0, 0, kWidth, kHeight, false, true);
    f.window = ReadWindowPixels();
    Device_Present();
    f.inPlace = Device_CopiesInPlace() - inPlace;
    if (readSurface) f.surface = SurfacePixels(surface);
    f.moves = Device_HeldMoves() - moves;
    return f;
}

// After a picture was moved into its texture, no surface is drawn in the window for a while.
void WaitOutQuietFrames()
{
    for (int i = 0; i < 200; ++i) Device_Present();
}

// The held pictures' log switched off for the while.
struct NoHeldLog {
    NoHeldLog() { Device_SetHeldLogTestSeam(false); }
    ~NoHeldLog() { Device_SetHeldLogTestSeam(true); }
};

void ExpectSamePixels(const std::vector<uint32_t>& want, const std::vector<uint32_t>& got, const char* what)
{
    ASSERT_EQ(want.size(), got.size()) << what;
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(want[i], got[i]) << what << ", pixel " << i % kWidth << "," << i / kWidth;
}

TEST_F(GfxTargetInWindow, FramesDrawnInTheWindowHoldTheUsualPixels)
{
    struct Case {
        const char*           name;
        std::function<void()> during, afterwards;
        bool                  inPlace;  // the copy found the picture in the window
        int                   moves;    // the picture went to its texture before the copy, or for the read after
    };
    int surface = -1, other = -1;
    const Case cases[] = {
        {"nothing else", nullptr, nullptr, true, 1},
        {"a part of the surface drawn through a smaller viewport",
         [] {
             GR_SetViewport(37, 21, 200, 90);
             DrawScene(0.5f);
         },
         nullptr, true, 1},
        {"a draw with a depth test",
         [] {
             g_States.SetRenderState(GPURS_ZEnable, 1);
             g_States.SetRenderState(GPURS_ZWriteEnable, 1);
             DrawScene(3.5f);
             g_States.SetRenderState(GPURS_ZEnable, 0);
             g_States.SetRenderState(GPURS_ZWriteEnable, 0);
         },
         nullptr, false, 1},
        {"the surface read while bound",
         [] {
             std::vector<uint32_t> pixels;
             EXPECT_TRUE(Surface_ReadPixels(Surface_GetTarget(0), 5, 5, 20, 20, &pixels));
             DrawScene(7.0f);
         },
         nullptr, false, 1},
        {"another surface drawn from this one",
         nullptr,
         [&] {
             ASSERT_TRUE(Surface_SetTarget(0, other));
             GR_SetViewArea(0, 0, kWidth, kHeight, 0);
             GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_All);
             Surface_DrawStretched(surface, 0, 0, 8, 8, 0xFFFFFF, 1.0f);
             GraphicsFlush();
             Surface_ResetTarget();
         },
         false, 1},
        {"a draw on the window before the copy",
         nullptr,
         [] {
             g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
             DrawScene(11.0f);
         },
         false, 1},
    };
    other = Surface_Create(64, 64, -1);
    ASSERT_GE(other, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitOutQuietFrames();
        // The first frame draws into the new surface's own storage: nothing was copied whole onto the window
        // before it. The second is drawn in the window.
        surface = Surface_Create(kWidth, kHeight, -1);
        ASSERT_GE(surface, 0);
        Frame usual = DrawFrame(surface, c.during, c.afterwards);
        EXPECT_EQ(usual.inPlace, 0);
        EXPECT_EQ(usual.moves, 0);
        Frame held = DrawFrame(surface, c.during, c.afterwards);
        EXPECT_EQ(held.inPlace, c.inPlace ? 1 : 0);
        EXPECT_EQ(held.moves, c.moves);
        EXPECT_NE(std::count(usual.window.begin(), usual.window.end(), 0xFF304050u), long(usual.window.size()));
        ExpectSamePixels(usual.window, held.window, "window");
        ExpectSamePixels(usual.surface, held.surface, "surface");
        Surface_Free(surface, true);
    }
    Surface_Free(other, true);
}

TEST_F(GfxTargetInWindow, OnlyASurfaceOfTheWindowsSizeCopiedWholeIsDrawnInTheWindow)
{
    struct Case {
        const char* name;
        int         width, height;
        int         x, y;  // where the copy goes
    };
    const Case cases[] = {
        {"the window's size, copied whole", kWidth, kHeight, 0, 0},
        {"smaller than the window", kWidth / 2, kHeight, 0, 0},
        {"copied to another place", kWidth, kHeight, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitOutQuietFrames();
        const int surface = Surface_Create(c.width, c.height, -1);
        ASSERT_GE(surface, 0);
        int inPlace = Device_CopiesInPlace();
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(Surface_SetTarget(0, surface));
            GR_D3D_Clear(0xFF102030u, 1.0f, 0, GR_Clear_Colour);
            DrawScene(float(frame));
            Surface_ResetTarget();
            GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_All);
            AppSurface_DrawScaled(surface, c.x, c.y, c.width, c.height, false, true);
            GraphicsFlush();
            Device_Present();
        }
        EXPECT_EQ(Device_CopiesInPlace() - inPlace, c.x == 0 && c.width == kWidth ? 2 : 0);
        Surface_Free(surface, true);
    }
}

TEST_F(GfxTargetInWindow, APictureLeftInTheWindowByTheSwapReachesItsSurfaceWhenNeeded)
{
    // Without the log: frames of changing pictures, the surface never read: the first few are read back and
    // checked after their swap (the test's window keeps its back buffer), then the picture stays in the window.
    const NoHeldLog noLog;
    const auto shifted = [](float shift) { return [shift] { DrawScene(shift); }; };
    struct Case {
        const char*           name;
        std::function<void()> before;  // after the present, before the surface is read
        bool                  moves;   // that moves the picture to its texture (a window's clear waits)
    };
    const Case cases[] = {
        {"read at once", nullptr, false},
        {"a draw on the window first",
         [] {
             g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
             DrawScene(13.0f);
         },
         true},
        {"the window cleared first", [] { GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, GR_Clear_All); }, false},
        {"the window cleared and read first",
         [] {
             GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, GR_Clear_All);
             ReadWindowPixels();
         },
         true},
    };
    WaitOutQuietFrames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int surface = Surface_Create(kWidth, kHeight, -1);
        ASSERT_GE(surface, 0);
        const int readBacks = Device_HeldReadBacks();
        int frame = 0;
        for (; frame < 8; ++frame) {
            Frame held = DrawFrame(surface, shifted(float(frame)), nullptr, false);
            EXPECT_EQ(held.inPlace, frame == 0 ? 0 : 1) << frame;
        }
        EXPECT_LE(Device_HeldReadBacks() - readBacks, 3);
        const int moves = Device_HeldMoves();
        Frame kept = DrawFrame(surface, shifted(float(frame)), nullptr, false);
        EXPECT_EQ(kept.inPlace, 1);
        if (c.before) {
            c.before();
            GraphicsFlush();
            EXPECT_EQ(Device_HeldMoves() - moves, c.moves ? 1 : 0) << "the picture goes to its texture before the window changes";
        }
        const std::vector<uint32_t> got = SurfacePixels(surface);
        EXPECT_EQ(Device_HeldMoves() - moves, 1);
        // The same frame drawn the usual way, in a surface of its own.
        WaitOutQuietFrames();
        const int usual = Surface_Create(kWidth, kHeight, -1);
        ASSERT_GE(usual, 0);
        Frame want = DrawFrame(usual, shifted(float(frame)), nullptr);
        EXPECT_EQ(want.inPlace, 0);
        ExpectSamePixels(want.window, kept.window, "window");
        ExpectSamePixels(want.surface, got, "surface");
        Surface_Free(usual, true);
        Surface_Free(surface, true);
        WaitOutQuietFrames();
    }
}

TEST_F(GfxTargetInWindow, ALoggedPictureIsDrawnAgainOnlyWhenItsSurfaceIsRead)
{
    // Frames of changing pictures, the surface never read: none is read back, and what the window and the
    // other surfaces do after the copy never moves the picture; a read of the surface draws its frame again
    // from the log.
    struct Case {
        const char*              name;
        std::function<void(int)> before;  // after the present, before the surface (given) is read
        bool                     partClear = false;  // the frames clear a part of the surface too
    };
    const int other = Surface_Create(32, 32, -1);
    ASSERT_GE(other, 0);
    const Case cases[] = {
        {"read at once", nullptr},
        {"a draw on the window first",
         [](int) {
             g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
             DrawScene(13.0f);
         }},
        {"the window cleared and read first",
         [](int) {
             GR_D3D_Clear(0xFF00FF00u, 1.0f, 0, GR_Clear_All);
             ReadWindowPixels();
         }},
        {"the surface bound again, then another surface drawn into",
         [&](int surface) {
             ASSERT_TRUE(Surface_SetTarget(0, surface));
             ASSERT_TRUE(Surface_SetTarget(0, other));
             GR_D3D_Clear(0xFF0000FFu, 1.0f, 0, GR_Clear_Colour);
             GraphicsFlush();
             Surface_ResetTarget();
             Surface_ResetTarget();
         }},
        {"a part of the surface cleared in its frame", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitOutQuietFrames();
        const auto frameScene = [&](int frame) {
            return [&, frame] {
                DrawScene(float(frame));
                if (!c.partClear) return;
                GR_SetViewport(40, 30, 50, 20);
                GR_D3D_Clear(0xFF20E0C0u, 1.0f, 0, GR_Clear_Colour);
                GR_SetViewport(0, 0, kWidth, kHeight);
                DrawScene(float(frame) + 0.5f);
            };
        };
        const int surface = Surface_Create(kWidth, kHeight, -1);
        ASSERT_GE(surface, 0);
        const int readBacks = Device_HeldReadBacks(), moves = Device_HeldMoves();
        int frame = 0;
        Frame held;
        for (; frame < 6; ++frame) {
            held = DrawFrame(surface, frameScene(frame), nullptr, false);
            EXPECT_EQ(held.inPlace, frame == 0 ? 0 : 1) << frame;
        }
        --frame;
        if (c.before) {
            c.before(surface);
            GraphicsFlush();
        }
        EXPECT_EQ(Device_HeldReadBacks() - readBacks, 0);
        EXPECT_EQ(Device_HeldMoves() - moves, 0) << "nothing needed the picture in its texture yet";
        const int replays = Device_HeldReplays();
        const std::vector<uint32_t> got = SurfacePixels(surface);
        EXPECT_EQ(Device_HeldReplays() - replays, 1);
        // The same frame drawn the usual way, in a surface of its own.
        WaitOutQuietFrames();
        const int usual = Surface_Create(kWidth, kHeight, -1);
        ASSERT_GE(usual, 0);
        Frame want = DrawFrame(usual, frameScene(frame), nullptr);
        EXPECT_EQ(want.inPlace, 0);
        ExpectSamePixels(want.window, held.window, "window");
        ExpectSamePixels(want.surface, got, "surface");
        Surface_Free(usual, true);
        Surface_Free(surface, true);
    }
    Surface_Free(other, true);
}

// A frame that begins with another target copied whole into the surface (a room's kept layers put back), then
// draws over it, the picture read: the copy is made in the window and begins the hold, and the textures the
// frame read may change once it is shown (the picture is drawn from them first) or while the window still
// holds it (the log is given up: the picture is kept as before).
TEST_F(GfxTargetInWindow, AWholeCopyIntoTheSurfaceBeginsItsHold)
{
    const int kept = Surface_Create(kWidth, kHeight, -1), sprite = Surface_Create(16, 16, -1);
    ASSERT_GE(kept, 0);
    ASSERT_GE(sprite, 0);
    // The picture put back each frame, and a small picture the frames draw from.
    const auto paint = [&](uint32_t keptColour, uint32_t spriteColour) {
        ASSERT_TRUE(Surface_SetTarget(0, kept));
        GR_SetViewport(0, 0, kWidth, kHeight);
        GR_SetViewArea(0, 0, kWidth, kHeight, 0);
        GR_D3D_Clear(keptColour, 1.0f, 0, GR_Clear_Colour);
        DrawScene(2.0f);
        GraphicsFlush();
        Surface_ResetTarget();
        ASSERT_TRUE(Surface_SetTarget(0, sprite));
        GR_D3D_Clear(spriteColour, 1.0f, 0, GR_Clear_Colour);
        GraphicsFlush();
        Surface_ResetTarget();
    };
    struct Case {
        const char* name;
        bool        changeShown;  // the sources change after the present, before the surface is read
        bool        changeHeld;   // they change in the frame, after the surface is drawn
    };
    const Case cases[] = {
        {"nothing changes", false, false},
        {"the sources change once the picture is shown", true, false},
        {"the sources change while the window holds the picture", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One frame: the kept picture put back whole into the surface, a stretched copy of the small picture and
        // the scene drawn over it, the window cleared and the surface copied onto it; the surface read after.
        const auto frameOf = [&](int surface, int frame) {
            Frame f;
            const int inPlace = Device_CopiesInPlace();
            EXPECT_TRUE(Surface_SetTarget(0, surface));
            GR_SetViewport(0, 0, kWidth, kHeight);
            GR_SetViewArea(0, 0, kWidth, kHeight, 0);
            DevTexture* target = Device_GetRenderTarget();
            EXPECT_TRUE(Surface_SetTarget(0, kept));
            DevTexture* from = Device_GetRenderTarget();
            Surface_ResetTarget();
            EXPECT_TRUE(Device_CopyTarget(from, target));
            g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
            GR_SetBlendMode(0);
            Surface_DrawStretched(sprite, 30, 20, 64, 48, 0xFFFFFF, 0.75f);
            DrawScene(float(frame) + 0.25f);
            GraphicsFlush();
            Surface_ResetTarget();
            GR_SetViewport(0, 0, kWidth, kHeight);
            GR_SetViewArea(0, 0, kWidth, kHeight, 0);
            if (c.changeHeld) paint(0xFF6010A0u, 0xFFF0F000u);
            GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_All);
            AppSurface_DrawScaled(surface, 0, 0, kWidth, kHeight, false, true);
            f.window = ReadWindowPixels();
            Device_Present();
            f.inPlace = Device_CopiesInPlace() - inPlace;
            if (c.changeShown) paint(0xFF6010A0u, 0xFFF0F000u);
            f.surface = SurfacePixels(surface);
            return f;
        };
        WaitOutQuietFrames();
        paint(0xFF205080u, 0xFF10C040u);
        const int surface = Surface_Create(kWidth, kHeight, -1);
        ASSERT_GE(surface, 0);
        Frame first = frameOf(surface, 0);
        EXPECT_EQ(first.inPlace, 0);
        WaitOutQuietFrames();
        paint(0xFF205080u, 0xFF10C040u);
        // The surface was copied whole onto the window in the last frame it was presented in: drawn again.
        frameOf(surface, 0);
        paint(0xFF205080u, 0xFF10C040u);
        const int copies = Device_TargetCopies(), replays = Device_HeldReplays();
        Frame held = frameOf(surface, 1);
        EXPECT_EQ(held.inPlace, 1) << "the copy into the surface began its hold";
        EXPECT_EQ(Device_TargetCopies() - copies, 1);
        EXPECT_EQ(Device_HeldReplays() - replays, c.changeHeld ? 0 : 1) << "drawn again from the log";
        // The same frame drawn the usual way, in a surface of its own.
        WaitOutQuietFrames();
        paint(0xFF205080u, 0xFF10C040u);
        const int usual = Surface_Create(kWidth, kHeight, -1);
        ASSERT_GE(usual, 0);
        Frame want = frameOf(usual, 1);
        EXPECT_EQ(want.inPlace, 0);
        ExpectSamePixels(want.window, held.window, "window");
        ExpectSamePixels(want.surface, held.surface, "surface");
        Surface_Free(usual, true);
        Surface_Free(surface, true);
    }
    Surface_Free(kept, true);
    Surface_Free(sprite, true);
}

TEST_F(GfxTargetInWindow, AFrameThatChangesNothingIsStillLeftOut)
{
    WaitOutQuietFrames();
    const int surface = Surface_Create(kWidth, kHeight, -1);
    ASSERT_GE(surface, 0);
    std::vector<bool> leftOut;
    for (int frame = 0; frame < 6; ++frame) {
        const int before = Device_PresentsLeftOut();
        ASSERT_TRUE(Surface_SetTarget(0, surface));
        GR_D3D_Clear(0xFF405060u, 1.0f, 0, GR_Clear_Colour);
        Surface_ResetTarget();
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, GR_Clear_All);
        AppSurface_DrawScaled(surface, 0, 0, kWidth, kHeight, false, true);
        GraphicsFlush();
        Device_Present();
        leftOut.push_back(Device_PresentsLeftOut() != before);
    }
    // The first frame shows the surface; once the window shows its unchanged picture, nothing is swapped.
    EXPECT_FALSE(leftOut[0]);
    EXPECT_TRUE(leftOut[3] && leftOut[4] && leftOut[5]);
    Surface_Free(surface, true);
}

} // namespace
