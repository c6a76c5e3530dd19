// A pod wreck: held in its pose for a moment, then a physics block that sparks for five seconds, and fades
// away once another wreck rests on it or something marks it for removal.
#include "game/kit/Kit.h"

#include <cmath>

VARIABLES(HOLD, PAUSED, REMOVE, SPARKS_ON, bufx, bufy, lastx, lasty, my_damage, parsys_above, part_Spark_Y,
          pemitt_spark, player_Damage, spark_count, spark_num, start_rot, start_x, start_y);

EVENT(obj_Miner_Pod_Dead, Create)
{
    image_speed = 0;
    my_damage = 0;
    player_Damage = 1;
    REMOVE = 0;
    lastx = 0;
    bufx = 0;
    lasty = 0;
    bufy = 0;
    pemitt_spark = part_emitter_create(global.parsys_above);
    SPARKS_ON = 1;
    spark_count = 0;
    spark_num = 30;
    alarm[1] = 5 * room_speed;
    HOLD = 1;
    start_x = x;
    start_y = y;
    start_rot = phy_rotation;
    alarm[2] = 20;
}

EVENT(obj_Miner_Pod_Dead, Destroy) { part_emitter_destroy(global.parsys_above, pemitt_spark); }
EVENT(obj_Miner_Pod_Dead, Alarm, 0) { REMOVE = 1; }
EVENT(obj_Miner_Pod_Dead, Alarm, 1) { SPARKS_ON = 0; }
EVENT(obj_Miner_Pod_Dead, Alarm, 2) { HOLD = 0; }

EVENT(obj_Miner_Pod_Dead, Step)
{
    if (REMOVE) image_alpha += (0.01 - image_alpha) * 0.1;
    if (image_alpha < 0.1) instance_destroy();
    // Resting where it was two steps ago with another wreck on top: this one makes way.
    if (!REMOVE && x == lastx && y == lasty) {
        if (collision_circle(x, y - sprite_height, sprite_height * 0.5, obj_Miner_Pod_Dead, false, true) != noone) REMOVE = 1;
    }
    lastx = bufx;
    bufx = x;
    lasty = bufy;
    bufy = y;
    if (!(global.PAUSED > 0.5) && SPARKS_ON) {
        if (Value(std::fmod(spark_count.Real(), spark_num.Real())) == 0) {
            Value d = irandom(360);
            part_type_direction(global.part_Spark_Y, d - 20, d + 20, 0, 0);
            part_emitter_region(global.parsys_above, pemitt_spark, bbox_left, bbox_right, bbox_top, bbox_bottom,
                                ps_shape_line, ps_distr_gaussian);
            part_emitter_burst(global.parsys_above, pemitt_spark, global.part_Spark_Y, 3);
            part_type_direction(global.part_Spark_Y, 0, 360, 0, 0);
        }
        spark_count += 1;
    }
    if (HOLD) {
        phy_position_x = start_x;
        phy_position_y = start_y;
        phy_rotation = start_rot;
    }
}

EVENT(obj_Miner_Pod_Dead, Collision, obj_Marine_Cannon) { REMOVE = 1; }
EVENT(obj_Miner_Pod_Dead, Collision, obj_Ai_Col_Parent) {}
EVENT(obj_Miner_Pod_Dead, Collision, obj_Block_Player) {}
EVENT(obj_Miner_Pod_Dead, Collision, obj_Blockout_Col_Parent) {}
