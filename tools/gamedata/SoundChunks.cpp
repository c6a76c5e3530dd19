// SOND, AGRP and AUDO: every sound of the catalogue as a tone of a tenth of a second, its pitch rising
// with the sound's index so that sounds can be told apart by ear, stored as the sound's kind says:
// 101 (also where the catalogue gives none, or a kind other than 100 to 103) a WAV image in the data
// file; 102 and 103 an Ogg Vorbis image in the data file (decoded while playing, or whole when
// prepared); 100 an Ogg Vorbis file "<name>.ogg" in the program folder, streamed from it while playing.
// The game has two audio groups, the default one and "player"; every sound is in the default group,
// whose sounds live in the data file, so the "player" group's file holds an empty entry list.
#include <iterator>

#include "tools/datafile/SoundChunkWriter.h"
#include "tools/datafile/ToneWriter.h"
#include "tools/gamedata/GameData.h"

namespace gamedata {

namespace {
constexpr int32_t kRate = 22050, kFrames = kRate / 10;
[[maybe_unused]] constexpr uint32_t kStreamedFile = 100, kEmbeddedWav = 101, kCompressed = 102, kDecompressedAtLoad = 103;
const char* const kAudioGroups[] = {"audiogroup_default", "player"};

uint32_t KindOf(const KindRows& sounds, const assettools::AssetRow& row)
{
    int32_t kind = sounds.Int(row, "kind", int32_t(kEmbeddedWav));
    return kind >= int32_t(kStreamedFile) && kind <= int32_t(kDecompressedAtLoad) ? uint32_t(kind) : kEmbeddedWav;
}

std::vector<int16_t> Tone(size_t index) { return datafile::sineTone(kRate, 1, kFrames, 220.0 + 10.0 * double(index), 0.25); }

std::string FileName(const std::string& name, uint32_t kind) { return name + (kind == kEmbeddedWav ? ".wav" : ".ogg"); }
} // namespace

void GameData_WriteSounds(datafile::DataFileWriter& file, const Catalogue& catalogue)
{
    const KindRows& sounds = catalogue.sounds;
    auto defs = sounds.Records<datafile::SoundDef>([&](datafile::SoundDef& d, const assettools::AssetRow& row, size_t i) {
        std::string name(sounds.Cell(row, "name"));
        uint32_t kind = KindOf(sounds, row);
        d = datafile::sound(name, kind, static_cast<int32_t>(i), FileName(name, kind));
        d.extension = kind == kEmbeddedWav ? ".wav" : ".ogg";
    });
    datafile::writeSoundChunk(file, defs);
}

void GameData_WriteAudioGroups(datafile::DataFileWriter& file)
{
    datafile::ChunkWriter& groups = file.chunk("AGRP");
    datafile::RecordList list = groups.recordList(std::size(kAudioGroups));
    for (size_t g = 0; g < std::size(kAudioGroups); ++g) {
        groups.markRecord(list, g);
        groups.string(kAudioGroups[g]);
    }
}

std::vector<ProgramFile> GameData_AudioGroupFiles()
{
    std::vector<ProgramFile> files;
    for (size_t g = 1; g < std::size(kAudioGroups); ++g) {
        datafile::DataFileWriter group;
        datafile::writeAudioChunk(group, {});
        std::vector<uint8_t> bytes = group.build();
        files.push_back({"audiogroup" + std::to_string(g) + ".dat", std::string(bytes.begin(), bytes.end())});
    }
    return files;
}

std::vector<ProgramFile> GameData_StreamedSoundFiles(const Catalogue& catalogue)
{
    std::vector<ProgramFile> files;
    const KindRows& sounds = catalogue.sounds;
    for (size_t i = 0; i < sounds.byIndex.size(); ++i) {
        const assettools::AssetRow* row = sounds.byIndex[i];
        if (!row || KindOf(sounds, *row) != kStreamedFile) continue;
        std::vector<uint8_t> ogg = datafile::oggFile(kRate, 1, Tone(i));
        files.push_back({FileName(std::string(sounds.Cell(*row, "name")), kStreamedFile), std::string(ogg.begin(), ogg.end())});
    }
    return files;
}

// A streamed sound reads its file, not the data file: its entry is left empty.
void GameData_WriteAudio(datafile::DataFileWriter& file, const Catalogue& catalogue)
{
    const KindRows& sounds = catalogue.sounds;
    auto entries = sounds.Records<datafile::AudioEntryDef>([&](datafile::AudioEntryDef& e, const assettools::AssetRow& row, size_t i) {
        switch (KindOf(sounds, row)) {
        case kStreamedFile: e = datafile::emptyEntry(); break;
        case kEmbeddedWav: e = datafile::entry(datafile::wavFile(kRate, 1, Tone(i))); break;
        default: e = datafile::entry(datafile::oggFile(kRate, 1, Tone(i))); break;
        }
    });
    datafile::writeAudioChunk(file, entries);
}

} // namespace gamedata
