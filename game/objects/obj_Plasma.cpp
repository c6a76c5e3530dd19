// The pulse-laser turret's bolt: a small disc that lives 90 steps and leaves a pink spark where it ends.
#include "game/kit/Kit.h"

VARIABLES(IS_PLAYER_BULLET, bullet_damage, life_time);
SCRIPTS(add_red_glow);

EVENT(obj_Plasma, Create)
{
    bullet_damage = 5;
    IS_PLAYER_BULLET = 0;
    life_time = 90;
}

EVENT(obj_Plasma, Destroy)
{
    action_set_relative(1);
    action_effect(ef_spark, 0, 0, 0, 8388863, 0);
    action_set_relative(0);
}

EVENT(obj_Plasma, Outside_Room) { action_kill_object(); }

EVENT(obj_Plasma, Draw)
{
    add_red_glow(3);
    draw_self();
}
