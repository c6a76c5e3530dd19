// Sprite fonts and the font built-ins: glyphs from frames (the appended space, proportional bounds), the
// code table of font_add_sprite, font_get_last, and the reports for missing fonts and sprites.
#include "tests/assets/FontTestSupport.h"
#include "tests/core/CallByName.h"

#include "runner/assets/builtins/FontBuiltins.h"
#include "runner/core/ErrorReport.h"

#include <gtest/gtest.h>

using namespace fonttest;

namespace {

// spr_Glyphs: three 16 x 16 frames whose trimmed images start at x 0, 2 and 4 and are 16, 10 and 6 wide.
std::vector<uint8_t> SpriteFontFile()
{
    // Both chunks are opened before the page chunk but filled after it, because the sprite's
    // frames need the labels that writing the page entries returns.
    datafile::DataFileWriter w;
    auto& sprt = w.chunk("SPRT");
    auto& font = w.chunk("FONT");
    std::vector<datafile::Label> pages = datafile::writeTexturePageChunk(
        w, {{0, 0, 16, 16, 0, 0, 16, 16, 16, 16, 0}, {0, 0, 10, 16, 2, 0, 10, 16, 16, 16, 0},
            {0, 0, 6, 16, 4, 0, 6, 16, 16, 16, 0}});
    datafile::writeTextureChunk(w, {{0, assettest::PagePng()}});
    datafile::SpriteDef glyphs;
    glyphs.name = "spr_Glyphs";
    glyphs.width = glyphs.height = 16;
    glyphs.frames = {datafile::FrameRef::to(pages[0]), datafile::FrameRef::to(pages[1]), datafile::FrameRef::to(pages[2])};
    datafile::fillSpriteChunk(sprt, {glyphs});
    // The font chunk holds no fonts, so the first font a test adds gets index 0.
    datafile::fillFontChunk(font, {});
    return w.build();
}

ScriptValue FontText(const char* t)
{
    ScriptValue v = Value_MakeUndefined();
    Value_SetString(&v, t);
    return v;
}

// Each test starts with one sprite, index 0, and no fonts. The built-ins are called by name, as a
// script would call them, and errors are read back from the process-wide error text.
class SpriteFont : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = SpriteFontFile();
        size_t at, size;
        ASSERT_TRUE(assettest::LoadAssetChunks(file_));
        ASSERT_TRUE(datafile::locateChunk(file_, "FONT", &at, &size));
        // The loader gets a pointer into file_, which is a member so that the bytes stay in place
        // for the whole test.
        ASSERT_TRUE(Font_Load({file_.data(), file_.size(), at, size, false}));
        // Call looks built-ins up by name, so the function table is emptied and then filled with
        // the font functions before any test body runs.
        Code_Function_Free();
        InitFontFunctions();
        g_Process.headless = true;
        // Text left by an earlier test could otherwise satisfy a search for an error message.
        g_Core.errorDisplay.lastError.clear();
    }
    void TearDown() override
    {
        Code_Function_Free();
        Font_Init();
        Sprite_FreeAll();
        TexturePage_Reset();
    }
    double Call(const char* name, std::vector<ScriptValue> args) { return RealResult(CallBuiltinByName(name, std::move(args))); }
    // Reading also clears, so each check sees only what was reported since the previous take.
    std::string TakeError()
    {
        std::string e = g_Core.errorDisplay.lastError;
        g_Core.errorDisplay.lastError.clear();
        return e;
    }
    std::vector<uint8_t> file_;
};

TEST_F(SpriteFont, CharactersOfTheTextGetFramesAndAnAppendedSpace)
{
    int32_t index = int32_t(Call("font_add_sprite_ext", {N(0), FontText("ABC"), N(0), N(2)}));
    ASSERT_EQ(index, 0);
    CFontKV* font = Font_Get(index);
    // Three glyphs for the text plus the space that "ABC" lacks. The space stands first in the
    // list although it was added to the text's characters.
    ASSERT_EQ(font->glyphs.size(), 4u);
    EXPECT_EQ(font->glyphs[0]->character, 32);
    EXPECT_EQ(font->FindGlyph('B')->width, 1); // the frame that draws it
    // Not proportional: the full frame width of 16 plus the separation of 2, and the same advance
    // for the space.
    EXPECT_EQ(font->CharWidth('A'), 18);
    EXPECT_EQ(font->CharWidth(' '), 18);
    EXPECT_EQ(font->LineHeight(), 16);
    EXPECT_EQ(Call("font_get_first", {N(index)}), 32);
    // The result is the first code plus the glyph count, 32 + 4 = 36, and not the code of 'C',
    // which is 67.
    EXPECT_EQ(Call("font_get_last", {N(index)}), 36);

    // Proportional: each frame's visible span; the space takes the widest.
    int32_t prop = int32_t(Call("font_add_sprite_ext", {N(0), FontText("ABC"), N(1), N(0)}));
    CFontKV* p = Font_Get(prop);
    // With separation 0 the advances are the bare visible widths, 16 for 'A' and 10 for 'B'.
    EXPECT_EQ(p->CharWidth('A'), 16);
    EXPECT_EQ(p->CharWidth('B'), 10);
    // The image of 'C' starts at x 4 in its frame, so an offset of -4 moves its visible part back
    // to the pen position.
    EXPECT_EQ(p->FindGlyph('C')->offset, -4);
    EXPECT_EQ(p->CharWidth(' '), 16);

    // More characters than frames: only as many as frames; a space in the text appends none.
    CFontKV* cut = Font_Get(int32_t(Call("font_add_sprite_ext", {N(0), FontText("A BCDE"), N(0), N(0)})));
    // The three frames go to 'A', the space and 'B' in text order. An appended space would have
    // made four glyphs.
    EXPECT_EQ(cut->glyphs.size(), 3u);
    EXPECT_NE(cut->FindGlyph('B'), nullptr);
    EXPECT_EQ(cut->FindGlyph('C'), nullptr);
}

TEST_F(SpriteFont, CodeTableMapsFramesForAddButNotForReplace)
{
    // Three frames from first code 126 cover the codes 126, 127 and 128.
    int32_t index = int32_t(Call("font_add_sprite", {N(0), N(126), N(0), N(0)}));
    CFontKV* font = Font_Get(index);
    // Codes 126, 127 and 128 stand for '~', 127 and '?' in the file's table.
    EXPECT_NE(font->FindGlyph('~'), nullptr);
    EXPECT_NE(font->FindGlyph(127), nullptr);
    EXPECT_NE(font->FindGlyph('?'), nullptr);
    EXPECT_EQ(Call("font_replace_sprite", {N(index), N(0), N(126), N(0), N(0)}), 1);
    // The font is fetched again so that the checks look at what the slot holds after the replace.
    font = Font_Get(index);
    // Replacing uses the codes as they are: the third frame is now 126 + 2 = 128, and '?' has no
    // glyph.
    EXPECT_NE(font->FindGlyph(128), nullptr);
    EXPECT_EQ(font->FindGlyph('?'), nullptr);
    // The slot keeps the name it was given when the font was added.
    EXPECT_STREQ(Font_GetName(index), "__newfont0");
}

TEST_F(SpriteFont, MissingFontsAndSpritesAreReported)
{
    // Only sprite 0 exists, so 5 is refused with -1, while a failed replace returns 0.
    EXPECT_EQ(Call("font_add_sprite_ext", {N(5), FontText("ABC"), N(0), N(0)}), -1);
    EXPECT_NE(TakeError().find("Trying to create font from non-existing sprite."), std::string::npos);
    int32_t index = int32_t(Call("font_add_sprite_ext", {N(0), FontText("ABC"), N(0), N(0)}));
    EXPECT_EQ(Call("font_replace_sprite", {N(index), N(9), N(65), N(0), N(0)}), 0);
    EXPECT_NE(TakeError().find("Trying to replace font from non-existing sprite."), std::string::npos);
    EXPECT_EQ(Call("font_replace", {N(40), FontText("x.ttf"), N(12), N(0), N(0), N(32), N(127)}), 0);
    EXPECT_NE(TakeError().find("Trying to replace non-existing font."), std::string::npos);

    // Success here also shows that the failed replace above left the font in its slot.
    EXPECT_EQ(Call("font_delete", {N(index)}), 1);
    EXPECT_EQ(Call("font_exists", {N(index)}), 0);
    EXPECT_EQ(Call("font_delete", {N(index)}), 0);
    EXPECT_NE(TakeError().find("Trying to delete non-existing font."), std::string::npos);
    // Queries on a deleted font give fixed values: 0 for size and bold, -1 for the last character.
    EXPECT_EQ(Call("font_get_size", {N(index)}), 0);
    EXPECT_EQ(Call("font_get_bold", {N(index)}), 0);
    EXPECT_EQ(Call("font_get_last", {N(index)}), -1);
    int32_t next = int32_t(Call("font_add_sprite_ext", {N(0), FontText("A"), N(0), N(0)}));
    EXPECT_EQ(next, index + 1); // the deleted slot is not reused
    EXPECT_FALSE(Font_Exists(index));
    EXPECT_EQ(Call("font_set_cache_size", {N(0), N(0)}), 0);
}

} // namespace
