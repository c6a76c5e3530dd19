// The font table and the FONT chunk reader.
#include "runner/assets/FontTable.h"

#include "runner/assets/AssetsState.h"
#include "runner/assets/Font.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/core/Utf8.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Keeps fonts and their names in two vectors that share an index. Font_Load fills both from the
// chunk, all or nothing, while the add and replace functions build a font from a file or sprite
// and hand it to Append or Put. Deleting empties a slot without moving the others, so indexes held
// elsewhere stay good. The code table and glyph records are read in place, so the file's bytes
// must stay loaded while they are in use.
constexpr size_t kRecordSize = 44;
// 256 entries of two bytes, low byte first.
constexpr size_t kCodeTableSize = 512;

// Built byte by byte, so the offset needs no alignment: 2C 01 00 00 gives 300.
uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

float Float(const uint8_t* p)
{
    uint32_t bits = Word(p);
    float f;
    memcpy(&f, &bits, 4);
    return f;
}

void Clear()
{
    g_Assets.fonts.fonts.clear();
    g_Assets.fonts.names.clear();
    g_Assets.fonts.codeTable = nullptr;
}

// The glyph record at a file offset, used in place; null when it (or its kerning pairs) leaves the file or
// is not aligned for in-place reads.
const FontGlyph* GlyphAt(const AssetChunk& chunk, uint32_t offset)
{
    // The size test comes first because the unsigned subtraction after it would wrap on a tiny
    // file.
    if (chunk.fileSize < sizeof(FontGlyph) || offset > chunk.fileSize - sizeof(FontGlyph)) return nullptr;
    const uint8_t* at = chunk.file + offset;
    if (reinterpret_cast<uintptr_t>(at) % alignof(FontGlyph) != 0) return nullptr;
    const auto* glyph = reinterpret_cast<const FontGlyph*>(at);
    // Each pair takes 4 bytes straight after the record, so a count of 3 needs 12; a negative
    // count is taken as none.
    size_t pairs = glyph->kerningCount > 0 ? size_t(glyph->kerningCount) * 4 : 0;
    if (pairs > chunk.fileSize - offset - sizeof(FontGlyph)) return nullptr;
    return glyph;
}

// A record is 44 fixed bytes followed by one 4-byte offset per glyph. Any part that fails its
// check drops the whole font.
std::unique_ptr<CFontKV> ReadRecord(const AssetChunk& chunk, uint32_t offset)
{
    if (chunk.fileSize < kRecordSize || offset > chunk.fileSize - kRecordSize) return nullptr;
    const uint8_t* r = chunk.file + offset;
    const char* face = AssetChunk_RecordName(chunk, offset + 4);
    if (!face) return nullptr;
    TexturePageEntry* entry = nullptr;
    // Offset 0 means the font has no page entry, which is allowed; any other value must resolve.
    if (uint32_t page = Word(r + 28)) {
        entry = TexturePage_FromOffset(chunk.file, chunk.fileSize, page);
        if (!entry) return nullptr;
    }
    uint32_t count = Word(r + 40);
    // Checked by division before the vector is sized, so a huge count can neither overflow nor ask
    // for a huge allocation. 100 bytes after the fixed part allow at most 25 glyphs.
    if (count > (chunk.fileSize - offset - kRecordSize) / 4) return nullptr;
    std::vector<const FontGlyph*> glyphs(count);
    for (uint32_t i = 0; i < count; ++i)
        if (!(glyphs[i] = GlyphAt(chunk, Word(r + kRecordSize + 4 * size_t(i))))) return nullptr;
    auto font = std::make_unique<CFontKV>();
    font->Load(face, Word(r + 8), Word(r + 12), Word(r + 16), Word(r + 20), Word(r + 24), entry, Float(r + 32),
               Float(r + 36), glyphs.data(), glyphs.size());
    return font;
}

// True for an emptied slot as well; Font_Exists also asks whether a font is there.
bool ValidIndex(int32_t index) { return index >= 0 && size_t(index) < g_Assets.fonts.fonts.size(); }

int32_t Append(std::unique_ptr<CFontKV> font)
{
    // The old size is the new index. Both vectors must grow together to stay parallel.
    int32_t index = int32_t(g_Assets.fonts.fonts.size());
    char name[32];
    snprintf(name, sizeof name, "__newfont%d", index);
    g_Assets.fonts.fonts.push_back(std::move(font));
    g_Assets.fonts.names.push_back(std::make_unique<std::string>(name));
    return index;
}

bool Put(int32_t index, std::unique_ptr<CFontKV> font)
{
    if (!ValidIndex(index)) return false;
    // Destroys the font that was there. The name is not touched, so a slot refilled after
    // Font_Delete stays nameless and Font_Find passes over it.
    g_Assets.fonts.fonts[size_t(index)] = std::move(font);
    return true;
}

// The characters frame i of a sprite stands for: from the code table, or first + i itself.
std::vector<uint16_t> FrameCharacters(int32_t sprite, int32_t first, bool throughCodeTable)
{
    std::vector<uint16_t> characters;
    const CSprite* s = Sprite_Get(sprite);
    for (int32_t i = 0; s && i < s->Shape().frameCount; ++i) {
        // Added in 64 bits so that a large first cannot overflow. Through the table, code 65 reads
        // bytes 130 and 131; codes outside 0 to 255 stand for themselves, cut to 16 bits.
        int64_t code = int64_t(first) + i;
        if (throughCodeTable && g_Assets.fonts.codeTable && code >= 0 && code < 256)
            characters.push_back(uint16_t(g_Assets.fonts.codeTable[code * 2] | g_Assets.fonts.codeTable[code * 2 + 1] << 8));
        else
            characters.push_back(uint16_t(code));
    }
    return characters;
}

// UTF8_DecodeChar moves text forward itself, which is what ends the loop. Null text gives no
// characters.
std::vector<uint16_t> Decode(const char* text)
{
    std::vector<uint16_t> characters;
    while (text && *text) characters.push_back(UTF8_DecodeChar(&text));
    return characters;
}

} // namespace

void Font_Init()
{
    // The result can be ignored, since SetUpFreeType tries again for each font file.
    Font_StartFreeType();
    Clear();
}

bool Font_Load(const AssetChunk& chunk)
{
    std::vector<uint32_t> offsets;
    if (!AssetChunk_RecordOffsets(chunk, &offsets)) return false;
    // Room for the count, the offsets and the code table: 3 records need 512 + 4 + 12 = 528 bytes.
    if (chunk.bodySize < kCodeTableSize + 4 + 4 * offsets.size()) return false;
    Clear();
    g_Assets.fonts.fonts.resize(offsets.size());
    g_Assets.fonts.names.resize(offsets.size());
    g_Assets.fonts.codeTable = chunk.file + chunk.bodyOffset + chunk.bodySize - kCodeTableSize;
    for (size_t i = 0; i < offsets.size(); ++i) {
        // An offset of 0 leaves an empty slot, so later fonts keep their indexes.
        if (offsets[i] == 0) continue;
        const char* name = AssetChunk_RecordName(chunk, offsets[i]);
        std::unique_ptr<CFontKV> font = name ? ReadRecord(chunk, offsets[i]) : nullptr;
        if (!font) {
            Clear();
            return false;
        }
        g_Assets.fonts.fonts[i] = std::move(font);
        g_Assets.fonts.names[i] = std::make_unique<std::string>(name);
    }
    return true;
}

// Counts emptied slots too, so a loop up to this number must expect Font_Get to return null.
int32_t Font_Count() { return int32_t(g_Assets.fonts.fonts.size()); }
bool Font_Exists(int32_t index) { return ValidIndex(index) && g_Assets.fonts.fonts[size_t(index)]; }
// The table keeps ownership; replacing or deleting the font leaves this pointer dangling.
CFontKV* Font_Get(int32_t index) { return ValidIndex(index) ? g_Assets.fonts.fonts[size_t(index)].get() : nullptr; }

const char* Font_GetName(int32_t index)
{
    return Font_Exists(index) && g_Assets.fonts.names[size_t(index)] ? g_Assets.fonts.names[size_t(index)]->c_str() : "<undefined>";
}

int32_t Font_Find(const char* name)
{
    if (!name) return -1;
    for (size_t i = 0; i < g_Assets.fonts.fonts.size(); ++i)
        if (g_Assets.fonts.fonts[i] && g_Assets.fonts.names[i] && *g_Assets.fonts.names[i] == name) return int32_t(i);
    return -1;
}

int32_t Font_Add(const char* fileName, int32_t size, bool bold, bool italic, int32_t first, int32_t last)
{
    // An index comes back even when the file could not be read, because the constructor reports no
    // failure.
    return Append(std::make_unique<CFontKV>(fileName, size, bold, italic, first, last));
}

int32_t Font_AddSprite(int32_t sprite, int32_t first, bool proportional, int32_t separation)
{
    return Append(std::make_unique<CFontKV>(sprite, FrameCharacters(sprite, first, true), proportional, separation));
}

int32_t Font_AddSpriteExt(int32_t sprite, const char* characters, bool proportional, int32_t separation)
{
    return Append(std::make_unique<CFontKV>(sprite, Decode(characters), proportional, separation));
}

bool Font_Replace(int32_t index, const char* fileName, int32_t size, bool bold, bool italic, int32_t first, int32_t last)
{
    // Put checks the index again, but testing it here first avoids reading and opening a font file
    // for nothing.
    return ValidIndex(index) && Put(index, std::make_unique<CFontKV>(fileName, size, bold, italic, first, last));
}

bool Font_ReplaceSprite(int32_t index, int32_t sprite, int32_t first, bool proportional, int32_t separation)
{
    return ValidIndex(index) &&
           Put(index, std::make_unique<CFontKV>(sprite, FrameCharacters(sprite, first, false), proportional, separation));
}

bool Font_ReplaceSpriteExt(int32_t index, int32_t sprite, const char* characters, bool proportional, int32_t separation)
{
    return ValidIndex(index) && Put(index, std::make_unique<CFontKV>(sprite, Decode(characters), proportional, separation));
}

bool Font_Delete(int32_t index)
{
    if (!Font_Exists(index)) return false;
    g_Assets.fonts.fonts[size_t(index)].reset();
    g_Assets.fonts.names[size_t(index)].reset();
    return true;
}

void Font_InitTextures()
{
    for (auto& font : g_Assets.fonts.fonts)
        if (font) font->CreateTexture();
}

void Font_ReleaseTextures()
{
    for (auto& font : g_Assets.fonts.fonts)
        if (font) font->ReleaseTexture();
}

void Font_Free()
{
    // Textures are released while the fonts still exist, and the library stops last because open
    // faces belong to it.
    Font_ReleaseTextures();
    Clear();
    Font_StopFreeType();
}
