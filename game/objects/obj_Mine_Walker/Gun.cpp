// The mine walker's gun aimed on its bone and its plasma shots, the damage its hit point hands on, its
// death, its drawing with the hit flash and fade-out, and its bone tracking.
#include "game/kit/Kit.h"

// Handles what follows from the walker's sensing: Alarm 0 fires a shot from the last tracked gun
// position, and Alarm 1 makes the gun ready again after fire_rate steps. End Step turns
// child_damage into lost health and, at zero, clears ALIVE, which switches off aiming and hit
// point tracking here and starts the dying animations at the next animation end. The foot position
// read in Animation Update is what the walker is moved to when an animation ends.
VARIABLES(ALIVE, AM_ON, DESTROY, GUN_ON, GUN_READY, MOVE_LEFT, STATE, bone_map, bullet_direction, child_damage,
          fire_rate, fire_spread, foot_X, foot_Y, gun_x, gun_y, hit, hit_count, hit_point, hit_time, my_damage,
          my_health, new_bullet, player_pos_x, player_pos_y, tweak_x, tweak_y);
SCRIPTS(draw_shadow);

EVENT(obj_Mine_Walker, Alarm, 0)
{
    new_bullet = instance_create(gun_x, gun_y, obj_Ai_Bullet_Plasma);
    // With fire_spread 20 this is a whole number from -20 to 20. It is stored on the bullet
    // because the WITH block below reads its variables from the bullet, not the walker.
    of(new_bullet)[tweak_x] = round(kit::fn::random(2 * fire_spread)) - fire_spread;
    of(new_bullet)[tweak_y] = round(kit::fn::random(2 * fire_spread)) - fire_spread;
    WITH(new_bullet)
    {
        bullet_direction = point_direction(x, y, global.player_pos_x + tweak_x, global.player_pos_y + tweak_y);
        // Directions turn counterclockwise and physics rotation clockwise. A target straight up
        // (90) gives rotation 0, one to the right (0) gives 90, and the local force along negative
        // y then pushes the shot toward it.
        phy_rotation = 90 - bullet_direction;
        phy_bullet = 1;
        physics_apply_local_force(0, 0, 0, -400);
    }
    GUN_READY = 0;
    alarm[1] = fire_rate;
}

EVENT(obj_Mine_Walker, Alarm, 1) { GUN_READY = 1; }

EVENT(obj_Mine_Walker, End_Step)
{
    if (ALIVE > 0.5) {
        // Damage written straight to the walker is discarded; only child_damage lowers its health.
        my_damage = 0;
        if (child_damage > 0) {
            my_health -= child_damage;
            child_damage = 0;
            hit = 1;
            hit_count = hit_time;
        }
        if (my_health <= 0) {
            AM_ON = 0;
            STATE = 5;
            ALIVE = 0;
            // Once this is gone, the ALIVE test in Animation Update keeps its position from being
            // written.
            WITH(hit_point) { instance_destroy(); }
        }
    }
}

// The foot always; the gun turned to the player and the hit point on the thigh while alive.
EVENT(obj_Mine_Walker, Animation_Update)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Dest_Point", bone_map);
    foot_X = x + ds_map_find_value(bone_map, "worldX");
    foot_Y = y + ds_map_find_value(bone_map, "worldY");
    if (GUN_ON > 0.5 && ALIVE > 0.5) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get("Gun", bone_map);
        Value dx = global.player_pos_x - x;
        Value dy = global.player_pos_y - y;
        // The skeleton is drawn facing left and mirrored for right, so dx is negated when facing
        // right: a level player 100 to the right gives 180, the same as one 100 to the left of a
        // left-facing walker.
        Value a = MOVE_LEFT > 0.5 ? point_direction(0, 0, dx, dy) : point_direction(0, 0, -dx, dy);
        // Only the angle is replaced; the rest of the state just read is written back unchanged.
        ds_map_replace(bone_map, "angle", a);
        gun_x = x + ds_map_find_value(bone_map, "worldX");
        gun_y = y + ds_map_find_value(bone_map, "worldY");
        skeleton_bone_state_set("Gun", bone_map);
    }
    if (ALIVE > 0.5) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get("Thigh_O", bone_map);
        of(hit_point)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
        of(hit_point)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    }
}

EVENT(obj_Mine_Walker, Draw)
{
    draw_shadow();
    image_blend = hit > 0.5 ? 255 : 16777215;
    draw_self();
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
    if (DESTROY > 0.5) {
        // From full opacity this takes about a hundred draws, after which the walker removes
        // itself.
        image_alpha -= 0.01;
        if (image_alpha <= 0) instance_destroy();
    }
}

EVENT(obj_Mine_Walker, Destroy) { ds_map_destroy(bone_map); }
