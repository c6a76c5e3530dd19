// The drones' room for the turrets, missiles and pods: besides the mission, the lists the level keeps
// (the radar's hostiles and spawners) and the controller's objective and arrow lists.
#pragma once
#include "tests/game/drones/DroneRoom.h"

class EnemyRoom : public DroneRoom {
protected:
    static void Level(bool ship, double px = 0, double py = 0)
    {
        Mission(ship, px, py);
        global.red_list = ds_list_create();
        global.radar_spawn_list = ds_list_create();
        of(obj_Objective_Controller)[objective_monitor_list] = ds_list_create();
        of(obj_Objective_Controller)[objective_arrow_list] = ds_list_create();
    }
};
