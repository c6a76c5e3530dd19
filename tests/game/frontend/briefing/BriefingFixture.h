// The briefing screen on the catalogue harness: stand-ins for the objective controller, the score keeper
// and the player profile, made in the harness Create before the screen so that the screen reads them, and
// a run that records what the screen shows at every step.
#pragma once
#include <cmath>

#include "tests/game/frontend/FrontEndFixture.h"

// The names these tests use beyond the shared list, always written qualified (br::FINISHED).
namespace br {
#define BR_NAME(n) inline ::kit::VariableName name_##n{#n}; [[maybe_unused]] constexpr ::kit::InstanceVar n{name_##n};
#define BR_GLOBAL(n) [[maybe_unused]] constexpr ::kit::GlobalVar g_##n{name_##n};
BR_NAME(BRIEFING)
BR_NAME(DEBRIEF)
BR_NAME(FINISHED)
BR_NAME(HUD_CREATE)
BR_NAME(HC_GUNSWITCH)
BR_NAME(P_GUN_ON)
BR_NAME(INPUT_ON)
BR_NAME(IS_LITE)
BR_NAME(OBJ_LIST_ON)
BR_NAME(P_ROCKET_ON)
BR_NAME(TEXT_ON)
BR_NAME(TUTORIAL)
BR_NAME(bronze_Medal)
BR_NAME(bullet_point_list)
BR_NAME(button)
BR_NAME(briefing_font)
BR_NAME(current_Cap)
BR_NAME(current_answer)
BR_NAME(current_briefing)
BR_NAME(current_dialogue)
BR_NAME(current_vexa)
BR_NAME(debrief_text)
BR_NAME(exit_xl)
BR_NAME(exit_yl)
BR_NAME(gold_Medal)
BR_NAME(mission_tip)
BR_NAME(next_line)
BR_NAME(next_room)
BR_NAME(next_xl)
BR_NAME(next_yl)
BR_NAME(pointer_answer)
BR_NAME(retry_count)
BR_NAME(secondary_num)
BR_NAME(silver_Medal)
BR_NAME(sprite_list)
BR_NAME(text_data)
BR_NAME(text_Display)
BR_NAME(total_retries)
BR_NAME(tut_next_room)
BR_NAME(tut_num)
BR_GLOBAL(HUD_CREATE) BR_GLOBAL(HC_GUNSWITCH) BR_GLOBAL(P_GUN_ON) BR_GLOBAL(IS_LITE) BR_GLOBAL(P_ROCKET_ON) BR_GLOBAL(current_Cap)
#undef BR_NAME
#undef BR_GLOBAL
} // namespace br

class BriefingTest : public FrontEndTest {
protected:
    // What the mission hands to the screen: story, mission, briefing or debriefing, success, retries, the
    // secrets of the mission (found or not) and the medals already held (bronze, silver, gold).
    struct Visit {
        double story = 0, mission = 1;
        bool briefing = true, success = true;
        double retries = 0;
        std::vector<bool> secrets = {};
        std::array<bool, 3> held{false, false, false};
        double current = 1, cap = 8, done = 0; // the story's progress
        bool lite = false;
        bool draw = false; // the window open: the draw pass poses the skeleton for its bones
    };

    // The controllers as stand-ins (keeper alarm 0 counted), the visit's values, then the screen.
    void Screen(const Visit& v, std::function<void()> more = {})
    {
        RoomSpeed(10);
        if (v.draw) Drawing();
        if (!spying_) {
            SpyOn("skeleton_attachment_set");
            SpyOn("audio_play_sound");
        }
        spying_ = true;
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_Score_Keeper, {{ev_alarm, 0}});
        StandIn(obj_Player_Info, {});
        OnStandIn([this] { ++keeperCommits; });
        OnCreate([this, v, more] {
            using namespace kit;
            if (g_Input.io.liveButtonDown[0]) IO_OnMouseUp(1, 0, 0); // a click of an earlier test let go
            StartSettings();
            global.MOUSE_CONTROLS = 1;
            global.GAMEPAD_CONTROLS = 0;
            global.MOBILE_CONTROLS = 0;
            if (v.lite) br::g_IS_LITE = 1;
            global.num_Story = v.story;
            for (int s = 0; s < 3; ++s) {
                global.current_Mission[s] = v.current;
                br::g_current_Cap[s] = v.cap;
                global.current_Done[s] = v.done;
            }
            controller = instance_create(0, 0, obj_Objective_Controller);
            of(controller)[br::BRIEFING] = v.briefing ? 1 : 0;
            of(controller)[br::current_briefing] = v.mission;
            of(controller)[SUCCESS] = v.success ? 1 : 0;
            of(controller)[br::TUTORIAL] = 1;
            of(controller)[br::tut_num] = 0;
            Value tag = string(v.story) + "_" + string(v.mission - 1);
            const kit::InstanceVar* maps[3] = {&br::bronze_Medal, &br::silver_Medal, &br::gold_Medal};
            for (int m = 0; m < 3; ++m) {
                Value map = ds_map_create();
                if (v.held[size_t(m)]) ds_map_add(map, tag, 1);
                of(controller)[*maps[m]] = map;
            }
            keeper = instance_create(0, 0, obj_Score_Keeper);
            of(keeper)[br::retry_count] = v.retries;
            Value secrets = ds_map_create();
            for (size_t i = 0; i < v.secrets.size(); ++i) ds_map_add(secrets, "secret_" + std::to_string(i), v.secrets[i] ? 1 : 0);
            of(keeper)[mission_secrets_map] = secrets;
            profile = instance_create(0, 0, obj_Player_Info);
            of(profile)[money] = 1000;
            if (more) more();
            screen = instance_create(608, 0, obj_Briefing);
        });
    }

    // Inside a callback: a click at a room position, turned into window pixels (a window left open by an
    // earlier test of the program may be smaller than the room).
    static void ClickRoom(double x, double y)
    {
        using namespace kit;
        double w = Value(window_get_width()).Real(), h = Value(window_get_height()).Real();
        double sx = w > 0 ? w / 1280 : 1, sy = h > 0 ? h / 720 : 1;
        Click(int(std::lround(x * sx)), int(std::lround(y * sy)));
    }
    // What the screen shows after a step.
    struct Seen {
        std::string line;
        double textOn = 0, finished = 0, position = 0, running = 0, index = -1, room = -1;
    };
    Seen Look() const
    {
        using namespace kit;
        Seen s;
        if (!instance_exists(screen)) return s;
        s.line = Value(of(screen)[br::text_Display]).String();
        s.textOn = Value(of(screen)[br::TEXT_ON]).Real();
        s.finished = Value(of(screen)[br::FINISHED]).Real();
        s.position = Value(of(screen)[kit::vars::timeline_position]).Real();
        s.running = Value(of(screen)[kit::vars::timeline_running]).Real();
        s.index = Value(of(screen)[kit::vars::timeline_index]).Real();
        s.room = Value(of(screen)[br::next_room]).Real();
        return s;
    }
    // The attachments the screen put in a slot, in order.
    std::vector<std::string> SlotWrites(const std::string& slot) const
    {
        std::vector<std::string> shown;
        for (const auto& args : CallsOf("skeleton_attachment_set"))
            if (args.size() == 2 && args[0] == slot) shown.push_back(args[1]);
        return shown;
    }

    // No error but the display pictures' own: head-less, no sprite has the texture a picture is made of,
    // and the uranium dispenser's sprite is a skeleton, which holds no image at all.
    bool Clean()
    {
        const std::string known = "is not valid for use as an attachment\n";
        std::string rest = console;
        for (size_t at; (at = rest.find(known)) != std::string::npos;) {
            size_t start = rest.rfind("ERROR: Sprite '", at);
            rest.erase(start, at + known.size() - start);
        }
        std::swap(rest, console);
        bool clean = NoErrors();
        std::swap(rest, console);
        return clean;
    }

    kit::Value controller, keeper, profile, screen;
    int keeperCommits = 0;
    bool spying_ = false;
};
