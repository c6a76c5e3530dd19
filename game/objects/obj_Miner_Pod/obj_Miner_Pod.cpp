// The miner pod: its set-up, the order of its step events, damage through its shield, death into a wreck,
// drawing and clean-up.
#include "game/objects/obj_Miner_Pod/MinerPod.h"

#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Carries the pod through each step in a fixed order: Begin Step moves its hit point and pins it
// during a pause, Step runs motion, facing and gun, and End Step settles the damage gathered so
// far. Draw does more than paint, since it counts down the hit tint, shield glow and muzzle flash
// and starts the sidestep of a charged power shot. Death only clears IS_ALIVE and leaves a wreck;
// the instance stays until its "dead" animation has ended, and Destroy then frees what Create
// allocated.
VARIABLES(DODGING, FLIP_CHECK, FREE, GUN_ON, GUN_READY, HAS_POWER_SHOT, HAS_SHIELD, IS_ALIVE, MUZZLE_FLASH, PATH_SET,
          PAUSED, PAUSE_SET, POWER_CHARGE, POWER_SHOT, SHIELD_ON, STATE, STUCK, bone_map, buf2_x, buf2_y, buf_x,
          buf_y, bullet_type, burst_count, burst_num, burst_rate, child_damage, circ_x, circ_y, col_check_dist,
          col_check_rate, col_check_size, cur_move_x, cur_move_y, dead_pulse_x, dead_pulse_y, dead_sprite,
          dead_type, defend_point, dodge_count, dodge_limit, dodge_speed, dodge_x, dodge_y, drone_path, drone_speed,
          face_dir, falloff, fire_range, fire_rate, fire_spread, formation_position, hit, hit_count, hit_point,
          hit_time, last_velocity_x, last_velocity_y, last_x, last_y, light, move_pos, muzzle_count, muzzle_limit,
          my_damage, my_health, my_sound, parent, parsys_above, parsys_deep, part_Shrapnel_Ship, part_Thrust_Player,
          pause_x, pause_y, pemitt_above, pemitt_thrust, player_pos_x, player_pos_y, power_bullet, power_chance,
          power_charge_sprite, power_image, power_max, range, rate, red_list, s_emit, shield_alpha, shield_power,
          skin, spawn_List, target_radius, target_x, target_y, tunnel_list, tunnel_target_list, turret_sprite);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
void PlayOnEmitter(const Value& sound) { audio_play_sound_on(s_emit, sound, false, 100); }
FILE_LOCAL_END;

EVENT(obj_Miner_Pod, Create)
{
    FREE = 0;
    STATE = 0;
    GUN_ON = 1;
    STUCK = 0;
    skin = irandom(9);
    skeleton_skin_set(string(skin));
    skeleton_animation_set("alive");
    IS_ALIVE = 1;
    drone_path = 0;
    drone_speed = 5;
    target_x = 0;
    target_y = 0;
    my_health = 7;
    my_damage = 0;
    hit = 0;
    hit_count = 0;
    hit_time = 6;
    child_damage = 0;
    bone_map = ds_map_create();
    defend_point = noone;
    buf_x = x;
    buf_y = y;
    buf2_x = x;
    buf2_y = y;
    last_x = x;
    last_y = y;
    parent = noone;
    alarm[3] = 1;
    formation_position = -1;
    target_radius = 0;
    cur_move_x = 0;
    cur_move_y = 0;
    move_pos = 0;
    HAS_SHIELD = 0;
    SHIELD_ON = 0;
    shield_alpha = 0;
    shield_power = 7;
    col_check_dist = 64;
    col_check_size = 32;
    col_check_rate = room_speed * 0.5;
    alarm[4] = col_check_rate;
    hit_point = instance_create(x, y, obj_Hit_Point_32);
    // The hit point is a separate instance that knows its pod through parent. Begin Step moves it
    // along, and the death branch in End Step destroys it.
    of(hit_point)[parent] = id;
    bullet_type = 526;
    dead_sprite = noone;
    dead_type = 504;
    last_velocity_x = 0;
    last_velocity_y = 0;
    dead_pulse_x = 0;
    dead_pulse_y = 0;
    face_dir = 0;
    pemitt_thrust = part_emitter_create(global.parsys_deep);
    pemitt_above = part_emitter_create(global.parsys_above);
    fire_rate = 60;
    burst_count = 0;
    burst_rate = 10;
    burst_num = 3;
    fire_range = 500;
    FLIP_CHECK = 1;
    fire_spread = 25;
    PATH_SET = 0;
    GUN_READY = 0;
    // The first shot waits a random 0 to 3 seconds in tenths, plus one step, so pods created
    // together do not all open fire at once. At a room speed of 60 that is 1 to 181 steps.
    alarm[8] = room_speed * irandom(30) * 0.1 + 1;
    power_charge_sprite = 684;
    circ_x = 0;
    circ_y = 0;
    PAUSE_SET = 0;
    pause_x = 0;
    pause_y = 0;
    ds_list_add(global.red_list, id);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    // 40 percent of the range: 120 of 300. The emitter takes it as the reference distance and
    // range as the maximum.
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    switch (static_cast<int>(irandom(3).Real())) {
    case 0: my_sound = 78; break;
    case 1: my_sound = 79; break;
    case 2: my_sound = 80; break;
    // The roll is 0 to 3, so this is the case for 3.
    default: my_sound = 81; break;
    }
    MUZZLE_FLASH = 0;
    muzzle_count = 0;
    muzzle_limit = 2;
    dodge_x = x;
    dodge_y = y;
    dodge_count = 0;
    dodge_limit = room_speed * 0.5;
    dodge_speed = 5;
    DODGING = 0;
    POWER_SHOT = 0;
    HAS_POWER_SHOT = 1;
    power_image = 0;
    // The charge frame at which Draw starts the sidestep. It must stay below 10, as the charge
    // picture later loops between 10 and 11.
    power_max = 9;
    POWER_CHARGE = 0;
    power_bullet = 528;
    power_chance = 6;
    // Empties the skeleton's turret slot, because Draw paints turret_sprite itself, turned towards
    // the ship.
    skeleton_attachment_set("Turret", -1);
    turret_sprite = 675;
    tunnel_list = ds_list_create();
    tunnel_target_list = ds_priority_create();
    // Inside the block id is the tunnel and other is this pod, so the pod's list collects the
    // tunnels that exist at this moment.
    WITH(obj_Pod_Tunnel) { ds_list_add(other.tunnel_list, id); }
}

// Emitters, maps, lists and priority queues are not released with the instance, so each one made
// in Create is given back here.
EVENT(obj_Miner_Pod, Destroy)
{
    part_emitter_destroy(global.parsys_deep, pemitt_thrust);
    part_emitter_destroy(global.parsys_above, pemitt_above);
    ds_map_destroy(bone_map);
    audio_emitter_free(s_emit);
    ds_list_destroy(tunnel_list);
    ds_priority_destroy(tunnel_target_list);
}

EVENT(obj_Miner_Pod, Alarm, 1) {}

EVENT(obj_Miner_Pod, Alarm, 6)
{
    Value surface = surface_create(sprite_width, sprite_height);
    surface_set_target(surface);
    draw_self();
    surface_reset_target();
    dead_sprite = sprite_create_from_surface(surface, 0, 0, sprite_width, sprite_height, false, false, sprite_xoffset, sprite_yoffset);
    surface_free(surface);
}

EVENT(obj_Miner_Pod, Begin_Step)
{
    if (FREE && formation_position != -1) miner_pod::StateSwitch();
    if (IS_ALIVE && instance_exists(hit_point)) {
        of(hit_point)[phy_position_x] = x;
        of(hit_point)[phy_position_y] = y;
    }
    // PAUSE_SET lets the position be stored only on the first paused step. The block below then
    // puts the pod back on that same spot each step, whatever physics did to it.
    if (global.PAUSED && !PAUSE_SET) {
        pause_x = phy_position_x;
        pause_y = phy_position_y;
        PAUSE_SET = 1;
    }
    if (global.PAUSED) {
        phy_position_x = pause_x;
        phy_position_y = pause_y;
        // The path would otherwise keep advancing through the pause; drone_speed is restored on
        // the first step after it.
        path_speed = 0;
    }
    if (!global.PAUSED && PAUSE_SET) {
        PAUSE_SET = 0;
        path_speed = drone_speed;
    }
    if (IS_ALIVE && !global.PAUSED) {
        part_emitter_region(global.parsys_deep, pemitt_thrust, x - 2, x + 2, y - 2, y + 2, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_deep, pemitt_thrust, global.part_Thrust_Player, 12);
    }
}

EVENT(obj_Miner_Pod, Step)
{
    if (IS_ALIVE && !global.PAUSED) {
        // STATE is read once, so when DodgeMotion ends the dodge and resets it, the second test
        // still sees 9.
        int state = static_cast<int>(STATE.Real());
        if (state == 9) miner_pod::DodgeMotion();
        if (state == 2) miner_pod::Hover();
    }
    miner_pod::Facing();
    // Also called for a dead or paused pod; GunDecision makes those checks itself.
    miner_pod::GunDecision();
    audio_emitter_position(s_emit, x, y, 0);
    miner_pod::History();
}

EVENT(obj_Miner_Pod, End_Step)
{
    if (child_damage > 0) {
        // Damage left in child_damage replaces my_damage rather than adding to it.
        my_damage = child_damage;
        child_damage = 0;
    }
    if (my_damage > 0 && FREE) {
        if (HAS_SHIELD && shield_power > 0) {
            // The full damage is kept in d because my_damage is overwritten before the shield is
            // charged. With shield 7, a hit of 3 leaves the shield at 4 and my_damage at -4, so
            // health is untouched; a hit of 10 leaves the shield at -3 and takes 3 from health.
            Value d = my_damage;
            my_damage = d - shield_power;
            shield_power = shield_power - d;
            SHIELD_ON = 1;
            shield_alpha = 1;
            PlayOnEmitter(89);
        }
        if (my_damage > 0) {
            my_health -= my_damage;
            hit = 1;
            hit_count = hit_time;
        }
        // A hit that the shield absorbs whole still sets off a dodge, but not while one is under
        // way.
        if (!DODGING) {
            event_user(0);
            DODGING = 1;
        }
    }
    // Cleared on every step, so damage that arrives while FREE is 0 is dropped, not saved up.
    my_damage = 0;
    // The IS_ALIVE test makes this run once, though health stays at or below zero afterwards.
    if (my_health <= 0 && IS_ALIVE) {
        PlayOnEmitter(93);
        show_debug_message("Drone Turret dead");
        GUN_ON = 0;
        IS_ALIVE = 0;
        WITH(hit_point) { instance_destroy(); }
        // Within the next block id means the parent, so the pod's own id is saved first. With
        // parent at noone the block does not run.
        Value me = id;
        WITH(parent) { ds_list_delete(spawn_List, ds_list_find_index(spawn_List, me)); }
        light = instance_create(x, y, obj_Explo_Med_1_Light);
        of(light)[image_xscale] = 2;
        of(light)[image_yscale] = 2;
        part_emitter_region(global.parsys_above, pemitt_above, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_above, pemitt_above, global.part_Shrapnel_Ship, 5);
        Value wreck = instance_create(x, y, dead_type);
        of(wreck)[phy_rotation] = face_dir;
        of(wreck)[image_xscale] = image_xscale;
        // This velocity was stored at the end of the previous step, as the update comes after this
        // branch. The pulse is held in instance variables so the wreck can read it through other.
        dead_pulse_x = last_velocity_x * 10;
        dead_pulse_y = last_velocity_y * 10;
        WITH(wreck) { physics_apply_impulse(x, y, other.dead_pulse_x, other.dead_pulse_y); }
    }
    last_velocity_x = phy_linear_velocity_x;
    last_velocity_y = phy_linear_velocity_y;
}

EVENT(obj_Miner_Pod, Animation_End)
{
    // A pod that dies first finishes its "alive" animation, then plays "dead" once; this test
    // removes it when that ends.
    if (skeleton_animation_get() == "dead") instance_destroy();
    skeleton_animation_set(IS_ALIVE ? "alive" : "dead");
}

EVENT(obj_Miner_Pod, Animation_Update) {}
EVENT(obj_Miner_Pod, Draw_GUI) {}
EVENT(obj_Miner_Pod, Draw_End) {}

EVENT(obj_Miner_Pod, Draw)
{
    draw_shadow();
    // GameMaker keeps red in the low byte, so 255 is pure red and 16777215 is white, meaning no
    // tint.
    image_blend = hit ? 255 : 16777215;
    draw_self();
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
    if (SHIELD_ON && IS_ALIVE) {
        draw_sprite_ext(spr_Ai_Shield, -1, x, y, 1, 1, 0, 16777215, shield_alpha);
        // Losing a tenth per draw, the glow falls from 1 to about 0.19 after 16 draws, and the
        // test below then switches it off.
        shield_alpha = shield_alpha * 0.9;
    }
    if (shield_alpha <= 0.2) SHIELD_ON = 0;
    if (IS_ALIVE) {
        Value a = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        draw_sprite_ext(turret_sprite, -1, x, y, 1, 1, a, 16777215, 1);
    }
    if (MUZZLE_FLASH) {
        muzzle_count += 1;
        // With muzzle_limit 2 the flash shows for three draws, since the third resets the counter
        // but still paints.
        if (muzzle_count > muzzle_limit) {
            MUZZLE_FLASH = 0;
            muzzle_count = 0;
        }
        Value a = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        draw_sprite_ext(spr_Muzzle_Flash_Ai, 0, x + lengthdir_x(10, a), y + lengthdir_y(10, a), 1, 1, a - 90, 16777215, 1);
    }
    if (IS_ALIVE && POWER_SHOT) {
        draw_sprite(power_charge_sprite, power_image, x, y);
        power_image += 1;
        if (power_image >= 12) power_image = 10;
        // Reached once per charge, on the ninth draw from frame 0. If a dodge is already running
        // no second one starts, and the end of that dodge fires the shot.
        if (power_image == power_max && POWER_CHARGE) {
            POWER_CHARGE = 0;
            if (!DODGING) {
                event_user(0);
                DODGING = 1;
            }
        }
    }
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Miner_Pod, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
