// The game's global scripts, callable directly from game code: `scr_Parser()`.
#pragma once
#include "game/kit/Functions.h"

// Mission data files
DECLARE_SCRIPT(scr_Setup_Mission_Info)
DECLARE_SCRIPT(scr_RED_Mission_Briefing_Text)
DECLARE_SCRIPT(scr_Setup_Mission_Order)
DECLARE_SCRIPT(scr_Parser)
DECLARE_SCRIPT(load_mission_log_text)

// Objectives and arrows
DECLARE_SCRIPT(obj_add)
DECLARE_SCRIPT(arw_add)
DECLARE_SCRIPT(obj_del)
DECLARE_SCRIPT(arw_del)
DECLARE_SCRIPT(objective_reset)
DECLARE_SCRIPT(setup_Objective)
DECLARE_SCRIPT(get_nearest_objective)
DECLARE_SCRIPT(get_mission_timeline)
DECLARE_SCRIPT(get_debrief_timeline)

// Effects and utilities
DECLARE_SCRIPT(add_yellow_glow)
DECLARE_SCRIPT(add_blue_glow)
DECLARE_SCRIPT(add_red_glow)
DECLARE_SCRIPT(add_green_glow)
DECLARE_SCRIPT(draw_shadow)
DECLARE_SCRIPT(game_pause)
DECLARE_SCRIPT(dec_two)
DECLARE_SCRIPT(coin_flip)
DECLARE_SCRIPT(bool_string)
DECLARE_SCRIPT(pad)
DECLARE_SCRIPT(msg_debug_add)
DECLARE_SCRIPT(msg_debug_clear)
DECLARE_SCRIPT(create_additional_colors)
DECLARE_SCRIPT(player_fire_gun)
DECLARE_SCRIPT(save_medals)
DECLARE_SCRIPT(scratch_pad)

// Level set-up and particle types
DECLARE_SCRIPT(setup_Level)
DECLARE_SCRIPT(get_player_ship)
DECLARE_SCRIPT(setup_Particle_Systems)
DECLARE_SCRIPT(setup_particle_thrust)
DECLARE_SCRIPT(setup_particle_spark)
DECLARE_SCRIPT(setup_particles_other)
DECLARE_SCRIPT(setup_particle_new)
DECLARE_SCRIPT(setup_particles_coloured)
DECLARE_SCRIPT(setup_particles_spawn)
DECLARE_SCRIPT(set_Moon_Particles)
DECLARE_SCRIPT(set_Asteroid_Particles)
DECLARE_SCRIPT(set_Ceres_Particles)
DECLARE_SCRIPT(set_Mars_Particles)

// HUD
DECLARE_SCRIPT(draw_objective_arrow_new)
DECLARE_SCRIPT(draw_objective_highlight)
DECLARE_SCRIPT(draw_objective_arrow)
DECLARE_SCRIPT(hud_buttons_set_state)
DECLARE_SCRIPT(hud_thumb_alpha)
DECLARE_SCRIPT(check_game_pad)
DECLARE_SCRIPT(set_cursor)
