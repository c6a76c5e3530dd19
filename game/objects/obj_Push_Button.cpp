// The push button's cap: carries a trigger point up and down its slide.
#include "game/kit/Kit.h"

VARIABLES(trigger_point);

EVENT(obj_Push_Button, Create)
{
    trigger_point = instance_create(x, y, obj_Trigger_Ai);
    physics_joint_revolute_create(id, trigger_point, x, y, 90, -90, 0, 0, 0, 1, 0);
}

EVENT(obj_Push_Button, Collision, obj_Blockout_Col_Parent) {}

EVENT(obj_Push_Button, Step) {}
