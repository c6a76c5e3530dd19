// The audio engine's state: its settings, the four sound tables, the name table, the source pool and the
// voices. One place, emptied by Audio_ResetTables; the next voice id alone lives for the whole process.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>

#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioVoice.h"

struct AudioState {
    bool engineFlag = false;   // the options' audio-engine bit, cleared under "-noaudio"
    bool disabled = false;     // "-noaudio"
    bool haveGroups = false;   // an AGRP chunk was read
    int32_t sourceCount = 128;
    int32_t maxVoices = 127;
    float defaultMaxDistance = 100000.0f;
    int32_t listenerMask = 1;
    std::vector<std::unique_ptr<AudioSoundAsset>> sounds, bufferSounds, queues, streams;
    std::vector<std::unique_ptr<std::string>> names; // parallel to `sounds`
    std::vector<ALuint> sources;                     // the pool: voice i plays on sources[i]
    std::vector<std::unique_ptr<AudioVoice>> voices;
};
extern AudioState g_Audio;

// Ids of voices rise for the whole process, across game restarts.
extern int32_t g_AudioNextVoiceId;

// Empties every sound table and the voices (the pool must already be gone); keeps the next voice id.
void Audio_ResetTables();
