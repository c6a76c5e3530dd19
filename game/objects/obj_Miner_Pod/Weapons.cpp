// The miner pod's gun and dodges: the range check and the gun's cycle, the burst shots, the power shot
// after a sidestep, the two dodge choices and the dodge motion.
#include "game/objects/obj_Miner_Pod/MinerPod.h"

#include "game/kit/Kit.h"

// Runs one gun cycle with GUN_READY as its lock: GunDecision clears it and starts a burst through
// Alarm 7 or a power shot, and Alarm 8 sets it again after the reload. For a power shot the pod's
// Draw event counts the charge and starts the sidestep in User 0, DodgeMotion carries it out and
// EndDodge fires it through User 2. The dodge events hand over a unit direction in dodge_x and
// dodge_y, with STATE 9 to select the motion.
VARIABLES(DODGING, GUN_ON, GUN_READY, HAS_POWER_SHOT, IS_ALIVE, MUZZLE_FLASH, PATH_SET, PAUSED, POWER_CHARGE,
          POWER_SHOT, STATE, bullet_direction, bullet_type, burst_count, burst_num, burst_rate, dodge_count,
          dodge_limit, dodge_speed, dodge_x, dodge_y, fire_range, fire_rate, fire_spread, g_player_id, game_running,
          my_sound, new_bullet, player_in_range, player_pos_x, player_pos_y, player_range, power_bullet, power_chance,
          power_image, rot, s_emit, tweak_x, tweak_y);

FILE_LOCAL_BEGIN

bool Clear(const Value& x1, const Value& y1, const Value& x2, const Value& y2)
{
    return collision_line(x1, y1, x2, y2, obj_Blockout_Parent, true, true) == noone;
}

void EndDodge()
{
    DODGING = 0;
    STATE = 0;
    // A pending power shot leaves at the end of whichever dodge finishes first, even one started
    // by a hit.
    if (POWER_SHOT) event_user(2);
}

FILE_LOCAL_END;

namespace miner_pod {

void GunDecision()
{
    FILE_NAMES(IS_ALIVE, global);
    if (!(IS_ALIVE && !global.PAUSED && instance_exists(global.g_player_id) && global.game_running)) return;
    player_range = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    player_in_range = player_range <= fire_range ? 1 : 0;
    if (player_in_range && GUN_ON && GUN_READY) {
        GUN_READY = 0;
        if (HAS_POWER_SHOT) {
            // irandom includes its upper bound, so with power_chance 6 the roll is 0 to 6 and one
            // cycle in seven becomes a power shot.
            if (irandom(power_chance) == power_chance) {
                POWER_SHOT = 1;
                POWER_CHARGE = 1;
            } else {
                alarm[7] = 1;
            }
        } else {
            alarm[7] = 1;
        }
    }
}

void DodgeMotion()
{
    FILE_HELPERS;
    if (collision_circle(x + dodge_x * dodge_speed, y + dodge_y * dodge_speed, 32, obj_Blockout_Parent, true, true) == noone) {
        phy_position_x += dodge_x * dodge_speed;
        phy_position_y += dodge_y * dodge_speed;
    } else {
        EndDodge();
    }
    dodge_count += 1;
    // Counted after the move: with dodge_limit 30 and speed 5 an unblocked dodge ends on its 31st
    // step, 155 pixels on.
    if (dodge_count > dodge_limit) EndDodge();
}

} // namespace miner_pod

EVENT(obj_Miner_Pod, Alarm, 7)
{
    if (global.PAUSED) {
        // Re-arming each step holds the shot over the pause; otherwise the burst would stop with
        // GUN_READY still 0.
        alarm[7] = 1;
        return;
    }
    if (!IS_ALIVE) return;
    if (Clear(x, y, global.player_pos_x, global.player_pos_y)) {
        new_bullet = instance_create(x, y, bullet_type);
        // With fire_spread 25 this gives -25 to 25 pixels. It shifts the point aimed at, so the
        // error in angle shrinks with distance.
        of(new_bullet)[tweak_x] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
        of(new_bullet)[tweak_y] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
        WITH(new_bullet)
        {
            bullet_direction = point_direction(x, y, global.player_pos_x + tweak_x, global.player_pos_y + tweak_y);
            // Directions turn counter-clockwise from the right, physics rotation clockwise from
            // up: aiming right, 0, gives 90. The local upward force then drives the bullet along
            // its aim.
            phy_rotation = 90 - bullet_direction;
            phy_bullet = 1;
            physics_apply_local_force(0, 0, 0, -400);
        }
        audio_play_sound_on(s_emit, my_sound, false, 100);
        MUZZLE_FLASH = 1;
        burst_count += 1;
        if (burst_count < burst_num) {
            alarm[7] = burst_rate;
        } else {
            burst_count = 0;
            alarm[8] = fire_rate;
        }
    } else {
        // burst_count is kept here, so a burst of three blocked after one shot has two left.
        alarm[8] = burst_rate;
    }
}

EVENT(obj_Miner_Pod, Alarm, 8) { GUN_READY = 1; }
EVENT(obj_Miner_Pod, Alarm, 9) { event_user(2); }

EVENT(obj_Miner_Pod, User, 2)
{
    Value a = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    // These points lie 18 pixels to either side of the ship, across the line of sight. Both lines
    // must be clear, so a narrow gap does not let the shot go.
    Value p1x = global.player_pos_x + lengthdir_x(18, a + 90), p1y = global.player_pos_y + lengthdir_y(18, a + 90);
    Value p2x = global.player_pos_x + lengthdir_x(18, a - 90), p2y = global.player_pos_y + lengthdir_y(18, a - 90);
    if (Clear(x, y, p1x, p1y) && Clear(x, y, p2x, p2y)) {
        new_bullet = instance_create(x, y, power_bullet);
        of(new_bullet)[tweak_x] = 0;
        of(new_bullet)[tweak_y] = 0;
        WITH(new_bullet)
        {
            bullet_direction = point_direction(x, y, global.player_pos_x + tweak_x, global.player_pos_y + tweak_y);
            phy_rotation = 90 - bullet_direction;
            rot = phy_rotation;
            phy_bullet = 1;
            physics_apply_local_force(0, 0, 0, -400);
        }
        audio_play_sound_on(s_emit, my_sound, false, 100);
        MUZZLE_FLASH = 1;
        power_image = 0;
        POWER_SHOT = 0;
        alarm[8] = fire_rate;
    } else {
        alarm[9] = room_speed * 1;
    }
}

EVENT(obj_Miner_Pod, User, 0)
{
    Value a = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    Value lx = lengthdir_x(1, a + 90), ly = lengthdir_y(1, a + 90);
    Value rx = lengthdir_x(1, a - 90), ry = lengthdir_y(1, a - 90);
    Value step = dodge_speed * 2;
    Value slx = x + lx * step, sly = y + ly * step, srx = x + rx * step, sry = y + ry * step;
    bool lFree = collision_circle(slx, sly, 18, obj_Blockout_Parent, true, true) == noone;
    bool lView = Clear(slx, sly, global.player_pos_x, global.player_pos_y);
    bool rFree = collision_circle(srx, sry, 18, obj_Blockout_Parent, true, true) == noone;
    bool rView = Clear(srx, sry, global.player_pos_x, global.player_pos_y);
    int side = 0; // 1 along L, 2 along R
    // A lone free side must also have a view of the ship; with both free the pick is random and
    // the views are ignored. With neither, STATE is left alone.
    if (lFree && !rFree && lView)
        side = 1;
    else if (!lFree && rFree && rView)
        side = 2;
    else if (lFree && rFree)
        side = irandom(1) == 0 ? 1 : 2;
    if (side != 0) {
        dodge_x = side == 1 ? lx : rx;
        dodge_y = side == 1 ? ly : ry;
        STATE = 9;
        path_end();
        PATH_SET = 0;
    }
    dodge_count = 0;
}

EVENT(obj_Miner_Pod, User, 1)
{
    // Ten directions, 36 degrees apart, are tried and the first with 32 clear pixels wins; setting
    // i to 361 ends the loop.
    for (Value i = 0; i < 360; i += 36) {
        if (Clear(x, y, x + lengthdir_x(32, i), y + lengthdir_y(32, i))) {
            dodge_x = lengthdir_x(1, i);
            dodge_y = lengthdir_y(1, i);
            STATE = 9;
            dodge_count = 0;
            i = 361;
        }
    }
}
