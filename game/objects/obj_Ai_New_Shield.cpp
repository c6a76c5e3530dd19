// The shield carrier: an AI gun kind that guards itself with a plate on the player's side and, instead of
// bullets, lowers the plate and burns the ship with a slowly turning beam that stops at walls.
#include "game/objects/AiGunKind.h"
#include "game/objects/ShieldPlate.h"

#include "game/kit/Kit.h"

// Runs a timed attack as a chain of alarms: alarm 1 drops the plate, alarm 9 switches the beam on
// and later off, and alarm 10 puts the plate back. While the beam burns, Begin_Step turns it,
// applies its damage and traces it to a new end point, which Draw then uses. The local functions
// share the beam's angle, unit vector and impact point through the instance's own variables.
VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_RUNNER, AM_SCOUT, AM_SHIELD, BEAM_MOVE, BEAM_ON,
          BRACE_CAN_CHANGE, CAN_POWER_SHOT, FACE_RIGHT, FIRE_SPECIAL, IS_ALIVE, LOS_TO_PLAYER, PAUSED,
          ambient_sound, beam_accuracy, beam_angle, beam_check_dist, beam_col_1, beam_col_2, beam_col_3,
          beam_col_check_num, beam_damage, beam_impact_x, beam_impact_y, beam_length, beam_speed, beam_vec_x,
          beam_vec_y, bl, brace_pos, bullet_type, burst_alarm_pos, burst_rate, damage, dead_type, eleven_alarm_pos,
          fire_time, los_blink_rate, max_attack_range, player_pos_x, player_pos_y, player_to_area_dist,
          reload_time, reset_alarm_pos, shield, shield_ang, ten_alarm_pos);

EVENT(obj_Ai_New_Shield, Create)
{
    // The inherited Create goes first, so that the values set below win over the parent's.
    event_inherited();
    ai_kind::Health(10);
    AM_HUNTER = 0;
    AM_MELEE = 0;
    AM_EVASIVE = 0;
    AM_SCOUT = 0;
    AM_CHASER = 0;
    AM_RUNNER = 0;
    AM_SHIELD = 0;
    ai_kind::Counters();
    player_to_area_dist = 120;
    los_blink_rate = 0.2;
    fire_time = 3;
    ambient_sound = snd_Ai_Ambient_6;
    bullet_type = obj_Ai_Bullet_Strong;
    dead_type = obj_Dead_Pod_Shield;
    CAN_POWER_SHOT = 0;
    FIRE_SPECIAL = 1;
    max_attack_range = 400;
    shield_plate::SetUp();
    brace_pos = 0;
    BRACE_CAN_CHANGE = 1;
    shield = instance_create(x, y, obj_Anim_Col_Ai_Shield);
    shield_ang = 0;
    beam_impact_x = 0;
    beam_impact_y = 0;
    beam_check_dist = 24;
    beam_length = 1400;
    // 1400 / 24 rounds to 58 samples, so an unblocked beam ends 58 * 24 = 1392 pixels away.
    beam_col_check_num = round(beam_length / beam_check_dist);
    beam_col_1 = make_colour_rgb(0, 170, 255);
    beam_col_2 = make_colour_rgb(0, 255, 255);
    beam_col_3 = 16777215;
    BEAM_ON = 0;
    beam_accuracy = 28;
    burst_rate = room_speed * 2;
    // The alarm chain takes room_speed * 4 in all: one second to the beam, two burning, one until
    // the plate returns. That fits inside this six-second reload.
    reload_time = burst_rate + room_speed * 4;
    beam_speed = 0.5;
    reset_alarm_pos = 1;
    burst_alarm_pos = 1;
    ten_alarm_pos = 1;
    eleven_alarm_pos = 1;
    beam_damage = 0.25;
    BEAM_MOVE = 0;
}

EVENT(obj_Ai_New_Shield, Destroy)
{
    event_inherited();
    // The plate is a separate instance made in Create and would outlive its carrier if it were not
    // destroyed here.
    WITH(shield) { instance_destroy(); }
}

FILE_LOCAL_BEGIN
void AimBeamVector()
{
    beam_vec_x = lengthdir_x(1, beam_angle);
    beam_vec_y = lengthdir_y(1, beam_angle);
}

// Shifts the target angle across the 0/360 seam so that the beam takes the short way: at 10 with
// the player at 350, t becomes -10 and the beam turns down. Once it is within one beam_speed of
// the target it settles there.
void TurnBeam()
{
    Value t = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    if (beam_angle < 90 && t > 270) t -= 360;
    if (beam_angle > 270 && t < 90) t += 360;
    if (t < beam_angle) beam_angle -= beam_speed;
    if (t > beam_angle) beam_angle += beam_speed;
    AimBeamVector();
}

// Walks from the carrier in beam_check_dist steps and stops at the first sample inside a wall.
void ReachBeam()
{
    Value px = x, py = y;
    for (Value i = 0; i < beam_col_check_num; i += 1) {
        px += beam_check_dist * beam_vec_x;
        py += beam_check_dist * beam_vec_y;
        if (collision_point(px, py, obj_Blockout_Col_Parent, true, true) != noone) break;
    }
    beam_impact_x = px;
    beam_impact_y = py;
}
FILE_LOCAL_END;

EVENT(obj_Ai_New_Shield, Begin_Step)
{
    event_inherited();
    shield_plate::ChooseGuard();
    shield_plate::ShowGuard();
    shield_plate::Aim(FACE_RIGHT == 1);
    shield_plate::Place();
    bool running = global.PAUSED == 0 && IS_ALIVE == 1;
    if (running && BEAM_MOVE == 1 && BEAM_ON == 1) TurnBeam();
    if (running) {
        BEAM_MOVE = LOS_TO_PLAYER == 1 ? 1 : 0;
        if (BEAM_ON == 1) {
            // Tests against the end point traced in the previous step, as ReachBeam runs last. A
            // touch adds 0.25 each step.
            Value hit = collision_line(x, y, beam_impact_x, beam_impact_y, obj_Player, true, true);
            if (hit != noone) of(hit)[damage] += beam_damage;
        }
    }
    if (running && BEAM_ON == 1) ReachBeam();
}

EVENT(obj_Ai_New_Shield, Alarm, 1)
{
    event_user(11);
    alarm[9] = room_speed;
}

EVENT(obj_Ai_New_Shield, User, 11)
{
    shield_plate::Show(false);
    // Hiding the plate is not enough: its physics body must also leave the simulation.
    WITH(shield) { phy_active = 0; }
}

EVENT(obj_Ai_New_Shield, Alarm, 9)
{
    BEAM_ON = BEAM_ON > 0.5 ? 0 : 1;
    if (BEAM_ON) {
        // irandom(28) - 14 puts the opening aim up to 14 degrees to either side of the player.
        beam_angle = point_direction(x, y, global.player_pos_x, global.player_pos_y) + irandom(beam_accuracy) -
                     beam_accuracy * 0.5;
        AimBeamVector();
        alarm[9] = burst_rate;
    } else {
        alarm[10] = room_speed;
    }
}

EVENT(obj_Ai_New_Shield, Alarm, 10)
{
    shield_plate::Show(true);
    WITH(shield) { phy_active = 1; }
}

EVENT(obj_Ai_New_Shield, Alarm, 11) { BRACE_CAN_CHANGE = 1; }

EVENT(obj_Ai_New_Shield, User, 8) { BEAM_ON = 1; }

EVENT(obj_Ai_New_Shield, User, 9)
{
    skeleton_animation_set("die");
    skeleton_animation_set_ext("brace3", 1);
    instance_create(x, y, obj_Explo_Med_1_Light);
}

EVENT(obj_Ai_New_Shield, Draw)
{
    event_inherited();
    if (!(BEAM_ON == 1 && IS_ALIVE == 1)) return;
    // Five translucent lines, 6 to 14 wide, overlap into a glow that is densest at the centre.
    for (bl = 0; bl < 10; bl += 2) {
        draw_set_alpha(0.2);
        draw_set_colour(beam_col_1);
        draw_line_width(x, y, beam_impact_x, beam_impact_y, 6 + bl);
    }
    // Alpha is global drawing state, so it returns to 1 before the solid core and for whatever
    // draws next.
    draw_set_alpha(1);
    draw_set_colour(beam_col_1);
    draw_line_width(x, y, beam_impact_x, beam_impact_y, 6);
    draw_set_colour(beam_col_2);
    draw_line_width(x, y, beam_impact_x, beam_impact_y, 4);
    draw_set_colour(beam_col_3);
    draw_line_width(x, y, beam_impact_x, beam_impact_y, 2);
    draw_sprite(spr_Ai_Beam_Impact, 0, beam_impact_x, beam_impact_y);
}
