// Music files through the media control strings: one file open at a time under "MediaFile%d".
#pragma once
#include <string>

struct MusicState {
    std::string current;    // the file name of the music playing, "" when none
    int32_t alias = 0;      // 0: no file open
    float volume = 1.0f, step = 0.0f;
    int32_t stepsLeft = 0;
};

void MP3_Play(const std::string& file, bool loop);
void MP3_Stop();
void MP3_SetVolume(float volume);
bool MP3_IsPlaying();
bool MP3_GetStatus();

// The older layer's music: a MIDI name plays the MP3 file of the same name.
void Music_PlayMP3(const std::string& file, bool loop);
void Music_PlayMIDI(const std::string& file, bool loop);
void Music_Stop();
// The per-frame volume step of the music.
void Music_Tick();
