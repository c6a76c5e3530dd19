// The older sound layer: its sound table (read from SOND and AUDO while the options' audio-engine bit is
// clear) and the hardware-sound table of OpenAL samples, four sources each, with stepped volumes.
#pragma once
#include <AL/al.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runner/audio/AudioChunks.h"

struct LegacySoundAsset {
    int32_t kind = -1; // 0 and 2 samples, 1 and 3 music
    std::string fileType, fileName;
    std::vector<uint8_t> dataStream; // a sound added from a file
    bool preload = true;
    int32_t effects = 0;
    double volume = 1.0, pan = 0.0;
    int32_t hardwareId = -1;
    const uint8_t* waveData = nullptr; // the AUDO entry: a length word, then the file
    size_t waveSize = 0;
    int32_t audioIndex = 0;

    void Reset();
    // Reads a whole sound file (inside the game folder or the save area); false when there is none.
    bool LoadFile(const std::string& file, int32_t kind, bool preload);
    void Load();
    int32_t GetSoundId();
    void Prepare() { if (preload) Load(); }
    void Release() { hardwareId = -1; }
};

struct HardwareSample {
    ALuint buffer = 0;
    ALuint sources[4] = {0, 0, 0, 0};
    int32_t nextSource = 0;
    float volume = 1.0f, step = 0.0f;
    int32_t stepsLeft = 0;
};

struct HardwareSoundEntry {
    bool inUse = false;
    int32_t kind = 0; // 1 for music
    std::unique_ptr<HardwareSample> sample;
};

struct LegacySoundState {
    std::vector<std::unique_ptr<LegacySoundAsset>> sounds;
    std::vector<std::unique_ptr<std::string>> names;
    std::vector<HardwareSoundEntry> hardware;
};

// The table.
bool Sound_Init(const AudioChunk& chunk); // SOND
bool Wave_Init(const AudioChunk& chunk);  // AUDO
void Sound_Prepare();
void Sound_Clear();
void Sound_FreeAll();
LegacySoundAsset* Sound_Get(int32_t index);
bool Sound_Exists(int32_t index);
const char* Sound_GetName(int32_t index);
int32_t Sound_GetCount();
int32_t Sound_FindIndex(const char* name);
// A sound's name in the older table first, then in the audio engine's; -1 in neither.
int32_t Sound_FindInEitherTable(const char* name);
// A new slot named after the file, with the file loaded: its index, or -1 when the load fails.
int32_t Sound_Add(const std::string& file, int32_t kind, bool preload);
// A new record from the file in an existing slot (the name stays): the load's answer.
bool Sound_Replace(int32_t index, const std::string& file, int32_t kind, bool preload);
// Empties the slot of a record (false when it holds none).
bool Sound_Delete(int32_t index);

// The hardware shims (nothing under "-noaudio" for play, stop, test and volume).
int32_t Sound_AllocHardwareEntry(int32_t kind);
int32_t Sound_LoadWave(const uint8_t* data, size_t size, int32_t kind);
void Sound_PlayHardware(const std::string& fileName, int32_t id, bool loop);
void Sound_StopHardwareSound(const std::string& fileName, int32_t id);
bool Sound_HardwarePlaying(const std::string& fileName, int32_t id);
void Sound_StopAllHardware();
void Sound_SetHardwareVolume(int32_t id, double volume, int32_t milliseconds);
// The per-frame volume steps of the samples (from SoundHardware::Tick).
void Sound_StepHardwareVolumes(float masterVolume);
// Deletes every sample's sources and buffer and empties the hardware table.
void Sound_FreeHardware();

// The sound_* built-ins, and the sound rows of the resource family.
void InitLegacySoundFunctions();
void InitSoundResourceFunctions();
