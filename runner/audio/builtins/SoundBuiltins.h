// The "Sound.." registration step: the audio_* built-ins, the older sound_* layer and the CD built-ins.
#pragma once

void InitSoundFunctions();
