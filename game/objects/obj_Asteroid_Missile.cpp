// The guided missile: three legs of grid paths (the launcher's waypoint, the target's attack point, the
// target), then a straight run that strikes the target for 20; hurt through the hit point that rides on it.
#include "game/kit/Kit.h"

// Alarm 0 plans one grid path per leg, and End_Of_Path raises path_leg and sets alarm 0 again, so
// these two events carry the missile from leg to leg. Once PUNCH is set, Step pushes the body
// along a unit vector instead, and alarm 4 delivers the damage and removes the missile. Harm
// arrives in child_damage, which End_Step turns into lost health. Nothing is planned until
// missile_target has been set from outside.
VARIABLES(DIST_CHECK, DRAW_HEALTH, HAS_MISSILE, IS_ALIVE, PATH_SET, PAUSED, PAUSE_SET, PUNCH, SET_PATH,
          attack_x, attack_y, buf_x, buf_y, child_damage, hbar_height, hbar_inc, hbar_width, health_max, hit,
          hit_count, hit_point, hit_time, last_x, last_y, missile_target, move_angle, move_x, move_y, my_damage,
          my_health, my_path, my_speed, oh_offest_x, oh_offest_y, oh_type, parent, parsys_deep, part_Shrapnel_Ship,
          part_Thrust_Player, path_grid, path_leg, pause_x, pause_y, pemitt_thrust, pth_x, pth_y, way_x, way_y);
SCRIPTS(arw_del);

EVENT(obj_Asteroid_Missile, Create)
{
    alarm[3] = 5;
    parent = 0;
    path_leg = 0;
    missile_target = noone;
    way_x = 0;
    way_y = 0;
    my_path = path_add();
    PUNCH = 0;
    SET_PATH = 0;
    DIST_CHECK = 0;
    my_speed = 3.2;
    alarm[0] = 5;
    move_angle = 125;
    buf_x = x;
    buf_y = y;
    last_x = x;
    last_y = y;
    move_x = 0;
    move_y = 0;
    PATH_SET = 0;
    hit_point = instance_create(x, y, obj_Hit_Point_24);
    // The hit point carries the missile's id as its parent, the link back to the instance whose
    // child_damage counts.
    of(hit_point)[parent] = id;
    child_damage = 0;
    pemitt_thrust = part_emitter_create(global.parsys_deep);
    PAUSE_SET = 0;
    pause_x = 0;
    pause_y = 0;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
    health_max = 6;
    my_health = health_max;
    my_damage = 0;
    hit = 0;
    hit_count = 0;
    hit_time = 6;
    IS_ALIVE = 1;
    hbar_width = 22;
    hbar_height = 4;
    // Pixels per health point: 22 / 6 is about 3.67, so with 4 health left the green part of the
    // bar is about 14.7 pixels wide.
    hbar_inc = hbar_width / health_max;
    DRAW_HEALTH = 1;
}

EVENT(obj_Asteroid_Missile, Destroy)
{
    // The factory's Begin_Step arms a new missile only while HAS_MISSILE is 0, so this frees its
    // slot. The launcher may have been destroyed first, hence the check.
    if (instance_exists(parent)) of(parent)[HAS_MISSILE] = 0;
    arw_del(id);
    part_emitter_region(global.parsys_deep, pemitt_thrust, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    // The last burst has to come before the emitter is destroyed. The emitter and the path are not
    // freed along with the instance, so both are released here.
    part_emitter_burst(global.parsys_deep, pemitt_thrust, global.part_Shrapnel_Ship, 3);
    part_emitter_destroy(global.parsys_deep, pemitt_thrust);
    path_delete(my_path);
    // The hit point goes with the missile, also when another object destroys it.
    WITH(hit_point) { instance_destroy(); }
}

EVENT(obj_Asteroid_Missile, Alarm, 0)
{
    // Without a target the alarm puts itself off by 3 steps at a time, and path_leg stays as it
    // is.
    if (missile_target == noone) {
        alarm[0] = 3;
        return;
    }
    path_delete(my_path);
    my_path = path_add();
    switch (static_cast<int>(path_leg.Real())) {
    case 0:
        pth_x = way_x;
        pth_y = way_y;
        SET_PATH = 1;
        break;
    // A target that is gone (the capital ship's hit points never are) gives nothing to head for: the leg
    // heads for the last destination again, where a plan on its missing position would end the game.
    case 1:
        if (instance_exists(missile_target)) {
            pth_x = of(missile_target)[attack_x];
            pth_y = of(missile_target)[attack_y];
        }
        SET_PATH = 1;
        break;
    case 2:
        if (instance_exists(missile_target)) {
            pth_x = of(missile_target)[x];
            pth_y = of(missile_target)[y];
        }
        SET_PATH = 1;
        DIST_CHECK = 1;
        break;
    case 3: {
        PUNCH = 1;
        // The direction back to an earlier position, turned by 180 degrees, is the current
        // heading. With the earlier point straight to the left, 180 + 180 = 360, so move_x is 1
        // and the missile flies on to the right.
        Value direction = point_direction(x, y, last_x, last_y) + 180;
        move_x = lengthdir_x(1, direction);
        move_y = lengthdir_y(1, direction);
        alarm[4] = room_speed * 2;
        SET_PATH = 0;
        break;
    }
    default:
        break;
    }
    if (SET_PATH) {
        if (mp_grid_path(global.path_grid, my_path, x, y, pth_x, pth_y, true)) {
            PATH_SET = 1;
            path_set_kind(my_path, 1);
            path_set_precision(my_path, 4);
            // The last argument makes the path absolute: grid paths hold room coordinates, and a
            // relative start would shift the whole route by the missile's position.
            path_start(my_path, my_speed, 0, true);
            SET_PATH = 0;
            show_debug_message("Missile path " + string(path_leg) + " started");
        } else {
            show_debug_message("Missile path " + string(path_leg) + " failed");
        }
    }
}

EVENT(obj_Asteroid_Missile, Alarm, 3) { visible = 1; }

EVENT(obj_Asteroid_Missile, Alarm, 4)
{
    // The damage is assigned, not added, so it replaces any amount still waiting in the target's
    // my_damage.
    of(missile_target)[my_damage] = 20;
    WITH(hit_point) { instance_destroy(); }
    instance_destroy();
}

EVENT(obj_Asteroid_Missile, Step)
{
    if (PATH_SET) {
        // last_x and last_y trail the position through buf_x and buf_y, so the angle spans two
        // steps of movement, which smooths the turn. Until the first path starts, the sprite keeps
        // the 125 degrees from Create.
        move_angle = point_direction(last_x, last_y, x, y);
        last_x = buf_x;
        last_y = buf_y;
        buf_x = x;
        buf_y = y;
    }
    if (DIST_CHECK && instance_exists(missile_target)) {
        Value tx = of(missile_target)[x], ty = of(missile_target)[y];
        if (point_distance(x, y, tx, ty) < 30) {
            // The path must end here, or it would go on moving the missile while PUNCH pushes it.
            // The new heading runs from the target's attack point to its centre, whatever side the
            // missile came from.
            path_end();
            PUNCH = 1;
            Value direction = point_direction(of(missile_target)[attack_x], of(missile_target)[attack_y], tx, ty);
            move_x = lengthdir_x(1, direction);
            move_y = lengthdir_y(1, direction);
            alarm[4] = room_speed * 0.6;
        }
    }
    if (IS_ALIVE.Int() > 0 && !global.PAUSED) {
        part_emitter_region(global.parsys_deep, pemitt_thrust, x - 2, x + 2, y - 2, y + 2, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_deep, pemitt_thrust, global.part_Thrust_Player, 12);
    }
    if (PUNCH) {
        phy_position_x += move_x * my_speed;
        phy_position_y += move_y * my_speed;
    }
    if (global.PAUSED) {
        // The position is stored once, on the first paused step, and written back on each later
        // one. This comes after the PUNCH move, so that move is undone while the pause lasts.
        if (!PAUSE_SET) {
            pause_x = phy_position_x;
            pause_y = phy_position_y;
            PAUSE_SET = 1;
        }
        phy_position_x = pause_x;
        phy_position_y = pause_y;
        path_speed = 0;
    } else if (PAUSE_SET) {
        PAUSE_SET = 0;
        path_speed = my_speed;
    }
}

EVENT(obj_Asteroid_Missile, End_Step)
{
    if (instance_exists(hit_point)) {
        of(hit_point)[phy_position_x] = x;
        of(hit_point)[phy_position_y] = y;
    }
    if (child_damage > 0) {
        // Damage from the hit point replaces what was written straight into my_damage; the two are
        // not summed. Both are zeroed within this event, so one hit is counted once.
        my_damage = child_damage;
        child_damage = 0;
    }
    if (my_damage > 0) {
        my_health -= my_damage;
        hit = 1;
        hit_count = hit_time;
    }
    my_damage = 0;
    if (my_health <= 0) {
        WITH(hit_point) { instance_destroy(); }
        instance_destroy();
    }
}

EVENT(obj_Asteroid_Missile, End_Of_Path)
{
    path_end();
    // The next leg is planned one step later by alarm 0; after leg 2 this selects case 3, the
    // straight run.
    path_leg += 1;
    alarm[0] = 1;
}

EVENT(obj_Asteroid_Missile, Draw)
{
    image_blend = hit ? 255 : 16777215;
    draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, move_angle, image_blend, 1);
    // The count falls per draw, after the blend was chosen, so a hit_time of 6 gives six red draws
    // before the sprite returns to white.
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
    if (IS_ALIVE.Int() > 0 && DRAW_HEALTH.Int() > 0) {
        Value bx = x - hbar_width * 0.5, by = bbox_bottom + 2;
        draw_set_colour(255);
        draw_rectangle(bx, by, bx + hbar_width, by + hbar_height, false);
        draw_set_colour(65280);
        draw_rectangle(bx, by, bx + my_health * hbar_inc, by + hbar_height, false);
    }
}
