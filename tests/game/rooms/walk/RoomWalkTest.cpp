// Every room of the catalogue on the game's own file, entered as the game enters it, run for its steps
// with drawing: the start rooms from the game's own start, every other room from the hangar's launch button
// after a new Ceres campaign on the easy difficulty (the front end's persistent controllers present, the ship
// set up by the hangar's defaults). A runtime error, an error display or a crash fails the room's test with
// the room, the step, and the report's object, event and game function.
#include "tests/game/harness/GameHarness.h"
#include "runner/graphics/GraphicsState.h"

#include <csignal>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "runner/instance/EventDense.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/EventRange.h"
#include "runner/instance/RoomInstances.h"
#include "runner/input/InputState.h"
#include "runner/shell/RunnerGlobals.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/rooms/PlayedInput.h"
#include "tools/gamedata/CatalogueRows.h"
#include "runner/shell/ShellState.h"
#include "runner/core/EventNames.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/ProcessState.h"

namespace {

#ifdef VEXA_WALK_STEPS
constexpr int kWalkSteps = VEXA_WALK_STEPS;
#else
constexpr int kWalkSteps = 1000;
#endif
constexpr int kWalkRoadLimit = 3000; // frames the road to the hangar may take

// The rooms whose entry ends in an error by design, with the function the error must name (none now: the
// empty campaign room rm_CMar_12 has its authored spawn point).
const std::map<std::string, std::string> kWalkEndsInError = {};

struct WalkRoom {
    int32_t index;
    std::string name;
};

void PrintTo(const WalkRoom& room, std::ostream* out) { *out << room.name; }

std::vector<WalkRoom> WalkRooms()
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
    std::vector<WalkRoom> rooms;
    for (size_t i = 0; i < catalogue.rooms.byIndex.size(); ++i)
        if (catalogue.rooms.byIndex[i]) rooms.push_back({int32_t(i), std::string(catalogue.rooms.Cell(*catalogue.rooms.byIndex[i], "name"))});
    return rooms;
}

// The mission rooms: those with a spawn point for the player's ship.
std::vector<WalkRoom> FlightRooms()
{
    assettools::AssetCatalogue loaded = assettools::AssetCatalogue_Load(VEXA_SOURCE_DIR "/game/assets");
    gamedata::Catalogue catalogue = gamedata::Catalogue_Of(loaded);
    std::set<std::string, std::less<>> spawned;
    for (const assettools::AssetRow& row : catalogue.placements->rows)
        if (catalogue.placements->Cell(row, "object") == "obj_Spawn") spawned.emplace(catalogue.placements->Cell(row, "room"));
    std::vector<WalkRoom> rooms;
    for (const WalkRoom& room : WalkRooms())
        if (spawned.count(room.name)) rooms.push_back(room);
    return rooms;
}

struct Walk {
    int32_t target = -1;
    bool fromStart = false;  // a start room: the game's own start leads there
    bool launched = false;   // the hangar's launch button was pressed for the target
    int frame = 0, inRoom = 0, steps = -1; // steps: counted from the target's first frame
    int32_t lastRoom = -1;
    PlayedInput input; // what is held until the frame's end
    bool fly = false; // the second pass: the ship flown in the target by played-in controls
    std::map<int, bool> keysHeld; // the flight's keys down now
    bool fireHeld = false, missileHeld = false;
    int flownSteps = 0, hookVisits = 0; // steps in which the target had a ship, visits to cargo
    std::vector<int32_t> rooms;
    std::string names; // the rooms entered, in order
    std::string firstError; // where the first error line came, with the line
    std::string* console = nullptr;
    int stepLimit = kWalkSteps;       // steps run in the target
    std::vector<uint64_t>* digests = nullptr; // with it, each step's StateDigest
};
Walk* g_walk = nullptr;

void Mix(uint64_t* h, uint64_t v) { *h = (*h ^ v) * 0x100000001b3ull; }
void MixBytes(uint64_t* h, const void* at, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(at);
    for (size_t i = 0; i < size; ++i) Mix(h, bytes[i]);
}

// Every live instance of the room, in the room's order: its id, object, place, motion, picture, depth,
// alarms and every variable slot it holds (numbers by their bits, anything else by its kind: the game
// names some texts after the clock's time, whose digits change even their length from one run to the
// next, and some after the walk's own folder).
uint64_t StateDigest()
{
    uint64_t h = 0xcbf29ce484222325ull;
    const int32_t slots = Instance_SlotCount();
    for (CInstance* instance = RoomList_Active().head; instance; instance = instance->next) {
        if (!instance->IsLive()) continue;
        Mix(&h, uint64_t(instance->id));
        Mix(&h, uint64_t(instance->object_index));
        const float fields[] = {instance->x,           instance->y,           instance->hspeed,
                                instance->vspeed,      instance->image_index, instance->image_speed,
                                instance->image_angle, instance->image_alpha, instance->depth};
        MixBytes(&h, fields, sizeof fields);
        Mix(&h, uint64_t(uint32_t(instance->sprite_index)));
        MixBytes(&h, instance->alarm, sizeof instance->alarm);
        for (int32_t n = 0; n < slots; ++n) {
            const ScriptValue* cell = instance->FindVariableSlot(n);
            if (!cell) continue;
            Mix(&h, uint64_t(n) << 32 | cell->Kind());
            if (cell->Kind() == VALUE_REAL) MixBytes(&h, &cell->real, sizeof cell->real);
            else if (cell->Kind() == VALUE_INT32 || cell->Kind() == VALUE_BOOL) Mix(&h, uint64_t(cell->i32));
            else if (cell->Kind() == VALUE_INT64) Mix(&h, uint64_t(cell->i64));
        }
    }
    return h;
}

// The campaign map: the first region, then its mission pop-up's launch.
void WalkMap(Walk& w)
{
    if (w.inRoom < 10 || w.inRoom % 6 != 0) return;
    if (!PlayedMissionPopUp(w.input)) PlayedFirstRegion(w.input);
}

// The hangar: the target given to the mission selection the map made, then the launch button (until the
// hangar's tutorial lets it through).
void WalkHangar(Walk& w)
{
    using namespace kit;
    if (w.inRoom < 10 || w.inRoom % 10 != 0) return;
    of(obj_Objective_Controller)[selected_mission] = w.target;
    PlayedClick(w.input, 1136, 672);
    w.launched = true;
}

void WalkRoad(Walk& w, int32_t room)
{
    if (w.fromStart) {
        // A start room that no room change leads to is entered from the title room, once the start rooms
        // before it have run.
        if (room == ::assets::FrontEnd && room != w.target && w.inRoom == 2) g_Core.pendingRoom = w.target;
        return;
    }
    if (room == ::assets::FrontEnd) PlayedNewCampaign(w.input, w.inRoom);
    else if (room == ::assets::rm_Cutscene) {
        if (w.inRoom % 10 == 0) PlayedClick(w.input, 640, 360);
    } else if (room == ::assets::rm_Camp_Ceres) WalkMap(w);
    else if (room == ::assets::rm_Main_Screen) WalkHangar(w);
}

// The flight's controls, step by step through a cycle of 160: thrust, a turn one way, thrust again, a turn
// the other way, the guns held over most of the cycle with the aim going round the ship, a missile, the
// cargo let go every 400 steps and a tutorial message's dismissal every 45.
struct FlightControls {
    bool thrust, left, right, release, dismiss, fire, missile;
};

FlightControls FlightAt(int step)
{
    int s = step % 160;
    return {s < 30 || (s >= 80 && s < 100), s >= 30 && s < 45, s >= 100 && s < 115, step % 400 == 399,
            step % 45 == 44, s >= 20 && s < 140, s == 60};
}

// The ship taken just above the nearest cargo not yet carried, so that the hanging hook meets it, as the
// road test takes it to the touch objective: the flight itself rarely finds the cargo.
void FlightHookVisit(Walk& w)
{
    using namespace kit;
    if (!instance_exists(obj_Player) || !instance_exists(obj_Carried_Parent)) return;
    Value ship = instance_find(obj_Player, 0);
    Value cargo = noone;
    WITH(ship) { cargo = instance_nearest(x, y, obj_Carried_Parent); }
    if (cargo == noone || Value(global.carried_object_id) == cargo) return;
    Value cx = of(cargo)[x], cy = of(cargo)[y];
    WITH(ship)
    {
        phy_position_x = cx;
        phy_position_y = cy - 48;
        phy_speed_x = 0;
        phy_speed_y = 0;
    }
    ++w.hookVisits;
}

void FlightKey(Walk& w, int vk, bool down)
{
    bool& held = w.keysHeld[vk];
    if (down && !held) IO_OnKeyDown(vk, false);
    if (!down && held) IO_OnKeyUp(vk);
    held = down;
}

// One step of the flight: the controls of the step pressed or let go as the window would report them, while
// the target room is on (a room the flight leads to, such as the failure screen, runs with nothing held).
void FlightFrame(Walk& w, int32_t room)
{
    using namespace kit;
    bool on = room == w.target && instance_exists(obj_Player);
    FlightControls c = on ? FlightAt(w.steps) : FlightControls{};
    FlightKey(w, vk_up, c.thrust);
    FlightKey(w, vk_left, c.left);
    FlightKey(w, vk_right, c.right);
    FlightKey(w, vk_down, c.release);
    FlightKey(w, vk_space, c.dismiss);
    if (!on) {
        if (w.fireHeld) IO_OnMouseUp(1, w.input.heldX, w.input.heldY), w.fireHeld = false;
        if (w.missileHeld) IO_OnMouseUp(2, w.input.heldX, w.input.heldY), w.missileHeld = false;
        return;
    }
    ++w.flownSteps;
    if (w.steps % 400 == 200) FlightHookVisit(w);
    // The aim: a point going round the ship's place in the view, a degree and a half a step.
    Value ship = instance_find(obj_Player, 0);
    double turn = w.steps * 1.5 * M_PI / 180;
    auto [dx, dy] = PlayedPixel(int32_t(Value(of(ship)[x]).Real() + 200 * std::cos(turn)),
                                int32_t(Value(of(ship)[y]).Real() + 200 * std::sin(turn)));
    IO_OnMouseMove(dx, dy);
    w.input.heldX = dx;
    w.input.heldY = dy;
    if (c.fire && !w.fireHeld) IO_OnMouseDown(1, dx, dy), w.fireHeld = true;
    if (!c.fire && w.fireHeld) IO_OnMouseUp(1, dx, dy), w.fireHeld = false;
    if (c.missile && !w.missileHeld) IO_OnMouseDown(2, dx, dy), w.missileHeld = true;
    if (!c.missile && w.missileHeld) IO_OnMouseUp(2, dx, dy), w.missileHeld = false;
}

void WalkFrame()
{
    Walk& w = *g_walk;
    if (w.digests) w.digests->push_back(StateDigest());
    if (++w.frame == 1) { // the start rooms: those the room order puts up to the title room
        for (int32_t room = Room_First(); room != ROOM_NONE; room = Room_Next(room)) {
            if (room == w.target) w.fromStart = true;
            if (room == ::assets::FrontEnd) break;
        }
    }
    PlayedRelease(w.input);
    int32_t room = Room_CurrentIndex();
    if (room != w.lastRoom) {
        w.rooms.push_back(room);
        w.names += std::string(room >= 0 && Room_GetName(room) ? Room_GetName(room) : "(none)") + " ";
        w.lastRoom = room;
        w.inRoom = 0;
    }
    ++w.inRoom;
    if (w.steps < 0 && room == w.target && (w.fromStart || w.launched)) {
        w.steps = 0;
        g_Graphics.drawEventsEnabled = true;
    }
    if (w.steps >= 0) {
        if (w.fly) FlightFrame(w, room);
        if (++w.steps >= w.stepLimit) g_Process.run.run = false;
        return;
    }
    if (w.frame > kWalkRoadLimit) g_Process.run.run = false;
    // The road to the hangar is walked without drawing but in the cutscene, whose draw moves it on (the
    // road's rooms are drawn in their own walks): most of a step's cost is the software renderer's.
    g_Graphics.drawEventsEnabled = w.fromStart || room == ::assets::rm_Cutscene;
    WalkRoad(w, room);
}

std::string WalkWhere()
{
    std::string where = "room ";
    int32_t room = Room_CurrentIndex();
    where += room >= 0 && Room_GetName(room) ? Room_GetName(room) : "(none)";
    where += g_walk && g_walk->steps >= 0 ? ", step " + std::to_string(g_walk->steps + 1) + " of the target"
                                          : ", frame " + std::to_string(g_walk ? g_walk->frame + 1 : 0) + " of the road";
    const char* object = Names_Object(g_Core.execution.objectIndex);
    where += std::string(", object ") + (object ? object : "(none)");
    where += std::string(", event ") + Event_Name(g_Core.execution.eventType, g_Core.execution.eventNumber);
    where += std::string(", function ") + (g_Core.execution.codeName ? g_Core.execution.codeName.Get() : "(none)");
    return where;
}

void WalkListen(const char* text, void* self)
{
    std::string& console = *static_cast<std::string*>(self);
    console += text;
    if (g_walk && g_walk->firstError.empty() && strstr(text, "ERROR!!!"))
        g_walk->firstError = WalkWhere() + "\n" + text;
}

#ifndef VEXA_SANITIZE
// A crash prints where the walk was before the process ends (the sanitizers print their own report).
void WalkCrash(int signal)
{
    std::string where = "crashed (signal " + std::to_string(signal) + ") in " + WalkWhere() + "\n";
    fputs(where.c_str(), stderr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

} // namespace

class RoomWalk : public GameHarness, public ::testing::WithParamInterface<WalkRoom> {
protected:
    // The room entered and run for its steps; with `fly`, the ship flown there by played-in controls. Gives
    // the steps in which the target had a ship to fly. With `digests`, the walk runs `steps` steps in the
    // target and keeps each frame's StateDigest there.
    int WalkTo(const WalkRoom& param, bool fly, std::vector<uint64_t>* digests = nullptr, int steps = kWalkSteps);
};

int RoomWalk::WalkTo(const WalkRoom& param, bool fly, std::vector<uint64_t>* digests, int steps)
{
    Walk walk;
    walk.target = param.index;
    walk.fly = fly;
    walk.digests = digests;
    walk.stepLimit = steps;
    // The start rooms: those the room order puts up to the title room.
    // The walk looks for errors, not pixels: drawn without the fill (the harness's Drawing()).
    walk.console = &console;
    g_walk = &walk;
    Console_SetListenerTestSeam(WalkListen, &console);
#ifndef VEXA_SANITIZE
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL}) std::signal(signal, WalkCrash);
#endif
    Drawing();
    g_MainLoopTestSeam.frameEnd = WalkFrame;
    g_Graphics.drawEventsEnabled = true;
    int code = RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_Graphics.drawEventsEnabled = true;
#ifndef VEXA_SANITIZE
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL}) std::signal(signal, SIG_DFL);
#endif
    g_walk = nullptr;
    const std::string& names = walk.names;
    if (auto ends = kWalkEndsInError.find(param.name); ends != kWalkEndsInError.end()) {
        EXPECT_NE(console.find("Starting level: " + param.name), std::string::npos) << param.name << " was not entered";
        EXPECT_NE(walk.firstError.find(ends->second), std::string::npos)
            << param.name << ": its error does not name " << ends->second << "\n" << walk.firstError;
        return walk.flownSteps;
    }
    EXPECT_EQ(code, 0) << param.name << ": the game ended with " << code << "\n" << walk.firstError;
    EXPECT_EQ(walk.firstError, "") << param.name << " (rooms: " << names << ")";
    EXPECT_EQ(walk.steps, steps) << param.name << " was not reached or not run through (rooms: " << names << ")\n"
                                      << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    return walk.flownSteps;
}

TEST_P(RoomWalk, RunsEnteredAsTheGameEntersIt)
{
    WalkTo(GetParam(), false);
}

// The second pass: each mission room flown with the ship's controls played in for the same steps.
class RoomFlight : public RoomWalk {};

TEST_P(RoomFlight, FliesWithPlayedInControls)
{
    const WalkRoom& param = GetParam();
#ifdef VEXA_SANITIZE
    // The sanitizer build's 50 steps are mostly the first pass's road and entry again, at about 10 s a room.
    GTEST_SKIP() << "flown in the optimised build only";
#endif
    EXPECT_GT(WalkTo(param, true), 0) << param.name << ": no ship was there to fly";
}

// The event passes run compiled handlers through their loop forms, and the step handlers that have dense
// forms over their objects' dense blocks; the same walk with every handler called once an instance (and no
// dense block used) must leave every instance in the same state after every frame. The road and a few steps
// of flight in the rooms that re-plan most (the spawners' movers), a start room and one of each campaign's;
// built with VEXA_DISPATCH_ALL_ROOMS, every room of the walk. The looped walk runs with the range checks on:
// no handler may leave the event state changed without moving the event epoch.
class RoomDispatch : public RoomWalk {
protected:
    std::vector<uint64_t> WalkInChild(const WalkRoom& param, bool loopForms, int steps);
};

// The walk in a child process of its own with a save area of its own, so that each walk starts from the same
// state (the runner's handle counters go on from one run to the next in one process, and handles are kept
// in variables): its frames' digests, or an empty list when the walk failed (the child has printed why).
std::vector<uint64_t> RoomDispatch::WalkInChild(const WalkRoom& param, bool loopForms, int steps)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        // A save area of its own: the other walk's saves and settings would change what this one finds.
        harness::CloseRun(dir);
        dir += loopForms ? "-looped" : "-single"; // of one length: the game keeps paths in its variables
        harness::OpenRun(dir, console);
        Event_SetLoopFormsTestSeam(loopForms);
        Event_SetDenseFormsTestSeam(loopForms);
        EventRange_SetChecksTestSeam(loopForms);
        std::vector<uint64_t> digests;
        const uint64_t denseBefore = EventDense_RowsTaken();
        WalkTo(param, true, &digests, steps);
        EXPECT_EQ(EventRange_CheckMisses(), 0u) << param.name << ": handlers left the event state changed past its epoch";
        if (loopForms)
            std::printf("%s: the dense forms took %llu rows\n", param.name.c_str(),
                        static_cast<unsigned long long>(EventDense_RowsTaken() - denseBefore));
        const bool ok = !::testing::Test::HasFailure();
        const size_t bytes = ok ? digests.size() * sizeof(uint64_t) : 0;
        for (size_t at = 0; at < bytes;) {
            const ssize_t wrote = write(pipeEnds[1], reinterpret_cast<const char*>(digests.data()) + at, bytes - at);
            if (wrote <= 0) break;
            at += size_t(wrote);
        }
        harness::CloseRun(dir);
        fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::vector<uint64_t> digests;
    uint64_t digest;
    size_t have = 0;
    for (;;) {
        const ssize_t got = read(pipeEnds[0], reinterpret_cast<char*>(&digest) + have, sizeof digest - have);
        if (got <= 0) break;
        have += size_t(got);
        if (have == sizeof digest) digests.push_back(digest), have = 0;
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << param.name << ": the walk failed";
    return digests;
}

TEST_P(RoomDispatch, LeavesTheSameInstancesEitherWay)
{
    const WalkRoom& param = GetParam();
#ifdef VEXA_SANITIZE
    constexpr int kSteps = 10;
#else
    constexpr int kSteps = 60;
#endif
    const std::vector<uint64_t> looped = WalkInChild(param, true, kSteps);
    const std::vector<uint64_t> single = WalkInChild(param, false, kSteps);
    ASSERT_FALSE(looped.empty());
    ASSERT_EQ(looped.size(), single.size()) << param.name << ": the two walks ran different frame counts";
    for (size_t f = 0; f < looped.size(); ++f)
        ASSERT_EQ(looped[f], single[f]) << param.name << ": instances differ after frame " << f + 1;
}

std::vector<WalkRoom> DispatchRooms()
{
#ifdef VEXA_DISPATCH_ALL_ROOMS
    return WalkRooms();
#else
    const std::set<std::string, std::less<>> chosen = {"rm_Cer_3_c_old", "rm_Cer_4_b", "rm_Cer_3_c", "FrontEnd",
                                                       "rm_Mar_2_a"};
    std::vector<WalkRoom> rooms;
    for (const WalkRoom& room : WalkRooms())
        if (chosen.count(room.name)) rooms.push_back(room);
    return rooms;
#endif
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWalk, ::testing::ValuesIn(WalkRooms()),
                         [](const ::testing::TestParamInfo<WalkRoom>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Flights, RoomFlight, ::testing::ValuesIn(FlightRooms()),
                         [](const ::testing::TestParamInfo<WalkRoom>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Dispatch, RoomDispatch, ::testing::ValuesIn(DispatchRooms()),
                         [](const ::testing::TestParamInfo<WalkRoom>& info) { return info.param.name; });
