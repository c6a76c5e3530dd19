// Streams made by game code from Ogg files, and finding the file a file-streamed sound plays.
#pragma once
#include <cstdint>

struct AudioSoundAsset;

// The stream id (300000 + slot), or -1 when neither the save area nor the program folder holds the file
// (names that climb out of those folders are never looked up) or the stream table is full.
int32_t Audio_CreateStream(const char* fileName);
int32_t Audio_DestroyStream(int32_t id);
// Sets the sound's resolved path when its file name is a file of the program folder.
void AudioStream_ResolveInProgramFolder(AudioSoundAsset* sound);
