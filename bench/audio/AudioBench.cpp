// The audio engine against plain library use, in one run: a frame's Audio_Tick with a 16 ms loopback render
// of 128 voices against the same sources rendered through OpenAL alone, and Ogg_Read over 60 s of music
// against plain ov_read.
#include <benchmark/benchmark.h>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "runner/audio/AudioChunks.h"
#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/AudioVoice.h"
#include "runner/audio/OggChannel.h"
#include "runner/audio/SoundHardware.h"
#include "runner/core/Console.h"
#include "tools/datafile/DataFileWriter.h"
#include "tools/datafile/SoundChunkWriter.h"
#include "tools/datafile/ToneWriter.h"

namespace {
constexpr int kRate = 44100;
// Integer division drops the fraction: 44100 * 16 / 1000 gives 705 frames, not 705.6.
constexpr int kFrames16ms = kRate * 16 / 1000;

// A loopback device mixes only when asked and writes to memory, so the mixing cost falls inside
// the timed loop and no sound card paces it.
struct Loopback {
    Loopback()
    {
        // These entry points belong to the ALC_SOFT_loopback extension and are fetched by name at
        // run time, so the OpenAL library in use must offer it.
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        device = open(nullptr);
        // The render format has to agree with out: interleaved stereo shorts at kRate. The mono
        // source hint of 255 leaves room for the 128 voices, and the 0 ends the list.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                     ALC_FREQUENCY, kRate, ALC_MONO_SOURCES, 255, 0};
        context = alcCreateContext(device, attributes);
        alcMakeContextCurrent(context);
    }
    ~Loopback()
    {
        // The context is released before it is destroyed, and the device is closed only once its
        // context is gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
    void Render16ms()
    {
        // The count is in frames, not samples: 705 stereo frames fill the 1410 elements of out
        // exactly.
        render(device, out.data(), kFrames16ms);
        benchmark::DoNotOptimize(out.data());
    }
    ALCdevice* device;
    ALCcontext* context;
    LPALCRENDERSAMPLESSOFT render;
    std::vector<int16_t> out = std::vector<int16_t>(kFrames16ms * 2);
};

void Quiet() { Console_SetListenerTestSeam([](const char*, void*) {}, nullptr); }

void BM_EngineTickAndRender128Voices(benchmark::State& state)
{
    Quiet();
    Loopback loop;
    datafile::DataFileWriter w;
    datafile::writeSoundChunk(w, {datafile::sound("tone")});
    datafile::writeAudioChunk(w, {datafile::entry(datafile::wavFile(kRate, 1, datafile::sineTone(kRate, 1, kRate, 440)))});
    // The chunks below point into these bytes, so the vector must stay alive and unchanged while
    // the engine uses them.
    std::vector<uint8_t> file = w.build();
    // The loopback's context is handed over before the hardware starts, so that the voices play on
    // the device that Render16ms mixes.
    SoundHardware_TestSeam_ProvideContext(true, loop.context);
    Sound_StartHardware(false, true);
    // SOND is the first chunk after the 8-byte container header, AUDO the second.
    auto chunkAt = [&](size_t at) {
        // The size is little-endian and follows the 4-byte tag; the returned offset is that of the
        // body. A header at 8 with size 100 gives offset 16, so the next header is at 116.
        size_t size = file[at + 4] | size_t(file[at + 5]) << 8 | size_t(file[at + 6]) << 16 | size_t(file[at + 7]) << 24;
        return AudioChunk{file.data(), file.size(), at + 8, size};
    };
    AudioChunk sond = chunkAt(8);
    AudioChunk audo = chunkAt(sond.offset + sond.size);
    Audio_Load(sond);
    Audio_WAVs(audo, file.data(), file.size(), 0);
    Audio_Prepare();
    // The voices start before the timed loop, so an iteration holds only the tick and the render.
    for (int i = 0; i < 128; ++i) Audio_PlaySound(0, 1, true);
    for (auto _ : state) {
        Audio_Tick();
        loop.Render16ms();
    }
    // The engine stops while the context still exists; loop destroys it only when the function
    // returns.
    Sound_StopHardware();
    SoundHardware_TestSeam_ProvideContext(false, nullptr);
    Audio_ResetTables();
}
BENCHMARK(BM_EngineTickAndRender128Voices)->Unit(benchmark::kMicrosecond);

void BM_RawOpenALRender128Sources(benchmark::State& state)
{
    Loopback loop;
    std::vector<int16_t> tone = datafile::sineTone(kRate, 1, kRate, 440);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL wants the size in bytes, hence two for each 16-bit sample.
    alBufferData(buffer, AL_FORMAT_MONO16, tone.data(), ALsizei(tone.size() * 2), kRate);
    ALuint sources[128];
    alGenSources(128, sources);
    for (ALuint s : sources) {
        // A relative source at the default position sits on the listener, so distance does not
        // weaken it.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(s, AL_BUFFER, ALint(buffer));
        // Without looping the sources would run out of samples during a long run, and later
        // renders would have less to mix.
        alSourcei(s, AL_LOOPING, AL_TRUE);
        alSourcePlay(s);
    }
    for (auto _ : state) {
        for (ALuint s : sources) alSourcef(s, AL_GAIN, 1.0f);
        loop.Render16ms();
    }
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    alDeleteSources(128, sources);
    alDeleteBuffers(1, &buffer);
}
BENCHMARK(BM_RawOpenALRender128Sources)->Unit(benchmark::kMicrosecond);

const std::vector<uint8_t>& Music60s()
{
    // Encoded once, on the first call, so both decoding benchmarks read the same bytes.
    static const std::vector<uint8_t> ogg = datafile::oggFile(kRate, 2, datafile::sineTone(kRate, 2, kRate * 60, 330, 0.4));
    return ogg;
}

void BM_OggRead60s(benchmark::State& state)
{
    const std::vector<uint8_t>& ogg = Music60s();
    AudioSoundAsset sound;
    sound.compressedData = ogg.data();
    sound.compressedSize = int32_t(ogg.size());
    for (auto _ : state) {
        // A new channel for each iteration makes every pass start at the beginning, with the
        // opening included in the time.
        SOggChannel c;
        c.current = &sound;
        c.block = std::make_unique<char[]>(2 * kOggBlockBytes);
        Ogg_OpenMemory(c, nullptr);
        c.state = 1;
        // The info belongs to the decoder, so it can be asked for only after the open; -1 means
        // the current bitstream.
        c.info = ov_info(&c.decoder, -1);
        int64_t total = 0;
        while (int32_t n = Ogg_Read(c, nullptr, 0, false)) total += n;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_OggRead60s)->Unit(benchmark::kMillisecond);

struct Memory {
    const uint8_t* data;
    size_t size, at;
};

void BM_PlainOvRead60s(benchmark::State& state)
{
    const std::vector<uint8_t>& ogg = Music60s();
    // The order is read, seek, close, tell. Close is null because Memory owns nothing.
    ov_callbacks callbacks = {
        [](void* out, size_t size, size_t count, void* m) -> size_t {
            Memory* mem = static_cast<Memory*>(m);
            // Near the end this gives a short read, then 0, which vorbisfile takes as the end of
            // the data.
            size_t n = std::min(size * count, mem->size - mem->at);
            memcpy(out, mem->data + mem->at, n);
            mem->at += n;
            return n / size;
        },
        [](void* m, ogg_int64_t offset, int origin) -> int {
            Memory* mem = static_cast<Memory*>(m);
            int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? int64_t(mem->at) : int64_t(mem->size);
            // Clamping keeps at within 0..size, so the subtraction in the read callback cannot
            // wrap. With size 1000 and at 900, a step of +200 ends at 1000.
            mem->at = size_t(std::clamp<int64_t>(base + offset, 0, int64_t(mem->size)));
            return 0;
        },
        nullptr,
        [](void* m) -> long { return long(static_cast<Memory*>(m)->at); },
    };
    std::vector<char> block(kOggBlockBytes);
    for (auto _ : state) {
        Memory mem{ogg.data(), ogg.size(), 0};
        OggVorbis_File vf;
        ov_open_callbacks(&mem, &vf, nullptr, 0, callbacks);
        int64_t total = 0;
        int bitstream = 0;
        // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. Zero ends the loop,
        // but an error is negative and so needs the break.
        while (long n = ov_read(&vf, block.data(), kOggBlockBytes, 0, 2, 1, &bitstream)) {
            if (n < 0) break;
            total += n;
        }
        ov_clear(&vf);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainOvRead60s)->Unit(benchmark::kMillisecond);
} // namespace
