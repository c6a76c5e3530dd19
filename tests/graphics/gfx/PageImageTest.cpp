// Page images of the data file: kept in the file's memory rather than copied, decoded when their texture
// is made (at the load, or at first use when textures are made on demand) with the same pixels either
// way, and a page with broken pixels reported when it is decoded.
#include "GfxFixture.h"

#include "runner/core/Console.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"
#include "tools/datafile/ImageWriter.h"
#include "tools/datafile/TexturePageChunkWriter.h"

#include <png.h>

#include <cstring>

namespace {

constexpr int kColumns = 8, kPageWidth = 4 * kColumns, kPageHeight = 8;

// Eight 4 x 8 columns, each its own colour.
std::vector<uint8_t> ColumnsPng()
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            int c = x / 4;
            rgba.insert(rgba.end(), {uint8_t(30 * c), uint8_t(255 - 20 * c), uint8_t(c & 1 ? 200 : 40), 255});
        }
    return datafile::EncodePng(kPageWidth, kPageHeight, rgba, PNG_FORMAT_RGBA);
}

size_t ChunkBodyAt(const std::vector<uint8_t>& file, const char* tag, size_t* size)
{
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t length;
        std::memcpy(&length, &file[at + 4], 4);
        if (std::memcmp(&file[at], tag, 4) == 0) return *size = length, at + 8;
        at += 8 + length;
    }
    return *size = 0, 0;
}

struct Log {
    std::string text;
    Log() { Console_SetListenerTestSeam([](const char* t, void* user) { static_cast<Log*>(user)->text += t; }, this); }
    ~Log() { Console_SetListenerTestSeam(nullptr, nullptr); }
    bool Has(const char* line) const { return text.find(line) != std::string::npos; }
};

class GfxPageImage : public GfxTest {
protected:
    void TearDown() override
    {
        DropPages();
        g_TextureSettings.onDemand = false;
        GfxTest::TearDown();
    }
    void DropPages()
    {
        for (size_t i = 0; i < Texture_PageCount(); ++i) Texture_Delete(Texture_PageId(i));
        TexturePage_Reset();
    }
};

TEST_F(GfxPageImage, MadeAtLoadOrOnFirstUseFromTheFilesOwnBytes)
{
    std::vector<uint8_t> good = ColumnsPng(), broken = good;
    std::memset(broken.data() + 41, 0xAB, broken.size() - 53);  // past IHDR, up to IEND
    const datafile::TexturePageEntryDef whole{0, 0, kPageWidth, kPageHeight, 0, 0, kPageWidth, kPageHeight, kPageWidth, kPageHeight, 0};
    datafile::TexturePageEntryDef second = whole;
    second.page = 1;
    datafile::DataFileWriter writer;
    datafile::writeTexturePageChunk(writer, {whole, second});
    datafile::writeTextureChunk(writer, {{0, good}, {0, broken}});
    const std::vector<uint8_t> file = writer.build();
    size_t tpagSize = 0, txtrSize = 0;
    size_t tpag = ChunkBodyAt(file, "TPAG", &tpagSize), txtr = ChunkBodyAt(file, "TXTR", &txtrSize);

    std::vector<uint32_t> drawn[2];
    for (bool onDemand : {false, true}) {
        SCOPED_TRACE(onDemand ? "on demand" : "at load");
        g_TextureSettings.onDemand = onDemand;
        Log log;
        ASSERT_TRUE(TexturePage_LoadTable(file.data(), file.size(), tpag, tpagSize));
        ASSERT_TRUE(Texture_LoadChunk(file.data(), file.size(), txtr, txtrSize));
        DeviceTexture* page = Texture_GetDeviceTexture(Texture_PageId(0));
        ASSERT_NE(page, nullptr);
        // Kept where it lies in the file, not copied.
        EXPECT_EQ(page->ownedSource, nullptr);
        EXPECT_EQ(page->source, file.data() + (std::search(file.begin(), file.end(), good.begin(), good.end()) - file.begin()));
        EXPECT_EQ(page->sourceSize, good.size());
        if (onDemand) {
            // Nothing decoded yet: the broken page has its id, its fault shows when it is first used.
            EXPECT_EQ(page->texture, nullptr);
            EXPECT_FALSE(log.Has("bad PNG image")) << log.text;
            DeviceTexture* bad = Texture_GetDeviceTexture(Texture_PageId(1));
            ASSERT_NE(bad, nullptr);
            GR_D3D_SetTexture(0, bad);
            GR_D3D_SetTexture(0, nullptr);
            EXPECT_EQ(bad->texture, nullptr);
        } else {
            EXPECT_EQ(Texture_PageId(1), -1);
            EXPECT_TRUE(log.Has("Texture page 1 could not be made")) << log.text;
        }
        EXPECT_TRUE(log.Has("SetupD3DTexture failed - bad PNG image")) << log.text;
        GR_SetInterpolation(false);
        ASSERT_TRUE(TexturePageEntry_DrawSimple(TexturePage_TableEntry(0), 0, 0));
        GraphicsFlush();
        for (int c = 0; c < kColumns; ++c) drawn[onDemand].push_back(PixelAt(4 * c + 1, 3));
        // The file's memory going: the pages let go of their images.
        Texture_ForgetPageImages();
        EXPECT_EQ(page->source, nullptr);
        DropPages();
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    for (int c = 0; c < kColumns; ++c)
        EXPECT_EQ(drawn[0][size_t(c)], 0xFF000000u | uint32_t(30 * c) << 16 | uint32_t(255 - 20 * c) << 8 | (c & 1 ? 200u : 40u)) << c;
}

} // namespace
