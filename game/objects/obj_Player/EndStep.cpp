// The player ship's End Step: shield recharge, repair and rearming on a base or a repair point, the
// step's damage to the shield and the armour, the death effects, the speed that decides whether walls
// hurt, the camera, the copilot's remarks and the wall-damage recovery.
#include "game/objects/obj_Player/PlayerShip.h"

// Settles what the step did to the ship, after its movement and contacts. Outside a pause it
// recharges the shield, repairs, spends the hits gathered in damage and measures the speed that
// decides whether the next step's wall contacts hurt. The camera target, the radio warnings and
// the wall-damage factor are updated in a pause too. A ship at 0 health is not removed here; its
// Step does that.
VARIABLES(BOMB_MSG, CAN_IMPACT, Cam_Dir, Cam_Dist, DAMAGE_MSG, DIE_MSG, GAMEPAD, GAMEPAD_CAM,
          GAMEPAD_CONTROLS, HAS_SHIELD, IMPACT, Max_Health, PAUSED, P_GUN_ON, RUMBLE_ON, bomb_Reload_Count,
          bomb_Reload_Limit, bomb_count, bomb_count_max, cam_shake, current_velocity, damage, damage_factor,
          damage_up, gp_cam_angle, head_data, hit, hit_count, hit_time, impact_count, last_velocity_x,
          last_velocity_y, missile_pod, parsys_below, part_Player_Damage, pemitt_thrust, player_death,
          secondary_string, shield_count, shield_current, shield_recharge, shield_strength, soft_land_cap,
          text_data);
SCRIPTS(dec_two);

FILE_LOCAL_BEGIN
using namespace player_ship;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN

// One point of armour, and a bomb every bomb_Reload_Limit ticks.
void RepairTick()
{
    health += 1;
    if (health > global.Max_Health) health = global.Max_Health;
    bomb_Reload_Count += 1;
    // The equality test works because the count rises by one per call and restarts at 0. A ship at
    // rest on a base that also touches a repair point gets two ticks a step.
    if (bomb_Reload_Count == bomb_Reload_Limit) {
        bomb_Reload_Count = 0;
        WITH(missile_pod) {
            if (bomb_count < of(obj_Player_Info)[bomb_count_max]) bomb_count += 1;
        }
        WITH(obj_Hud_Gun_Switch) { alarm[11] = 1; }
    }
}

// The copilot's line on the radio panel.
void Remark(const Value& text)
{
    WITH(obj_Hud_LiveComm) {
        alarm[0] = 1;
        // Text and speaker go into two parallel queues, so each remark must add one entry to both
        // or later lines get the wrong head.
        ds_queue_enqueue(text_data, text);
        ds_queue_enqueue(head_data, "Copilot");
    }
}

FILE_LOCAL_END;

EVENT(obj_Player, End_Step)
{
    if (!global.PAUSED) {
        if (HAS_SHIELD) {
            // A count of 10 set by the damage block below holds the recharge back for nine End
            // Steps; the tenth reaches 0 and recharges at once.
            shield_count -= 1;
            if (shield_count < 0) shield_count = 0;
            if (shield_count == 0 && shield_current < shield_strength) shield_current += shield_recharge;
        }

        if (round(x) == round(xprevious) && round(y) == round(yprevious) && dec_two(x) == dec_two(xprevious) &&
            dec_two(y) == dec_two(yprevious) && place_meeting(x, y + 8, obj_Base))
            RepairTick();
        if (place_meeting(x, y, obj_Repair_Point)) RepairTick();

        if (damage > 0) {
            if (shield_current > 0 && HAS_SHIELD) {
                shield_count = 10;
                // Taken before the subtraction. With a shield of 3 and damage of 5, the overflow
                // of 2 hits the armour and the shield stands at -2, so the ship counts as
                // unshielded until recharging lifts it above 0.
                Value overflow = damage - shield_current;
                shield_current -= damage;
                if (overflow > 0) {
                    health -= overflow;
                    part_emitter_region(global.parsys_below, pemitt_thrust, x - 1, x + 1, y - 1, y + 1, ps_shape_ellipse,
                                        ps_distr_linear);
                    part_emitter_burst(global.parsys_below, pemitt_thrust, global.part_Player_Damage, 12);
                }
            } else {
                health -= damage;
                hit = 1;
                hit_count = hit_time;
            }
            damage = 0;
        }

        if (health <= 0) {
            WITH(obj_Achievement_Monitor) { player_death += 1; }
            global.cam_shake = 3;
            // No alarm is set to end this rumble; Destroy stops the motor.
            if (global.GAMEPAD_CONTROLS && global.RUMBLE_ON) gamepad_set_vibration(global.GAMEPAD, 0.5, 0.5);
        }

        last_velocity_x = phy_linear_velocity_x;
        last_velocity_y = phy_linear_velocity_y;
        current_velocity = sqrt(phy_linear_velocity_x * phy_linear_velocity_x + phy_linear_velocity_y * phy_linear_velocity_y);
        if (current_velocity <= soft_land_cap) CAN_IMPACT = 0;
        else CAN_IMPACT = 1;
    }

    if (global.GAMEPAD_CONTROLS) {
        if (GAMEPAD_CAM) {
            global.Cam_Dist = 128;
            global.Cam_Dir = gp_cam_angle;
        }
    } else if (global.P_GUN_ON) {
        global.Cam_Dir = point_direction(x, y, mouse_x, mouse_y);
        Value distance = point_distance(x, y, mouse_x, mouse_y);
        if (distance > 128) distance = 128;
        // Scales the capped distance to at most 100: a cursor 64 pixels away gives 50, one 128 or
        // more away gives 100.
        global.Cam_Dist = 0.78125 * distance;
    } else {
        global.Cam_Dist = 128;
        global.Cam_Dir = phy_rotation + 90;
    }

    // DAMAGE_MSG guards this critical remark and DIE_MSG the milder one. Both are armed again only
    // at half armour or more, so hovering around a threshold does not repeat a line.
    if (health < 0.2 * global.Max_Health) {
        if (DAMAGE_MSG) {
            DAMAGE_MSG = 0;
            Remark("Our armour is critical, get back to base and repair it before we're killed!");
        }
    } else if (health < 0.5 * global.Max_Health) {
        if (DIE_MSG) {
            DIE_MSG = 0;
            Remark("Our armour has damage, we should return to base for repair.");
        }
    } else {
        DAMAGE_MSG = 1;
        DIE_MSG = 1;
    }

    if (instance_exists(missile_pod)) {
        if (of(missile_pod)[bomb_count] > 0) {
            BOMB_MSG = 1;
        } else if (BOMB_MSG) {
            BOMB_MSG = 0;
            Remark("We're out of " + string(secondary_string) + " return to base to re-arm.");
        }
    }

    if (IMPACT) {
        impact_count -= 1;
        if (impact_count <= 0) IMPACT = 0;
    } else {
        // Climbs back by damage_up per step without a recent impact, up to 5. The 8 set in Create
        // is therefore cut to 5 here. From 5, a wall with player_Damage 2 costs 10, then 8 on the
        // next hit.
        damage_factor += damage_up;
        if (damage_factor > 5) damage_factor = 5;
    }
}
