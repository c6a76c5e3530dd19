// The Mars weapon-test mission on the game's own file, entered from the title room: each room's code sets the
// stage up after its placed instances' Create events and codes and before their Room Start, the codes wire
// the trigger network, a done tutorial clears its messages, and a won first room leads to the second, whose
// win ends the mission on the success screen.
#include "tests/game/harness/GameHarness.h"

#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/rooms/PlayedInput.h"
#include "tests/game/rooms/RoomReaders.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <functional>
#include <map>

namespace {

// What one visit of a mission room reads once its room has started.
struct MarsVisit {
    int32_t room = -1;
    std::map<std::string, double> values;
    std::vector<double> queue112839; // counter 112839's targets
    int messages = -1;                // obj_IM_Tutorial_Msg instances left
};

struct MarsTour {
    std::vector<int32_t> script; // the rooms to jump to from the title room
    std::vector<std::function<void()>> setups;
    std::vector<MarsVisit> visits;
    std::vector<int32_t> rooms; // every room entered, in order
    bool winEach = false;        // shoot every target of each mission room once it is read, touch its touch objective
    size_t next = 0;
    int entered = 0, frame = 0;
    bool atTitle = false, jumped = false, readHere = false;
};
MarsTour* g_mars = nullptr;

MarsVisit ReadMarsRoom(int32_t room)
{
    using namespace kit;
    MarsVisit v;
    v.room = room;
    v.values["continue_to"] = Value(of(global.objective_controller)[continue_to]).Real();
    v.values["victory_Check"] = Value(of(global.objective_controller)[victory_Check]).Real();
    v.values["last_room"] = Value(of(global.objective_controller)[last_room]).Real();
    v.values["stage_num"] = Value(of(obj_ControlPanel)[stage_num]).Real();
    v.values["radar_image"] = Value(of(obj_ControlPanel)[radar_image]).Real();
    v.values["offset_x"] = Value(of(obj_ControlPanel)[offset_x]).Real();
    v.values["offset_y"] = Value(of(obj_ControlPanel)[offset_y]).Real();
    v.values["P_GUN_ON"] = Value(global.P_GUN_ON).Real();
    v.values["P_ROCKET_ON"] = Value(global.P_ROCKET_ON).Real();
    v.values["TUT_LEVEL"] = Value(global.TUT_LEVEL).Real();
    v.values["ship"] = instance_exists(global.new_player) ? 1 : 0;
    v.messages = instance_number(obj_IM_Tutorial_Msg).Int();
    if (room == rm_Mar_2_a) {
        v.values["limit 112839"] = Value(of(112839)[trigger_limit]).Real();
        v.values["limit 112842"] = Value(of(112842)[trigger_limit]).Real();
        v.values["limit 112844"] = Value(of(112844)[trigger_limit]).Real();
        v.values["delay 112872"] = Value(of(112872)[delay_time]).Real();
        v.values["face 112817"] = Value(of(112817)[face_dir]).Real();
        v.values["secondary_num"] = Value(of(obj_Player_Info)[secondary_num]).Real();
        v.values["objectives"] = ds_list_size(of(global.objective_controller)[objective_monitor_list]).Real();
        v.queue112839 = RoomQueue(of(112839)[target]);
    }
    if (room == rm_Mar_2_b) {
        v.values["closed 113081"] = Value(of(113081)[START_CLOSED]).Real();
        v.values["closed 113119"] = Value(of(113119)[START_CLOSED]).Real();
        v.values["unique 113072"] = Value(of(113072)[UNIQUE]).Real();
        v.values["speed 113062"] = Value(of(113062)[speed_y]).Real();
    }
    return v;
}

void MarsFrame()
{
    using namespace kit;
    MarsTour& t = *g_mars;
    if (++t.frame > 1500) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (t.rooms.empty() || t.rooms.back() != room) {
        t.rooms.push_back(room);
        t.entered = 0;
        t.readHere = false;
    }
    if (!t.atTitle) {
        if (room != FrontEnd) return;
        t.atTitle = true;
    }
    if (!t.jumped) {
        if (t.next >= t.script.size()) {
            g_Process.run.run = false;
            return;
        }
        t.setups[t.next]();
        g_Core.pendingRoom = t.script[t.next];
        t.jumped = true;
        return;
    }
    if (room == rm_Success && t.winEach) {
        g_Process.run.run = false;
        return;
    }
    if (room != rm_Mar_2_a && room != rm_Mar_2_b) return;
    if (t.readHere && t.winEach) PlayedShipToTouch();
    if (t.readHere || ++t.entered < 2) return;
    t.visits.push_back(ReadMarsRoom(room));
    t.readHere = true;
    if (t.winEach) {
        WITH(obj_Target) { my_damage = 1000; } // every target shot down, its own Step taking it off the list
        return;
    }
    ++t.next;
    t.jumped = false;
    t.atTitle = false;
    g_Core.pendingRoom = FrontEnd;
}

// The in-mission tutorial 1 still to do, or done.
void MarsTutorial(int on)
{
    using namespace kit;
    global.IM_TUT_LEVEL[1] = on;
}

void ExpectNoRuntimeError(const std::string& console)
{
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}

} // namespace

class MarsMission : public GameHarness {};

TEST_F(MarsMission, RoomCodesSetTheStagesUpBetweenTheCreatesAndTheRoomStarts)
{
    using namespace kit;
    MarsTour tour;
    tour.script = {rm_Mar_2_a, rm_Mar_2_a, rm_Mar_2_b};
    tour.setups = {[] { MarsTutorial(1); }, [] { MarsTutorial(0); }, [] { MarsTutorial(1); }};
    g_mars = &tour;
    g_MainLoopTestSeam.frameEnd = MarsFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_mars = nullptr;
    ASSERT_EQ(tour.visits.size(), 3u) << console.substr(0, 3000);

    // The first room with its tutorial to do: the gun on, the secondary weapon off, the network wired by the
    // instance codes over their Create defaults, and a won room leading to the second.
    const MarsVisit& first = tour.visits[0];
    EXPECT_NE(console.find("Starting level Mars 1\n"), std::string::npos);
    std::map<std::string, double> expected = {
        {"continue_to", rm_Mar_2_b}, {"victory_Check", 1}, {"last_room", 0}, {"stage_num", 1},
        {"radar_image", spr_Radar_E1M2a}, {"offset_x", 0}, {"offset_y", 3}, {"P_GUN_ON", 1}, {"P_ROCKET_ON", 0},
        {"TUT_LEVEL", 1}, {"ship", 1}, {"limit 112839", 3}, {"limit 112842", 2}, {"limit 112844", 4},
        {"delay 112872", 90}, {"face 112817", 270}, {"secondary_num", 0}, {"objectives", 12}};
    for (auto [name, value] : expected) EXPECT_EQ(first.values.at(name), value) << name;
    EXPECT_EQ(first.values.at("continue_to"), 94);
    EXPECT_EQ(first.queue112839, std::vector<double>({112840}));
    EXPECT_EQ(first.messages, 9);

    // The tutorial done: every message removes itself at Room Start, after the room code switched the
    // secondary weapon off, and the last one's removal switches it on again.
    const MarsVisit& done = tour.visits[1];
    EXPECT_EQ(done.messages, 0);
    EXPECT_EQ(done.values.at("P_ROCKET_ON"), 1);
    EXPECT_EQ(done.values.at("limit 112839"), 3);

    // The second room: the last of its mission, both weapons on, its doors and crate as their codes set them.
    const MarsVisit& second = tour.visits[2];
    std::map<std::string, double> expectedB = {
        {"continue_to", -4}, {"victory_Check", 1}, {"last_room", 1}, {"stage_num", 2},
        {"radar_image", spr_Radar_E1M2b}, {"offset_x", 3}, {"offset_y", 1}, {"P_GUN_ON", 1}, {"P_ROCKET_ON", 1},
        {"ship", 1}, {"closed 113081", 0}, {"closed 113119", 1}, {"unique 113072", 0}, {"speed 113062", 3}};
    for (auto [name, value] : expectedB) EXPECT_EQ(second.values.at(name), value) << name;
    EXPECT_EQ(second.messages, 2);
    ExpectNoRuntimeError(console);
}

TEST_F(MarsMission, AWonFirstRoomLeadsToTheSecondAndItsWinToTheSuccessScreen)
{
    using namespace kit;
    MarsTour tour;
    tour.script = {rm_Mar_2_a};
    tour.setups = {[] { MarsTutorial(0); }};
    tour.winEach = true;
    g_mars = &tour;
    g_MainLoopTestSeam.frameEnd = MarsFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_mars = nullptr;
    ASSERT_FALSE(tour.rooms.empty());
    EXPECT_EQ(tour.rooms.back(), rm_Success) << console.substr(0, 3000);
    std::vector<int32_t> mission;
    for (int32_t room : tour.rooms)
        if (room == rm_Mar_2_a || room == rm_Mar_2_b || room == rm_Success) mission.push_back(room);
    EXPECT_EQ(mission, std::vector<int32_t>({rm_Mar_2_a, rm_Mar_2_b, rm_Success}));
    ExpectNoRuntimeError(console);
}

namespace {

// The trigger network of rm_Mar_2_a, read at three moments: on entry, after the first volley (two of the
// first three targets, both of the next two, three of the last four) and after the second (the rest).
struct NetworkRead {
    double count112839 = -1, count112844 = -1, canTrigger112835 = -1;
    double shows112840 = -1, shows112845 = -1; // the activated messages' showing alarm (-1: not asked)
};

struct NetworkRun {
    std::vector<NetworkRead> reads;
    int inRoom = 0, frames = 0;
    bool atTitle = false, jumped = false;
};
NetworkRun* g_network = nullptr;

double NetworkAlarm(int32_t instance)
{
    using namespace kit;
    double left = -100;
    left = Value(of(instance)[kit::vars::alarm][1]).Real();
    return left;
}

void NetworkShoot(std::vector<int32_t> targets)
{
    using namespace kit;
    for (int32_t target : targets) of(target)[my_damage] = 1000;
}

void NetworkFrame()
{
    using namespace kit;
    NetworkRun& n = *g_network;
    if (++n.frames > 600) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (!n.atTitle) {
        n.atTitle = room == FrontEnd;
        return;
    }
    if (!n.jumped) {
        global.IM_TUT_LEVEL[1] = 1; // the tutorial still to do
        g_Core.pendingRoom = rm_Mar_2_a;
        n.jumped = true;
        return;
    }
    if (room != rm_Mar_2_a) return;
    ++n.inRoom;
    // One target every other frame: a counter's signals in one step are one alarm, so one signal.
    static const std::vector<int32_t> volleys[2] = {{112818, 112821, 112823, 112819, 112822, 112824, 112825},
                                                    {112820, 112826}};
    if (n.reads.empty() && n.inRoom < 2) return;
    int at = n.inRoom - 3;
    size_t volley = n.reads.empty() ? 0 : n.reads.size() - 1;
    if (n.reads.empty() || at == int(2 * volleys[volley].size()) + 2) {
        NetworkRead r;
        r.count112839 = Value(of(112839)[trigger_count]).Real();
        r.count112844 = Value(of(112844)[trigger_count]).Real();
        r.canTrigger112835 = Value(of(112835)[CAN_TRIGGER]).Real();
        r.shows112840 = NetworkAlarm(112840);
        r.shows112845 = NetworkAlarm(112845);
        n.reads.push_back(r);
        n.inRoom = 2;
        if (n.reads.size() == 3) g_Process.run.run = false;
        return;
    }
    if (at >= 0 && at % 2 == 0 && size_t(at / 2) < volleys[volley].size()) NetworkShoot({volleys[volley][size_t(at / 2)]});
}

} // namespace

TEST_F(MarsMission, TheTargetsCountIntoTheirCountersAndTheCountersBringTheirMessagesUp)
{
    NetworkRun run;
    g_network = &run;
    g_MainLoopTestSeam.frameEnd = NetworkFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_network = nullptr;
    ASSERT_EQ(run.reads.size(), 3u) << console.substr(0, 3000);
    const NetworkRead &entry = run.reads[0], &first = run.reads[1], &second = run.reads[2];
    // On entry nothing has counted, and message 112835 waits to be switched on.
    EXPECT_EQ(entry.count112839, 0);
    EXPECT_EQ(entry.canTrigger112835, 0);
    EXPECT_LT(entry.shows112840, 0);
    // Two of three and three of four count but do not fire; both of the next two fire counter 112842,
    // whose message 112841 switches message 112835 on through its inverter.
    EXPECT_EQ(first.count112839, 2);
    EXPECT_EQ(first.count112844, 3);
    EXPECT_LT(first.shows112840, 0);
    EXPECT_LT(first.shows112845, 0);
    EXPECT_EQ(first.canTrigger112835, 1);
    // The last of each group fires its counter: the activated messages come up after their delay.
    EXPECT_EQ(second.count112839, 3);
    EXPECT_EQ(second.count112844, 4);
    EXPECT_GT(second.shows112840, 0);
    EXPECT_GT(second.shows112845, 0);
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error;
}
