// The doors cut holds: each door kind a puzzle opens, shut at the start and signalled open, stays shut with
// the cut and opens without it (the catalogue's objects with their own events, in a room of their own).
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/missions/DoorsCut.h"

using namespace kit;

namespace {

// A door kind, the signal that opens it, and what it shows once open.
struct DoorCase {
    int32_t object;
    const char* name;
    int32_t signal;
    std::function<bool(const Value& door)> open;
};

bool Posed(const Value& door, const char* pose)
{
    std::string name;
    WITH(door) { name = skeleton_animation_get().String(); }
    return name == pose;
}

bool Gone(const Value& instance) { return !(instance_exists(instance) > 0.5); }

const std::vector<DoorCase>& Cases()
{
    auto posed = [](const char* pose) { return [pose](const Value& door) { return Posed(door, pose); }; };
    static const std::vector<DoorCase> cases = {
        {obj_Retractable_Door_Left, "obj_Retractable_Door_Left", 10, posed("idle_open")},
        {obj_Retractable_Door, "obj_Retractable_Door", 10, posed("idle_open")},
        {obj_Trap_Door, "obj_Trap_Door", 10, posed("idle_open")},
        {obj_Piston, "obj_Piston", 10, posed("idle_open")},
        {obj_Piston_Tall_Thin, "obj_Piston_Tall_Thin", 10, posed("idle_open")},
        {obj_Piston_Door, "obj_Piston_Door", 10, posed("idle_open")},
        {obj_Slide_Door, "obj_Slide_Door", 10, posed("idle_right")},
        // The shield's piece leaves play as it drops; the guard post's barrier and the bomb hole's body go.
        {obj_Shield_Barrier, "obj_Shield_Barrier", 9, [](const Value& door) { return Gone(of(door)[col_Shield]); }},
        {obj_objective_guard_post_non_phy, "obj_objective_guard_post_non_phy", 10,
         [](const Value& door) { return Gone(of(door)[barrier]); }},
        {obj_Bomb_Hole, "obj_Bomb_Hole (on)", 10, [](const Value& door) { return !(of(door)[phy_active] > 0.5); }},
        {obj_Bomb_Hole, "obj_Bomb_Hole (off)", 9, [](const Value& door) { return !(of(door)[phy_active] > 0.5); }},
    };
    return cases;
}

class DoorsCutCheck : public CatalogueHarness {
protected:
    // Every case's door placed apart, run shut for a second, signalled, then given four seconds; which of
    // them opened, by case.
    std::vector<bool> Opened(bool cut)
    {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        RoomSize(3200, 720);
        if (cut) pilot::DoorsCut_Install();
        std::vector<Value> doors;
        std::vector<bool> opened;
        int step = 0;
        OnCreate([&] {
            global.PAUSED = 0;
            global.path_grid = mp_grid_create(0, 0, 400, 90, 8, 8);
            global.radar_door_list = ds_list_create();
            global.parsys_above = part_system_create();
            global.parsys_below = part_system_create();
            global.part_Dirt_Bit = part_type_create();
            global.part_Dirt_Bit2 = part_type_create();
            global.part_Puff_Smoke = part_type_create();
            global.part_Smoke_Block = part_type_create();
            global.shadow_length = 8;
            global.player_pos_x = -5000;
            global.player_pos_y = 0;
            for (size_t k = 0; k < Cases().size(); ++k) doors.push_back(instance_create(200 + 260 * double(k), 400, Cases()[k].object));
        });
        OnStep([&] {
            ++step;
            if (step == 30)
                for (size_t k = 0; k < doors.size(); ++k) SignalAlarm(doors[k], Cases()[k].signal, 1);
            if (step == 150)
                for (size_t k = 0; k < doors.size(); ++k) opened.push_back(Cases()[k].open(doors[k]));
        });
        EXPECT_EQ(RunCatalogue(151), 0) << console;
        EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
        opened.resize(Cases().size(), false);
        return opened;
    }
};

} // namespace

TEST_F(DoorsCutCheck, EveryDoorKindStaysShutWithTheCutAndOpensWithout)
{
    for (const pilot::DoorOpening& opening : pilot::DoorsCut_Openings())
        EXPECT_GE(kit::CodeIndexOf(opening.event), 0) << opening.event << " (" << opening.kind << ") is no compiled function of the game";
    std::vector<bool> whole = Opened(false), cut = Opened(true);
    for (size_t k = 0; k < Cases().size(); ++k) {
        EXPECT_TRUE(whole[k]) << Cases()[k].name << " did not open without the cut";
        EXPECT_FALSE(cut[k]) << Cases()[k].name << " opened with the doors cut";
    }
}
