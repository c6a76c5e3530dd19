// The audio library's state in one record: the device (`g_Audio.hardware`), the engine's tables, the streams
// (`g_Audio.ogg`), the older layer's table (`g_Audio.legacy`), the music (`g_Audio.music`), the engine's
// settings and the source pool. Audio_ResetTables empties the engine's tables.
//
// Sound_ResetPass (the library table's "audio" row) assigns `g_Audio` fresh, which stops the device, empties
// the tables and joins the streams' threads in the order below, then puts the media control strings' devices
// and log back (Mci_ResetPass, platform/mci). The library's other state, and why it stays outside:
// - Kept by the process: the next voice id (`g_AudioNextVoiceId`: ids rise across restarts).
// - Test seams: the group-prepared hook (`g_PreparedHook`, AudioGroup.cpp), the capture operations (`g_Ops`,
//   AudioRecorder.cpp) and the sound context a test provides (`g_SeamInstalled`, `g_SeamContext`,
//   SoundHardware.cpp).
// - Held only while a call runs: the CD device's last answer (`g_Answer`, cd/CdAudio.cpp).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <AL/al.h>

#include "runner/audio/AudioEmitter.h"
#include "runner/audio/AudioGroup.h"
#include "runner/audio/AudioRecorder.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioVoice.h"
#include "runner/audio/OggAudio.h"
#include "runner/audio/SoundHardware.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/audio/legacy/Mp3Music.h"

// The fields stand in the order the pass reset lets their old values go, since the fresh record's assignment
// takes them in turn: the device first (its stop runs the engine's shut-down on the tables as they are), the
// engine's tables as Audio_ResetTables empties them (the groups join their loaders before the sounds they
// prepare go, the recorders close their devices), the streams (their threads joined), the older layer's table
// and the music, and last the settings and the source pool, which the tables' ends may still read.
struct AudioState {
    SoundDevice hardware;   // the device: opened by each start-up, closed by the pass's finish
    std::vector<std::unique_ptr<AudioGroup>> groups;     // from AGRP; index = group number
    std::vector<std::unique_ptr<AudioRecorder>> recorders;
    std::vector<std::string> recorderNames;              // the last enumeration of capture devices
    std::vector<std::unique_ptr<AudioEmitter>> emitters; // never shrinks while the game runs
    std::unique_ptr<AudioListener> listener;             // made by Audio_Init
    std::vector<std::unique_ptr<AudioVoice>> voices;
    std::vector<std::unique_ptr<AudioSoundAsset>> sounds;
    std::vector<std::unique_ptr<std::string>> names; // parallel to `sounds`
    std::vector<std::unique_ptr<AudioSoundAsset>> bufferSounds, queues, streams;
    COggAudioState ogg;                        // the streams' threads and sync groups
    LegacySoundState legacy;                   // the older sound layer's table
    MusicState music;                          // the music file playing
    void* backEnd = nullptr;   // the back end Audio_Init was given, until the engine's end
    bool engineFlag = false;   // the options' audio-engine bit, cleared under "-noaudio"
    bool disabled = false;     // "-noaudio"
    bool noDevice = false;     // no device opened: said once at the start, later OpenAL errors go unsaid
    bool haveGroups = false;   // an AGRP chunk was read
    int32_t sourceCount = 128;
    int32_t maxVoices = 127;
    float defaultMaxDistance = 100000.0f;
    int32_t listenerMask = 1;
    std::vector<ALuint> sources;                     // the pool: voice i plays on sources[i]
};
extern AudioState g_Audio;

// Audio is on and the engine runs: what nearly every operation checks first.
inline bool Audio_EngineOn() { return !g_Audio.disabled && g_Audio.engineFlag; }

// Ids of voices rise for the whole process, across game restarts.
extern int32_t g_AudioNextVoiceId;

// Empties every sound table and the voices (the pool must already be gone); keeps the next voice id.
void Audio_ResetTables();
