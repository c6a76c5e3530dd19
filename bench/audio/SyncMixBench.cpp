// A sync group's block mix of 8 layers against decoding the same 8 layers' blocks with ov_read alone, in one
// run: the mix may cost at most 1.3 times the plain decoding.
#include <benchmark/benchmark.h>

#include <AL/al.h>
#include <AL/alc.h>

#include <cstring>
#include <memory>
#include <vector>

#include "runner/audio/AudioSound.h"
#include "runner/audio/OggSyncThread.h"
#include "runner/core/Console.h"
#include "tools/datafile/ToneWriter.h"

namespace {
constexpr int kRate = 44100;
constexpr int kLayers = 8;

// A device-less context is enough: the mix makes a source and buffers but plays nothing.
struct Context {
    Context()
    {
        // This opens the default device. If that fails the context is null too, and making null
        // current merely leaves no context current.
        device = alcOpenDevice(nullptr);
        context = device ? alcCreateContext(device, nullptr) : nullptr;
        alcMakeContextCurrent(context);
    }
    ~Context()
    {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
    ALCdevice* device;
    ALCcontext* context;
};

// Eight 20 s stereo layers of different pitch.
std::vector<std::unique_ptr<AudioSoundAsset>>& Layers()
{
    // When oggs grows, its inner vectors are moved but their heap buffers stay put, so the
    // compressedData pointers taken below remain valid.
    static std::vector<std::vector<uint8_t>> oggs;
    static std::vector<std::unique_ptr<AudioSoundAsset>> sounds;
    // Filled on the first call only, so both benchmarks decode the same layers, at 200 to 550 Hz
    // in steps of 50.
    if (sounds.empty()) {
        for (int i = 0; i < kLayers; ++i) {
            oggs.push_back(datafile::oggFile(kRate, 2, datafile::sineTone(kRate, 2, kRate * 20, 200 + 50 * i, 0.1)));
            auto s = std::make_unique<AudioSoundAsset>();
            s->compressed = true;
            s->compressedData = oggs.back().data();
            s->compressedSize = int32_t(oggs.back().size());
            s->gain = 0.5f;
            sounds.push_back(std::move(s));
        }
    }
    return sounds;
}

void BM_SyncGroupMix8Layers(benchmark::State& state)
{
    Console_SetListenerTestSeam([](const char*, void*) {}, nullptr);
    Context context;
    COggSyncThread group;
    group.Prepare(0, kLayers);
    for (auto& s : Layers()) group.AddSound(s.get(), false, 0);
    // The pending sounds are made current by hand, and this has to come before OpenChannels.
    for (auto& c : group.channels) c->current = c->pending;
    group.OpenChannels(kLayers, true);
    // A 16-bit stereo frame takes 4 bytes.
    const int64_t framesPerBlock = kOggBlockBytes / 4;
    for (auto _ : state) {
        // The two halves alternate, so this one still holds the block from two iterations ago;
        // clearing it makes the mix start from silence.
        std::memset(group.MixHalf(group.currentHalf), 0, kOggBlockBytes);
        // The position moves on by one block for each block mixed.
        group.position += framesPerBlock;
        group.MixBlocks(kLayers, 1, true);
        benchmark::DoNotOptimize(group.MixHalf(group.currentHalf)[0]);
        group.currentHalf ^= 1;
    }
    Console_SetListenerTestSeam(nullptr, nullptr);
}
BENCHMARK(BM_SyncGroupMix8Layers)->Unit(benchmark::kMicrosecond);

void BM_OvRead8Layers(benchmark::State& state)
{
    // Held by pointer, so growth of the vector does not move a channel whose decoder is already
    // open.
    std::vector<std::unique_ptr<SOggChannel>> channels;
    for (auto& s : Layers()) {
        auto c = std::make_unique<SOggChannel>();
        c->current = s.get();
        c->block = std::make_unique<char[]>(2 * kOggBlockBytes);
        Ogg_OpenMemory(*c, nullptr);
        c->state = 2;
        channels.push_back(std::move(c));
    }
    for (auto _ : state) {
        for (auto& c : channels) {
            int32_t got = 0;
            // ov_read may return far less than asked for, so it is called until the block is full,
            // each time writing behind the bytes already there.
            while (got < kOggBlockBytes) {
                int bitstream = 0;
                long n = ov_read(&c->decoder, c->block.get() + got, kOggBlockBytes - got, 0, 2, 1, &bitstream);
                // At the end of a layer, or on an error, the decoder goes back to the start and
                // got is kept, so the rest of the block comes from the beginning. Each iteration
                // thus yields one full block per layer, however long the run.
                if (n <= 0) {
                    ov_raw_seek(&c->decoder, 0);
                    continue;
                }
                got += int32_t(n);
            }
            benchmark::DoNotOptimize(c->block[0]);
        }
    }
}
BENCHMARK(BM_OvRead8Layers)->Unit(benchmark::kMicrosecond);
} // namespace
