// The AI mover spawner and its hatch: releases in burst and normal mode into formation slots, the slot
// search, the reachability check, and the hatch that links to the nearest spawner as the room starts,
// opens for each release and switches its spawner off when it is shot to pieces.
#include "tests/game/aiunits/AiUnitRoom.h"

#include <vector>

namespace {

class Spawner : public AiUnitRoom {
protected:
    void SetUp() override
    {
        AiUnitRoom::SetUp();
        RoomSpeed(30);
    }
    // Inside the Create: a spawner of plain movers at (500, 500) with its spawn area.
    static Value MakeSpawner(int limit, int burst, int slot)
    {
        instance_create(600, 500, obj_Ai_Spawn_Area);
        Value spawner = instance_create(500, 500, obj_Ai_Mover_Spawner);
        of(spawner)[spawn_obj] = obj_Ai_Mover_Mk2;
        of(spawner)[spawn_limit] = limit;
        of(spawner)[SPAWN_BURST] = burst;
        of(spawner)[start_slot] = slot;
        return spawner;
    }
    // Inside a Step: every unit the spawner has listed, noted once with the frame it appeared in.
    struct Release {
        int frame;
        double slot, state, shield;
    };
    static void NoteReleases(const Value& spawner, int frame, std::vector<Release>& releases, std::vector<double>& seen)
    {
        Value list = of(spawner)[spawn_list];
        for (Value i = 0; i < ds_list_size(list); i += 1) {
            Value unit = ds_list_find_value(list, i);
            if (std::find(seen.begin(), seen.end(), unit.Real()) != seen.end()) continue;
            seen.push_back(unit.Real());
            releases.push_back({frame, Of(unit, form_pos), Of(unit, STATE), Of(unit, HAS_SHIELD)});
        }
    }
};

// Limit 2 in burst mode from slot 4: one unit on the trigger, one a second later, and none a second after
// that, as two are alive; the burst's count came from the limit at room start.
TEST_F(Spawner, ABurstReleasesItsLimitASecondApartThenStops)
{
    Value spawner;
    int frame = 0;
    double burstCount = -1, burstAfter = -1;
    std::vector<Release> releases;
    std::vector<double> seen;
    OnCreate([&] {
        Units(2900, 2900);
        Area(900, 500);
        spawner = MakeSpawner(2, 1, 4);
        of(spawner)[POD_SHIELD] = 1;
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) {
            burstCount = Of(spawner, spawn_burst_count);
            of(spawner)[kit::vars::alarm][10] = 1; // the trigger: fires in step 2
        }
        NoteReleases(spawner, frame, releases, seen);
        if (frame == 100) burstAfter = Of(spawner, SPAWN_BURST);
    });
    EXPECT_EQ(RunRoom(100), 0) << console;
    EXPECT_EQ(burstCount, 2);
    ASSERT_EQ(releases.size(), 2u) << console;
    EXPECT_EQ(releases[0].frame, 2);
    EXPECT_EQ(releases[1].frame, 32);
    EXPECT_EQ(releases[0].slot, 4);
    EXPECT_EQ(releases[1].slot, 5);
    EXPECT_EQ(releases[0].shield, 1);
    EXPECT_EQ(burstAfter, 0);
}

// Normal mode keeps at most the limit alive: a trigger with two alive makes nothing; after one goes the
// next trigger makes one, into the freed slot. Off, the spawner makes nothing at all.
TEST_F(Spawner, NormalModeKeepsTheLimitAndAnOffSpawnerMakesNothing)
{
    for (bool on : {true, false}) {
        harness::The() = harness::State{};
        Value spawner;
        int frame = 0;
        double countAtFull = -1, countAfter = -1, newSlot = -9;
        OnCreate([&] {
            Units(2900, 2900);
            Area(900, 500);
            spawner = MakeSpawner(2, 0, 0);
            of(spawner)[AM_ON] = on ? 1 : 0;
        });
        OnStep([&] {
            ++frame;
            if (frame == 1 || frame == 2 || frame == 3) of(spawner)[kit::vars::alarm][10] = 1;
            Value list = of(spawner)[spawn_list];
            if (frame == 5) {
                countAtFull = ds_list_size(list).Real();
                if (ds_list_size(list) > 0) WITH(ds_list_find_value(list, 0)) { instance_destroy(); }
                of(spawner)[kit::vars::alarm][9] = 1;
            }
            if (frame == 7) {
                countAfter = ds_list_size(list).Real();
                if (ds_list_size(list) > 1) newSlot = Of(ds_list_find_value(list, 1), form_pos);
            }
        });
        EXPECT_EQ(RunRoom(7), 0) << console;
        EXPECT_EQ(countAtFull, on ? 2 : 0);
        EXPECT_EQ(countAfter, on ? 2 : 0);
        if (on) {
            EXPECT_EQ(newSlot, 0);
        }
    }
}

// The slot search cleans out slots whose unit has gone and takes the first free slot of its range.
TEST_F(Spawner, TheSlotSearchTakesTheFirstFreeSlotOfItsRange)
{
    struct Case {
        bool fourLive, fiveLive;
        double expected;
    } cases[] = {{true, false, 5}, {true, true, -1}, {false, true, 4}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        double found = -9;
        OnCreate([&] {
            Units(2900, 2900);
            Value spawner = MakeSpawner(2, 0, 4);
            Value live = instance_create(0, 0, obj_Ai_Spawn_Area);
            Value gone = instance_create(0, 0, obj_Ai_Spawn_Area);
            WITH(gone) { instance_destroy(); }
            of(spawner)[form_slot][4] = c.fourLive ? live : gone;
            of(spawner)[form_slot][5] = c.fiveLive ? live : Value(-1);
            WITH(spawner) { event_user(1); }
            found = Of(spawner, avaliable_slot);
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(found, c.expected) << c.fourLive << c.fiveLive;
    }
}

// The room builds every placed instance before any Create runs: a hatch placed before its spawner finds it
// all the same, but the spawner's own Create clears the link, so that hatch is never opened; placed
// after, it is opened by each release. Either way its death switches the spawner off.
class HatchOrder : public Spawner {
protected:
    void Check(bool hatchFirst)
    {
        if (hatchFirst) PlaceObject(obj_New_Ai_Spawner, 520, 520);
        PlaceObject(obj_Ai_Spawn_Area, 600, 500);
        PlaceObject(obj_Ai_Mover_Spawner, 500, 500);
        if (!hatchFirst) PlaceObject(obj_New_Ai_Spawner, 520, 520);
        int frame = 0;
        double linked = 0, display = 0, opened = -1, spawnerOn = -1;
        OnCreate([&] { Units(2900, 2900); });
        OnStep([&] {
            ++frame;
            Value spawner = instance_find(obj_Ai_Mover_Spawner, 0), hatch = instance_find(obj_New_Ai_Spawner, 0);
            if (frame == 1) {
                linked = Of(hatch, parent) == spawner.Real() ? 1 : 0;
                display = Of(spawner, spawn_display) == hatch.Real() ? 1 : 0;
                of(spawner)[spawn_obj] = obj_Ai_Mover_Mk2;
                of(spawner)[kit::vars::alarm][10] = 1;
            }
            if (frame == 2) opened = Of(hatch, STATE);
            if (frame == 3) of(hatch)[my_damage] = 50;
            if (frame == 4) spawnerOn = Of(spawner, AM_ON);
        });
        EXPECT_EQ(RunRoom(4), 0) << console;
        EXPECT_EQ(linked, 1);
        EXPECT_EQ(display, hatchFirst ? 0 : 1);
        EXPECT_EQ(opened, hatchFirst ? 0 : 1);
        EXPECT_EQ(spawnerOn, 0);
    }
};

TEST_F(HatchOrder, AHatchPlacedBeforeItsSpawnerIsNeverOpened) { Check(true); }

TEST_F(HatchOrder, AHatchPlacedAfterItsSpawnerOpensForARelease) { Check(false); }

// Once a second the spawner asks whether a grid path leads to the ship; a wall of blocked cells around
// the ship makes the answer no.
TEST_F(Spawner, ItChecksEverySecondWhetherItCanReachThePlayer)
{
    for (bool walled : {false, true}) {
        harness::The() = harness::State{};
        Value spawner;
        double reach = -1, timer = -1;
        OnCreate([&] {
            Units(1500, 1500);
            if (walled) mp_grid_add_rectangle(global.path_grid, 1400, 1400, 1600, 1600);
            spawner = MakeSpawner(2, 0, 0);
        });
        OnStep([&] {
            reach = Of(spawner, CAN_REACH);
            timer = Value(of(spawner)[kit::vars::alarm][0]).Real();
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(reach, walled ? 0 : 1) << walled;
        EXPECT_EQ(timer, 30);
    }
}

} // namespace
