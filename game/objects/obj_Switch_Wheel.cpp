// The wheel switch: a wheel on a fixed hub, braked unless the ship sits in one of its four cradles, that
// carries a trigger point round into the triggers placed about it.
#include "game/kit/Kit.h"

VARIABLES(BRAKE_ON, anchor, cradle, last_rot, parent, powercell, trigger_point);

EVENT(obj_Switch_Wheel, Create)
{
    anchor = instance_create(x, y, obj_Blockout_Circle);
    physics_joint_revolute_create(id, anchor, x, y, 0, 360, 0, 0, 0, 1, 0);
    powercell = instance_create(x, y, obj_Power_Cell);
    last_rot = phy_rotation;
    BRAKE_ON = 0;
}

// The four cradles on their pins (top, left, bottom, right) and the trigger point above the hub.
EVENT(obj_Switch_Wheel, Room_Start)
{
    const double pins[4][2] = {{0, -80}, {-80, 0}, {0, 80}, {80, 0}};
    for (int i = 0; i < 4; ++i) {
        Value px = x + pins[i][0], py = y + pins[i][1];
        cradle[i] = instance_create(px, py, obj_Switch_Cradle);
        physics_joint_revolute_create(id, Value(cradle[i]), px, py, 90, -90, 0, 0, 0, 1, 0);
    }
    for (Value i = 0; i < 4; i += 1) of(Value(cradle[i]))[parent] = id;
    trigger_point = instance_create(x, y - 112, obj_Trigger_Ai);
    physics_joint_revolute_create(id, trigger_point, x, y - 112, 90, -90, 0, 0, 0, 1, 0);
}

// A braked wheel is put back to the angle of its last Step.
EVENT(obj_Switch_Wheel, Step)
{
    if (BRAKE_ON) phy_rotation = last_rot;
    last_rot = phy_rotation;
}

DENSE_EVENT(obj_Switch_Wheel, End_Step, BRAKE_ON) { BRAKE_ON = 1; }
