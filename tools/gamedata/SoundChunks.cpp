// SOND, AGRP and AUDO: every sound of the catalogue as an embedded WAV tone of a tenth of a second, its
// pitch rising with the sound's index so that sounds can be told apart by ear. The game has two audio
// groups, the default one and "player"; every sound is in the default group, whose sounds live in the
// data file, so the "player" group's file holds an empty entry list.
#include <iterator>

#include "tests/fixtures/SoundChunkWriter.h"
#include "tests/fixtures/ToneWriter.h"
#include "tools/gamedata/GameData.h"

namespace gamedata {

namespace {
constexpr int32_t kRate = 22050, kFrames = kRate / 10;
constexpr uint32_t kEmbeddedWav = 101;
const char* const kAudioGroups[] = {"audiogroup_default", "player"};
} // namespace

void GameData_WriteSounds(fixtures::DataFileWriter& file, const Catalogue& catalogue)
{
    const KindRows& sounds = catalogue.sounds;
    auto defs = sounds.Records<fixtures::SoundDef>([&](fixtures::SoundDef& d, const assettools::AssetRow& row, size_t i) {
        std::string name(sounds.Cell(row, "name"));
        d = fixtures::sound(name, kEmbeddedWav, static_cast<int32_t>(i), name + ".wav");
    });
    fixtures::writeSoundChunk(file, defs);
}

void GameData_WriteAudioGroups(fixtures::DataFileWriter& file)
{
    fixtures::ChunkWriter& groups = file.chunk("AGRP");
    fixtures::RecordList list = groups.recordList(std::size(kAudioGroups));
    for (size_t g = 0; g < std::size(kAudioGroups); ++g) {
        groups.markRecord(list, g);
        groups.string(kAudioGroups[g]);
    }
}

std::vector<ProgramFile> GameData_AudioGroupFiles()
{
    std::vector<ProgramFile> files;
    for (size_t g = 1; g < std::size(kAudioGroups); ++g) {
        fixtures::DataFileWriter group;
        fixtures::writeAudioChunk(group, {});
        std::vector<uint8_t> bytes = group.build();
        files.push_back({"audiogroup" + std::to_string(g) + ".dat", std::string(bytes.begin(), bytes.end())});
    }
    return files;
}

void GameData_WriteAudio(fixtures::DataFileWriter& file, const Catalogue& catalogue)
{
    auto entries = catalogue.sounds.Records<fixtures::AudioEntryDef>([](fixtures::AudioEntryDef& e, const assettools::AssetRow&, size_t i) {
        double hz = 220.0 + 10.0 * double(i);
        e = fixtures::entry(fixtures::wavFile(kRate, 1, fixtures::sineTone(kRate, 1, kFrames, hz, 0.25)));
    });
    fixtures::writeAudioChunk(file, entries);
}

} // namespace gamedata
