// The push button's base: a motor on a vertical slide holds the cap 10 pixels up until a load presses it.
#include "game/kit/Kit.h"

VARIABLES(button, max_motor, motor_speed);

EVENT(obj_Push_Button_Base, Create)
{
    max_motor = 50;
    motor_speed = 15;
}

// After instance code, so a placement may set the motor's force and speed.
EVENT(obj_Push_Button_Base, Room_Start)
{
    button = instance_create(x, y, obj_Push_Button);
    physics_joint_prismatic_create(id, button, x, y, 0, -20, 0, 10, 1, max_motor, motor_speed, 1, 0);
}

EVENT(obj_Push_Button_Base, Step) {}
