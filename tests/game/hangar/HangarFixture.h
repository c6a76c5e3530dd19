// The hangar's objects in the catalogue harness: the persistent controllers as test-only stand-ins that the
// test fills before the hangar's objects are made, input given as the window reports it, and helpers that
// read a skeleton's state and run the rooms' code.
#pragma once
#include "platform/window/Window.h"
#include "runner/instance/RoomInstances.h"
#include "tests/game/frontend/FrontEndFixture.h"

#include <string>
#include <vector>

class HangarTest : public FrontEndTest {
protected:
    // A window closed at the end of an earlier test of this process still reports its size, which head-less
    // runs then scale the mouse by: every test starts as a process of its own would.
    void SetUp() override
    {
        FrontEndTest::SetUp();
        g_Window.clientWidth = 0;
        g_Window.clientHeight = 0;
    }
    // The profile, the mission controller and the objective controller as stand-ins without events, made
    // in the harness Create (before the room's placed instances) with the hangar's state: ship 0 unlocked,
    // the starting weapons, one ship table row per ship with the given equipment slots.
    void StandInControllers()
    {
        StandIn(obj_Player_Info, {});
        StandIn(obj_ControlPanel, {});
        StandIn(obj_Objective_Controller, {});
    }
    static void MakeControllers(int equipSlots = 1)
    {
        using namespace kit;
        Value info = instance_create(32, 212, obj_Player_Info);
        Value panel = instance_create(33, 281, obj_ControlPanel);
        instance_create(28, 244, obj_Objective_Controller);
        const char* names[8] = {"Wasp", "Griffin", "Hawk", "Falcon", "Hornet", "Mosquito", "Vulture", "Raptor"};
        for (int n = 0; n < 8; ++n) {
            of(panel)[ship_unlocked][n] = n == 0 ? 1 : 0;
            of(info)[ship_data_name][n] = names[n];
            of(info)[ship_data_speed][n] = n + 1;
            of(info)[ship_data_armour][n] = 8 - n;
            of(info)[ship_data_turret][n] = 1 + n % 3;
            of(info)[ship_data_equip][n] = equipSlots;
        }
        for (int i = 0; i < 16; ++i) of(panel)[primary_weapon_unlocked][i] = (i <= 2 || i == 6) ? 1 : 0;
        for (int i = 0; i < 15; ++i) of(panel)[secondary_weapon_unlocked][i] = i <= 1 ? 1 : 0;
        for (int i = 0; i < 16; ++i) of(panel)[equipment_unlocked][i] = (i <= 1 || i == 4) ? 1 : 0;
        of(info)[player_Ship] = 0;
        of(info)[ship_Num] = 0;
        of(info)[turret_gun_num] = 0;
        of(info)[secondary_num] = 0;
        of(info)[equip_1_num] = 0;
        of(info)[equip_2_num] = 1;
        of(panel)[save_slot] = 16;
        of(panel)[db_filenum] = 16;
        global.db_filenum = 16;
        global.GAMEPAD_CONTROLS = 0;
        global.MOUSE_CONTROLS = 1;
        global.MOBILE_CONTROLS = 0;
        global.GAMEPAD = 0;
        global.IM_MONITOR[0] = 0;
        global.CMP_MONITOR[0] = 0;
        global.TUT_LEVEL = 0;
        global.tut_level_num = 0;
        of(panel)[campaign_current] = 0;
        of(panel)[current_node] = 1;
        of(panel)[USE_TUTORIAL] = 0;
        global.MAIN_SCREEN_ON = 0;
        global.TUTORIAL_ACTIVE = 0;
        global.OBJECTIVE_LIST_ON = 0;
        global.LOADOUT_ACCESS = 1;
        global.HANGAR_TUT_MONITOR[0] = 0;
        for (int i = 1; i < 6; ++i) global.HANGAR_TUT_MONITOR[i] = 0;
        for (int i = 0; i < 8; ++i) global.CAMP_TUT_FIRST_TIME[i] = 0;
    }
    // Inside the harness Create: the settings, the controllers, the Ceres cutscene leading to that room, and
    // the screen the cutscene's fades cover.
    static void CutsceneSettings(int32_t room)
    {
        using namespace kit;
        StartSettings();
        MakeControllers();
        global.GAMEPAD_CONTROLS = 0;
        of(obj_ControlPanel)[current_cutscene] = "cut_ceres";
        of(obj_ControlPanel)[campaign_room] = room;
        of(obj_ControlPanel)[screen_size_w] = 1280;
        of(obj_ControlPanel)[screen_size_h] = 720;
    }
    // The loadout's description files of the English folder, a line per index ("Primary 0", ...).
    void DescriptionFiles(int lines = 11)
    {
        std::filesystem::create_directories(dir / "Localisation/EN/Data");
        for (auto [file, what] : {std::pair{"desc_primary", "Primary"}, {"desc_secondary", "Secondary"}, {"desc_equip", "Equipment"}}) {
            std::string text;
            for (int i = 0; i < lines; ++i) text += std::string(what) + " " + std::to_string(i) + "\n";
            WriteFile(std::string("Localisation/EN/Data/") + file + ".txt", text);
        }
    }
    // Inside a callback: the first instance of the object.
    static kit::Value First(int32_t object)
    {
        using namespace kit;
        return instance_find(object, 0);
    }

    // Inside a callback: the instance's current skeleton animation, and the attachment of one of its slots.
    static std::string Animation(const kit::Value& instance)
    {
        using namespace kit;
        std::string name;
        WITH(instance) { name = Value(skeleton_animation_get()).Text(); }
        return name;
    }
    static std::string Attachment(const kit::Value& instance, const std::string& slot)
    {
        using namespace kit;
        std::string name;
        WITH(instance) { name = Value(skeleton_attachment_get(slot)).Text(); }
        return name;
    }
    // Inside a callback: the instance's animation-end event with the given animation just ended.
    static void EndAnimation(const kit::Value& instance, const char* ended)
    {
        using namespace kit;
        WITH(instance)
        {
            skeleton_animation_set(ended);
            event_perform(ev_other, ev_animation_end);
        }
    }
    // Inside a callback: the left button pressed at room pixels (x, y) of the 1280 x 720 room, through the
    // window's scale when it is open.
    static void ClickRoom(double x, double y)
    {
        using namespace kit;
        double w = Value(window_get_width()).Real(), h = Value(window_get_height()).Real();
        double sx = w > 0 ? w / 1280 : 1, sy = h > 0 ? h / 720 : 1;
        Click(int(x * sx + 0.5), int(y * sy + 0.5));
    }
    // Inside a callback: the step's pad presses, seen as pressed in the next step.
    static void PadPress(std::vector<int> buttons) { Pad(std::move(buttons)); }
};
