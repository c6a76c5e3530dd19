// Streams of Ogg files: made in the first free slot, destroyed at once for look-ups, freed when unplayed.
#include "runner/audio/AudioStream.h"

#include <string>

#include "runner/audio/AudioState.h"
#include "runner/core/Console.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"

namespace {
// Audio_CreateStream refuses a path of this length or longer, so 2047 characters is the longest it
// takes.
constexpr size_t kMaxPath = 2048;

// The file on disk: the save area first (when asked), then the program folder; empty when neither has it.
std::string FindFile(const char* name, bool alsoSaveArea)
{
    if (alsoSaveArea && LoadSave_SaveFileExists(name)) return LoadSave_Locate(LoadSave_SavePath(name, false));
    return LoadSave_Locate(LoadSave_BundlePath(name));
}
}

void AudioStream_ResolveInProgramFolder(AudioSoundAsset* sound)
{
    std::string path = FindFile(sound->fileName.c_str(), false);
    // A missing file or a path of 1024 characters or more leaves `resolvedPath` as it was. If it
    // was empty, COggAudio_PlaySound then answers -1 for the sound.
    if (!path.empty() && path.size() < 1024) sound->resolvedPath = path;
}

int32_t Audio_CreateStream(const char* fileName)
{
    std::string path = fileName ? FindFile(fileName, true) : std::string();
    if (path.empty() || path.size() >= kMaxPath) {
        Console_Output("audio_create_stream : could not file file '%s'\n", fileName ? fileName : "");
        return -1;
    }
    auto& table = g_Audio.streams;
    // A freed slot is used again before the table grows: with slots 0 and 2 held and slot 1 empty,
    // the new id is 300001. An old id can therefore come to name a newer stream.
    size_t slot = 0;
    while (slot < table.size() && table[slot]) ++slot;
    if (slot >= size_t(kAudioTableLimit)) {
        Console_Output("audio_create_stream : too many streams\n");
        return -1;
    }
    if (slot == table.size()) table.emplace_back();
    auto stream = std::make_unique<AudioSoundAsset>();
    stream->alBuffer = 0;
    stream->channels = 1;
    stream->length = 0;
    stream->streamedFromFile = stream->compressed = true;
    stream->fileName = path;
    // Set here, so Audio_StartVoice has no need to look the name up in the program folder.
    stream->resolvedPath = path;
    table[slot] = std::move(stream);
    int32_t id = kStreamIdBase + int32_t(slot);
    Console_Output("create stream %d\n", id);
    return id;
}

int32_t Audio_DestroyStream(int32_t id)
{
    if (!Audio_IsStreamId(id)) {
        Console_Output("audio_destroy_stream : Invalid stream id: %d\n", id);
        return -1;
    }
    size_t slot = size_t(id - kStreamIdBase);
    if (slot >= g_Audio.streams.size() || !g_Audio.streams[slot] || g_Audio.streams[slot]->destroyed) return -1;
    // The stops go out before the mark, because Audio_StopVoice looks the sound up by its id.
    for (auto& v : g_Audio.voices)
        if (v->active && v->soundId == id) Audio_StopVoice(v.get(), true);
    // The asset is only marked, since a streaming thread may still be reading it. COggAudio_Update
    // frees it once no active channel has it as current or pending.
    g_Audio.streams[slot]->destroyed = true;
    return 1;
}
