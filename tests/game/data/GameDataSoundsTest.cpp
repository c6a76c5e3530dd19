// The game file's sounds as the runner's audio chunks read them: each catalogue kind stored as its
// record says (WAV or Ogg in the data file, or an Ogg file beside it), every tone a tenth of a second.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runner/audio/AudioChunks.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/OggDecode.h"
#include "tools/gamedata/GameData.h"
#include "tools/gamedata/ProgramFolder.h"

using namespace gamedata;

namespace {

// The bodies of the file's SOND and AUDO chunks.
struct AudioChunks {
    AudioChunk sond, audo;
};

AudioChunks FindChunks(const std::vector<uint8_t>& file)
{
    AudioChunks found;
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t size = 0;
        memcpy(&size, &file[at + 4], 4);
        AudioChunk body{file.data(), file.size(), at + 8, size};
        if (memcmp(&file[at], "SOND", 4) == 0) found.sond = body;
        if (memcmp(&file[at], "AUDO", 4) == 0) found.audo = body;
        at += 8 + size;
    }
    return found;
}

bool StartsWith(const uint8_t* data, uint32_t size, const char* magic)
{
    return data && size >= 4 && memcmp(data, magic, 4) == 0;
}

} // namespace

TEST(GameDataSounds, EachKindIsStoredAsItsRecordSays)
{
    assettools::AssetCatalogue loaded;
    loaded.tables.emplace("sounds.tsv", assettools::AssetTable_Parse("index\tname\tkind\n"
                                                                     "0\tsnd_Plain\t-\n"
                                                                     "1\tsnd_Wav\t101\n"
                                                                     "2\tsnd_Packed\t102\n"
                                                                     "3\tsnd_Whole\t103\n"
                                                                     "4\tsnd_Streamed\t100\n"
                                                                     "5\tsnd_Other\t7\n",
                                                                     "sounds.tsv"));
    Catalogue catalogue = Catalogue_Of(loaded);
    datafile::DataFileWriter writer;
    GameData_WriteSounds(writer, catalogue);
    GameData_WriteAudio(writer, catalogue);
    std::vector<uint8_t> file = writer.build();
    AudioChunks chunks = FindChunks(file);
    ASSERT_TRUE(Audio_Load(chunks.sond));
    ASSERT_TRUE(Audio_WAVs(chunks.audo, file.data(), file.size(), 0));

    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("gamedata_sounds_" + std::to_string(getpid()));
    std::string error;
    ASSERT_TRUE(ProgramFolder_Write(folder.string(), file, GameData_StreamedSoundFiles(catalogue), &error)) << error;

    struct Case {
        const char* file;
        const char* magic; // the data's first bytes; null: no data in the data file
        bool streamedFromFile, compressed, decompressAtLoad;
    } const cases[] = {
        {"snd_Plain.wav", "RIFF", false, false, false},  {"snd_Wav.wav", "RIFF", false, false, false},
        {"snd_Packed.ogg", "OggS", false, true, false},  {"snd_Whole.ogg", "OggS", false, false, true},
        {"snd_Streamed.ogg", nullptr, true, true, false}, {"snd_Other.wav", "RIFF", false, false, false},
    };
    for (int32_t id = 0; id < int32_t(std::size(cases)); ++id) {
        const Case& c = cases[id];
        SCOPED_TRACE(c.file);
        AudioSoundAsset* s = Audio_GetSound(id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->fileName, c.file);
        EXPECT_EQ(s->streamedFromFile, c.streamedFromFile);
        EXPECT_EQ(s->compressed, c.compressed);
        EXPECT_EQ(s->decompressAtLoad, c.decompressAtLoad);
        if (c.magic) {
            EXPECT_TRUE(StartsWith(s->data, s->dataSize, c.magic));
        } else {
            EXPECT_EQ(s->data, nullptr);
        }
        // Every Ogg tone decodes to a tenth of a second: from the data file, or from its own file.
        if (!c.magic) s->resolvedPath = (folder / c.file).string();
        s->compressedData = s->data;
        s->compressedSize = int32_t(s->dataSize);
        if (c.magic == nullptr || strcmp(c.magic, "OggS") == 0) {
            Ogg_ProbeSound(s);
            EXPECT_EQ(s->sampleRate, 22050);
            EXPECT_EQ(s->sampleCount, 2205);
        }
    }
    EXPECT_EQ(GameData_StreamedSoundFiles(catalogue).size(), 1u);
    Audio_FreeSounds();
    std::filesystem::remove_all(folder);
}
