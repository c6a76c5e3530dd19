// A harness room for the miners' machines: a physics world, the objective controller's lists, the level's
// globals the machines read, and test-only stand-ins for the player's ship, the objective controller and
// the power unit.
#pragma once
#include "game/kit/Kit.h"
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/harness/TestVariables.h"

#include <string>
#include <vector>

class MinerTest : public CatalogueHarness {
protected:
    void SetUp() override
    {
        CatalogueHarness::SetUp();
        Fresh();
    }

    // A new run of the same program: the stand-ins and the log anew.
    void Fresh()
    {
        harness::The() = harness::State{};
        console.clear();
        step = 0;
        PhysicsWorld();
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_Player, {});
        StandIn(obj_Power_Unit, {});
    }

    // Inside the harness Create: the level's values the machines read, the objective lists empty and the
    // player far away.
    static void Level()
    {
        using namespace kit;
        global.PAUSED = 0;
        global.shadow_length = 8;
        global.player_pos_x = -5000;
        global.player_pos_y = 0;
        global.g_player_id = noone;
        global.primary_objective = noone;
        // The enemy shots' trails, and the plasma shot's burst where it ends.
        global.parsys_above = part_system_create();
        global.parsys_below = part_system_create();
        global.parsys_deep = part_system_create();
        global.part_Plasma_Bit = part_type_create();
        global.part_Plasma_Trail = part_type_create();
        global.part_Bullet_Trail = part_type_create();
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[objective_monitor_list] = ds_list_create();
        of(controller)[objective_arrow_list] = ds_list_create();
    }
    // The ship's stand-in at (px, py) with a 32-pixel square mask, its damage account at 0, named by the player globals.
    static kit::Value Ship(double px, double py)
    {
        using namespace kit;
        Value ship = instance_create(px, py, obj_Player);
        // A square mask, so that precise tests meet it (the authored ship skeleton has no collision shapes).
        of(ship)[mask_index] = spr_Blockout_Square;
        of(ship)[damage] = 0;
        global.g_player_id = ship;
        global.player_pos_x = px;
        global.player_pos_y = py;
        return ship;
    }
    // The ship's stand-in moved (its body with it), and the player globals.
    static void MoveShip(const kit::Value& ship, double px, double py)
    {
        using namespace kit;
        of(ship)[phy_position_x] = px;
        of(ship)[phy_position_y] = py;
        global.player_pos_x = px;
        global.player_pos_y = py;
    }
    static bool Listed(const char* list, const kit::Value& who)
    {
        using namespace kit;
        Value handle = std::string(list) == "monitor" ? Value(of(obj_Objective_Controller)[objective_monitor_list])
                                                      : Value(of(obj_Objective_Controller)[objective_arrow_list]);
        return ds_list_find_index(handle, who) >= 0;
    }
    // The animation an instance's skeleton plays on a track.
    static std::string Track(const kit::Value& instance, int track)
    {
        using namespace kit;
        std::string name;
        WITH(instance) { name = skeleton_animation_get_ext(track).String(); }
        return name;
    }
    static size_t Lines(const std::string& text, const std::string& line)
    {
        size_t n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    }
    bool NoErrors() const { return console.find("ERROR") == std::string::npos && console.find("FATAL") == std::string::npos; }

    // Steps the harness Step has seen; it runs after the machines' Steps of the same step.
    int step = 0;
};

// A harness room with no physics world.
class MinerNoPhysicsTest : public CatalogueHarness {};
