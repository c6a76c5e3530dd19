// The between-missions screens on the catalogue harness: a stand-in objective controller with its medal
// maps, the story's progress, the control scheme, and readers for what the screens show.
#pragma once
#include <cmath>

#include "tests/game/frontend/FrontEndFixture.h"

// The names these tests use beyond the shared list, always written qualified (hub::UNLOCKED).
namespace hub {
#define HUB_NAME(n) inline ::kit::VariableName name_##n{#n}; [[maybe_unused]] constexpr ::kit::InstanceVar n{name_##n};
#define HUB_GLOBAL(n) [[maybe_unused]] constexpr ::kit::GlobalVar g_##n{name_##n};
HUB_NAME(BRIEFING)
HUB_NAME(CAN_MOVE)
HUB_NAME(DEBUG_LEVEL_UNLOCK)
HUB_NAME(DRAW_TEXT)
HUB_NAME(UNLOCKED)
HUB_NAME(bronze_Medal)
HUB_NAME(but_lx)
HUB_NAME(but_ly)
HUB_NAME(but_x)
HUB_NAME(but_y)
HUB_NAME(current_Cap)
HUB_NAME(current_briefing)
HUB_NAME(description_text)
HUB_NAME(display_text)
HUB_NAME(draw_String)
HUB_NAME(gold_Medal)
HUB_NAME(level_num)
HUB_NAME(menu_x)
HUB_NAME(menu_y)
HUB_NAME(mission_title)
HUB_NAME(ok_x)
HUB_NAME(ok_y)
HUB_NAME(pad_delay)
HUB_NAME(select_xl)
HUB_NAME(selected)
HUB_NAME(but_rx)
HUB_NAME(but_ry)
HUB_NAME(display_ptr)
HUB_NAME(menu_size)
HUB_NAME(display_list)
HUB_NAME(select_xr)
HUB_NAME(select_yr)
HUB_NAME(exit_xr)
HUB_NAME(exit_yr)
HUB_NAME(select_yl)
HUB_NAME(exit_xl)
HUB_NAME(exit_yl)
HUB_NAME(silver_Medal)
HUB_NAME(target_room)
HUB_NAME(unlocked_level)
HUB_GLOBAL(DEBUG_LEVEL_UNLOCK) HUB_GLOBAL(current_Cap) HUB_GLOBAL(unlocked_level)
#undef HUB_NAME
#undef HUB_GLOBAL
} // namespace hub

class HubsTest : public FrontEndTest {
protected:
    enum Scheme { kPad = 1, kMouse = 2, kTouch = 4 };

    // Inside the harness Create: the control scheme, the story with its progress, and the controller
    // stand-in with empty medal maps.
    void Setting(int scheme, double story = 0, double current = 1, double cap = 8, double done = 0)
    {
        StandIn(obj_Objective_Controller, {});
        OnCreate([this, scheme, story, current, cap, done] {
            using namespace kit;
            if (g_Input.io.liveButtonDown[0]) IO_OnMouseUp(1, 0, 0); // a click of an earlier test let go
            StartSettings();
            global.GAMEPAD_CONTROLS = (scheme & kPad) ? 1 : 0;
            global.MOUSE_CONTROLS = (scheme & kMouse) ? 1 : 0;
            global.MOBILE_CONTROLS = (scheme & kTouch) ? 1 : 0;
            global.num_Story = story;
            for (int s = 0; s < 3; ++s) {
                global.current_Mission[s] = current;
                hub::g_current_Cap[s] = cap;
                global.current_Done[s] = done;
            }
            controller = instance_create(0, 0, obj_Objective_Controller);
            of(controller)[hub::current_briefing] = -1;
            of(controller)[hub::BRIEFING] = 0;
            of(controller)[hub::gold_Medal] = ds_map_create();
            of(controller)[hub::silver_Medal] = ds_map_create();
            of(controller)[hub::bronze_Medal] = ds_map_create();
            if (more) more();
        });
    }
    // More of the harness Create, after the controller.
    std::function<void()> more;

    // Inside a callback: a click at a room position, turned into window pixels (a window left open by an
    // earlier test of the program may be smaller than the room).
    static void ClickRoom(double x, double y)
    {
        using namespace kit;
        double w = Value(window_get_width()).Real(), h = Value(window_get_height()).Real();
        double sx = w > 0 ? w / 1280 : 1, sy = h > 0 ? h / 720 : 1;
        Click(int(std::lround(x * sx)), int(std::lround(y * sy)));
    }
    std::vector<std::string> SlotWrites(const std::string& slot) const
    {
        std::vector<std::string> shown;
        for (const auto& args : CallsOf("skeleton_attachment_set"))
            if (args.size() == 2 && args[0] == slot) shown.push_back(args[1]);
        return shown;
    }
    std::vector<std::string> Rooms(size_t from = 0) const
    {
        std::vector<std::string> rooms;
        std::vector<std::vector<std::string>> calls = CallsOf("room_goto");
        for (size_t i = from; i < calls.size(); ++i) rooms.push_back(calls[i][0]);
        return rooms;
    }
    static double Real(const kit::Value& instance, const kit::InstanceVar& var)
    {
        return kit::Value(kit::of(instance)[var]).Real();
    }
    static std::string Text(const kit::Value& instance, const kit::InstanceVar& var)
    {
        return kit::Value(kit::of(instance)[var]).String();
    }

    // Inside a callback: the screen's hit areas laid out where a press can reach them: hotspot i at
    // (100 + 100 i, 100), the confirm button at (100, 300), menu rows from (700, 400), 27 high.
    static void LayOut(const kit::Value& screen)
    {
        using namespace kit;
        for (int i = 0; i < 6; ++i) {
            of(screen)[hub::but_x][i] = 100 + 100 * i;
            of(screen)[hub::but_y][i] = 100;
            of(screen)[hub::but_lx][i] = 700;
            of(screen)[hub::but_ly][i] = 400 + 27 * i;
            of(screen)[hub::but_rx][i] = 830;
            of(screen)[hub::but_ry][i] = 427 + 27 * i;
        }
        of(screen)[hub::ok_x] = 100;
        of(screen)[hub::ok_y] = 300;
    }

    kit::Value controller;
};
