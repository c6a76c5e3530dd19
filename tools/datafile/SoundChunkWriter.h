// Fixture writer for the audio chunks: SOND sound records and the AUDO entry list.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/datafile/DataFileWriter.h"

namespace datafile {

struct SoundDef {
    bool present = true; // false: an empty slot (record offset 0)
    std::string name;
    uint32_t kind = 101;
    std::string extension = ".wav";
    std::string fileName;
    uint32_t effects = 0;
    float volume = 1.0f;
    float pitch = 0.0f;
    int32_t audioGroup = 0;
    int32_t audioIndex = 0;
};
// A present record with the given fields (the rest as above); an empty slot.
SoundDef sound(const std::string& name, uint32_t kind = 101, int32_t audioIndex = 0, const std::string& fileName = "");
SoundDef emptySound();
ChunkWriter& writeSoundChunk(DataFileWriter& file, const std::vector<SoundDef>& sounds);

// AUDO: each entry is a length word and the bytes, on 4-byte boundaries; an empty entry writes offset 0.
struct AudioEntryDef {
    bool present = true;
    std::vector<uint8_t> bytes;
};
AudioEntryDef entry(std::vector<uint8_t> bytes);
AudioEntryDef emptyEntry();
ChunkWriter& writeAudioChunk(DataFileWriter& file, const std::vector<AudioEntryDef>& entries);

} // namespace datafile
