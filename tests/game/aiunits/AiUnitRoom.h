// A room for the newer AI units: the drones' physics room with the mission running, the ship as a
// position in play, the radar list, the achievement counter and defend areas as event-less stand-ins
// whose values the test sets.
#pragma once
#include "tests/game/drones/DroneRoom.h"

class AiUnitRoom : public DroneRoom {
protected:
    void SetUp() override
    {
        DroneRoom::SetUp();
        StandIn(obj_Ai_Defend_Area, {});
        StandIn(obj_Achievement_Monitor, {});
    }
    // Inside the Create: the mission, the ship at (px, py) in play, the radar list, no pause and the
    // achievement monitor (the mission's own) counting from 0.
    static void Units(double px, double py)
    {
        Mission(true, px, py);
        global.player_active = 1;
        global.red_list = ds_list_create();
        global.PAUSED = 0;
        global.EASY_DIFF = 0;
        if (!instance_exists(obj_Achievement_Monitor)) instance_create(0, 0, obj_Achievement_Monitor);
        WITH(obj_Achievement_Monitor) { pods_killed = 0; }
    }
    // Inside the Create: a defend area at (ax, ay), its 18 formation spots on a ring of the given radius
    // (spot i at angle 20 i), no links and the given reach length.
    static Value Area(double ax, double ay, double reach = 100, double ring = 0)
    {
        Value area = instance_create(ax, ay, obj_Ai_Defend_Area);
        WITH(area)
        {
            reach_length = reach;
            WATCH_PRIORITY = 0;
            link_list = ds_list_create();
            player_route_area = 0;
            for (int i = 0; i < 18; ++i) {
                form_pos[i][0] = x + lengthdir_x(ring, 20 * i);
                form_pos[i][1] = y + lengthdir_y(ring, 20 * i);
            }
        }
        return area;
    }
    static double Of(const Value& instance, const kit::InstanceVar& var) { return Value(of(instance)[var]).Real(); }
};
