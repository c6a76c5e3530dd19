// Puts a mission room into its playing state: the HUD on, the radio portrait and the player's ship at
// the spawn point, view 0 at the ship and the size of the window, the mission clock and music started.
#include "game/kit/Kit.h"

VARIABLES(IN_MISSION, Max_Health, cross_fade_in, game_running, hud_Control_Panel, hud_ON, is_Frontend,
          levelObjective, new_player, player_Ship, player_alive, spawn, spawn_Point, start_rotation,
          talking_Head, window_height, window_width);
SCRIPTS(get_player_ship);

SCRIPT(setup_Level)
{
    spawn = of(obj_Objective_Controller)[spawn_Point];
    global.IN_MISSION = 1;
    WITH(obj_ControlPanel) {
        hud_ON = 1;
        hud_Control_Panel = 1;
        alarm[0] = 6;
        cross_fade_in = 1;
        is_Frontend = 0;
    }
    global.talking_Head = instance_create(-50, -50, obj_Talking_Head);
    global.levelObjective = 2;
    global.new_player = get_player_ship(of(spawn)[x], of(spawn)[y]);
    of(global.new_player)[phy_rotation] = of(obj_Spawn)[start_rotation];
    global.player_alive = 1;
    view_hborder[0] = window_get_width() * 0.45;
    view_vborder[0] = window_get_height() * 0.45;
    view_visible[0] = 1;
    view_xview[view_current] = of(global.new_player)[x];
    view_yview[view_current] = of(global.new_player)[y];
    view_hview[0] = global.window_height;
    view_wview[0] = global.window_width;
    view_hport[0] = global.window_height;
    view_wport[0] = global.window_width;
    view_enabled = 1;
    global.game_running = 1;
    WITH(obj_Music_Player) { event_user(1); }
    WITH(obj_ControlPanel) { event_user(6); }
}

// Creates the ship the player chose at (x, y) with that ship's health; an unknown choice flies the Wasp.
SCRIPT(get_player_ship)
{
    struct Ship {
        int object, health, maxHealth;
    };
    static const Ship ships[] = {
        {obj_Player_Wasp, 100, 100},   {obj_Player_Griffin, 300, 350}, {obj_Player_Hawk, 300, 300},
        {obj_Player_Falcon, 250, 250}, {obj_Player_Hornet, 350, 350},  {obj_Player_Mosquito, 250, 250},
        {obj_Player_Vulture, 300, 400}, {obj_Player_Raptor, 500, 500}, {obj_Player_Kite, 100, 100},
    };
    int choice = static_cast<int>(Value(of(obj_Player_Info)[player_Ship]).Real());
    Ship ship = {obj_Player_Wasp, 100, 100};
    if (choice >= 0 && choice <= 8)
        ship = ships[choice];
    else if (choice >= 9 && choice <= 14)
        ship = {obj_Player_Wasp, 300, 300};
    health = ship.health;
    global.Max_Health = ship.maxHealth;
    RETURN(instance_create(argument[0], argument[1], ship.object));
}
