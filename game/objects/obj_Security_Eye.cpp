// The security eye: a camera whose beam sweeps with its eye bone; the ship within range and inside the
// cone raises the alarm (light on, warning sprite, AI movers sent to the defend area) until scan_time steps
// after it was last seen, when the targets are switched off. The on signal closes the eye, the off signal
// opens it.
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"
#include "game/objects/TriggerSignals.h"

VARIABLES(AM_ON, FOUND, LOS_TO_PLAYER, MOVE, PATH_CHANGED, PATH_FOUND, PLAYER_IN_ZONE, PLAYER_POSITION_KNOWN, SPRINT,
          STATE, TRIGGERS_AI, TRIGGERS_OBJECT, TRIGGERS_OFF, TRIGGERS_ON, area_target, bone_map, current_speed,
          drone_path, drone_speed, eye_angle, los_sprite_x, los_sprite_y, max_attack_range, patrol_count, patrol_time,
          player_pos_x, player_pos_y, radar_area, scan_angle, scan_line, scan_range, scan_small, scan_time, scan_x,
          scan_y, sweep_anim, target);
SCRIPTS(ai_make_path, ai_start_path, draw_shadow);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
void NewBeam() { scan_line = instance_create(scan_x, scan_y, obj_Scan_Line); }
FILE_LOCAL_END;

EVENT(obj_Security_Eye, Create)
{
    AM_ON = 1;
    FOUND = 0;
    PLAYER_IN_ZONE = 0;
    skeleton_animation_set_ext("eye_open_idle", 0);
    skeleton_animation_set_ext("light_off", 1);
    sweep_anim = "sweep";
    bone_map = ds_map_create();
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Eye", bone_map);
    scan_x = x + ds_map_find_value(bone_map, "worldX");
    scan_y = y + ds_map_find_value(bone_map, "worldY");
    eye_angle = image_angle + 90;
    ds_map_clear(bone_map);
    scan_range = 145;
    scan_angle = 25;
    scan_time = 240;
    target = ds_queue_create();
    scan_small = 1;
    TRIGGERS_ON = 1;
    TRIGGERS_OFF = 1;
    TRIGGERS_OBJECT = 0;
    TRIGGERS_AI = 1;
    radar_area = instance_nearest(x, y, obj_Ai_Defend_Area);
    los_sprite_x = x;
    los_sprite_y = y;
}

EVENT(obj_Security_Eye, Destroy)
{
    ds_map_destroy(bone_map);
    ds_queue_destroy(target);
}

EVENT(obj_Security_Eye, Room_Start)
{
    if (scan_small == 1) NewBeam();
    skeleton_animation_set_ext(sweep_anim, 2);
    los_sprite_x = x + lengthdir_x(12, image_angle - 90);
    los_sprite_y = y + lengthdir_y(12, image_angle - 90);
}

// An eye without a beam (a room's scan_small 0) turns nothing.
EVENT(obj_Security_Eye, Animation_Update)
{
    if (!(AM_ON == 1)) return;
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Eye", bone_map);
    scan_x = x + ds_map_find_value(bone_map, "worldX");
    scan_y = y + ds_map_find_value(bone_map, "worldY");
    eye_angle = ds_map_find_value(bone_map, "worldAngle");
    if (instance_exists(scan_line)) of(scan_line)[image_angle] = eye_angle + 90;
}

// The cone is measured from the bone's direction, the range from the origin; walls do not hide the ship.
EVENT(obj_Security_Eye, Step)
{
    PauseFreeze();
    if (!(AM_ON == 1)) return;
    Value d = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    PLAYER_IN_ZONE = 0;
    if (d <= scan_range) {
        Value a = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        Value high = eye_angle + scan_angle, low = eye_angle - scan_angle;
        if ((low <= a && a <= high) || (low <= a + 360 && a + 360 <= high)) PLAYER_IN_ZONE = 1;
    }
    if (PLAYER_IN_ZONE == 1) {
        if (FOUND == 0) alarm[0] = 1;
        FOUND = 1;
        alarm[1] = scan_time;
        skeleton_animation_set_ext("light_on", 1);
    }
    Value skin = PLAYER_IN_ZONE == 1 ? "Red" : FOUND == 1 ? "Blue" : "Green";
    WITH(scan_line) { skeleton_skin_set(skin); }
    if (instance_exists(scan_line)) {
        of(scan_line)[x] = scan_x;
        of(scan_line)[y] = scan_y;
    }
}

// Movers without sight of the ship head for the defend area; a room without one sends nobody anywhere.
EVENT(obj_Security_Eye, Alarm, 0)
{
    if (TRIGGERS_OBJECT == 1 && TRIGGERS_ON == 1) trigger_signals::SignalTargets(10);
    if (!(TRIGGERS_AI == 1)) return;
    Value area = radar_area;
    bool reachable = instance_exists(area) > 0.5;
    WITH(obj_Ai_Mover_Mk2)
    {
        if (LOS_TO_PLAYER == 0 && reachable) {
            area_target = area;
            PATH_FOUND = ai_make_path(area_target);
            if (PATH_FOUND == 1 && path_get_length(drone_path) < max_attack_range) {
                current_speed = drone_speed + 1;
                SPRINT = 1;
                ai_start_path();
                STATE = MOVE;
                PATH_CHANGED = 1;
                patrol_count = patrol_time;
            }
        }
        PLAYER_POSITION_KNOWN = 1;
    }
}

EVENT(obj_Security_Eye, Alarm, 1)
{
    if (TRIGGERS_OFF == 1) trigger_signals::SignalTargets(9);
    FOUND = 0;
    skeleton_animation_set_ext("light_off", 1);
}

EVENT(obj_Security_Eye, Alarm, 10)
{
    AM_ON = 0;
    skeleton_animation_set_ext("eye_closed_idle", 0);
    skeleton_animation_set_ext("sweep_off", 2);
    WITH(scan_line) { instance_destroy(); }
}

EVENT(obj_Security_Eye, Alarm, 9)
{
    AM_ON = 1;
    skeleton_animation_set_ext("eye_open_idle", 0);
    skeleton_animation_set_ext(sweep_anim, 2);
    NewBeam();
}

EVENT(obj_Security_Eye, Draw)
{
    draw_shadow();
    draw_self();
    if (FOUND == 1) draw_sprite(spr_Los_Warning, 1, los_sprite_x, los_sprite_y);
}

EVENT(obj_Security_Eye, Animation_End) {}
