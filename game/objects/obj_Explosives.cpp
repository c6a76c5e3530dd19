// The demolition charge: cargo that a bomb target arms through user event 0; armed, it counts down on
// its timer sprite, a frame a Draw, and then removes itself.
#include "game/kit/Kit.h"
#include "game/objects/ObjectiveCargo.h"

VARIABLES(ACTIVE, ALIVE, AM_OBJ, DRAW_TIMER, OBJ_CURRENT, bomb_count, bomb_inc, bomb_time, connected,
          damage_delay, damage_delay_base, num_leak, p_dist, parsys_below, pemitt, picked_up, primary_target,
          start_x, start_y, target, waypoint);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
using namespace objective_cargo;
FILE_LOCAL_END;

EVENT(obj_Explosives, Create)
{
    event_inherited();
    connected = 0;
    waypoint = instance_nearest(x, y, obj_WayPoint);
    picked_up = 0;
    AM_OBJ = 0;
    start_x = x;
    start_y = y;
    MakeHookPoint(21);
    Leaks(48);
    p_dist = 10;
    num_leak = 0;
    RestHere();
    connected = 0;
    damage_delay_base = 90;
    damage_delay = damage_delay_base;
    pemitt = part_emitter_create(global.parsys_below);
    OBJ_CURRENT = 1;
    ALIVE = 1;
    ACTIVE = 0;
    target = ds_queue_create();
    primary_target = noone;
    bomb_time = 2 * room_speed;
    bomb_count = bomb_time + 2;
    bomb_inc = bomb_time / 16;
    DRAW_TIMER = 0;
}

EVENT(obj_Explosives, Collision_obj_Ai_Parent, 0) {}
EVENT(obj_Explosives, Collision_obj_Player, 0) {}
EVENT(obj_Explosives, Collision_obj_Blockout_Col_Parent, 0) {}

// Armed by a bomb target.
EVENT(obj_Explosives, User, 0) { DRAW_TIMER = 1; }

EVENT(obj_Explosives, Draw)
{
    draw_shadow();
    draw_self();
    if (DRAW_TIMER > 0.5) {
        Value n = IntDiv(bomb_count, bomb_inc) + 1;
        if (bomb_count == 0) n = 0;
        draw_sprite(spr_Explo_Timer, n, x, y);
        bomb_count = bomb_count - 1;
        if (bomb_count < 0) instance_destroy();
    }
}
