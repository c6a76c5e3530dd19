// The beam laser turret: a beam for the first half of each firing cycle, walked every step in 48-pixel
// segments from the turret; the first enemy on each segment takes damage and throws sparks, and the beam
// stops at the end of the first segment that meets a wall.
#include "game/objects/PlayerTurret.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(BEAM_ON, FIRE, M_READY, P_GUN_ON, READY, accuracy, beam_col_1, beam_col_2, beam_col_3, beam_col_x,
          beam_col_y, beam_dist, beam_p_x, beam_p_y, bullet_damage, check_dist, d, fire_rate,
          gun_target_Angle, my_damage, my_sound, parsys_above, part_Spark, part_Spark_2, pemitt,
          player_gun_fire_rate, player_pos_x, player_pos_y, s_emit);

FILE_LOCAL_BEGIN
FILE_LOCAL_END;

EVENT(obj_Player_Turret_Beam_Laser, Create)
{
    turret::CarriedVariables();
    gun_target_Angle = 0;
    FIRE = 0;
    READY = 1;
    BEAM_ON = 0;
    fire_rate = of(obj_Player_Info)[player_gun_fire_rate] * 2;
    accuracy = 6;
    beam_dist = 1248;
    check_dist = 48;
    beam_col_x[0] = 0;
    beam_col_y[0] = 0;
    beam_p_x = 0;
    beam_p_y = 0;
    bullet_damage = 0.2;
    pemitt = part_emitter_create(global.parsys_above);
    turret::Emitter();
    my_sound = snd_Laser_1;
    beam_col_1 = make_colour_rgb(255, 0, 0);
    beam_col_2 = make_colour_rgb(255, 72, 0);
    beam_col_3 = make_colour_rgb(255, 174, 0);
}

EVENT(obj_Player_Turret_Beam_Laser, Destroy)
{
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Player_Turret_Beam_Laser, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
}

EVENT(obj_Player_Turret_Beam_Laser, Alarm, 0)
{
    READY = 1;
}

EVENT(obj_Player_Turret_Beam_Laser, Alarm, 1)
{
    M_READY = 1;
}

EVENT(obj_Player_Turret_Beam_Laser, Alarm, 2)
{
    BEAM_ON = 0;
}

// The test points from the turret along the aim, and the beam's full length from the ship.
EVENT(obj_Player_Turret_Beam_Laser, Begin_Step)
{
    Value d = 90 - gun_target_Angle;
    beam_p_x = global.player_pos_x + lengthdir_x(beam_dist, d);
    beam_p_y = global.player_pos_y + lengthdir_y(beam_dist, d);
    Value dx = lengthdir_x(check_dist, d);
    Value dy = lengthdir_y(check_dist, d);
    beam_col_x[0] = x;
    beam_col_y[0] = y;
    Value n = beam_dist / check_dist;
    for (Value i = 1; i < n; i += 1) {
        beam_col_x[i] = beam_col_x[i - 1] + dx;
        beam_col_y[i] = beam_col_y[i - 1] + dy;
    }
}

EVENT(obj_Player_Turret_Beam_Laser, Step)
{
    if (global.P_GUN_ON) {
        if (turret::WholeSet(READY) && turret::WholeSet(FIRE)) {
            BEAM_ON = 1;
            audio_play_sound_on(s_emit, my_sound, 0, 100);
            READY = 0;
            alarm[0] = fire_rate;
            alarm[2] = fire_rate * 0.5;
        }
        FIRE = 0;
    }
    audio_emitter_position(s_emit, x, y, 0);
    WITH(obj_Player_Turret_Beam_Laser) {
        if (!Value(BEAM_ON)) continue;
        for (Value i = 1; i < array_length_1d(beam_col_x); i += 1) {
            Value x1 = beam_col_x[i - 1], y1 = beam_col_y[i - 1];
            Value x2 = beam_col_x[i], y2 = beam_col_y[i];
            Value h = collision_line(x1, y1, x2, y2, obj_Ai_Parent, 0, 1);
            if (h != noone) {
                of(h)[my_damage] += bullet_damage;
                part_type_direction(global.part_Spark, 0, 360, 0, 0);
                part_emitter_region(global.parsys_above, pemitt, x1, x2, y1, y2, ps_shape_line, ps_distr_gaussian);
                part_emitter_burst(global.parsys_above, pemitt, global.part_Spark_2, 7);
            }
            Value w = collision_line(x1, y1, x2, y2, obj_Blockout_Col_Parent, 0, 1);
            if (w != noone) {
                beam_p_x = x2;
                beam_p_y = y2;
                i = array_length_1d(beam_col_x);
            }
        }
    }
}

EVENT(obj_Player_Turret_Beam_Laser, Draw_GUI)
{
    turret::DrawAimMarker();
}

EVENT(obj_Player_Turret_Beam_Laser, Draw)
{
    if (BEAM_ON) {
        draw_set_alpha(0.3);
        draw_set_colour(beam_col_1);
        draw_line_width(x, y, beam_p_x, beam_p_y, 7);
        draw_set_alpha(1);
        draw_set_colour(beam_col_2);
        draw_line_width(x, y, beam_p_x, beam_p_y, 3);
        draw_set_colour(beam_col_3);
        draw_line_width(x, y, beam_p_x, beam_p_y, 1);
    }
    turret::DrawTurret();
}
