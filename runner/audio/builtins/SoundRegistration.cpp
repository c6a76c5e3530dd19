// The "Sound.." registration step.
#include "runner/audio/builtins/AudioBuiltinSupport.h"
#include "runner/audio/builtins/SoundBuiltins.h"
#include "runner/audio/cd/CdAudio.h"
#include "runner/audio/legacy/LegacySound.h"

// Registers the families without testing g_Audio.disabled, so the audio_* names exist even under
// "-noaudio"; the gate sits in their bodies.
void InitSoundFunctions()
{
    InitAudioPlaybackFunctions();
    InitAudioSpatialFunctions();
    InitAudioGroupFunctions();
    InitLegacySoundFunctions();
    InitCdFunctions();
}
