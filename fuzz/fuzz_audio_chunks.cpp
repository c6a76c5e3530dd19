// Fuzzes the SOND and AUDO loaders (the audio engine's and the older layer's) over a whole data file, then
// walks every entry the older layer attaches and decodes every Ogg sound they attach: whole
// (the prepare-time decoder), probed, and block by block as a stream would, all without an audio device.
#include "runner/audio/AudioChunks.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/OggChannel.h"
#include "runner/audio/OggDecode.h"
#include "runner/audio/legacy/LegacySound.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// A few blocks of the sound as a streaming channel decodes them (looping, so a wrap is exercised).
void StreamSome(AudioSoundAsset* sound)
{
    SOggChannel c;
    c.current = sound;
    c.block = std::make_unique<char[]>(2 * kOggBlockBytes);
    if (!Ogg_OpenMemory(c, nullptr)) return;
    c.state = 2;
    c.info = ov_info(&c.decoder, -1);
    for (int i = 0; i < 4 && Ogg_Read(c, nullptr, 0, true) > 0; ++i) {}
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file(data, data + size);
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t length = Word(file.data() + at + 4);
        size_t body = at + 8;
        if (length > file.size() - body) break;
        AudioChunk chunk{file.data(), file.size(), body, length};
        if (std::memcmp(file.data() + at, "SOND", 4) == 0) {
            Audio_Load(chunk);
            Sound_Init(chunk);
        }
        if (std::memcmp(file.data() + at, "AUDO", 4) == 0) {
            Audio_WAVs(chunk, file.data(), file.size(), 0);
            Wave_Init(chunk);
        }
        at = body + length;
    }
    for (auto& sound : g_Audio.sounds) {
        if (!sound || !sound->data) continue;
        sound->compressedData = sound->data;
        sound->compressedSize = int32_t(sound->dataSize);
        if (sound->decompressAtLoad) {
            sound->ReleaseBuffer();
            sound->alBuffer = DecompressOgg(sound.get());
        } else if (sound->compressed && !sound->streamedFromFile) {
            Ogg_ProbeSound(sound.get());
            StreamSome(sound.get());
        }
    }
    // Every byte of every entry the older layer attached must lie inside the file.
    volatile uint8_t sum = 0;
    for (auto& s : g_Audio.legacy.sounds)
        if (s && s->waveData)
            for (size_t i = 0; i < s->waveSize; ++i) sum = uint8_t(sum + s->waveData[i]);
    (void)sum;
    Sound_Clear();
    Audio_ResetTables();
    return 0;
}
