// A capital ship's beam weapon: locks onto the nearest enemy within range and holds a green beam on it,
// which stops at the first solid and wears down every enemy body across it.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Begin_Step chooses the target and lays a chain of points from the gun through it, with the
// beam's end at full length. Step then walks that chain piece by piece, dealing damage and pulling
// the end back at the first solid, and Draw uses whatever end is left. The order of these events
// therefore matters, as each step starts again from the full length.
VARIABLES(BEAM_ON, HAS_TARGET, PAUSED, beam_col_1, beam_col_2, beam_col_3, beam_col_x, beam_col_y, beam_dist,
          beam_p_x, beam_p_y, beam_sound, bullet_damage, check_dist, falloff, gun_range, my_damage, my_sound,
          parsys_above, part_Spark, part_Spark_2, pemitt, range, rate, s_emit, target, target_list, target_x,
          target_y);

EVENT(obj_Cap_Beam, Create)
{
    target = -4;
    target_list = ds_priority_create();
    target_x = x;
    target_y = y;
    gun_range = 350;
    bullet_damage = 0.1;
    HAS_TARGET = 0;
    BEAM_ON = 0;
    beam_dist = 1248;
    check_dist = 48;
    beam_col_x[0] = x;
    beam_col_y[0] = y;
    beam_p_x = 0;
    beam_p_y = 0;
    pemitt = part_emitter_create(global.parsys_above);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    // Gives a reference distance of 120 against a maximum of 300 for the emitter's falloff.
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    my_sound = 84;
    beam_sound = -4;
    beam_col_1 = make_colour_rgb(85, 255, 0);
    beam_col_2 = make_colour_rgb(38, 229, 0);
    beam_col_3 = make_colour_rgb(0, 204, 34);
}

EVENT(obj_Cap_Beam, Destroy) { audio_emitter_free(s_emit); }
EVENT(obj_Cap_Beam, Alarm, 0) {}
EVENT(obj_Cap_Beam, Alarm, 2) {}

EVENT(obj_Cap_Beam, Begin_Step)
{
    if (HAS_TARGET == 0 || global.PAUSED) {
        WITH(obj_Ai_Targetable) {
            // Inside WITH, x and y are the enemy's and other is the gun. The distance is the
            // priority, so the minimum taken below is the nearest enemy.
            Value d = point_distance(x, y, other.x, other.y);
            if (d < other.gun_range) ds_priority_add(other.target_list, id, d);
        }
        if (!ds_priority_empty(target_list)) {
            target = ds_priority_find_min(target_list);
            HAS_TARGET = 1;
            target_x = of(target)[x];
            target_y = of(target)[y];
            BEAM_ON = 1;
            show_debug_message("Turret shooting at: " + object_get_name(of(target)[object_index]));
        }
        // Emptied after every search, or old distances and departed enemies would compete in the
        // next one.
        ds_priority_clear(target_list);
    } else if (instance_exists(target)) {
        if (point_distance(x, y, target_x, target_y) > gun_range) HAS_TARGET = 0;
    } else {
        HAS_TARGET = 0;
        BEAM_ON = 0;
        if (audio_is_playing(beam_sound)) audio_stop_sound(beam_sound);
    }
    if (BEAM_ON && instance_exists(target)) {
        Value dir = point_direction(x, y, of(target)[x], of(target)[y]);
        beam_p_x = x + lengthdir_x(beam_dist, dir);
        beam_p_y = y + lengthdir_y(beam_dist, dir);
        Value cx = lengthdir_x(check_dist, dir), cy = lengthdir_y(check_dist, dir);
        beam_col_x[0] = x;
        beam_col_y[0] = y;
        Value px = x, py = y;
        // 1248 / 48 is 26, so i runs from 1 to 25; with the gun itself at index 0 that makes 26
        // points and 25 pieces, the last point 1200 from the gun.
        Value n = beam_dist / check_dist;
        for (Value i = 1; i < n; i += 1) {
            px += cx;
            py += cy;
            beam_col_x[i] = px;
            beam_col_y[i] = py;
        }
    }
}

EVENT(obj_Cap_Beam, Step)
{
    // The quarter turn fits a sprite drawn pointing up: a target straight above has direction 90,
    // which gives angle 0.
    if (instance_exists(target)) image_angle = point_direction(x, y, of(target)[x], of(target)[y]) - 90;
    if (!BEAM_ON) return;
    // The sound is played without looping and started again whenever it has run out.
    if (!audio_is_playing(beam_sound)) beam_sound = audio_play_sound_on(s_emit, my_sound, false, 100);
    for (Value i = 1; i < array_length_1d(beam_col_x); i += 1) {
        Value x1 = beam_col_x[i - 1], y1 = beam_col_y[i - 1], x2 = beam_col_x[i], y2 = beam_col_y[i];
        Value hit = collision_line(x1, y1, x2, y2, obj_Ai_Parent, false, true);
        if (hit != -4) {
            // Damage counts per piece and step: a body touching two pieces takes 0.2 in one step.
            // Enemies do not stop the beam.
            of(hit)[my_damage] += bullet_damage;
            part_type_direction(global.part_Spark, 0, 360, 0, 0);
            part_emitter_region(global.parsys_above, pemitt, x1, x2, y1, y2, 3, 1);
            part_emitter_burst(global.parsys_above, pemitt, global.part_Spark_2, 7);
        }
        Value wall = collision_line(x1, y1, x2, y2, obj_Blockout_Col_Parent, false, true);
        if (wall != -4) {
            // The solid is tested after the enemy, so an enemy on this same piece is still hurt.
            // The beam ends at the far end of the piece, not at the exact contact, and setting i
            // to the length ends the loop.
            beam_p_x = x2;
            beam_p_y = y2;
            i = array_length_1d(beam_col_x);
        }
    }
}

EVENT(obj_Cap_Beam, Draw)
{
    draw_self();
    if (!BEAM_ON) return;
    draw_set_alpha(0.3);
    draw_set_colour(beam_col_1);
    draw_line_width(x, y, beam_p_x, beam_p_y, 7);
    // Drawing alpha is shared state; it goes back to 1 so that the core lines, and whatever is
    // drawn next, are opaque.
    draw_set_alpha(1);
    draw_set_colour(beam_col_2);
    draw_line_width(x, y, beam_p_x, beam_p_y, 3);
    draw_set_colour(beam_col_3);
    draw_line_width(x, y, beam_p_x, beam_p_y, 1);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Cap_Beam, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
