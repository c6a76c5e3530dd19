// The power node: feeds its targets with signals. Powered it stands "on" with a hit point and a health
// bar, and at 0 health explodes, smokes and sends the on signal; unpowered it blinks red until a power
// cell powers it, which sends the off signal and meets its objective.
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"
#include "game/objects/TriggerSignals.h"
#include "game/objects/OwnedHandles.h"

#include <cmath>

VARIABLES(AM_OBJ, CAN_DAMAGE, HAS_POWER, IS_DEAD, LIGHT_ON, PAUSED, PIVOT, STATE, child_damage, hbar_height, hbar_inc,
          hbar_width, health_max, hit, hit_count, hit_point, hit_time, hx, hy, light, light_x, light_y, my_damage,
          my_health, next_target, oh_offest_x, oh_offest_y, oh_type, parent, parsys_above, parsys_below,
          part_Puff_Smoke, part_Smoke_Block, pemitt_smoke_front, pemitt_smoke_rear, player_Damage,
          primary_objective, smoke_out, smoke_rate, target);
SCRIPTS(arw_add, arw_del, draw_shadow, obj_add, obj_del);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

EVENT(obj_Power, Create)
{
    player_Damage = 0;
    my_health = 15;
    health_max = my_health;
    hit = 0;
    AM_OBJ = 0;
    target = ds_queue_create();
    HAS_POWER = 1;
    IS_DEAD = 0;
    STATE = 1;
    hit_point = -4;
    child_damage = 0;
    my_damage = 0;
    CAN_DAMAGE = 1;
    next_target = -4;
    pemitt_smoke_front = part_emitter_create(global.parsys_above);
    pemitt_smoke_rear = part_emitter_create(global.parsys_below);
    light_x = x;
    light_y = y;
    LIGHT_ON = 0;
    PIVOT = 0;
    parent = -4;
    hit_count = 0;
    hit_time = 6;
    smoke_out = 0;
    smoke_rate = 10;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
    hbar_width = 42;
    hbar_height = 6;
    hbar_inc = hbar_width / health_max;
    hx = x + lengthdir_x(14, image_angle + 270);
    hy = y + lengthdir_y(14, image_angle + 270);
    hx -= hbar_width * 0.5;
}

EVENT(obj_Power, Destroy)
{
    part_emitter_destroy(global.parsys_above, pemitt_smoke_front);
    part_emitter_destroy(global.parsys_below, pemitt_smoke_rear);
    ds_queue_destroy(target);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Power, Room_End)
{
    target = owned::FreeQueue(target);
}

EVENT(obj_Power, Room_Start)
{
    event_user(1);
    if (AM_OBJ > 0.5) {
        obj_add(id);
        arw_add(id);
    }
}

// The starting look; a node on a pivot waits for its pivot.
EVENT(obj_Power, User, 1)
{
    if (PIVOT > 0.5) return;
    if (HAS_POWER > 0.5) {
        skeleton_animation_set("on");
        alarm[0] = 1;
    } else {
        event_user(0);
    }
}

EVENT(obj_Power, User, 0)
{
    skeleton_animation_set("no_power");
    light_x = lengthdir_x(30, image_angle + 90);
    light_y = lengthdir_y(30, image_angle + 90);
    light = instance_create(x + light_x, y + light_y, obj_Blink_Red);
    LIGHT_ON = 1;
}

EVENT(obj_Power, Alarm, 0)
{
    hit_point = instance_create(x + lengthdir_x(17, image_angle + 90), y + lengthdir_y(17, image_angle + 90), obj_Hit_Point_16);
    of(hit_point)[parent] = id;
    if (next_target != -4) global.primary_objective = next_target;
    LIGHT_ON = 0;
}

EVENT(obj_Power, Alarm, 10) { trigger_signals::SignalTargets(10); }

EVENT(obj_Power, Alarm, 9)
{
    trigger_signals::SignalTargets(9);
    if (AM_OBJ > 0.5) {
        obj_del(id);
        arw_del(id);
    }
}

EVENT(obj_Power, Step)
{
    PauseFreeze();
    if (CAN_DAMAGE > 0.5) {
        my_damage = 0;
        if (child_damage > 0) {
            my_health -= child_damage;
            child_damage = 0;
            hit = 1;
            hit_count = hit_time;
        }
        if (my_health <= 0 && !(IS_DEAD > 0.5)) {
            IS_DEAD = 1;
            if (hit_point != -4) {
                WITH(hit_point) { instance_destroy(); }
            }
            alarm[10] = 1;
        }
    }
    if (IS_DEAD > 0.5) {
        if (std::fmod(smoke_out.Real(), smoke_rate.Real()) == 0) {
            part_type_direction(global.part_Puff_Smoke, image_angle + 90, image_angle + 90, 0, 0);
            part_type_orientation(global.part_Puff_Smoke, image_angle, image_angle, 0, 0, 0);
            part_emitter_region(global.parsys_above, pemitt_smoke_front, bbox_left, bbox_right, bbox_bottom - 4, bbox_bottom - 4,
                                ps_shape_line, ps_distr_linear);
            part_emitter_burst(global.parsys_above, pemitt_smoke_front, global.part_Puff_Smoke, 1);
        }
        smoke_out += 1;
        part_emitter_region(global.parsys_below, pemitt_smoke_rear, bbox_left, bbox_right, bbox_bottom - 4, bbox_bottom - 4,
                            ps_shape_line, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt_smoke_rear, global.part_Smoke_Block, 2);
    }
}

// Empty: the ship, crates and hostages collide with the node's body.
EVENT(obj_Power, Collision, obj_Player) {}
EVENT(obj_Power, Collision, obj_Crate) {}
EVENT(obj_Power, Collision, obj_Hostage) {}

// Changes of power or death show at the end of the running loop.
EVENT(obj_Power, Animation_End)
{
    Value ended = skeleton_animation_get();
    if (ended == "on" || ended == "off" || ended == "no_power") {
        if (IS_DEAD > 0.5)
            skeleton_animation_set("explode");
        else if (HAS_POWER > 0.5)
            skeleton_animation_set("on");
        else
            skeleton_animation_set("no_power");
    } else if (ended == "explode" || ended == "dead") {
        skeleton_animation_set("dead");
    }
}

// The flash counts down in every drawn frame; the bar keeps its red background once the node is dead.
EVENT(obj_Power, Draw)
{
    draw_shadow();
    image_blend = hit > 0.5 ? 255 : 16777215;
    draw_self();
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
    if (HAS_POWER >= 1 && CAN_DAMAGE >= 1) {
        draw_set_colour(255);
        draw_rectangle(hx, hy, hx + hbar_width, hy - hbar_height, false);
        if (!(IS_DEAD > 0.5)) {
            draw_set_colour(65280);
            draw_rectangle(hx, hy, hx + my_health * hbar_inc, hy - hbar_height, false);
        }
    }
}
