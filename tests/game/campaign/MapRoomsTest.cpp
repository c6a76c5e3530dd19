// The planet-map rooms on the game's own file, entered from the title room: a new campaign shows only the
// starting region, owned regions open their neighbours, the map's counters and the defence level follow
// the owned regions, and the Mars map counts its fifteen regions, saves and opens the loadout.
#include "tests/game/harness/GameHarness.h"

#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <map>

namespace {

struct Visit {
    std::map<int32_t, double> on, focus, frame; // by instance id
    double total = -1, unlocked = -1, regions = -1, controlled = -1, defend = -1, loadout = -1, tutorial = -1;
};

struct Tour {
    std::vector<int32_t> script; // the map rooms to enter, each after the set-up of its entry
    std::vector<std::function<void()>> setups;
    std::vector<Visit> visits;
    size_t next = 0;
    int entered = 0, frame = 0;
    bool atTitle = false;
};
Tour* g_tour = nullptr;

void TourFrame()
{
    using namespace kit;
    Tour& t = *g_tour;
    if (++t.frame > 900) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (!t.atTitle) {
        if (room != FrontEnd) return;
        t.atTitle = true;
    }
    if (t.entered == 0) {
        if (t.next >= t.script.size()) {
            g_Process.run.run = false;
            return;
        }
        t.setups[t.next]();
        g_Core.pendingRoom = t.script[t.next];
        t.entered = 1;
        return;
    }
    if (room != t.script[t.next]) return;
    if (++t.entered < 3) return;
    Visit v;
    WITH(obj_Region_Parent)
    {
        v.on[Value(id).Int()] = Value(AM_ON).Real();
        v.focus[Value(id).Int()] = Value(HAS_GP_FOCUS).Real();
        v.frame[Value(id).Int()] = Value(image_index).Real();
    }
    v.total = Value(of(obj_ControlPanel)[header_region_total]).Real();
    v.unlocked = Value(of(obj_ControlPanel)[header_region_unlocked]).Real();
    v.regions = Value(of(obj_Camp_Exit)[total_regions]).Real();
    v.controlled = Value(of(obj_Camp_Exit)[controlled_regions]).Real();
    v.defend = Value(of(obj_ControlPanel)[defend_level]).Real();
    v.loadout = Value(global.LOADOUT_ACCESS).Real();
    v.tutorial = Value(of(obj_ControlPanel)[USE_TUTORIAL]).Real();
    t.visits.push_back(v);
    ++t.next;
    t.entered = 0;
    g_Core.pendingRoom = FrontEnd;
    t.atTitle = false;
}

// A new campaign of the given planet, its tutorial off so that no lesson closes the map.
void NewCampaign(int campaign)
{
    using namespace kit;
    of(obj_ControlPanel)[campaign_current] = campaign;
    WITH(obj_ControlPanel) { event_user(1); }
    of(obj_ControlPanel)[USE_TUTORIAL] = 0;
    global.LOADOUT_ACCESS = 0;
}

std::vector<int32_t> On(const Visit& v)
{
    std::vector<int32_t> ids;
    for (auto [id, on] : v.on)
        if (on > 0.5) ids.push_back(id);
    return ids;
}

} // namespace

class MapRooms : public GameHarness {};

TEST_F(MapRooms, OwnedRegionsOpenTheirNeighboursAndSetTheMapsCounters)
{
    using namespace kit;
    Tour tour;
    tour.script = {rm_Camp_Ceres, rm_Camp_Ceres, rm_Camp_Ceres, rm_Camp_Mars};
    tour.setups = {
        [] { NewCampaign(0); },
        [] {
            NewCampaign(0);
            of(obj_ControlPanel)[region_owned_ceres][2] = 1;
            of(obj_ControlPanel)[header_region_total] = 40; // cleared by the room before the regions count
        },
        [] {
            NewCampaign(0);
            of(obj_ControlPanel)[region_owned_ceres][2] = 1;
            of(obj_ControlPanel)[region_owned_ceres][3] = 1;
        },
        [] { NewCampaign(1); },
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    ASSERT_EQ(tour.visits.size(), 4u) << console.substr(0, 3000);

    // A new campaign: only the starting region, focused and drawn not owned.
    const Visit& fresh = tour.visits[0];
    EXPECT_EQ(On(fresh), std::vector<int32_t>({108394}));
    for (auto [id, focus] : fresh.focus) EXPECT_EQ(focus, id == 108394 ? 1 : 0) << id;
    EXPECT_EQ(fresh.frame.at(108394), 1);
    EXPECT_EQ(fresh.on.size(), 21u);
    EXPECT_EQ(fresh.total, 21);
    EXPECT_EQ(fresh.unlocked, 0);
    EXPECT_EQ(fresh.regions, 21);
    EXPECT_EQ(fresh.controlled, 0);

    // The starting region owned: it and its one neighbour, whatever the counter held before.
    const Visit& first = tour.visits[1];
    EXPECT_EQ(On(first), std::vector<int32_t>({108394, 108395}));
    EXPECT_EQ(first.frame.at(108394), 0);
    EXPECT_EQ(first.frame.at(108395), 1);
    EXPECT_EQ(first.total, 21);
    EXPECT_EQ(first.unlocked, 1);
    EXPECT_EQ(first.defend, 0); // the console's own checks come before the regions count

    // The loadout region owned as well: its room start checks the status with two regions counted, both
    // owned, and opens the loadout.
    const Visit& second = tour.visits[2];
    EXPECT_EQ(On(second), std::vector<int32_t>({108394, 108395, 108396, 108397}));
    EXPECT_EQ(second.defend, 10);
    EXPECT_EQ(second.unlocked, 2);
    EXPECT_EQ(second.loadout, 1);

    // Mars: fifteen regions, the first alone reachable; the loadout opens and the tutorial goes off.
    const Visit& mars = tour.visits[3];
    EXPECT_EQ(mars.on.size(), 15u);
    EXPECT_EQ(On(mars), std::vector<int32_t>({108421}));
    EXPECT_EQ(mars.focus.at(108421), 1);
    EXPECT_EQ(mars.regions, 15);
    EXPECT_EQ(mars.loadout, 1);
    EXPECT_EQ(mars.tutorial, 0);
    EXPECT_NE(console.find("###### Saving Game #######"), std::string::npos);
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}
