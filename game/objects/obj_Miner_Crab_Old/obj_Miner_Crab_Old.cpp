// The old crab: its set-up with its eight leg and foot pieces, its sleep variety and switch-on, and its
// drawing, mirrored when it walks right.
#include "game/kit/Kit.h"

VARIABLES(AWAKE, CAN_MOVE, HAS_SURFACE, IS_ATTACKING, MOVE_LEFT, ON_GROUND, PLAYER_NEAR,
          P_OUT_OF_RANGE, ROAD_CLEAR, STATE, WALKING, acceleration, attack_range, attack_x, attack_y, bone_map,
          calf_col, crush_range, crush_x, crush_y, current_speed, engage_distance, foot_col, move_buffer, move_speed,
          sleep_anim, turn_distance);
SCRIPTS(draw_shadow);

EVENT(obj_Miner_Crab_Old, Create)
{
    STATE = 0;
    AWAKE = 0;
    WALKING = 0;
    MOVE_LEFT = 1;
    P_OUT_OF_RANGE = 1;
    PLAYER_NEAR = 1;
    ROAD_CLEAR = 0;
    ON_GROUND = 1;
    HAS_SURFACE = 0;
    CAN_MOVE = 0;
    IS_ATTACKING = 0;
    move_speed = 3;
    current_speed = 0;
    acceleration = 0.2;
    engage_distance = 85;
    turn_distance = 40;
    move_buffer = 40;
    attack_x = 0;
    attack_y = 0;
    attack_range = 40;
    crush_x = 0;
    crush_y = 0;
    crush_range = 46;
    skeleton_animation_set("sleep");
    sleep_anim = "sleep";
    alarm[0] = 100;
    bone_map = ds_map_create();
    for (Value i = 0; i <= 3; i += 1) calf_col[i] = instance_create(x, y, obj_Anim_Leg_Col);
    for (Value i = 0; i <= 3; i += 1) foot_col[i] = instance_create(x, y, obj_Anim_Foot_Col);
}

// Now and then a peek in its sleep.
EVENT(obj_Miner_Crab_Old, Alarm, 0)
{
    sleep_anim = "peek";
    alarm[0] = 100 + irandom(55);
}

EVENT(obj_Miner_Crab_Old, Alarm, 10)
{
    AWAKE = 1;
    STATE = 1;
}

EVENT(obj_Miner_Crab_Old, Collision, obj_Blockout_Col_Parent) {}

// The shadow keeps the scale of the previous draw; the skeleton's art faces left.
EVENT(obj_Miner_Crab_Old, Draw)
{
    draw_shadow();
    image_xscale = MOVE_LEFT == 1 ? 1 : -1;
    draw_self();
}
