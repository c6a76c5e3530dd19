// The barricades' shared behaviour.
#include "game/objects/Barricade.h"

// Makes a barricade that takes damage through a separate hit point and shows its state by frame.
// Step turns child_damage into lost health, a flash and finally the break, while Draw runs the
// flash down. The two share the path grid rectangle: Draw computes and marks it, and Step clears
// it.
VARIABLES(IS_DEAD, child_damage, hit, hit_count, hit_point, hit_time, lbase, my_damage, my_health, p_left_x,
          p_left_y, p_right_x, p_right_y, parent, path_grid, rbase);
SCRIPTS(draw_shadow);

namespace barricade {

void Create(double d, bool with_left_post)
{
    Value a = image_angle;
    image_speed = 0;
    image_index = 0;
    my_health = 10;
    child_damage = 0;
    hit_point = instance_create(x, y, obj_Hit_Point_Barricade);
    of(hit_point)[parent] = id;
    of(hit_point)[phy_rotation] = -a;
    IS_DEAD = 0;
    hit = 0;
    hit_count = 0;
    hit_time = 6;
    if (with_left_post) {
        // At angle 0 and distance 50 this post stands at x - 50 and the other at x + 50.
        lbase = instance_create(x + lengthdir_x(-d, a), y + lengthdir_y(-d, a), obj_Anim_Col_Barricade_Base);
        of(lbase)[phy_rotation] = -a;
    }
    rbase = instance_create(x + lengthdir_x(d, a), y + lengthdir_y(d, a), obj_Anim_Col_Barricade_Base);
    of(rbase)[phy_rotation] = -(a + 180);
}

void Step(bool path_grid_bar)
{
    my_damage = 0;
    if (child_damage > 0) {
        my_health -= child_damage;
        child_damage = 0;
        hit = 1;
        hit_count = hit_time;
        image_index = 1;
        // Health 5 still shows frame 1; 4 shows frame 2.
        if (my_health < 5) image_index = 2;
    }
    if (my_health <= 0 && !IS_DEAD) {
        IS_DEAD = 1;
        if (hit_point != noone) {
            WITH(hit_point) { instance_destroy(); }
        }
        // Uses the corners stored by the last Draw. IS_DEAD, set above, keeps Draw from marking
        // them again.
        if (path_grid_bar) mp_grid_clear_rectangle(global.path_grid, p_left_x, p_left_y, p_right_x, p_right_y);
        image_index = 3;
    }
}

void Draw(bool path_grid_bar)
{
    draw_shadow();
    image_blend = hit ? 255 : 16777215;
    draw_self();
    // With hit_time 6 the bar is drawn red six times.
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
    if (path_grid_bar && !IS_DEAD) {
        Value a = image_angle;
        p_left_x = x + lengthdir_x(64, a + 90);
        p_left_y = y + lengthdir_y(64, a + 90);
        p_right_x = x + lengthdir_x(64, a - 90);
        p_right_y = y + lengthdir_y(64, a - 90);
        mp_grid_add_rectangle(global.path_grid, p_left_x, p_left_y, p_right_x, p_right_y);
    }
}

} // namespace barricade
