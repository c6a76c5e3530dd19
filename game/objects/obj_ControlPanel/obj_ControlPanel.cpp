// The mission controller's creation: the game-wide switches and control scheme, the camera, HUD and
// touch-stick state, the campaign tables of a fresh save slot, and the race-record and medal maps read
// from their files (made empty when a file is absent).
#include "game/objects/obj_ControlPanel/ControlPanel.h"

#include "game/kit/Kit.h"
#include "game/scripts/SlotFiles.h"

// Brings the controller and the game's globals to their starting values in one run of the Create
// event, which calls the local helpers in a fixed order. The order matters: the globals are zeroed
// before the control scheme raises some of them, and the scheme must be known before shaders are
// switched on or off. USE_GAMEPAD and IS_XBOX are read but not set here, so they need their values
// before this event runs. Many of the campaign values are written again by the controller's
// campaign user events, so a changed default may need changing there too. The record and medal
// maps come last, from their files or as zeroes.
VARIABLES(CAMERA_ON, CAMPAIGN_LIVE, CAMPAIGN_PERFECT, CAMPAIGN_START, CAMP_DEBUG, CAMP_MAP_ACTIVE,
          CAMP_TUT_FIRST_TIME, CAN_EXPLOIT, CAN_GAMEPAD, CAN_SCREENSHOT, CMP_MONITOR, Cam_Dir, Cam_Dist,
          DEBUG_TEXT, DEFEND_ZUVAZ, Defend_Difficulty, EASY_DIFF, EDGE_WARNING_LEFT, EDGE_WARNING_RIGHT,
          GAMEPAD, GAMEPAD_CONTROLS, GIVE_REPORT, HAD_GAMEPAD, HANGAR_TUT_MONITOR, HC_FLIGHT, HC_GUNSWITCH,
          HC_LIVE, HC_MENU, HC_TURRET, HEALTH_BLINK, HUD_CREATE, IM_MONITOR, IM_TUT_LEVEL, IN_MISSION,
          IS_XBOX, LOADOUT_ACCESS, MAIN_SCREEN_ON, MISSION_REPLAY, MISSION_WIN, MOBILE_CONTROLS, MOUSE_CONTROLS,
          MOVIE_ON, Max_Health, OBJECTIVE_HIGHLIGHT, OBJECTIVE_LIST_ON, PAD_FOUND, RECORD_VIDEO, ROOM_FAILED,
          SCALE_UP, SCREEN_ON, SHADERS_ON, START_MENU_ON, TAKE_SHOT, TIMER_ON, TOUCH_LEFT_X, TOUCH_LEFT_Y,
          TOUCH_RIGHT_X, TOUCH_RIGHT_Y, TUTORIAL_ACTIVE, TUT_LEVEL, Touch_Alpha_Left, Touch_Alpha_Right,
          USE_GAMEPAD, USE_TUTORIAL, blink_count, blue_list, cam_bound_bottom, cam_bound_left,
          cam_bound_right, cam_bound_top, cam_buffer, cam_m_factor, cam_shake, cam_shake_falloff,
          cam_speed, cam_tracked_id, camera_x, camera_y, campaign_current, campaign_percent, campaign_room,
          ceres_records, collisionZone, control_panel, cross_fade_height, cross_fade_in, cross_fade_out,
          cross_fade_pos, cross_fade_speed, current_cutscene, current_node, db_filenum, dead_dest_buildings,
          debug_is_on, debug_queue, debug_queue_buffer, defend_level, draw_path_one, draw_path_three,
          draw_path_two, end_time, equipment_unlocked, fade_alpha, fade_to_black, file, file_name,
          g_pad_list, g_player_id, header_region_total, header_region_unlocked, hud_Bomb_ON, hud_Control_Panel,
          hud_Fire_ON, hud_Flight, hud_FireSwitch_ON, hud_GunSwitch, hud_Hover_ON, hud_Live, hud_Menu,
          hud_ON, hud_Radar, hud_Stopwatch_ON, hud_TARGET_SCORE, hud_Thumb_Inner_ON, hud_Thumb_ON,
          hud_Thumb_Turret_ON, hud_Turret, is_Frontend, is_race, mars_records, medals, message_centre_x,
          message_centre_y, mission_Complete, mission_time, movie_Count, movie_Length, movie_Name,
          movie_Num, nearest_objective_id, objective_text, off_sprite, offset_x, offset_y, of_rot,
          oh_scale, on_sprite, pause_menu, pause_time, player_failed, player_pad, player_pos_x,
          player_pos_y, plus_time,
          plus_time_count, plus_time_limit, primary_weapon_unlocked, radar_div, radar_door_list,
          radar_image, radar_spawn_list, red_list, region_exp_factor_ceres, region_exp_percent_ceres,
          region_exploit_ceres, region_owned_ceres, region_resources_ceres, resource_bonus, resource_cost,
          resource_found, resource_points, resource_reward, retry, reward_num_primary,
          reward_num_secondary, reward_num_ship, roomname, screen_Name, screen_Num, screen_centre_x,
          screen_centre_y, screen_num, screen_size_h, screen_size_w, secondary_weapon_unlocked,
          shadow_length, ship_unlocked, spr_ind, start_time, still_Num, thumb_X, thumb_Y, thumb_cell_size,
          thumb_sprite, thumb_turret_X, thumb_turret_Y, thumb_turret_touch, thumb_touch, thumb_width,
          total_dest_buildings, total_time, touch_turret_x, touch_turret_y, touch_x, touch_y,
          tut_level_num, wait_sprite, yellow_list, zuvaz_health, zuvaz_max_health);
SCRIPTS(check_game_pad, set_cursor);

FILE_LOCAL_BEGIN

void SetGlobals()
{
    global.debug_is_on = 0;
    global.control_panel = id;
    global.START_MENU_ON = 0;
    // Makes g_pad_list an array; the pad check that ChoosePad runs sets the flags of the devices.
    global.g_pad_list[0] = 0;
    global.nearest_objective_id = noone;
    // The ship's position, which the ship stores from its first step: a mission room's enemies, radar and
    // HUD read it from their first step, before the level set-up has made the ship.
    global.player_pos_x = 0;
    global.player_pos_y = 0;
    // While this is noone, the GUI event's instance_exists test fails and the ship's gauges are
    // not drawn.
    global.g_player_id = noone;
    global.MOVIE_ON = 0;
    global.SCREEN_ON = 0;
    // Starts at 1 because the health gauge divides by it (12 / Max_Health * health), and 0 would
    // make that a division by zero.
    global.Max_Health = 1;
    global.IN_MISSION = 0;
    global.screen_centre_x = 0;
    global.screen_centre_y = 0;
    // With this at 0, Room_Start skips the HUD altogether; once it is 1, the HC_ switches below
    // choose the optional parts.
    global.HUD_CREATE = 0;
    global.HC_TURRET = 0;
    global.HC_FLIGHT = 0;
    global.HC_MENU = 0;
    global.HC_LIVE = 0;
    global.HC_GUNSWITCH = 0;
    global.EDGE_WARNING_LEFT = 1;
    global.EDGE_WARNING_RIGHT = 1;
    global.TOUCH_LEFT_X = 0;
    global.TOUCH_LEFT_Y = 0;
    global.TOUCH_RIGHT_X = 0;
    global.TOUCH_RIGHT_Y = 0;
    global.Touch_Alpha_Right = 0;
    global.Touch_Alpha_Left = 0;
    global.OBJECTIVE_HIGHLIGHT = 1;
    global.MAIN_SCREEN_ON = 1;
    global.EASY_DIFF = 0;
    global.CAMP_MAP_ACTIVE = 1;
    global.RECORD_VIDEO = 0;
    global.TUTORIAL_ACTIVE = 0;
    global.CAN_SCREENSHOT = 0;
    global.CAMP_DEBUG = 0;
    global.DEFEND_ZUVAZ = 0;
    global.CAMPAIGN_LIVE = 0;
    // All three control schemes start off. ChooseControlScheme only ever raises them, so this has
    // to run before it.
    global.MOBILE_CONTROLS = 0;
    global.GAMEPAD_CONTROLS = 0;
    global.MOUSE_CONTROLS = 0;
    global.GIVE_REPORT = 0;
    global.LOADOUT_ACCESS = 0;
    global.CAN_EXPLOIT = 0;
    global.MISSION_REPLAY = 0;
    global.MISSION_WIN = 0;
    global.OBJECTIVE_LIST_ON = 1;
    global.CAMPAIGN_START = 0;
    global.CAN_GAMEPAD = 0;
    global.Cam_Dir = 0;
    global.Cam_Dist = 0;
    global.cam_shake = 0;
}

void SetScreenAndHud()
{
    // From the first GUI event the controller draws its debug messages, so both debug queues must
    // exist by the end of Create.
    DEBUG_TEXT = 1;
    hud_ON = 0;
    hud_Control_Panel = 0;
    hud_TARGET_SCORE = 0;
    is_Frontend = 1;
    mission_Complete = 0;
    is_race = 0;
    player_failed = 0;
    fade_alpha = 0;
    cross_fade_in = 0;
    cross_fade_out = 0;
    cross_fade_pos = 0;
    // Pixels per drawn frame. Across a window 1280 wide the curtain passes the edge after 26
    // moves, at 1300.
    cross_fade_speed = 50;
    cross_fade_height = sprite_get_height(spr_Cross_Fade);
    fade_to_black = 0;
    retry = 0;
    hud_Stopwatch_ON = 0;
    hud_Thumb_ON = 1;
    hud_Thumb_Inner_ON = 1;
    hud_Bomb_ON = 1;
    hud_Fire_ON = 1;
    hud_Hover_ON = 1;
    hud_Thumb_Turret_ON = 1;
    hud_FireSwitch_ON = 1;
    plus_time = 0;
    plus_time_count = 0;
    plus_time_limit = 26;
    message_centre_x = 0;
    message_centre_y = 0;
    HEALTH_BLINK = 1;
    blink_count = 0;
    // Bomb icons to begin with, matching secondary weapon 0, until Room_Start picks those of the
    // chosen weapon.
    on_sprite = spr_Icon_Bomb_On;
    off_sprite = spr_Icon_Bomb_Off;
    // Room start picks all three for the known weapons and keeps them for the others: the bomb's
    // reloading icon too from the start, so that the HUD's ring never draws an unset sprite.
    wait_sprite = spr_Icon_Bomb_Wait;
    SCALE_UP = 1;
    oh_scale = 1;
    of_rot = 0;
    spr_ind = 0;
    ROOM_FAILED = 0;
    TIMER_ON = 0;
    Defend_Difficulty = 0;
}

// "SS_" and "MM_" then the hour, minute and second as plain numbers, then "_".
void SetCaptureNames()
{
    // Two counters differ only in case: screen_num numbers the TAKE_SHOT pictures of the draw end
    // event, and screen_Num further down numbers the SCREEN_ON pictures of the GUI event.
    screen_num = 0;
    TAKE_SHOT = 0;
    // No padding is added: at 9:05:07 this gives "SS_957_", and DrawCaptures then appends the
    // counter and extension, as in "SS_957_0.png".
    screen_Name = "SS_" + string(current_hour) + string(current_minute) + string(current_second) + "_";
    screen_Num = 0;
    movie_Name = "MM_" + string(current_hour) + string(current_minute) + string(current_second) + "_";
    movie_Num = 0;
    movie_Count = 0;
    still_Num = 0;
    // DrawCaptures saves one still per GUI draw, so this is three seconds' worth at full speed:
    // 180 stills at a room speed of 60.
    movie_Length = room_speed * 3;
}

// Touch on the phones; the pad when one is connected and wanted (always on the console); the mouse
// otherwise.
void ChooseControlScheme()
{
    // The schemes do not exclude each other: a phone with a connected and wanted pad gets both the
    // mobile and the pad flag. The mouse flag is set only when neither of those is.
    if (os_type == os_android || os_type == os_ios) global.MOBILE_CONTROLS = 1;
    Value n = gamepad_get_device_count();
    for (Value i = 0; i < n; i += 1)
        if (gamepad_is_connected(i)) global.CAN_GAMEPAD = 1;
    if (global.CAN_GAMEPAD && global.USE_GAMEPAD) global.GAMEPAD_CONTROLS = 1;
    if (global.IS_XBOX) global.GAMEPAD_CONTROLS = 1;
    if (!global.MOBILE_CONTROLS && !global.GAMEPAD_CONTROLS) global.MOUSE_CONTROLS = 1;
    set_cursor();
}

// Besides plain starting values, this creates the radar lists, so it must run once only: a second
// call would leave the first lists without an owner.
void SetTouchCameraAndPaths()
{
    thumb_touch = 0;
    touch_x = 0;
    touch_y = 0;
    thumb_turret_touch = 0;
    touch_turret_x = 0;
    touch_turret_y = 0;
    collisionZone = 0;
    thumb_X = 0;
    thumb_Y = 0;
    thumb_turret_X = 0;
    thumb_turret_Y = 0;
    thumb_cell_size = 32;
    thumb_width = 0;
    thumb_sprite = 0;
    CAMERA_ON = 0;
    cam_tracked_id = noone;
    camera_x = 0;
    camera_y = 0;
    cam_speed = 0.45;
    cam_buffer = 1;
    cam_m_factor = 0.1;
    cam_shake_falloff = 0.35;
    // The bounds stay at 0 until Room_Start works them out from the size of the room and of the
    // view.
    cam_bound_top = 0;
    cam_bound_left = 0;
    cam_bound_right = 0;
    cam_bound_bottom = 0;
    draw_path_one = 0;
    draw_path_two = 0;
    draw_path_three = 0;
    radar_image = spr_Radar_E2M1a;
    radar_div = 20;
    offset_x = 0;
    offset_y = 0;
    // GameMaker does not free lists by itself. These live on from room to room, and Room_End
    // empties the red, yellow, blue and door lists so that their ids stay valid.
    global.red_list = ds_list_create();
    global.yellow_list = ds_list_create();
    global.blue_list = ds_list_create();
    global.radar_door_list = ds_list_create();
    global.radar_spawn_list = ds_list_create();
}

// The first device whose flag the pad check sets.
void ChoosePad()
{
    Value n = gamepad_get_device_count();
    // Every device is checked before any flag is read, so the search below sees a complete list.
    for (Value i = 0; i < n; i += 1) check_game_pad(i);
    // Stays -1 when no device has its flag set.
    player_pad = -1;
    for (Value i = 0; i < n; i += 1) {
        if (Value(global.g_pad_list[i])) {
            player_pad = i;
            // Stopping here makes the lowest index win: with flags on devices 1 and 3, the pad is
            // 1.
            break;
        }
    }
    // The subscript names the variable in obj_Player_Info, and the right side is the controller's
    // own value. The same number is also kept in global.GAMEPAD, so a later change of pad has to
    // update all three.
    of(obj_Player_Info)[player_pad] = player_pad;
    global.GAMEPAD = player_pad;
    HAD_GAMEPAD = 0;
    PAD_FOUND = 0;
    USE_TUTORIAL = 1;
}

// Starting state of an empty campaign. User event 1 writes most of these values again for a new
// campaign but leaves campaign_current alone, since it chooses its unlocks by it.
void SetCampaignState()
{
    db_filenum = 0;
    current_cutscene = 0;
    campaign_room = noone;
    header_region_total = 0;
    header_region_unlocked = 0;
    campaign_percent = 0;
    campaign_current = 0;
    resource_points = 0;
    resource_reward = 0;
    resource_cost = 0;
    resource_bonus = 0;
    current_node = 0;
    region_owned_ceres[0] = 0;
    region_exploit_ceres[0] = 0;
    region_exp_percent_ceres[0] = 0;
    region_exp_factor_ceres[0] = 0;
    // Twenty-four regions, 0 to 23: none owned or exploited, each with 100 resources.
    for (Value i = 0; i <= 23; i += 1) {
        region_owned_ceres[i] = 0;
        region_exploit_ceres[i] = 0;
        region_exp_percent_ceres[i] = 0;
        region_exp_factor_ceres[i] = 0;
        region_resources_ceres[i] = 100;
    }
    zuvaz_max_health = 6;
    zuvaz_health = zuvaz_max_health;
    // Writing the highest index first brings the array to its full length at once; the loop then
    // fills 0 to 999.
    resource_found[1000] = 0;
    for (Value i = 0; i <= 999; i += 1) resource_found[i] = 0;
    CAMPAIGN_PERFECT = 1;
    defend_level = 0;
    // No HUD part exists yet; CreateHud stores the ids of those it makes.
    hud_Turret = noone;
    hud_Flight = noone;
    hud_Menu = noone;
    hud_Live = noone;
    hud_GunSwitch = noone;
    hud_Radar = noone;
    pause_menu = noone;
    reward_num_ship = 0;
    reward_num_primary = 0;
    reward_num_secondary = 0;
}

// Opens the Wasp; the 40mm Machine gun, Shotgun, Pulse Laser and 60mm Cannon; the Small Bomb and
// Missile; and the Shield, Afterburner and Gun Turret. User events 1 and 2 write unlock sets of
// their own, so a change here does not reach them.
void SetNameTablesAndUnlocks()
{
    control_panel::FillShipNames();
    for (Value i = 0; i <= 7; i += 1) ship_unlocked[i] = 0;
    ship_unlocked[0] = 1;
    control_panel::FillPrimaryWeaponNames();
    for (Value i = 0; i <= 15; i += 1) primary_weapon_unlocked[i] = 0;
    primary_weapon_unlocked[0] = 1;
    primary_weapon_unlocked[1] = 1;
    primary_weapon_unlocked[2] = 1;
    primary_weapon_unlocked[6] = 1;
    control_panel::FillSecondaryWeaponNames();
    for (Value i = 0; i <= 14; i += 1) secondary_weapon_unlocked[i] = 0;
    secondary_weapon_unlocked[0] = 1;
    secondary_weapon_unlocked[1] = 1;
    control_panel::FillEquipmentNames();
    for (Value i = 0; i <= 15; i += 1) equipment_unlocked[i] = 0;
    equipment_unlocked[0] = 1;
    equipment_unlocked[1] = 1;
    equipment_unlocked[4] = 1;
}

// A map from its file, or a new one holding the keys 0 to last, each 0 (also for a file that does not load,
// which is kept aside and said: the new map is saved in its place).
Value LoadOrZeroMap(const char* name, int last, const char* what)
{
    // This is the controller's own variable, not a local one, so after each call it still holds
    // the last path.
    file = working_directory + name;
    if (file_exists(file)) {
        // A map that loads is returned as it is: keys missing from it are not added, whatever the
        // value of last.
        Value loaded = ds_map_secure_load(file);
        if (ds_exists(loaded, ds_type_map)) return loaded;
        slot_files::KeepDamagedAndSay(file, what);
    }
    Value map = ds_map_create();
    // The last key is included, so 29 gives thirty entries and 129 gives 130.
    for (Value i = 0; i <= last; i += 1) ds_map_add(map, i, 0);
    return map;
}

FILE_LOCAL_END;

EVENT(obj_ControlPanel, Create)
{
    // Has to come first, because later steps raise some of the flags that it clears.
    SetGlobals();
    SetScreenAndHud();
    debug_queue = ds_queue_create();
    // DrawDebugMessages copies the queue into this one and empties the copy, which leaves the
    // messages in debug_queue for the next frame.
    debug_queue_buffer = ds_queue_create();
    SetCaptureNames();
    screen_size_h = window_get_height();
    screen_size_w = window_get_width();
    // Keeps sprite animation at 30 images a second whatever the room speed: at 60 steps a second
    // this is 0.5 of an image per step.
    image_speed = 30 / room_speed;
    ChooseControlScheme();
    // The listener faces along positive y, with positive z as up.
    audio_listener_orientation(0, 1, 0, 0, 0, 1);
    audio_falloff_set_model(audio_falloff_exponent_distance);
    global.SHADERS_ON = 1;
    // Valid only after ChooseControlScheme, which decides whether the mobile scheme is on.
    if (global.MOBILE_CONTROLS) global.SHADERS_ON = 0;
    global.shadow_length = 8;
    SetTouchCameraAndPaths();
    ChoosePad();
    control_panel::ResetTutorialFlags();
    SetCampaignState();
    SetNameTablesAndUnlocks();
    file_name = "";
    roomname = "";
    // Makes the array long enough for the entries 0 to 49 that user event 4 resets before it reads
    // an objectives file.
    objective_text[50] = "xxx";
    start_time = 0;
    end_time = 0;
    total_time = 0;
    mission_time = 0;
    pause_time = 0;
    // User event 5 saves the two record maps under these same paths, so a renamed file must be
    // changed in both places.
    ceres_records = LoadOrZeroMap("Objectives/ceres_records.dat", 29, "The best Ceres mission times");
    mars_records = LoadOrZeroMap("Objectives/mars_records.dat", 29, "The best Mars mission times");
    medals = LoadOrZeroMap("Campaign/medals.dat", 129, "The medal record");
    of(obj_ControlPanel)[total_dest_buildings] = 0;
    of(obj_ControlPanel)[dead_dest_buildings] = 0;
}

// Runs at creation and again from user event 1 for a new campaign. It writes globals only, so
// nothing of the controller's own, such as USE_TUTORIAL, changes here; both callers set that
// themselves.
void control_panel::ResetTutorialFlags()
{
    FILE_NAMES(global);
    for (Value i = 0; i <= 12; i += 1) global.IM_MONITOR[i] = 1;
    // Unlike IM_MONITOR, where all thirteen entries start at 1, only entry 0 does so here and in
    // HANGAR_TUT_MONITOR; the later entries start at 0.
    global.CMP_MONITOR[0] = 1;
    for (Value i = 1; i <= 6; i += 1) global.CMP_MONITOR[i] = 0;
    for (Value i = 0; i <= 4; i += 1) global.CAMP_TUT_FIRST_TIME[i] = 1;
    // Entry 5 is the only one of the eight that starts at 0, which is why the loop stops at 4 and
    // the rest are written singly.
    global.CAMP_TUT_FIRST_TIME[5] = 0;
    global.CAMP_TUT_FIRST_TIME[6] = 1;
    global.CAMP_TUT_FIRST_TIME[7] = 1;
    global.TUT_LEVEL = 0;
    global.tut_level_num = 0;
    for (Value i = 0; i <= 6; i += 1) global.IM_TUT_LEVEL[i] = 1;
    global.HANGAR_TUT_MONITOR[0] = 1;
    for (Value i = 1; i <= 5; i += 1) global.HANGAR_TUT_MONITOR[i] = 0;
}
