// Test support for fonts and text: a FONT chunk on the drawing file's page (every printable character 10
// pixels apart, U+25AF included), loaded into the font table, and the pending vertices of the batch.
#pragma once
#include "tests/assets/AssetTestSupport.h"

#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/assets/Font.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/Text.h"
#include "tools/datafile/FontChunkWriter.h"

#include <cstring>
#include <string>
#include <vector>

namespace fonttest {

constexpr int32_t kLineHeight = 12; // the tallest glyph of fnt_Test ('g')

// fnt_Test: codes 32..126 at (16, 0), 8 x 10, shift 10, offset 1 ('g' 12 high, '~' shift 7 offset 0), and
// U+25AF; an empty slot; fnt_Packed: 'A' alone, without U+25AF, first-character word 0x04010020, scale 2 x 3.
inline std::vector<uint8_t> FontFile(std::vector<datafile::FontDef>* defs = nullptr)
{
    datafile::DataFileWriter w;
    auto& font = w.chunk("FONT");
    std::vector<datafile::Label> pages =
        datafile::writeTexturePageChunk(w, {{0, 0, 32, 16, 0, 0, 32, 16, 32, 16, 0}});
    datafile::writeTextureChunk(w, {{0, assettest::PagePng()}});
    datafile::FontDef test;
    test.name = "fnt_Test";
    test.face = "Test Face";
    test.page = datafile::FrameRef::to(pages[0]);
    for (int c = 32; c <= 126; ++c) {
        datafile::FontGlyphDef g{uint16_t(c), 16, 0, 8, 10, 10, 1, {}};
        if (c == 'g') g.height = 12;
        if (c == '~') g.shift = 7, g.offset = 0;
        test.glyphs.push_back(g);
    }
    test.glyphs.push_back({kMissingGlyphCharacter, 16, 0, 8, 10, 10, 0, {}});
    datafile::FontDef empty;
    empty.present = false;
    datafile::FontDef packed;
    packed.name = "fnt_Packed";
    packed.face = "Packed";
    packed.firstWord = 0x04010020;
    packed.last = 200;
    packed.size = 20;
    packed.bold = 7;
    packed.scaleX = 2;
    packed.scaleY = 3;
    packed.page = datafile::FrameRef::to(pages[0]);
    packed.glyphs.push_back({'A', 0, 0, 4, 5, 6, 0, {{'B', -1}}});
    std::vector<datafile::FontDef> fonts = {test, empty, packed};
    datafile::fillFontChunk(font, fonts);
    if (defs) *defs = fonts;
    return w.build();
}

inline bool LoadFonts(const std::vector<uint8_t>& file)
{
    size_t at, size;
    TexturePage_Reset();
    bool ok = datafile::locateChunk(file, "FONT", &at, &size) && Font_Load({file.data(), file.size(), at, size, false});
    if (datafile::locateChunk(file, "TPAG", &at, &size)) ok = ok && TexturePage_LoadTable(file.data(), file.size(), at, size);
    if (datafile::locateChunk(file, "TXTR", &at, &size)) ok = ok && Texture_LoadChunk(file.data(), file.size(), at, size);
    return ok;
}

inline std::string Narrow(const uint16_t* text)
{
    std::string s;
    while (*text) s += char(*text++);
    return s;
}

// A drawing test on the font file, with the batch kept in system memory so that its vertices can be read.
class TextDrawTest : public assettest::AssetDrawTest {
protected:
    void SetUp() override
    {
        AssetDrawTest::SetUp();
        BuiltinImages_Install();
        file_ = FontFile();
        ASSERT_TRUE(LoadFonts(file_));
        GR_SetVertexBufferMethod(2);
        Text_ResetState();
    }
    void TearDown() override
    {
        GR_UnallocVerts(g_Batch.arrayCount);
        GR_SetVertexBufferMethod(0);
        Text_Shutdown();
        Font_Free();
        AssetDrawTest::TearDown();
    }
    std::vector<Vertex24> Pending() const
    {
        std::vector<Vertex24> out(size_t(g_Batch.arrayCount));
        if (!out.empty()) std::memcpy(out.data(), g_Batch.array, out.size() * sizeof(Vertex24));
        return out;
    }
    // The same when the glyphs went in as sprite quads: four corners each, two position values.
    std::vector<BatchVertexXY> PendingQuads() const
    {
        std::vector<BatchVertexXY> out(size_t(g_Batch.arrayCount));
        if (!out.empty()) std::memcpy(out.data(), g_Batch.array, out.size() * sizeof(BatchVertexXY));
        return out;
    }
    std::vector<uint8_t> file_;
};

} // namespace fonttest
