// Fixture writer for the SOND and AUDO chunks.
#include "tools/datafile/SoundChunkWriter.h"

namespace datafile {

SoundDef sound(const std::string& name, uint32_t kind, int32_t audioIndex, const std::string& fileName)
{
    SoundDef s;
    s.name = name;
    s.kind = kind;
    s.audioIndex = audioIndex;
    s.fileName = fileName;
    return s;
}

SoundDef emptySound()
{
    SoundDef s;
    s.present = false;
    return s;
}

// The bytes are taken by value and moved in, so passing a temporary costs no copy.
AudioEntryDef entry(std::vector<uint8_t> bytes)
{
    AudioEntryDef e;
    e.bytes = std::move(bytes);
    return e;
}

AudioEntryDef emptyEntry()
{
    AudioEntryDef e;
    e.present = false;
    return e;
}

ChunkWriter& writeSoundChunk(DataFileWriter& file, const std::vector<SoundDef>& sounds)
{
    ChunkWriter& c = file.chunk("SOND");
    RecordList list = c.recordList(sounds.size());
    for (size_t i = 0; i < sounds.size(); ++i) {
        const SoundDef& s = sounds[i];
        // The skipped sound still holds its index, which keeps later sounds at theirs.
        if (!s.present) continue;
        c.markRecord(list, i);
        c.string(s.name).u32(s.kind).string(s.extension);
        // An empty file name becomes a null offset, not a reference to an empty string.
        if (s.fileName.empty()) c.nullOffset();
        else c.string(s.fileName);
        c.u32(s.effects).f32(s.volume).f32(s.pitch).i32(s.audioGroup).i32(s.audioIndex);
    }
    return c;
}

ChunkWriter& writeAudioChunk(DataFileWriter& file, const std::vector<AudioEntryDef>& entries)
{
    ChunkWriter& c = file.chunk("AUDO");
    RecordList list = c.recordList(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].present) continue;
        // Padding has to come before the mark; the other way round, the slot would point at the
        // padding and not at the length word.
        c.align(4);
        c.markRecord(list, i);
        // The length counts the bytes alone, without padding. A present entry with no bytes still
        // gets a record holding length 0, unlike an absent one.
        c.u32(static_cast<uint32_t>(entries[i].bytes.size())).bytes(entries[i].bytes.data(), entries[i].bytes.size());
    }
    return c;
}

} // namespace datafile
