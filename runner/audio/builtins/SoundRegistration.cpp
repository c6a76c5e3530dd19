// The "Sound.." registration step.
#include "runner/audio/builtins/AudioBuiltinSupport.h"
#include "runner/audio/builtins/SoundBuiltins.h"

void InitSoundFunctions()
{
    InitAudioPlaybackFunctions();
    InitAudioSpatialFunctions();
    InitAudioGroupFunctions();
}
