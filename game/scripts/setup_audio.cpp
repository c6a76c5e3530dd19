// Gives the calling instance a positional sound emitter with an exponential fall-off.
#include "game/kit/Kit.h"

VARIABLES(falloff, my_sound, range, rate, s_emit);

FILE_LOCAL_BEGIN
// The fall-off model audio_falloff_exponent_distance.
constexpr int kFalloffExponentDistance = 5;
FILE_LOCAL_END;

// (range, rate): a range or rate of 0 or less keeps the default 300 or 2.
SCRIPT(setup_audio)
{
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    if (argument[0] > 0) range = argument[0];
    falloff = range * 0.4;
    rate = 2;
    if (argument[1] > 0) rate = argument[1];
    audio_falloff_set_model(kFalloffExponentDistance);
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

// The reference version: a fixed fall-off and sound -4 played on the emitter; the model is left alone.
SCRIPT(audio_reference)
{
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 400;
    falloff = range * 0.4;
    rate = 3;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    my_sound = -4;
    audio_emitter_position(s_emit, x, y, 0);
    audio_play_sound_on(s_emit, my_sound, false, 100);
}
