// A sparkle shot with a gun round's trail and debris and no impact flash.
#include "game/objects/ShotDebris.h"

#include "game/kit/Kit.h"

VARIABLES(my_sound, parsys_below, pemitt, s_emit);

EVENT(obj_Beam_Laser, Step) { shot::Trail(2); }

EVENT(obj_Beam_Laser, Destroy)
{
    shot::Debris(3);
    part_emitter_destroy(global.parsys_below, pemitt);
    audio_stop_sound(my_sound);
    audio_emitter_free(s_emit);
}
