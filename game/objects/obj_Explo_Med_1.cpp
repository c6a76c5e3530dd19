// The medium explosion: a skeleton-animated blast with its own sound that adds its light a step later,
// hides when its animation ends and stays two seconds more so that the sound plays out.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(s_emit);
SCRIPTS(setup_audio);

EVENT(obj_Explo_Med_1, Create)
{
    alarm[0] = 1;
    setup_audio(400, 1);
    audio_play_sound_on(s_emit, snd_Explosion_Bomb, false, 12);
}

EVENT(obj_Explo_Med_1, Alarm, 0)
{
    Value light = instance_create(x, y, obj_Explo_Med_1_Light);
    of(light)[image_xscale] = 3 * image_xscale;
    of(light)[image_yscale] = 3 * image_yscale;
}

// The hidden explosion's animation goes on looping: only its first end starts the two seconds, else an
// animation shorter than that would put the end off for ever.
EVENT(obj_Explo_Med_1, Animation_End)
{
    if (!visible) return;
    visible = false;
    alarm[1] = room_speed * 2;
}

EVENT(obj_Explo_Med_1, Alarm, 1) { instance_destroy(); }

EVENT(obj_Explo_Med_1, Destroy) { audio_emitter_free(s_emit); }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Explo_Med_1, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
