// A capital ship turret's bullet: hurts the enemy bodies it strikes and explodes on solids and machine
// parts, leaving a small explosion.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(EXP_ON, HIT_DIRT, buf_x, buf_y, bullet_damage, exp_type, falloff, last_x, last_y, my_damage, my_sound,
          parsys_below, pemitt, range, rate, s_emit, sound_impact);
SCRIPTS(add_red_glow);

EVENT(obj_Cap_Bullet, Create)
{
    phy_bullet = 1;
    bullet_damage = 1;
    exp_type = 596;
    pemitt = part_emitter_create(global.parsys_below);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    my_sound = -4;
    sound_impact = 90;
    last_x = x;
    buf_x = x;
    last_y = y;
    buf_y = y;
    EXP_ON = 1;
    HIT_DIRT = 0;
}

DENSE_EVENT(obj_Cap_Bullet, End_Step, last_x, buf_x, last_y, buf_y, x, y)
{
    last_x = buf_x;
    buf_x = x;
    last_y = buf_y;
    buf_y = y;
}

EVENT(obj_Cap_Bullet, Collision, obj_Ai_Col_Parent)
{
    EXP_ON = 1;
    other.my_damage += bullet_damage;
    instance_destroy();
}

EVENT(obj_Cap_Bullet, Collision, obj_Anim_Col_Parent)
{
    EXP_ON = 1;
    instance_destroy();
}

EVENT(obj_Cap_Bullet, Collision, obj_Blockout_Col_Parent)
{
    HIT_DIRT = 1;
    EXP_ON = 1;
    audio_play_sound_on(s_emit, sound_impact, false, 15);
    instance_destroy();
}

EVENT(obj_Cap_Bullet, Outside_Room) { action_kill_object(); }

EVENT(obj_Cap_Bullet, Draw)
{
    add_red_glow(2.5);
    draw_self();
}

EVENT(obj_Cap_Bullet, Destroy)
{
    part_emitter_destroy(global.parsys_below, pemitt);
    if (EXP_ON) instance_create(x, y, exp_type);
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Cap_Bullet, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
