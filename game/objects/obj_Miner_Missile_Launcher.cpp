// The miners' missile launcher: keeps one guided missile in flight at a target drawn from its list; when
// destroyed it stays as a smoking wreck and sends its radio lines.
#include "game/objects/MissileLaunch.h"
#include "game/objects/WreckSmoke.h"

// Runs a launcher that waits for alarm 9, then arms itself whenever it has a target and no
// missile. Begin Step decides when to arm, and alarm 0 makes the launch after checking again that
// it still may. End Step takes damage and turns the launcher into a wreck, which keeps running its
// events to smoke and to play its death animation.
VARIABLES(ALIVE, AM_OBJ, AM_ON, CAN_TRIGGER, HAS_MISSILE, IS_ON, PARTICLES, PARTICLE_OMEGA, PAUSED, blue_list,
          gun_x, gun_y, hit, launch_time, local_head_data, local_text_data, missile_type, my_damage, my_health,
          oh_offest_x, oh_offest_y, oh_type, parsys_above, parsys_below, pemitt_smoke_front, pemitt_smoke_rear,
          target_id, way_x, way_y);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Miner_Missile_Launcher, Create)
{
    my_health = 20;
    my_damage = 0;
    hit = 0;
    missile_type = 480;
    AM_OBJ = 0;
    IS_ON = 0;
    HAS_MISSILE = 0;
    // The list starts empty, and Begin Step will not arm until something has been put in it.
    target_id = ds_list_create();
    way_x = 0;
    way_y = 0;
    // Three seconds counted in steps: 180 at a room_speed of 60.
    launch_time = room_speed * 3;
    ALIVE = 1;
    PARTICLES = 0;
    PARTICLE_OMEGA = 1;
    AM_ON = 1;
    gun_x = -12;
    gun_y = -54;
    CAN_TRIGGER = 1;
    // Text and speaker sit in two queues matched only by order, so every line added to one needs
    // its partner in the other.
    local_text_data = ds_queue_create();
    local_head_data = ds_queue_create();
    ds_queue_enqueue(local_text_data, "Missile Launcher destroyed.");
    ds_queue_enqueue(local_head_data, "Vexa");
    ds_queue_enqueue(local_text_data, "Good work Rezuzad Vexa.");
    ds_queue_enqueue(local_head_data, "Zuvaz");
    oh_type = 0;
    oh_offest_x = 0;
    oh_offest_y = 0;
    pemitt_smoke_front = part_emitter_create(global.parsys_above);
    pemitt_smoke_rear = part_emitter_create(global.parsys_below);
    ds_list_add(global.blue_list, id);
}

EVENT(obj_Miner_Missile_Launcher, Destroy)
{
    if (AM_OBJ) {
        obj_del(id);
        arw_del(id);
    }
}

EVENT(obj_Miner_Missile_Launcher, Room_Start)
{
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Miner_Missile_Launcher, Begin_Step)
{
    if (ALIVE.Int() >= 1 && !global.PAUSED && !HAS_MISSILE && IS_ON.Int() >= 1 && !ds_list_empty(target_id))
        missile_launch::Arm();
}

EVENT(obj_Miner_Missile_Launcher, Alarm, 0)
{
    // The launcher may have died or been turned off since the alarm was set; the launch is then
    // dropped, with no retry.
    if (!(ALIVE.Int() >= 1 && AM_ON.Int() >= 1)) return;
    if (global.PAUSED) {
        // A pause only postpones the launch: the alarm looks again every 3 steps until play
        // resumes.
        alarm[0] = 3;
        return;
    }
    missile_launch::Launch(gun_x.Real(), gun_y.Real(), true);
}

// The comms relay sets this same alarm on its trigger_target when destroyed, so a launcher wired
// to one is switched on that way.
EVENT(obj_Miner_Missile_Launcher, Alarm, 9) { IS_ON = 1; }
EVENT(obj_Miner_Missile_Launcher, Alarm, 10) { wreck_smoke::RadioLines(); }

EVENT(obj_Miner_Missile_Launcher, End_Step)
{
    missile_launch::TakeDamage();
    if (my_health <= 0) {
        ALIVE = 0;
        PARTICLES = 1;
        if (AM_OBJ) {
            obj_del(id);
            arw_del(id);
        }
        alarm[10] = 1;
    }
    // Runs after the death check, so the smoke starts in the very step of death. The area is drawn
    // in by 12 pixels on both sides.
    if (PARTICLES.Int() >= 1) wreck_smoke::Smoke(bbox_left + 12, bbox_right - 12, bbox_top, bbox_bottom);
}

EVENT(obj_Miner_Missile_Launcher, Collision, obj_Player) {}
EVENT(obj_Miner_Missile_Launcher, Collision, obj_Blockout_Col_Parent) {}

EVENT(obj_Miner_Missile_Launcher, Animation_End)
{
    Value name = skeleton_animation_get();
    // The change of animation waits for the running cycle to end, so the wreck may show its living
    // pose for a moment.
    if (ALIVE == 0) {
        skeleton_animation_set(name == "die" ? "dead" : "die");
    } else {
        skeleton_animation_set("alive");
    }
}

EVENT(obj_Miner_Missile_Launcher, Draw)
{
    if (hit) {
        image_blend = 255;
        // Cleared by the draw that shows it, so the tint lasts one frame for each time hit is set.
        hit = 0;
    } else {
        image_blend = 16777215;
    }
    draw_self();
}
