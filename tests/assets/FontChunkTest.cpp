// The FONT chunk into the font table: records read with their glyphs in place, the packed first-character
// word, empty slots and names, the missing-glyph fallback, and chunks that claim more than the file holds.
#include "tests/assets/FontTestSupport.h"

#include <gtest/gtest.h>

using namespace fonttest;

namespace {

// Builds a small data file in memory, loads its FONT chunk into the global font table and checks
// what the table then answers. The good-file tests load through LoadFonts; the broken-chunk test
// follows offsets with Word, overwrites a field with Put and calls Font_Load itself. Loaded glyphs
// stay inside the file buffer, so a test keeps that buffer alive while it uses the fonts.
uint32_t Word(const std::vector<uint8_t>& f, size_t at)
{
    // Each byte is widened before its shift; a bare uint8_t would promote to signed int, and 0x80
    // or more shifted by 24 would reach the sign bit.
    return uint32_t(f[at]) | uint32_t(f[at + 1]) << 8 | uint32_t(f[at + 2]) << 16 | uint32_t(f[at + 3]) << 24;
}
void Put(std::vector<uint8_t>& f, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) f[at + size_t(i)] = uint8_t(v >> (8 * i));
}

class FontChunk : public ::testing::Test {
protected:
    // The font table outlives a test, but the buffer its glyphs point into is a local of the test
    // body and is gone by now, so the table is emptied before the next test.
    void TearDown() override
    {
        Font_Init();
        TexturePage_Reset();
    }
};

TEST_F(FontChunk, RecordsFillTheTableWithGlyphsUsedInPlace)
{
    std::vector<uint8_t> file = FontFile();
    ASSERT_TRUE(LoadFonts(file));
    ASSERT_EQ(Font_Count(), 3);
    EXPECT_TRUE(Font_Exists(0));
    EXPECT_FALSE(Font_Exists(1));
    EXPECT_EQ(Font_Get(1), nullptr);
    EXPECT_STREQ(Font_GetName(0), "fnt_Test");
    EXPECT_STREQ(Font_GetName(1), "<undefined>");
    EXPECT_STREQ(Font_GetName(3), "<undefined>");
    EXPECT_STREQ(Font_GetName(-1), "<undefined>");
    EXPECT_EQ(Font_Find("fnt_Packed"), 2);
    EXPECT_EQ(Font_Find("fnt_packed"), -1);

    CFontKV* font = Font_Get(0);
    // 95 codes from 32 to 126 plus the box glyph make 96.
    ASSERT_EQ(font->glyphs.size(), 96u);
    for (const FontGlyph* g : font->glyphs) {
        auto* at = reinterpret_cast<const uint8_t*>(g);
        EXPECT_TRUE(at >= file.data() && at + sizeof(FontGlyph) <= file.data() + file.size());
    }
    EXPECT_STREQ(font->faceName.data(), "Test Face");
    EXPECT_EQ(font->LineHeight(), kLineHeight);
    EXPECT_EQ(font->textureWidth, 32);
    EXPECT_EQ(font->textureHeight, 16);
    EXPECT_EQ(font->characterSet, 0);
    EXPECT_EQ(font->antiAliasing, 3);
    EXPECT_EQ(font->first, 32);
}

// 0x04010020 splits into the low 16 bits, 0x0020 = 32, for the first character, the next byte, 1,
// for the character set, and the top byte, 4, which reads as anti-aliasing 3.
TEST_F(FontChunk, PackedFirstWordGivesFirstCharacterSetAndAntiAliasing)
{
    std::vector<uint8_t> file = FontFile();
    ASSERT_TRUE(LoadFonts(file));
    CFontKV* font = Font_Get(2);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->first, 32);
    EXPECT_EQ(font->characterSet, 1);
    EXPECT_EQ(font->antiAliasing, 3);
    EXPECT_EQ(font->last, 200);
    EXPECT_EQ(font->size, 20);
    // The record stores 7, and this nonzero value reads as true.
    EXPECT_TRUE(font->bold);
    EXPECT_FALSE(font->italic);
    EXPECT_FLOAT_EQ(font->scaleX, 2.0f);
    EXPECT_FLOAT_EQ(font->scaleY, 3.0f);
    EXPECT_EQ(font->LineHeight(), 5);
}

TEST_F(FontChunk, MissingCharactersFallBackToTheBoxGlyphOnlyWhenTheFontHasIt)
{
    std::vector<uint8_t> file = FontFile();
    ASSERT_TRUE(LoadFonts(file));
    CFontKV* withBox = Font_Get(0);
    CFontKV* withoutBox = Font_Get(2);
    const FontGlyph* box = withBox->FindGlyph(kMissingGlyphCharacter);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->character, kMissingGlyphCharacter);
    EXPECT_EQ(withBox->FindGlyph(0x263A), box);
    EXPECT_EQ(withBox->FindGlyph('a')->character, 'a');
    EXPECT_EQ(withBox->CharWidth(10), 10); // a line feed measures as the box
    EXPECT_EQ(withoutBox->FindGlyph('z'), nullptr);
    EXPECT_EQ(withoutBox->FindGlyph(kMissingGlyphCharacter), nullptr);
    EXPECT_EQ(withoutBox->CharWidth('z'), 0);
    const uint16_t text[] = {'A', 'z', 'A', 0};
    // 'A' advances 6 and the missing 'z' adds nothing: 6 + 0 + 6 = 12.
    EXPECT_EQ(withoutBox->TextWidth(text), 12);
    EXPECT_EQ(withoutBox->TextWidth(nullptr), 0);
}

// Each case breaks one field of the good file; the load fails and leaves the table empty.
TEST_F(FontChunk, ChunksClaimingMoreThanTheFileHoldsFailCleanly)
{
    const std::vector<uint8_t> good = FontFile();
    size_t body, size;
    ASSERT_TRUE(datafile::locateChunk(good, "FONT", &body, &size));
    // Offsets count from the start of the file, so they index the buffer directly: body holds the
    // slot count, body + 4 the first record's offset, and record + 44 the offset of its first
    // glyph.
    size_t record = Word(good, body + 4);
    size_t glyph = Word(good, record + 44);
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
    } cases[] = {
        {"record offset past the file", body + 4, uint32_t(good.size() - 8)},
        {"record count past the chunk", body, 0x40000000u},
        {"glyph count past the file", record + 40, 0x3FFFFFFFu},
        {"glyph offset past the file", record + 44, uint32_t(good.size() - 4)},
        {"glyph offset not on a 16-bit boundary", record + 44, uint32_t(glyph + 1)},
        {"kerning count past the file", glyph + 12, 0x7FFF0000u},
        {"face name past the file", record + 4, uint32_t(good.size() + 100)},
        {"page entry past the file", record + 28, uint32_t(good.size() - 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bad = good;
        Put(bad, c.at, c.value);
        // LoadFonts is bypassed here, so the page reset it does is repeated by hand.
        TexturePage_Reset();
        EXPECT_FALSE(Font_Load({bad.data(), bad.size(), body, size, false}));
        EXPECT_EQ(Font_Count(), 0);
    }
    // A body too short for its list and the code table.
    EXPECT_FALSE(Font_Load({good.data(), good.size(), body, 500, false}));
    EXPECT_EQ(Font_Count(), 0);
}

TEST_F(FontChunk, ResetEmptiesTheTableAndAddedFontsTakeTheNextIndex)
{
    std::vector<uint8_t> file = FontFile();
    ASSERT_TRUE(LoadFonts(file));
    Font_Init();
    EXPECT_EQ(Font_Count(), 0);
    EXPECT_FALSE(Font_Exists(0));
    ASSERT_TRUE(LoadFonts(file));
    EXPECT_TRUE(Font_Delete(0));
    EXPECT_FALSE(Font_Delete(0));
    EXPECT_FALSE(Font_Exists(0));
    EXPECT_EQ(Font_Find("fnt_Test"), -1);
    int32_t added = Font_AddSpriteExt(-1, "abc", false, 0);
    // The deleted slot 0 is not reused: three slots were loaded, so the new font gets index 3,
    // which also ends its name.
    EXPECT_EQ(added, 3);
    EXPECT_STREQ(Font_GetName(added), "__newfont3");
    EXPECT_TRUE(Font_Get(added)->glyphs.empty()); // no such sprite: no glyphs
    EXPECT_FALSE(Font_Replace(7, "x.ttf", 12, false, false, 32, 127));
}

} // namespace
