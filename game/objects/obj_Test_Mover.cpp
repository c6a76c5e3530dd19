// The steering rig's regulated mover: a speed controller sets its thrust towards the target, slowing down
// near it with a one-time brake, and it never drives the target.
#include "game/kit/Kit.h"

// Begin Step measures distance, heading and speed and settles the thrust from them, Step turns
// that thrust into a physics force along the line to the target, and End Step records the position
// for later headings. The order matters, because Step relies on the AT_TARGET and thrust that
// Begin Step has just set. While the game is paused or the target is gone, no steering is worked
// out and no force is applied. Draw GUI prints the working values.
VARIABLES(AT_TARGET, MOVING_TOWARD, NEED_BRAKE, PAUSED, WRONG_WAY, acceleration, buf_x, buf_y, current_velocity,
          deccelerate, diff_ang, dir_current, dir_desired, hover_thrust, last_x, last_y, player_Damage, slow_dist,
          target, target_dist, target_dist_last, target_speed, thrust, thrust_limit, top_speed, vec_x, vec_y);
SCRIPTS(bool_string);

EVENT(obj_Test_Mover, Create)
{
    player_Damage = 1;
    target = instance_nearest(x, y, obj_Test_Target);
    thrust = 0;
    hover_thrust = 10.25;
    current_velocity = 0;
    slow_dist = 12;
    WRONG_WAY = 0;
    last_x = x;
    last_y = y;
    buf_x = x;
    buf_y = y;
    target_dist = instance_exists(target) ? point_distance(x, y, of(target)[x], of(target)[y]) : Value(0);
    thrust_limit = 20;
    top_speed = 28;
    target_speed = top_speed;
    acceleration = 4;
    deccelerate = 1;
    NEED_BRAKE = 1;
    target_dist_last = target_dist;
    // The text display reads these from the first frame on, before the first Begin Step sets them.
    AT_TARGET = 0;
    MOVING_TOWARD = 0;
    dir_desired = 0;
    dir_current = 0;
    diff_ang = 0;
}

EVENT(obj_Test_Mover, Begin_Step)
{
    // Without a target the rig has nothing to steer by.
    if (!global.PAUSED && instance_exists(target)) {
        dir_desired = point_direction(x, y, of(target)[x], of(target)[y]);
        dir_current = point_direction(last_x, last_y, buf_x, buf_y);
        diff_ang = dir_desired - dir_current;
        // Brings a negative difference into the 0 to 360 range, so that one test covers both
        // sides: desired 10 and current 350 give -340, then 20, which is within 45 degrees and not
        // the wrong way.
        if (diff_ang < 0) diff_ang += 360;
        WRONG_WAY = (diff_ang > 45 && diff_ang < 315) ? 1 : 0;

        target_dist_last = target_dist;
        target_dist = point_distance(x, y, of(target)[x], of(target)[y]);
        AT_TARGET = target_dist < slow_dist ? 1 : 0;
        if (target_dist < slow_dist) {
            target_speed -= 1;
            AT_TARGET = 1;
            // The cut to a quarter happens once per approach: the flag is set again only when the
            // distance exceeds slow_dist, so staying inside does not brake on every step.
            if (NEED_BRAKE) {
                phy_linear_velocity_x = phy_linear_velocity_x * 0.25;
                phy_linear_velocity_y = phy_linear_velocity_y * 0.25;
                NEED_BRAKE = 0;
            }
        }
        if (target_dist > slow_dist) {
            target_speed += 1;
            AT_TARGET = 0;
            NEED_BRAKE = 1;
        }
        if (target_speed > top_speed) target_speed = top_speed;

        // An unchanged distance counts as moving toward.
        MOVING_TOWARD = target_dist > target_dist_last ? 0 : 1;

        current_velocity = sqrt(sqr(phy_linear_velocity_x) + sqr(phy_linear_velocity_y));
        if (WRONG_WAY) {
            thrust += acceleration;
        } else {
            // With target_speed at 28, a speed below 14 adds 4 to the thrust, 14 up to 28 adds 2,
            // above 28 takes off 1 while closing in, and above 56 also trims the velocity by 5
            // percent a step.
            if (current_velocity < target_speed / 2) thrust += acceleration;
            else if (current_velocity < target_speed) thrust += acceleration / 2;
            if (MOVING_TOWARD && current_velocity > target_speed) thrust -= deccelerate;
            if (current_velocity > target_speed * 2) {
                phy_linear_velocity_x = phy_linear_velocity_x * 0.95;
                phy_linear_velocity_y = phy_linear_velocity_y * 0.95;
            }
        }
        if (thrust < 0) thrust = 0;
        if (thrust > thrust_limit) thrust = thrust_limit;
    }
    phy_rotation = 0;
}

EVENT(obj_Test_Mover, Step)
{
    if (global.PAUSED || !instance_exists(target)) return;
    Value dir = point_direction(x, y, of(target)[x], of(target)[y]);
    vec_x = lengthdir_x(1, dir);
    vec_y = lengthdir_y(1, dir);
    if (AT_TARGET) {
        physics_apply_force(x, y, 0, -hover_thrust);
        // Here only a fifth of the thrust steers, at most 4 of 20; the force above points up,
        // since y grows downwards.
        physics_apply_force(x, y, vec_x * thrust * 0.2, vec_y * thrust * 0.2);
    } else {
        physics_apply_force(x, y, vec_x * thrust, vec_y * thrust);
    }
}

DENSE_EVENT(obj_Test_Mover, End_Step, last_x, buf_x, last_y, buf_y, x, y)
{
    // The older position must be saved before buf_x is overwritten; otherwise both would be equal
    // and the heading would be lost.
    last_x = buf_x;
    buf_x = x;
    last_y = buf_y;
    buf_y = y;
}

EVENT(obj_Test_Mover, Collision, obj_Blockout_Parent) {}

EVENT(obj_Test_Mover, Draw_GUI)
{
    draw_set_font(fnt_Debug_1);
    draw_set_colour(16711935);
    draw_text(30, 100, "Desired Direction: " + string(dir_desired));
    draw_text(30, 110, "Current Direction: " + string(dir_current));
    draw_text(30, 120, "Direction Difference: " + string(diff_ang));
    draw_text(30, 130, "WRONG WAY: " + bool_string(WRONG_WAY));
    draw_text(30, 150, "Target dist last: " + string(target_dist_last));
    draw_text(30, 160, "Target dist: " + string(target_dist));
    draw_text(30, 170, "At TARGET: " + bool_string(AT_TARGET));
    draw_text(30, 190, "MOVING_TOWARD: " + bool_string(MOVING_TOWARD));
    draw_text(30, 210, "Current velocity: " + string(current_velocity));
    draw_text(30, 220, "Thrust: " + string(thrust));
}
