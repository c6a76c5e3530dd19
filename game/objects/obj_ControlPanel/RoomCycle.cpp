// The mission controller at each room's start (window size, camera and its bounds, pause flags, the HUD
// objects, the secondary-weapon icons) and end (the HUD, fade and mission flags back to the front end's,
// particles cleared, sound stopped, the mission timer closed and logged); at game start the view sizes.
#include "game/kit/Kit.h"

// Prepares the controller's state when a room starts and takes it down again when the room ends.
// Room start reads switches that must be set beforehand: IN_MISSION for the delayed alarm,
// HUD_CREATE and the HC_ switches for the HUD. Room end reads MISSION_WIN, closes the timer that
// user event 6 started, and logs the time under the room name stored at the start. The lists and
// particle systems are emptied rather than destroyed, so their ids carry over to the next room.
VARIABLES(CAMERA_ON, HC_FLIGHT, HC_LIVE, HC_MENU, HC_TURRET, HUD_CREATE, IN_MISSION, MISSION_WIN,
          MOBILE_CONTROLS, PAUSED, PMENU, P_GUN_ON, P_ROCKET_ON, ROOM_FAILED, TIMER_ON, TUT_LEVEL, blue_list,
          cam_bound_bottom, cam_bound_left, cam_bound_right, cam_bound_top, cam_tracked_id, camera_x,
          camera_y, cross_fade_in, cross_fade_out, cross_fade_pos, current_node, end_time, f_name, fade_to_black,
          file, hud_Control_Panel, hud_Flight, hud_GunSwitch, hud_Live, hud_Menu, hud_ON, hud_Radar,
          hud_Stopwatch_ON, hud_TARGET_SCORE, hud_Turret, is_Frontend, is_race, mission_Complete,
          mission_time, off_sprite, offset_x, offset_y, on_sprite, parsys_above, parsys_below, parsys_deep,
          parsys_high, pause_menu, pause_time, player_failed, race_failed, radar_door_list, red_list,
          retry, roomname, screen_centre_x, screen_centre_y, screen_clear, screen_size_h, screen_size_w,
          secondary_num, set_view, start_time, total_time, tut_level_num, wait_sprite, yellow_list);
SCRIPTS(hud_buttons_set_state, set_cursor);

FILE_LOCAL_BEGIN

void CreateHud()
{
    pause_menu = instance_create(x, y, obj_Pause_Menu);
    // The touch sticks need both their own switch and the mobile scheme; the menu and live parts
    // below need only their switch.
    if (global.HC_TURRET && global.MOBILE_CONTROLS) {
        hud_Turret = instance_create(x, y, obj_Hud_Thumb_Turret);
        // Alarm 0 of the new stick goes off after two seconds: at a room speed of 60 that is 120
        // steps.
        of(hud_Turret)[alarm][0] = 2 * room_speed;
    }
    if (global.HC_FLIGHT && global.MOBILE_CONTROLS) {
        hud_Flight = instance_create(x, y, obj_Hud_Thumb_Flight);
        of(hud_Flight)[alarm][0] = 2 * room_speed;
    }
    if (global.HC_MENU) hud_Menu = instance_create(x, y, obj_Hud_Menu);
    if (global.HC_LIVE) hud_Live = instance_create(x, y, obj_Hud_LiveComm);
    hud_Radar = instance_create(x, y, obj_Radar);
}

// The icons of the chosen secondary weapon; an unknown one keeps the previous room's.
void PickWeaponIcons()
{
    // The index is the one used in secondary_weapon_name, so 0 (Small Bomb) and 2 (Large Bomb)
    // share one set of icons. DrawWeaponRing later chooses among the three sprites for each round.
    Value weapon = of(obj_Player_Info)[secondary_num];
    if (weapon == 0 || weapon == 2) {
        on_sprite = spr_Icon_Bomb_On;
        off_sprite = spr_Icon_Bomb_Off;
        wait_sprite = spr_Icon_Bomb_Wait;
    } else if (weapon == 1) {
        on_sprite = spr_Icon_Missile_On;
        off_sprite = spr_Icon_Missile_Off;
        wait_sprite = spr_Icon_Missile_Wait;
    } else if (weapon == 3) {
        on_sprite = spr_Icon_Rocket_On;
        off_sprite = spr_Icon_Rocket_Off;
        wait_sprite = spr_Icon_Rockets_Wait;
    } else if (weapon == 4) {
        on_sprite = spr_Icon_Cluster_On;
        off_sprite = spr_Icon_Cluster_Off;
        wait_sprite = spr_Icon_Cluster_Wait;
    }
}

FILE_LOCAL_END;

EVENT(obj_ControlPanel, Room_Start)
{
    global.screen_centre_x = window_get_width() * 0.5;
    global.screen_centre_y = window_get_height() * 0.5;
    screen_size_h = window_get_height();
    screen_size_w = window_get_width();
    retry = 0;
    cam_tracked_id = noone;
    camera_x = 0;
    camera_y = 0;
    // Goes off one step into the room, after the start events have run.
    if (global.IN_MISSION) alarm[3] = 1;
    cam_bound_top = 0;
    cam_bound_left = 0;
    // The largest view position that still keeps the view inside the room: a room 2000 wide under
    // a view 800 wide gives 1200.
    cam_bound_right = room_width - view_wview[0];
    cam_bound_bottom = room_height - view_hview[0];
    global.PAUSED = 0;
    global.PMENU = 0;
    ROOM_FAILED = 0;
    if (global.HUD_CREATE)
        CreateHud();
    else
        show_debug_message("&&&&& NOT creating HUD &&&&&");
    PickWeaponIcons();
    // Kept for the time log that Room_End writes.
    roomname = room_get_name(room);
}

EVENT(obj_ControlPanel, Room_End)
{
    set_cursor();
    cross_fade_in = 0;
    cross_fade_out = 0;
    fade_to_black = 0;
    is_race = 0;
    // Puts the next curtain back at the left edge. Curtains() moves this on each frame and resets
    // it only when the opening curtain finishes, not after a closing one.
    cross_fade_pos = 0;
    hud_ON = 0;
    hud_Control_Panel = 0;
    is_Frontend = 1;
    hud_Stopwatch_ON = 0;
    mission_Complete = 0;
    // Undoes what the end of the opening curtain set, so that the next curtain has to set it
    // again.
    of(obj_Message_Handler)[screen_clear] = 0;
    hud_buttons_set_state(1);
    race_failed = 0;
    player_failed = 0;
    hud_TARGET_SCORE = 0;
    CAMERA_ON = 0;
    global.TUT_LEVEL = 0;
    global.tut_level_num = -1;
    global.P_ROCKET_ON = 1;
    global.P_GUN_ON = 1;
    ds_list_clear(global.red_list);
    ds_list_clear(global.yellow_list);
    ds_list_clear(global.blue_list);
    ds_list_clear(global.radar_door_list);
    offset_y = 0;
    offset_x = 0;
    // A following room that creates no HUD then finds no ids left from this one.
    hud_Turret = noone;
    hud_Flight = noone;
    hud_Menu = noone;
    hud_Live = noone;
    hud_GunSwitch = noone;
    hud_Radar = noone;
    pause_menu = noone;
    part_system_clear(global.parsys_above);
    part_system_clear(global.parsys_below);
    part_system_clear(global.parsys_high);
    part_system_clear(global.parsys_deep);
    // A larger depth is drawn further back, so from back to front the order is deep, below, above,
    // high.
    part_system_depth(global.parsys_above, -1000);
    part_system_depth(global.parsys_below, 1000);
    part_system_depth(global.parsys_high, -5000);
    part_system_depth(global.parsys_deep, 5000);
    audio_stop_all();
    if (TIMER_ON) {
        end_time = current_time;
        total_time = end_time - start_time;
        // Paused time does not count: a start of 10000, an end of 70000 and a pause of 5000 leave
        // 55000.
        total_time -= pause_time;
    }
    TIMER_ON = 0;
    // Cleared only after the subtraction above has used it.
    pause_time = 0;
    Value line;
    if (global.MISSION_WIN) {
        line = "Room time for " + roomname + " (SUCCESS): " + string(total_time) + " seconds";
        if (mission_time > 0) show_debug_message("Mission time already set, should only happen in tutorial");
        // Added to what mission_time already holds, which is 0 if user event 6 started the timer
        // in this room; a failed room drops the sum instead.
        mission_time += total_time;
    } else {
        line = "Room time for " + roomname + " (FAILED): " + string(total_time) + " seconds";
        mission_time = 0;
    }
    ROOM_FAILED = 0;
    show_debug_message(line);
    if (global.IN_MISSION && global.MISSION_WIN) {
        f_name = working_directory + "Debug\\roomtime.txt";
        // Append mode keeps the earlier lines. Each win adds one line of node and time, such as
        // "12:55000".
        file = file_text_open_append(f_name);
        if (file) {
            file_text_write_string(file, string(current_node) + ":" + string(total_time));
            file_text_writeln(file);
            file_text_close(file);
        }
    }
    // Must come after the log above, which tests it. Until it is set again, the next Room_Start
    // leaves alarm 3 alone.
    global.IN_MISSION = 0;
}

// The first room that holds the controller on Windows gets eight 800 x 480 views with wide borders.
EVENT(obj_ControlPanel, Game_Start)
{
    if (os_type != os_windows) return;
    for (Value i = 0; i <= 7; i += 1) {
        view_wview[i] = 800;
        view_hview[i] = 480;
        view_hborder[i] = 200;
        view_vborder[i] = 370;
    }
    set_view = 7;
    // Of the eight views sized above, only view 7 is made visible here, while Room_Start takes its
    // camera bounds from view 0.
    view_visible[7] = 1;
}
