// The sync groups of the streaming manager and the operations game code reaches them by.
#pragma once
#include <cstdint>

class COggSyncThread;

// The group of a valid index, else null.
COggSyncThread* COggAudio_SyncGroup(int32_t group);
int32_t Audio_CreateSyncGroup(bool loop);
// The layer's slot, or -1 (0 for a bad group index).
int32_t Audio_PlayInSyncGroup(int32_t group, int32_t soundId);
void Audio_StartSyncGroup(int32_t group);
void Audio_StopSyncGroup(int32_t group);
void Audio_PauseSyncGroup(int32_t group);
void Audio_ResumeSyncGroup(int32_t group);
bool Audio_SyncGroupIsPlaying(int32_t group);
double Audio_SyncGroupGetTrackPos(int32_t group);
void Audio_DestroySyncGroup(int32_t group);
// The frame's upkeep: logs printed, failed groups destroyed.
void COggAudio_UpdateSyncGroups();
void COggAudio_DestroySyncGroups();
int32_t COggAudio_SyncGroupSlotsUsed();
