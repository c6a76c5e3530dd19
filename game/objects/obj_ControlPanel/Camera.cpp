// The mission camera: view 0 eases towards a point ahead of the player's ship, shakes while the shake
// lasts and stays inside the room; alarm 3 switches it on centred on the ship.
#include "game/kit/Kit.h"

// camera_x and camera_y hold the view's top left corner from step to step. Each Step eases them,
// adds shake, clamps them and only then writes the view, while the view centre is taken beforehand
// and so reflects the previous position.
VARIABLES(CAMERA_ON, CAN_SHAKE_ON, Cam_Dir, Cam_Dist, IN_MISSION, cam_bound_bottom, cam_bound_left,
          cam_bound_right, cam_bound_top, cam_buffer, cam_m_factor, cam_shake, cam_shake_falloff, cam_speed,
          camera_x, camera_y, g_view_centre_x, g_view_centre_y, player_pos_x, player_pos_y);

EVENT(obj_ControlPanel, Step)
{
    g_view_centre_x = view_xview[0] + view_wview[0] * 0.5;
    g_view_centre_y = view_yview[0] + view_hview[0] * 0.5;
    if (global.IN_MISSION && CAMERA_ON) {
        // Half the view is subtracted because the target is a corner: a ship at 1000, a view 1280
        // wide and a lead of 100 to the right give 460.
        Value tx = global.player_pos_x - view_wview[0] * 0.5 + lengthdir_x(1, global.Cam_Dir) * global.Cam_Dist;
        Value ty = global.player_pos_y - view_hview[0] * 0.5 + lengthdir_y(1, global.Cam_Dir) * global.Cam_Dist;
        Value dir = point_direction(camera_x, camera_y, tx, ty);
        Value dist = point_distance(tx, ty, camera_x, camera_y);
        Value catch_up = dist * cam_m_factor;
        // Within cam_buffer the camera rests; beyond it the move is proportional to the distance,
        // so it slows as it closes in.
        if (dist > cam_buffer) {
            camera_x += lengthdir_x(1, dir) * (cam_speed * catch_up);
            camera_y += lengthdir_y(1, dir) * (cam_speed * catch_up);
        }
        if (global.cam_shake > 0 && global.CAN_SHAKE_ON) {
            // A shake of 4 gives a whole offset from -4 to 4.
            camera_x += irandom(global.cam_shake * 2) - global.cam_shake;
            camera_y += irandom(global.cam_shake * 2) - global.cam_shake;
            view_angle[0] = irandom(global.cam_shake * 2) - global.cam_shake;
            global.cam_shake -= cam_shake_falloff;
        } else {
            view_angle[0] = 0;
        }
        // Clamping follows the shake so that a jolt cannot push the view past the bounds.
        if (camera_x < cam_bound_left) camera_x = cam_bound_left;
        if (camera_y < cam_bound_top) camera_y = cam_bound_top;
        if (camera_x > cam_bound_right) camera_x = cam_bound_right;
        if (camera_y > cam_bound_bottom) camera_y = cam_bound_bottom;
        view_xview[view_current] = camera_x;
        view_yview[view_current] = camera_y;
    }
    // The last falloff can overshoot below zero.
    if (global.cam_shake < 0) global.cam_shake = 0;
}

EVENT(obj_ControlPanel, Alarm, 3)
{
    CAMERA_ON = 1;
    camera_x = global.player_pos_x - view_wview[0] * 0.5;
    camera_y = global.player_pos_y - view_hview[0] * 0.5;
}
