// The streaming manager: four streaming threads over the source pool (source s is channel s div 4 of
// thread s mod 4), the commands the main thread sends them, and the per-frame upkeep.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct AudioSoundAsset;
struct AudioVoice;
class COggThread;
class COggSyncThread;
struct SOggChannel;

// The sync groups go before the threads (each thread is joined as it goes), as COggAudio_Shutdown has them.
struct COggAudioState {
    std::vector<std::unique_ptr<COggSyncThread>> syncGroups;
    std::vector<std::unique_ptr<COggThread>> threads;
    int32_t threadCount = 0;
    int32_t channelTotal = 0;
    int32_t debugGroup = -1;
};

void COggAudio_Init(int32_t threadCount, int32_t sourceCount);
// The thread serving a source (started on first use; null when it cannot start) and the source's channel.
COggThread* COggAudio_GetThread(int32_t source, int32_t* channel);
// The channel number, or -1 when a file-streamed sound has no resolved path.
int32_t COggAudio_PlaySound(int32_t source, AudioSoundAsset* sound, bool loop, float startPosition, int32_t listenerMask,
                            int32_t syncGroup);
void COggAudio_StopSound(int32_t source);
void COggAudio_SeekSound(int32_t source, float seconds);
void COggAudio_PauseSound(int32_t source);
void COggAudio_ResumeSound(int32_t source);
// The source's channel when its thread has started, else null.
SOggChannel* COggAudio_FindChannel(int32_t source);
void COggAudio_ProbeSound(AudioSoundAsset* sound);
void COggAudio_Update();
// Ends and joins every thread.
void COggAudio_Shutdown();
