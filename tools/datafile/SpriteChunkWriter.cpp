// Fixture writer for the SPRT chunk.
#include "tools/datafile/SpriteChunkWriter.h"

#include "runner/assets/SkeletonText.h"

namespace datafile {

namespace {

// Writes only the offsets, one word per frame; the caller must already have written the frame
// count.
void writeFrames(ChunkWriter& c, const SpriteDef& d)
{
    for (const FrameRef& f : d.frames) {
        if (f.present)
            c.offsetTo(f.entry);
        else
            c.nullOffset();
    }
}

void writeMasks(ChunkWriter& c, const SpriteDef& d)
{
    c.i32(static_cast<int32_t>(d.masks.size()));
    // Rows are rounded up to whole bytes, so a width of 10 takes (10 + 7) / 8 = 2 bytes and each
    // row starts on a fresh byte.
    size_t rowBytes = (size_t(d.width) + 7) / 8;
    for (const auto& mask : d.masks)
        for (int32_t v = 0; v < d.height; ++v)
            for (size_t b = 0; b < rowBytes; ++b) {
                uint8_t byte = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    size_t u = b * 8 + size_t(bit);
                    size_t at = size_t(v) * size_t(d.width) + u;
                    // The leftmost pixel goes into the highest bit: column 2 sets 0x80 >> 2 =
                    // 0x20. The width test keeps the spare bits at a row's end clear, where they
                    // would otherwise pick up the next row's pixels, and the size test makes
                    // pixels missing from a short mask count as clear.
                    if (u < size_t(d.width) && at < mask.size() && mask[at]) byte |= uint8_t(0x80 >> bit);
                }
                c.u8(byte);
            }
}

} // namespace

ChunkWriter& writeSpriteChunk(DataFileWriter& file, const std::vector<SpriteDef>& sprites, bool newerFormat)
{
    return fillSpriteChunk(file.chunk("SPRT"), sprites, newerFormat);
}

ChunkWriter& fillSpriteChunk(ChunkWriter& c, const std::vector<SpriteDef>& sprites, bool newerFormat)
{
    RecordList list = c.recordList(sprites.size());
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteDef& d = sprites[i];
        if (!d.present) continue;
        // Aligned before marking, because masks are byte-sized and can leave the previous record
        // ending off a 4-byte boundary.
        c.align(4);
        c.markRecord(list, i);
        c.string(d.name).i32(d.width).i32(d.height);
        c.i32(d.bboxLeft).i32(d.bboxRight).i32(d.bboxBottom).i32(d.bboxTop);
        c.i32(d.transparent).i32(d.smooth).i32(d.preload).i32(d.bboxMode).i32(d.precise).i32(d.xOrigin).i32(d.yOrigin);
        // The plain form has the frame count here, then the frames and masks, and the record is
        // done.
        if (!d.extended) {
            c.i32(static_cast<int32_t>(d.frames.size()));
            writeFrames(c, d);
            writeMasks(c, d);
            continue;
        }
        // The -1 sits where the plain form has its frame count, which is how the two forms are
        // told apart.
        c.i32(-1).i32(1).i32(d.kind);
        if (newerFormat) c.f32(d.playbackSpeed);
        if (d.kind == 0) {
            // In the older format a kind-0 record goes straight to its masks, so any frames in the
            // definition are not written.
            if (newerFormat) {
                c.i32(static_cast<int32_t>(d.frames.size()));
                writeFrames(c, d);
            }
            writeMasks(c, d);
        } else if (d.kind == 2) {
            c.i32(1);
            // All three sizes come ahead of the data, since the blocks follow one another with no
            // separators.
            c.i32(static_cast<int32_t>(d.skeletonJson.size())).i32(static_cast<int32_t>(d.skeletonAtlas.size()));
            c.i32(static_cast<int32_t>(d.skeletonTexture.size())).i32(d.skeletonTextureWidth).i32(d.skeletonTextureHeight);
            // The texts are stored scrambled, as the data builder writes them.
            std::string json = d.skeletonJson, atlas = d.skeletonAtlas;
            // Scrambling works in place, so it is done on copies and the caller's definition stays
            // readable. The lengths written above still hold, as the buffers keep their size.
            SkeletonText_Scramble(reinterpret_cast<uint8_t*>(json.data()), json.size());
            SkeletonText_Scramble(reinterpret_cast<uint8_t*>(atlas.data()), atlas.size());
            c.bytes(json.data(), json.size()).bytes(atlas.data(), atlas.size());
            c.bytes(d.skeletonTexture.data(), d.skeletonTexture.size());
        } else {
            c.i32(0);
        }
    }
    // Pads the chunk's end too, since the last record may finish on an odd byte.
    c.align(4);
    return c;
}

} // namespace datafile
