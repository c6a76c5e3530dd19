// The Phobos and Mars campaign rooms on the game's own file, each entered once: its room code logs its own
// name, sets the stage banner, the victory check, the speed cap and the radar before the Room Start events
// (the radar copies the panel's values when it is made there), and its placed instances' queues and lists
// hold the ids their codes appended, in order, on the instances of the room's real objects, and their fields
// the values the codes set.
#include "tests/game/harness/GameHarness.h"
#include "tests/game/rooms/RoomReaders.h"

#include "runner/instance/RoomInstances.h"
#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/rooms/CampaignRoomCodes.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

struct CampaignVisit {
    int32_t room = -1;
    std::string name;
    std::map<std::string, double> values;
    std::vector<std::string> wiring; // a queue or list that differs from its code's appends, or its instance missing
    int wired = 0;                   // queues and lists read
    std::vector<std::string> settings; // a field that no longer holds what its code set
    int fields = 0;                    // fields read
};

struct CampaignTour {
    std::vector<int32_t> rooms; // to enter, in order
    std::vector<CampaignVisit> visits;
    size_t next = 0;
    int frame = 0;
    bool started = false;
    bool noController = false; // the controller's global set to noone as each room is asked for
    bool noSpawnPoint = false; // the objective controller (the spawn point's holder) destroyed as each room is asked for
    double controller = -4;    // the controller's id, kept meanwhile
};
CampaignTour* g_campaign = nullptr;

std::vector<double> CampaignRead(const kit::Value& structure, bool queue)
{
    return queue ? RoomQueue(structure) : RoomList(structure);
}

std::string CampaignIds(const std::vector<double>& ids)
{
    std::string text;
    for (double id : ids) text += (text.empty() ? "" : ",") + std::to_string(static_cast<int64_t>(id));
    return "[" + text + "]";
}

// A field of a placed instance by its name, one no test file declares; -12345 when the instance is gone.
double CampaignField(int32_t id, const char* field)
{
    CInstance* instance = Instance_FindById(id);
    if (!instance) return -12345;
    return kit::Value::Copy(instance->GetVariableRef(kit::SlotOfName(field))).Real();
}

CampaignVisit CampaignReadRoom(int32_t room)
{
    using namespace kit;
    CampaignVisit v;
    v.room = room;
    v.values["stage_num"] = Value(of(obj_ControlPanel)[stage_num]).Real();
    v.values["radar_image"] = Value(of(obj_ControlPanel)[radar_image]).Real();
    v.values["radar_div"] = Value(of(obj_ControlPanel)[radar_div]).Real();
    v.values["offset_x"] = Value(of(obj_ControlPanel)[offset_x]).Real();
    v.values["offset_y"] = Value(of(obj_ControlPanel)[offset_y]).Real();
    v.values["radars"] = instance_number(obj_Radar).Real();
    if (instance_exists(obj_Radar)) {
        v.values["radar radar_image"] = Value(of(obj_Radar)[radar_image]).Real();
        v.values["radar radar_div"] = Value(of(obj_Radar)[radar_div]).Real();
        v.values["radar offset_x"] = Value(of(obj_Radar)[offset_x]).Real();
        v.values["radar offset_y"] = Value(of(obj_Radar)[offset_y]).Real();
    }
    v.values["victory_Check"] = Value(of(global.objective_controller)[victory_Check]).Real();
    v.values["last_room"] = Value(of(global.objective_controller)[last_room]).Real();
    if (room == rm_CPho_4) {
        // Two droppers' partner delays from the room speed times 2.5 and 2; one without a code keeps the room
        // speed its Create read.
        for (int32_t dropper : {121058, 121070, 121038})
            v.values["partner_time " + std::to_string(dropper)] = CampaignField(dropper, "partner_time");
    }
    // A defend area with no link to another (a room of one area has none to link to): a mover that patrols
    // on from it reads no next area.
    int unlinked = 0;
    if (instance_number(obj_Ai_Defend_Area).Int() > 1)
        WITH(obj_Ai_Defend_Area) { unlinked += ds_list_size(link_list).Int() == 0 ? 1 : 0; }
    v.values["unlinked defend areas"] = unlinked;
    v.values["velocity_Limit"] = Value(of(obj_Player_Info)[velocity_Limit]).Real();
    v.values["ship"] = instance_exists(global.new_player) ? 1 : 0;
    if (instance_exists(global.new_player)) v.values["ship velocity_Limit"] = Value(of(global.new_player)[velocity_Limit]).Real();
    std::string name = Value(room_get_name(room)).Text();
    v.name = name;
    for (const auto& row : campaign_rooms::Codes()) {
        if (name != row.room) continue;
        std::map<std::string, std::pair<bool, std::vector<double>>> appended;
        for (const auto& s : row.statements) {
            if (s.op == campaign_rooms::Op::Enqueue) appended[s.field].first = true;
            if (s.op == campaign_rooms::Op::Enqueue || s.op == campaign_rooms::Op::ListAdd)
                appended[s.field].second.push_back(s.number);
        }
        std::string where = std::to_string(row.instance) + " " + row.object;
        CInstance* placed = Instance_FindById(row.instance);
        bool scripted = false;
        for (const auto& s : row.statements) scripted = scripted || s.op == campaign_rooms::Op::Call;
        for (const auto& s : row.statements) {
            if (!placed || scripted) break;
            if (s.op != campaign_rooms::Op::Set && s.op != campaign_rooms::Op::Text && s.op != campaign_rooms::Op::RoomSpeedTimes) continue;
            Value got = Value::Copy(placed->GetVariableRef(SlotOfName(s.field)));
            ++v.fields;
            if (std::string(s.field) == "dock_target") {
                // A pod's Room Start takes the dock point nearest its start point instead.
                CInstance* dock = Instance_FindById(got.Int());
                if (!dock || dock->object_index != obj_Dock_Point) v.settings.push_back(where + " dock_target " + got.Text());
                continue;
            }
            bool same = s.op == campaign_rooms::Op::Text ? got.IsString() && got.Text() == s.text
                        : !got.IsString() && got.Real() == (s.op == campaign_rooms::Op::Set ? s.number : s.number * 30);
            if (!same) v.settings.push_back(where + " " + s.field + " " + got.Text());
        }
        if (appended.empty()) continue;
        if (!instance_exists(row.instance)) {
            v.wiring.push_back(where + " missing");
            continue;
        }
        for (const auto& [field, want] : appended) {
            Value structure = field == "target"        ? Value(of(row.instance)[target])
                              : field == "target_list" ? Value(of(row.instance)[target_list])
                                                       : Value(of(row.instance)[target_id]);
            std::vector<double> got = CampaignRead(structure, want.first);
            ++v.wired;
            if (got != want.second) v.wiring.push_back(where + " " + field + " " + CampaignIds(got) + " not " + CampaignIds(want.second));
        }
    }
    return v;
}

// A value read on the visit, or -12345 when it could not be read (its instance missing).
double CampaignValue(const CampaignVisit& visit, const std::string& field)
{
    auto found = visit.values.find(field);
    return found == visit.values.end() ? -12345 : found->second;
}

void CampaignFrame()
{
    using namespace kit;
    CampaignTour& t = *g_campaign;
    if (++t.frame > 1200 || t.next >= t.rooms.size()) {
        g_Process.run.run = false;
        return;
    }
    int32_t room = Room_CurrentIndex();
    if (!t.started) {
        if (room != FrontEnd) return;
        t.started = true;
    }
    int32_t want = t.rooms[t.next];
    if (room != want) {
        global.HUD_CREATE = 1; // as the mission briefing leaves it
        if (t.noController && Value(global.objective_controller).Real() != noone) {
            t.controller = Value(global.objective_controller).Real();
            global.objective_controller = noone;
        }
        if (t.noSpawnPoint) WITH(obj_Objective_Controller) { instance_destroy(); }
        g_Core.pendingRoom = want;
        return;
    }
    if (t.noController) global.objective_controller = t.controller;
    t.visits.push_back(CampaignReadRoom(room));
    ++t.next;
    if (t.next < t.rooms.size()) {
        global.HUD_CREATE = 1;
        g_Core.pendingRoom = t.rooms[t.next];
    }
}

} // namespace

class CampaignRooms : public GameHarness {};

TEST_F(CampaignRooms, EachRoomRunsTheCampaignBodyUnderItsOwnNameAndHoldsItsCodesWiring)
{
    using namespace kit;
    CampaignTour tour;
    tour.rooms = {rm_CPho_1, rm_CPho_2, rm_CPho_3, rm_CPho_4, rm_CPho_5, rm_CPho_6, rm_CPho_7,
                  rm_CPho_8, rm_CMar_1, rm_CMar_2, rm_CMar_3, rm_CMar_4, rm_CMar_5, rm_CMar_6,
                  rm_CMar_7, rm_CMar_8, rm_CMar_9, rm_CMar_10, rm_CMar_11, rm_CMar_12};
    g_campaign = &tour;
    g_MainLoopTestSeam.frameEnd = CampaignFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_campaign = nullptr;
    ASSERT_EQ(tour.visits.size(), tour.rooms.size()) << console.substr(0, 4000);

    const std::map<std::string, double> expected = {
        {"stage_num", 1},          {"radar_image", 843},     {"radar_div", 25},       {"offset_x", 9},
        {"offset_y", 0},           {"radars", 1},            {"radar radar_image", 843}, {"radar radar_div", 25},
        {"radar offset_x", 9},     {"radar offset_y", 0},    {"victory_Check", 1},    {"last_room", 1},
        {"velocity_Limit", 190},   {"ship", 1},              {"unlinked defend areas", 0}};
    int wired = 0, fields = 0;
    for (size_t n = 0; n < tour.visits.size(); ++n) {
        const CampaignVisit& visit = tour.visits[n];
        const std::string& name = visit.name;
        SCOPED_TRACE(name);
        EXPECT_EQ(visit.room, tour.rooms[n]);
        for (const auto& [field, value] : expected) EXPECT_EQ(CampaignValue(visit, field), value) << field;
        EXPECT_EQ(visit.wiring, std::vector<std::string>{});
        EXPECT_EQ(visit.settings, std::vector<std::string>{});
        wired += visit.wired;
        fields += visit.fields;
        // One line per entry, the room's own name after the text.
        std::string line = "Starting level: " + name + "\n";
        size_t at = console.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos) {
            EXPECT_EQ(console.find(line, at + 1), std::string::npos) << line;
        }
    }
    EXPECT_EQ(spr_Radar_E2M4a, 843);
    // In the first room the start line comes before the ship that setup_Level makes (its Create logs its
    // waypoint) and before the laser trip's Room Start logs where it draws its beam.
    size_t start = console.find("Starting level: rm_CPho_1\n");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(console.find("draw laser ligtht at:"), console.find("draw laser ligtht at:", start));
    EXPECT_NE(console.find("draw laser ligtht at:", start), std::string::npos);
    EXPECT_NE(console.find("Player starting waypoint id:", start), std::string::npos);
    EXPECT_LT(console.find("Player starting waypoint id:", start), console.find("draw laser ligtht at:", start));
    // The first mission room's ship was made before the cap was set: it keeps the profile's old value,
    // while the later rooms' ships take the 190 the first room left.
    EXPECT_EQ(CampaignValue(tour.visits[0], "ship velocity_Limit"), 220);
    EXPECT_EQ(CampaignValue(tour.visits[1], "ship velocity_Limit"), 190);
    EXPECT_GT(wired, 300);
    EXPECT_GT(fields, 600);
    const CampaignVisit& rockfall = tour.visits[3];
    EXPECT_EQ(CampaignValue(rockfall, "partner_time 121058"), 75);
    EXPECT_EQ(CampaignValue(rockfall, "partner_time 121070"), 60);
    EXPECT_EQ(CampaignValue(rockfall, "partner_time 121038"), 30);
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}

TEST_F(CampaignRooms, AnErrorInTheSharedBodyNamesTheRoomItRunsFor)
{
    using namespace kit;
    CampaignTour tour;
    // Without the objective controller the room's spawn point is known to none: the level set-up's ship has
    // no position and the body stops there, under the room's own name.
    tour.rooms = {rm_CMar_12};
    tour.noSpawnPoint = true;
    g_campaign = &tour;
    g_MainLoopTestSeam.frameEnd = CampaignFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_campaign = nullptr;
    EXPECT_TRUE(tour.visits.empty());
    size_t start = console.find("Starting level: rm_CMar_12\n");
    ASSERT_NE(start, std::string::npos) << console.substr(0, 4000);
    for (const char* line : {"at rux_Room_rm_CMar_12_Create\n", "called from - rux_Script_setup_Level",
                             "called from - rux_Room_rm_CMar_12_Create"})
        EXPECT_NE(console.find(line, start), std::string::npos) << line << console.substr(start, 2000);
    for (const char* other : {"rux_Room_rm_CPho_1_Create", "rux_Room_rm_CMar_1_Create"})
        EXPECT_EQ(console.find(other), std::string::npos) << other;
}

// With the controller's global naming no instance, the with-block over it passes nothing and the body goes
// on: the controller keeps the victory check the title room switched off, and the speed cap and the radar
// are set.
TEST_F(CampaignRooms, WithNoObjectiveControllerTheBodySkipsItsSettingsAndGoesOn)
{
    using namespace kit;
    CampaignTour tour;
    tour.rooms = {rm_CPho_2};
    tour.noController = true;
    g_campaign = &tour;
    g_MainLoopTestSeam.frameEnd = CampaignFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_campaign = nullptr;
    ASSERT_EQ(tour.visits.size(), 1u) << console.substr(0, 4000);
    const CampaignVisit& visit = tour.visits[0];
    EXPECT_EQ(CampaignValue(visit, "victory_Check"), 0);
    EXPECT_EQ(CampaignValue(visit, "last_room"), 0);
    EXPECT_EQ(CampaignValue(visit, "velocity_Limit"), 190);
    EXPECT_EQ(CampaignValue(visit, "radar radar_image"), 843);
    EXPECT_EQ(CampaignValue(visit, "stage_num"), 1);
    EXPECT_NE(console.find("Starting level: rm_CPho_2\n"), std::string::npos);
}

namespace {

// The Mars map's regions (108421 obj_Reg_Mar_1 to 108435 obj_Reg_Mar_15) and the ids each one's ownership
// opens, read once on the map.
struct MarsMapRead {
    bool read = false, started = false;
    int frame = 0;
    std::map<int64_t, std::vector<double>> opens;
};
MarsMapRead* g_marsMap = nullptr;

void MarsMapFrame()
{
    using namespace kit;
    MarsMapRead& m = *g_marsMap;
    if (++m.frame > 600 || m.read) {
        g_Process.run.run = false;
        return;
    }
    int32_t room = Room_CurrentIndex();
    if (!m.started) {
        m.started = room == FrontEnd;
        return;
    }
    if (room != rm_Camp_Mars) {
        g_Core.pendingRoom = rm_Camp_Mars;
        return;
    }
    for (int64_t id = 108421; id <= 108435; ++id)
        if (instance_exists(id)) m.opens[id] = CampaignRead(of(id)[target_list], true);
    m.read = true;
}

} // namespace

// As the map is placed, no region opens Mar_6 (108426), and only Mar_6 opens the regions after it: from the
// first region only Mar_1 to Mar_5 can ever be reached, so the Mars campaign cannot be finished. Kept as
// the map gives it.
TEST_F(CampaignRooms, NoMarsRegionOpensTheSixthSoTheMarsCampaignStopsAtTheFifth)
{
    MarsMapRead map;
    g_marsMap = &map;
    g_MainLoopTestSeam.frameEnd = MarsMapFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_marsMap = nullptr;
    ASSERT_TRUE(map.read) << console.substr(0, 3000);
    ASSERT_EQ(map.opens.size(), 15u);
    std::set<int64_t> reached = {108421}, next = {108421};
    while (!next.empty()) {
        std::set<int64_t> more;
        for (int64_t id : next)
            for (double opened : map.opens[id])
                if (reached.insert(static_cast<int64_t>(opened)).second) more.insert(static_cast<int64_t>(opened));
        next = more;
    }
    EXPECT_EQ(reached, (std::set<int64_t>{108421, 108422, 108423, 108424, 108425}));
    for (const auto& [id, opens] : map.opens)
        EXPECT_EQ(std::count(opens.begin(), opens.end(), 108426.0), 0) << id;
    EXPECT_EQ(map.opens[108426], (std::vector<double>{108424, 108425, 108427, 108428}));
}
