// Sounds made from byte buffers, play queues that chain them and report each one played, and their events.
#pragma once
#include <cstdint>

struct AudioVoice;

constexpr int32_t kAudioPlaybackSubtype = 74;

// The buffer sound's id (100000 + slot), or -1 with the reason reported.
int32_t Audio_CreateBufferSound(int32_t buffer, int32_t format, int32_t rate, int32_t offset, int32_t length, int32_t layout);
int32_t Audio_FreeBufferSound(int32_t id);
int32_t Audio_CreatePlayQueue(int32_t format, int32_t rate, int32_t layout);
// The queue voice's id, or -1.
int32_t Audio_QueueSound(int32_t queueId, int32_t buffer, int32_t offset, int32_t length);
// Takes the voice's played buffers off its source, frees their buffer sounds and posts one event each.
void Audio_ProcessQueue(AudioVoice* voice, int32_t queueId, bool shutdown);
// The frame's queue pass.
void Audio_ProcessQueues();
int32_t Audio_FreePlayQueue(int32_t id);
