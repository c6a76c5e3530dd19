// The HUD gun switch: bomb lights by the pod's count, the lever's flip, and the lever's rest loop that
// passes through "on" or "off" when its state has changed.
#include "tests/game/hud/HudFixture.h"

namespace {

// The lights' tracks 1 to 4 as the spied calls since `from` left them: "on" or "off" each.
std::vector<std::string> Lights(const std::vector<harness::SpiedCall>& calls, size_t from)
{
    // A "?" stays on a track that no call touched, so a light the switch failed to set cannot pass
    // as "off".
    std::vector<std::string> lights(4, "?");
    for (size_t i = from; i < calls.size(); ++i) {
        const harness::SpiedCall& c = calls[i];
        if (c.name != "skeleton_animation_set_ext" || c.args.size() < 2) continue;
        int track = std::stoi(c.args[1]);
        // The lever's flip plays on track 5, so it is passed over here and cannot write past the
        // four lights.
        if (track < 1 || track > 4) continue;
        // The name has to carry the number of its own track: "bomb_on_3" on track 2 counts as
        // neither on nor off, and the raw name then shows up in the failure.
        bool on = c.args[0] == "bomb_on_" + c.args[1];
        bool off = c.args[0] == "bomb_off_" + c.args[1];
        // Calls are read in order, so the last one on a track decides its light.
        lights[size_t(track - 1)] = on ? "on" : off ? "off" : c.args[0];
    }
    return lights;
}

} // namespace

TEST_F(HudTest, GunSwitchLightsOneBombLightPerBombUpToFour)
{
    Controllers();
    StandIn(obj_Player, {});
    StandIn(obj_Player_Missile_Pod, {});
    SpyOn("skeleton_animation_set_ext");
    struct Case {
        const char* what;
        double bombs; // -1: no ship
        std::vector<std::string> lights;
    };
    // The cases share one switch and run in order. "no ship" follows a case that lit all four, so
    // every light must be actively turned off again.
    const std::vector<Case> cases = {
        {"an empty pod", 0, {"off", "off", "off", "off"}},
        {"three bombs", 3, {"on", "on", "on", "off"}},
        {"more than four", 6, {"on", "on", "on", "on"}},
        {"no ship", -1, {"off", "off", "off", "off"}},
    };
    std::vector<std::string> created;
    std::vector<std::vector<std::string>> refreshed;
    double x = -1, y = -1, width = 0, height = 0, state = -1;
    OnCreate([] { global.g_player_id = noone; });
    Steps([&](int step) {
        if (step != 1) return;
        // With no ship yet, the lights at creation come from this maximum: 2 gives on, on, off,
        // off.
        of(obj_Player_Info)[bomb_count_max] = 2;
        size_t from = SpiedCalls().size();
        Value sw = instance_create(0, 0, obj_Hud_Gun_Switch);
        created = Lights(SpiedCalls(), from);
        x = Value(of(sw)[kit::vars::x]).Real();
        y = Value(of(sw)[kit::vars::y]).Real();
        width = Value(window_get_width()).Real();
        height = Value(window_get_height()).Real();
        state = Value(of(sw)[STATE]).Real();
        Value ship = instance_create(0, 0, obj_Player);
        Value pod = instance_create(0, 0, obj_Player_Missile_Pod);
        of(ship)[missile_pod] = pod;
        for (const Case& c : cases) {
            of(pod)[bomb_count] = c.bombs;
            global.g_player_id = c.bombs < 0 ? Value(noone) : ship;
            from = SpiedCalls().size();
            // The alarm's event is run directly, so the refresh ends within this step and the
            // calls after `from` belong to this case alone.
            WITH(sw) { event_perform(ev_alarm, 11); }
            refreshed.push_back(Lights(SpiedCalls(), from));
        }
    });
    RunCatalogue(1);
    EXPECT_EQ(created, (std::vector<std::string>{"on", "on", "off", "off"}));
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(refreshed.at(i), cases[i].lights) << cases[i].what;
    // The switch was created at (0, 0), so this place, the right edge at 30% of the height, is one
    // it took itself.
    EXPECT_EQ(x, width);
    EXPECT_EQ(y, height * 0.3);
    EXPECT_EQ(state, 1);
}

TEST_F(HudTest, GunSwitchLeverFollowsItsStateAtTheEndOfEachAnimation)
{
    Controllers();
    struct Case {
        const char* finished;
        int state;
        const char* next;
    };
    // STATE 1 rests at "idle_off" and STATE 0 at "idle_on". A change goes through the moving
    // animation first: "idle_off" with 0 gives "on", and when that ends with 0 still set,
    // "idle_on".
    const Case cases[] = {
        {"off", 1, "idle_off"},     {"off", 0, "on"},      {"on", 1, "off"},         {"on", 0, "idle_on"},
        {"idle_off", 1, "idle_off"}, {"idle_off", 0, "on"}, {"idle_on", 1, "off"},    {"idle_on", 0, "idle_on"},
        {"switch_flip", 0, "switch_flip"}, // any other name changes nothing
    };
    std::vector<std::string> failures;
    double afterTwoFlips = -1, flipAlarm = -1;
    std::string flipTrack;
    SpyOn("skeleton_animation_set_ext");
    Steps([&](int step) {
        if (step != 1) return;
        of(obj_Player_Info)[bomb_count_max] = 0;
        Value sw = instance_create(0, 0, obj_Hud_Gun_Switch);
        for (const Case& c : cases) {
            std::string next;
            WITH(sw)
            {
                STATE = c.state;
                // Setting the animation by name and running its end event by hand tests each pair
                // without waiting for playback, whatever the previous case left playing.
                skeleton_animation_set(c.finished);
                event_perform(ev_other, ev_animation_end);
                next = Value(skeleton_animation_get()).Text();
            }
            if (next != c.next) failures.push_back(std::string(c.finished) + "/" + std::to_string(c.state) + ": " + next);
        }
        WITH(sw)
        {
            // Alarm 1 flips the lever, so two runs take STATE from 1 to 0 and back to 1.
            STATE = 1;
            event_perform(ev_alarm, 1);
            event_perform(ev_alarm, 1);
            afterTwoFlips = Value(STATE).Real();
            // Read in the same step, before the alarm can count down, so the full 25 is still
            // there.
            flipAlarm = Value(kit::vars::alarm[0]).Real();
        }
        // The last spied call is the second flip's, kept as "name@track".
        flipTrack = SpiedCalls().back().args.at(0) + "@" + SpiedCalls().back().args.at(1);
    });
    RunCatalogue(1);
    for (const std::string& f : failures) ADD_FAILURE() << f;
    EXPECT_EQ(afterTwoFlips, 1);
    EXPECT_EQ(flipAlarm, 25);
    EXPECT_EQ(flipTrack, "switch_flip@5");
}
