// Texture pages: the TPAG and TXTR chunks (bounds, page numbers to texture ids) and the quads drawn from
// page entries and whole textures.
#include "GfxFixture.h"

#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/bitmap/Bitmap32.h"
#include "runner/graphics/texture/PageDecode.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/shell/gameload/GameRun.h"
#include "tools/datafile/TexturePageChunkWriter.h"

#include <cmath>
#include <cstring>

#include <sched.h>

namespace {

using datafile::TexturePageEntryDef;

// An 8 x 4 page: the left half red, the right half green (R, G, B, A bytes).
std::vector<uint8_t> HalfAndHalfPage()
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            static const uint8_t red[4] = {255, 0, 0, 255}, green[4] = {0, 255, 0, 255};
            const uint8_t* c = x < 4 ? red : green;
            rgba.insert(rgba.end(), c, c + 4);
        }
    return datafile::RawRgbaBlock(8, 4, rgba);
}

struct Body {
    size_t offset = 0, size = 0;
};

// Where a chunk's body lies in a built file.
Body FindChunk(const std::vector<uint8_t>& file, const char* tag)
{
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t length = uint32_t(file[at + 4]) | uint32_t(file[at + 5]) << 8 | uint32_t(file[at + 6]) << 16 |
                          uint32_t(file[at + 7]) << 24;
        if (std::memcmp(&file[at], tag, 4) == 0) return {at + 8, length};
        at += 8 + length;
    }
    return {};
}

class GfxTexturePage : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        TexturePage_Reset();
    }
    void TearDown() override
    {
        for (size_t i = 0; i < Texture_PageCount(); ++i) Texture_Delete(Texture_PageId(i));
        TexturePage_Reset();
        g_Graphics.cornerIdEnabled = false;
        GfxTest::TearDown();
    }

    // Builds TPAG with the entries and TXTR with the half-and-half page, then loads both.
    bool Load(const std::vector<TexturePageEntryDef>& entries)
    {
        datafile::DataFileWriter writer;
        datafile::writeTexturePageChunk(writer, entries);
        datafile::writeTextureChunk(writer, {{0, HalfAndHalfPage()}});
        file_ = writer.build();
        Body tpag = FindChunk(file_, "TPAG"), txtr = FindChunk(file_, "TXTR");
        return TexturePage_LoadTable(file_.data(), file_.size(), tpag.offset, tpag.size) &&
               Texture_LoadChunk(file_.data(), file_.size(), txtr.offset, txtr.size);
    }

    std::vector<uint8_t> file_;
};

// The green half as a trimmed frame: 4 x 4 drawn 2 right and 1 down inside a 10 x 8 frame.
const TexturePageEntryDef kGreenFrame{4, 0, 4, 4, 2, 1, 4, 4, 10, 8, 0};

TEST_F(GfxTexturePage, ChunksTurnPageNumbersIntoTextureIds)
{
    ASSERT_TRUE(Load({kGreenFrame, {0, 0, 4, 4, 0, 0, 4, 4, 4, 4, 7}}));
    ASSERT_EQ(TexturePage_TableCount(), 2u);
    ASSERT_EQ(Texture_PageCount(), 1u);
    TexturePageEntry* e = TexturePage_TableEntry(0);
    EXPECT_EQ(e->texture, Texture_PageId(0));
    EXPECT_EQ(e->sourceX, 4);
    EXPECT_EQ(e->boundingWidth, 10);
    EXPECT_EQ(TexturePage_TableEntry(1)->texture, 7);  // no page 7: "what!!!!" and left as it was
    // The same record offset gives the same entry; handles find it again.
    EXPECT_EQ(TexturePage_FromHandle(TexturePage_Handle(e)), e);
    EXPECT_EQ(TexturePage_FromHandle(5), nullptr);
    EXPECT_EQ(TexturePage_FromHandle(TexturePage_HandleBase + 99), nullptr);
}

std::vector<std::pair<const uint8_t*, size_t>> s_Handed;
int RecordPage(const void* image, size_t size, uint32_t)
{
    s_Handed.emplace_back(static_cast<const uint8_t*>(image), size);
    return int(s_Handed.size());
}

TEST_F(GfxTexturePage, EachPageIsHandedItsOwnImageOnly)
{
    std::vector<uint8_t> small = datafile::RawRgbaBlock(1, 1, {1, 2, 3, 4}), large = HalfAndHalfPage();
    datafile::DataFileWriter writer;
    datafile::writeTextureChunk(writer, {{0, large}, {0, small}, {1, large}});
    file_ = writer.build();
    Body txtr = FindChunk(file_, "TXTR");
    s_Handed.clear();
    ASSERT_TRUE(Texture_LoadChunk(file_.data(), file_.size(), txtr.offset, txtr.size, RecordPage));
    ASSERT_EQ(s_Handed.size(), 3u);
    EXPECT_EQ(s_Handed[0].second, large.size());
    EXPECT_EQ(s_Handed[1].second, small.size());
    EXPECT_EQ(s_Handed[2].second, size_t(file_.data() + txtr.offset + txtr.size - s_Handed[2].first));
    EXPECT_GE(s_Handed[2].second, large.size());
    EXPECT_EQ(std::memcmp(s_Handed[1].first, small.data(), small.size()), 0);
    EXPECT_EQ(Texture_PageId(2), 3);
    TexturePage_Reset();
}

TEST_F(GfxTexturePage, PagesDecodedTogetherKeepTheirOrderPixelsAndFailures)
{
    // More pages than a batch of cores, one of them refused: each page keeps its place and its colour.
    constexpr int kPages = 19, kBad = 9;
    std::vector<TexturePageEntryDef> entries;
    std::vector<datafile::TexturePageImageDef> pages;
    for (int k = 0; k < kPages; ++k) {
        entries.push_back({0, 0, 2, 2, 0, 0, 2, 2, 2, 2, int16_t(k)});
        std::vector<uint8_t> rgba;
        for (int p = 0; p < 4; ++p) rgba.insert(rgba.end(), {uint8_t(10 * k), uint8_t(255 - 10 * k), 7, 255});
        pages.push_back({0, datafile::RawRgbaBlock(2, 2, rgba)});
    }
    pages[kBad].image[4] = 0;  // zero width
    datafile::DataFileWriter writer;
    datafile::writeTexturePageChunk(writer, entries);
    datafile::writeTextureChunk(writer, pages);
    file_ = writer.build();
    Body tpag = FindChunk(file_, "TPAG"), txtr = FindChunk(file_, "TXTR");
    ASSERT_TRUE(TexturePage_LoadTable(file_.data(), file_.size(), tpag.offset, tpag.size));
    ASSERT_TRUE(Texture_LoadChunk(file_.data(), file_.size(), txtr.offset, txtr.size));
    ASSERT_EQ(Texture_PageCount(), size_t(kPages));
    for (int k = 0; k < kPages; ++k) {
        if (k == kBad) {
            EXPECT_EQ(Texture_PageId(size_t(k)), -1);
            continue;
        }
        ASSERT_GE(Texture_PageId(size_t(k)), 0) << k;
        ASSERT_TRUE(TexturePageEntry_DrawSimple(TexturePage_TableEntry(size_t(k)), float(2 * k), 0));
    }
    GraphicsFlush();
    for (int k = 0; k < kPages; ++k) {
        if (k == kBad) continue;
        EXPECT_EQ(PixelAt(2 * k, 0), 0xFF000007u | uint32_t(10 * k) << 16 | uint32_t(255 - 10 * k) << 8) << k;
    }
}

TEST(PageDecodeBatch, IsTheCoresThisRunMayUse)
{
    // A run pinned to one core decodes on one worker, not one per core of the machine.
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(PageDecode_BatchSize(), size_t(CPU_COUNT(&allowed)));
    int first = 0;
    while (first < CPU_SETSIZE - 1 && !CPU_ISSET(first, &allowed)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) GTEST_SKIP() << "this system does not let a thread be pinned";
    const size_t pinned = PageDecode_BatchSize();
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(pinned, 1u);
}

TEST_F(GfxTexturePage, EntryDrawsThePagesPixelsAtItsTrimmedPlace)
{
    ASSERT_TRUE(Load({kGreenFrame}));
    TexturePageEntry* e = TexturePage_TableEntry(0);
    ASSERT_TRUE(TexturePageEntry_DrawSimple(e, 10, 10));
    GraphicsFlush();
    EXPECT_EQ(PixelAt(12, 11), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(15, 14), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(11, 11), 0xFF000000u);
    EXPECT_EQ(PixelAt(16, 14), 0xFF000000u);
    EXPECT_EQ(PixelAt(12, 15), 0xFF000000u);

    // Scaled by 2 about the frame's origin (5, 4): the trimmed image starts at (2 - 5) x 2 from the anchor.
    ASSERT_TRUE(TexturePageEntry_DrawExt(e, 5, 4, 40, 20, 2, 2, 0, 0xFFFFFF, 1));
    GraphicsFlush();
    EXPECT_EQ(PixelAt(34, 14), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(41, 21), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(33, 14), 0xFF000000u);
    EXPECT_EQ(PixelAt(42, 22), 0xFF000000u);
}

TEST_F(GfxTexturePage, PartsAreCutToTheTrimmedImage)
{
    ASSERT_TRUE(Load({kGreenFrame}));
    TexturePageEntry* e = TexturePage_TableEntry(0);
    // From frame x 0: the 2 trimmed columns are skipped and the drawing moves right by them.
    ASSERT_TRUE(TexturePageEntry_DrawPart(e, 0, 1, 4, 2, 20, 20, 1, 1, 0, 0xFFFFFF, 1));
    auto v = Pending<Vertex24>();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[0].x, 22);  // top-left
    EXPECT_FLOAT_EQ(v[1].x, 24);  // top-right: 2 columns left
    EXPECT_FLOAT_EQ(v[2].y, 22);  // bottom-left: 2 rows
    GraphicsFlush();
    EXPECT_EQ(PixelAt(22, 20), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(23, 21), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(24, 20), 0xFF000000u);
    // Wholly outside the trimmed image: nothing, and still true.
    EXPECT_TRUE(TexturePageEntry_DrawPart(e, 7, 0, 3, 3, 0, 0, 1, 1, 0, 0xFFFFFF, 1));
    EXPECT_EQ(Pending<Vertex24>().size(), 0u);
    EXPECT_FALSE(TexturePageEntry_DrawPart(nullptr, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0xFFFFFF, 1));
}

TEST_F(GfxTexturePage, ZeroTargetSizeIsDrawnAndKeptAsOne)
{
    TexturePageEntryDef thin = kGreenFrame;
    thin.targetWidth = 0;
    ASSERT_TRUE(Load({thin}));
    TexturePageEntry* e = TexturePage_TableEntry(0);
    ASSERT_TRUE(TexturePageEntry_DrawSimple(e, 0, 0));
    EXPECT_EQ(e->targetWidth, 1);
    auto v = Pending<BatchVertexXY>();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[1].x - v[0].x, 1.0f);
}

// At depth 0 a quad's corners carry two position values; at any other depth (-0 too) three, z the depth.
TEST_F(GfxTexturePage, QuadsAwayFromDepthZeroKeepTheirZ)
{
    ASSERT_TRUE(Load({kGreenFrame}));
    for (float depth : {0.0f, 5.0f, -0.0f}) {
        SCOPED_TRACE(depth);
        g_Graphics.view.depth = depth;
        ASSERT_TRUE(TexturePageEntry_DrawExt(TexturePage_TableEntry(0), 0, 0, 3, 4, 1, 1, 0, 0xFFFFFF, 1));
        const bool xy = depth == 0.0f && !std::signbit(depth);
        EXPECT_EQ(g_Batch.vertexSize, xy ? 20 : 24);
        if (xy) {
            EXPECT_FLOAT_EQ(Pending<BatchVertexXY>()[0].y, 5);
        } else {
            auto v = Pending<Vertex24>();
            ASSERT_EQ(v.size(), 4u);
            EXPECT_FLOAT_EQ(v[0].y, 5);
            EXPECT_EQ(std::signbit(v[3].z), std::signbit(depth));
            EXPECT_EQ(v[3].z, depth);
        }
        DropPending();
    }
    g_Graphics.view.depth = 0;
}

TEST_F(GfxTexturePage, CornerTagsMarkEachCorner)
{
    ASSERT_TRUE(Load({kGreenFrame}));
    g_Graphics.cornerIdEnabled = true;
    ASSERT_TRUE(TexturePageEntry_DrawExt(TexturePage_TableEntry(0), 0, 0, 0, 0, 1, 1, 0, 0xFFFFFF, 1));
    auto v = Pending<BatchVertexXY>();
    ASSERT_EQ(PendingType(), PR_QUADLIST);
    ASSERT_EQ(v.size(), 4u);
    // Corners top-left, top-right, bottom-right, bottom-left.
    EXPECT_EQ(v[0].colour & 0x10001, 0u);
    EXPECT_EQ(v[1].colour & 0x10001, 0x1u);
    EXPECT_EQ(v[2].colour & 0x10001, 0x10000u);
    EXPECT_EQ(v[3].colour & 0x10001, 0x10001u);
    EXPECT_EQ(v[0].colour & 0xFFFEFFFE, 0xFFFEFFFEu);  // the other bits keep the colour
    GraphicsFlush();
    ASSERT_TRUE(TexturePageEntry_DrawTiled(TexturePage_TableEntry(0), 0, 0, 0, 0, 1, 1, true, false, 0, 0, 20, 8,
                                           0xFFFFFF, 1));
    auto t = Pending<BatchVertexXY>();
    ASSERT_FALSE(t.empty());
    // Turned one corner: bottom-left, top-left, top-right, bottom-right.
    EXPECT_EQ(t[0].colour & 0x10001, 0u);
    EXPECT_EQ(t[1].colour & 0x10001, 0x1u);
    EXPECT_EQ(t[2].colour & 0x10001, 0x10000u);
    EXPECT_EQ(t[3].colour & 0x10001, 0x10001u);
}

TEST_F(GfxTexturePage, TilingCoversTheViewAndScaleZeroDrawsNothing)
{
    ASSERT_TRUE(Load({kGreenFrame}));
    TexturePageEntry* e = TexturePage_TableEntry(0);
    EXPECT_TRUE(TexturePageEntry_DrawTiled(e, 0, 0, 3, 0, 0, 1, true, true, 0, 0, 64, 48, 0xFFFFFF, 1));
    EXPECT_EQ(Pending<Vertex24>().size(), 0u);
    // Across a 64-wide view with a step of 10: trunc((64 + 9) / 10 + 2) = 9 columns, one row.
    ASSERT_TRUE(TexturePageEntry_DrawTiled(e, 0, 0, 3, 30, 1, 1, true, false, 0, 0, 64, 48, 0xFFFFFF, 1));
    auto v = Pending<BatchVertexXY>();
    EXPECT_EQ(v.size(), 9u * 4u);  // four corners a quad
    GraphicsFlush();
    // Columns start at 3 - 10: each trimmed image 2 to the right of its column.
    for (int x : {5, 15, 25, 35, 45, 55}) EXPECT_EQ(PixelAt(x, 32), 0xFF00FF00u) << x;
    EXPECT_EQ(PixelAt(4, 32), 0xFF000000u);
    EXPECT_EQ(PixelAt(9, 32), 0xFF000000u);

    // A whole texture tiled: tiles of the texture's size from round(x) mod size.
    const uint32_t pixels[4] = {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u};
    int id = Texture_Create(2, 2, pixels, sizeof pixels);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    ASSERT_TRUE(Texture_DrawTiled(id, 0, 0, 1, 0, 2, 2, true, true, 0, 0, 64, 48, 0xFFFFFF, 1));
    GraphicsFlush();
    EXPECT_EQ(PixelAt(0, 0), 0xFFFF0000u);
    EXPECT_EQ(PixelAt(63, 47), 0xFFFF0000u);
    EXPECT_TRUE(Texture_DrawTiled(id, 0, 0, 0, 0, 0, 1, true, true, 0, 0, 64, 48, 0xFFFFFF, 1));
    Texture_Delete(id);
}

TEST_F(GfxTexturePage, OffsetsOutsideTheFileAreRefused)
{
    ASSERT_TRUE(Load({kGreenFrame}));
    std::vector<uint8_t> file = file_;
    Body tpag = FindChunk(file, "TPAG"), txtr = FindChunk(file, "TXTR");
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) file[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
        bool tpag;
    };
    const Case cases[] = {
        {"TPAG count past the body", tpag.offset, 1000, true},
        {"TPAG record past the file", tpag.offset + 4, uint32_t(file.size() - 10), true},
        {"TPAG record offset 0", tpag.offset + 4, 0, true},
        {"TXTR count past the body", txtr.offset, 0x40000000u, false},
        {"TXTR record past the file", txtr.offset + 4, uint32_t(file.size() - 4), false},
        {"TXTR image past the file", txtr.offset + 12, uint32_t(file.size()), false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> saved = file;
        put(c.at, c.value);
        TexturePage_Reset();
        bool ok = c.tpag ? TexturePage_LoadTable(file.data(), file.size(), tpag.offset, tpag.size)
                         : Texture_LoadChunk(file.data(), file.size(), txtr.offset, txtr.size);
        EXPECT_FALSE(ok) << c.name;
        file = saved;
    }
    EXPECT_EQ(TexturePage_FromOffset(file.data(), file.size(), uint32_t(file.size() - 21)), nullptr);
    // A chunk body that does not lie in the file is refused too.
    EXPECT_FALSE(TexturePage_LoadTable(file.data(), file.size(), file.size() - 2, 8));
}

TEST_F(GfxTexturePage, TheChunkWalkLoadsTheTextures)
{
    datafile::DataFileWriter writer;
    datafile::writeTexturePageChunk(writer, {kGreenFrame});
    datafile::writeTextureChunk(writer, {{0, HalfAndHalfPage()}});
    file_ = writer.build();
    TexturePage_Reset();
    ASSERT_TRUE(Runner_ProcessChunks(file_.data(), file_.size()));
    ASSERT_EQ(TexturePage_TableCount(), 1u);
    EXPECT_EQ(TexturePage_TableEntry(0)->texture, Texture_PageId(0));
    EXPECT_TRUE(Texture_Exists(Texture_PageId(0)));
}

} // namespace

namespace {

TEST_F(GfxTexturePage, BitmapTexturesKeepTheBitmapsSize)
{
    const uint32_t pixels[3] = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};
    CBitmap32 bitmap;
    bitmap.InitFromPixels(pixels, 3, 1);
    int id = Texture_CreateFromBitmap(&bitmap);
    ASSERT_GE(id, 0);
    EXPECT_EQ(Texture_Get(id)->width, 3);
    EXPECT_FLOAT_EQ(Texture_GetWidth(id), 3.0f / 4.0f);  // on a power-of-two texture
    ASSERT_TRUE(Texture_DrawSimple(id, 2, 2));
    GraphicsFlush();
    EXPECT_EQ(PixelAt(4, 2), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(5, 2), 0xFF000000u);
    Texture_Delete(id);
    EXPECT_EQ(Texture_CreateFromBitmap(nullptr), -1);
}

} // namespace

namespace {

TEST_F(GfxTexturePage, GeneralAndFreeCornerQuads)
{
    ASSERT_TRUE(Load({kGreenFrame}));
    TexturePageEntry* e = TexturePage_TableEntry(0);
    const Texture* page = Texture_Get(e->texture);
    // Four corner colours, the alpha rounded (0.5 x 255 = 127.5 gives 128).
    ASSERT_TRUE(TexturePageEntry_DrawGeneral(e, 3, 1, 2, 2, 10, 10, 1, 1, 0, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0.5f));
    auto v = Pending<BatchVertexXY>();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].colour, 0x80FF0000u);
    EXPECT_EQ(v[1].colour, 0x8000FF00u);
    EXPECT_EQ(v[2].colour, 0x800000FFu);
    EXPECT_EQ(v[3].colour, 0x80FFFFFFu);
    // Frame (3, 1) is (1, 0) inside the trimmed image: u from source x 4 + 1.
    EXPECT_FLOAT_EQ(v[0].u, 5 * page->oneOverWidth);
    EXPECT_FLOAT_EQ(v[0].x, 10);
    EXPECT_FLOAT_EQ(v[2].x, 12);
    GraphicsFlush();

    ASSERT_TRUE(TexturePageEntry_DrawPos(e, 1, 1, 9, 2, 8, 9, 0, 8, 0xFFFFFF, 1));
    auto p = Pending<BatchVertexXY>();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FLOAT_EQ(p[1].x, 9);  // top-right where it was put, no target offset
    EXPECT_FLOAT_EQ(p[2].y, 9);  // bottom-right
    EXPECT_FLOAT_EQ(p[3].x, 0);  // bottom-left
    EXPECT_FLOAT_EQ(p[2].u, 8 * page->oneOverWidth);
    GraphicsFlush();

    // Turned a quarter (radians): the right edge goes up the screen.
    ASSERT_TRUE(TexturePageEntry_DrawExt(e, 0, 0, 20, 20, 1, 1, float(M_PI / 2), 0xFFFFFF, 1));
    auto r = Pending<BatchVertexXY>();
    EXPECT_NEAR(r[0].x, 20 + 1, 1e-4);  // the top-left corner (2, 1) turned: x + py, y - px
    EXPECT_NEAR(r[0].y, 20 - 2, 1e-4);
}

} // namespace

namespace {

TEST_F(GfxTexturePage, ANewFileKeepsRunTimeEntries)
{
    ASSERT_TRUE(Load({kGreenFrame}));
    TexturePageEntry* fromFile = TexturePage_TableEntry(0);
    int32_t fileHandle = TexturePage_Handle(fromFile);
    TexturePageEntry own;
    own.sourceWidth = own.targetWidth = 3;
    TexturePageEntry* runTime = TexturePage_Add(own);
    int32_t runTimeHandle = TexturePage_Handle(runTime);
    // Another file: its records are read afresh, the old file's entries are gone, the run-time one stays.
    std::vector<uint8_t> other = file_;
    TexturePageEntry* again = TexturePage_FromOffset(other.data(), other.size(), 8 + 4 + 4);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TexturePage_FromHandle(fileHandle), nullptr);
    EXPECT_EQ(TexturePage_FromHandle(runTimeHandle), runTime);
    EXPECT_EQ(runTime->sourceWidth, 3);
    EXPECT_NE(TexturePage_Handle(again), fileHandle);
    EXPECT_EQ(TexturePage_TableCount(), 0u);
}

} // namespace
