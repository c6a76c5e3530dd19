// The audio_* built-ins of the listener, the emitters and the falloff model.
#include "runner/audio/AudioEmitter.h"
#include "runner/audio/builtins/AudioBuiltinSupport.h"

using namespace audiobuiltins;

namespace {

// Ties the script names for listeners, emitters and falloff to the engine. The engine hands out a
// position or velocity as three floats while a script function returns one number, so two helpers
// sit between them and pick one component. They index v without a check: part must be 0, 1 or 2,
// which the table rows pass as constants. The float is widened to a double on its way to the
// script, so a component of 0.1f reads as about 0.100000001.
float EmitterPositionPart(const ScriptValue* a, int part)
{
    float v[3];
    // The call hands over all three components and one is kept, so a script that reads x, y and z
    // makes it three times.
    Audio_EmitterGetPosition(Int(a, 0), v);
    return v[part];
}

// The velocity twin of EmitterPositionPart, with the same part numbers: audio_emitter_get_vz
// passes 2 and gets v[2].
float EmitterVelocityPart(const ScriptValue* a, int part)
{
    float v[3];
    Audio_EmitterGetVelocity(Int(a, 0), v);
    return v[part];
}

// The older listener names are the audio_listener_set_ ones with listener 0 filled in, so their
// numbers start at argument 0 instead of 1. Masks go through SetMask, not AUDIO_REAL, because a
// plain conversion would turn a mask with the top bit set negative: 0x80000000 would read as
// -2147483648 instead of 2147483648. Real narrows to float, so large coordinates lose precision:
// 16777217 arrives as 16777216.
const BuiltinRegistration kSpatialBuiltins[] = {
    {"audio_listener_position", AUDIO_BUILTIN(Audio_SetListenerPosition(0, Real(a, 0), Real(a, 1), Real(a, 2));), 3, 0},
    {"audio_listener_velocity", AUDIO_BUILTIN(Audio_SetListenerVelocity(0, Real(a, 0), Real(a, 1), Real(a, 2));), 3, 0},
    {"audio_listener_orientation", AUDIO_BUILTIN(Audio_SetListenerOrientation(0, Real(a, 0), Real(a, 1), Real(a, 2),
                                                                              Real(a, 3), Real(a, 4), Real(a, 5));), 6, 0},
    {"audio_listener_set_position",
     AUDIO_BUILTIN(Audio_SetListenerPosition(Int(a, 0), Real(a, 1), Real(a, 2), Real(a, 3));), 4, 0},
    {"audio_listener_set_velocity",
     AUDIO_BUILTIN(Audio_SetListenerVelocity(Int(a, 0), Real(a, 1), Real(a, 2), Real(a, 3));), 4, 0},
    {"audio_listener_set_orientation", AUDIO_BUILTIN(Audio_SetListenerOrientation(Int(a, 0), Real(a, 1), Real(a, 2),
                                                     Real(a, 3), Real(a, 4), Real(a, 5), Real(a, 6));), 7, 0},
    {"audio_listener_get_data", AUDIO_REAL(Audio_GetListenerData(Int(a, 0))), 1, 0},
    {"audio_get_listener_count", AUDIO_REAL(Audio_GetListenerCount()), 0, 0},
    {"audio_get_listener_info", AUDIO_REAL(Audio_GetListenerInfo(Int(a, 0))), 1, 0},
    {"audio_get_listener_mask", AUDIO_BUILTIN(SetReal(r, 0); SetMask(r, Audio_GetListenerMask());), 0, 0},
    {"audio_set_listener_mask", AUDIO_BUILTIN(Audio_SetListenerMask(Int(a, 0));), 1, 0},
    {"audio_sound_get_listener_mask", AUDIO_BUILTIN(SetReal(r, 0); SetMask(r, Audio_SoundGetListenerMask(Int(a, 0)));), 1, 0},
    {"audio_sound_set_listener_mask", AUDIO_BUILTIN(Audio_SoundSetListenerMask(Int(a, 0), Int(a, 1));), 2, 0},
    {"audio_emitter_get_listener_mask",
     AUDIO_BUILTIN(SetReal(r, 0); SetMask(r, Audio_EmitterGetListenerMask(Int(a, 0)));), 1, 0},
    {"audio_emitter_set_listener_mask", AUDIO_BUILTIN(Audio_EmitterSetListenerMask(Int(a, 0), Int(a, 1));), 2, 0},
    {"audio_emitter_create", AUDIO_REAL(Audio_CreateEmitter()), 0, 0},
    {"audio_emitter_free", AUDIO_BUILTIN(Audio_EmitterFree(Int(a, 0));), 1, 0},
    {"audio_emitter_exists", AUDIO_REAL(Audio_EmitterExists(Int(a, 0))), 1, 0},
    {"audio_emitter_position", AUDIO_BUILTIN(Audio_EmitterPosition(Int(a, 0), Real(a, 1), Real(a, 2), Real(a, 3));), 4, 0},
    {"audio_emitter_velocity", AUDIO_BUILTIN(Audio_EmitterVelocity(Int(a, 0), Real(a, 1), Real(a, 2), Real(a, 3));), 4, 0},
    {"audio_emitter_get_x", AUDIO_REAL(EmitterPositionPart(a, 0)), 1, 0},
    {"audio_emitter_get_y", AUDIO_REAL(EmitterPositionPart(a, 1)), 1, 0},
    {"audio_emitter_get_z", AUDIO_REAL(EmitterPositionPart(a, 2)), 1, 0},
    {"audio_emitter_get_vx", AUDIO_REAL(EmitterVelocityPart(a, 0)), 1, 0},
    {"audio_emitter_get_vy", AUDIO_REAL(EmitterVelocityPart(a, 1)), 1, 0},
    {"audio_emitter_get_vz", AUDIO_REAL(EmitterVelocityPart(a, 2)), 1, 0},
    {"audio_emitter_gain", AUDIO_BUILTIN(Audio_EmitterGain(Int(a, 0), Real(a, 1));), 2, 0},
    {"audio_emitter_pitch", AUDIO_BUILTIN(Audio_EmitterPitch(Int(a, 0), Real(a, 1));), 2, 0},
    {"audio_emitter_get_gain", AUDIO_REAL(Audio_EmitterGetGain(Int(a, 0))), 1, 0},
    {"audio_emitter_get_pitch", AUDIO_REAL(Audio_EmitterGetPitch(Int(a, 0))), 1, 0},
    {"audio_emitter_falloff", AUDIO_BUILTIN(Audio_EmitterFalloff(Int(a, 0), Real(a, 1), Real(a, 2), Real(a, 3));), 4, 0},
    {"audio_falloff_set_model", AUDIO_BUILTIN(Audio_SetFalloffModel(Int(a, 0));), 1, 0},
};

} // namespace

// Like the other families, this has to run before scripts can use the names.
void InitAudioSpatialFunctions() { Code_Function_AddTable(kSpatialBuiltins); }
