// SOND and AUDO: every sound of the catalogue as an embedded WAV tone of a tenth of a second, its pitch
// rising with the sound's index so that sounds can be told apart by ear. All sounds are in the default
// audio group.
#include "tests/fixtures/SoundChunkWriter.h"
#include "tests/fixtures/ToneWriter.h"
#include "tools/gamedata/GameData.h"

namespace gamedata {

namespace {
constexpr int32_t kRate = 22050, kFrames = kRate / 10;
constexpr uint32_t kEmbeddedWav = 101;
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

void GameData_WriteAudio(fixtures::DataFileWriter& file, const Catalogue& catalogue)
{
    auto entries = catalogue.sounds.Records<fixtures::AudioEntryDef>([](fixtures::AudioEntryDef& e, const assettools::AssetRow&, size_t i) {
        double hz = 220.0 + 10.0 * double(i);
        e = fixtures::entry(fixtures::wavFile(kRate, 1, fixtures::sineTone(kRate, 1, kFrames, hz, 0.25)));
    });
    fixtures::writeAudioChunk(file, entries);
}

} // namespace gamedata
