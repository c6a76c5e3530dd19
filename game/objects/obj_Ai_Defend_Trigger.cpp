// The defend trigger: a signal, on or off, sends every second-generation mover that cannot see the player
// running to the defence area nearest the trigger, and tells every mover where the player is.
#include "game/kit/Kit.h"

VARIABLES(LOS_TO_PLAYER, MOVE, PATH_CHANGED, PATH_FOUND, PLAYER_POSITION_KNOWN, SPRINT, STATE, area_target,
          current_speed, drone_path, drone_speed, max_attack_range, patrol_count, patrol_time, radar_area);
SCRIPTS(ai_make_path, ai_start_path);

EVENT(obj_Ai_Defend_Trigger, Create) { radar_area = instance_nearest(x, y, obj_Ai_Defend_Area); }

EVENT(obj_Ai_Defend_Trigger, Alarm, 10) { event_user(0); }

EVENT(obj_Ai_Defend_Trigger, Alarm, 9) { event_user(0); }

EVENT(obj_Ai_Defend_Trigger, User, 0)
{
    // Without an area (none existed when the trigger was made) no mover is sent anywhere: a path needs a
    // place to lead to.
    Value area = radar_area;
    bool has_area = instance_exists(area) > 0.5;
    WITH(obj_Ai_Mover_Mk2) {
        if (has_area && !(LOS_TO_PLAYER > 0.5)) {
            area_target = area;
            PATH_FOUND = ai_make_path(area_target);
            if (PATH_FOUND > 0.5 && path_get_length(drone_path) < max_attack_range) {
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
