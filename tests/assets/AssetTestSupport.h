// Test support for the asset tables: a data file made by the fixture writer with a PNG texture page, loaded
// chunk by chunk in the file's order, on the offscreen device.
#pragma once
#include "tests/graphics/GraphicsFixture.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteTable.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "tools/datafile/BackgroundChunkWriter.h"
#include "tools/datafile/ImageWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/SpriteChunkWriter.h"
#include "tools/datafile/TexturePageChunkWriter.h"

#include <png.h>

#include <string>
#include <vector>

namespace assettest {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kBlack = 0xFF000000u;

// A 32 x 16 page: left 16 x 16 red with its top-left 8 x 8 green, right 16 x 16 blue.
inline std::vector<uint8_t> PagePng()
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            if (x >= 16)
                rgba.insert(rgba.end(), {0, 0, 255, 255});
            else if (x < 8 && y < 8)
                rgba.insert(rgba.end(), {0, 255, 0, 255});
            else
                rgba.insert(rgba.end(), {255, 0, 0, 255});
        }
    return datafile::EncodePng(32, 16, rgba, PNG_FORMAT_RGBA);
}

// Collects console lines while alive.
struct ConsoleCapture {
    std::string text;
    ConsoleCapture()
    {
        Console_SetListenerTestSeam([](const char* line, void* user) { static_cast<ConsoleCapture*>(user)->text += line; }, this);
    }
    ~ConsoleCapture() { Console_SetListenerTestSeam(nullptr, nullptr); }
};

// Loads the chunks of a built file in file order (SPRT and BGND before TPAG and TXTR, as in a game's file).
inline bool LoadAssetChunks(const std::vector<uint8_t>& file, bool newerFormat = false)
{
    size_t at, size;
    TexturePage_Reset();
    bool ok = true;
    if (datafile::locateChunk(file, "SPRT", &at, &size)) ok = ok && Sprite_Load({file.data(), file.size(), at, size, newerFormat});
    if (datafile::locateChunk(file, "BGND", &at, &size))
        ok = ok && Background_Load({file.data(), file.size(), at, size, newerFormat});
    if (datafile::locateChunk(file, "TPAG", &at, &size)) ok = ok && TexturePage_LoadTable(file.data(), file.size(), at, size);
    if (datafile::locateChunk(file, "TXTR", &at, &size)) ok = ok && Texture_LoadChunk(file.data(), file.size(), at, size);
    return ok;
}

// The drawing file: sprites "spr_Box" (16 x 16, origin 8,8, frames red/green and blue), "spr_NoPage" (one
// frame without a page), an empty slot; backgrounds "bg_Red" (the red/green image) and "bg_Empty" (no page).
inline std::vector<uint8_t> DrawingFile()
{
    datafile::DataFileWriter w;
    datafile::SpriteDef box;
    box.name = "spr_Box";
    box.width = box.height = 16;
    box.bboxRight = box.bboxBottom = 15;
    box.xOrigin = box.yOrigin = 8;
    datafile::SpriteDef noPage;
    noPage.name = "spr_NoPage";
    noPage.frames = {datafile::FrameRef::none()};
    datafile::SpriteDef empty;
    empty.present = false;
    datafile::BackgroundDef red, none;
    red.name = "bg_Red";
    none.name = "bg_Empty";
    // Labels of TPAG records are known only once TPAG is written: write SPRT and BGND bodies after it but
    // place them first in the file by adding the chunks in order and filling them afterwards.
    auto& sprt = w.chunk("SPRT");
    auto& bgnd = w.chunk("BGND");
    std::vector<datafile::Label> pages = datafile::writeTexturePageChunk(
        w, {{0, 0, 16, 16, 0, 0, 16, 16, 16, 16, 0}, {16, 0, 16, 16, 0, 0, 16, 16, 16, 16, 0}});
    datafile::writeTextureChunk(w, {{0, PagePng()}});
    box.frames = {datafile::FrameRef::to(pages[0]), datafile::FrameRef::to(pages[1])};
    red.page = datafile::FrameRef::to(pages[0]);
    datafile::fillSpriteChunk(sprt, {box, noPage, empty});
    datafile::fillBackgroundChunk(bgnd, {red, none});
    return w.build();
}

// Each test: a frame with the view area 0,0 .. 64,48, culling on (the orthographic flag starts off).
class AssetDrawTest : public GraphicsTest {
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        GR_ResetViewState();
        GR_SetViewArea(0, 0, float(kWidth), float(kHeight), 0);
    }
    void TearDown() override
    {
        GraphicsTest::TearDown();
        Sprite_FreeAll();
        Background_DeleteAll();
        TexturePage_Reset();
    }
    // Draws, flushes and reports whether anything reached the device.
    template <typename F>
    bool Drew(F draw)
    {
        GraphicsFlush();
        Device_ResetDrawCalls();
        draw();
        GraphicsFlush();
        return Device_DrawCalls() > 0;
    }
};

// The drawing file's sprites and backgrounds loaded, with errors kept for the test to read.
class LoadedAssetsTest : public AssetDrawTest {
protected:
    void SetUp() override
    {
        AssetDrawTest::SetUp();
        file_ = DrawingFile();
        ASSERT_TRUE(LoadAssetChunks(file_));
        g_Process.headless = true;
        g_Core.errorDisplay.lastError.clear();
    }
    std::vector<uint8_t> file_;
};

} // namespace assettest
