// The vertical drill spawner: a drill spawner whose burst comes up out of the floor unless it faces left.
#include "game/kit/Kit.h"

VARIABLES(FACE_LEFT, particle_dir_max, particle_dir_min, rp_bottom, rp_left, rp_right, rp_top, skin, str_facing);

EVENT(obj_Drill_Spawner_Vert, Room_Start)
{
    if (FACE_LEFT) {
        str_facing = "_left";
        particle_dir_min = 114;
        particle_dir_max = 158;
        skeleton_animation_set("idle_left");
        rp_left = x;
        rp_right = x + 64;
    } else {
        str_facing = "";
        particle_dir_min = 45;
        particle_dir_max = 135;
        rp_left = x;
        rp_right = x + 128;
        rp_top = y - 128;
        rp_bottom = y - 64;
    }
    skeleton_skin_set(skin);
}
