// The lightning turret's ball: fired in pairs, the lead ball draws a jagged arc to its partner, and every
// enemy a segment of the arc crosses is hurt and throws sparks. It has no life countdown.
#include "game/objects/NoNumber.h"
#include "game/objects/ShotDebris.h"

#include "game/kit/Kit.h"

// Plots the arc as a list of points in Begin_Step, tests the segments between them for enemies in
// Step, and draws the same points in Draw. The arc needs both a live child and PLOT_ARC, which
// Create leaves unset, while alarm 1 keeps adding points.
VARIABLES(HIT_DIRT, IS_PLAYER_BULLET, PLOT_ARC, arc_list_x, arc_list_y, arc_num, arc_refresh, arc_size, buf_x, buf_y,
          bullet_damage, child, falloff, last_x, last_y, my_damage, my_sound, parent, parsys_below, part_Spark,
          pemitt, range, rate, s_emit, start_delay, start_rot, target_x, target_y, thrust);
SCRIPTS(add_blue_glow);

EVENT(obj_Lightning_Bullet, Create)
{
    // Continuous collision checking, so a fast ball does not pass through thin bodies between
    // physics steps.
    phy_bullet = 1;
    bullet_damage = 1;
    target_x = 0;
    target_y = 0;
    IS_PLAYER_BULLET = 0;
    start_rot = 0;
    pemitt = part_emitter_create(global.parsys_below);
    HIT_DIRT = 0;
    last_x = x;
    last_y = y;
    buf_x = x;
    buf_y = y;
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    my_sound = noone;
    parent = noone;
    child = noone;
    PLOT_ARC = 0;
    start_delay = 30;
    alarm[1] = start_delay;
    arc_refresh = 10;
    arc_num = 5;
    arc_size = 65;
    // A single entry makes no segment, so Step and Draw have nothing to loop over until an arc is
    // plotted.
    arc_list_x[0] = 0;
    arc_list_y[0] = 0;
    thrust = 1.5;
}

EVENT(obj_Lightning_Bullet, Begin_Step)
{
    if (!instance_exists(child) || !(PLOT_ARC > 0.5)) return;
    Value cx = of(child)[x], cy = of(child)[y];
    Value dist = point_distance(x, y, cx, cy);
    Value dir = point_direction(x, y, cx, cy);
    Value seg = dist / arc_num;
    Value dx = lengthdir_x(seg, dir), dy = lengthdir_y(seg, dir);
    arc_list_x[0] = x;
    arc_list_y[0] = y;
    Value px = x, py = y;
    // Each point is bent up to 32.5 degrees off the line, but px and py advance along the straight
    // line, so the bends do not add up. Over 100 pixels with arc_num 5, the points lie near 20,
    // 40, 60 and 80.
    for (Value i = 1; i < arc_num; i += 1) {
        arc_list_x[i] = px + lengthdir_x(seg, dir + irandom(arc_size) - arc_size * 0.5);
        arc_list_y[i] = py + lengthdir_y(seg, dir + irandom(arc_size) - arc_size * 0.5);
        px += dx;
        py += dy;
    }
}

EVENT(obj_Lightning_Bullet, Step)
{
    // Undoes any turn from a collision; the push below acts in the ball's own frame, so start_rot
    // sets its heading.
    phy_rotation = start_rot;
    for (Value i = 1; i < array_length_1d(arc_list_x); i += 1) {
        Value x1 = arc_list_x[i - 1], y1 = arc_list_y[i - 1], x2 = arc_list_x[i], y2 = arc_list_y[i];
        Value hit = collision_line(x1, y1, x2, y2, obj_Ai_Parent, false, true);
        if (hit != noone) {
            // An enemy whose damage was never given a value starts from 0.
            if (shot::HoldsNoValue(of(hit)[my_damage])) of(hit)[my_damage] = 0;
            // Added per segment and per step: an enemy found by three segments gains 3 in one
            // step.
            of(hit)[my_damage] += bullet_damage;
            part_type_direction(global.part_Spark, 0, 360, 0, 0);
            // The sparks come from the ball's own emitter, in the system it was made in.
            part_emitter_region(global.parsys_below, pemitt, x1, x2, y1, y2, ps_shape_line, ps_distr_gaussian);
            part_emitter_burst(global.parsys_below, pemitt, global.part_Spark, 7);
        }
    }
    physics_apply_local_force(x, y, 0, -thrust);
}

EVENT(obj_Lightning_Bullet, Alarm, 1)
{
    // No upper limit: 5 becomes 6 at step 30, 7 at step 40, so the arc grows finer with age.
    arc_num += 1;
    alarm[1] = arc_refresh;
}

EVENT(obj_Lightning_Bullet, Draw)
{
    if (instance_exists(child) && PLOT_ARC > 0.5) {
        Value n = array_length_1d(arc_list_x);
        // The balls may have moved since Begin_Step, so both ends are pinned to their present
        // positions before drawing.
        arc_list_x[0] = x;
        arc_list_y[0] = y;
        arc_list_x[n - 1] = of(child)[x];
        arc_list_y[n - 1] = of(child)[y];
        for (Value i = 1; i < n; i += 1) {
            draw_set_colour(16776960);
            draw_line_width(arc_list_x[i - 1], arc_list_y[i - 1], arc_list_x[i], arc_list_y[i], 3);
            draw_set_colour(16777215);
            draw_line_width(arc_list_x[i - 1], arc_list_y[i - 1], arc_list_x[i], arc_list_y[i], 1);
        }
    }
    add_blue_glow(2);
    draw_self();
}

// Empty, but its presence makes the ball's body collide with enemies.
EVENT(obj_Lightning_Bullet, Collision, obj_Ai_Parent) {}

EVENT(obj_Lightning_Bullet, Destroy)
{
    shot::Debris(3);
    // Emitters do not vanish with the instance, so this one and the audio emitter are released
    // here.
    part_emitter_destroy(global.parsys_below, pemitt);
    audio_stop_sound(my_sound);
    if (parent > 0.5) {
        WITH(child) { instance_destroy(); }
    }
    if (child > 0.5) {
        WITH(parent) { instance_destroy(); }
    }
    audio_emitter_free(s_emit);
}
