// The steering rig's hovering mover: it hovers until nearly still, then thrusts at full power towards its
// target, brakes near it, and sends the target on once it has caught up.
#include "game/kit/Kit.h"

// Begin Step measures the target and sets AT_TARGET and BRAKE, and Step uses them to run a
// two-state machine held in MODE. HOVER damps the velocity until the rig may leave, and MOVE
// thrusts until AT_TARGET sends it back to HOVER. End Step keeps the last two positions, from
// which the next Begin Step takes the heading.
VARIABLES(AT_TARGET, BRAKE, HAVE_PATH, HOVER, MODE, MOVE, PAUSED, WRONG_WAY, buf_x, buf_y, current_velocity,
          diff_ang, dir_current, dir_desired, hover_thrust, last_x, last_y, player_Damage, slow_dist, stop_dist,
          target, target_dist, thrust, vec_x, vec_y, velocity_cap);
SCRIPTS(bool_string);

EVENT(obj_Test_Mover_2, Create)
{
    player_Damage = 0;
    target = instance_nearest(x, y, obj_Test_Target);
    thrust = 20;
    hover_thrust = 10.25;
    current_velocity = 0;
    slow_dist = 32;
    WRONG_WAY = 0;
    last_x = x;
    last_y = y;
    buf_x = x;
    buf_y = y;
    HOVER = 0;
    MOVE = 1;
    MODE = HOVER;
    AT_TARGET = 0;
    BRAKE = 0;
    stop_dist = 12;
    velocity_cap = 100;
}

EVENT(obj_Test_Mover_2, Begin_Step)
{
    phy_rotation = 0;
    // Without a target the rig has nothing to steer by.
    bool live = instance_exists(target) > 0.5;
    if (!global.PAUSED && live) {
        target_dist = point_distance(x, y, of(target)[x], of(target)[y]);
        if (target_dist < stop_dist) {
            AT_TARGET = 1;
            // Event 0 makes the target plan a path to its next list entry. If that fails,
            // HAVE_PATH stays 0, so the next step within stop_dist asks again and the target tries
            // the entry after it.
            if (!of(target)[HAVE_PATH]) {
                WITH(target) { event_user(0); }
            }
        } else {
            AT_TARGET = 0;
        }
        BRAKE = target_dist < slow_dist ? 1 : 0;
        dir_desired = point_direction(x, y, of(target)[x], of(target)[y]);
        dir_current = point_direction(last_x, last_y, buf_x, buf_y);
        diff_ang = dir_desired - dir_current;
        if (diff_ang < 0) diff_ang += 360;
        WRONG_WAY = (diff_ang > 45 && diff_ang < 315) ? 1 : 0;
    }
    current_velocity = sqrt(sqr(phy_linear_velocity_x) + sqr(phy_linear_velocity_y));
    // The cap, 100 or 50 when heading the wrong way, limits the stored reading that the hover test
    // and the display use; the body's own velocity is not changed here.
    Value cap = velocity_cap;
    if (WRONG_WAY) cap = cap / 2;
    if (current_velocity > cap) current_velocity = cap;
}

EVENT(obj_Test_Mover_2, Step)
{
    if (MODE == HOVER) {
        physics_apply_force(x, y, 0, -hover_thrust);
        if (current_velocity > 2) {
            phy_linear_velocity_x = phy_linear_velocity_x * 0.9;
            phy_linear_velocity_y = phy_linear_velocity_y * 0.9;
        } else if (!AT_TARGET) {
            // The MOVE test below is a separate if, so thrust starts in this same step.
            MODE = MOVE;
        }
    }
    if (MODE == MOVE) {
        physics_apply_force(x, y, 0, -hover_thrust);
        if (instance_exists(target)) {
            Value dir = point_direction(x, y, of(target)[x], of(target)[y]);
            vec_x = lengthdir_x(1, dir);
            vec_y = lengthdir_y(1, dir);
            physics_apply_force(x, y, vec_x * thrust, vec_y * thrust);
        }
        if (AT_TARGET) MODE = HOVER;
        // Braking starts at 32 and arrival at 12, so between them the rig still thrusts while
        // losing a fifth of its velocity each step.
        if (BRAKE) {
            phy_linear_velocity_x = phy_linear_velocity_x * 0.8;
            phy_linear_velocity_y = phy_linear_velocity_y * 0.8;
        }
    }
}

DENSE_EVENT(obj_Test_Mover_2, End_Step, last_x, buf_x, last_y, buf_y, x, y)
{
    last_x = buf_x;
    buf_x = x;
    last_y = buf_y;
    buf_y = y;
}

EVENT(obj_Test_Mover_2, Collision, obj_Blockout_Parent) {}

EVENT(obj_Test_Mover_2, Draw_GUI)
{
    draw_set_font(fnt_Debug_1);
    draw_set_colour(16711935);
    draw_text(30, 130, "WRONG WAY: " + bool_string(WRONG_WAY));
    draw_text(30, 210, "Current velocity: " + string(current_velocity));
}
