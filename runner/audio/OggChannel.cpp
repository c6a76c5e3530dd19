// Channel decoding: the memory callbacks, opening a stream, decoding one block, stopping a channel.
#include "runner/audio/OggChannel.h"

#include <AL/alext.h>

#include <cstdio>
#include <cstring>

#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioSound.h"
#include "runner/core/Console.h"
#include <cstdarg>

SOggChannel::~SOggChannel()
{
    // Stopping takes the buffers off the source first; OpenAL refuses to delete a buffer that is
    // still attached.
    Stop();
    if (buffersMade) alDeleteBuffers(2, buffers);
}

void SOggChannel::Init(ALuint sourceName, int32_t index)
{
    source = sourceName;
    sourceIndex = index;
    Audio_CheckError("SOggChannel before alGenBuffers");
    alGenBuffers(2, buffers);
    Audio_CheckError("SOggChannel alGenBuffers");
    buffersMade = true;
    // Two halves of one block each, so one can be filled while the other keeps the block before
    // it.
    block = std::make_unique<char[]>(2 * kOggBlockBytes);
    half = 0;
}

void SOggChannel::Stop()
{
    // State 0 means no decoder is open, so a repeated stop, or one from the destructor, does
    // nothing.
    if (state == 0) return;
    if (source != 0) { // the one-shot decoders' channels have no source
        // OpenAL gives back only processed buffers, and stopping the source makes all of them so.
        // The stop must therefore come before the unqueueing.
        alSourceStop(source);
        Ogg_UnqueueAll(source);
    }
    ov_clear(&decoder);
    info = nullptr;
    state = 0;
    consumed = 0;
}

void Ogg_UnqueueAll(ALuint source)
{
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    for (ALint i = 0; i < queued; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
    }
}

size_t OggMem_Read(void* destination, size_t size, size_t count, void* data)
{
    SOggChannel* c = static_cast<SOggChannel*>(data);
    const AudioSoundAsset* s = c->current;
    if (!s || !s->compressedData || size == 0 || c->memoryPosition < 0 || c->memoryPosition >= s->compressedSize) return 0;
    // Works like fread and returns items, not bytes. With 30 bytes left, size 4 and count 10, it
    // copies 7 items, 28 bytes, and returns 7.
    size_t left = size_t(s->compressedSize - c->memoryPosition);
    size_t items = count < left / size ? count : left / size; // whole items, no overflow of size × count
    size_t want = items * size;
    memcpy(destination, s->compressedData + c->memoryPosition, want);
    c->memoryPosition += int32_t(want);
    return items;
}

int OggMem_Seek(void* data, ogg_int64_t offset, int origin)
{
    SOggChannel* c = static_cast<SOggChannel*>(data);
    int64_t size = c->current ? c->current->compressedSize : 0;
    // An unknown origin becomes -1 and fails in the next test.
    int64_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? c->memoryPosition : origin == SEEK_END ? size : -1;
    if (from < 0) return -1;
    if (offset < -from) return -1; // before the start: the position stays
    // Comparing with the room left avoids adding a huge offset. From 100 in 1000 bytes, 900 lands
    // on the end and succeeds, while 901 stops at the end and fails.
    if (offset > size - from) {
        c->memoryPosition = int32_t(size);
        return -1;
    }
    c->memoryPosition = int32_t(from + offset);
    return 0;
}

// Nothing to release: the compressed bytes belong to the sound, not to the channel.
int OggMem_Close(void*) { return 0; }

long OggMem_Tell(void* data) { return static_cast<SOggChannel*>(data)->memoryPosition; }

bool Ogg_OpenFile(const char* path, SOggChannel& c, OggLogger* thread)
{
    FILE* file = path ? fopen(path, "rb") : nullptr;
    if (!file) {
        if (thread) thread->Log("Could not open Ogg file %s\n", path ? path : "");
        return false;
    }
    // On success the decoder owns the file, and ov_clear closes it in SOggChannel::Stop. On
    // failure it remains ours to close.
    int error = ov_open(file, &c.decoder, nullptr, 0);
    if (error != 0) {
        if (thread) thread->Log("ov_open error %d\n", error);
        fclose(file);
        return false;
    }
    return true;
}

bool Ogg_OpenMemory(SOggChannel& c, OggLogger* thread)
{
    // Opening reads through the callbacks at once, so the position must be at the start and
    // `current` must already name the sound.
    c.memoryPosition = 0;
    ov_callbacks callbacks = {OggMem_Read, OggMem_Seek, OggMem_Close, OggMem_Tell};
    // The decoder keeps the channel's address for its callbacks, so the channel must not move
    // while it is open.
    int error = ov_open_callbacks(&c, &c.decoder, nullptr, 0, callbacks);
    if (error != 0) {
        if (thread) thread->Log("ov_open_callbacks error %d\n", error);
        return false;
    }
    return true;
}

ALenum Ogg_Format(const vorbis_info* info) { return info && info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

int32_t Ogg_Decode(SOggChannel& c, OggLogger* log, bool loop)
{
    char* out = c.block.get() + c.half * kOggBlockBytes;
    int32_t got = 0;
    bool rewound = false; // a wrap that yields nothing would spin forever: one per empty run
    while (got < kOggBlockBytes) {
        int bitstream = 0;
        // Asks for little-endian, signed 16-bit samples. One call often yields less than the room
        // left, hence the loop.
        long n = ov_read(&c.decoder, out + got, kOggBlockBytes - got, 0, 2, 1, &bitstream);
        if (n < 0) {
            if (log) log->Log("ov_read error: %d\n", int(n));
            return -1;
        }
        if (n == 0) {
            if (!loop || rewound) break;
            // The wrap happens inside the block, so a looping sound runs from its end to its start
            // without a gap.
            int error = ov_raw_seek(&c.decoder, 0);
            if (error != 0) {
                if (log) log->Log("ov_raw_seek error %d\n", error);
                break;
            }
            rewound = true;
            continue;
        }
        rewound = false;
        got += int32_t(n);
    }
    // Less than a full block means the stream ended or could not wrap; 0 means nothing was left.
    return got;
}

int32_t Ogg_Read(SOggChannel& c, OggLogger* log, ALuint buffer, bool loop)
{
    int32_t got = Ogg_Decode(c, log, loop);
    // OpenAL copies the samples, so this half may be overwritten later. Without stream info
    // nothing is uploaded.
    if (got > 0 && c.info) alBufferData(buffer, Ogg_Format(c.info), c.block.get() + c.half * kOggBlockBytes, got, ALsizei(c.info->rate));
    c.half ^= 1;
    // The caller sees a decoding error as 0, the same as the end of the stream.
    return got < 0 ? 0 : got;
}

void OggLogger::Log(const char* format, ...)
{
    // A line is cut at 255 characters. It is formatted before the lock is taken, which keeps the
    // lock short.
    char line[256];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(guard_);
    // Lines gather until the next flush, and what no longer fits in the log is cut off.
    size_t used = strlen(log_);
    snprintf(log_ + used, sizeof log_ - used, "%s", line);
    logPending_ = true;
}

void OggLogger::FlushLog(int32_t owner)
{
    // Held through the output, so a line logged meanwhile waits and is not wiped by the clearing
    // below.
    std::lock_guard<std::mutex> guard(guard_);
    if (!logPending_) return;
    Console_Output("(%d): %s", owner, log_);
    log_[0] = 0;
    logPending_ = false;
}

void OggLogger::ClearLog()
{
    std::lock_guard<std::mutex> guard(guard_);
    log_[0] = 0;
    logPending_ = false;
}
