// Sound look-ups by id and by name, and the measured length of a sound.
#include "runner/audio/AudioSound.h"

#include <cstring>

#include "runner/audio/AudioState.h"
#include "runner/audio/OggAudio.h"

// kept: voice ids only grow, so an old game's voice id never names a new voice
int32_t g_AudioNextVoiceId = kVoiceIdBase + 1;

void AudioSoundAsset::ReleaseBuffer()
{
    // Both "no buffer" values are filtered out, and alIsBuffer skips names that OpenAL does not
    // know.
    if (alBuffer != kNoAlBuffer && alBuffer != 0 && alIsBuffer(alBuffer)) alDeleteBuffers(1, &alBuffer);
    // Makes a second call harmless; the destructor calls this again after an unload has already
    // released the buffer.
    alBuffer = kNoAlBuffer;
}

void Audio_ResetTables()
{
    g_Audio.groups.clear(); // joins the loaders before the sounds they prepare go
    Audio_CloseRecorders();
    g_Audio.emitters.clear();
    g_Audio.listener.reset();
    g_Audio.listenerMask = 1;
    g_Audio.voices.clear();
    g_Audio.sounds.clear();
    g_Audio.names.clear();
    g_Audio.bufferSounds.clear();
    g_Audio.queues.clear();
    g_Audio.streams.clear();
    g_Audio.haveGroups = false;
}

// The ranges are half open: 200000 to 299999 are queues, and 300000 is the first stream.
bool Audio_IsQueueId(int32_t id) { return id >= kQueueIdBase && id < kStreamIdBase; }
bool Audio_IsStreamId(int32_t id) { return id >= kStreamIdBase && id < kVoiceIdBase; }

namespace {
AudioSoundAsset* Slot(std::vector<std::unique_ptr<AudioSoundAsset>>& table, int32_t index)
{
    return index >= 0 && size_t(index) < table.size() ? table[size_t(index)].get() : nullptr;
}

// The sound a voice id or a sound id stands for.
int32_t SoundIdOf(int32_t id)
{
    // Ids below the voice range are returned as they are. A voice id that no longer finds its
    // voice becomes -1, which the look-ups turn into null.
    if (id < kVoiceIdBase) return id;
    AudioVoice* voice = Audio_GetVoice(id);
    return voice ? voice->soundId : -1;
}
}

AudioSoundAsset* Audio_GetSound(int32_t id)
{
    // Each range is looked up only in its own table, so a full table never lends an id to the next.
    if (id >= 0 && id < kBufferSoundIdBase) return Slot(g_Audio.sounds, id);
    // Negative ids fail the test above and land here, hence the second check. Otherwise the base
    // is subtracted: 100002 is entry 2 of bufferSounds, and 200003 below is entry 3 of queues.
    if (id < kQueueIdBase) return id >= 0 ? Slot(g_Audio.bufferSounds, id - kBufferSoundIdBase) : nullptr;
    if (id < kStreamIdBase) return Slot(g_Audio.queues, id - kQueueIdBase);
    if (id < kVoiceIdBase) {
        AudioSoundAsset* stream = Slot(g_Audio.streams, id - kStreamIdBase);
        // A destroyed stream can still sit in its slot, but it is no longer found by id.
        return stream && !stream->destroyed ? stream : nullptr;
    }
    return nullptr;
}

int32_t Audio_FindSoundIndex(const char* name)
{
    if (!name) return -1;
    // Searches from the end so that the last of several equal names wins. Slots without a name are
    // skipped.
    for (size_t i = g_Audio.names.size(); i-- > 0;)
        if (g_Audio.names[i] && *g_Audio.names[i] == name) return int32_t(i);
    return -1;
}

int32_t Audio_SoundNameCount() { return int32_t(g_Audio.names.size()); }

const char* Audio_SoundNameAt(int32_t index)
{
    if (index < 0 || size_t(index) >= g_Audio.names.size() || !g_Audio.names[size_t(index)]) return nullptr;
    return g_Audio.names[size_t(index)]->c_str();
}

const char* Audio_GetName(int32_t id)
{
    if (!g_Audio.engineFlag) return "<undefined>";
    const char* name = Audio_SoundNameAt(SoundIdOf(id));
    return name ? name : "<undefined>";
}

bool Audio_GetSystem() { return g_Audio.engineFlag; }

int32_t Audio_GetType(int32_t id)
{
    AudioSoundAsset* sound = g_Audio.disabled ? nullptr : Audio_GetSound(id);
    if (!sound) return -1;
    return sound->streamedFromFile ? 1 : 0;
}

bool Audio_Exists(int32_t id)
{
    if (g_Audio.disabled) return false;
    // A voice id exists only while its voice plays; lower ids are looked up in the table of
    // g_Audio.sounds alone.
    if (id >= kVoiceIdBase) return Audio_IsVoicePlaying(Audio_GetVoice(id));
    return Slot(g_Audio.sounds, id) != nullptr;
}

// Measures on first use and keeps the result in the record; a stored length of 0 or more is
// returned without asking again.
float Audio_SoundLength(int32_t id)
{
    if (!g_Audio.engineFlag) return -1.0f;
    AudioSoundAsset* sound = Audio_GetSound(SoundIdOf(id));
    if (!sound) return -1.0f;
    if (sound->length >= 0) return sound->length;
    if (sound->IsStreamed()) {
        COggAudio_ProbeSound(sound);
    } else if (sound->alBuffer != kNoAlBuffer && sound->alBuffer != 0) {
        // Drops any earlier error, so that the check after the four queries judges only them.
        alGetError();
        ALint size = 0, bits = 0, channels = 0, frequency = 0;
        alGetBufferi(sound->alBuffer, AL_SIZE, &size);
        alGetBufferi(sound->alBuffer, AL_BITS, &bits);
        alGetBufferi(sound->alBuffer, AL_CHANNELS, &channels);
        alGetBufferi(sound->alBuffer, AL_FREQUENCY, &frequency);
        // bits < 8 would make bits / 8 zero and the division below fail. The stored length stays
        // unset, so a later call measures again.
        if (alGetError() != AL_NO_ERROR || channels <= 0 || bits < 8 || frequency <= 0) return -1.0f;
        // For 176400 bytes, 2 channels and 16 bits: 176400 / 2 / 2 = 44100 samples, which is 1.0
        // second at 44100 Hz.
        int64_t samples = int64_t(size) / channels / (bits / 8);
        sound->length = float(double(samples) / frequency);
    }
    // A sound that is neither streamed nor in an OpenAL buffer returns its negative length, and
    // can be measured once it has a buffer.
    return sound->length;
}
