// The gunship drones: pods made and held beside the body, a private grid to plan on every 21 steps, a
// regenerating shield, hull damage and death with the pods.
#include "game/objects/GunshipDrone.h"

#include "game/kit/Kit.h"

// Flies a gunship towards a point above the ship, with its pods as separate instances tied to it
// by my_parent. Create makes the pods and the planning grid; Begin Step puts the surviving pods
// back in place, Step plans the path, and End Step settles damage and recharges the shield.
// shield_current and shield_count are shared with the pods, which charge their own hits to them.
// Kind must be the same in each event, since missilePod decides whether missile_pod is ever set.
VARIABLES(boost_distance, boost_speed, debug_is_on, default_drone_speed, default_height_offset, default_side_offset,
          drone_speed, gun_direction, gun_pod, gunship_grid_size, gunship_path_grid, height_offset, hit, min_path_length,
          missile_pod, move_count, move_limit, my_damage, my_health, my_parent, my_path, parent_x, parent_y,
          player_hunt, player_pos_x, player_pos_y, shield_alive, shield_count, shield_current, shield_emitter,
          shield_recharge, shield_strength, side_offset);

namespace gunship {

void TurnGun(double fromX, double fromY)
{
    FILE_NAMES(global);
    Value last = gun_direction;
    // The angle runs from the ship to the given point, 30 degrees a frame: a gunship straight
    // above is at 90 and gets frame 3, one level on the left is at 180 and gets frame 6. An angle
    // of 270 would give 9, so the last frame is kept.
    Value d = point_direction(global.player_pos_x, global.player_pos_y, fromX, fromY);
    Value f = round(d * 0.1 * 0.33333333);
    if (f > 6 || f < 0) f = last;
    gun_direction = f;
}

void Create(const Kind& kind)
{
    gun_pod = instance_create(x, y, obj_Drone_Gunship_Gun);
    of(gun_pod)[my_parent] = id;
    if (kind.missilePod) {
        missile_pod = instance_create(x, y, obj_Drone_Gunship_Missile);
        of(missile_pod)[my_parent] = id;
    }
    shield_emitter = instance_create(x, y, obj_Drone_Gunship_Shield_Emitter);
    of(shield_emitter)[my_parent] = id;

    shield_alive = 1;
    shield_count = 0;
    shield_strength = 20;
    shield_current = shield_strength;
    shield_recharge = 0.4;
    gun_direction = 3;
    my_path = 0;
    default_drone_speed = 1.5;
    drone_speed = 1.5;
    boost_distance = 510;
    boost_speed = 7;
    my_health = kind.health;
    my_damage = 0;
    hit = 0;
    gunship_grid_size = 64;
    default_height_offset = 150;
    default_side_offset = 0;
    height_offset = 150;
    side_offset = 0;
    move_limit = 20;
    // Starting at the limit makes the first Step plan at once instead of counting up first.
    move_count = move_limit;
    min_path_length = 50;
    player_hunt = 1;

    Value cells = gunship_grid_size;
    // Obstacles are marked here once, as they stand at creation; Step plans on this same grid from
    // then on.
    gunship_path_grid = mp_grid_create(0, 0, floor(room_width / cells), floor(room_height / cells), cells, cells);
    mp_grid_add_instances(gunship_path_grid, obj_Blockout_LargeSquare, false);
    mp_grid_add_instances(gunship_path_grid, obj_Blockout_Circle, false);
    // The ramp is the one obstacle added with precise checking, so cells touched only by its
    // bounding box stay open.
    mp_grid_add_instances(gunship_path_grid, obj_BlockoutRampLeft, true);
    mp_grid_add_instances(gunship_path_grid, obj_Barrier, false);
    mp_grid_add_instances(gunship_path_grid, obj_pf_tweaker, false);
    mp_grid_add_instances(gunship_path_grid, obj_pf_Tweaker_Boss, false);
    mp_grid_add_instances(gunship_path_grid, obj_NoDamage_Blockout, false);

    move_count = move_limit;
    player_hunt = 1;
}

void BeginStep(const Kind& kind)
{
    TurnGun(Value(x).Real(), Value(y).Real());
    // A pod shot off before its gunship is no longer placed.
    if (instance_exists(gun_pod)) {
        of(gun_pod)[phy_position_y] = y + kind.gunDy;
        of(gun_pod)[phy_position_x] = x + kind.gunDx;
        of(gun_pod)[parent_x] = x;
        of(gun_pod)[parent_y] = y;
    }
    if (kind.missilePod && instance_exists(missile_pod)) {
        of(missile_pod)[phy_position_y] = y + 4;
        of(missile_pod)[phy_position_x] = x - 19;
    }
    if (instance_exists(shield_emitter)) {
        of(shield_emitter)[phy_position_x] = x - 1;
        of(shield_emitter)[phy_position_y] = y + kind.emitterDy;
    }
}

void Step()
{
    FILE_NAMES(global);
    Value dist = point_distance(global.player_pos_x, global.player_pos_y, x, y);
    // The path takes its speed when it is started, so coming back within 510 pixels forces a new
    // plan now; otherwise the boost of 7 would last until the next regular one.
    if (drone_speed == boost_speed && dist <= boost_distance) {
        drone_speed = default_drone_speed;
        move_count = move_limit;
    }
    drone_speed = dist > boost_distance ? Value(boost_speed) : Value(default_drone_speed);
    // After a plan the count climbs from 0 to 20 over 20 steps, and the following step plans
    // again.
    if (move_count != move_limit) {
        move_count += 1;
        return;
    }
    Value gx = global.player_pos_x + side_offset, gy = global.player_pos_y - height_offset;
    if (mp_grid_path(gunship_path_grid, my_path, x, y, gx, gy, true) > 0.5) path_start(my_path, drone_speed, 0, false);
    move_count = 0;
    Value len = path_get_length(my_path);
    // A path under 50 pixels means the gunship is about where it was sent. It then alternates
    // between a random side offset of -200 to 200 and the place straight above the ship; the new
    // offset is used by the next plan.
    if (len < min_path_length) {
        if (player_hunt) {
            player_hunt = 0;
            side_offset = kit::fn::random(400) - 200;
        } else {
            player_hunt = 1;
            side_offset = default_side_offset;
        }
    }
}

void EndStep(const Kind& kind)
{
    if (my_damage > 0) {
        show_debug_message("Gunship body hit");
        if (shield_current > 0 && shield_alive == 1) {
            shield_count = 10;
            // The shield takes the whole hit, even beyond what it has left: at 5, a hit of 12
            // leaves it at -7 and the hull untouched. It then needs 18 recharges of 0.4 to rise
            // above 0 and absorb again.
            shield_current -= my_damage;
            my_damage = 0;
            show_debug_message("Shield damaged");
        } else {
            my_health -= my_damage;
            hit = 1;
            my_damage = 0;
            show_debug_message("Hull damaged");
        }
    }
    if (my_health <= 0) {
        if (instance_exists(gun_pod)) WITH(gun_pod) { instance_destroy(); }
        if (kind.missilePod && instance_exists(missile_pod)) WITH(missile_pod) { instance_destroy(); }
        if (instance_exists(shield_emitter)) WITH(shield_emitter) { instance_destroy(); }
        instance_destroy();
    }
    // A hit sets the count to 10, which holds back the recharge until it has run down to 0; each
    // further hit starts the wait again.
    shield_count -= 1;
    if (shield_count < 0) shield_count = 0;
    if (shield_count == 0 && shield_current < shield_strength) shield_current += shield_recharge;
}

void Draw(const Kind& kind)
{
    FILE_NAMES(global);
    if (shield_count > 0 && shield_alive == 1)
        draw_sprite_ext(kind.shieldSprite, gun_direction, x, y - 3, image_xscale, image_yscale, image_angle, image_blend,
                        shield_count * 0.1);
    if (hit > 0.5) {
        draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, 255, image_alpha);
        hit = 0;
    } else {
        draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                        image_alpha);
    }
    if (global.debug_is_on) {
        draw_set_colour(16711935);
        draw_path(my_path, x, y, true);
        draw_set_alpha(0.3);
        mp_grid_draw(gunship_path_grid);
        // Drawing alpha is global state, so it is put back for whatever is drawn next.
        draw_set_alpha(1);
    }
}

} // namespace gunship
