// The front end's controllers on the catalogue harness: the profile, a stand-in for the mission controller
// (a test-only object in its place, whose user event 0 the test sees) and the objective controller, in the
// front end's order, in a room of the front end's speed; the result rooms to go to; a save area of the
// test's own.
#pragma once
#include "tests/game/harness/CatalogueHarness.h"

#include "runner/files/FilesState.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class ControllerRoom : public CatalogueHarness {
protected:
    void SetUp() override
    {
        CatalogueHarness::SetUp();
        save = dir / "save";
        std::filesystem::create_directories(save);
    }

    // The controllers in the harness room (speed 60, as the front end's), then three defence areas and a
    // touch objective for the tests to point at (stand-ins: a defence area's user event 1 is seen); room 1
    // (640 x 480, a defence area), room 7 (a next stage), rm_Success and rm_Failed (speed 30). The
    // harness instance goes along from room to room. Every test of the program uses this one data file.
    //   100002 obj_Player_Info, 100003 obj_ControlPanel, 100004 obj_Objective_Controller,
    //   100005 area at (100, 0), 100006 area at (0, 100), 100007 touch objective at (50, 0), 100008 area at (30, 0)
    void Controllers()
    {
        RoomSpeed(60);
        PersistentHarness();
        PlaceObject(obj_Player_Info, 32, 212);
        PlaceObject(obj_ControlPanel, 33, 281);
        PlaceObject(obj_Objective_Controller, 28, 244);
        PlaceObject(obj_Ai_Defend_Area, 100, 0);
        PlaceObject(obj_Ai_Defend_Area, 0, 100);
        PlaceObject(obj_Objective_Touch, 50, 0);
        PlaceObject(obj_Ai_Defend_Area, 30, 0);
        StandIn(obj_ControlPanel, {{7, 10}, {2, 3}}); // user event 0; alarm 3 for a test's own use
        StandIn(obj_Ai_Defend_Area, {{7, 11}});       // user event 1
        StandIn(obj_Objective_Touch, {});
        datafile::RoomDef second = Room("rm_Second");
        second.width = 640;
        second.height = 480;
        datafile::RoomInstanceDef area;
        area.object = obj_Ai_Defend_Area;
        area.x = 100;
        area.y = 100;
        area.id = 100050;
        second.instances = {area};
        AddRoom(1, second);
        AddRoom(kNextStage, Room("rm_Next_Stage"));
        AddRoom(rm_Success, Room("rm_Success"));
        AddRoom(rm_Failed, Room("rm_Failed"));
        OnStandIn([this] {
            if (Value(object_index) == obj_ControlPanel && Value(event_number) == 10) controlPanelUser0 += 1;
        });
    }
    static constexpr int kNextStage = 7;

    // A variable that the tests' shared list leaves out, by its name: of the first instance of the target
    // (an instance id or an object) on a read, of every one on a write.
    static Value Get(const Value& target, const char* name)
    {
        Value value;
        WITH(target)
        {
            value = Instance(name);
            break;
        }
        return value;
    }
    static void Set(const Value& target, const char* name, const Value& value)
    {
        WITH(target) { SetInstance(name, value); }
    }

    static datafile::RoomDef Room(const std::string& name, int32_t speed = 30)
    {
        datafile::RoomDef room;
        room.name = name;
        room.speed = speed;
        return room;
    }

    // The harness Create: the save area, the settings globals, then the test's own code (the controllers
    // are made after it).
    void Create(std::function<void()> code = {})
    {
        OnCreate([this, code] {
            Files_SetFolders(save.string().c_str(), g_Files.gameFolder.c_str());
            StartSettings();
            if (code) code();
        });
    }

    // A test's lines of the console that start with the text.
    std::vector<std::string> Lines(const std::string& start) const
    {
        std::vector<std::string> lines;
        size_t at = 0;
        while (at < console.size()) {
            size_t end = console.find('\n', at);
            if (end == std::string::npos) end = console.size();
            std::string line = console.substr(at, end - at);
            if (line.rfind(start, 0) == 0) lines.push_back(line);
            at = end + 1;
        }
        return lines;
    }
    bool NoErrors() const
    {
        return console.find("ERROR!!!") == std::string::npos && console.find("FATAL") == std::string::npos;
    }
    std::vector<std::string> SavedFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(save))
            if (entry.is_regular_file() && entry.path().filename().string().rfind(".~", 0) != 0) // not the file layer's own
                names.push_back(std::filesystem::relative(entry.path(), save).generic_string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path save;
    int controlPanelUser0 = 0;
};
