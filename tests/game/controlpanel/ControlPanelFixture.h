// The mission controller as the front end places it (the profile first, then the controller, both
// persistent) in harness rooms of the front end's speed, with helpers to reach it from the test's code.
#pragma once
#include "tests/game/harness/CatalogueHarness.h"

#include <functional>
#include <string>
#include <vector>

class ControlPanelTest : public CatalogueHarness {
protected:
    // count rooms (room 0 holds the profile and the controller, the others take them over), each at speed
    // 60; the edit changes any room further.
    void FrontEnd(int count = 1, std::function<void(int, datafile::RoomDef&)> edit = {})
    {
        PlaceObject(obj_Player_Info, 10, 10);
        PlaceObject(obj_ControlPanel, 33, 281);
        Rooms(count, [edit](int index, datafile::RoomDef& room) {
            room.speed = 60;
            if (edit) edit(index, room);
        });
    }

    // Inside the harness Create: the settings as the start rooms leave them before the front end, and the
    // particle systems of the front end's creation code; nothing in the other rooms.
    static void FrontEndSettings()
    {
        if (Value(room) != 0) return;
        StartSettings();
        CallScript("setup_Particle_Systems"); // the front end's creation code
        // These rooms hold no ship: the position the radar maps is the one a ship would have stored.
        kit::vars::global.player_pos_x = 0;
        kit::vars::global.player_pos_y = 0;
    }

    // Inside the harness Create: room 0 as the front end, the other rooms as mission rooms whose creation
    // code's level set-up has marked the mission.
    static void MissionRooms()
    {
        if (Value(room) == 0) FrontEndSettings();
        else global.IN_MISSION = 1;
    }

    // Inside a callback: the controller's id (noone before it is made).
    static kit::Value Panel() { return instance_find(obj_ControlPanel, 0); }

    // Runs the test's step code on every step with the step number (from 1) and the room index.
    void Steps(std::function<void(int step, int room)> code)
    {
        OnStep([code, step = 0]() mutable { code(++step, static_cast<int>(kit::Value(room).Real())); });
    }

    bool ConsoleHasNoErrors() const { return console.find("ERROR") == std::string::npos; }
};
