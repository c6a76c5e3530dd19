// The pivot puzzle's power cradle: holds a power unit and, once the puzzle has power, the trigger point
// that the arm's tilt carries into the triggers beside it.
#include "game/kit/Kit.h"
#include "game/objects/CradleBand.h"

VARIABLES(HAS_POWER, PIVOT, last_rot, my_power, parent, player_Damage, rotation_limit, start_rot, trigger_point);

EVENT(obj_Pivot_Power, Create)
{
    parent = 0;
    last_rot = phy_rotation;
    start_rot = phy_rotation;
    rotation_limit = 5;
    my_power = instance_create(x + 5, y - 4, obj_Power_For_Pivot);
    of(my_power)[parent] = id;
    of(my_power)[PIVOT] = 1;
    physics_joint_weld_create(id, my_power, x + 5, y - 4, 0, 0, 0, 0);
    alarm[0] = 3;
    player_Damage = 0;
}

// The fulcrum's power, read once: with it the trigger point is made next step, without it the unit shows
// that it has none.
EVENT(obj_Pivot_Power, Alarm, 0)
{
    if (of(parent)[HAS_POWER]) {
        alarm[1] = 1;
    } else {
        of(my_power)[HAS_POWER] = 0;
        WITH(my_power) { event_user(0); }
    }
}

EVENT(obj_Pivot_Power, Alarm, 1)
{
    trigger_point = instance_create(x - 23, y - 33, obj_Trigger_Ai);
    physics_joint_revolute_create(id, trigger_point, x - 23, y - 33, 90, -90, 0, 0, 0, 1, 0);
}

EVENT(obj_Pivot_Power, Step) { cradle_band::KeepInBand(); }

EVENT(obj_Pivot_Power, Collision, obj_Blockout_Col_Parent) {}
