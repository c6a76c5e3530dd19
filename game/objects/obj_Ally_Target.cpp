// The rival pilot of the target trials: plans a path over the level grid to the nearest shooting target,
// flies it, and once the target is in reach and in sight holds there and shoots it, scoring for the ally.
#include "game/kit/Kit.h"
#include "game/objects/AllyGunship.h"
#include "game/objects/NoNumber.h"

VARIABLES(PAUSED, ai_target, fire_count, fire_range, fire_rate, fire_spread, my_path, my_speed, path_grid);

FILE_LOCAL_BEGIN
using namespace ally_gunship;

// How often the ally plans its path again, as the targets move and fall.
constexpr double kReplanSteps = 30;
FILE_LOCAL_END;

EVENT(obj_Ally_Target, Create)
{
    ai_target = noone;
    my_path = path_add();
    my_speed = 4;
    fire_range = 320;
    fire_rate = 12;
    fire_count = 0;
    fire_spread = 8;
    alarm[0] = 1;
}

// The path to the nearest target; without a grid path (no grid yet, or a cell of the target covered) the
// step flies straight at it.
EVENT(obj_Ally_Target, Alarm, 0)
{
    alarm[0] = kReplanSteps;
    ai_target = instance_nearest(x, y, obj_Target_Parent);
    if (ai_target == noone) {
        path_end();
        return;
    }
    if (InSight(obj_Target_Parent, fire_range) == ai_target) return;
    Value tx = of(ai_target)[x], ty = of(ai_target)[y];
    if (!shot::HoldsNoValue(global.path_grid) && mp_grid_path(global.path_grid, my_path, x, y, tx, ty, true))
        path_start(my_path, my_speed, 0, false);
    else
        path_end();
}

EVENT(obj_Ally_Target, Step)
{
    if (global.PAUSED > 0.5) return;
    if (!instance_exists(ai_target)) {
        ai_target = noone;
        if (alarm[0] > 1) alarm[0] = 1;
        return;
    }
    Value tx = of(ai_target)[x], ty = of(ai_target)[y];
    image_angle = point_direction(x, y, tx, ty);
    if (InSight(obj_Target_Parent, fire_range) == ai_target) {
        path_end();
        if (Ready()) Fire(tx, ty);
    } else if (path_index < 0) {
        mp_potential_step(tx, ty, my_speed, false);
    }
}

EVENT(obj_Ally_Target, Destroy) { path_delete(my_path); }
