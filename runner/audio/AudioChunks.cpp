// Reading SOND records into sounds, attaching AUDO entries, and turning sounds into OpenAL buffers.
#include "runner/audio/AudioChunks.h"

#include <AL/alut.h>

#include <cstring>

#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioGroup.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/ChunkRead.h"
#include "runner/audio/OggDecode.h"
#include "runner/audio/WaveImage.h"
#include "runner/core/Console.h"

namespace {
// Turns chunk data into playable sounds in steps that depend on their order. Audio_Load fills the
// parallel sound and name tables in g_Audio, Audio_WAVs then points those sounds at their bytes,
// and Audio_Prepare or Audio_PrepareSound makes buffers or compressed data from them. Audio_WAVs
// copies no sound bytes, so the block passed as base must stay in memory while the sounds use it.
// A slot without a readable record stays null in both tables.
constexpr size_t kRecordSize = 36;

uint32_t Word(const uint8_t* p) { return Chunk_Word(p); }
const char* FileText(const AudioChunk& c, uint32_t at) { return Chunk_FileText(c, at); }

// Kinds 1 to 100 give a streamed, compressed sound. Kind 0 and unlisted values such as 101 leave
// all three flags off, which Audio_PrepareSound handles as a wave image.
void SetKind(AudioSoundAsset* s, uint32_t kind)
{
    s->streamedFromFile = s->compressed = s->decompressAtLoad = false;
    if (kind < 100) {
        s->streamedFromFile = s->compressed = kind > 0;
    } else if (kind == 100) {
        s->streamedFromFile = s->compressed = true;
    } else if (kind == 102) {
        s->compressed = true;
    } else if (kind == 103) {
        s->decompressAtLoad = true;
    }
}

std::unique_ptr<AudioSoundAsset> ReadRecord(const AudioChunk& c, const uint8_t* r)
{
    auto s = std::make_unique<AudioSoundAsset>();
    if (const char* file = FileText(c, Word(r + 12))) s->fileName = file;
    uint32_t volume = Word(r + 20);
    // The word holds the bits of a float, so they are copied as they are; converting the number
    // would turn 0x3F800000 into 1065353216 instead of 1.0.
    memcpy(&s->gain, &volume, 4);
    s->pitch = 1.0f;
    s->audioGroup = int32_t(Word(r + 28));
    s->audioIndex = int32_t(Word(r + 32));
    s->alBuffer = 0;
    SetKind(s.get(), Word(r + 4));
    return s;
}
}

bool Audio_Load(const AudioChunk& c)
{
    Console_Output("Audio_Load()\n");
    if (!Chunk_BodyFits(c)) return false;
    const uint8_t* body = c.file + c.offset;
    uint32_t count = Word(body);
    // Dividing the space avoids an overflow in 4 * count. A 24-byte body has room for (24 - 4) / 4
    // = 5 offsets, so a count of 6 fails here, before the old tables are touched.
    if (count > (c.size - 4) / 4) return false;
    if (count > uint32_t(kAudioTableLimit)) {
        Console_Output("Audio_Load: %u sounds, only the first %d are read\n", count, kAudioTableLimit);
        count = uint32_t(kAudioTableLimit);
    }
    // A second load replaces what the tables held.
    g_Audio.sounds.clear();
    g_Audio.names.clear();
    g_Audio.sounds.resize(count);
    g_Audio.names.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t at = Word(body + 4 + 4 * size_t(i));
        // The offset is bounded before the subtraction, which could wrap otherwise. In a 1000-byte
        // file the last usable offset is 964.
        if (at == 0 || at > c.fileSize || kRecordSize > c.fileSize - at) continue; // an empty or unreadable slot
        const uint8_t* record = c.file + at;
        g_Audio.sounds[i] = ReadRecord(c, record);
        const char* name = FileText(c, Word(record));
        g_Audio.names[i] = std::make_unique<std::string>(name ? name : "");
    }
    return true;
}

bool Audio_WAVs(const AudioChunk& list, const uint8_t* base, size_t baseSize, int32_t group)
{
    Console_Output("Audio_WAVs()\n");
    uint32_t count = 0;
    const uint8_t* body = nullptr;
    if (list.size >= 4 && list.offset <= list.fileSize && list.size <= list.fileSize - list.offset) {
        body = list.file + list.offset;
        count = Word(body);
        if (count > (list.size - 4) / 4) count = uint32_t((list.size - 4) / 4);
    }
    for (auto& sound : g_Audio.sounds) {
        if (!sound) continue;
        if (!g_Audio.haveGroups) sound->audioGroup = 0;
        if (sound->audioGroup != group) continue;
        // Old data is dropped before the checks, so a missing list or a bad entry cannot leave the
        // sound pointing into an earlier block.
        sound->data = nullptr;
        sound->dataSize = 0;
        if (!body || sound->audioIndex < 0 || uint32_t(sound->audioIndex) >= count) continue;
        uint32_t at = Word(body + 4 + 4 * size_t(sound->audioIndex));
        if (at == 0 || at > baseSize || baseSize - at < 4) continue;
        uint32_t length = Word(base + at);
        // With baseSize 100 and an entry at 40, at most 56 bytes may follow the length word. The
        // INT32_MAX bound keeps the later casts to int32_t and ALsizei in range.
        if (length > baseSize - at - 4 || length > uint32_t(INT32_MAX)) continue;
        sound->data = base + at + 4;
        sound->dataSize = length;
    }
    return true;
}

void Audio_FreeSounds()
{
    // Streaming channels may point at these sounds: a running engine is shut down with them.
    if (!g_Audio.sources.empty()) Audio_Shutdown();
    Audio_ResetTables();
}

void Audio_PrepareSound(AudioSoundAsset* sound, int32_t group)
{
    if (g_Audio.disabled || !sound || !sound->data) return;
    if (!g_Audio.haveGroups) sound->audioGroup = 0;
    else if (sound->audioGroup != group) return;
    // Streamed sounds also carry the compressed flag, so this test has to come before the
    // compressed one.
    if (sound->streamedFromFile) {
        sound->resolvedPath.clear(); // resolved on the first play
    } else if (sound->decompressAtLoad) {
        sound->compressedData = sound->data;
        sound->compressedSize = int32_t(sound->dataSize);
        sound->ReleaseBuffer();
        sound->alBuffer = DecompressOgg(sound);
    } else if (sound->compressed) {
        sound->compressedData = sound->data;
        sound->compressedSize = int32_t(sound->dataSize);
    } else {
        sound->ReleaseBuffer();
        sound->alBuffer = 0;
        if (!Audio_WaveImageFits(sound->data, sound->dataSize)) return; // claims more than it holds
        // Clears an older error, so that the check after the call reports on this buffer alone.
        alGetError();
        ALuint buffer = alutCreateBufferFromFileImage(sound->data, ALsizei(sound->dataSize));
        bool alutFailed = alutGetError() != ALUT_ERROR_NO_ERROR;
        bool alFailed = alGetError() != AL_NO_ERROR;
        if (!alutFailed && !alFailed && buffer != AL_NONE) sound->alBuffer = buffer;
        else if (buffer != AL_NONE && alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
    }
}

void Audio_Prepare()
{
    if (!g_Audio.engineFlag || g_Audio.disabled) return;
    if (!g_Audio.sounds.empty()) AudioGroup_CountSounds();
    for (auto& sound : g_Audio.sounds) Audio_PrepareSound(sound.get(), 0);
}
