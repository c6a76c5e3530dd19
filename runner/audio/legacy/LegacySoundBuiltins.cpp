// The sound_* built-ins of the older sound layer. With the audio engine selected or under "-noaudio"
// they return at once; three test only "-noaudio", so with the engine selected they meet an empty table.
#include "runner/audio/AudioState.h"
#include "runner/audio/SoundHardware.h"
#include "runner/audio/builtins/AudioBuiltinSupport.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/core/ErrorReport.h"

using namespace audiobuiltins;

namespace {

// The record the first argument names, or null after "Sound does not exist.".
LegacySoundAsset* Record(const ScriptValue* a)
{
    LegacySoundAsset* s = Sound_Get(Int(a, 0));
    if (!s) Error_ReportRuntime("Sound does not exist.", false);
    return s;
}

void Play(const ScriptValue* a, bool loop)
{
    if (LegacySoundAsset* s = Record(a)) {
        int32_t id = s->GetSoundId();
        Sound_PlayHardware(s->fileName, id, loop);
        Sound_SetHardwareVolume(id, s->volume, 1);
    }
}

// A row that only loads its sound (the effects, pan and 3D settings have no back end).
void LoadOnly(const ScriptValue* a)
{
    if (LegacySoundAsset* s = Record(a)) s->GetSoundId();
}

} // namespace

// Rows that return at once with the audio engine selected, and rows that test "-noaudio" alone.
#define LEGACY_SOUND(...) AUDIO_BUILTIN(if (g_Audio.engineFlag) return; __VA_ARGS__)
#define LOAD_ONLY(name, count) {name, LEGACY_SOUND(LoadOnly(a);), count, 0}

namespace {
const BuiltinRegistration kLegacySoundBuiltins[] = {
    {"sound_play", LEGACY_SOUND(Play(a, false);), 1, 0},
    {"sound_loop", LEGACY_SOUND(Play(a, true);), 1, 0},
    {"sound_stop", LEGACY_SOUND(if (LegacySoundAsset* s = Record(a)) Sound_StopHardwareSound(s->fileName, s->GetSoundId());), 1, 0},
    {"sound_stop_all", LEGACY_SOUND(Sound_StopAllHardware();), 0, 0},
    {"sound_isplaying", LEGACY_SOUND(SetReal(r, 0); LegacySoundAsset* s = Sound_Get(Int(a, 0));
                                     if (s) SetReal(r, Sound_HardwarePlaying(s->fileName, s->GetSoundId()));), 1, 0},
    {"sound_volume", LEGACY_SOUND(if (LegacySoundAsset* s = Record(a)) {
                                      s->volume = Arg_GetReal(a, 1);
                                      Sound_SetHardwareVolume(s->GetSoundId(), s->volume, 1);
                                  }), 2, 0},
    {"sound_fade", LEGACY_SOUND(if (LegacySoundAsset* s = Record(a))
                                    Sound_SetHardwareVolume(s->GetSoundId(), Arg_GetReal(a, 1), Int(a, 2));), 3, 0},
    {"sound_global_volume", LEGACY_SOUND(if (SoundHardware* h = Sound_Hardware()) h->masterVolume = Single(a, 0);), 1, 0},
    LOAD_ONLY("sound_pan", 2),
    LOAD_ONLY("sound_effect_set", 2),
    LOAD_ONLY("sound_effect_chorus", 8),
    LOAD_ONLY("sound_effect_compressor", 7),
    LOAD_ONLY("sound_effect_echo", 6),
    LOAD_ONLY("sound_effect_flanger", 8),
    LOAD_ONLY("sound_effect_gargle", 3),
    LOAD_ONLY("sound_effect_equalizer", 4),
    LOAD_ONLY("sound_effect_reverb", 5),
    LOAD_ONLY("sound_3d_set_sound_position", 4),
    {"sound_3d_set_sound_velocity", AUDIO_BUILTIN(LoadOnly(a);), 4, 0},
    {"sound_3d_set_sound_distance", AUDIO_BUILTIN(LoadOnly(a);), 3, 0},
    {"sound_3d_set_sound_cone", AUDIO_BUILTIN(LoadOnly(a);), 7, 0},
    {"sound_background_tempo", AUDIO_BUILTIN(), 1, 0},
    {"sound_set_search_directory", AUDIO_BUILTIN(), 1, 0},
};
} // namespace

void InitLegacySoundFunctions() { Code_Function_AddTable(kLegacySoundBuiltins); }
