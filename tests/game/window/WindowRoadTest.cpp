// The game in a real window (SDL's x11 driver under a virtual X server the test starts) with key and mouse
// input played in through the X server (xdotool, and the same events sent straight to the window), as a new
// player meets it: the main menu's entry texts show inside their button rows after one quick click on the
// title, the campaign map's tutorial text lies inside the window, a quick click on a region opens its
// pop-up, the hangar's launch button shows where the game tests the click, and the launch starts the first
// mission. The first room, and behind a switch the first missions, are flown in real time by a pilot that
// decides from the window's pixels alone, as a person plays (WindowFlight). And the runner whose display goes
// away under it ends with an error and its saves, not a crash; a quit signal closes a box that is open, and
// the game ends with its saves.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/game/harness/GameHarness.h"
#include "tests/game/window/SightPilot.h"
#include "tests/game/window/SightRoad.h"
#include "tests/game/window/WindowPicture.h"
#include "tests/game/window/WindowSight.h"
#include "tests/support/VirtualXServer.h"

namespace {

namespace fs = std::filesystem;

using Picture = WindowPicture;

// Waits are longer where the runner is built with the sanitizers, which slow its frames.
#ifdef VEXA_SANITIZE
constexpr double kSlower = 3;
#else
constexpr double kSlower = 1;
#endif

void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::milliseconds(int(seconds * kSlower * 1000))); }

class WindowRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        VEXA_NEED_TOOLS("Xvfb", "xdotool");
        std::string pattern = (harness::RunFolderRoot() / "vexa_window_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // The game's files copied (its options among them), so that its saves start fresh.
        fs::copy(VEXA_GAME_FOLDER, folder_ / "game", fs::copy_options::recursive);
        ASSERT_TRUE(xserver_.Start("1600x900x24")) << "the X server did not start";
        display_ = xserver_.Display();
    }

    // Starts the game on the X server (its saves in `home`), with the test triggers given, and waits for its
    // window.
    void StartRunner(const std::string& triggers = "")
    {
        std::string home = Home().string(), game = (folder_ / "game").string();
        runner_ = Start([&] {
            if (chdir(game.c_str()) != 0) _exit(127);
            setenv("DISPLAY", display_.c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("ALSOFT_DRIVERS", "none", 1); // no sound device, as on a machine without one
            setenv("XDG_DATA_HOME", home.c_str(), 1);
            setenv("HOME", home.c_str(), 1);
            setenv("VEXA_TEST_TRIGGER", triggers.c_str(), 1);
            // The sanitizer build's leak check at an orderly end passes over what the system's libraries keep.
            setenv("LSAN_OPTIONS", "suppressions=" VEXA_SYSTEM_LEAKS, 1);
            if (!freopen("run.log", "w", stdout) || !freopen("run.log", "a", stderr)) _exit(127);
            // Only the test runner honours test triggers.
            const char* runner = triggers.empty() ? VEXA_RUNNER : VEXA_TESTING_RUNNER;
            execl(runner, runner, "-game", "data.win", nullptr);
        });
        window_ = Output("timeout 60 xdotool search --sync --onlyvisible --pid " + std::to_string(runner_) + " | head -1");
        ASSERT_FALSE(window_.empty()) << "no window";
        Xdo("windowmove " + window_ + " 0 0");
        ASSERT_TRUE(sight_.Open(display_, std::stoul(window_))) << "no display";
    }

    fs::path Home() const { return folder_ / "home"; }
    fs::path SaveArea() const { return Home() / "RezuzadVexa"; }

    // True once the runner shows a message box: SDL's boxes run in a process the runner forks.
    bool BoxOpen() const
    {
        std::string id = std::to_string(runner_);
        std::ifstream in("/proc/" + id + "/task/" + id + "/children");
        std::string children;
        return in && std::getline(in, children) && children.find_first_not_of(' ') != std::string::npos;
    }
    bool WaitForBox(double seconds) const
    {
        for (int tick = 0; tick < int(seconds * 10 * kSlower); ++tick) {
            if (BoxOpen()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // Waits (up to `seconds`) for the runner to end: its wait status, or -1 when it still runs.
    int WaitForEnd(double seconds)
    {
        int status = 0;
        for (int tick = 0; tick < int(seconds * 10 * kSlower); ++tick) {
            if (waitpid(runner_, &status, WNOHANG) == runner_) {
                runner_ = 0;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return -1;
    }

    void TearDown() override
    {
        sight_.Close(); // before the server goes
        if (runner_ > 0) {
            kill(runner_, SIGKILL);
            waitpid(runner_, nullptr, 0);
            runner_ = 0;
        }
        xserver_.Stop();
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }

    static pid_t Start(const std::function<void()>& child)
    {
        pid_t pid = fork();
        if (pid == 0) {
            child();
            _exit(127);
        }
        return pid;
    }

    std::string Output(const std::string& command) const { return xserver_.Output(command); }

    void Xdo(const std::string& args) const { Output("xdotool " + args); }
    // xdotool's click sends the press and the release at once: both reach the game before its next frame.
    void QuickClick(int x, int y) const { Xdo("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) + " click 1"); }
    void Key(const char* key) const { Xdo("key --window " + window_ + " " + key); }

    // The window's picture, straight from the X server.
    Picture Capture() const { return sight_.Capture(); }

    // The pilot's hands on the keys and the mouse: what changed since the last look pressed or let go.
    void Play(PilotHands& held, const PilotHands& now) const
    {
        auto key = [&](const char* name, bool& was, bool want) {
            if (was != want) sight_.Key(name, want);
            was = want;
        };
        key("Up", held.thrust, now.thrust);
        key("Left", held.left, now.left);
        key("Right", held.right, now.right);
        if (now.mouseX != held.mouseX || now.mouseY != held.mouseY) sight_.MoveTo(now.mouseX, now.mouseY);
        held.mouseX = now.mouseX, held.mouseY = now.mouseY;
        if (now.fire != held.fire) sight_.Button(1, now.fire, now.mouseX, now.mouseY);
        held.fire = now.fire;
        for (auto [tap, name] : {std::pair{now.dismiss, "space"}, std::pair{now.letGo, "Down"}})
            if (tap) {
                sight_.Key(name, true);
                sight_.Key(name, false);
            }
    }

    // Captures until `seen` holds (up to `seconds`), doing `between` after each capture that fails.
    bool Until(double seconds, const std::function<bool(const Picture&)>& seen, const std::function<void()>& between = [] {})
    {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * kSlower * 1000));
        while (std::chrono::steady_clock::now() < end) {
            if (seen(Capture())) return true;
            between();
            Pause(0.4);
        }
        return false;
    }

    std::string Console() const
    {
        std::ifstream in(folder_ / "game" / "run.log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A flight by sight over the walkthrough's rooms, in real time as a person plays: the game runs on at its
    // own speed, the pilot looks at the window at most ten times a second, and what it makes of a picture
    // reaches the game a frame or more after the picture was taken. Flown until a result screen stands (or,
    // `firstRoom`, until the second room shows its ship); whether the screen is the success one.
    struct Flown {
        size_t rooms = 0;
        bool won = false;
        std::string failure; // why the pilot gave up, if it did
        std::string log;
    };
    Flown Fly(std::vector<RoomWay> ways, bool firstRoom);
    // From the title through the menus to the first mission's hangar, a new campaign (the road's checks
    // on the way), and the launch clicked until the first room shows the ship.
    void RoadToTheFirstMission();
    int flights_ = 0;

    fs::path folder_;
    std::string display_, window_;
    VirtualXServer xserver_;
    pid_t runner_ = 0;
    WindowSight sight_;
};

// A flight's time at most; the pilot's looks at most ten a second, each played a frame or more after its
// picture (a frame at the rooms' 30 a second).
constexpr auto kFlightTime = std::chrono::minutes(25);
constexpr auto kLookEvery = std::chrono::milliseconds(100);
constexpr auto kReaction = std::chrono::milliseconds(34);

WindowRoad::Flown WindowRoad::Fly(std::vector<RoomWay> ways, bool firstRoom)
{
    using Clock = std::chrono::steady_clock;
    SightPilot pilot(std::move(ways), VEXA_SOURCE_DIR "/game/assets");
    PilotHands held;
    // A running account of the flight, for whoever works on the pilot (and with VEXA_SIGHT_DUMP a picture
    // every 50 looks in that folder).
    int flights = ++flights_;
    std::ofstream trace;
    if (const char* path = std::getenv("VEXA_SIGHT_LOG")) trace.open(std::string(path) + (flights > 1 ? "." + std::to_string(flights) : ""));
    Flown flown;
    int results = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    size_t room = 0;
    double thinking = 0, mostThinking = 0; // seconds a look takes: the picture and what to do
    int looks = 0;
    auto since = [](Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); };
    for (; Clock::now() - start < kFlightTime && results < 10; ++looks) {
        const Clock::time_point seen = Clock::now();
        Picture picture = Capture();
        PilotHands hands = pilot.Look(picture, looks == 0 ? 0 : since(last, seen));
        last = seen;
        double took = since(seen, Clock::now());
        thinking += took, mostThinking = std::max(mostThinking, took);
        std::this_thread::sleep_until(seen + kReaction);
        Play(held, hands);
        results = pilot.Sight().resultScreen ? results + 1 : 0;
        if (pilot.Room() != room) {
            char text[120];
            std::snprintf(text, sizeof text, "room %zu worked at %.0f s of the flight, look %d\n", room, since(start, seen), looks);
            flown.log += text;
            room = pilot.Room();
        }
        if (looks % 50 == 0) flown.log += pilot.Status() + "\n";
        if (trace && looks % 10 == 0) {
            trace << since(start, seen) << " s: " << pilot.Status() << std::endl;
            if (const char* folder = std::getenv("VEXA_SIGHT_DUMP"); folder && looks % 50 == 0)
                WindowPicture_Save(picture, std::string(folder) + "/window" + std::to_string(flights) + "-" + std::to_string(looks) + ".ppm");
        }
        // The first room worked and the second one begun: its ship seen after the fade.
        if (firstRoom && pilot.Room() >= 1 && pilot.Sight().ship) break;
        if (!pilot.Failure().empty()) break;
        std::this_thread::sleep_until(seen + kLookEvery);
    }
    Play(held, PilotHands{});
    flown.rooms = pilot.RoomsDone();
    flown.failure = pilot.Failure();
    char text[200];
    std::snprintf(text, sizeof text, "flown %.0f s: %d looks (%.1f a second), a look (the picture and what to do) %.0f ms on average, %.0f at most\n",
                  since(start, Clock::now()), looks, looks / std::max(1e-3, since(start, Clock::now())), 1000 * thinking / std::max(1, looks),
                  1000 * mostThinking);
    flown.log += pilot.Status() + "\n" + text;
    if (results >= 10) {
        Picture end = Capture();
        flown.won = Road_ResultCard(end, "spr_MissionAccomplished") > Road_ResultCard(end, "spr_MissionFailed");
        flown.log += flown.won ? "the success screen\n" : "the failure screen\n";
    }
    return flown;
}

// The main menu's rows: 294-pixel buttons from (405, 167), one every 29 pixels (the menu font's row and
// the gap), the entry text from 14 pixels in; the inside of a row, clear of its frame.
int RowText(const Picture& p, int row) { return p.Count(412, 167 + 29 * row + 4, 690, 167 + 29 * row + 25, Road_TextGreen); }


void WindowRoad::RoadToTheFirstMission()
{
    StartRunner();
    // The splash rooms end by themselves (looked at until the title shows); the title waits for its confirm
    // with the menu hidden.
    ASSERT_TRUE(Until(36, [](const Picture& p) { return p.width >= 1280 && p.Count(0, 690, 1280, 700, [](int r, int g, int b) {
        return r > 200 && g > 200 && b < 80; // the title's yellow version line
    }) > 20; })) << Console();
    Picture title = Capture();
    for (int row = 0; row < 5; ++row) EXPECT_LT(RowText(title, row), 10) << "row " << row << " before the click";

    // One quick click opens the main menu; every entry's text shows inside its button.
    QuickClick(640, 360);
    EXPECT_TRUE(Until(10, [](const Picture& p) { return RowText(p, 4) > 30; })) << "the main menu did not open";
    Picture menu = Capture();
    for (int row = 0; row < 5; ++row) EXPECT_GT(RowText(menu, row), 30) << "row " << row;

    // "New campaign", the Ceres campaign, easy, the first slot: then the cut-scene, clicked through until the
    // campaign map's tutorial shows its text inside the window.
    Key("Down");
    Pause(0.5);
    for (int choice = 0; choice < 4; ++choice) {
        Key("Return");
        Pause(1.2);
    }
    EXPECT_TRUE(Until(60, [](const Picture& p) { return Road_TutorialText(p) > 50; }, [&] { QuickClick(640, 360); }))
        << "no map tutorial text inside the window\n" << Console();

    // The tutorial's messages dismissed; the first region and its pop-up's launch; the hangar.
    Until(30, [](const Picture& p) { return Road_TutorialText(p) == 0; }, [&] { Key("space"); });
    auto blue = [](int r, int g, int b) { return b > r + 10 && b > g; };
    // A quick click on the region opens its mission pop-up (its painted "Launch mission" button at
    // (641, 517) to (889, 573), the pop-up being centred in the window).
    QuickClick(612, 324);
    EXPECT_TRUE(Until(10, Road_MissionPopUp)) << "a quick click on the first region opened no pop-up";
    QuickClick(809, 545);
    // The launch button painted where the game tests the click, (1000, 625) to (1273, 720): a blue face
    // (dimmed while the hangar's tutorial talks) with its label in lighter letters; not beside it.
    auto label = [&](const Picture& p) {
        return p.Count(1060, 655, 1215, 690, [](int r, int g, int b) { return r > 40 && g > 40 && b > 40 && !(b > r + 10 && b > g); });
    };
    // The hangar's face may show a frame or two before its label on a loaded machine: both are waited for.
    ASSERT_TRUE(Until(24, Road_HangarLaunch)) << "no launch button where the click is tested\n" << Console();
    Until(5, [&](const Picture& p) { return label(p) > 40; });
    Picture hangar = Capture();
    int face = hangar.Count(1006, 631, 1267, 714, blue);
    int letters = label(hangar);
    EXPECT_GT(letters, 40) << "no label on the launch button (" << face << " face pixels)";
    EXPECT_LT(hangar.Count(960, 640, 995, 700, blue), 35 * 60 / 4) << "the button runs past the tested zone";

    // The launch, clicked until the mission's first room shows the ship.
    ASSERT_TRUE(Until(30, [](const Picture& p) { return Pilot_See(p).ship; }, [&] { QuickClick(1136, 672); }))
        << "the mission did not start\n" << Console();
}

TEST_F(WindowRoad, TheRoadToTheFirstMissionShowsWherePlayersLook) { RoadToTheFirstMission(); }

// The flights by sight (Fly), each from a new campaign through the menus (the road's checks are the road
// test's), in the optimised build only: the first room in every run, the longer ones behind VEXA_SIGHT_FLIGHT
// (a flight costs minutes of the clock).
class WindowFlight : public WindowRoad {
protected:
    // In the optimised build; with `flight` named, only where VEXA_SIGHT_FLIGHT says it.
    static bool FlightRuns(const char* flight = nullptr)
    {
#ifdef VEXA_SANITIZE
        (void)flight;
        return false;
#else
        const char* on = std::getenv("VEXA_SIGHT_FLIGHT");
        return !flight || (on && std::string(on) == flight);
#endif
    }
};

// The first room (the range: targets, the barricade, the laser trip, two cells carried from the dispenser
// into the vaults, the shield's power node, the far range and its touch zone) until the game goes on to the
// mission's second room: about three to five minutes, in every run of the optimised build.
TEST_F(WindowFlight, TheFirstRoomIsWonBySight)
{
    if (!FlightRuns()) GTEST_SKIP() << "flown in the optimised build";
    ASSERT_NO_FATAL_FAILURE(RoadToTheFirstMission());
    Flown first = Fly(Way_FirstMissions(), true);
    std::printf("%s", first.log.c_str());
    ASSERT_EQ(first.failure, "");
    EXPECT_GE(first.rooms, 1u) << "the first room's walkthrough was not worked to its end";
}

// On through the second room (the maze: trips, sockets, three cells into its vaults, thirteen targets) to
// the first mission's success screen: about six to eight minutes.
TEST_F(WindowFlight, TheFirstMissionIsWonBySight)
{
    if (!FlightRuns("1")) GTEST_SKIP() << "flown with VEXA_SIGHT_FLIGHT=1, in the optimised build";
    ASSERT_NO_FATAL_FAILURE(RoadToTheFirstMission());
    Flown first = Fly(Way_FirstMissions(), false);
    std::printf("%s", first.log.c_str());
    ASSERT_EQ(first.failure, "");
    ASSERT_GE(first.rooms, 2u) << "the first mission's walkthrough was not worked to its end";
    EXPECT_TRUE(first.won) << "the first mission was not won";
}

// The first mission, then the road from its success screen to the second mission's launch played by what
// the window shows (SightRoad: the success screen clicked on until the map shows, the map's lessons read
// on, a quick click on the second region (the mine, west of the first) until its pop-up opens, its launch,
// the hangar's, until the mission's room shows the ship), and that mission (the blue trip, four armoured
// targets, the guns on the way home, the landing on the home base) to its success screen: about nine
// minutes.
TEST_F(WindowFlight, TheFirstTwoMissionsAreWonBySight)
{
    if (!FlightRuns("2")) GTEST_SKIP() << "flown with VEXA_SIGHT_FLIGHT=2, in the optimised build";
    ASSERT_NO_FATAL_FAILURE(RoadToTheFirstMission());
    Flown first = Fly(Way_FirstMissions(), false);
    std::printf("%s", first.log.c_str());
    ASSERT_EQ(first.failure, "");
    ASSERT_GE(first.rooms, 2u) << "the first mission's walkthrough was not worked to its end";
    ASSERT_TRUE(first.won) << "the first mission was not won";
    SightRoad road(SightRoad::kSecondRegionX, SightRoad::kSecondRegionY);
    auto roadStart = std::chrono::steady_clock::now();
    double seconds = 0;
    while (!road.Launched() && seconds < 150 * kSlower) {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - roadStart).count();
        RoadAct act = road.Look(Capture(), seconds);
        if (act.click) QuickClick(act.x, act.y);
        if (act.space) Key("space");
        Pause(0.4);
    }
    ASSERT_TRUE(road.Launched()) << "the second mission did not start: " << road.Status() << "\n" << Console();
    Flown second = Fly(Way_SecondMission(), false);
    std::printf("%s", second.log.c_str());
    ASSERT_EQ(second.failure, "");
    ASSERT_GE(second.rooms, 1u) << "the second mission's walkthrough was not worked to its end";
    EXPECT_TRUE(second.won) << "the second mission was not won";
}

// The X server ended under a running game (a logout that kills the display first): the runner says so and
// ends with code 1, within seconds, its Game End saves written; before, the display library ended the
// process from inside the event pump and the static destructors crashed on what the pass still held (and an
// orderly end instead could wait forever for the dead server, in the window's destruction).
TEST_F(WindowRoad, ARunnerWhoseDisplayGoesAwaySavesAndEndsWithAnErrorNotACrash)
{
    StartRunner();
    // The title's Game End saves the settings once the front end has been entered.
    for (int tick = 0; tick < 300 && !fs::exists(SaveArea() / "save_data.ini"); ++tick) Pause(0.1);
    ASSERT_TRUE(fs::exists(SaveArea() / "save_data.ini")) << Console();
    Pause(0.5);
    sight_.Close();
    xserver_.Stop();
    int status = WaitForEnd(20);
    ASSERT_NE(status, -1) << "the runner did not end\n" << Console();
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << Console();
    if (WIFEXITED(status)) {
        EXPECT_EQ(WEXITSTATUS(status), 1);
    }
    EXPECT_NE(Console().find("display went away"), std::string::npos) << Console();
    EXPECT_TRUE(fs::exists(SaveArea() / "settings" / "cv_settings.ini")) << Console();
}

// A quit signal while a message box is open (here the one that says the record of found secrets could not be
// read and was kept aside, as the front end starts): the box closes as cancelled, the Game End events save, and the process
// ends with the signal's code; the same while the Code Error dialog of a fatal error is open.
TEST_F(WindowRoad, AQuitSignalClosesAnOpenBoxAndTheGameEndsWithItsSaves)
{
#ifdef VEXA_SANITIZE
    const int signals[] = {SIGHUP}; // the three take one path: the slower build plays it once
#else
    const int signals[] = {SIGTERM, SIGINT, SIGHUP};
#endif
    for (int signal : signals) {
        SCOPED_TRACE(signal);
        fs::remove_all(Home());
        // A record of found secrets that cannot be read: the front end says so in a box.
        fs::create_directories(SaveArea());
        std::ofstream(SaveArea() / "sec_test16.dat", std::ios::binary) << "\x01\x02\x03";
        StartRunner();
        ASSERT_TRUE(WaitForBox(60)) << Console();
        Pause(0.5);
        EXPECT_FALSE(fs::exists(SaveArea() / "settings" / "cv_settings.ini")); // written at the game's end
        kill(runner_, signal);
        int status = WaitForEnd(20);
        ASSERT_NE(status, -1) << "the runner did not end\n" << Console();
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << Console();
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << Console();
        EXPECT_TRUE(fs::exists(SaveArea() / "settings" / "cv_settings.ini")) << Console();
        EXPECT_TRUE(fs::exists(SaveArea() / "sec_test16.dat.damaged"));
    }
    StartRunner("fatal");
    ASSERT_TRUE(WaitForBox(60)) << Console();
    kill(runner_, SIGTERM);
    int status = WaitForEnd(20);
    ASSERT_NE(status, -1) << "the runner did not end\n" << Console();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << Console();
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << Console();
    EXPECT_NE(Console().find("test trigger: fatal error"), std::string::npos) << Console();
}

} // namespace
