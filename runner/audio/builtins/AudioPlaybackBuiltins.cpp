// The audio_* built-ins of playback, voices and sound properties.
#include "runner/audio/AudioGain.h"
#include "runner/audio/AudioEmitter.h"
#include "runner/audio/AudioEngine.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioVoice.h"
#include "runner/audio/builtins/AudioBuiltinSupport.h"

using namespace audiobuiltins;

namespace {

// Ties the script names for playing, stopping and querying sounds to the engine, one row per name
// with its argument count. Play calls and numeric queries use AUDIO_REAL and so return a number,
// while actions such as audio_stop_sound leave `r` undefined. The yes/no flag of the play calls is
// tested with != 0, so -1 counts as yes, and its place differs: argument 2 in audio_play_sound and
// audio_play_sound_on, but 7 in audio_play_sound_at. audio_master_gain is audio_set_master_gain
// with index 0 filled in, so its gain is argument 0, not 1.
const BuiltinRegistration kPlaybackBuiltins[] = {
    {"audio_play_sound", AUDIO_REAL(Audio_PlaySound(Int(a, 0), Real(a, 1), Int(a, 2) != 0)), 3, 0},
    {"audio_play_sound_on", AUDIO_REAL(Audio_PlaySoundOn(Int(a, 0), Int(a, 1), Int(a, 2) != 0, Real(a, 3))), 4, 0},
    {"audio_play_sound_at", AUDIO_REAL(Audio_PlaySoundAt(Int(a, 0), Real(a, 1), Real(a, 2), Real(a, 3), Real(a, 4), Real(a, 5), Real(a, 6),
                                     Int(a, 7) != 0, Real(a, 8))), 9, 0},
    {"audio_stop_sound", AUDIO_BUILTIN(Audio_StopSound(Int(a, 0));), 1, 0},
    {"audio_pause_sound", AUDIO_BUILTIN(Audio_PauseSound(Int(a, 0));), 1, 0},
    {"audio_resume_sound", AUDIO_BUILTIN(Audio_ResumeSound(Int(a, 0));), 1, 0},
    {"audio_pause_all", AUDIO_BUILTIN(Audio_PauseAll();), 0, 0},
    {"audio_resume_all", AUDIO_BUILTIN(Audio_ResumeAll();), 0, 0},
    {"audio_stop_all", AUDIO_BUILTIN(Audio_StopAll(false);), 0, 0},
    {"audio_is_playing", AUDIO_REAL(Audio_IsPlaying(Int(a, 0))), 1, 0},
    {"audio_is_paused", AUDIO_REAL(Audio_IsPaused(Int(a, 0))), 1, 0},
    {"audio_exists", AUDIO_REAL(Audio_Exists(Int(a, 0))), 1, 0},
    {"audio_get_type", AUDIO_REAL(Audio_GetType(Int(a, 0))), 1, 0},
    {"audio_get_name", AUDIO_BUILTIN(Value_SetString(&r, Audio_GetName(Int(a, 0)));), 1, 0},
    {"audio_sound_length", AUDIO_REAL(Audio_SoundLength(Int(a, 0))), 1, 0},
    {"audio_sound_gain", AUDIO_BUILTIN(Audio_SoundGain(Int(a, 0), Single(a, 1), Int(a, 2));), 3, 0},
    {"audio_sound_get_gain", AUDIO_REAL(Audio_SoundGetGain(Int(a, 0))), 1, 0},
    {"audio_sound_pitch", AUDIO_BUILTIN(Audio_SoundPitch(Int(a, 0), Single(a, 1));), 2, 0},
    {"audio_sound_get_pitch", AUDIO_REAL(Audio_SoundGetPitch(Int(a, 0))), 1, 0},
    {"audio_sound_set_track_position", AUDIO_BUILTIN(Audio_SetTrackPos(Int(a, 0), Single(a, 1));), 2, 0},
    {"audio_sound_get_track_position", AUDIO_REAL(Audio_GetTrackPos(Int(a, 0))), 1, 0},
    {"audio_master_gain", AUDIO_BUILTIN(Audio_SetMasterGain(0, Real(a, 0));), 1, 0},
    {"audio_set_master_gain", AUDIO_BUILTIN(Audio_SetMasterGain(Int(a, 0), Real(a, 1));), 2, 0},
    {"audio_get_master_gain", AUDIO_REAL(Audio_GetMasterGain(Int(a, 0))), 1, 0},
    {"audio_channel_num", AUDIO_BUILTIN(Audio_SetChannelNum(Int(a, 0));), 1, 0},
    {"audio_system", AUDIO_REAL(Audio_GetSystem()), 0, 0},
};

} // namespace

// Nothing here reads g_Audio: the bodies test it when they are called, so the table can be
// registered before Sound_StartHardware has run.
void InitAudioPlaybackFunctions() { Code_Function_AddTable(kPlaybackBuiltins); }
