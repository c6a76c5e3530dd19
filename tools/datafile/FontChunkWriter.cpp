// Fixture writer for the FONT chunk.
#include "tools/datafile/FontChunkWriter.h"

namespace datafile {

ChunkWriter& writeFontChunk(DataFileWriter& file, const std::vector<FontDef>& fonts)
{
    return fillFontChunk(file.chunk("FONT"), fonts);
}

ChunkWriter& fillFontChunk(ChunkWriter& c, const std::vector<FontDef>& fonts)
{
    RecordList list = c.recordList(fonts.size());
    for (size_t i = 0; i < fonts.size(); ++i) {
        const FontDef& d = fonts[i];
        if (!d.present) continue;
        c.markRecord(list, i);
        c.string(d.name).string(d.face).u32(d.size).u32(d.bold).u32(d.italic).u32(d.firstWord).u32(d.last);
        if (d.page.present)
            c.offsetTo(d.page.entry);
        else
            c.nullOffset();
        c.f32(d.scaleX).f32(d.scaleY).u32(uint32_t(d.glyphs.size()));
        // Glyph records start after the offset list, at 4 bytes per glyph. With two glyphs and the
        // list at 100, the first record is at 108; if it has one kerning pair it takes 20 bytes,
        // and the second is at 128.
        size_t at = c.here().pos + 4 * d.glyphs.size();
        for (const FontGlyphDef& g : d.glyphs) {
            c.offsetTo(Label{c.here().chunk, at});
            // Eight 16-bit fields plus two per kerning pair. This size has to match what the loop
            // below writes, or the later offsets point into the wrong record.
            at += 16 + 4 * g.kerning.size();
        }
        for (const FontGlyphDef& g : d.glyphs) {
            // The casts keep the bits of negative values: -1 is written as 0xFFFF.
            c.u16(g.character).u16(uint16_t(g.x)).u16(uint16_t(g.y)).u16(uint16_t(g.width)).u16(uint16_t(g.height));
            c.u16(uint16_t(g.shift)).u16(uint16_t(g.offset)).u16(uint16_t(g.kerning.size()));
            for (const auto& [other, amount] : g.kerning) c.u16(other).u16(uint16_t(amount));
        }
    }
    for (int n = 0; n < 256; ++n) c.u16(uint16_t(n < 128 ? n : 63));
    return c;
}

} // namespace datafile
