// The sync-group array (8 slots at first, growing by 8) and the operations on its groups.
#include "runner/audio/OggSyncGroup.h"

#include <AL/al.h>

#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioGroup.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/AudioStream.h"
#include "runner/audio/OggAudio.h"
#include "runner/audio/OggDecode.h"
#include "runner/audio/OggSyncThread.h"
#include "runner/core/Console.h"

// Keeps the sync groups in an array of owning slots and turns game calls into requests on a
// group's thread. A group's index is its slot; destroying the group empties the slot for a later
// creation, so an old index can come to mean a new group. Calls on a bad or empty index do nothing
// or return a fixed answer. Sounds are added before a start is requested, and the per-frame upkeep
// flushes the logs and drops failed groups.
COggSyncThread* COggAudio_SyncGroup(int32_t group)
{
    auto& groups = g_Audio.ogg.syncGroups;
    return group >= 0 && size_t(group) < groups.size() ? groups[size_t(group)].get() : nullptr;
}

int32_t Audio_CreateSyncGroup(bool loop)
{
    auto& groups = g_Audio.ogg.syncGroups;
    size_t slot = 0;
    while (slot < groups.size() && groups[slot]) ++slot;
    // With all 8 slots taken, slot is 8 and the array grows to 16, which makes slot 8 valid.
    if (slot == groups.size()) groups.resize(groups.size() + 8);
    auto group = std::make_unique<COggSyncThread>();
    group->isGroup = true;
    group->loop = loop;
    COggSyncThread* made = group.get();
    groups[slot] = std::move(group);
    // The capacity is a quarter of the channel total, rounded down: 128 channels allow 32 layers.
    made->Start(int32_t(slot), 4, g_Audio.ogg.channelTotal / 4);
    Audio_CheckError("Audio_CreateSyncGroup");
    return int32_t(slot);
}

int32_t Audio_PlayInSyncGroup(int32_t group, int32_t soundId)
{
    if (!Audio_EngineOn()) return -1;
    AudioSoundAsset* sound = Audio_GetSound(soundId);
    if (!sound) {
        Console_Output("Error: no sound exists for soundid %d\n", soundId);
        return -1;
    }
    if (!sound->IsStreamed()) {
        Console_Output("Error: cannot play uncompressed sounds in a sync group\n");
        return -1;
    }
    if (!AudioGroup_IsLoaded(sound->audioGroup)) {
        Console_Output("%s: Audio Group %d is not loaded\n", Audio_GetName(soundId), sound->audioGroup);
        return -1;
    }
    // The group's thread opens the file by resolvedPath, so the path must be looked up before the
    // sound is added.
    if (sound->streamedFromFile && sound->resolvedPath.empty()) AudioStream_ResolveInProgramFolder(sound);
    COggSyncThread* g = COggAudio_SyncGroup(group);
    return g && g->started ? g->AddSound(sound, false, 0) : 0;
}

void Audio_StartSyncGroup(int32_t group)
{
    if (COggSyncThread* g = COggAudio_SyncGroup(group)) g->RequestPlay();
}

void Audio_StopSyncGroup(int32_t group)
{
    if (COggSyncThread* g = COggAudio_SyncGroup(group)) g->RequestStop();
}

void Audio_PauseSyncGroup(int32_t group)
{
    if (COggSyncThread* g = COggAudio_SyncGroup(group)) g->RequestPause();
}

void Audio_ResumeSyncGroup(int32_t group)
{
    if (COggSyncThread* g = COggAudio_SyncGroup(group)) g->RequestResume();
}

bool Audio_SyncGroupIsPlaying(int32_t group)
{
    if (!Audio_EngineOn()) return false;
    COggSyncThread* g = COggAudio_SyncGroup(group);
    if (!g) return false;
    std::lock_guard<std::mutex> guard(g->lock);
    // This reflects the last play or stop request, so a paused group still counts as playing.
    return g->playing;
}

double Audio_SyncGroupGetTrackPos(int32_t group)
{
    COggSyncThread* g = COggAudio_SyncGroup(group);
    if (!g) return -1.0;
    ALint offset = 0;
    alGetSourcei(g->source, AL_SAMPLE_OFFSET, &offset);
    AudioSoundAsset* first = nullptr;
    {
        std::lock_guard<std::mutex> guard(g->lock);
        if (!g->channels.empty()) first = g->channels[0]->pending;
    }
    int32_t rate = 44100;
    if (first) {
        if (first->sampleRate <= 0) COggAudio_ProbeSound(first);
        if (first->sampleRate > 0) rate = first->sampleRate;
    }
    // With position at 8192, an offset of 1000 and 44100 Hz this gives about 0.208 seconds.
    return double(offset + g->position) / rate;
}

void Audio_DestroySyncGroup(int32_t group)
{
    // The destructor joins the group's thread, so the call waits for its current cycle to finish.
    if (COggAudio_SyncGroup(group)) g_Audio.ogg.syncGroups[size_t(group)].reset();
}

void COggAudio_UpdateSyncGroups()
{
    for (auto& g : g_Audio.ogg.syncGroups)
        if (g && g->FlushLog()) g.reset();
}

void COggAudio_DestroySyncGroups() { g_Audio.ogg.syncGroups.clear(); }

int32_t COggAudio_SyncGroupSlotsUsed()
{
    int32_t used = 0;
    for (auto& g : g_Audio.ogg.syncGroups) used += g ? 1 : 0;
    return used;
}
