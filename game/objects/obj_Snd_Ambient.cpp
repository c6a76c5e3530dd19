// An ambient sound marker: loops its sound from its position, heard louder as the listener comes closer.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(falloff, my_sound, range, rate, s_emit);

EVENT(obj_Snd_Ambient, Create)
{
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    my_sound = 63;
}

EVENT(obj_Snd_Ambient, Room_Start) { audio_play_sound_on(s_emit, my_sound, true, 1); }
// Every voice of the sound stops, this marker's and any other.
// A room change removes it without its Destroy: its sound emitter goes with the room too.
EVENT(obj_Snd_Ambient, Room_End)
{
    audio_stop_sound(my_sound);
    s_emit = owned::FreeSoundEmitter(s_emit);
}
EVENT(obj_Snd_Ambient, Destroy) { audio_emitter_free(s_emit); }
