// The player's gunship: its Create (armour, player globals, touch pads, hook, bones, emitter, turrets and
// pod), its Step (runaway clamp, explosion push, cargo release, engine sound, death), Destroy, alarms,
// skeleton tracking, re-arming and Draw. The Begin Step, End Step and collisions have files of their own.
#include "game/objects/obj_Player/PlayerShip.h"
#include "game/objects/OwnedHandles.h"

// Builds the ship, runs its per-step upkeep and takes it apart again. Create sets the state that
// the flight, weapon, collision and End Step code share, reads the engine bones, hangs the hook
// below the hull and ends with ArmShip, which needs the bone map and the default arrays to exist.
// Step then handles explosions, cargo and engine sound, and destroys the ship when health runs
// out. Animation_Update keeps turrets, pod and exhausts on the skeleton, using array lengths as
// the number of parts. Sound and particle handles are owned by the ship and have to be released by
// hand.
VARIABLES(BOMB_MSG, CAN_CHASE, CAN_IMPACT, DAMAGE_MSG, DIE_MSG, EASY_DIFF, FIRST_THRUST, FIRST_THRUST_GP,
          GAMEPAD, GAMEPAD_CAM, GAMEPAD_CONTROLS, HAS_SHIELD, IDLE, IMPACT, LOS_TO_PLAYER, MOUSE_L_FIRE,
          MOUSE_R_FIRE, Max_Health, PAUSED, PLAYER_DEAD, PLAYER_FOUND, PLAYER_IN_RANGE,
          PLAYER_POSITION_KNOWN, RUMBLE_ON, STATE, THRUST_ON, blast, blast_count, blast_damage, blast_dx,
          blast_dy, blast_fx, blast_fy, blast_magnitude, bomb_Reload_Count, bomb_Reload_Limit, bone_map,
          boost_thrust, carried_object_id, chain_break, collisionZone, damage, damage_down, damage_factor,
          damage_up, detach, distance_moved, engine_W_x, engine_W_y, engine_x, engine_y, explo, falloff,
          g_player_id, gp_cam_angle, gp_deadzone, gun_target_Angle, hit, hit_count, hit_time, hook_target,
          impact, impact_count, last_velocity_x, last_velocity_y, levelObjective, missile_pod, my_sound,
          objective_num, parsys_above, parsys_below, pemitt_puff, pemitt_thrust, player_active, player_alive,
          player_carrying, player_detach, player_lost, player_pos_x, player_pos_y, player_profile, player_wp,
          range, rate, s_Thrust, s_emit, secondary_num, secondary_string, shield_count, shield_current,
          shield_recharge, shield_strength, ship_Velocity, ship_hook, skin, soft_land_cap, sound_impact,
          strafe_bottom, strafe_impulse, strafe_top, target_Angle, thrust_Capped, thrust_strength, thumb_X,
          thumb_Y, thumb_turret_X, thumb_turret_Y, top_speed, tp_Current_Angle, turn_speed, turret_gun_num,
          turret_list, turret_x, velocity_Limit, window_width);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
using namespace player_ship;
FILE_LOCAL_END;

namespace player_ship {

void ArmShip()
{
    for (Value i = 0; i <= 3; i += 1) {
        // The map is emptied before each lookup so that its size tells whether this bone exists;
        // entries from the previous bone would make a missing one look present.
        ds_map_clear(bone_map);
        skeleton_bone_state_get("Turret" + string(i), bone_map);
        if (ds_map_size(bone_map) > 0) turret_x[i] = ds_map_find_value(bone_map, "x");
    }
    ds_map_clear(bone_map);
    // The array's length, not its values, decides how many turrets are made. Turret0 and Turret1
    // give two. Create seeds index 0, so there is at least one, and a repeated call never shrinks
    // the array.
    Value turrets = array_length_1d(turret_x);

    Value turret_object = obj_Player_Turret_Gun_Single;
    // Choice 0, or a number outside 1 to 6, keeps the single gun.
    Value gun = of(obj_Player_Info)[turret_gun_num];
    if (gun == 1) turret_object = obj_Player_Turret_Shotgun;
    else if (gun == 2) turret_object = obj_Player_Turret_Laser;
    else if (gun == 3) turret_object = obj_Player_Turret_Beam_Laser;
    else if (gun == 4) turret_object = obj_Player_Turret_Plasma_Arc;
    else if (gun == 5) turret_object = obj_Player_Turret_Lightning;
    else if (gun == 6) turret_object = obj_Player_Turret_Gun_Cannon;
    for (Value i = 0; i < turrets; i += 1) turret_list[i] = instance_create(x, y, turret_object);

    Value secondary = of(obj_Player_Info)[secondary_num];
    // A choice outside 0 to 4 leaves missile_pod and secondary_string as they were. The string is
    // the word the End Step puts into its out-of-ammunition remark.
    if (secondary == 0) {
        missile_pod = instance_create(x, y, obj_Player_Small_Bomb_Pod);
        secondary_string = "bombs";
    } else if (secondary == 1) {
        missile_pod = instance_create(x, y, obj_Player_Missile_Pod);
        secondary_string = "missiles";
    } else if (secondary == 2) {
        missile_pod = instance_create(x, y, obj_Player_Large_Bomb_Pod);
        secondary_string = "bombs";
    } else if (secondary == 3) {
        missile_pod = instance_create(x, y, obj_Player_Mini_Rocket_Pod);
        secondary_string = "bombs";
    } else if (secondary == 4) {
        missile_pod = instance_create(x, y, obj_Player_Cluster_Pod);
        secondary_string = "rockets";
    }
}

} // namespace player_ship

EVENT(obj_Player, Create)
{
    if (global.EASY_DIFF > 0.5) global.Max_Health = global.Max_Health * 1.5;
    health = global.Max_Health;

    global.player_active = 1;
    global.player_pos_x = x;
    global.player_pos_y = y;
    global.PLAYER_DEAD = 0;
    // The machine-part contact checks that this instance exists before it measures how far the
    // ship was pushed.
    global.g_player_id = id;

    player_profile = 0;
    engine_x[0] = 0;
    engine_y[0] = 0;
    engine_W_x[0] = 0;
    engine_W_y[0] = 0;
    turret_x[0] = 0;
    // Animation_Update tests this first entry before it moves any turret, so it has to hold a
    // value before ArmShip fills the list.
    turret_list[0] = noone;
    // No pod until the profile's choice makes one (a choice outside the table makes none).
    missile_pod = noone;
    thrust_strength = 100;
    strafe_impulse = 130;
    ship_Velocity = 0;
    thrust_Capped = 0;
    THRUST_ON = 0;
    FIRST_THRUST = 1;
    FIRST_THRUST_GP = 1;
    boost_thrust = 0;
    top_speed = 400;
    gp_deadzone = 0.2;
    target_Angle = 0;
    tp_Current_Angle = 0;
    gun_target_Angle = 0;
    MOUSE_L_FIRE = 0;
    MOUSE_R_FIRE = 0;
    GAMEPAD_CAM = 0;
    gp_cam_angle = 0;
    shield_strength = 3;
    shield_current = 3;
    shield_recharge = 0.2;
    shield_count = 0;
    damage = 0;
    hit = 0;
    hit_time = 6;
    hit_count = 0;
    damage_up = 1;
    damage_down = 1;
    damage_factor = 8;
    IMPACT = 0;
    impact_count = 10;
    soft_land_cap = 20;
    // Read by the contacts of the first step, before the first End Step and machine-part push set them.
    CAN_IMPACT = 0;
    distance_moved = 0;
    last_velocity_x = 0;
    last_velocity_y = 0;
    BOMB_MSG = 1;
    DAMAGE_MSG = 1;
    DIE_MSG = 1;
    bomb_Reload_Limit = 10;
    bomb_Reload_Count = 0;
    blast = 0;
    blast_count = 0;
    blast_dx = 0;
    blast_dy = 0;
    blast_fx = 0;
    blast_fy = 0;
    blast_magnitude = 0;
    blast_damage = 0;

    // Together the two lines give 180 degrees per second whatever the room speed: at 60 steps a
    // second, 30 / 60 * 6 = 3 degrees for each TurnStep.
    turn_speed = 30 / room_speed;
    turn_speed = turn_speed * 6;
    HAS_SHIELD = of(obj_Player_Info)[HAS_SHIELD];
    velocity_Limit = of(obj_Player_Info)[velocity_Limit];

    global.player_wp = instance_nearest(x, y, obj_WayPoint);
    show_debug_message("Player starting waypoint id: " + string(global.player_wp));
    // Has to exist before the engine loop below and ArmShip, which both read bones through it.
    bone_map = ds_map_create();
    global.objective_num = global.levelObjective;
    alarm[1] = 30;
    pemitt_thrust = part_emitter_create(global.parsys_below);
    pemitt_puff = part_emitter_create(global.parsys_above);

    shield_count = 0;
    shield_strength = 3;
    shield_current = shield_strength;
    shield_recharge = 0.2;
    cursor_sprite = noone;

    collisionZone = of(obj_ControlPanel)[collisionZone];
    thumb_X = of(obj_ControlPanel)[thumb_X];
    thumb_Y = of(obj_ControlPanel)[thumb_Y];
    thumb_turret_X = of(obj_ControlPanel)[thumb_turret_X];
    thumb_turret_Y = of(obj_ControlPanel)[thumb_turret_Y];
    show_debug_message("Thumbpad collision zone: " + string(collisionZone));
    // The menu button in the window's top right corner acts as Escape.
    virtual_key_add(global.window_width - sprite_get_width(spr_cpMenu), 0, sprite_get_width(spr_cpMenu),
                    sprite_get_height(spr_cpMenu), vk_escape);

    global.carried_object_id = 0;
    global.player_carrying = 0;
    global.hook_target = 0;
    global.player_detach = 0;
    ship_hook = instance_create(x, y + 12, obj_HookStart);
    // The hinge sits 14 pixels below the ship's origin. Its angle limit is on with both ends at 0,
    // so the hook cannot swing around it; the motor is off and the two bodies do not collide with
    // each other.
    physics_joint_revolute_create(id, ship_hook, x, y + 14, 0, 0, 1, 0, 0, 0, 0);

    for (Value i = 0; i <= 2; i += 1) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get("Engine" + string(i), bone_map);
        // A missing bone adds no entry. EngineThrust applies its full force once per entry, so the
        // number of engine bones also scales the ship's thrust: at strength 100 without a boost,
        // three exhausts push with 300.
        if (ds_map_size(bone_map) > 0) {
            engine_x[i] = ds_map_find_value(bone_map, "x");
            engine_y[i] = ds_map_find_value(bone_map, "y");
            // Until the first animation update places the exhausts, they glow at the ship's position.
            engine_W_x[i] = x;
            engine_W_y[i] = y;
        }
    }
    ds_map_clear(bone_map);

    strafe_top = -5;
    strafe_bottom = 5;
    // Moves both points from the origin to the centre of mass, 5 pixels on either side of it, so
    // that StrafeKick's two equal impulses cancel each other's turning. With the centre 4 pixels
    // below the origin they become -1 and 9.
    strafe_top += phy_com_y - y;
    strafe_bottom += phy_com_y - y;
    strafe_impulse = 130;

    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    // Gives a reference distance of 120 and a maximum of 300 pixels for the sounds played on this
    // emitter.
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    THRUST_ON = 0;
    // Step asks whether this sound is playing before any thrust has started it, so it needs a
    // value from the beginning; the same holds for impact and the first wall hit.
    s_Thrust = noone;
    my_sound = snd_Thrust_Loop;
    sound_impact = snd_Scrap_Impact_1;
    impact = noone;

    ArmShip();
}

EVENT(obj_Player, Step)
{
    if (!global.PAUSED) {
        if (phy_linear_velocity_x > 400) phy_linear_velocity_x = top_speed;
        if (phy_linear_velocity_y > 400) phy_linear_velocity_y = top_speed;

        // A nearby explosion pushes for 40 steps, fading, and hurts once.
        if (blast) {
            physics_apply_local_force(0, 0, blast_fx, blast_fy);
            // Each step keeps 80 percent of the force: 100 becomes 80, then 64, and after ten
            // steps about 11. The whole push adds up to roughly five times the first step's force.
            blast_fx = blast_fx * 0.8;
            blast_fy = blast_fy * 0.8;
            blast_count += 1;
            if (blast_count == 40) {
                blast = 0;
                blast_count = 0;
            }
            // Comes straight off the armour; the shield plays no part here. Setting blast_damage
            // to 0 afterwards keeps the remaining steps of the push from hurting again.
            health -= blast_damage;
            blast_damage = 0;
        }

        // Hands a release request to the hook and clears it. A request made by the chain test
        // below comes after this check, so it reaches the hook in the next step.
        if (global.player_detach) {
            of(ship_hook)[detach] = 1;
            global.player_detach = 0;
        }
        // The hook starts 12 pixels from the ship, so a distance above 30 means that the load has
        // pulled it away.
        if (global.player_carrying && point_distance(x, y, of(ship_hook)[x], of(ship_hook)[y]) > 30) {
            global.player_detach = 1;
            chain_break = instance_create(x, y, obj_Chain_Explo);
            of(chain_break)[direction] = phy_rotation;
        }
    }

    if (global.PAUSED) {
        if (audio_is_playing(s_Thrust)) audio_stop_sound(s_Thrust);
    } else {
        audio_emitter_position(s_emit, x, y, 0);
        // Starts the loop only when it is not already sounding; otherwise every step of thrust
        // would stack another copy.
        if (THRUST_ON && !audio_is_playing(s_Thrust)) s_Thrust = audio_play_sound_on(s_emit, my_sound, true, 100);
        if (!THRUST_ON && audio_is_playing(s_Thrust)) audio_stop_sound(s_Thrust);
        // The flag is a request for one step only: unless it is set again before the next Step,
        // the loop stops there.
        THRUST_ON = 0;
    }

    if (!global.PAUSED && health <= 0) {
        global.player_carrying = 0;
        global.player_detach = 1;
        // Set on the hook directly, because this ship will have no further Step to pass
        // player_detach on.
        of(ship_hook)[detach] = 1;
        player_profile = 1;
        instance_destroy();
    }
}

EVENT(obj_Player, Destroy)
{
    // The movers forget the player: besides going idle they lose range, sight and position, so
    // none of these flags still points to a ship that is gone.
    WITH(obj_Ai_Mover_Mk2) {
        STATE = IDLE;
        PLAYER_IN_RANGE = 0;
        LOS_TO_PLAYER = 0;
        PLAYER_FOUND = 0;
        PLAYER_POSITION_KNOWN = 0;
        CAN_CHASE = 0;
    }
    show_debug_message("############ Player has deaded ##############");
    global.player_active = 0;
    WITH(obj_Hud_Thumb_Turret) { alarm[1] = 1; }
    WITH(obj_Hud_Thumb_Flight) { alarm[1] = 1; }
    for (Value i = 0; i < array_length_1d(turret_list); i += 1) WITH(turret_list[i]) { instance_destroy(); }

    explo = instance_create(x, y, obj_Explo);
    of(explo)[sprite_index] = sprite_index;
    of(explo)[image_angle] = phy_rotation;
    // The skin is read from the ship and carried over in a variable, since skeleton_skin_set acts
    // on the current instance and so has to run inside the explosion's WITH.
    of(explo)[skin] = skeleton_skin_get();
    WITH(explo) { skeleton_skin_set(skin); }

    lives -= 1;
    WITH(obj_Hud_LiveComm) { alarm[11] = 1; }
    // Only the last life ends the game: going from 3 to 2 just triggers the radio panel's alarm,
    // while going from 1 to 0 also reports the loss to the objective controller.
    if (lives <= 0) {
        of(obj_Objective_Controller)[player_lost] = 1;
        global.player_alive = 0;
    }
    part_emitter_destroy(global.parsys_below, pemitt_thrust);
    part_emitter_destroy(global.parsys_above, pemitt_puff);
    // The loop is stopped first, while the emitter it plays on still exists.
    if (audio_is_playing(s_Thrust)) audio_stop_sound(s_Thrust);
    audio_emitter_free(s_emit);
    // A rumble may still be running, and the alarm that would end it goes with the ship.
    if (whole(global.GAMEPAD_CONTROLS) && whole(global.RUMBLE_ON)) gamepad_set_vibration(global.GAMEPAD, 0, 0);
}

// The booster's extra thrust ends.
EVENT(obj_Player, Alarm, 0) { boost_thrust = 0; }

// The game pad's rumble ends.
EVENT(obj_Player, Alarm, 1)
{
    // Each shot or wall hit with rumble sets this alarm again to a quarter of a second, 15 steps
    // at 60 a second, so steady fire keeps the motor running until the last one has run out.
    if (whole(global.GAMEPAD_CONTROLS) && whole(global.RUMBLE_ON)) gamepad_set_vibration(global.GAMEPAD, 0, 0);
}

// The turrets, the pod and the exhaust points follow the skeleton's bones.
EVENT(obj_Player, Animation_Update)
{
    if (player_profile) return;
    if (instance_exists(turret_list[0])) {
        for (Value i = 0; i < array_length_1d(turret_list); i += 1) {
            ds_map_clear(bone_map);
            skeleton_bone_state_get("Turret" + string(i), bone_map);
            // The bone's world values are used as offsets from the ship, so its position is added.
            of(turret_list[i])[x] = x + ds_map_find_value(bone_map, "worldX");
            of(turret_list[i])[y] = y + ds_map_find_value(bone_map, "worldY");
        }
        of(missile_pod)[x] = x;
        of(missile_pod)[y] = y;
    }
    // These points feed the thrust particles and the glow. The forces use engine_x and engine_y
    // instead, which stay in the ship's own coordinates.
    for (Value i = 0; i < array_length_1d(engine_x); i += 1) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get("Engine" + string(i), bone_map);
        engine_W_x[i] = x + ds_map_find_value(bone_map, "worldX");
        engine_W_y[i] = y + ds_map_find_value(bone_map, "worldY");
    }
}

// The "alive" loop repeats while the ship lives; the end of "dead" removes it.
EVENT(obj_Player, Animation_End)
{
    // Tested before the next animation is chosen, so "dead" plays through once before the ship is
    // removed.
    if (skeleton_animation_get() == "dead") instance_destroy();
    if (player_profile) skeleton_animation_set("dead");
    else skeleton_animation_set("alive");
}

// Arms the ship again from the profile; the old turrets and pod are left where they are.
EVENT(obj_Player, User, 0) { ArmShip(); }

EVENT(obj_Player, Room_Start) {}

// A room change removes the ship without its Destroy: what it owns goes here, once (its bone map, which
// Destroy leaves, too).
EVENT(obj_Player, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
    bone_map = owned::FreeMap(bone_map);
}

EVENT(obj_Player, KeyPress, vk_f1) {}

EVENT(obj_Player, Draw)
{
    draw_shadow();
    if (shield_count > 0) skeleton_skin_set("shield");
    if (THRUST_ON) {
        draw_set_blend_mode(bm_add);
        for (Value i = 0; i < array_length_1d(engine_x); i += 1)
            draw_sprite_ext(spr_Bullet_Glow, -1, engine_W_x[i], engine_W_y[i], 1.5, 1.5, 0, c_white, 0.1);
        // The blend mode is shared drawing state; left on additive, the ship and whatever is drawn
        // after it would glow as well.
        draw_set_blend_mode(bm_normal);
    }
    if (hit) image_blend = c_red;
    else image_blend = c_white;
    draw_self();
    // The flash is counted in Draw events, not steps: a hit_time of 6 gives six red draws, and the
    // sixth clears hit.
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
}
