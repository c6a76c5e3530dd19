// The miners' headquarters: a static target with a health bar and a blinking light on its "light" bone;
// destroyed it stays as a smoking wreck, leaves the radar and the objective lists, sends its radio lines
// and signals its targets.
#include "game/kit/Kit.h"
#include "game/objects/WreckSmoke.h"

// Takes damage in End Step until health runs out, then turns into a wreck instead of destroying
// itself. Because the instance lives on, it can still smoke each step, send its radio lines
// through alarm 10 and signal its targets through alarm 1. ALIVE ties the events together: it
// stops further damage, hides the health bar and steers the animation towards "dead".
VARIABLES(ALIVE, AM_OBJ, CAN_TRIGGER, PARTICLES, PARTICLE_OMEGA, PAUSED, blue_list, bone_map, current_tip,
          hbar_height, hbar_inc, hbar_width, hit, hx, hy, light, light_col, local_head_data, local_text_data,
          my_damage, my_health, oh_offest_x, oh_offest_y, oh_type, parsys_above, parsys_below, pemitt_smoke_front,
          pemitt_smoke_rear, target, temp_target);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Objective_Miners_HQ, Create)
{
    my_health = 30;
    my_damage = 0;
    hit = 0;
    ALIVE = 1;
    AM_OBJ = 0;
    pemitt_smoke_front = part_emitter_create(global.parsys_above);
    pemitt_smoke_rear = part_emitter_create(global.parsys_below);
    PARTICLE_OMEGA = 1;
    PARTICLES = 0;
    target = ds_queue_create();
    light = -4;
    light_col = 0;
    // The delay lets an object that inherits this Create set light_col afterwards; the observation
    // post sets 1 and so gets the red light.
    alarm[5] = 10;
    bone_map = ds_map_create();
    CAN_TRIGGER = 1;
    local_text_data = ds_queue_create();
    local_head_data = ds_queue_create();
    // Each text is queued together with its head, so entry n of one queue belongs to entry n of
    // the other; add or remove them in pairs.
    ds_queue_enqueue(local_text_data, "Command Centre destroyed.");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Good work Rezuzad Vexa.");
    ds_queue_enqueue(local_head_data, "Zuvaz");
    oh_offest_x = 0;
    oh_offest_y = -16;
    oh_type = 0;
    ds_list_add(global.blue_list, id);
}

EVENT(obj_Objective_Miners_HQ, Destroy) {}
EVENT(obj_Objective_Miners_HQ, Alarm, 0) {}

EVENT(obj_Objective_Miners_HQ, Room_Start)
{
    if (AM_OBJ) {
        arw_add(id);
        obj_add(id);
    }
    hbar_width = 42;
    hbar_height = 6;
    // Pixels per health point: 42 / 30 = 1.4, so 10 health left draws a bar 14 pixels wide. Health
    // must not be zero here.
    hbar_inc = hbar_width / my_health;
    hx = phy_com_x - hbar_width * 0.5;
    hy = bbox_bottom + 6;
}

EVENT(obj_Objective_Miners_HQ, Alarm, 5)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("light", bone_map);
    // A skeleton without the bone puts the light at the origin.
    Value wx = ds_map_find_value(bone_map, "worldX"), wy = ds_map_find_value(bone_map, "worldY");
    Value lx = x + (is_real(wx) ? wx : Value(0));
    Value ly = y + (is_real(wy) ? wy : Value(0));
    switch (light_col.Int()) {
    case 1: light = instance_create(lx, ly, obj_Blink_Red); break;
    case 2: light = instance_create(lx, ly, obj_Blink_Green); break;
    case 3: light = instance_create(lx, ly, obj_Blink_Blue); break;
    default: light = instance_create(lx, ly, obj_Blink_Yellow); break;
    }
}

EVENT(obj_Objective_Miners_HQ, Alarm, 10) { wreck_smoke::RadioLines(); }

EVENT(obj_Objective_Miners_HQ, Alarm, 1)
{
    // Dequeuing removes entries, so the loop empties a copy and target keeps its list.
    Value queue = ds_queue_create();
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        SignalAlarm(temp_target, 10, 1);
    }
    ds_queue_destroy(queue);
}

EVENT(obj_Objective_Miners_HQ, End_Step)
{
    image_speed = global.PAUSED ? 0 : 1;
    if (my_damage > 0 && ALIVE) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
    }
    if (my_health <= 0 && ALIVE) {
        // Cleared first thing, so this block runs once although health stays at or below zero on
        // later steps.
        ALIVE = 0;
        PARTICLES = 1;
        if (light != noone) WITH(light) { instance_destroy(); }
        alarm[10] = 1;
        if (ds_queue_size(target) > 0) alarm[1] = 1;
        ds_list_delete(global.blue_list, ds_list_find_index(global.blue_list, id));
        if (AM_OBJ) {
            obj_del(id);
            arw_del(id);
            // The pause menu may not be in the room: its tip then stays.
            if (instance_exists(obj_Pause_Menu)) of(obj_Pause_Menu)[current_tip] += 1;
        }
    }
    if (PARTICLES) wreck_smoke::Smoke(bbox_left, bbox_right, bbox_bottom - 23, bbox_bottom - 14);
}

EVENT(obj_Objective_Miners_HQ, Collision, obj_Player) {}
EVENT(obj_Objective_Miners_HQ, Collision, obj_Blockout_Col_Parent) {}

EVENT(obj_Objective_Miners_HQ, Animation_End)
{
    if (ALIVE == 0) {
        // The change waits for the running animation to end: "alive" is followed by "die" once,
        // and after that "dead" repeats.
        skeleton_animation_set(skeleton_animation_get() == "alive" ? "die" : "dead");
    } else {
        skeleton_animation_set("alive");
    }
}

EVENT(obj_Objective_Miners_HQ, Draw_End)
{
    if (!ALIVE) return;
    // Colours are in blue-green-red order: 255 is red and 65280 green. The red bar is drawn at
    // full width first, so the part that the green one leaves uncovered shows the lost health.
    draw_set_colour(255);
    draw_rectangle(hx, hy, hx + hbar_width, hy - hbar_height, false);
    draw_set_colour(65280);
    draw_rectangle(hx, hy, hx + my_health * hbar_inc, hy - hbar_height, false);
}

EVENT(obj_Objective_Miners_HQ, Draw)
{
    if (hit) {
        // A hit tints the sprite red for a single draw; the next one without a hit goes back to
        // white, which is no tint.
        image_blend = 255;
        hit = 0;
    } else {
        image_blend = 16777215;
    }
    draw_self();
}
