// Fonts from font files through FreeType on DejaVuSans: where the file is looked for (and never outside the
// save area and the program folder), the cache texture's side and cells, least-recently-used reuse with the
// flush an eviction needs, failures that leave a glyphless font, and pixels of a drawn glyph.
#include "tests/assets/FontTestSupport.h"

#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/graphics/draw/Primitives.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace fonttest;

namespace {

// Adds fonts from real font files and checks the lookup, the glyph cache and the drawn result. The
// fixture makes this folder the program folder and a temporary one the save area, so the tests
// need DejaVuSans.ttf installed here. FindGlyph gives a glyph a cell in the cache texture and
// writes the cell's position into the glyph, so glyphs, cache slots and the pending batch depend
// on each other: a cell may be overwritten only after quads that use it have been flushed.
const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu";

class FreeTypeFont : public TextDrawTest {
protected:
    void SetUp() override
    {
        TextDrawTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        save_ = std::filesystem::temp_directory_path() / ("fonts_save_" + std::to_string(getpid()));
        std::filesystem::create_directories(save_);
        Files_SetFolders(save_.c_str(), kFontFolder);
    }
    void TearDown() override
    {
        Files_Reset();
        std::filesystem::remove_all(save_);
        TextDrawTest::TearDown();
    }
    // The result is used without a null check because a file that cannot be found or opened still
    // yields a font, one with no glyphs.
    CFontKV* Add(const char* file, int32_t size) { return Font_Get(Font_Add(file, size, false, false, 32, 127)); }
    std::filesystem::path save_;
};

TEST_F(FreeTypeFont, FileIsLookedForOnlyInTheSaveAreaAndTheProgramFolder)
{
    CFontKV* found = Add("DejaVuSans.ttf", 12);
    // The requested range 32 to 127 does not limit the glyph table; it still shows in last.
    EXPECT_GT(found->glyphs.size(), 1000u);
    EXPECT_EQ(found->last, 127);
    Text_SetFont(Font_Count() - 1);
    EXPECT_GT(Text_Width("Hello", -1), 20);

    // The first two paths lead to the real font file, so their failure comes from the form of the
    // path and not from a missing file.
    for (const char* outside : {"../dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "..\\dejavu\\DejaVuSans.ttf", "missing.ttf"}) {
        SCOPED_TRACE(outside);
        assettest::ConsoleCapture console;
        CFontKV* font = Add(outside, 12);
        EXPECT_TRUE(font->glyphs.empty());
        EXPECT_EQ(console.text, std::string("FreeType :: unable to find font file ") + outside + "\n");
        Text_SetFont(Font_Count() - 1);
        EXPECT_EQ(Text_Width("Hello", -1), 0);
        Text_Draw(0, 0, "Hello", -1, -1);
        EXPECT_EQ(g_Batch.arrayCount, 0);
    }
}

TEST_F(FreeTypeFont, TruncatedFileLeavesAGlyphlessFont)
{
    std::ifstream in(std::string(kFontFolder) + "/DejaVuSans.ttf", std::ios::binary);
    std::vector<char> head(1000);
    in.read(head.data(), std::streamsize(head.size()));
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // Add opens the file.
    std::ofstream(save_ / "cut.ttf", std::ios::binary).write(head.data(), std::streamsize(head.size()));
    assettest::ConsoleCapture console;
    CFontKV* font = Add("cut.ttf", 12);
    EXPECT_TRUE(font->glyphs.empty());
    EXPECT_NE(console.text.find("Unable to open font file cut.ttf"), std::string::npos);
    const uint16_t text[] = {'a', 'b', 'c', 0};
    EXPECT_EQ(font->TextWidth(text), 0);
}

TEST_F(FreeTypeFont, CacheSideFollowsTheCellAreaAndCellsStepByTheirSizePlusTwo)
{
    for (int32_t size : {12, 100, 200}) {
        SCOPED_TRACE(size);
        CFontKV* font = Add("DejaVuSans.ttf", size);
        const GlyphCache& c = font->cache;
        int64_t area = int64_t(c.cellHeight + 4) * (c.cellWidth + 4);
        int32_t side = 512;
        // The side doubles until at least 20 padded cells fit by area. With an area of 40000,
        // 262144 / 40000 = 6 is too few, and side 1024 gives 1048576 / 40000 = 26.
        if (262144 / area <= 19)
            while (int64_t(side) * side / area < 20) side *= 2;
        EXPECT_EQ(c.textureWidth, side);
        EXPECT_EQ(c.textureHeight, side);
        EXPECT_EQ(c.cellHeight, font->LineHeight());
        size_t columns = size_t((side - 4) / (c.cellWidth + 2)), rows = size_t((side - 4) / (c.cellHeight + 2));
        ASSERT_EQ(c.slots.size(), columns * rows);
        EXPECT_EQ(c.slots[0].cellX, 2);
        EXPECT_EQ(c.slots[0].cellY, 2);
        EXPECT_EQ(c.slots[1].cellX, 2 + c.cellWidth + 2);
        size_t perRow = 1;
        while (perRow < c.slots.size() && c.slots[perRow].cellY == 2) ++perRow;
        // When the slots form a single row there is no second row to check.
        if (perRow < c.slots.size()) {
            EXPECT_EQ(c.slots[perRow].cellX, 2);
            EXPECT_EQ(c.slots[perRow].cellY, 2 + c.cellHeight + 2);
        }
        EXPECT_EQ(font->ownTexture, c.textureId);
    }
}

TEST_F(FreeTypeFont, LeastRecentlyUsedCellIsReusedAndEvictingAGlyphDrawnThisFrameFlushesFirst)
{
    CFontKV* font = Add("DejaVuSans.ttf", 200);
    const size_t slots = font->cache.slots.size();
    ASSERT_GT(slots, 2u);
    // Characters with glyphs of their own, in table order.
    std::vector<uint16_t> codes;
    for (const FontGlyph* g : font->glyphs)
        if (g->character > 32 && (codes.empty() || codes.back() != g->character)) codes.push_back(g->character);
    ASSERT_GT(codes.size(), slots + 2);
    // Taken before the first lookup, since using a slot changes which one is least recent.
    const GlyphCacheSlot* firstSlot = font->cache.leastRecent;
    const FontGlyph* a = font->FindGlyph(codes[0]);
    EXPECT_EQ(a->x, firstSlot->cellX);
    EXPECT_EQ(a->y, firstSlot->cellY);
    const FontGlyph* b = font->FindGlyph(codes[1]);
    // Together with a and b this makes as many distinct codes as there are slots, so the cache is
    // full and nothing has been evicted yet.
    for (size_t i = 2; i < slots; ++i) font->FindGlyph(codes[i]);
    font->FindGlyph(codes[0]); // a is now the most recently used; b the least
    const FontGlyph* next = font->FindGlyph(codes[slots]);
    EXPECT_EQ(b->x, -1);
    EXPECT_EQ(b->y, -1);
    EXPECT_GE(a->x, 0);
    EXPECT_GE(next->x, 0);

    // Draw a glyph, then cache enough others to evict it: its batched quad must reach the device first.
    Text_SetFont(Font_Count() - 1);
    const uint16_t drawn[] = {codes[slots + 1], 0};
    const FontGlyph* d = font->FindGlyph(drawn[0]);
    // A code of 128 or more does not fit this one-byte string and is replaced by 'x'; the Draw
    // call below takes the 16-bit code, so d itself is batched either way.
    Text_Draw(0, 0, std::string(1, char(drawn[0] < 128 ? drawn[0] : 'x')).c_str(), -1, -1);
    font->Draw(0, 0, drawn);
    ASSERT_GT(g_Batch.arrayCount, 0);
    Device_ResetDrawCalls();
    // These codes all differ from d's and are as many as the slots, so they cannot all be cached
    // beside d; it is evicted by the last lookup at the latest.
    for (size_t i = 0; i < slots && d->x >= 0; ++i) font->FindGlyph(codes[i]);
    EXPECT_EQ(d->x, -1);
    EXPECT_EQ(Device_DrawCalls(), 1);
    EXPECT_EQ(g_Batch.type, -1);
}

TEST_F(FreeTypeFont, DrawnGlyphPaintsPixels)
{
    Text_SetFont(Font_Add("DejaVuSans.ttf", 24, false, false, 32, 127));
    GR_SetColour(0xFFFFFF);
    Text_Draw(4, 4, "H", -1, -1);
    GraphicsFlush();
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
    ASSERT_TRUE(GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, pixels.data()));
    int painted = 0;
    // The mask drops the alpha byte, so opaque black background pixels are not counted.
    for (uint32_t p : pixels) painted += (p & 0xFFFFFF) != 0;
    EXPECT_GT(painted, 20);
}

} // namespace
