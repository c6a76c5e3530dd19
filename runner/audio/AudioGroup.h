// Audio groups: the AGRP table, the group files "audiogroup%d.dat", their loader threads and unloading.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AudioChunk;
struct AudioSoundAsset;

enum AudioGroupState : int32_t { GROUP_UNLOADED = 0, GROUP_LOADING = 1, GROUP_LOADED = 2, GROUP_UNLOADING = 3 };

// A group's loader thread object, made on its first load and kept; its lock guards the progress.
struct AudioGroupLoader {
    std::mutex lock;
    const char* lockName = "TermMutex";
    std::atomic<bool> running{false};
    std::thread thread;
    ~AudioGroupLoader();
};

struct AudioGroup {
    int32_t state = GROUP_UNLOADED;
    int32_t index = 0;
    int32_t soundCount = 0;
    int32_t listed = 0;
    int32_t prepared = 0;
    int32_t progress = 0; // under loader->lock
    std::vector<uint8_t> fileData;
    std::string name;
    bool hasName = false;
    std::unique_ptr<AudioGroupLoader> loader;
    std::vector<AudioSoundAsset*> sounds;

    void SetState(int32_t next); // prints the change
    void SetName(const char* text);
    void StartLoader();
    void SoundPrepared();        // on the loader thread
    int32_t Progress();
    void Free();                 // joins the loader
    ~AudioGroup() { Free(); }
};

// AGRP: one record per group with its name. Always true.
bool AudioGroup_Load(const AudioChunk& chunk);
bool AudioGroup_HasGroups();
// Counts and lists the sounds of each group (once, from Audio_Prepare).
void AudioGroup_CountSounds();
// Checks a group file image (tag "AUDO", a chunk length that is not 0) and attaches its entries to the
// group's sounds; entries that do not lie inside the image leave their sound without data.
bool AudioGroup_AttachFile(int32_t group, const uint8_t* file, size_t size);
bool AudioGroup_LoadFile(int32_t group);
int32_t AudioGroup_GetProgress(int32_t group);
bool AudioGroup_IsLoaded(int32_t group);
bool AudioGroup_Unload(int32_t group);
const char* AudioGroup_GetName(int32_t group);
bool Audio_GroupIsIdle(int32_t group);
void Audio_PrepareGroup(int32_t group);
// The first step of the frame: finished loads become loaded (with their event), idle unloads release.
void AudioGroup_Update();
void AudioGroup_DestroyAll();

// Test seam: called on the loader thread after each prepared sound with the group and its progress.
void AudioGroup_SetPreparedTestSeam(void (*hook)(int32_t group, int32_t progress));
