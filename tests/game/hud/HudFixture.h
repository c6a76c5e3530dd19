// The mission interface's and the HUD's objects in the catalogue harness (room speed 30): the persistent
// controllers they read stand in as test-only objects (no events of their own), the test's code runs on
// every step with its number, and helpers run one of an instance's events or read what a spied built-in
// was given.
#pragma once
#include "runner/input/InputState.h"
#include "runner/input/Gamepad.h"
#include "tests/game/harness/CatalogueHarness.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The variables these tests name beyond the shared list (tests/game/harness/TestVariables.h), kept apart in
// their own namespace and always written qualified (hn::radar_div, hn::g_PMENU for the global), so that a
// name the shared list gains later does not clash; they bind to the same slots as the game's declarations.
namespace hn {
#define HUD_NAME(n) inline ::kit::VariableName name_##n{#n}; [[maybe_unused]] constexpr ::kit::InstanceVar n{name_##n};
#define HUD_GLOBAL(n) [[maybe_unused]] constexpr ::kit::GlobalVar g_##n{name_##n};
HUD_NAME(AM_ON)
HUD_NAME(BLINK_ON)
HUD_NAME(FRONTEND_RETURN)
HUD_NAME(anim_key)
HUD_NAME(HC_GUNSWITCH)
HUD_NAME(PMENU)
HUD_NAME(RECORD_VIDEO)
HUD_NAME(TEXT_ON)
HUD_NAME(TUTORIAL)
HUD_NAME(blink_count)
HUD_NAME(but_xl)
HUD_NAME(but_xr)
HUD_NAME(but_yl)
HUD_NAME(but_yr)
HUD_NAME(dev_key)
HUD_NAME(display)
HUD_NAME(display_medal)
HUD_NAME(display_text)
HUD_NAME(found_secrets)
HUD_NAME(gold_time_text)
HUD_NAME(miss_time_text)
HUD_NAME(offset_y)
HUD_NAME(part_Tracer)
HUD_NAME(pause_start_time)
HUD_NAME(pause_stop_time)
HUD_NAME(ply_x)
HUD_NAME(ply_y)
HUD_NAME(prefound_secrets)
HUD_NAME(px_blue_x)
HUD_NAME(px_door_bbb)
HUD_NAME(px_door_bbl)
HUD_NAME(px_door_bbr)
HUD_NAME(px_door_bbt)
HUD_NAME(px_red_x)
HUD_NAME(px_red_y)
HUD_NAME(px_spawn_bbb)
HUD_NAME(px_spawn_bbl)
HUD_NAME(px_spawn_bbr)
HUD_NAME(px_spawn_bbt)
HUD_NAME(radar_div)
HUD_NAME(radar_image)
HUD_NAME(radar_screen_pos_x)
HUD_NAME(radar_screen_pos_y)
HUD_NAME(record_time_text)
HUD_NAME(retry_count)
HUD_NAME(secret_file)
HUD_NAME(text_key)
HUD_NAME(total_dest_buildings)
HUD_NAME(total_retries)
HUD_NAME(total_secrets)
HUD_NAME(trace_grid)
HUD_NAME(tut_next_room)
HUD_NAME(tut_num)
HUD_GLOBAL(FRONTEND_RETURN) HUD_GLOBAL(HC_GUNSWITCH) HUD_GLOBAL(PMENU) HUD_GLOBAL(RECORD_VIDEO) HUD_GLOBAL(part_Tracer) HUD_GLOBAL(trace_grid)
#undef HUD_NAME
#undef HUD_GLOBAL
} // namespace hn

class HudTest : public CatalogueHarness {
protected:
    // Stand-ins for the controllers in the harness room, after the harness instance: the mission controller,
    // the objective controller and the player profile.
    void Controllers()
    {
        PlaceObject(obj_ControlPanel, 0, 0);
        PlaceObject(obj_Objective_Controller, 0, 0);
        PlaceObject(obj_Player_Info, 0, 0);
        StandIn(obj_ControlPanel, {});
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_Player_Info, {});
    }

    // The in-game menu's text file, which the pause menu's button list reads its labels from.
    void InGameMenuFile()
    {
        std::filesystem::create_directories(dir / "Localisation/EN/Menu");
        WriteFile("Localisation/EN/Menu/ingame.txt", "Resume\nAbandon\nOptions\nSave and quit\n");
    }

    // Runs the test's code on every step with the step number (from 1).
    void Steps(std::function<void(int step)> code)
    {
        OnStep([code, step = 0]() mutable { code(++step); });
    }
    // Inside a callback: the event (type, number) performed on the instance.
    static void Perform(const kit::Value& instance, int type, int number)
    {
        using namespace kit;
        WITH(instance) { event_perform(type, number); }
    }
    // Inside a callback: the name of the animation the instance plays on the track.
    static std::string Animation(const kit::Value& instance, int track = 0)
    {
        using namespace kit;
        std::string name;
        WITH(instance) { name = Value(skeleton_animation_get(track)).Text(); }
        return name;
    }
    // Inside a callback: the attachment the instance's slot shows.
    static std::string Attachment(const kit::Value& instance, const char* slot)
    {
        using namespace kit;
        std::string name;
        WITH(instance) { name = Value(skeleton_attachment_get(slot)).Text(); }
        return name;
    }
    // The spied calls of one built-in, their arguments.
    std::vector<std::vector<std::string>> CallsOf(const std::string& name) const
    {
        std::vector<std::vector<std::string>> calls;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == name) calls.push_back(call.args);
        return calls;
    }

    bool NoErrors() const
    {
        for (const char* error : {"ERROR!!!", "FATAL", "unset", "does not exist"})
            if (console.find(error) != std::string::npos) return false;
        return true;
    }

    // Pad 0 reads these buttons (gp_ codes) held from the next step.
    static void Pad(std::vector<int> held)
    {
        CGamepad* pad = Gamepad_Get(0);
        if (!pad) return;
        std::vector<float> buttons(size_t(pad->ButtonCount()), 0.0f), axes(size_t(pad->AxisCount()), 0.0f);
        for (int code : held) {
            int32_t index = Gamepad_MapButton(0, code);
            if (index >= 0 && index < pad->ButtonCount()) buttons[size_t(index)] = 1;
        }
        pad->Update(buttons.data(), axes.data());
    }

    // Pointer device d (0 the mouse, 1 and 2 touches) held down, or not, at window pixels (x, y).
    static void Pointer(int device, bool down, int x, int y)
    {
        g_Input.io.buttonDown[device][0] = down;
        g_Input.io.deviceX[device] = x;
        g_Input.io.deviceY[device] = y;
    }
    bool ConsoleHasNoErrors() const { return console.find("ERROR") == std::string::npos; }
};
