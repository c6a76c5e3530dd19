// The gun turrets' round: a glowing slug with a spark trail that leaves sparks, an impact flash and an
// impact sound where it ends.
#include "game/objects/ShotDebris.h"

#include "game/kit/Kit.h"
#include "game/objects/ImpactFlash.h"

VARIABLES(ai_impact, imp, impact_num, my_sound, parsys_below, pemitt, s_emit, sound_impact);
SCRIPTS(add_yellow_glow);

EVENT(obj_Bullet, Step) { shot::Trail(2); }

EVENT(obj_Bullet, Draw)
{
    add_yellow_glow(2.5);
    draw_self();
}

// The emitter is not freed here: the impact sound plays out on it, and the impact flash frees it then.
EVENT(obj_Bullet, Destroy)
{
    shot::Debris(3);
    part_emitter_destroy(global.parsys_below, pemitt);
    imp = instance_create(x, y, obj_Bullet_Impact);
    of(imp)[image_angle] = image_angle;
    int64_t impact = static_cast<int64_t>(impact_num.Real());
    if (impact == 0)
        audio_play_sound_on(s_emit, sound_impact, false, 15);
    else if (impact == 1)
        audio_play_sound_on(s_emit, ai_impact, false, 15);
    audio_stop_sound(my_sound);
    Value played = impact == 0 ? Value(sound_impact) : impact == 1 ? Value(ai_impact) : Value(noone);
    impact_flash::HandOver(imp, s_emit, played);
}
