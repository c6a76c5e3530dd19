// The radio panel: queued lines shown one at a time with the speaker's head after the opening, three
// seconds each, the panel closing by itself; a pause holding the line and the skeleton; the text's
// place and width by the control scheme; the grapple indicator and the lives display; nothing drawn
// while a video is recorded.
#include "tests/game/hud/HudFixture.h"

using namespace kit;

namespace {

// Inside a callback: lines queued on every panel as other objects queue them, then alarm 0.
void Say(std::vector<std::pair<std::string, std::string>> lines)
{
    WITH(obj_Hud_LiveComm) {
        for (const auto& [text, speaker] : lines) {
            ds_queue_enqueue(text_data, text);
            ds_queue_enqueue(head_data, speaker);
        }
        kit::vars::alarm[0] = 1;
    }
}

} // namespace

TEST_F(HudTest, ThreeLinesShowNinetyStepsApartAfterTheOpeningAndThePanelClosesByItself)
{
    struct Seen {
        std::string text, head, panel;
        double on = 0;
    };
    std::vector<Seen> seen{{}}; // from step 1
    Value panel;
    OnCreate([&] {
        MissionSettings();
        panel = instance_create(0, 0, obj_Hud_LiveComm);
        Say({{"First line", "Copilot"}, {"Second line", "Vexa"}, {"Third line", "Hammer"}});
    });
    OnStep([&] {
        seen.push_back({Value(of(panel)[display_text]).Text(), Attachment(panel, "Head"), Animation(panel),
                        Value(of(panel)[DISPLAY_ON]).Real()});
    });
    RunCatalogue(315);
    ASSERT_EQ(seen.size(), 316u);
    // The first line is taken in the step the panel opens and drawn once alarm 2 has run: set in the
    // alarm pass that ran alarm 0, it is counted in that pass too (as is alarm 10, set by alarm 2), so
    // it runs 19 steps later. From the second line on the lines change every 90 steps.
    EXPECT_EQ(seen[1].text, "First line");
    EXPECT_EQ(seen[1].head, "Head_Copilot");
    EXPECT_EQ(seen[1].panel, "comm_open");
    EXPECT_EQ(seen[19].on, 0);
    EXPECT_EQ(seen[20].on, 1);
    EXPECT_EQ(seen[20].panel, "comm_open_idle");
    struct Change {
        int step;
        const char *text, *head;
    };
    for (const Change& c : {Change{108, "First line", "Head_Copilot"}, Change{109, "Second line", "Head_Vexa"},
                            Change{198, "Second line", "Head_Vexa"}, Change{199, "Third line", "Head_Hammer"},
                            Change{288, "Third line", "Head_Hammer"}}) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(seen[size_t(c.step)].text, c.text);
        EXPECT_EQ(seen[size_t(c.step)].head, c.head);
        EXPECT_EQ(seen[size_t(c.step)].on, 1);
    }
    // The line clock after the third line's time finds the queue empty: the text goes, the panel closes.
    EXPECT_EQ(seen[289].on, 0);
    EXPECT_EQ(seen[289].panel, "comm_open_idle");
    EXPECT_EQ(seen[290].panel, "comm_close"); // alarm 1 comes round in the next pass
    EXPECT_EQ(seen[308].panel, "comm_close");
    EXPECT_EQ(seen[309].panel, "comm_close_idle");
    EXPECT_TRUE(ConsoleHasNoErrors()) << console;
}

// A line queued while another is on show reopens the panel and replaces that line at once.
TEST_F(HudTest, ALineQueuedWhileAnotherShowsReplacesItAtOnce)
{
    std::vector<std::string> texts{""};
    std::vector<double> on{0};
    Value panel;
    OnCreate([&] {
        MissionSettings();
        panel = instance_create(0, 0, obj_Hud_LiveComm);
        Say({{"Old", "Zuvaz"}});
    });
    int step = 0;
    OnStep([&] {
        if (++step == 40) Say({{"New", "Marine"}});
        texts.push_back(Value(of(panel)[display_text]).Text());
        on.push_back(Value(of(panel)[DISPLAY_ON]).Real());
    });
    RunCatalogue(152);
    EXPECT_EQ(texts[40], "Old");
    EXPECT_EQ(texts[41], "New");
    EXPECT_EQ(on[41], 1); // the display stays on through the replayed opening
    // The rest of the 20-step opening, then a full line's time: the clock finds the queue empty then.
    EXPECT_EQ(on[148], 1);
    EXPECT_EQ(on[149], 0);
}

TEST_F(HudTest, APauseHoldsTheLineOnShowAndStopsTheSkeleton)
{
    std::vector<std::string> texts{""};
    std::vector<double> speeds{0};
    Value panel;
    OnCreate([&] {
        MissionSettings();
        panel = instance_create(0, 0, obj_Hud_LiveComm);
        Say({{"One", "Copilot"}, {"Two", "Copilot"}});
    });
    int step = 0;
    OnStep([&] {
        ++step;
        if (step == 50) global.PAUSED = 1;
        if (step == 300) global.PAUSED = 0;
        texts.push_back(Value(of(panel)[display_text]).Text());
        speeds.push_back(Value(of(panel)[image_speed]).Real());
    });
    RunCatalogue(400);
    EXPECT_EQ(texts[299], "One"); // its time ran out at step 109, during the pause
    EXPECT_EQ(speeds[100], 0);
    EXPECT_EQ(speeds[320], 1);
    // The clock re-arms every 90 steps while paused (109, 199, 289) and moves on at its next run, 379.
    EXPECT_EQ(texts[378], "One");
    EXPECT_EQ(texts[379], "Two");
}

TEST_F(HudTest, ThePanelPlacesAndWrapsItsTextByTheControlScheme)
{
    struct Case {
        int mobile;
        double scale, x, y, width;
    };
    const Case cases[] = {{0, 1.3, 245.7, 49.4, 494}, {1, 1, 189, 38, 380}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mobile);
        harness::The() = harness::State{};
        double scale = 0, x = 0, y = 0, width = 0, step = 0, sep = 0, font = 0;
        OnCreate([&] {
            MissionSettings();
            global.MOBILE_CONTROLS = c.mobile;
            Value panel = instance_create(0, 0, obj_Hud_LiveComm);
            scale = Value(of(panel)[image_yscale]).Real();
            x = Value(of(panel)[dialogue_x]).Real();
            y = Value(of(panel)[dialogue_y]).Real();
            width = Value(of(panel)[t_wid]).Real();
            step = Value(of(panel)[alarm_step]).Real();
            sep = Value(of(panel)[t_Sep]).Real();
            font = Value(of(panel)[text_font]).Real();
        });
        RunCatalogue(1);
        EXPECT_NEAR(scale, c.scale, 1e-6);
        EXPECT_NEAR(x, c.x, 1e-4);
        EXPECT_NEAR(y, c.y, 1e-4);
        EXPECT_NEAR(width, c.width, 1e-4);
        EXPECT_EQ(step, 90);
        EXPECT_GT(sep, 0);
        EXPECT_EQ(font, fnt_Talking_Head_PC);
    }
}

TEST_F(HudTest, TheGrappleIndicatorAndTheLivesRunOnTheirOwnSignals)
{
    std::vector<std::string> grapple{""}, life{""};
    Value panel;
    OnCreate([&] {
        MissionSettings();
        lives = 3;
        panel = instance_create(0, 0, obj_Hud_LiveComm);
    });
    int step = 0;
    OnStep([&] {
        ++step;
        if (step == 5) of(panel)[kit::vars::alarm][4] = 1;
        if (step == 40) of(panel)[kit::vars::alarm][5] = 1;
        if (step == 70) {
            lives = 2;
            of(panel)[kit::vars::alarm][11] = 1;
        }
        grapple.push_back(Animation(panel, 1));
        life.push_back(Attachment(panel, "Life"));
    });
    RunCatalogue(75);
    EXPECT_EQ(grapple[1], "grap_close_idle");
    EXPECT_EQ(life[1], "Life_3");
    EXPECT_EQ(grapple[6], "grap_open");
    EXPECT_EQ(grapple[24], "grap_open");
    EXPECT_EQ(grapple[25], "grap_open_idle");
    EXPECT_EQ(grapple[41], "grap_close");
    EXPECT_EQ(grapple[59], "grap_close");
    EXPECT_EQ(grapple[60], "grap_close_idle");
    EXPECT_EQ(life[70], "Life_3");
    EXPECT_EQ(life[71], "Life_2");
}

// While a video is recorded neither the panel nor its text is drawn; otherwise the text is drawn green
// at its place, wrapped at its width, only while the display is on.
TEST_F(HudTest, ThePanelDrawsItsTextOnlyWhileOnAndNothingWhileAVideoIsRecorded)
{
    Drawing();
    SpyOn("draw_self");
    SpyOn("draw_text_ext");
    SpyOn("draw_set_colour");
    std::vector<size_t> selves, texts;
    OnCreate([&] {
        MissionSettings();
        Value panel = instance_create(0, 0, obj_Hud_LiveComm);
        of(panel)[display_text] = "Line";
        for (auto [video, on] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
            global.RECORD_VIDEO = video;
            of(panel)[DISPLAY_ON] = on;
            Perform(panel, ev_draw, ev_gui);
            selves.push_back(CallsOf("draw_self").size());
            texts.push_back(CallsOf("draw_text_ext").size());
        }
    });
    RunCatalogue(1);
    EXPECT_EQ(selves, (std::vector<size_t>{1, 2, 2}));
    EXPECT_EQ(texts, (std::vector<size_t>{0, 1, 1}));
    ASSERT_EQ(CallsOf("draw_text_ext").size(), 1u);
    std::vector<std::string> args = CallsOf("draw_text_ext")[0];
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], "245.70");
    EXPECT_EQ(args[1], "49.40");
    EXPECT_EQ(args[2], "Line");
    EXPECT_EQ(args[4], "494.00"); // 380 times the scale 1.3 as the runner keeps it
    EXPECT_EQ(CallsOf("draw_set_colour").back(), (std::vector<std::string>{std::to_string(215 * 256)}));
}
