// The slide door: a panel that slides right on the on signal and left on the off signal; each side is a
// 128-pixel line of the AI path grid, blocked while the door moves to or stands at it.
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"

VARIABLES(LEFT, RIGHT, START_LEFT, STATE, bone_map, col_Door, col_Motor_L, col_Motor_R, p1_x1, p1_x2, p1_y1, p1_y2,
          p2_x1, p2_x2, p2_y1, p2_y2, path_grid);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
void MoveRight()
{
    skeleton_animation_set("move_right");
    event_user(RIGHT.Int());
    event_user(15);
}
void MoveLeft()
{
    skeleton_animation_set("move_left");
    event_user(LEFT.Int());
    event_user(15);
}
FILE_LOCAL_END;

EVENT(obj_Slide_Door, Create)
{
    STATE = 0;
    LEFT = 0;
    RIGHT = 1;
    skeleton_animation_set("idle_left");
    START_LEFT = 1;
    bone_map = ds_map_create();
    col_Door = instance_create(x, y, obj_Anim_Door_Col_Large);
    col_Motor_L = instance_create(x, y, obj_Anim_Col_Box);
    col_Motor_R = instance_create(x, y, obj_Anim_Col_Box);
    alarm[0] = 1;
    Value a = image_angle;
    p1_x1 = x;
    p1_y1 = y;
    p1_x2 = x + lengthdir_x(128, a + 90);
    p1_y2 = y + lengthdir_y(128, a + 90);
    p2_x1 = x + lengthdir_x(128, a);
    p2_y1 = y + lengthdir_y(128, a);
    p2_x2 = p2_x1 + lengthdir_x(128, a + 90);
    p2_y2 = p2_y1 + lengthdir_y(128, a + 90);
}

EVENT(obj_Slide_Door, Destroy) { ds_map_destroy(bone_map); }

EVENT(obj_Slide_Door, Room_Start) { STATE = START_LEFT > 0.5 ? LEFT : RIGHT; }

EVENT(obj_Slide_Door, Alarm, 0) { event_user(START_LEFT > 0.5 ? LEFT.Int() : RIGHT.Int()); }

EVENT(obj_Slide_Door, Alarm, 10) { STATE = 1; }
EVENT(obj_Slide_Door, Alarm, 9) { STATE = 0; }

EVENT(obj_Slide_Door, User, 0)
{
    mp_grid_clear_rectangle(global.path_grid, p2_x1, p2_y1, p2_x2, p2_y2);
    mp_grid_add_rectangle(global.path_grid, p1_x1, p1_y1, p1_x2, p1_y2);
}

EVENT(obj_Slide_Door, User, 1)
{
    mp_grid_clear_rectangle(global.path_grid, p1_x1, p1_y1, p1_x2, p1_y2);
    mp_grid_add_rectangle(global.path_grid, p2_x1, p2_y1, p2_x2, p2_y2);
}

EVENT(obj_Slide_Door, User, 15) { Replan(); }

EVENT(obj_Slide_Door, Step) { PauseFreeze(); }

// The motor covers take the panel's rotation; their own bone angles are not read.
EVENT(obj_Slide_Door, Animation_Update)
{
    FollowBone("Door", col_Door);
    Value turn = 360 - BoneValue("worldAngle");
    FollowBone("Motor_Cover_L", col_Motor_L, true);
    of(col_Motor_L)[phy_rotation] = turn;
    FollowBone("Motor_Cover_R", col_Motor_R, true);
    of(col_Motor_R)[phy_rotation] = turn;
}

// The grid moves to the new side as soon as the movement starts.
EVENT(obj_Slide_Door, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool left = STATE == LEFT, right = STATE == RIGHT;
    if (ended == "idle_left" || ended == "move_left") {
        if (left) skeleton_animation_set("idle_left");
        if (right) MoveRight();
    } else if (ended == "idle_right" || ended == "move_right") {
        if (left) MoveLeft();
        if (right) skeleton_animation_set("idle_right");
    }
}
