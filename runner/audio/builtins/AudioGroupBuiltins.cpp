// The audio_* built-ins of audio groups, buffer sounds, play queues, recording, sync groups, streams and
// the debug overlay, with the retired music names.
#include "runner/audio/AudioBufferSound.h"
#include "runner/audio/AudioDebugOverlay.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/audio/AudioGain.h"
#include "runner/audio/AudioGroup.h"
#include "runner/audio/AudioRecorder.h"
#include "runner/audio/AudioStream.h"
#include "runner/audio/AudioVoice.h"
#include "runner/audio/OggSyncGroup.h"
#include "runner/audio/builtins/AudioBuiltinSupport.h"
#include "runner/core/Console.h"

using namespace audiobuiltins;

// The retired music names read nothing, call nothing and say so on the console.
#define AUDIO_RETIRED(name, count, ...) \
    {name, AUDIO_BUILTIN(Console_Output("%s :: deprecated function\n", name); __VA_ARGS__), count, 0}

namespace {

// Ties script names for groups, buffer sounds, queues, recording, sync groups and streams to the
// engine calls behind them. A call fetches its arguments from `a` by index, passes them to the
// engine and, where there is an answer, puts it in `r`. The macros build captureless lambdas that
// return at once while g_Audio.disabled is set; StopRecording is written out as a plain function
// because it has to skip that test. InitAudioGroupFunctions then hands the whole table to the
// registry.
void StopRecording(ScriptValue& r, CInstance*, CInstance*, int, ScriptValue* a)
{
    SetReal(r, 0); // the one audio_* built-in that also runs under "-noaudio"
    // Same two steps as AUDIO_REAL: the 0 is in place before the argument is fetched, and the
    // answer then replaces it.
    SetReal(r, Audio_StopRecording(Int(a, 0)));
}

// The macro chosen decides what a script gets back. AUDIO_REAL takes one expression and yields a
// number; AUDIO_BUILTIN takes whole statements with their semicolons, and `r` stays undefined
// unless one of them sets it, so audio_group_stop_all gives undefined while
// audio_destroy_sync_group gives 0. On/off arguments here are tested with > 0, so -1 means off for
// audio_create_sync_group and audio_debug. The name given to AUDIO_RETIRED is used inside the
// lambda, which captures nothing, so it has to be a literal.
const BuiltinRegistration kGroupBuiltins[] = {
    {"audio_group_load", AUDIO_REAL(AudioGroup_LoadFile(Int(a, 0))), 1, 0},
    {"audio_group_unload", AUDIO_REAL(AudioGroup_Unload(Int(a, 0))), 1, 0},
    {"audio_group_is_loaded", AUDIO_REAL(AudioGroup_IsLoaded(Int(a, 0))), 1, 0},
    {"audio_group_load_progress", AUDIO_REAL(AudioGroup_GetProgress(Int(a, 0))), 1, 0},
    {"audio_group_name", AUDIO_BUILTIN(Value_SetString(&r, AudioGroup_GetName(Int(a, 0)));), 1, 0},
    {"audio_group_stop_all", AUDIO_BUILTIN(Audio_GroupStopAll(Int(a, 0));), 1, 0},
    {"audio_group_set_gain", AUDIO_BUILTIN(Audio_GroupSetGain(Int(a, 0), Single(a, 1), Int(a, 2));), 3, 0},

    {"audio_create_buffer_sound",
     AUDIO_REAL(Audio_CreateBufferSound(Int(a, 0), Int(a, 1), Int(a, 2), Int(a, 3), Int(a, 4), Int(a, 5))), 6, 0},
    {"audio_free_buffer_sound", AUDIO_REAL(Audio_FreeBufferSound(Int(a, 0))), 1, 0},
    {"audio_create_play_queue", AUDIO_REAL(Audio_CreatePlayQueue(Int(a, 0), Int(a, 1), Int(a, 2))), 3, 0},
    {"audio_free_play_queue", AUDIO_REAL(Audio_FreePlayQueue(Int(a, 0))), 1, 0},
    {"audio_queue_sound", AUDIO_REAL(Audio_QueueSound(Int(a, 0), Int(a, 1), Int(a, 2), Int(a, 3))), 4, 0},
    {"audio_start_recording", AUDIO_REAL(Audio_StartRecording(Int(a, 0))), 1, 0},
    {"audio_stop_recording", StopRecording, 1, 0},
    {"audio_get_recorder_count", AUDIO_REAL(Audio_EnumerateRecorders()), 0, 0},
    {"audio_get_recorder_info", AUDIO_REAL(Audio_GetRecorderInfo(Int(a, 0))), 1, 0},

    {"audio_create_sync_group", AUDIO_REAL(Audio_CreateSyncGroup(Int(a, 0) > 0)), 1, 0},
    {"audio_destroy_sync_group", AUDIO_BUILTIN(SetReal(r, 0); Audio_DestroySyncGroup(Int(a, 0));), 1, 0},
    // The third and fourth arguments are never read.
    {"audio_play_in_sync_group", AUDIO_REAL(Audio_PlayInSyncGroup(Int(a, 0), Int(a, 1))), 4, 0},
    {"audio_start_sync_group", AUDIO_BUILTIN(SetReal(r, 0); Audio_StartSyncGroup(Int(a, 0));), 1, 0},
    {"audio_stop_sync_group", AUDIO_BUILTIN(SetReal(r, 0); Audio_StopSyncGroup(Int(a, 0));), 1, 0},
    {"audio_pause_sync_group", AUDIO_BUILTIN(SetReal(r, 0); Audio_PauseSyncGroup(Int(a, 0));), 1, 0},
    {"audio_resume_sync_group", AUDIO_BUILTIN(SetReal(r, 0); Audio_ResumeSyncGroup(Int(a, 0));), 1, 0},
    {"audio_sync_group_get_track_pos", AUDIO_REAL(Audio_SyncGroupGetTrackPos(Int(a, 0))), 1, 0},
    {"audio_sync_group_is_playing", AUDIO_REAL(Audio_SyncGroupIsPlaying(Int(a, 0))), 1, 0},
    {"audio_sync_group_debug", AUDIO_BUILTIN(SetReal(r, 0); Audio_SyncGroupDebug(Int(a, 0), &g_DebugOverlayOptions);), 1, 0},

    {"audio_create_stream", AUDIO_REAL(Audio_CreateStream(Arg_GetString(a, 0))), 1, 0},
    {"audio_destroy_stream", AUDIO_REAL(Audio_DestroyStream(Int(a, 0))), 1, 0},
    {"audio_debug", AUDIO_BUILTIN(SetReal(r, 0); Audio_SetDebug(Int(a, 0) > 0, &g_DebugOverlayOptions);), 1, 0},

    AUDIO_RETIRED("audio_play_music", 2),
    AUDIO_RETIRED("audio_stop_music", 0),
    AUDIO_RETIRED("audio_pause_music", 0),
    AUDIO_RETIRED("audio_resume_music", 0),
    AUDIO_RETIRED("audio_music_is_playing", 0, SetReal(r, 0);),
    AUDIO_RETIRED("audio_music_gain", 2),
};

} // namespace

// The array goes over without a count or an end marker, so a new row needs no other change here.
void InitAudioGroupFunctions() { Code_Function_AddTable(kGroupBuiltins); }
