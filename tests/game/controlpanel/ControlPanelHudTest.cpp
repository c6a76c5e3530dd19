// The mission controller's HUD in its GUI event: the score panel, the objective pointer's choice
// between arrow, highlight and nothing, the debug messages, and the ship's blinking health gauge with
// its ring of secondary-weapon icons.
#include "tests/game/controlpanel/ControlPanelFixture.h"

namespace {

class ControlPanelHud : public ControlPanelTest {
protected:
    void SetUp() override
    {
        ControlPanelTest::SetUp();
        PhysicsWorld();
        StandIn(obj_Player, {});
        StandIn(obj_Player_Small_Bomb_Pod, {});
        StandIn(obj_Objective_Controller, {});
        StandIn(obj_Objective_Touch, {});
        FrontEnd();
        Drawing(); // the window's width, for the room-to-GUI scale
        SpyOn("draw_sprite");
        SpyOn("draw_sprite_ext");
        SpyOn("draw_text");
    }
    // Inside a callback: the controller's GUI event, and the spied calls it made.
    std::vector<harness::SpiedCall> Gui(const Value& panel)
    {
        size_t first = SpiedCalls().size();
        WITH(panel) {
            WITH(panel) { event_perform(ev_draw, ev_gui); } // the controller as self and as other
        }
        return {SpiedCalls().begin() + std::ptrdiff_t(first), SpiedCalls().end()};
    }
    // Inside a callback: the player's ship at (x, y) in a view at the room's origin, with a pod.
    static Value Ship(double at_x, double at_y)
    {
        Value ship = instance_create(at_x, at_y, obj_Player);
        global.g_player_id = ship;
        global.player_pos_x = at_x;
        global.player_pos_y = at_y;
        view_xview[0] = 0;
        view_yview[0] = 0;
        view_wview[0] = window_get_width();
        return ship;
    }
};

std::vector<harness::SpiedCall> Named(const std::vector<harness::SpiedCall>& calls, const std::string& name,
                                      const std::string& sprite = "")
{
    std::vector<harness::SpiedCall> out;
    for (const harness::SpiedCall& call : calls)
        if (call.name == name && (sprite.empty() || (!call.args.empty() && call.args[0] == sprite))) out.push_back(call);
    return out;
}

} // namespace

TEST_F(ControlPanelHud, TheScorePanelShowsBothScoresCentredOnTheWindow)
{
    std::vector<harness::SpiedCall> drawn;
    double dxt = -1;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[score_player] = 12;
        of(controller)[score_ally] = 7;
        global.window_width = 1280;
        of(p)[hud_TARGET_SCORE] = 1;
        of(p)[DEBUG_TEXT] = 0;
        drawn = Gui(p);
        WITH(p) {
            draw_set_font(fnt_Ocr);
            dxt = Value(640 - Value(string_width("12 - 7")) * 0.5).Real();
        }
    });
    RunCatalogue(1);
    auto panels = Named(drawn, "draw_sprite", std::to_string(spr_Score));
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].args, (std::vector<std::string>{std::to_string(spr_Score), "0", "640", "45"}));
    auto texts = Named(drawn, "draw_text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].args[2], "12 - 7");
    EXPECT_EQ(texts[0].args[1], "57");
    EXPECT_EQ(texts[0].args[0], Value(dxt).Text());
}

// The arrow from 300 pixels on, the highlight between 100 and 300 when allowed, nothing at 100 or less;
// no pointer while the HUD's whole part is 0, during a recording or in the pause menu; a destroyed
// objective is dropped.
TEST_F(ControlPanelHud, TheObjectivePointerChoosesByDistance)
{
    struct Case {
        const char* name;
        double distance, hudOn, highlight;
        int video, menu;
        const char* drawn; // "arrow", "highlight" or ""
    };
    const Case cases[] = {
        {"far", 500, 1, 1, 0, 0, "arrow"},          {"at 300", 300, 1, 1, 0, 0, "arrow"},
        {"at 299", 299, 1, 1, 0, 0, "highlight"},    {"at 101", 101, 1, 1, 0, 0, "highlight"},
        {"at 100", 100, 1, 1, 0, 0, ""},             {"near, no highlight", 150, 1, 0, 0, 0, "arrow"},
        {"highlight 0.7", 150, 1, 0.7, 0, 0, "arrow"}, {"HUD 0.7", 500, 0.7, 1, 0, 0, ""},
        {"recording", 500, 1, 1, 1, 0, ""},          {"pause menu", 500, 1, 1, 0, 1, ""},
    };
    std::vector<std::string> failures;
    double dropped = 0;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        of(p)[DEBUG_TEXT] = 0;
        Ship(200, 200);
        const std::string arrow = std::to_string(spr_Hud_Obj_Arrow), mark = std::to_string(spr_Objective_Highlight);
        for (const Case& c : cases) {
            Value objective = instance_create(200 + c.distance, 200, obj_Objective_Touch);
            of(objective)[oh_type] = 0;
            of(objective)[oh_offest_x] = 0;
            of(objective)[oh_offest_y] = 0;
            global.nearest_objective_id = objective;
            of(p)[hud_ON] = c.hudOn;
            global.OBJECTIVE_HIGHLIGHT = c.highlight;
            global.RECORD_VIDEO = c.video;
            global.PMENU = c.menu;
            auto drawn = Gui(p);
            std::string seen = !Named(drawn, "draw_sprite_ext", arrow).empty() ? "arrow"
                               : !Named(drawn, "draw_sprite_ext", mark).empty() ? "highlight"
                                                                                : "";
            if (seen != c.drawn) failures.push_back(std::string(c.name) + ": " + seen);
            WITH(objective) { instance_destroy(); }
        }
        global.RECORD_VIDEO = 0;
        global.PMENU = 0;
        Gui(p);
        dropped = Value(global.nearest_objective_id == noone).Real();
    });
    RunCatalogue(1);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    EXPECT_EQ(dropped, 1);
}

TEST_F(ControlPanelHud, TheDebugMessagesAreDrawnOldestFirstAndKept)
{
    std::vector<harness::SpiedCall> drawn, empty;
    double kept = -1, lineHeight = 0;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        empty = Gui(p);
        CallScript("msg_debug_add", {"first"});
        CallScript("msg_debug_add", {"second"});
        drawn = Gui(p);
        kept = ds_queue_size(of(p)[debug_queue]).Real();
        draw_set_font(fnt_Debug);
        lineHeight = Value(string_height("G")).Real();
    });
    RunCatalogue(1);
    EXPECT_TRUE(Named(empty, "draw_text").empty());
    auto texts = Named(drawn, "draw_text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].args, (std::vector<std::string>{"20", "180", "first"}));
    EXPECT_EQ(texts[1].args, (std::vector<std::string>{"20", Value(180 + lineHeight).Text(), "second"}));
    EXPECT_EQ(kept, 2);
}

// Below health frame 2 the gauge is hidden on the first frame and then blinks four frames off, four on;
// a healthy frame shows it again at once.
TEST_F(ControlPanelHud, TheHealthGaugeBlinksWhileHealthIsLow)
{
    std::vector<int> shown;
    std::vector<std::string> frames;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        of(p)[DEBUG_TEXT] = 0;
        of(p)[hud_ON] = 1;
        Ship(400, 300);
        global.Max_Health = 100;
        const std::string gauge = std::to_string(spr_Overlay_Health);
        for (int frame = 0; frame < 14; ++frame) {
            health = frame == 0 || frame == 13 ? 100 : 10; // 10 of 100: frame 1
            auto drawn = Named(Gui(p), "draw_sprite_ext", gauge);
            shown.push_back(int(drawn.size()));
            if (!drawn.empty()) frames.push_back(drawn[0].args[1]);
        }
    });
    RunCatalogue(1);
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(frames, (std::vector<std::string>{"12", "1", "1", "1", "1", "12"}));
}

// Three slots at 242, 214 and 186 degrees on a circle of 58: two rounds loaded while the pod reloads
// draw two waiting icons and one empty one; no slots, no icons; no pod, no ring.
TEST_F(ControlPanelHud, TheWeaponRingShowsTheLoadedRoundsRoundTheShip)
{
    std::vector<std::vector<std::string>> ring;
    size_t none = 1, podless = 1, gauges = 0;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        of(p)[DEBUG_TEXT] = 0;
        of(p)[hud_ON] = 0.7; // the gauges test above 0.5
        of(p)[on_sprite] = spr_Icon_Bomb_On;
        of(p)[wait_sprite] = spr_Icon_Bomb_Wait;
        of(p)[off_sprite] = spr_Icon_Bomb_Off;
        Value ship = Ship(400, 300);
        global.Max_Health = 100;
        health = 100;
        Value pod = instance_create(400, 300, obj_Player_Small_Bomb_Pod);
        of(ship)[missile_pod] = pod;
        of(pod)[bomb_count] = 2;
        of(pod)[M_READY] = 0;
        of(obj_Player_Info)[bomb_count_max] = 3;
        auto icons = [](const std::vector<harness::SpiedCall>& drawn) {
            std::vector<harness::SpiedCall> out;
            for (const harness::SpiedCall& call : Named(drawn, "draw_sprite_ext"))
                if (call.args[0] != std::to_string(spr_Overlay_Health)) out.push_back(call);
            return out;
        };
        auto first = Gui(p);
        for (const harness::SpiedCall& call : icons(first)) ring.push_back(call.args);
        gauges = Named(first, "draw_sprite_ext", std::to_string(spr_Overlay_Health)).size();
        of(obj_Player_Info)[bomb_count_max] = 0;
        none = icons(Gui(p)).size();
        of(obj_Player_Info)[bomb_count_max] = 3;
        WITH(pod) { instance_destroy(); }
        podless = icons(Gui(p)).size();
    });
    RunCatalogue(1);
    ASSERT_EQ(ring.size(), 3u);
    const std::string wait = std::to_string(spr_Icon_Bomb_Wait), off = std::to_string(spr_Icon_Bomb_Off);
    const double offsets[3][2] = {{-27.2, 51.2}, {-48.1, 32.4}, {-57.7, 6.1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ring[size_t(i)][0], i < 2 ? wait : off);
        EXPECT_NEAR(std::stod(ring[size_t(i)][2]), 400 + offsets[i][0], 0.06);
        EXPECT_NEAR(std::stod(ring[size_t(i)][3]), 300 + offsets[i][1], 0.06);
    }
    EXPECT_EQ(gauges, 1u);
    EXPECT_EQ(none, 0u);
    EXPECT_EQ(podless, 0u);
}

// A mission room whose screens ask for the menu button and the radio panel with mouse and keyboard: the
// room start makes exactly the pause menu, the menu button, the radio panel and the radar.
TEST_F(ControlPanelTest, AMissionRoomWithTheMenuAndTheRadioMakesExactlyFourHudObjects)
{
    FrontEnd(2);
    std::vector<double> counts;
    OnCreate([] { FrontEndSettings(); }); // no mission marked: the camera's alarm needs a ship
    Steps([&](int step, int in) {
        if (step == 1) {
            global.HUD_CREATE = 1;
            global.HC_MENU = 1;
            global.HC_LIVE = 1;
            global.HC_TURRET = 1;
            global.HC_FLIGHT = 1;
            global.MOBILE_CONTROLS = 0;
            room_goto(1);
        } else if (in == 1 && counts.empty()) {
            for (int object : {obj_Pause_Menu, obj_Hud_Menu, obj_Hud_LiveComm, obj_Radar, obj_Hud_Thumb_Turret,
                               obj_Hud_Thumb_Flight, obj_Hud_Gun_Switch})
                counts.push_back(Value(instance_number(object)).Real());
        }
    });
    RunCatalogue(3);
    EXPECT_EQ(counts, (std::vector<double>{1, 1, 1, 1, 0, 0, 0}));
}
