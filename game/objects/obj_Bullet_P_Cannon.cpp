// The cannon turret's shell: twice a gun round's damage, its trail and debris, no impact sound.
#include "game/objects/ShotDebris.h"

#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(bullet_damage, imp, my_sound, parsys_below, pemitt, s_emit);
SCRIPTS(add_yellow_glow);

EVENT(obj_Bullet_P_Cannon, Create)
{
    event_inherited();
    bullet_damage = 4;
}

EVENT(obj_Bullet_P_Cannon, Step) { shot::Trail(2); }

EVENT(obj_Bullet_P_Cannon, Draw)
{
    add_yellow_glow(2.5);
    draw_self();
}

EVENT(obj_Bullet_P_Cannon, Destroy)
{
    shot::Debris(3);
    part_emitter_destroy(global.parsys_below, pemitt);
    imp = instance_create(x, y, obj_Bullet_Impact);
    of(imp)[image_angle] = image_angle;
    audio_stop_sound(my_sound);
    s_emit = owned::FreeSoundEmitter(s_emit); // no sound plays on it: it goes with the shell
}
