// Gains, pitches and fades of sounds and voices, and the track position of both.
#pragma once
#include <cstdint>

struct AudioVoice;

// Milliseconds as whole frames at the game's frame rate (30 without a room), at least 1.
int32_t Audio_FadeFrames(int32_t milliseconds);
void Audio_SoundGain(int32_t id, float gain, int32_t milliseconds);
void Audio_SetVoiceGain(AudioVoice* voice, float gain, int32_t milliseconds);
float Audio_SoundGetGain(int32_t id);
void Audio_GroupSetGain(int32_t group, float gain, int32_t milliseconds);
void Audio_SoundPitch(int32_t id, float pitch);
float Audio_SoundGetPitch(int32_t id);
void Audio_SetTrackPos(int32_t id, float seconds);
float Audio_GetTrackPos(int32_t id);
// The frame's fades of the sound, buffer-sound and queue tables.
void Audio_FadeSounds();
