// The crab harpoon: a fixed harpoon gun that sleeps while the ship is far, wakes into its harpoon animation
// while the ship is in range, keeps its muzzle points on its bones and dies into its gun animation.
#include "game/kit/Kit.h"

#include <string>

VARIABLES(AM_INDEPENDANT, AM_ON, PLAYER_IN_RANGE, STATE, barrel_x, barrel_y, bone_map, bullet_direction, fire_range,
          fire_spread, gun_x, gun_y, hit, my_damage, my_health, new_bullet, player_pos_x, player_pos_y, tweak_x,
          tweak_y);

FILE_LOCAL_BEGIN
// A bone's world position, read into a cleared `bone_map`.
void ReadHarpoonBone(const char* bone, kit::Value& bx, kit::Value& by)
{
    using namespace kit::vars;
    ds_map_clear(bone_map);
    skeleton_bone_state_get(bone, bone_map);
    bx = x + ds_map_find_value(bone_map, "worldX");
    by = y + ds_map_find_value(bone_map, "worldY");
}
FILE_LOCAL_END;

EVENT(obj_Crab_Harpoon, Create)
{
    STATE = 0;
    my_health = 2;
    my_damage = 0;
    hit = 0;
    AM_ON = 0;
    AM_INDEPENDANT = 1;
    fire_range = 200;
    PLAYER_IN_RANGE = 0;
    fire_spread = 20;
    gun_x = 0;
    gun_y = 0;
    barrel_x = 0;
    barrel_y = 0;
    skeleton_animation_set("idle");
    bone_map = ds_map_create();
}

// Awake while the ship is in range; hurt only while awake; dead, it ends every step in STATE 2.
EVENT(obj_Crab_Harpoon, Step)
{
    PLAYER_IN_RANGE = point_distance(x, y, global.player_pos_x, global.player_pos_y) <= fire_range ? 1 : 0;
    if ((AM_ON > 0.5 || AM_INDEPENDANT > 0.5) && PLAYER_IN_RANGE > 0.5) STATE = 3;
    if (PLAYER_IN_RANGE < 0.5) STATE = 0;
    if (STATE >= 1 && skeleton_animation_get() != "open" && my_damage > 0) {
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

EVENT(obj_Crab_Harpoon, Animation_End)
{
    static const char* const kLooks[] = {"sleep", "idle", "fire_gun", "fire_harpoon"};
    std::string ended = skeleton_animation_get().String();
    bool own = false;
    for (const char* look : kLooks) own = own || ended == look;
    int s = int(floor(STATE).Real());
    if (own && s >= 0 && s <= 3 && STATE == s) skeleton_animation_set(kLooks[s]);
}

EVENT(obj_Crab_Harpoon, Animation_Update)
{
    if (STATE == 2) {
        Value gx, gy;
        ReadHarpoonBone("Gun", gx, gy);
        gun_x = gx;
        gun_y = gy;
    }
    if (STATE == 3) {
        Value bx, by;
        ReadHarpoonBone("Harpoon_Barrel", bx, by);
        barrel_x = bx;
        barrel_y = by;
    }
}

EVENT(obj_Crab_Harpoon, Alarm, 9) { STATE = 1; }

// One plasma shot from the gun's muzzle, aimed at the ship with an error of up to fire_spread on each axis.
EVENT(obj_Crab_Harpoon, Alarm, 0)
{
    new_bullet = instance_create(gun_x, gun_y, obj_Ai_Bullet_Plasma);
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
