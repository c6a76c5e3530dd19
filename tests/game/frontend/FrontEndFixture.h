// The front end's objects in the catalogue harness: the test's code on every step with its number, input
// given as the window reports it (seen from the next step on), menu text files written into the program folder, and helpers that run
// one of an instance's events or read what a spied built-in was given.
#pragma once
#include "runner/input/InputState.h"
#include "runner/input/Gamepad.h"
#include "tests/game/harness/CatalogueHarness.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The variables these tests name beyond the shared list (tests/game/harness/TestVariables.h), kept apart in
// their own namespace and always written qualified (fe::commas, fe::g_CAMP_DEBUG for the global), so that a
// name the shared list gains later does not clash; they bind to the same slots as the game's declarations.
namespace fe {
#define FE_NAME(n) inline ::kit::VariableName name_##n{#n}; [[maybe_unused]] constexpr ::kit::InstanceVar n{name_##n};
#define FE_GLOBAL(n) [[maybe_unused]] constexpr ::kit::GlobalVar g_##n{name_##n};
FE_NAME(CAMPAIGN_START)
FE_NAME(CAMP_DEBUG)
FE_NAME(CONTINUE)
FE_NAME(DIFF)
FE_NAME(DRAW_DOWN_ARROW)
FE_NAME(DRAW_UP_ARROW)
FE_NAME(MENU_LARGE)
FE_NAME(MENU_ON)
FE_NAME(MODE)
FE_NAME(START)
FE_NAME(START_MENU_ON)
FE_NAME(active)
FE_NAME(active_lx)
FE_NAME(active_ly)
FE_NAME(alpha_current)
FE_NAME(back_h)
FE_NAME(back_num)
FE_NAME(back_w)
FE_NAME(camp_room)
FE_NAME(campaign_room)
FE_NAME(commas)
FE_NAME(current_cutscene)
FE_NAME(dead_dest_buildings)
FE_NAME(display_Text)
FE_NAME(display_Text_On)
FE_NAME(entry_col)
FE_NAME(fnt_col_green)
FE_NAME(fnt_col_green_dk)
FE_NAME(main_menu)
FE_NAME(menu_diff)
FE_NAME(menu_max)
FE_NAME(menu_offset)
FE_NAME(menu_size)
FE_NAME(message_Queue)
FE_NAME(message_num)
FE_NAME(message_text)
FE_NAME(msg_Box_Height)
FE_NAME(msg_Box_Width)
FE_NAME(msg_Handler)
FE_NAME(msg_ptr)
FE_NAME(music)
FE_NAME(num_lines)
FE_NAME(num_width)
FE_NAME(pID)
FE_NAME(process_text)
FE_NAME(resolution_set)
FE_NAME(scroll_pos)
FE_NAME(selected)
FE_NAME(slot_available)
FE_NAME(slot_room)
FE_NAME(target_room)
FE_NAME(text_from)
FE_NAME(text_step)
FE_NAME(total_dest_buildings)
FE_NAME(DEFEND_ZUVAZ)
FE_NAME(active_rx)
FE_NAME(active_ry)
FE_GLOBAL(CAMPAIGN_START) FE_GLOBAL(CAMP_DEBUG) FE_GLOBAL(DEFEND_ZUVAZ) FE_GLOBAL(START_MENU_ON) FE_GLOBAL(msg_Handler)
#undef FE_NAME
#undef FE_GLOBAL
} // namespace fe

class FrontEndTest : public CatalogueHarness {
protected:
    // Runs the test's code on every step with the step number (from 1).
    void Steps(std::function<void(int step)> code)
    {
        OnStep([code, step = 0]() mutable { code(++step); });
    }

    // The persistent controllers of the title room, placed after the harness instance: the profile, the
    // mission controller and the objective controller, with their own events.
    void Controllers()
    {
        PlaceObject(obj_Player_Info, 32, 212);
        PlaceObject(obj_ControlPanel, 33, 281);
        PlaceObject(obj_Objective_Controller, 28, 244);
    }
    // Inside the harness Create: the settings as the start-up rooms leave them, and the particle systems of
    // the title room's creation code.
    static void TitleSettings()
    {
        StartSettings();
        global.FULLSCREEN = 0;
        global.lang_list[0] = "EN";
        for (int i = 1; i < 9; ++i) global.lang_list[i] = "XX";
        CallScript("setup_Particle_Systems");
    }
    // Rooms the game may go to, empty, so that a room change the test asks for is carried out.
    void EmptyRooms(std::vector<int32_t> indices)
    {
        for (int32_t index : indices) {
            datafile::RoomDef room;
            room.name = "rm_Empty_" + std::to_string(index);
            room.width = 1280;
            room.height = 720;
            room.speed = 30;
            AddRoom(index, room);
        }
    }
    // A save slot's header file in the program folder: campaign, regions unlocked and in all, percentage.
    void SlotHeader(int slot, int campaign, int unlocked, int total, int percent)
    {
        std::filesystem::create_directories(dir / "Campaign" / std::to_string(slot));
        std::string bytes = {char(campaign), char(unlocked), char(total), char(percent), 0, 0};
        WriteFile("Campaign/" + std::to_string(slot) + "/camphead16.chd", bytes);
    }

    // A menu text file of the English folder with these lines.
    void MenuFile(const std::string& name, const std::vector<std::string>& lines)
    {
        std::filesystem::create_directories(dir / "Localisation/EN/Menu");
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        WriteFile("Localisation/EN/Menu/" + name + ".txt", text);
    }
    // The menu text files the game ships, with as many lines as each menu has entries.
    void ShippedMenus()
    {
        MenuFile("mainmenu", Labels(5));
        MenuFile("startcampaign", Labels(6));
        MenuFile("difficulty", Labels(3));
        MenuFile("options", Labels(6));
        MenuFile("ig_options", Labels(5));
        MenuFile("ingame", Labels(4));
        MenuFile("menu_base", Labels(3));
    }
    static std::vector<std::string> Labels(int count, const std::string& what = "Entry")
    {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i) lines.push_back(what + " " + std::to_string(i));
        return lines;
    }

    // Inside a callback: the key (vk code) pressed and let go, seen as pressed in the next step (the objects'
    // events of a step run before the harness instance's, whose object comes last).
    static void Press(int vk)
    {
        IO_OnKeyDown(vk, false);
        IO_OnKeyUp(vk);
    }
    // Inside a callback: the left mouse button pressed at window pixels (x, y), seen in the next step; it is
    // let go at the next click (a press and a release in one step would not count as a press).
    static void Click(int x, int y)
    {
        if (g_Input.io.liveButtonDown[0]) IO_OnMouseUp(1, x, y);
        IO_OnMouseMove(x, y);
        IO_OnMouseDown(1, x, y);
    }
    // Pad 0 reads these buttons (gp_ codes) held and these axes (gp_ code, value) from the next step.
    static void Pad(std::vector<int> held, std::vector<std::pair<int, float>> axes = {})
    {
        CGamepad* pad = Gamepad_Get(0);
        if (!pad) return;
        std::vector<float> buttons(size_t(pad->ButtonCount()), 0.0f), values(size_t(pad->AxisCount()), 0.0f);
        for (int code : held) {
            int32_t index = Gamepad_MapButton(0, code);
            if (index >= 0 && index < pad->ButtonCount()) buttons[size_t(index)] = 1;
        }
        for (auto [code, value] : axes) {
            int32_t index = Gamepad_MapAxis(0, code);
            float sign = (index & GAMEPAD_NEGATED_AXIS) ? -1.0f : 1.0f;
            index &= ~GAMEPAD_NEGATED_AXIS;
            if (index >= 0 && index < pad->AxisCount()) values[size_t(index)] = sign * value;
        }
        pad->Update(buttons.data(), values.data());
        pad->deadZone = 0;
    }

    // Inside a callback: the event (type, number) performed on the instance.
    static void Perform(const kit::Value& instance, int type, int number)
    {
        using namespace kit;
        WITH(instance) { event_perform(type, number); }
    }
    static void User(const kit::Value& instance, int number)
    {
        using namespace kit;
        WITH(instance) { event_user(number); }
    }

    // The spied calls of one built-in, their arguments.
    std::vector<std::vector<std::string>> CallsOf(const std::string& name) const
    {
        std::vector<std::vector<std::string>> calls;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == name) calls.push_back(call.args);
        return calls;
    }
    int Sounds(int sound) const
    {
        int n = 0;
        for (const auto& args : CallsOf("audio_play_sound"))
            if (!args.empty() && args[0] == std::to_string(sound)) ++n;
        return n;
    }

    bool Called(const std::string& name, const std::string& part) const
    {
        for (const auto& args : CallsOf(name))
            if (!args.empty() && args[0].find(part) != std::string::npos) return true;
        return false;
    }

    bool NoErrors() const
    {
        for (const char* error : {"ERROR", "Error:", "FATAL", "unset", "does not exist", "unable to"})
            if (console.find(error) != std::string::npos) return false;
        return true;
    }
};
