// The miner winch: a fixed harpoon gun that fires at the ship above it and, once a harpoon strikes, ties the
// ship to its hand with a distance joint; switched on and off by triggers, hurt only while firing or holding.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, CAN_FIRE, HIT_PLAYER, Hand_obj, PLAYER_IN_ARC, PLAYER_IN_RANGE, STATE, bone_map, bullet_direction,
          fire_arc_max, fire_arc_min, fire_range, fire_spread, g_player_id, gun_x, gun_y, hit, joint, my_damage,
          my_health, new_bullet, parent, player_pos_x, player_pos_y, tweak_x, tweak_y);

FILE_LOCAL_BEGIN
void ReadWinchBone(const char* bone)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get(bone, bone_map);
}
FILE_LOCAL_END;

EVENT(obj_Miner_Winch, Create)
{
    my_health = 6;
    my_damage = 0;
    hit = 0;
    STATE = 0;
    skeleton_animation_set("idle");
    AM_ON = 1;
    fire_range = 200;
    CAN_FIRE = 1;
    PLAYER_IN_ARC = 0;
    PLAYER_IN_RANGE = 0;
    bone_map = ds_map_create();
    gun_x = 0;
    gun_y = 0;
    fire_spread = 20;
    HIT_PLAYER = 0;
    Hand_obj = instance_create(x, y, obj_Winch_Hand);
}

// The arc of fire: the half-turn that starts at the placed angle.
EVENT(obj_Miner_Winch, Room_Start)
{
    fire_arc_min = image_angle;
    fire_arc_max = image_angle + 180;
}

EVENT(obj_Miner_Winch, Alarm, 10)
{
    show_debug_message("Gun turned on");
    AM_ON = 1;
}

EVENT(obj_Miner_Winch, Alarm, 9) { AM_ON = 0; }

EVENT(obj_Miner_Winch, Step)
{
    if (HIT_PLAYER == 1) {
        STATE = 2;
    } else {
        PLAYER_IN_RANGE = point_distance(x, y, global.player_pos_x, global.player_pos_y) <= fire_range ? 1 : 0;
        Value dir = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        PLAYER_IN_ARC = 0;
        if (dir > fire_arc_min && dir < fire_arc_max) PLAYER_IN_ARC = 1;
        if (fire_arc_max >= 360 && dir < fire_arc_max - 360) PLAYER_IN_ARC = 1;
    }
    if (AM_ON == 1 && PLAYER_IN_RANGE == 1 && PLAYER_IN_ARC == 1 && HIT_PLAYER == 0) STATE = 1;
    if (PLAYER_IN_RANGE == 0 || PLAYER_IN_ARC == 0) STATE = 0;
    if (STATE >= 1 && my_damage > 0) {
        my_health -= my_damage;
        hit = 1;
    }
    my_damage = 0;
    if (my_health <= 0) {
        show_debug_message("Drone Turret dead");
        AM_ON = 0;
        STATE = 2;
    }
}

// The next animation by the state, at each loop's end; a firing loop launches when no harpoon is out.
EVENT(obj_Miner_Winch, Animation_End)
{
    switch (int(floor(STATE).Real())) {
    case 0: skeleton_animation_set("idle"); break;
    case 1:
        skeleton_animation_set("fire");
        if (CAN_FIRE == 1) {
            alarm[0] = 1;
            CAN_FIRE = 0;
        }
        break;
    case 2: skeleton_animation_set("pull_idle"); break;
    default: break;
    }
}

// The launch from the gun's tip, aimed at the ship with an error of up to fire_spread on each axis.
EVENT(obj_Miner_Winch, Alarm, 0)
{
    new_bullet = instance_create(gun_x, gun_y, obj_Ai_Harpoon);
    of(new_bullet)[parent] = id;
    of(new_bullet)[tweak_x] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
    of(new_bullet)[tweak_y] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
    WITH(new_bullet)
    {
        bullet_direction = point_direction(x, y, global.player_pos_x + tweak_x, global.player_pos_y + tweak_y);
        phy_rotation = 90 - bullet_direction;
        phy_bullet = 1;
        physics_apply_local_force(0, 0, 0, -400);
    }
}

// The strike: the ship tied to the hand at the distance it has now.
EVENT(obj_Miner_Winch, Alarm, 1)
{
    joint = physics_joint_distance_create(Hand_obj, global.g_player_id, global.player_pos_x, global.player_pos_y,
                                          of(Hand_obj)[x], of(Hand_obj)[y], false);
}

EVENT(obj_Miner_Winch, Animation_Update)
{
    ReadWinchBone("GunTip");
    gun_x = x + ds_map_find_value(bone_map, "worldX");
    gun_y = y + ds_map_find_value(bone_map, "worldY");
    ReadWinchBone("Hand");
    of(Hand_obj)[x] = x + ds_map_find_value(bone_map, "worldX");
    of(Hand_obj)[y] = y + ds_map_find_value(bone_map, "worldY");
}

EVENT(obj_Miner_Winch, Draw)
{
    if (hit == 1) {
        image_blend = 255;
        hit = 0;
    } else {
        image_blend = 16777215;
    }
    draw_self();
}
