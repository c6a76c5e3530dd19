// The game's variables and scripts that the game tests and their fixtures name, declared once for every
// test file (a file declares its variables once, so the tests share this one list; add a name here when
// a test needs one, as X(name) in the list).
#pragma once
#include "game/kit/Kit.h"

// Holds one shared list of names as a macro that takes another macro, X, and applies it to each
// name in turn, then hands that list and a second one of script names to the kit's declaring
// macros. Nothing is declared until X is supplied: with an X(n) of `int n;`, the entries X(money)
// X(mx) would become `int money; int mx;`. No separator stands between entries, so X must bring
// its own. Each line but the last needs its closing backslash, and headings inside must be block
// comments, because a // comment would run on through the joined lines and swallow every later
// name.
#define TEST_VARIABLE_NAMES(X)                                                                                       \
    X(BEAM_ON) X(CAMPAIGN_LIVE) X(CAMPAIGN_PERFECT) X(CAMP_TUT_FIRST_TIME) X(CAN_MARS) X(CAN_SHAKE_ON)               \
    X(Close_Attack) X(Flee_Home) X(attack_player_range) X(part_Bullet_Trail) X(part_Plasma_Trail)                    \
    X(CMP_MONITOR) X(EASY_DIFF) X(EDGE_WARNING_LEFT) X(EVADE) X(EVADE_OUT) X(FIRE) X(FULLSCREEN) X(GAMEPAD)          \
    X(GAMEPAD_CAM) X(GAMEPAD_CONTROLS) X(HANGAR_TUT_MONITOR) X(HAS_BOMB) X(HAS_LOS) X(HAS_SHIELD) X(IMPACT)          \
    X(IM_MONITOR) X(IN_MISSION) X(IS_PLAYER_BULLET) X(IS_XBOX) X(LANG) X(LANGUAGE_SET) X(MOBILE_CONTROLS)            \
    X(MOUSE_CONTROLS) X(MOUSE_L_FIRE) X(MOUSE_R_FIRE) X(MOVE_LEFT) X(MUZZLE_FLASH) X(M_FIRE) X(M_READY)              \
    X(Max_Health) X(OBJECTIVE_HIGHLIGHT) X(OVERHEATED) X(PAUSED) X(PLOT_ARC) X(POD_SHIELD) X(POWER_SHOT) X(P_GUN_ON) \
    X(READY) X(RESTRICT_MOUSE_POS) X(RUMBLE_ON) X(SCALE_UP) X(STATE) X(TUT_LEVEL) X(USE_GAMEPAD) X(a) X(accuracy)    \
    X(beam_p_x) X(blast) X(blast_count) X(blast_damage) X(blast_dx) X(blast_dy) X(blast_fx) X(blast_fy)              \
    X(blast_magnitude) X(bomb_count) X(bomb_count_max) X(bone_map) X(boost_thrust) X(bullet_direction)               \
    X(bullet_force) X(bullet_type) X(bullets_fired) X(cam_shake) X(campaign_current) X(campaign_percent) X(child)    \
    X(collisionZone) X(control_panel) X(cross_fade_in) X(current_speed) X(d) X(damage) X(db_filenum) X(debug_queue)  \
    X(debug_queue_buffer) X(defend_level) X(detach) X(dodge_vec_x) X(dodge_vec_y) X(dodge_x) X(dodge_y)              \
    X(drone_path) X(engine_W_x) X(engine_W_y) X(engine_x) X(equip_1_num) X(equip_2_num) X(evade_ang) X(evade_dist)   \
    X(evade_start_x) X(evade_start_y) X(evade_step) X(evade_to_x) X(evade_to_y) X(f) X(falloff) X(file) X(fire_rate) \
    X(fire_spread) X(fire_time) X(first_Char) X(fx) X(fy) X(g_pad_list) X(g_player_id) X(game_running)               \
    X(gp_cam_angle) X(gun_target_Angle) X(has_won) X(head_data) X(header_region_total) X(header_region_unlocked)     \
    X(hit) X(hud_Bomb_ON) X(hud_Control_Panel) X(hud_Fire_ON) X(hud_Hover_ON) X(hud_ON) X(hud_Thumb_Inner_ON)        \
    X(hud_Thumb_ON) X(impact) X(is_Frontend) X(jump_Range) X(jump_buffer) X(jump_to_x) X(jump_to_y) X(lang_list)     \
    X(levelObjective) X(main_sprite) X(menu_list) X(missile_pod) X(mission_Briefing_BG) X(mission_Briefing_Info)     \
    X(mission_Keys) X(mission_Objective_Map) X(mission_desc) X(mission_title) X(money) X(mx) X(my) X(my_damage)      \
    X(my_sound) X(nearest_objective_id) X(new_bullet) X(new_bullet_child) X(new_bullet_parent) X(new_player)         \
    X(next_Room) X(o) X(objective_List) X(objective_arrow_list) X(objective_collect) X(objective_controller)         \
    X(objective_destroy) X(objective_disable) X(objective_monitor_list) X(of_rot) X(oh_offest_x) X(oh_offest_y)      \
    X(oh_scale) X(oh_type) X(parsys_above) X(parsys_below) X(parsys_deep) X(parsys_high) X(parsys_pod)               \
    X(part_Rock_Bits) X(part_Spark) X(part_Water_Plume) X(path_grid) X(player_Damage) X(player_Ship)                 \
    X(player_active) X(player_alive) X(player_carrying) X(player_death) X(player_lost) X(player_pos_x)               \
    X(player_pos_y) X(point) X(power_bullet) X(power_image) X(prent) X(primary_weapon_unlocked) X(range) X(rate)     \
    X(region_exp_factor_ceres) X(region_exp_percent_ceres) X(region_exploit_ceres) X(region_owned_ceres)             \
    X(region_resources_ceres) X(resource_found) X(resource_points) X(rocket_rate) X(rot) X(s_emit) X(save_slot)      \
    X(score_race_times) X(secondary_num) X(secondary_string) X(secondary_weapon_unlocked) X(shadow_length)           \
    X(shield_current) X(ship_Velocity) X(ship_data_armour) X(ship_data_equip) X(ship_data_name) X(ship_data_speed)   \
    X(ship_data_turret) X(ship_hook) X(ship_unlocked) X(small_sprite) X(spawn) X(spawn_Point) X(spawn_limit)         \
    X(spawn_obj) X(spr_ind) X(start_rot) X(start_rotation) X(strafe_bottom) X(strafe_impulse) X(strafe_top) X(t)     \
    X(talking_Head) X(test_Data) X(text_Line) X(text_data) X(thrust_Capped) X(thrust_strength) X(thumb_X) X(thumb_Y) \
    X(thumb_turret_X) X(thumb_turret_Y) X(trigger_time) X(turn_speed) X(turret_gun_num) X(turret_list)               \
    X(tut_level_num) X(tx) X(ty) X(unlocked_level) X(vec_x) X(vec_y) X(velocity_Limit) X(victory_Check)              \
    X(window_height) X(window_width) X(zuvaz_health)                                                                 \
    /* The mission controller's tests. */                                                                            \
    X(CAMERA_ON) X(CAN_EXPLOIT) X(CAN_GAMEPAD) X(Cam_Dir) X(Cam_Dist) X(ERROR) X(HAD_GAMEPAD) X(HC_FLIGHT)           \
    X(HC_LIVE) X(HC_MENU) X(HC_TURRET) X(HUD_CREATE) X(LOADOUT_ACCESS) X(MISSION_WIN) X(PAD_FOUND) X(SHADERS_ON)     \
    X(TIMER_ON) X(USE_TUTORIAL) X(blue_list) X(but_no) X(but_yes) X(cam_bound_bottom) X(cam_bound_left)              \
    X(cam_bound_right) X(cam_bound_top) X(camera_x) X(ceres_records) X(current_node) X(draw_path_one) X(end_time)    \
    X(equipment_name) X(equipment_unlocked) X(error_msg) X(file_name) X(hud_Flight) X(hud_GunSwitch) X(hud_Live)     \
    X(hud_Menu) X(hud_Radar) X(hud_Turret) X(mars_records) X(max_lives) X(medals) X(mission_time) X(movie_Length)    \
    X(movie_Name) X(objective_text) X(off_sprite) X(offset_x) X(on_sprite) X(pause_menu) X(pause_time) X(player_pad) \
    X(primary_weapon_name) X(radar_door_list) X(radar_spawn_list) X(red_list) X(resource_bonus) X(retry)             \
    X(reward_num_primary) X(reward_num_secondary) X(reward_num_ship) X(screen_Name) X(screen_centre_x)               \
    X(screen_centre_y) X(screen_clear) X(secondary_weapon_name) X(set_view) X(ship_name) X(start_time) X(total_time) \
    X(wait_sprite) X(yellow_list)                                                                                    \
    /* The objective controller's tests. */                                                                          \
    X(IM_TUT_LEVEL) X(SUCCESS) X(bronze_Medal) X(continue_to) X(current_Done) X(current_Mission) X(gold_Medal)       \
    X(last_room) X(mission_tip) X(num_Story) X(player_failed) X(silver_Medal) X(story_available)                     \
    /* The weapons' tests. */                                                                                        \
    X(ARMED) X(BOUNCING) X(EXPLO_ON) X(EXP_ON) X(FADE_OUT) X(FIRST_FRAME) X(HIT_DIRT) X(PART_ON) X(arc_list_x)       \
    X(arc_list_y) X(arc_num) X(bomb_damage) X(bomb_type) X(buf_x) X(buf_y) X(bullet_damage) X(damage_step)           \
    X(exp_type) X(explo_rad) X(flash_size) X(imp) X(impact_num) X(last_x) X(last_y) X(life_time) X(my_health)        \
    X(part_Explosion_Bit) X(part_Plasma_Bit) X(pemitt) X(player_gun) X(score_ally) X(score_player) X(sprite_num)     \
    X(thrust)                                                                                                        \
    /* The cargo's tests. */                                                                                         \
    X(ACTIVE) X(ALWAYS_DROP) X(AM_OBJ) X(CAN_DROP) X(CAN_DROP_U) X(CAN_TRIGGER) X(CARRIED) X(FOUND) X(HAS_POWER)     \
    X(LIGHT_ON) X(OBJ_CURRENT) X(bomb_inc) X(bomb_time) X(current_tip) X(miss_size) X(mission_secrets_map) X(p_dist) \
    X(part_Star) X(secret_map) X(secret_num) X(START_SPAWN) X(STEAM_ON) X(UNIQUE) X(VULVERABLE) X(am_objective)      \
    X(carried_object_id) X(coin_force_multiplier) X(coin_value) X(collect_sound) X(crate_num) X(death_Count_Limit)   \
    X(endpoint_id) X(grab_point) X(hook_deployed) X(hook_id) X(hook_point) X(hook_target) X(hostage_count)           \
    X(lifeTime) X(objective_num) X(picked_up) X(player_detach) X(player_landed) X(primary_objective) X(spark_Colour) \
    X(sprite_frame) X(light) X(num_leak) X(parent) X(primary_target) X(target)                                       \
    /* The targets', allies' and marines' tests. */                                                                  \
    X(AM_ON) X(APC_CONTINUE) X(DRIVE) X(FIRST_SPAWN) X(HAS_HOOK) X(HAS_POINT) X(IS_ON) X(IS_RACE) X(LANDING)         \
    X(REMOVE) X(acceleration) X(ai_target) X(apc) X(apc_obj) X(carried) X(dir_right) X(gate_hit) X(last_Gate)        \
    X(my_path) X(parent_id) X(player_bonus_missed) X(player_passed) X(race_lost) X(race_win_dialogue) X(speed_limit) \
    X(speed_x) X(speed_y) X(win_text)                                                                                \
    /* The level logic's tests. */                                                                                   \
    X(AI_TRIGGER) X(CAN_DELETE) X(CAN_REACH) X(CAN_TRIGGER_OFF) X(CAN_TRIGGER_ON) X(DRAW_TIMER) X(FACE_LEFT)         \
    X(FORMATION_FULL) X(IN_RANGE) X(LOS_TO_PLAYER) X(MOVE) X(PATH_CHANGED) X(PATH_FOUND) X(PLAYER_NEAR)              \
    X(PLAYER_POSITION_KNOWN) X(PLAYER_TRIGGER) X(SPRINT) X(START_ON) X(TRIGGER_ONCE) X(WATCH_PRIORITY) X(action)     \
    X(active_range) X(angle_to_player) X(area_target) X(child_damage) X(col_obj) X(defend_radius) X(dist_to_player)  \
    X(drone_speed) X(form_pos) X(form_setting) X(formation) X(formation_position) X(link_dist) X(link_list)          \
    X(max_attack_range) X(move_points) X(next_slot) X(patrol_count) X(patrol_time) X(player_route_area)              \
    X(player_route_dist) X(pos_clear) X(pos_obj) X(position) X(radar_area) X(reach_length) X(rot_clamp) X(rot_speed) \
    X(slot_id) X(target_obj) X(tip_num) X(trigger_count) X(trigger_limit) X(trigger_time_off) X(trigger_time_on)     \
    X(trigger_type) X(waiting_ai)                                                                                    \
    /* The HUD's tests. */                                                                                           \
    X(APC_TRIGGER) X(DEBUG_TEXT) X(DISPLAY_ON) X(EDGE_WARNING_RIGHT) X(MOVIE_ON) X(PMENU) X(RECORD_VIDEO)            \
    X(SCREEN_ON) X(TAKE_SHOT) X(TOUCH_RIGHT_X) X(TOUCH_RIGHT_Y) X(Touch_Alpha_Left) X(Touch_Alpha_Right)             \
    X(alarm_step) X(cross_fade_out) X(cross_fade_pos) X(debug_is_on) X(dialogue_x) X(dialogue_y) X(display_side)     \
    X(display_text) X(draw_path_three) X(draw_path_two) X(fade_alpha) X(fade_to_black) X(hud_TARGET_SCORE)           \
    X(local_display_side) X(local_head_data) X(local_text_data) X(movie_Num) X(path_grid_large) X(race_failed)       \
    X(screen_Num) X(screen_size_h) X(screen_size_w) X(stage_num) X(still_Num) X(t_Sep) X(t_wid) X(text_font)         \
    X(trace_grid) X(trigger_target)                                                                                  \
    /* The drones' and the enemy shots' tests. */                                                                    \
    X(CAN_FIRE) X(HIT_PLAYER) X(HOLD) X(Home_WP_x) X(Home_WP_y) X(SPARKS_ON) X(ai_on) X(ai_patrol_state) X(ai_state) \
    X(attack_mode_on) X(badguy_Count) X(child_count) X(child_limit) X(coin_count) X(coin_limit) X(coins_carried)     \
    X(count_limit) X(current_wp) X(drone_attack_direction) X(drone_attack_distance) X(drone_attack_on)               \
    X(drone_blend) X(drone_slot) X(engage_player_distance) X(fire_burst_limit) X(fire_burst_rate) X(fire_pattern)    \
    X(fire_count) X(target_y) X(fire_range) X(found_player) X(head_message) X(speed_top) X(hit_wp) X(hostage_wp) X(last_wp) X(my_Hostage) X(my_parent) X(patrol_wp)         \
    X(player_Marker) X(player_in_arc) X(player_in_range) X(player_range) X(player_wp) X(rage) X(shield_count)        \
    X(shot_count) X(spawn_anim_count) X(spawn_count) X(start_wp) X(target_wp) X(tweak_x) X(tweak_y) X(waypoint)      \
    /* The switches', gates' and puzzles' tests. */                                                                  \
    X(first_Gate) X(gate_On) X(next_Gate) X(player_bonus_points) X(objective_gate) X(move_speed) X(move_dist)        \
    X(start_Rotation) X(time_Limit) X(hud_Stopwatch_ON) X(time_tweak) X(time_Start) X(time_Target) X(time_End)       \
    X(race_Started) X(plus_time) X(race_pos) X(FLICKER) X(partner) X(hit_point) X(IDLE) X(part_Wall_Bit)             \
    X(TRIGGERED) X(START_STATE) X(PLAYER_ARRIVED) X(lever) X(button) X(power_cradle) X(my_power) X(trigger_point)    \
    X(last_rot) X(hand_x) X(hand_y) X(PLAYER_IN_ARC) X(PLAYER_BELOW) X(desired_angle) X(current_angle) X(ARM_IN)     \
    X(disc_1_x) X(disc_1_y) X(disc_2_x) X(disc_2_y) X(ALIVE) X(DODGING) X(DRAW_HEALTH) X(FLIP_CHECK) X(FREE)         \
    X(HAS_MISSILE) X(HAS_POWER_SHOT) X(IS_ALIVE) X(PLAYER_IN_RANGE) X(attack_x) X(attack_y) X(barrel) X(burst_num)   \
    X(defend_point) X(dock_target) X(man_count) X(hbar_inc) X(missile_target) X(shield) X(shield_power) X(skin)      \
    X(spawn_List) X(spawn_type) X(way_x) X(way_y)                                                                    \
    /* The objectives' and tutorials' tests. */                                                                      \
    X(PARTICLES_ON) X(smoke_out) X(total_dest_buildings) X(dead_dest_buildings) X(start_health) X(damage_level)      \
    X(HAS_CHIP) X(mem_chip) X(HACK_ON) X(HACK_TRY) X(HACK_SUCCES) X(hack) X(MSG_ON) X(tut_file) X(message)           \
    X(message_g) X(message_k) X(message_m) X(HAS_URANIUM) X(TRIGGER_OTHER) X(barrier) X(primary) X(incoming_obj)     \
    X(HAS_DEFEND_POINT) X(P_ROCKET_ON) X(DONE) X(delay_time) X(special) X(DESTRUCTIBLE) X(OBJ_IS_PRIMARY)            \
    X(hit_count) X(pf_t_tl) X(pf_t_br) X(obj_target) X(health_max) X(DRAW_CIRCLE) X(TARGET_ONLY) X(part_Building)    \
    X(part_Puff_Smoke) X(spawn_object) X(stop_time)                                                                  \
    /* The level machinery's tests. */                                                                               \
    X(AM_RED) X(IS_DEAD) X(PLAYER_IN_ZONE) X(START_CLOSED) X(TRIGGERS_OFF) X(col_Door) X(col_Shield) X(col_Top_L)    \
    X(eye_angle) X(face_dir) X(is_ally) X(part_Dirt_Bit) X(part_Dirt_Bit2) X(part_Smoke_Block) X(pf_add_x)           \
    X(pf_add_y) X(pf_clr_x) X(pf_clr_y) X(pf_tweak) X(scan_line) X(sound_open) X(DEMOVE) X(HAVE_ICE) X(HIT)          \
    X(PATHFIND) X(PLAYER_FOUND) X(SPAWNING) X(WALkING) X(WILL_DESPAWN) X(area_list) X(door_frame) X(flyer)           \
    X(gun_direction) X(gun_pod) X(hunter_range) X(move_to_area) X(parent_x) X(parent_y) X(parse_health)              \
    X(parse_slot) X(parse_state) X(player_at_area) X(shield_alive) X(shield_emitter) X(target_x) X(waypoint_map)     \
    /* The objectives II, capital ship, lights and ambient tests. */                                                 \
    X(DRAW_BEAM) X(DRAW_LIGHT) X(MESSAGE_ON) X(PULSE_ON) X(base_colour) X(bullet_dir) X(clear_size) X(collect_text)  \
    X(control_point) X(draw_beam_count) X(fire_arc_max) X(fire_arc_min) X(light_col) X(light_colour) X(light_size)   \
    X(angle_to_target) X(gun) X(my_gravity) X(my_part_col) X(part_Dirt_Drop) X(target_id) X(target_list)             \
    X(tracking_player) X(turn_to)                                                                                    \
    /* The animated machines' and physics hazards' tests. */                                                         \
    X(DEAD) X(DRILL_ON) X(START_OFF) X(STATE_UP) X(acid_count) X(anim) X(arm_speed) X(asteroid_Sprite) X(big_Rock)   \
    X(bone_col) X(bucket) X(check_x) X(check_y) X(col_arm) X(col_chunk_1) X(col_chunk_2) X(col_chunk_3)              \
    X(col_chunk_4) X(col_head) X(col_Piston) X(emitter_Arc) X(emitter_Direction) X(grinder_disc_left)                \
    X(grinder_disc_right) X(hits) X(ice_Sprite) X(in_water) X(main_col) X(part_Spark_2) X(queued_anim) X(saw_col)    \
    X(spawn_Limit) X(spin_speed) X(thrust_Force) X(tooth_l_t) X(tooth_r_b) X(trigger_dist) X(tweak) X(water_y)       \
    X(wheel) X(wheel_spin_sound) X(xt) X(yt) X(AM_EVASIVE) X(CAN_POWER_SHOT) X(GUN_ON) X(SHIELD_ON) X(SPAWN_BURST)   \
    X(avaliable_slot) X(form_slot) X(pods_killed) X(power_chance) X(spawn_burst_count) X(spawn_display)              \
    X(spawn_list) X(start_slot) X(AM_CHASER) X(AM_HUNTER) X(AM_MELEE) X(AM_SCOUT) X(AM_SIGNALLER) X(MODE)            \
    X(SHOT_NORMAL) X(ambient_sound) X(base_ang) X(brace_pos) X(dead_type) X(gun_alpha) X(launcher) X(los_count)      \
    X(player_engage_range) X(range_force) X(shield_ang) X(defend_area_list) X(stealth_alpha_current) X(str_facing)   \
    X(target_speed) X(BRACE_CAN_CHANGE) X(CAN_DODGE) X(DODGE) X(DODGE_STATE) X(IMMUNE) X(beam_angle)                 \
    X(beam_impact_x) X(beam_impact_y) X(hbar_width)                                                                  \
    /* The hangar's tests. */                                                                                        \
    X(attach_num) X(FADE_IN) X(NEXT_SPRITE) X(spr_ptr) X(text_ptr) X(button_y) X(col_num_l) X(msg_num)               \
    X(win_scale_factor) X(BUTTON_ON) X(button_row) X(button_x) X(campaign_room) X(CAMPAIGN_START) X(CAN_CLICK)       \
    X(current) X(current_cutscene) X(desc_equip) X(desc_primary) X(desc_secondary) X(DRAW_TEXT) X(equip)             \
    X(equip_num) X(GIVE_REPORT) X(HC_GUNSWITCH) X(intro_text) X(loadout_panel) X(MAIN_SCREEN_ON) X(MISSION_REPLAY)   \
    X(obj_file) X(obj_list) X(OBJECTIVE_LIST_ON) X(player_skin) X(primary_num) X(ptr_list) X(resource_cost)          \
    X(secondary) X(selected_mission) X(ship) X(ship_list) X(ship_Num) X(ship_num) X(ship_xl) X(ship_yl) X(slot_num)  \
    X(text) X(text_offset) X(TEXT_ON) X(TUTORIAL_ACTIVE)                                                             \
    /* The campaign map's tests. */                                                                                  \
    X(ACCEPT_INPUT) X(ASSAULT_LOCKED) X(CAMP_DEBUG) X(FLASH_ON) X(exploit_factor) X(mission)                         \
    X(txt_region_description) X(BUTTON_CLICK) X(CAMP_MAP_ACTIVE) X(CAN_ASSAULT) X(DEFEND_ZUVAZ) X(EXPLOITABLE)       \
    X(HAS_GP_FOCUS) X(MISSION_LOCKED) X(OWNED) X(REPAIRABLE) X(REPAIR_REGION) X(RP_CHECK) X(WIN_CHECK)               \
    X(ZUVAZ_ALIVE) X(ass_x1) X(ass_y1) X(close_x1) X(close_y1) X(coin_assault_x) X(controlled_regions)               \
    X(defend_mission) X(defend_num) X(exp_x1) X(exp_y1) X(exploit_level) X(exploit_tweak) X(exploitable_resource)    \
    X(miss_num) X(miss_x1) X(miss_y1) X(min_rp) X(mission_rp_cost) X(mission_rp_reward) X(mission_unlock_bomb)       \
    X(mission_unlock_ship) X(mission_unlock_weap) X(node_num) X(pip_rate) X(repair_button_num) X(resource_reward)    \
    X(retry_x1) X(retry_y1) X(reward_num) X(ship_spotter) X(total_regions) X(total_rp) X(txt_exploit_per)            \
    X(txt_mission_description) X(txt_mission_reward) X(txt_region_name) X(txt_victory_description)                   \
    X(zuvaz_max_health) X(radar_image) X(offset_y) X(radar_div) X(tip_file) X(selected) X(menu_offset) X(miss_x2)    \
    X(miss_y2) X(BRIEFING) X(BUTTONS_ON) X(DEF_FULLSCREEN) X(DISPLAY_OPTIONS) X(GOODBYE) X(IS_LITE) X(SCREENMODE)    \
    X(START_MENU_ON) X(STORY_MENU) X(active_action) X(active_lx) X(b_length) X(board_values) X(briefing_Done)        \
    X(button_spacing) X(menu_size) X(commas) X(cover) X(current_briefing) X(curvePoints_X) X(curvePoints_Y) X(data_pointer)       \
    X(dialogue_object) X(display_State) X(exit_x) X(exit_y) X(fade_In_Alpha) X(fail_count) X(flag_limit)             \
    X(flag_select) X(hit_box_gb_x) X(hit_box_gb_y) X(hit_box_x) X(hit_box_y) X(memory_open) X(new_mem) X(next_line)  \
    X(next_room) X(options_list) X(text_Col_Count) X(text_Display) X(text_On) X(text_step) X(text_x) X(text_y)       \
    X(win_count) X(menu_font) X(button_width) X(txt_buffer)                                                          \
    /* The miners' machines' tests. */                                                                               \
    X(ATTACKING) X(MOVE_RIGHT) X(MOVE_UP) X(OBJ_POWER) X(angle_buffer) X(arc_delay) X(arc_time) X(armour_1)          \
    X(armour_2) X(cover_num) X(joint) X(quad) X(shoulder_x) X(shoulder_y) X(spark_x) X(spark_y) X(ON_GROUND)         \
    X(ROAD_CLEAR) X(ai_check) X(my_speed) X(calf_col) X(foot_col) X(HAS_SURFACE)                                     \
    /* The Ceres rooms' tests. */                                                                                    \
    X(dock_start_point) X(spawn_rate) X(STOPPED) X(NEXT_ANIM) X(bb_width) X(foot_X) X(foot_Y) X(gun_x) X(gun_y)      \
    X(WILL_ATTACK) X(LOCK_ANIM) X(GUN_READY) X(anim_post) X(JUMPING) X(HOPPING) X(DROPPING) X(JUMP_END) X(HOP_END)   \
    X(DROP_END) X(CAN_MOVE) X(COL_HIT) X(MOVE_TO_PLAYER) X(PLAYER_ABOVE) X(ATTACK_PLAYER) X(DESTROY) X(ground_under) \
    X(ground_front) X(blockout) X(FRAME_SKIP) X(CAN_WALK_L) X(CAN_WALK_R) X(next_anim) X(trigger_check)              \
    X(trigger_action) X(AUTO_TARGET_ON) X(AUTO_OBJ_ARROW) X(move_dir_plus) X(next_target)                            \
    /* The trial and menu rooms' tests. */                                                                           \
    X(draw_String) X(level_num) X(message_Queue) X(msg_Handler) X(msg_ptr) X(my_ship) X(sweep_anim) X(target_room)   \
    X(text_Name) X(this_room) X(type) X(weapon)
// The list is passed by its bare name: a function-like macro with no parenthesis after it is not
// expanded, so VARIABLE_LIST receives the list itself and can apply it to an X of its own. Names
// differ by case alone in several places (next_Room and next_room, ship_Num and ship_num,
// start_rotation and start_Rotation), and each spelling is a separate identifier, so copy the
// game's spelling exactly. The headings in the list only group names by the tests that first
// needed them, and a name under one heading serves every test file; search the whole list, not one
// group, before adding an entry.
VARIABLE_LIST(TEST_VARIABLE_NAMES);

// Scripts are given as plain macro arguments, unlike the variables: names are separated by commas,
// with no X() around them, and the call may run over lines without backslashes because it ends
// only at its closing parenthesis. A new name goes before that parenthesis with a comma in front
// of it and none after, since a trailing comma would pass an extra, empty argument. A test that
// reaches a script through the harness's CallScript gives its name as a string at run time, so
// that route does not use the identifiers listed here.
SCRIPTS(scr_Setup_Mission_Info, scr_RED_Mission_Briefing_Text, scr_Setup_Mission_Order, scr_Parser,
        load_mission_log_text, save_game, load_game, save_header, load_header, save_campaign_data,
        load_campaign_data, cloud_save_campaign_data, cloud_load_campaign_data, save_unlock_data,
        load_unlock_data, save_tutorial_state, load_tutorial_state, save_ship_setup, load_ship_setup,
        settings_ini_load, settings_ini_save, camp_ini_load, camp_ini_save, obj_add, arw_add, obj_del, arw_del,
        objective_reset, setup_Objective, get_nearest_objective, get_mission_timeline, get_debrief_timeline,
        add_yellow_glow, add_blue_glow, add_red_glow, add_green_glow, draw_shadow, game_pause, dec_two,
        coin_flip, bool_string, pad, msg_debug_add, msg_debug_clear, create_additional_colors, player_fire_gun,
        save_medals, scratch_pad, setup_Level, get_player_ship, setup_Particle_Systems, setup_particle_thrust,
        setup_particle_spark, setup_particles_other, setup_particle_new, setup_particles_coloured,
        setup_particles_spawn, set_Moon_Particles, set_Asteroid_Particles, set_Ceres_Particles,
        set_Mars_Particles, setup_audio, audio_reference, draw_objective_arrow_new, draw_objective_highlight,
        draw_objective_arrow, hud_buttons_set_state, hud_thumb_alpha, check_game_pad, set_cursor, set_pf_grid,
        set_pf_basic_grid, set_trace_grid, setup_def_basic, setup_def_watcher, setup_def_melee,
        setup_def_heavy, set_def_artillery_speed, set_def_Board_time, set_hop_up_target, set_jump_target,
        set_hop_down_target, los_check, los_check_ext, ai_make_path, ai_make_path_xy, ai_start_path,
        ai_move_to_player, ai_search, ai_evade_check_line, ai_dodge_set, ai_evade_check_stepped, ai_old_evade,
        ai_fire_bullet, ai_fire_power_shot, scr_Apply_Explosion);
