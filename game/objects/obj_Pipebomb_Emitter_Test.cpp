// The tank's pipe-bomb launcher: it lobs bombs at the player's ship, aimed when the ship is above or level
// with it and graded by distance when the ship is below; it can also repeat volleys.
#include "game/kit/Kit.h"

// Launches bombs through one helper that reads launch_force and launch_ang, which each volley sets
// per bomb. Alarm 2 picks between the aimed volley (user event 0) and the graded one (user event
// 1); alarms 0 and 1 fire volleys that repeat themselves. User event 2 launches nothing and only
// reports in two flags which kind of shot is possible.
VARIABLES(DROP_SHOT, SHOT_NORMAL, base_ang, base_force, bomb, cluster_size, launch_ang, launch_force, launch_time,
          player_pos_x, player_pos_y, range_force, x_force, y_force);
SCRIPTS(los_check_ext);

EVENT(obj_Pipebomb_Emitter_Test, Create)
{
    launch_time = room_speed * 3;
    launch_force = 100;
    base_force = 140;
    base_ang = 45;
    launch_ang = 45;
    cluster_size = 1;
    SHOT_NORMAL = 0;
    DROP_SHOT = 0;
    // A lob at exactly 256 pixels before any other keeps the force it was last given; it starts at the
    // widest band's.
    range_force = base_force * 0.8;
}

FILE_LOCAL_BEGIN
void Launch()
{
    bomb = instance_create(x, y, obj_Pipebomb);
    x_force = lengthdir_x(launch_force, launch_ang);
    y_force = lengthdir_y(launch_force, launch_ang);
    // Inside WITH, x and y are the bomb's own, so the push acts at its origin; the forces are read
    // from the launcher through other.
    WITH(bomb) { physics_apply_impulse(x, y, other.x_force, other.y_force); }
}
FILE_LOCAL_END;

EVENT(obj_Pipebomb_Emitter_Test, Alarm, 2)
{
    // y grows downwards, so a ship up to 16 pixels below the launcher still counts as level.
    if (global.player_pos_y < y + 16) event_user(0);
    else event_user(1);
}

EVENT(obj_Pipebomb_Emitter_Test, User, 0)
{
    base_ang = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    for (Value i = 0; i < cluster_size; i += 1) {
        launch_force = base_force + irandom(50);
        // Angles run anticlockwise, so both branches raise the aim: a ship level on the left (180)
        // gives 140 to 180, one level on the right (0) gives 0 to 40.
        if (global.player_pos_x < x) launch_ang = base_ang - irandom(40);
        else launch_ang = base_ang + irandom(40);
        Launch();
    }
}

EVENT(obj_Pipebomb_Emitter_Test, User, 1)
{
    base_ang = 50;
    Value h = fn::abs(global.player_pos_x - x);
    bool left = global.player_pos_x < x;
    // The bands overlap and the last match wins, so they must stay in order from wide to narrow. A
    // ship 100 pixels to the right passes the 256 and 128 tests and ends with angle 50 and force
    // 140 * 0.6 = 84, from which each bomb loses 0 to 40.
    if (h > 256) {
        base_ang = left ? 150 : 30;
        range_force = base_force * 0.8;
    }
    if (h < 256) {
        base_ang = left ? 140 : 40;
        range_force = base_force * 0.7;
    }
    if (h < 128) {
        base_ang = left ? 160 : 50;
        range_force = base_force * 0.6;
    }
    if (h < 64) {
        base_ang = left ? 170 : 60;
        range_force = base_force * 0.5;
    }
    for (Value i = 0; i < cluster_size; i += 1) {
        launch_force = range_force - irandom(40);
        launch_ang = base_ang;
        Launch();
        // Replaces the fuse of 1 to 3 seconds set in the bomb's Create with one of 4 to 7 whole
        // seconds.
        WITH(bomb) { alarm[0] = room_speed * (irandom(3) + 4); }
    }
}

EVENT(obj_Pipebomb_Emitter_Test, Alarm, 1)
{
    base_ang = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    for (Value i = 0; i < cluster_size; i += 1) {
        launch_force = base_force + irandom(50);
        launch_ang = base_ang + irandom(40);
        Launch();
    }
    alarm[1] = launch_time;
}

EVENT(obj_Pipebomb_Emitter_Test, Alarm, 0)
{
    for (Value i = 0; i < cluster_size; i += 1) {
        launch_force = base_force + irandom(20);
        // base_ang is shared with the other volleys, so this one fires around the angle last
        // stored there, or 45 if none has run.
        launch_ang = base_ang + irandom(20);
        Launch();
    }
    alarm[0] = launch_time;
}

EVENT(obj_Pipebomb_Emitter_Test, User, 2)
{
    SHOT_NORMAL = 0;
    DROP_SHOT = 0;
    if (global.player_pos_y <= y + 16) {
        // Both flags were cleared first and the branches exclude each other, so at most one is
        // set; a blocked drop leaves both at 0.
        SHOT_NORMAL = 1;
    } else if (collision_rectangle(x + 32, y, x + 64, y + 64, obj_Blockout_Parent, false, true) == noone &&
               los_check_ext(x + 32, y + 64) > 0.5) {
        DROP_SHOT = 1;
    }
}

EVENT(obj_Pipebomb_Emitter_Test, Draw) { draw_self(); }
