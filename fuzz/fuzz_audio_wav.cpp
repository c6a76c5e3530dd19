// Fuzzes WAV sound images through the audio chunk path: the input is one AUDO entry of an uncompressed
// sound in a small data file; the SOND and AUDO loaders attach it and preparing the sound decodes it into
// an OpenAL buffer on a loopback device that plays nowhere.
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/alut.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runner/audio/AudioChunks.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioState.h"
#include "runner/core/Console.h"
#include "tools/datafile/SoundChunkWriter.h"

namespace {
void OpenNullDevice()
{
    Console_SetListenerTestSeam([](const char*, void*) {}, nullptr);
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, 44100, 0};
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context) || !alutInitWithoutContext(nullptr, nullptr)) abort();
}

uint32_t Word(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = (OpenNullDevice(), true);
    (void)ready;
    if (size > (256u << 10)) return 0;
    datafile::DataFileWriter writer;
    datafile::writeSoundChunk(writer, {datafile::sound("snd_fuzz", 0, 0)});
    datafile::writeAudioChunk(writer, {datafile::entry(std::vector<uint8_t>(data, data + size))});
    std::vector<uint8_t> file = writer.build();
    AudioChunk sond, audo;
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t length = Word(file, at + 4);
        AudioChunk chunk{file.data(), file.size(), at + 8, length};
        std::string tag(reinterpret_cast<const char*>(file.data() + at), 4);
        if (tag == "SOND") sond = chunk;
        if (tag == "AUDO") audo = chunk;
        at += 8 + length;
    }
    if (Audio_Load(sond) && Audio_WAVs(audo, file.data(), file.size(), 0))
        for (auto& sound : g_Audio.sounds)
            if (sound) {
                Audio_PrepareSound(sound.get(), 0);
                sound->ReleaseBuffer();
            }
    Audio_ResetTables();
    return 0;
}
