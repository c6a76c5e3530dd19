// Buffer sounds copy a range of a byte buffer into an OpenAL buffer; play queues play them in turn.
#include "runner/audio/AudioBufferSound.h"

#include <AL/al.h>

#include <algorithm>

#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioState.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/AsyncRequests.h"

namespace {
// Makes sounds from ranges of byte buffers and chains them on play queues. A queue is a table
// entry holding a format, rate and layout; queueing a range makes a buffer sound in that format
// and appends its OpenAL buffer to the source of the queue's voice, which is taken on first use.
// The frame pass takes played buffers off the source, frees their sounds and posts an event for
// each. Buffer sounds and queues share the voices in g_Audio and are told apart by their id
// ranges.
constexpr int32_t kU8 = 1, kS16 = 4;

// Only layout 1 is stereo; 0 and 2 both give mono data. Callers check the format first, since
// anything but kU8 is treated as 16-bit here.
ALenum AlFormat(int32_t format, int32_t layout)
{
    bool stereo = layout == 1;
    if (format == kU8) return stereo ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
    return stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

bool GoodLayout(int32_t layout) { return layout >= 0 && layout <= 2; }

// Finds the voice by the queue id it carries and passes over voices with a running stopCounter.
// Null is a normal answer: a queue has no voice until something is queued on it.
AudioVoice* QueueVoice(int32_t queueId)
{
    for (auto& v : g_Audio.voices)
        if (v->stopCounter == 0 && v->soundId == queueId) return v.get();
    return nullptr;
}

void PostPlayed(int32_t queueId, int32_t buffer, bool shutdown)
{
    const char* none = nullptr;
    Async_PostEvent(DS_CreateMapFromList(3, "queue_id", double(queueId), none, "buffer_id", double(buffer), none,
                                         "queue_shutdown", shutdown ? 1.0 : 0.0, none),
                    kAudioPlaybackSubtype);
}

// The byte buffer of the buffer sound holding that OpenAL buffer (-1 when none does); the sound is freed.
int32_t FreeSoundOfAlBuffer(ALuint alBuffer)
{
    for (size_t i = 0; i < g_Audio.bufferSounds.size(); ++i) {
        const AudioSoundAsset* sound = g_Audio.bufferSounds[i].get();
        if (!sound || sound->alBuffer != alBuffer) continue;
        // Read before the free, which resets the table entry that sound points to.
        int32_t buffer = sound->bufferIndex;
        Audio_FreeBufferSound(kBufferSoundIdBase + int32_t(i));
        return buffer;
    }
    return -1;
}
}

int32_t Audio_CreateBufferSound(int32_t bufferIndex, int32_t format, int32_t rate, int32_t offset, int32_t length, int32_t layout)
{
    if (format != kU8 && format != kS16) {
        Error_Show("audio_create_buffer_sound: unsupported format (use buffer_u8,buffer_s16)", false);
        return -1;
    }
    IBuffer* buffer = Buffer_Get(bufferIndex);
    if (!buffer) {
        Console_Output("audio_create_buffer_sound: Invalid buffer id: %d\n", bufferIndex);
        return -1;
    }
    if (buffer->usedSize == 0) {
        Console_Output("audio_create_buffer_sound: not queueing data, buffer %d is empty\n", bufferIndex);
        return -1;
    }
    // The clamped rate is used for playback and for the length alike: 96000 becomes 48000, so such
    // data plays at half speed.
    rate = std::clamp(rate, 1000, 48000);
    if (!GoodLayout(layout)) {
        Error_Show("audio_create_buffer_sound: channels should be audio_mono, audio_stereo, or audio_3d", false);
        return -1;
    }
    if (offset < 0) offset = 0;
    // In 64 bits, so no offset and length can wrap around past the check.
    int64_t end = length == 0 ? int64_t(buffer->usedSize) : int64_t(offset) + length;
    // A length of 0 means up to the end of the used data: with 1000 bytes used, offset 200 gives
    // 800 bytes. Offset 900 with length 200 ends at 1100 and is refused, as are a negative length
    // and an empty range.
    if (length < 0 || end > buffer->usedSize || end <= offset) {
        Console_Output("audio_create_buffer_sound: not enough data in buffer to create sound with offset %d length %d", offset,
                       length);
        return -1;
    }
    int32_t bytes = int32_t(end - offset);
    auto& table = g_Audio.bufferSounds;
    size_t slot = 0;
    while (slot < table.size() && table[slot]) ++slot;
    if (slot >= size_t(kAudioTableLimit)) return -1;
    // The first empty slot is taken, so the id of a freed sound can come back for a new one.
    if (slot == table.size()) table.resize(table.size() + 16);
    auto sound = std::make_unique<AudioSoundAsset>();
    Audio_CheckError("Audio_CreateBufferSound(1)");
    ALuint alBuffer = 0;
    alGenBuffers(1, &alBuffer);
    alBufferData(alBuffer, AlFormat(format, layout), buffer->data + offset, bytes, rate);
    Audio_CheckError("Audio_CreateBufferSound(2)");
    sound->alBuffer = alBuffer;
    sound->channels = layout == 1 ? 2 : 1;
    sound->sampleRate = rate;
    int32_t frameBytes = sound->channels * (format == kS16 ? 2 : 1);
    // Whole frames divided by the rate, in seconds: 176400 bytes of 16-bit stereo are 44100 frames
    // of 4 bytes, which is 1 second at 44100.
    sound->length = float(double(bytes / frameBytes) / rate);
    sound->bufferIndex = bufferIndex;
    // Counts this sound as a user of the byte buffer until Audio_FreeBufferSound takes the count
    // back. The samples themselves were copied by alBufferData.
    ++buffer->useCount;
    table[slot] = std::move(sound);
    return kBufferSoundIdBase + int32_t(slot);
}

int32_t Audio_FreeBufferSound(int32_t id)
{
    int32_t slot = id - kBufferSoundIdBase;
    if (id < kBufferSoundIdBase || id >= kQueueIdBase || size_t(slot) >= g_Audio.bufferSounds.size() ||
        !g_Audio.bufferSounds[size_t(slot)])
        return 0;
    // Voices still playing the sound are stopped before its entry is reset.
    for (auto& v : g_Audio.voices)
        if (v->active && v->soundId == id) Audio_StopVoice(v.get(), true);
    auto& sound = g_Audio.bufferSounds[size_t(slot)];
    // The byte buffer may be gone by now, so it is looked up again by index and the count is not
    // taken below zero.
    if (IBuffer* buffer = Buffer_Get(sound->bufferIndex); buffer && buffer->useCount > 0) --buffer->useCount;
    sound.reset();
    return 1;
}

int32_t Audio_CreatePlayQueue(int32_t format, int32_t rate, int32_t layout)
{
    if (!GoodLayout(layout)) {
        Error_Show("audio_create_play_queue: channels should be audio_mono, audio_stereo, or audio_3d", false);
        return -1;
    }
    rate = std::clamp(rate, 1000, 48000);
    if (format != kU8 && format != kS16) {
        Error_Show("audio_create_play_queue: unsupported format (use buffer_u8,buffer_s16)", false);
        return -1;
    }
    auto& table = g_Audio.queues;
    size_t slot = 0;
    while (slot < table.size() && table[slot]) ++slot;
    if (slot >= size_t(kAudioTableLimit)) return -1;
    if (slot == table.size()) table.emplace_back();
    auto queue = std::make_unique<AudioSoundAsset>();
    // A queue has no samples of its own. The rate, format and layout kept here are applied to
    // every range queued on it, as OpenAL wants the buffers queued on one source to share a
    // format.
    queue->alBuffer = 0;
    queue->channels = 1;
    queue->length = 0;
    queue->sampleRate = rate;
    queue->queueFormat = format;
    queue->queueLayout = layout;
    queue->isQueue = true;
    table[slot] = std::move(queue);
    int32_t id = kQueueIdBase + int32_t(slot);
    Console_Output("create queue %d\n", id);
    return id;
}

int32_t Audio_QueueSound(int32_t queueId, int32_t bufferIndex, int32_t offset, int32_t length)
{
    if (!Audio_EngineOn()) return -1;
    AudioSoundAsset* queue = Audio_IsQueueId(queueId) ? Audio_GetSound(queueId) : nullptr;
    if (!queue) {
        Console_Output("audio_queue_buffer_sound : Invalid queue id: %d\n", queueId);
        return -1;
    }
    int32_t soundId = Audio_CreateBufferSound(bufferIndex, queue->queueFormat, queue->sampleRate, offset, length, queue->queueLayout);
    if (soundId < 0) {
        Console_Output("audio_queue_buffer_sound : Invalid buffer sound id: %d\n", soundId);
        return -1;
    }
    AudioVoice* voice = QueueVoice(queueId);
    if (!voice) {
        voice = Audio_AllocVoice(queueId, 10.0f);
        if (!voice) return -1;
        Audio_TakeVoice(voice, queueId, false, 10.0f);
        voice->listenerMask = g_Audio.listenerMask;
        ALuint source = Audio_VoiceSource(voice);
        // Detaches whatever buffer the source had, because OpenAL refuses to queue onto a source
        // that holds a static buffer.
        alSourcei(source, AL_BUFFER, 0);
        alSourcef(source, AL_MAX_DISTANCE, g_Audio.defaultMaxDistance);
        alSourcef(source, AL_GAIN, queue->gain);
        alSourcef(source, AL_PITCH, queue->pitch);
        // A relative position of 0, 0, 0 puts the queue at the listener, so distance does not
        // affect it.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSource3f(source, AL_VELOCITY, 0, 0, 0);
    }
    ALuint source = Audio_VoiceSource(voice);
    ALuint alBuffer = Audio_GetSound(soundId)->alBuffer;
    // Clears any older error, so that the check below speaks only for the queueing call.
    alGetError();
    alSourceQueueBuffers(source, 1, &alBuffer);
    if (alGetError() != AL_NO_ERROR) Console_Output("audio_queue_buffer_sound : OpenAL Error queueing buffer\n");
    // A looping source does not report its buffers as processed, so with looping on
    // Audio_ProcessQueue would find nothing to free.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    if (alGetError() != AL_NO_ERROR) Console_Output("audio_queue_buffer_sound : OpenAL Error playing queued sound\n");
    return voice->voiceId;
}

void Audio_ProcessQueue(AudioVoice* voice, int32_t queueId, bool shutdown)
{
    // Audio_ProcessQueues relies on this test, as it passes on the null that QueueVoice gives for
    // a queue without a voice.
    if (!voice) return;
    ALuint source = Audio_VoiceSource(voice);
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint alBuffer = 0;
        // The buffer comes off the source before its sound is freed, because OpenAL does not
        // delete a buffer that is still queued. Buffers come off in the order they were queued, so
        // the events follow that order too.
        alSourceUnqueueBuffers(source, 1, &alBuffer);
        int32_t buffer = FreeSoundOfAlBuffer(alBuffer);
        if (Audio_IsQueueId(voice->soundId)) PostPlayed(queueId, buffer, shutdown);
    }
}

void Audio_ProcessQueues()
{
    for (size_t i = 0; i < g_Audio.queues.size(); ++i) {
        if (!g_Audio.queues[i]) continue;
        int32_t id = kQueueIdBase + int32_t(i);
        Audio_ProcessQueue(QueueVoice(id), id, false);
    }
}

int32_t Audio_FreePlayQueue(int32_t id)
{
    int32_t slot = id - kQueueIdBase;
    if (!Audio_IsQueueId(id) || size_t(slot) >= g_Audio.queues.size() || !g_Audio.queues[size_t(slot)]) return 0;
    if (AudioVoice* voice = QueueVoice(id)) {
        ALuint source = Audio_VoiceSource(voice);
        // Stopping a source that was never started changes nothing in OpenAL, and its buffers
        // would stay unprocessed; starting it first makes the stop count for all of them.
        alSourcePlay(source);
        alSourceStop(source); // every queued buffer now counts as processed
        // Has to come before Audio_StopVoice, while the voice still carries the queue id that the
        // event test looks at. These events have queue_shutdown set to 1.
        Audio_ProcessQueue(voice, id, true);
        Audio_StopVoice(voice, true);
    }
    g_Audio.queues[size_t(slot)].reset();
    return 1;
}
