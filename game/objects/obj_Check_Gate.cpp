// The check gate: a timed race gate that starts the race clock, moves the deadline by a bonus that grows
// with the distance to the next gate, records the race time at the last, and switches the next gate on.
#include "game/kit/Kit.h"

// Gates work as a chain: one reacts to the ship only while its gate_On is set, and a pass clears
// that flag and sets it on next_Gate. The clock, the deadline, the recorded times and the list of
// open gates belong to obj_Objective_Controller, which must exist with its list before a gate is
// created. Looks are held as state strings and numbers that become animations only when Room_Start
// or alarm 0 applies them.
VARIABLES(HAS_POINT, am_objective, arrow_state, bone_map, col_left, col_right, first_Gate, gate_On,
          hud_Stopwatch_ON, last_Gate, light_state, move_speed, my_health, nearest_objective_id, next_Gate,
          objective_gate, player_Damage, player_bonus_points, player_passed, plus_time, race_Started,
          score_race_times, spin_state, start_rotation, thrust_state, time_End, time_Limit, time_Start,
          time_Target, time_added, time_tweak, width_state);

EVENT(obj_Check_Gate, Create)
{
    player_Damage = 0;
    start_rotation = 0;
    gate_On = 0;
    next_Gate = -4;
    my_health = 100000;
    ds_list_add(of(obj_Objective_Controller)[objective_gate], id);
    am_objective = 0;
    player_passed = 0;
    HAS_POINT = 1;
    last_Gate = 0;
    first_Gate = 0;
    arrow_state = "off";
    light_state = "off";
    thrust_state = "off";
    move_speed = 0;
    spin_state = "off";
    width_state = 3;
    bone_map = ds_map_create();
    col_left = instance_create(x, y, obj_Anim_Col_Gate);
    col_right = instance_create(x, y, obj_Anim_Col_Gate);
    // An intermediate gate whose instance code gives no tweak adds none.
    time_tweak = 0;
}

// Applies the states as they stand at room start, so values given after Create still count. Each
// part has its own track, which lets them play together, and the name is built from the state:
// width_state 3 plays "width_3". With both end flags set, the "start" skin wins because it is set
// last.
EVENT(obj_Check_Gate, Room_Start)
{
    if (spin_state == "off") start_rotation = phy_rotation;
    skeleton_animation_set_ext("arrow_" + arrow_state, 0);
    skeleton_animation_set_ext("lights_" + light_state, 1);
    skeleton_animation_set_ext("thrust_" + thrust_state, 2);
    skeleton_animation_set_ext("spin_" + spin_state, 3);
    skeleton_animation_set_ext("move_" + string(move_speed), 4);
    skeleton_animation_set_ext("width_" + string(width_state), 5);
    if (last_Gate == 1) skeleton_skin_set("end");
    if (first_Gate == 1) skeleton_skin_set("start");
    if (first_Gate == 0 && last_Gate == 0) skeleton_skin_set("normal");
}

// Assigning arrow_state or light_state changes nothing on screen by itself; this alarm replays
// those two tracks from the current strings.
EVENT(obj_Check_Gate, Alarm, 0)
{
    skeleton_animation_set_ext("arrow_" + arrow_state, 0);
    skeleton_animation_set_ext("lights_" + light_state, 1);
}

EVENT(obj_Check_Gate, Collision, obj_Player)
{
    if (!gate_On) return;
    global.nearest_objective_id = next_Gate;
    player_passed = 1;
    arrow_state = "off";
    light_state = "off";
    Value controller = obj_Objective_Controller;
    if (HAS_POINT) of(controller)[player_bonus_points] += 1;
    if (first_Gate) {
        of(controller)[time_Start] = current_time;
        // current_time counts milliseconds, so time_Limit and the bonuses added to time_Target
        // must be in milliseconds too.
        of(controller)[time_Target] = current_time + of(controller)[time_Limit];
        of(obj_ControlPanel)[hud_Stopwatch_ON] = 1;
        of(controller)[race_Started] = 1;
    }
    if (last_Gate) {
        of(controller)[time_End] = current_time;
        // Stored in seconds: a run of 42500 ms is listed as 42.5.
        ds_list_add(of(controller)[score_race_times], (of(controller)[time_End] - of(controller)[time_Start]) * 0.001);
        of(obj_ControlPanel)[hud_Stopwatch_ON] = 0;
    }
    if (!first_Gate && !last_Gate) {
        Value d = point_distance(x, y, of(next_Gate)[x], of(next_Gate)[y]);
        // At 500 pixels the bonus is 50 squared plus 800, or 3300 ms; at 700 it would be 5700 and
        // is cut to 5000. The tweak comes after the cap, so it can lift the total above 5000.
        time_added = sqr(d * 0.1) + 800;
        if (time_added > 5000) time_added = 5000;
        time_added += time_tweak;
        of(controller)[time_Target] += time_added;
        of(obj_ControlPanel)[plus_time] = 1;
    }
    // Cleared so that further contact during the same pass earns no second point or bonus.
    gate_On = 0;
    of(next_Gate)[gate_On] = 1;
    Value at = ds_list_find_index(of(controller)[objective_gate], id);
    if (at == -1)
        show_debug_message("Not in objective list");
    else
        ds_list_delete(of(controller)[objective_gate], at);
}

// The posts follow the gate's body bones.
EVENT(obj_Check_Gate, Animation_Update)
{
    // The map is emptied before each read so that no key of the previous bone is left in it.
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Body_L", bone_map);
    of(col_left)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
    of(col_left)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Body_R", bone_map);
    of(col_right)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
    of(col_right)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    if (spin_state == "off") {
        ds_map_clear(bone_map);
        skeleton_bone_state_get("spin_bone", bone_map);
        ds_map_replace(bone_map, "angle", start_rotation);
    }
}
