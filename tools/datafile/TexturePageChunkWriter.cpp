// Fixture writers for the TPAG and TXTR chunks.
#include "tools/datafile/TexturePageChunkWriter.h"

namespace datafile {

std::vector<Label> writeTexturePageChunk(DataFileWriter& file, const std::vector<TexturePageEntryDef>& entries)
{
    ChunkWriter& c = file.chunk("TPAG");
    RecordList list = c.recordList(entries.size());
    std::vector<Label> labels;
    for (size_t i = 0; i < entries.size(); ++i) {
        const TexturePageEntryDef& e = entries[i];
        c.markRecord(list, i);
        // Taken at the same position as the mark, before any field is written, so the label and
        // the list slot agree. There is one label per entry, in entry order, so callers can index
        // the result like the input.
        labels.push_back(c.here());
        for (int16_t v : {e.sourceX, e.sourceY, e.sourceWidth, e.sourceHeight, e.targetX, e.targetY, e.targetWidth,
                          e.targetHeight, e.boundingWidth, e.boundingHeight, e.page})
            c.u16(uint16_t(v));
    }
    return labels;
}

ChunkWriter& writeTextureChunk(DataFileWriter& file, const std::vector<TexturePageImageDef>& pages)
{
    ChunkWriter& c = file.chunk("TXTR");
    RecordList list = c.recordList(pages.size());
    // The images follow the 8-byte page records, in order.
    size_t at = c.size() + 8 * pages.size();
    for (size_t i = 0; i < pages.size(); ++i) {
        c.markRecord(list, i);
        c.u32(pages[i].flags);
        // The image is not written yet, so its position is worked out ahead. With two pages the
        // first image starts 16 bytes past the list and the second follows it by the first one's
        // size. This holds only while a page record is exactly two 4-byte words.
        c.offsetTo(Label{c.here().chunk, at});
        at += pages[i].image.size();
    }
    // Must keep the page order and add no padding, or the offsets computed above would miss their
    // images.
    for (const TexturePageImageDef& page : pages) c.bytes(page.image.data(), page.image.size());
    return c;
}

std::vector<uint8_t> RawRgbaBlock(uint32_t width, uint32_t height, const std::vector<uint8_t>& rgba)
{
    std::vector<uint8_t> out = {'R', 'A', 'W', ' '};
    // Three little-endian words follow the tag, the last one zero, which puts the pixels at byte
    // 16. The pixel count is not checked against width x height.
    for (uint32_t v : {width, height, 0u})
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    out.insert(out.end(), rgba.begin(), rgba.end());
    return out;
}

} // namespace datafile
