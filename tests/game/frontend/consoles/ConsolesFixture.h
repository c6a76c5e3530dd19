// The title consoles on the catalogue harness: the control scheme and view height a console is made with,
// stand-ins for the persistent controllers, and readers of the tracks and slots it set.
#pragma once
#include <cmath>

#include "tests/game/frontend/FrontEndFixture.h"

// The names these tests use beyond the shared list, always written qualified (con::but_ly).
namespace con {
#define CON_NAME(n) inline ::kit::VariableName name_##n{#n}; [[maybe_unused]] constexpr ::kit::InstanceVar n{name_##n};
CON_NAME(but_lx)
CON_NAME(but_ly)
CON_NAME(but_rx)
CON_NAME(but_ry)
CON_NAME(camp_list)
CON_NAME(campaign_room)
CON_NAME(current_cutscene)
#undef CON_NAME
} // namespace con

class ConsolesTest : public FrontEndTest {
protected:
    enum Scheme { kPad = 1, kMouse = 2, kTouch = 4 };

    // The harness room with view 0 of the given height (1280 wide), the controllers' stand-ins, and inside
    // the Create the settings, the scheme and then `make`.
    void Console(int scheme, int viewHeight, std::function<void()> make)
    {
        RoomSize(1280, 720);
        Rooms(1, [viewHeight](int, datafile::RoomDef& room) {
            datafile::RoomViewDef view;
            view.visible = true;
            view.width = view.portWidth = 1280;
            view.height = view.portHeight = viewHeight;
            room.views = {view};
        });
        StandIn(obj_Player_Info, {});
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_ControlPanel, {});
        OnCreate([scheme, make] {
            using namespace kit;
            if (g_Input.io.liveButtonDown[0]) IO_OnMouseUp(1, 0, 0);
            StartSettings();
            global.GAMEPAD_CONTROLS = (scheme & kPad) ? 1 : 0;
            global.MOUSE_CONTROLS = (scheme & kMouse) ? 1 : 0;
            global.MOBILE_CONTROLS = (scheme & kTouch) ? 1 : 0;
            instance_create(0, 0, obj_Player_Info);
            instance_create(0, 0, obj_Objective_Controller);
            make();
        });
    }
    // The animation set last on a track, from the spied calls.
    std::string Track(int track) const
    {
        std::string name;
        for (const auto& args : CallsOf("skeleton_animation_set_ext"))
            if (args.size() == 2 && args[1] == std::to_string(track)) name = args[0];
        return name;
    }
    std::string Slot(const std::string& slot) const
    {
        std::string shown;
        for (const auto& args : CallsOf("skeleton_attachment_set"))
            if (args.size() == 2 && args[0] == slot) shown = args[1];
        return shown;
    }
    static double Real(const kit::Value& instance, const kit::InstanceVar& var)
    {
        return kit::Value(kit::of(instance)[var]).Real();
    }
    static std::string Text(const kit::Value& instance, const kit::InstanceVar& var)
    {
        return kit::Value(kit::of(instance)[var]).String();
    }
    std::vector<std::string> Visited() const
    {
        std::vector<std::string> rooms;
        for (const auto& args : CallsOf("room_goto")) rooms.push_back(args.empty() ? "" : args[0]);
        return rooms;
    }
};
