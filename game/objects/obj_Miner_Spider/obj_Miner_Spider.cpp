// The miner spider's set-up with its eight leg and foot pieces, the gun switch at room start, the damage it
// takes and its death, its drawing with the hit tint, the fade-out and the ground-probe markers.
#include "game/kit/Kit.h"

VARIABLES(ALIVE, AM_ON, ATTACK_PLAYER, ATTACK_RANGE, CAN_MOVE, COL_HIT, DESTROY, DROPPING, DROP_END, FRAME_SKIP,
          GUN_ON, GUN_READY, HOPPING, HOP_END, JUMPING, JUMP_END, LOCK_ANIM, MOVE_LEFT, MOVE_TO_PLAYER, NEXT_ANIM,
          ON_GROUND, PLAYER_IN_RANGE, PLAYER_NEAR, STATE, WILL_ATTACK, anim_post, bb_width, bone_map, calf_col,
          fire_range, fire_rate, fire_spread, foot_X, foot_Y, foot_col, gun_x, gun_y, hit, my_damage, my_health,
          sprite_w);

EVENT(obj_Miner_Spider, Create)
{
    my_health = 30;
    my_damage = 0;
    hit = 0;
    STATE = 0;
    ALIVE = 0;
    NEXT_ANIM = 0;
    LOCK_ANIM = 0;
    ATTACK_PLAYER = 1;
    ATTACK_RANGE = 100;
    PLAYER_NEAR = 0;
    MOVE_TO_PLAYER = 0;
    MOVE_LEFT = 1;
    CAN_MOVE = 1;
    ON_GROUND = 0;
    COL_HIT = 0;
    JUMPING = 0;
    HOPPING = 0;
    DROPPING = 0;
    JUMP_END = 0;
    HOP_END = 0;
    DROP_END = 0;
    FRAME_SKIP = 0;
    WILL_ATTACK = 1;
    GUN_ON = 1;
    GUN_READY = 1;
    fire_range = 200;
    PLAYER_IN_RANGE = 0;
    fire_rate = 90;
    fire_spread = 20;
    gun_x = 0;
    gun_y = 0;
    DESTROY = 0;
    skeleton_animation_set("sleep");
    anim_post = "_gon";
    bone_map = ds_map_create();
    sprite_w = 10;
    bb_width = (bbox_right - bbox_left) * 0.5;
    foot_X = x;
    foot_Y = y;
    for (Value i = 0; i <= 3; i += 1) {
        calf_col[i] = instance_create(x, y, obj_Anim_Leg_Col);
        foot_col[i] = instance_create(x, y, obj_Anim_Foot_Col);
    }
}

// A spider whose creation code disarmed it plays the gun-off animations.
EVENT(obj_Miner_Spider, Room_Start)
{
    if (!(WILL_ATTACK > 0.5)) {
        GUN_ON = 0;
        GUN_READY = 0;
        anim_post = "_goff";
    }
}

// All the damage taken so far counts again in every End Step until the spider dies.
DENSE_EVENT(obj_Miner_Spider, End_Step, ALIVE, my_damage, my_health, hit, AM_ON, STATE)
{
    if (ALIVE == 1 && my_damage > 0) {
        my_health -= my_damage;
        hit = 1;
    }
    if (ALIVE == 1 && my_health <= 0) {
        AM_ON = 0;
        STATE = 5;
        ALIVE = 0;
    }
}

EVENT(obj_Miner_Spider, Draw)
{
    if (hit > 0.5) {
        image_blend = 255;
        hit = 0;
    } else {
        image_blend = 16777215;
    }
    if (DESTROY > 0.5) image_alpha -= 0.01;
    // Gone with its bone map: nothing is left to pose or draw.
    if (image_alpha <= 0) {
        instance_destroy();
        return;
    }
    draw_self();
    draw_set_colour(65280);
    draw_line(x, y, x, y - 32);
    draw_set_colour(ON_GROUND > 0.5 ? 65280 : 255);
    if (MOVE_LEFT > 0.5) {
        draw_rectangle(foot_X - bb_width, bbox_bottom, foot_X + bb_width, bbox_bottom + 2, true);
        draw_rectangle(foot_X - bb_width - sprite_w, bbox_bottom, foot_X - bb_width, bbox_bottom + 2, true);
    } else {
        draw_rectangle(bbox_right, bbox_bottom, bbox_right + sprite_w, bbox_bottom + 2, true);
    }
}

// The leg and foot pieces stay where they were last put.
EVENT(obj_Miner_Spider, Destroy) { ds_map_destroy(bone_map); }

EVENT(obj_Miner_Spider, Collision, obj_Blockout_Col_Parent) {}
