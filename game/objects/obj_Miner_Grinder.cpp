// The miners' grinder: rolls along the ground by my_speed pixels a step, turning back at terrain, units,
// barriers and ledges; three pieces ride on its wheels.
#include "game/kit/Kit.h"

// Drives a grinder back and forth with MOVE_LEFT as its only memory of direction. Step probes the
// pixels it is about to enter and either moves or turns, never both. Animation Update sets the
// three pieces on their bones, and Animation End brings the animation into line with the
// direction.
VARIABLES(MOVE_LEFT, ON_GROUND, PAUSED, ROAD_CLEAR, a, ai_check, barrier, blockout, bone_col, bone_map, bone_name,
          my_damage, my_health, my_speed);
SCRIPTS(draw_shadow);

// Replaces the parent's Create.
EVENT(obj_Miner_Grinder, Create)
{
    MOVE_LEFT = 1;
    my_speed = 1;
    my_health = 100;
    my_damage = 0;
    skeleton_animation_set("idle");
    bone_map = ds_map_create();
    bone_col[0] = instance_create(x, y, obj_Anim_Col_Circle_Large);
    bone_col[1] = instance_create(x, y, obj_Anim_Col_Circle_Small);
    bone_col[2] = instance_create(x, y, obj_Anim_Col_Circle_Small);
    // Names and pieces are matched by index, so bone_name[1] places bone_col[1]; both arrays must
    // keep the same order and length.
    bone_name[0] = "Grind_Wheel";
    bone_name[1] = "Wheel";
    bone_name[2] = "Wheel2";
}

// A map is not freed along with its instance, so it is released by hand.
EVENT(obj_Miner_Grinder, Destroy) { ds_map_destroy(bone_map); }

// The strip ahead and the ground under it; on when both are right, back otherwise.
EVENT(obj_Miner_Grinder, Step)
{
    if (global.PAUSED > 0.5) return;
    Value L = bbox_left;
    Value T = bbox_top;
    Value R = bbox_right;
    Value B = bbox_bottom;
    Value s = my_speed;
    bool left = MOVE_LEFT == 1;
    // The strip is just as wide as one step's move: at speed 1 with the left edge at 200, it
    // covers 199 to 200.
    Value x1 = left ? L - s : R;
    Value x2 = left ? L : R + s;
    blockout = collision_rectangle(x1, T, x2, B, obj_Blockout_Col_Parent, false, true);
    ai_check = collision_rectangle(x1, T, x2, B, obj_Ai_Parent, false, true);
    barrier = collision_rectangle(x1, T, x2, B, obj_Barrier_Parent, false, true);
    // Looks up to 5 pixels below the strip ahead rather than below the body, so a ledge is noticed
    // before the grinder rolls over it.
    Value ground = collision_rectangle(x1, B, x2, B + 5, obj_Blockout_Col_Parent, false, true);
    ROAD_CLEAR = blockout == noone && ai_check == noone && barrier == noone ? 1 : 0;
    ON_GROUND = ground != noone ? 1 : 0;
    if (ROAD_CLEAR == 1 && ON_GROUND == 1) {
        if (left)
            phy_position_x -= my_speed;
        else
            phy_position_x += my_speed;
    } else {
        // Turning uses up the step; the other side is probed on the next one. Blocked on both
        // sides, it flips every step without moving.
        MOVE_LEFT = left ? 0 : 1;
    }
}

EVENT(obj_Miner_Grinder, Collision, obj_Blockout_Col_Parent) {}

EVENT(obj_Miner_Grinder, Animation_Update)
{
    for (a = 0; a <= 2; a += 1) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get(bone_name[a], bone_map);
        Value piece = bone_col[a];
        of(piece)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
        of(piece)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    }
}

EVENT(obj_Miner_Grinder, Animation_End)
{
    // Checked only when a cycle ends, so after a turn the old animation first plays out.
    if (MOVE_LEFT == 1)
        skeleton_animation_set("move_left");
    else
        skeleton_animation_set("move_right");
}

EVENT(obj_Miner_Grinder, Draw)
{
    draw_shadow();
    draw_self();
}
