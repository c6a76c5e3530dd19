// The capital ship gun's invisible slug: tells its gun where it struck a solid, so that the gun draws its
// beam there. It keeps the player shots' countdown and ending, so it starts with their start values.
#include "game/kit/Kit.h"

VARIABLES(DRAW_BEAM, buf_x, buf_y, draw_beam_count, impact_x, impact_y, last_x, last_y, parent);

EVENT(obj_Cap_Ship_Bullet, Create)
{
    // The shots' start values (life, explosion, sounds, emitter) that the events it keeps read.
    event_inherited();
    parent = 0;
    phy_bullet = 1;
    buf_x = x;
    last_x = x;
    buf_y = y;
    last_y = y;
}

DENSE_EVENT(obj_Cap_Ship_Bullet, End_Step, last_x, buf_x, last_y, buf_y, x, y)
{
    last_x = buf_x;
    last_y = buf_y;
    buf_x = x;
    buf_y = y;
}

EVENT(obj_Cap_Ship_Bullet, Collision, obj_Blockout_Col_Parent)
{
    show_debug_message("Beam hit object");
    if (instance_exists(parent)) {
        of(parent)[impact_x] = x + (x - last_x) * 2;
        of(parent)[impact_y] = y + (y - last_y) * 2;
        of(parent)[DRAW_BEAM] = 1;
    }
    instance_destroy();
}

EVENT(obj_Cap_Ship_Bullet, Collision, obj_Ai_Parent)
{
    show_debug_message("Beam hit object");
    if (instance_exists(parent)) {
        of(parent)[impact_x] = x;
        of(parent)[impact_y] = y;
        of(parent)[draw_beam_count] = 100;
    }
    instance_destroy();
}
