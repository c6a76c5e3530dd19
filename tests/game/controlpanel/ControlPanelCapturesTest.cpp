// The mission controller's screen captures: the screenshot's and the movie stills' file names, a movie
// ending by itself, the numbered screenshots with their own counter, no platform screenshot without the
// platform's client; and the debug drawing of the path-finding grids in its draw end event.
#include "tests/game/controlpanel/ControlPanelFixture.h"

namespace {

class ControlPanelCaptures : public ControlPanelTest {
protected:
    void SetUp() override
    {
        ControlPanelTest::SetUp();
        FrontEnd();
        SpyOn("screen_save");
        Drawing(); // drawing needs the window
    }
    std::vector<std::string> Saved(size_t from = 0) const
    {
        std::vector<std::string> names;
        for (size_t i = from; i < SpiedCalls().size(); ++i)
            if (SpiedCalls()[i].name == "screen_save") names.push_back(SpiedCalls()[i].args[0]);
        return names;
    }
    // A draw event as the draw pass performs it: the controller as self and as other.
    static void Perform(const Value& panel, int number)
    {
        WITH(panel) {
            WITH(panel) { event_perform(ev_draw, number); }
        }
    }
};

} // namespace

// A controller created at 9:05:07 names its screenshots SS_957_; each request saves one file and clears
// itself.
TEST_F(ControlPanelCaptures, AScreenshotIsSavedOnceUnderItsDayFolder)
{
    std::string folder, day;
    double num = -1, on = -1;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        folder = Value(working_directory).Text();
        day = Value(string(date_get_day(date_current_datetime()))).Text();
        of(p)[screen_Name] = "SS_957_";
        of(p)[screen_Num] = 2;
        global.SCREEN_ON = 1;
        Perform(p, ev_gui);
        Perform(p, ev_gui);
        num = Value(of(p)[screen_Num]).Real();
        on = Value(global.SCREEN_ON).Real();
    });
    RunCatalogue(1);
    EXPECT_EQ(Saved(), (std::vector<std::string>{folder + "\\Screens_" + day + "\\SS_957_2.png"}));
    EXPECT_EQ(num, 3);
    EXPECT_EQ(on, 0);
}

// A movie of three stills fills its folder 0 and switches itself off; the next folder is 1. A movie whose
// still number was left at its length or more starts again at still 0.
TEST_F(ControlPanelCaptures, AMovieSavesItsStillsAndEndsByItself)
{
    std::string folder, day, name;
    double movie = -1, on = -1, shake = -1;
    size_t restartFrom = 0;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        folder = Value(working_directory).Text();
        day = Value(string(date_get_day(date_current_datetime()))).Text();
        name = Value(of(p)[movie_Name]).Text();
        of(p)[movie_Length] = 3;
        global.CAN_SHAKE_ON = 0;
        global.MOVIE_ON = 1;
        for (int frame = 0; frame < 4; ++frame) Perform(p, ev_gui);
        movie = Value(of(p)[movie_Num]).Real();
        on = Value(global.MOVIE_ON).Real();
        shake = Value(global.CAN_SHAKE_ON).Real();
        restartFrom = Saved().size();
        of(p)[still_Num] = 7;
        global.MOVIE_ON = 1;
        Perform(p, ev_gui);
        global.MOVIE_ON = 0; // the frame's own drawing records nothing more
    });
    RunCatalogue(1);
    std::vector<std::string> expected;
    for (int still = 0; still < 3; ++still)
        expected.push_back(folder + "\\Movie_" + day + "\\0\\" + name + std::to_string(still) + ".png");
    expected.push_back(folder + "\\Movie_" + day + "\\1\\" + name + "0.png");
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(restartFrom, 3u);
    EXPECT_EQ(movie, 1);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(shake, 1);
}

// The numbered screenshots count apart from the day's screenshots; without the platform's client no
// overlay screenshot is ever asked for, so the GUI end event saves nothing.
TEST_F(ControlPanelCaptures, NumberedScreenshotsCountOnTheirOwn)
{
    double shot = -1, screens = -1;
    size_t afterGuiEnd = 0;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        for (int i = 0; i < 2; ++i) {
            of(p)[TAKE_SHOT] = 1;
            Perform(p, 73);
        }
        Perform(p, 73); // not asked again
        shot = Value(of(p)[TAKE_SHOT]).Real();
        screens = Value(of(p)[screen_Num]).Real();
        Perform(p, 75);
        afterGuiEnd = Saved().size();
    });
    RunCatalogue(1);
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Screen_Shot_0.png", "Screen_Shot_1.png"}));
    EXPECT_EQ(shot, 0);
    EXPECT_EQ(screens, 0);
    EXPECT_EQ(afterGuiEnd, 2u);
}

// The draw end event draws each grid its switch asks for at alpha 0.3, the path grid also for the debug
// drawing with no drone in the room, and puts the alpha back.
TEST_F(ControlPanelCaptures, TheDebugSwitchesDrawTheirGrids)
{
    SpyOn("mp_grid_draw");
    SpyOn("draw_set_alpha");
    struct Case {
        int debug, one, two, three;
        std::vector<std::string> grids;
    };
    std::vector<Case> cases;
    std::vector<std::vector<std::string>> drawn;
    std::vector<std::string> lastAlpha;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        global.path_grid = mp_grid_create(0, 0, 4, 4, 32, 32);
        global.path_grid_large = mp_grid_create(0, 0, 4, 4, 32, 32);
        global.trace_grid = mp_grid_create(0, 0, 4, 4, 32, 32);
        const std::string a = Value(global.path_grid).Text(), b = Value(global.path_grid_large).Text(),
                          c = Value(global.trace_grid).Text();
        cases = {{0, 0, 0, 0, {}}, {1, 0, 0, 0, {a}}, {0, 1, 0, 0, {a}}, {0, 0, 1, 0, {b}}, {0, 0, 0, 1, {c}},
                 {1, 1, 1, 1, {a, a, b, c}}};
        for (const Case& k : cases) {
            global.debug_is_on = k.debug;
            of(p)[draw_path_one] = k.one;
            of(p)[draw_path_two] = k.two;
            of(p)[draw_path_three] = k.three;
            size_t first = SpiedCalls().size();
            Perform(p, 73);
            std::vector<std::string> grids;
            for (size_t i = first; i < SpiedCalls().size(); ++i) {
                if (SpiedCalls()[i].name == "mp_grid_draw") grids.push_back(SpiedCalls()[i].args[0]);
                if (SpiedCalls()[i].name == "draw_set_alpha") lastAlpha = SpiedCalls()[i].args;
            }
            drawn.push_back(grids);
        }
    });
    RunCatalogue(1);
    ASSERT_EQ(drawn.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(drawn[i], cases[i].grids) << i;
    EXPECT_EQ(lastAlpha, (std::vector<std::string>{"1"}));
}
