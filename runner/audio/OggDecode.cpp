// Whole-sound decoding at prepare time, and measuring a streamed sound.
#include "runner/audio/OggDecode.h"

#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/OggChannel.h"
#include "runner/core/Console.h"
#include "runner/core/MemoryManager.h"

#include <sys/stat.h>

// Decodes a sound's Ogg data in full into one OpenAL buffer, or only opens it to measure it. Both
// paths build a temporary SOggChannel on the stack and point it at the sound before opening.
// Setting its state to non-zero after a successful open leaves the decoder's cleanup to the
// channel's destructor, so the later returns need none of their own. The decoded samples stay in a
// heap block only until they are uploaded.
ALuint DecompressOgg(AudioSoundAsset* sound)
{
    if (!sound->compressedData || sound->compressedSize <= 0) return 0;
    const char* name = sound->fileName.c_str();
    Console_Output("Decoding ogg %s ...\n", name);
    SOggChannel c;
    c.current = sound;
    c.memoryPosition = 0;
    ov_callbacks callbacks = {OggMem_Read, OggMem_Seek, OggMem_Close, OggMem_Tell};
    int error = ov_open_callbacks(&c, &c.decoder, nullptr, 0, callbacks);
    if (error != 0) {
        Console_Output("Error %d opening ogg stream for %s\n", error, name);
        return 0;
    }
    c.state = 1; // so that the decoder is cleared with the channel
    vorbis_info* info = ov_info(&c.decoder, -1);
    // Samples are decoded as 16 bits, so a mono frame takes 2 bytes and a stereo frame 4.
    int bytesPerFrame = info && info->channels == 1 ? 2 : 4;
    ogg_int64_t frames = ov_pcm_total(&c.decoder, -1);
    // A stream may claim any total: it is checked before it is multiplied.
    bool fits = frames > 0 && frames <= kMaxDecodedOggBytes / bytesPerFrame;
    // A stereo stream of 67108864 frames is exactly 256 MiB and still fits; one frame more gives
    // INT64_MAX here, no allocation, and a size capped at INT32_MAX in the message.
    int64_t expected = fits ? int64_t(frames) * bytesPerFrame : (frames > 0 ? INT64_MAX : 0);
    char* block = nullptr;
    if (fits)
        block = static_cast<char*>(MEMORY_ALLOC(size_t(expected), false));
    if (!block) {
        Console_Output("ERROR: failed to allocate buffer of %d bytes for sound %s\n", int(expected > INT32_MAX ? INT32_MAX : expected), name);
        return 0;
    }
    int64_t decoded = 0;
    while (decoded < expected) {
        int bitstream = 0;
        // ov_read may return fewer bytes than asked, so the loop goes on from what has arrived and
        // never asks past the block's end.
        long want = long(expected - decoded > 0x10000 ? 0x10000 : expected - decoded);
        long n = ov_read(&c.decoder, block + decoded, int(want), 0, 2, 1, &bitstream);
        if (n < 0) Console_Output("ov_read error: %d\n", int(n));
        if (n <= 0) break;
        decoded += n;
    }
    if (decoded != expected) Console_Output("Ogg unexpected decompressed size: %d (expected: %d)\n", int(decoded), int(expected));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Only the decoded bytes are uploaded, so a stream that broke off early gives a shorter
    // buffer.
    if (info) alBufferData(buffer, Ogg_Format(info), block, ALsizei(decoded), ALsizei(info->rate));
    Audio_CheckError("DecompressOgg: alBufferData");
    MemoryManager_Free(block);
    return buffer;
}

void Ogg_ProbeSound(AudioSoundAsset* sound)
{
    SOggChannel c;
    c.current = sound;
    if (sound->streamedFromFile) {
        struct stat info;
        if (sound->resolvedPath.empty() || stat(sound->resolvedPath.c_str(), &info) != 0) {
            Console_Output("can't find file for %s at %s\n", sound->fileName.c_str(), sound->resolvedPath.c_str());
            return;
        }
        if (!Ogg_OpenFile(sound->resolvedPath.c_str(), c, nullptr)) return;
    } else if (!Ogg_OpenMemory(c, nullptr)) {
        return;
    }
    c.state = 1; // the probe's decoder is closed with its channel
    vorbis_info* info = ov_info(&c.decoder, -1);
    ogg_int64_t total = ov_pcm_total(&c.decoder, -1);
    if (!info || info->rate <= 0) return;
    if (total < 0) total = 0; // OV_EINVAL: the decoder cannot tell
    // 66150 frames at 44100 Hz give 1.5 seconds.
    sound->length = float(double(total) / double(info->rate));
    sound->sampleRate = int32_t(info->rate);
    sound->channels = info->channels;
    sound->sampleCount = total;
}
