// The newer AI units' gun: when to open fire on the player's ship, bursts of shots or a charged power shot
// with a side-step before it, and the turret, muzzle flash and charge drawn over the body.
#include "game/kit/Kit.h"

// Step decides when to fire and hands the attack to a chain of alarms. Alarm 1 fires a burst and
// re-arms itself between shots; alarm 2 tries a side-step and leads through alarm 3 to the power
// shot. Alarm 0 runs alongside and makes the gun ready again, while Draw shows the flash and the
// charge from the flags.
VARIABLES(CAN_DODGE, CAN_POWER_SHOT, DODGE, DODGE_STATE, EASY_DIFF, FIRE_SPECIAL, GUN_ON, IS_ALIVE, LOS_TO_PLAYER,
          MUZZLE_FLASH, PAUSED, PLAYER_POSITION_KNOWN, POWER_SHOT, STATE, bullet_type, burst_amount, burst_count,
          burst_rate, fire_range, fire_spread, fire_time, gun_alpha, muz_flash_sprite, muzzle_count, muzzle_limit,
          player_pos_x, player_pos_y, player_range, power_bullet, power_chance, power_charge_sprite, power_image,
          reload_time, turret_sprite);
SCRIPTS(ai_dodge_set, ai_fire_bullet, ai_fire_power_shot, coin_flip, los_check);

EVENT(obi_Ai_Gun, Create)
{
    event_inherited();
    turret_sprite = spr_Pod_Gun;
    bullet_type = obj_Ai_Bullet;
    power_bullet = obj_Power_Bullet;
    CAN_POWER_SHOT = 1;
    fire_range = 500;
    GUN_ON = 1;
    // Times are in steps: at a room_speed of 60 the reload is 180 steps and the gap between shots
    // 12.
    reload_time = 3 * room_speed;
    burst_rate = 0.2 * room_speed;
    burst_amount = global.EASY_DIFF ? 2 : 3;
    burst_count = burst_amount;
    fire_spread = 15;
    gun_alpha = 1;
    fire_time = 1;
    power_chance = 4;
    power_charge_sprite = spr_Power_Charge;
    power_image = 0;
    POWER_SHOT = 0;
    FIRE_SPECIAL = 0;
    MUZZLE_FLASH = 0;
    muzzle_count = 0;
    muzzle_limit = 2;
    muz_flash_sprite = spr_Muzzle_Flash_Ai;
}

EVENT(obi_Ai_Gun, Step)
{
    event_inherited();
    if (!(fn::floor(IS_ALIVE) > 0) || global.PAUSED || !GUN_ON) return;
    // Either seeing the player or knowing the position is enough here, but los_check must still
    // pass below.
    if (!(fn::floor(LOS_TO_PLAYER) > 0) && !(fn::floor(PLAYER_POSITION_KNOWN) > 0)) return;
    player_range = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    if (player_range > fire_range) return;
    if (!(los_check() > 0.5)) return;
    POWER_SHOT = 0;
    // Blocks a second attack until alarm 0. The reload counts from this decision, not from the
    // last shot.
    GUN_ON = 0;
    power_image = 0;
    // irandom includes its upper bound, so a power_chance of 4 rolls 0 to 4 and matches one time
    // in five. A fractional power_chance would never match.
    if (CAN_POWER_SHOT && irandom(fn::floor(power_chance)) == power_chance) POWER_SHOT = 1;
    alarm[0] = reload_time;
    if (POWER_SHOT) alarm[2] = fire_time;
    else alarm[1] = fire_time;
}

EVENT(obi_Ai_Gun, Alarm, 0) { GUN_ON = 1; }

EVENT(obi_Ai_Gun, Alarm, 1)
{
    if (FIRE_SPECIAL) {
        event_user(11);
        return;
    }
    event_user(8);
    burst_count -= 1;
    // With three shots the count goes 2, 1, 0; at 0 it is refilled for the next attack and the
    // alarm is not set again.
    if (burst_count <= 0) burst_count = burst_amount;
    else alarm[1] = burst_rate;
}

EVENT(obi_Ai_Gun, Alarm, 2)
{
    if (CAN_DODGE) {
        Value side = coin_flip();
        // The other side is tried only when the first one fails.
        if (ai_dodge_set(side) > 0.5 || ai_dodge_set(side > 0.5 ? 0 : 1) > 0.5) {
            path_end();
            // The current state must be saved before DODGE overwrites it.
            DODGE_STATE = STATE;
            STATE = DODGE;
        }
    }
    // The charge lasts one second whether or not a dodge was found.
    alarm[3] = room_speed;
}

EVENT(obi_Ai_Gun, Alarm, 3) { event_user(10); }

EVENT(obi_Ai_Gun, User, 8) { ai_fire_bullet(); }

EVENT(obi_Ai_Gun, User, 10) { ai_fire_power_shot(); }

EVENT(obi_Ai_Gun, Draw)
{
    event_inherited();
    Value aim = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    if (IS_ALIVE) draw_sprite_ext(turret_sprite, image_index, x, y, 1, 1, aim, 16777215, gun_alpha);
    if (MUZZLE_FLASH) {
        muzzle_count += 1;
        // With a limit of 2 the flash shows for three draws, as the third clears the flag but
        // still draws.
        if (muzzle_count > muzzle_limit) {
            MUZZLE_FLASH = 0;
            muzzle_count = 0;
        }
        draw_sprite_ext(muz_flash_sprite, 0, x + lengthdir_x(10, aim), y + lengthdir_y(10, aim), 1, 1, aim - 90,
                        16777215, 1);
    }
    if (IS_ALIVE && POWER_SHOT) {
        draw_sprite(power_charge_sprite, power_image, x, y);
        power_image += 1;
        // The charge plays frames 0 to 11 once, then alternates between 10 and 11.
        if (power_image >= 12) power_image = 10;
    }
}
