// The campaign map's objects in the catalogue harness: the persistent controllers with a new campaign, the
// window's centre for the panels, regions made in the room and started as a room start would, the hangar
// room to go to, and localised text files in the program folder.
#pragma once
#include "tests/game/frontend/FrontEndFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The names these tests read beyond the shared list, kept apart (cm::text) so that they clash with nothing.
namespace cm {
inline ::kit::VariableName name_text{"text"};
[[maybe_unused]] constexpr ::kit::InstanceVar text{name_text};
} // namespace cm

class CampaignTest : public FrontEndTest {
protected:
    // The controllers placed, the hangar (70) and the front end (3) as empty rooms; the harness lives on;
    // the panels in full-screen placement.
    void Map()
    {
        Controllers();
        EmptyRooms({3, 70});
        PersistentHarness();
        OnCreate([] {
            TitleSettings();
            global.EASY_DIFF = 0;
            global.FULLSCREEN = 1; // the panels at (253, 105): the control panel centres the window's middle on a head-less 0
            global.GAMEPAD_CONTROLS = 0;
            global.screen_centre_x = 640;
            global.screen_centre_y = 360;
            global.TUTORIAL_ACTIVE = 0;
            global.CAMP_MAP_ACTIVE = 1;
            global.CAMP_DEBUG = 0;
            global.DEFEND_ZUVAZ = 0;
            global.STEAM_ON = 0;
            global.MAIN_SCREEN_ON = 1;
            global.GIVE_REPORT = 0;
            global.CAMPAIGN_START = 0;
        });
    }
    // Inside a callback: a new Ceres campaign in the control panel (its arrays reset, 10 resource points).
    static void NewCampaign()
    {
        using namespace kit;
        of(obj_ControlPanel)[campaign_current] = 0;
        WITH(obj_ControlPanel) { event_user(1); }
        // The save slot a profile would have chosen, and a map counted once, for the saves.
        of(obj_ControlPanel)[save_slot] = 1;
        global.db_filenum = 16;
        of(obj_ControlPanel)[header_region_total] = 21;
        of(obj_ControlPanel)[header_region_unlocked] = 0;
    }
    // Inside a callback: an instance made at (x, y) that then runs its room start, as a placed one would.
    static kit::Value Started(int32_t object, int32_t atX = 0, int32_t atY = 0)
    {
        using namespace kit;
        Value made = instance_create(atX, atY, object);
        Perform(made, ev_other, ev_room_start);
        return made;
    }
    // Inside a callback: a region's pop-up opened as a click does; the pop-up made.
    static kit::Value Open(const kit::Value& region, int32_t popup)
    {
        using namespace kit;
        User(region, 1);
        return instance_find(popup, instance_number(popup) - 1);
    }
    // Inside a callback: the left button pressed over the instance with the mouse at room (x, y), at once.
    static void PressAt(const kit::Value& instance, int32_t atX, int32_t atY)
    {
        using namespace kit;
        // The window's pixel under the room point: the same in a head-less run; where an earlier test of
        // the process opened the window, found by stepping towards it through the runner's own mapping.
        g_Input.io.deviceX[0] = atX;
        g_Input.io.deviceY[0] = atY;
        for (int k = 0; k < 12; ++k) {
            int32_t rx = Value(mouse_x).Int(), ry = Value(mouse_y).Int();
            if (rx == atX && ry == atY) break;
            g_Input.io.deviceX[0] += atX - rx > 0 ? std::max(1, (atX - rx) / 2) : std::min(-1 * (rx != atX), (atX - rx) / 2);
            g_Input.io.deviceY[0] += atY - ry > 0 ? std::max(1, (atY - ry) / 2) : std::min(-1 * (ry != atY), (atY - ry) / 2);
        }
        Perform(instance, ev_mouse, ev_left_press);
    }
    // The rooms that room_goto was asked for (SpyOn("room_goto") first).
    std::vector<std::string> RoomsAsked() const
    {
        std::vector<std::string> rooms;
        for (const auto& args : CallsOf("room_goto")) rooms.push_back(args.empty() ? "" : args[0]);
        return rooms;
    }
    static double Real(const kit::Value& v) { return v.Real(); }
    static std::string Text(const kit::Value& v) { return v.Text(); }

    // A localised text file of the English folder ("campaign/names_ceres.txt") with these lines.
    void TextFile(const std::string& name, const std::vector<std::string>& lines)
    {
        std::filesystem::path path = dir / "Localisation" / "EN" / name;
        std::filesystem::create_directories(path.parent_path());
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        WriteFile("Localisation/EN/" + name, text);
    }
};
