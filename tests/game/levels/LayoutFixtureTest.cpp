// The layout checks on a small room of the game's own objects, read by the same visit as the mission
// rooms: two chambers, one above the other, joined by a gap in the floor between them that a retractable
// door closes, the ship in the lower one. Each fault the checks look for stands beside its sound twin: a
// second door off to the side of the way, a turret in the air beside one on the floor, a target at the
// origin beside one beyond the door. Only the three faulty ones are found. A second room of the same
// chambers holds what the rock hides: a crate stand sunk into a block beside one standing on it, a laser
// walled up inside that block beside one set in its face, and a turret sealed in a pocket of rock beside one
// on the open floor.
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/levels/LayoutChecks.h"
#include "tests/game/levels/LevelVisit.h"

#include <cmath>

using namespace kit;
using namespace levels;

class LayoutFixture : public CatalogueHarness {
protected:
    // Inside the harness Create: the level's values the doors and turrets read, the objective controller
    // the spawn point names itself to, and the ship on the spawn point.
    static void Level()
    {
        MissionSettings();
        global.RESTRICT_MOUSE_POS = 0;
        instance_create(0, 0, obj_Player_Info);
        CallScript("setup_Particle_Systems");
        global.path_grid = mp_grid_create(0, 0, 1024 / 8, 768 / 8, 8, 8);
        global.radar_door_list = ds_list_create();
        global.shadow_length = 8;
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[objective_monitor_list] = ds_list_create();
        of(controller)[objective_arrow_list] = ds_list_create();
        of(obj_Player_Info)[player_Ship] = 0;
        of(obj_Player_Info)[turret_gun_num] = 0;
        of(obj_Player_Info)[secondary_num] = 0;
        global.new_player = scripts::get_player_ship(300, 650);
    }

    // The two chambers: the frame of a 1024 x 768 room and the floor between them at y 368 to 400, open
    // from x 448 to 576.
    void Chambers()
    {
        PhysicsWorld();
        RoomSize(1024, 768);
        PlaceObject(obj_Blockout_LargeSquare, 512, 32, 0, 16, 1);
        PlaceObject(obj_Blockout_LargeSquare, 512, 736, 0, 16, 1);
        PlaceObject(obj_Blockout_LargeSquare, 32, 384, 0, 1, 12);
        PlaceObject(obj_Blockout_LargeSquare, 992, 384, 0, 1, 12);
        PlaceObject(obj_Blockout_LargeSquare, 256, 384, 0, 6, 0.5);
        PlaceObject(obj_Blockout_LargeSquare, 768, 384, 0, 6, 0.5);
        PlaceObject(obj_Spawn, 300, 650);
    }

    // The chambers as placed visited and read, and the id of the harness's own instance (at the origin).
    void Visit(Layout* layout, double* harness)
    {
        Drawing();
        LevelVisit visit("fixture");
        bool done = false;
        int frame = 0;
        OnCreate([&] {
            *harness = Value(id).Real();
            Level();
        });
        OnStep([&] {
            if (!done) done = visit.Frame(++frame);
        });
        ASSERT_EQ(RunCatalogue(LevelVisit::kSettleFrame + 2 * LevelVisit::kRestFrames + 4), 0) << console.substr(0, 3000);
        ASSERT_TRUE(done);
        *layout = visit.Read();
        ASSERT_TRUE(layout->problems.empty()) << ::testing::PrintToString(layout->problems);
    }
};

namespace {

struct Found {
    Check check;
    std::string object;
    double x, y;
    bool operator==(const Found&) const = default;
};

std::string Text(const std::vector<Found>& all)
{
    std::string out;
    for (const Found& f : all)
        out += std::string("\n  ") + CheckName(f.check) + " " + f.object + " " + std::to_string(int(f.x)) + "," + std::to_string(int(f.y));
    return out;
}

} // namespace

TEST_F(LayoutFixture, TheChecksFindTheDoorAsideTheTurretInTheAirAndTheTargetAtTheOrigin)
{
    Chambers();
    // The panel (its piece from 10 pixels behind the origin to 122 ahead) across the gap, and its twin
    // in the lower chamber, off the way.
    PlaceObject(obj_Retractable_Door, 452, 384);
    PlaceObject(obj_Retractable_Door, 200, 560);
    // A turret's body reaches 15 pixels under its origin: on the floor (its top at 704), and in the air.
    PlaceObject(obj_Ground_Turret_Large, 800, 689);
    PlaceObject(obj_Ground_Turret_Large, 800, 560);
    PlaceObject(obj_Target, 700, 200);
    PlaceObject(obj_Target, 0, 0);
    Layout layout;
    double harness = -4;
    ASSERT_NO_FATAL_FAILURE(Visit(&layout, &harness));
    ASSERT_EQ(layout.doors.size(), 2u);
    for (const Door& door : layout.doors) EXPECT_TRUE(door.shutSettled && door.openSettled) << door.at.x;

    std::string said;
    std::vector<Found> found;
    for (const Fault& fault : CheckLayout(layout, {harness})) {
        found.push_back({fault.check, fault.object, std::round(fault.at.x), std::round(fault.at.y)});
        said += "\n" + Describe(fault);
    }
    const std::vector<Found> expected = {
        {Check::Placement, "obj_Target", 0, 0},
        {Check::Doors, "obj_Retractable_Door", 200, 560},
        {Check::Standing, "obj_Ground_Turret_Large", 800, 560},
    };
    EXPECT_TRUE(found == expected) << "found:" << said << "\nexpected:" << Text(expected);
}

TEST_F(LayoutFixture, TheChecksFindWhatTheRockBuriesAndSealsButNotWhatTheDesignSetsInIt)
{
    Chambers();
    // A block on the lower chamber's floor (x 820 to 980, y 560 to 704): a crate stand on it and one sunk 86
    // pixels into it; a laser set in its west face and one walled up 80 pixels inside it.
    PlaceObject(obj_Blockout_LargeSquare, 900, 632, 0, 2.5, 2.25);
    PlaceObject(obj_CrateStand, 880, 549);
    PlaceObject(obj_CrateStand, 880, 635);
    PlaceObject(obj_Asteroid_Laser_Large, 820, 630);
    PlaceObject(obj_Asteroid_Laser_Large, 900, 630);
    // A pocket in the upper chamber walled all round (inside x 632 to 768, y 132 to 268), a turret on its
    // floor; its twin on the floor between the chambers, which the gap lets the ship up to.
    PlaceObject(obj_Blockout_LargeSquare, 700, 116, 0, 3.125, 0.5);
    PlaceObject(obj_Blockout_LargeSquare, 700, 284, 0, 3.125, 0.5);
    PlaceObject(obj_Blockout_LargeSquare, 616, 200, 0, 0.5, 2.125);
    PlaceObject(obj_Blockout_LargeSquare, 784, 200, 0, 0.5, 2.125);
    PlaceObject(obj_Ground_Turret_Large, 700, 253);
    PlaceObject(obj_Ground_Turret_Large, 300, 353);
    Layout layout;
    double harness = -4;
    ASSERT_NO_FATAL_FAILURE(Visit(&layout, &harness));
    std::vector<double> lasers;
    for (const Placed& p : layout.placed)
        if (p.object == obj_Asteroid_Laser_Large) lasers.push_back(p.id);
    ASSERT_EQ(lasers.size(), 2u);
    std::vector<Found> found;
    std::string said;
    for (const Fault& fault : CheckLayout(layout, {harness}, {}, lasers)) {
        found.push_back({fault.check, fault.object, std::round(fault.at.x), std::round(fault.at.y)});
        said += "\n" + Describe(fault);
    }
    const std::vector<Found> expected = {
        {Check::Buried, "obj_CrateStand", 880, 635},
        {Check::Buried, "obj_Asteroid_Laser_Large", 900, 630},
        {Check::Sealed, "obj_CrateStand", 880, 635},
        {Check::Sealed, "obj_Asteroid_Laser_Large", 900, 630},
        {Check::Sealed, "obj_Ground_Turret_Large", 700, 253},
    };
    EXPECT_TRUE(found == expected) << "found:" << said << "\nexpected:" << Text(expected);
    // Without the design's word for the lasers, the one set in the face is buried too.
    bool faceBuried = false;
    for (const Fault& fault : CheckBuried(layout, {}))
        faceBuried = faceBuried || (fault.object == "obj_Asteroid_Laser_Large" && std::round(fault.at.x) == 820);
    EXPECT_TRUE(faceBuried);
}
