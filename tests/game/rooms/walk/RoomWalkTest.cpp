// Every room of the catalogue on the game's own file, entered as the game enters it, run for its steps
// with drawing: the start rooms from the game's own start, every other room from the hangar's launch button
// after a new Ceres campaign on the easy difficulty (the front end's persistent controllers present, the ship
// set up by the hangar's defaults). A runtime error, an error display or a crash fails the room's test with
// the room, the step, and the report's object, event and game function.
#include "tests/game/harness/GameHarness.h"

#include <csignal>
#include <cstdio>
#include <cstring>

#include "runner/instance/input/IOState.h"
#include "runner/shell/RunnerGlobals.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/rooms/PlayedInput.h"
#include "tools/gamedata/CatalogueRows.h"

namespace {

#ifdef VEXA_WALK_STEPS
constexpr int kWalkSteps = VEXA_WALK_STEPS;
#else
constexpr int kWalkSteps = 1000;
#endif
constexpr int kWalkRoadLimit = 3000; // frames the road to the hangar may take

// The rooms the walk leaves out, with the reason each still fails or cannot be entered.
const std::map<std::string, std::string> kWalkLeftOut = {
    {"rm_CMar_12", "no placed instances and no spawn point: its room code stops in the level set-up, and no map "
                   "region leads there"},
    // The marines' carrier has no sprite, mask or body in the catalogue (its row gives none), and the
    // carried objects' Draw draws the instance's sprite: the room ends at its first draw.
    {"rm_Cer_5_a", "obj_Marine_APC has no sprite: obj_Carried_Parent's Draw fails on it"},
    {"rm_Cer_12_f", "obj_Marine_APC has no sprite: obj_Carried_Parent's Draw fails on it"},
    {"rm_CPho_1", "obj_Marine_APC has no sprite: obj_Carried_Parent's Draw fails on it"},
};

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

struct Walk {
    int32_t target = -1;
    bool fromStart = false;  // a start room: the game's own start leads there
    bool launched = false;   // the hangar's launch button was pressed for the target
    int frame = 0, inRoom = 0, steps = -1; // steps: counted from the target's first frame
    int32_t lastRoom = -1;
    PlayedInput input; // what is held until the frame's end
    std::vector<int32_t> rooms;
    std::string names; // the rooms entered, in order
    std::string firstError; // where the first error line came, with the line
    std::string* console = nullptr;
};
Walk* g_walk = nullptr;

// The title's confirm, then down the menu chain: a new campaign, the first (easy) difficulty, the first
// save slot and the first campaign.
void WalkTitle(Walk& w)
{
    using namespace kit;
    if (w.inRoom == 10) PlayedClick(w.input, 640, 360);
    if (w.inRoom < 16 || w.inRoom % 4 != 0) return;
    for (int32_t object : {obj_Menu_Save_Slot_Select, obj_Menu_Difficulty, obj_Menu_Campaign_Select})
        if (PlayedMenuOn(object) != noone) return PlayedKey(w.input, vk_enter);
    Value main = PlayedMenuOn(obj_Main_Menu);
    if (main == noone) return;
    PlayedKey(w.input, Value(of(main)[selected]).Real() + Value(of(main)[menu_offset]).Real() == 1 ? vk_enter : vk_down);
}

// The campaign map: the first region, then its mission pop-up's launch.
void WalkMap(Walk& w)
{
    using namespace kit;
    if (w.inRoom < 10 || w.inRoom % 6 != 0) return;
    if (instance_exists(obj_Campaign_Message_Mission)) {
        Value popUp = instance_find(obj_Campaign_Message_Mission, 0);
        PlayedClick(w.input, (Value(of(popUp)[miss_x1]).Int() + Value(of(popUp)[miss_x2]).Int()) / 2,
                  (Value(of(popUp)[miss_y1]).Int() + Value(of(popUp)[miss_y2]).Int()) / 2);
        return;
    }
    if (instance_exists(108394)) PlayedClick(w.input, Value(of(108394)[x]).Int(), Value(of(108394)[y]).Int());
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
        if (room == ::assets::FrontEnd && room != w.target && w.inRoom == 2) g_PendingRoom = w.target;
        return;
    }
    if (room == ::assets::FrontEnd) WalkTitle(w);
    else if (room == ::assets::rm_Cutscene) {
        if (w.inRoom % 10 == 0) PlayedClick(w.input, 640, 360);
    } else if (room == ::assets::rm_Camp_Ceres) WalkMap(w);
    else if (room == ::assets::rm_Main_Screen) WalkHangar(w);
}

void WalkFrame()
{
    Walk& w = *g_walk;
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
        g_RunnerGlobals.drawEventEnabled = true;
    }
    if (w.steps >= 0) {
        if (++w.steps >= kWalkSteps) g_Runner.run = false;
        return;
    }
    if (w.frame > kWalkRoadLimit) g_Runner.run = false;
    // The road to the hangar is walked without drawing but in the cutscene, whose draw moves it on (the
    // road's rooms are drawn in their own walks): most of a step's cost is the software renderer's.
    g_RunnerGlobals.drawEventEnabled = w.fromStart || room == ::assets::rm_Cutscene;
    WalkRoad(w, room);
}

std::string WalkWhere()
{
    std::string where = "room ";
    int32_t room = Room_CurrentIndex();
    where += room >= 0 && Room_GetName(room) ? Room_GetName(room) : "(none)";
    where += g_walk && g_walk->steps >= 0 ? ", step " + std::to_string(g_walk->steps + 1) + " of the target"
                                          : ", frame " + std::to_string(g_walk ? g_walk->frame + 1 : 0) + " of the road";
    const ErrorNameLookups& names = g_CoreUpCalls.errorNames;
    const char* object = names.objectName ? names.objectName(g_Execution.objectIndex) : nullptr;
    where += std::string(", object ") + (object ? object : "(none)");
    if (names.eventDisplayName) where += ", event " + names.eventDisplayName(g_Execution.eventType, g_Execution.eventNumber);
    where += std::string(", function ") + (g_Execution.codeName ? g_Execution.codeName : "(none)");
    return where;
}

void WalkListen(const char* text, void* self)
{
    std::string& console = *static_cast<std::string*>(self);
    console += text;
    if (g_walk && g_walk->firstError.empty() && strstr(text, "ERROR!!!"))
        g_walk->firstError = WalkWhere() + "\n" + text;
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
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

class RoomWalk : public GameHarness, public ::testing::WithParamInterface<WalkRoom> {};

TEST_P(RoomWalk, RunsEnteredAsTheGameEntersIt)
{
    const WalkRoom& param = GetParam();
    if (auto out = kWalkLeftOut.find(param.name); out != kWalkLeftOut.end()) GTEST_SKIP() << out->second;
    Walk walk;
    walk.target = param.index;
    // The start rooms: those the room order puts up to the title room.
    // ctest runs the rooms side by side: the software renderer's own threads would only add their cost.
    setenv("LP_NUM_THREADS", "0", 0);
    // The walk looks for errors, not pixels: every draw call still goes through the driver, which skips
    // only the fill, nine tenths of a drawn step's cost (LP_NO_RAST=0 fills).
    setenv("LP_NO_RAST", "1", 0);
    walk.console = &console;
    g_walk = &walk;
    Console_SetListenerTestSeam(WalkListen, &console);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL}) std::signal(signal, WalkCrash);
#endif
    Drawing();
    g_MainLoopTestSeam.frameEnd = WalkFrame;
    g_RunnerGlobals.drawEventEnabled = true;
    int code = RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_RunnerGlobals.drawEventEnabled = true;
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL}) std::signal(signal, SIG_DFL);
#endif
    g_walk = nullptr;
    const std::string& names = walk.names;
    EXPECT_EQ(code, 0) << param.name << ": the game ended with " << code << "\n" << walk.firstError;
    EXPECT_EQ(walk.firstError, "") << param.name << " (rooms: " << names << ")";
    EXPECT_EQ(walk.steps, kWalkSteps) << param.name << " was not reached or not run through (rooms: " << names << ")\n"
                                      << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWalk, ::testing::ValuesIn(WalkRooms()),
                         [](const ::testing::TestParamInfo<WalkRoom>& info) { return info.param.name; });
