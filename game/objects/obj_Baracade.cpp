// The barricade: a tall block that stands in a passage and blocks AI paths, takes the player's weapon
// damage, steps down eleven stages of damage one per step, sparks when hit, and fades out when broken.
#include "game/kit/Kit.h"

VARIABLES(ALIVE, PAUSED, blending, damage_level, damage_trigger, hit, my_damage, my_health, parsys_above,
          part_Spark_2, path_grid, pemitt_spark, spark_count, spark_num);
SCRIPTS(draw_shadow);

EVENT(obj_Baracade, Create)
{
    my_health = 10;
    my_damage = 0;
    ALIVE = 1;
    hit = 0;
    damage_level = my_health;
    damage_trigger = 0;
    skeleton_animation_set("idle_10");
    pemitt_spark = part_emitter_create(global.parsys_above);
    spark_count = 0;
    spark_num = 0;
    mp_grid_add_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom);
}

EVENT(obj_Baracade, Destroy) { mp_grid_clear_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom); }

EVENT(obj_Baracade, Step)
{
    if (ALIVE == 1 && my_damage > 0) {
        my_health -= my_damage;
        if (my_health <= 0) ALIVE = 0;
        hit = 1;
        spark_count = 2;
        spark_num = my_damage;
        my_damage = 0;
    }
    if (damage_level > 0) {
        if (damage_level > my_health) {
            damage_level -= 1;
            if (damage_level < 0) damage_level = 0;
            damage_trigger = 1;
        }
    } else {
        damage_trigger = 0;
    }
    if (!(global.PAUSED > 0.5) && spark_count > 0) {
        part_emitter_region(global.parsys_above, pemitt_spark, bbox_left, bbox_right, bbox_bottom, bbox_top,
                            ps_shape_rectangle, ps_distr_invgaussian);
        part_emitter_burst(global.parsys_above, pemitt_spark, global.part_Spark_2, (spark_num + 20).Int());
        spark_count -= 1;
    }
}

// Makes its body collide with the solid level shapes.
EVENT(obj_Baracade, Collision, obj_Blockout_Col_Parent) {}

EVENT(obj_Baracade, Animation_Update) {}

EVENT(obj_Baracade, Animation_End)
{
    if (damage_trigger == 1) {
        damage_trigger = 0;
        skeleton_animation_set("damage_" + string(damage_level));
    } else {
        skeleton_animation_set("idle_" + string(damage_level));
    }
}

EVENT(obj_Baracade, Draw)
{
    draw_shadow();
    if (hit == 1) {
        hit = 0;
        blending = 255;
    } else {
        blending = image_blend;
    }
    if (ALIVE == 0) image_alpha -= 0.03;
    if (image_alpha >= 0)
        draw_self();
    else
        instance_destroy();
}
