// The defence point: a formation of ten slots around itself that pods ask for in turn, turned slowly to
// face the player, and moved every ten steps to whichever of its move markers lies nearest the player.
#include "game/kit/Kit.h"

VARIABLES(FORMATION_FULL, STATE, angle_to_player, defend_radius, form_pos, form_setting, formation,
          formation_position, min_check_size, move_points, move_step, next_slot, player_pos_x, player_pos_y,
          pos_obj, position, rot_clamp, rot_speed, slot_id, waiting_ai);

FILE_LOCAL_BEGIN
// Per formation, per slot: the angle offset from the heading in degrees and the distance as a part of the
// radius.
struct Slot {
    double angle, distance;
};
constexpr Slot kFormations[5][10] = {
    {{180, 1}, {90, 1}, {270, 1}, {225, 1}, {135, 1}, {45, 1}, {315, 1}, {0, 0.6}, {135, 0.6}, {225, 0.6}},
    {{150, 1}, {210, 1}, {110, 1}, {250, 1}, {135, 0.6}, {225, 0.6}, {45, 1}, {315, 1}, {45, 0.6}, {315, 0.6}},
    {{180, 0.5}, {105, 0.5}, {225, 0.5}, {75, 0.8}, {225, 0.8}, {135, 1}, {285, 1}, {45, 1}, {315, 1}, {180, 1}},
    {{150, 0.5}, {210, 0.5}, {270, 1}, {90, 1}, {0, 0.2}, {180, 1}, {248, 1}, {112, 1}, {45, 1}, {315, 1}},
    {{270, 1}, {90, 1}, {30, 1}, {330, 1}, {60, 1}, {300, 1}, {120, 1}, {240, 1}, {270, 0.6}, {90, 0.6}},
};

void LayOut(int formationNumber)
{
    for (int i = 0; i < 10; ++i) {
        const Slot& slot = kFormations[formationNumber - 1][i];
        form_setting[i][0] = slot.angle;
        form_setting[i][1] = defend_radius * slot.distance;
    }
}

int FormationAlarm() { return static_cast<int>(formation.Real()); }
FILE_LOCAL_END;

EVENT(obj_Ai_Defend_Point, Create)
{
    formation = 1;
    defend_radius = 0;
    min_check_size = 32;
    rot_speed = 1;
    rot_clamp = 3;
    angle_to_player = 0;
    for (Value i = 0; i < 10; i += 1) {
        form_setting[i][0] = 0;
        form_setting[i][1] = 0;
        form_pos[i][0] = 0;
        form_pos[i][1] = 0;
        slot_id[i] = noone;
    }
    next_slot = -1;
    waiting_ai = -1;
    FORMATION_FULL = 0;
    move_points = ds_list_create();
    move_step = 10;
    pos_obj = noone;
    position = 0;
    alarm[1] = 1;
    alarm[9] = 10;
}

EVENT(obj_Ai_Defend_Point, Destroy) { ds_list_destroy(move_points); }

// The free space around the point: the first circle from 32 pixels up, in steps of 8, that meets level
// geometry. Beyond 288 pixels every radius ends in the cap, so the search stops there in a room without
// geometry.
EVENT(obj_Ai_Defend_Point, Room_Start)
{
    Value r = min_check_size;
    while (r - 32 < 256 && collision_circle(x, y, r, obj_Blockout_Col_Parent, true, false) == noone) r += 8;
    defend_radius = r - 32;
    if (defend_radius > 256) defend_radius = 256;
    Value n = (256 - defend_radius) / 32;
    Value s = 0.0005;
    for (Value i = 0; i < n; i += 1) s = s + s * 1.1;
    rot_speed = s;
    rot_clamp = 0.5 + n * 0.25;
    show_debug_message("Def point(" + string(formation) + ") at x:" + string(x) + " y:" + string(y) +
                       " radius:" + string(defend_radius) + " speed:" + string(rot_speed));
    alarm[FormationAlarm()] = 1;
}

EVENT(obj_Ai_Defend_Point, Alarm, 1) { LayOut(1); }
EVENT(obj_Ai_Defend_Point, Alarm, 2) { LayOut(2); }
EVENT(obj_Ai_Defend_Point, Alarm, 3) { LayOut(3); }
EVENT(obj_Ai_Defend_Point, Alarm, 4) { LayOut(4); }
EVENT(obj_Ai_Defend_Point, Alarm, 5) { LayOut(5); }

EVENT(obj_Ai_Defend_Point, Step)
{
    if (distance_to_point(global.player_pos_x, global.player_pos_y) > 32) {
        Value t = round(point_direction(x, y, global.player_pos_x, global.player_pos_y));
        if (angle_to_player < t - 180) t = t - 360;
        if (angle_to_player > t + 180) t = t + 360;
        Value turn = clamp((t - angle_to_player) * rot_speed, -rot_clamp, rot_clamp);
        angle_to_player = angle_to_player + turn;
    }
    for (Value i = 0; i < 10; i += 1) {
        Value a = angle_to_player + form_setting[i][0];
        form_pos[i][0] = x + lengthdir_x(form_setting[i][1], a);
        form_pos[i][1] = y + lengthdir_y(form_setting[i][1], a);
    }
}

// Moving: to the marker nearest the player (the first of equals), taking over its radius and turning
// limit; then the formation again and the tunnels and pods told.
EVENT(obj_Ai_Defend_Point, Alarm, 9)
{
    Value best = noone, best_distance = 10000, best_index = 0;
    if (!ds_list_empty(move_points)) {
        for (Value i = 0; i < ds_list_size(move_points); i += 1) {
            Value m = ds_list_find_value(move_points, i);
            Value d = point_distance(of(m)[x], of(m)[y], global.player_pos_x, global.player_pos_y);
            if (d < best_distance) {
                best = m;
                best_distance = d;
                best_index = i;
            }
        }
    }
    // With every marker 10000 pixels or more from the player, a point that stands on a marker stays there.
    if (best != pos_obj && best != noone) {
        pos_obj = best;
        x = of(best)[x];
        y = of(best)[y];
        defend_radius = of(best)[defend_radius];
        rot_clamp = of(best)[rot_clamp];
        position = best_index;
    }
    alarm[FormationAlarm()] = 1;
    alarm[9] = move_step;
    WITH(obj_Pod_Tunnel) { event_user(0); }
    WITH(obj_Miner_Pod) { STATE = 0; }
}

// The slot search: the lowest free slot, freeing on the way the slots of holders that are gone.
EVENT(obj_Ai_Defend_Point, Alarm, 10)
{
    show_debug_message("Setting slots.");
    next_slot = noone;
    for (Value i = 9; i >= 0; i -= 1) {
        show_debug_message("Checking slot " + string(i));
        if (slot_id[i] == noone) {
            next_slot = i;
        } else if (!instance_exists(slot_id[i])) {
            slot_id[i] = noone;
            next_slot = i;
        }
    }
    FORMATION_FULL = next_slot == noone ? 1 : 0;
    show_debug_message("Slot set to (" + string(next_slot) + ")");
}

// The slot found goes to the waiting instance.
EVENT(obj_Ai_Defend_Point, Alarm, 11)
{
    if (next_slot == noone) return;
    show_debug_message("Assigning slot to waiting ai(" + string(waiting_ai) + ")");
    // A waiting pod that is gone gets nothing written; its slot is freed by the next search.
    if (instance_exists(waiting_ai)) of(waiting_ai)[formation_position] = next_slot;
    slot_id[next_slot] = waiting_ai;
    next_slot = -1;
    waiting_ai = -1;
}

// The designer's view, while the point is made visible.
EVENT(obj_Ai_Defend_Point, Draw)
{
    draw_set_colour(c_yellow);
    draw_line(x, y - 10, x, y + 10);
    draw_line(x - 10, y, x + 10, y);
    draw_set_colour(c_fuchsia);
    draw_circle(x, y, defend_radius, true);
    for (Value i = 0; i < 10; i += 1) {
        draw_set_colour(i < 4 ? c_lime : i < 8 ? c_aqua : c_orange);
        Value fx = form_pos[i][0], fy = form_pos[i][1];
        draw_triangle(fx, fy - 5, fx + 5, fy + 5, fx - 5, fy + 5, false);
    }
}
