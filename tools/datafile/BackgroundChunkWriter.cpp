// Fixture writer for the BGND chunk.
#include "tools/datafile/BackgroundChunkWriter.h"

namespace datafile {

// Appends background records to a BGND chunk: writeBackgroundChunk adds the chunk and passes it to
// fillBackgroundChunk, which writes the offset list and then the records in order.
ChunkWriter& writeBackgroundChunk(DataFileWriter& file, const std::vector<BackgroundDef>& backgrounds, bool newerFormat)
{
    return fillBackgroundChunk(file.chunk("BGND"), backgrounds, newerFormat);
}

ChunkWriter& fillBackgroundChunk(ChunkWriter& c, const std::vector<BackgroundDef>& backgrounds, bool newerFormat)
{
    RecordList list = c.recordList(backgrounds.size());
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        const BackgroundDef& d = backgrounds[i];
        // An absent background leaves its slot zero, so those after it keep their index.
        if (!d.present) continue;
        c.markRecord(list, i);
        c.string(d.name).i32(d.transparent).i32(d.smooth).i32(d.preload);
        if (d.page.present)
            c.offsetTo(d.page.entry);
        else
            c.nullOffset();
        if (!newerFormat) continue;
        c.i32(d.tileSetVersion);
        if (d.tileSetVersion > 1) {
            for (int32_t w : d.tileWords) c.i32(w);
            c.i32(0);
            c.i32(d.tileValues[0]).i32(d.tileValues[1]);
            c.bytes(d.tileData.data(), d.tileData.size());
            // The tile data can have any length; the padding puts the next record on a 4-byte
            // boundary.
            c.align(4);
        }
    }
    return c;
}

} // namespace datafile
