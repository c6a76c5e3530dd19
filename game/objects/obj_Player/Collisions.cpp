// The player ship's contacts: walls and machine parts hurt it, boosters speed it up, enemies and
// no-damage blocks shake the camera, and every other level piece only collides.
#include "game/objects/obj_Player/PlayerShip.h"

VARIABLES(CAN_IMPACT, EASY_DIFF, GAMEPAD, GAMEPAD_CONTROLS, HAS_SHIELD, IMPACT, RUMBLE_ON, boost_thrust,
          cam_shake, damage_down, damage_factor, distance_moved, g_player_id, impact, player_Damage, s_emit,
          shield_count, shield_current, sound_impact);

FILE_LOCAL_BEGIN
using namespace player_ship;
FILE_LOCAL_END;

EVENT(obj_Player, Collision_obj_Ai_Col_Parent, 0) { global.cam_shake = 3; }

EVENT(obj_Player, Collision_obj_Booster_Super, 0)
{
    boost_thrust = other.boost_thrust;
    alarm[0] = 90;
}

EVENT(obj_Player, Collision_obj_Booster, 0)
{
    boost_thrust = other.boost_thrust;
    alarm[0] = 90;
}

// Pressed by a moving machine part: its damage in every step it pushes the ship more than 0.2 pixels.
EVENT(obj_Player, Collision_obj_Anim_Col_Parent, 0)
{
    if (global.EASY_DIFF) return;
    if (shield_current > 0 && HAS_SHIELD) {
        if (other.player_Damage > 0) {
            shield_count = 10;
            shield_current -= other.player_Damage;
        }
    } else {
        if (health >= 0 && instance_exists(global.g_player_id)) distance_moved = point_distance(xprevious, yprevious, x, y);
        if (distance_moved > 0.2) health -= other.player_Damage;
    }
}

EVENT(obj_Player, Collision_obj_Block_Player, 0) { global.cam_shake = 3; }

// A wall hit at speed: the wall's damage times a factor that every hit lowers.
EVENT(obj_Player, Collision_obj_Blockout_Col_Parent, 0)
{
    if (global.EASY_DIFF || !CAN_IMPACT) return;
    Value hurt = other.player_Damage * damage_factor;
    damage_factor -= damage_down;
    if (damage_factor < 0) damage_factor = 0;
    if (shield_current > 0 && HAS_SHIELD) {
        if (hurt > 0) {
            shield_count = 10;
            shield_current -= hurt;
        }
    } else {
        health -= hurt;
        if (!audio_is_playing(impact)) impact = audio_play_sound_on(s_emit, sound_impact, false, 80);
    }
    if (global.cam_shake == 0) global.cam_shake = 3;
    if (global.GAMEPAD_CONTROLS && global.RUMBLE_ON) {
        gamepad_set_vibration(global.GAMEPAD, 0.25, 0.25);
        alarm[1] = room_speed * 0.25;
    }
    IMPACT = 1;
}

EVENT(obj_Player, Collision_obj_Blockout_Parent, 0) {}
