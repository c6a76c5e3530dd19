// Mixing decoded layers into a sync group's block.
#include <algorithm>

#include "runner/audio/AudioSound.h"
#include "runner/audio/OggSyncThread.h"

// Adds a layer's decoded samples onto what the group's block already holds, so layers pile up in
// one half, which must be cleared before the first.
void Ogg_MixBlock(int16_t* mix, const int16_t* samples, int32_t bytes, float g0, float g1)
{
    int32_t n = bytes / 2;
    for (int32_t i = 0; i < n; ++i) {
        // With n = 4 and gains 0 to 1 the factors are 0, 0.25, 0.5 and 0.75; the next block starts
        // at 1.
        float g = float(g0 + (double(i) / n) * (g1 - g0));
        float value = g * float(samples[i]) + float(mix[i]);
        int32_t whole = int32_t(value); // toward zero
        mix[i] = int16_t(std::clamp(whole, -32767, 32767));
    }
}

int32_t Ogg_ReadMix(SOggChannel& c, COggSyncThread& group, bool loop)
{
    int32_t got = Ogg_Decode(c, &group, loop);
    if (got > 0) {
        float target = c.current ? c.current->gain : 0.0f;
        const auto* samples = reinterpret_cast<const int16_t*>(c.block.get() + c.half * kOggBlockBytes);
        Ogg_MixBlock(group.MixHalf(group.currentHalf), samples, got, c.mixGain, target);
        c.mixGain = target;
    }
    c.half ^= 1;
    return got < 0 ? 0 : got;
}
