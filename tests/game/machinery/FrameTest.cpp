// What the skeleton machines lean on: a skeleton is posed only when its instance is drawn, the animation
// update reads the pose before it (bones at 0 before the first drawing), the catalogue's skeletons come
// through the data file's stored form with the names the machines use, an animation ends after its length
// in steps, and path-grid rectangles mark every cell they touch.
#include "tests/game/machinery/MachineRoom.h"

using namespace kit;

namespace {
struct Seen {
    double pieceX = 0, pieceY = 0, boneX = 0, boneY = 0;
};
} // namespace

// A piston door's leaf piece follows its bone one drawing late, and never moves in a head-less run.
TEST_F(MachineTest, APieceFollowsItsBoneOnlyWhenDrawnAndOnePoseLate)
{
    for (bool drawn : {false, true}) {
        Fresh();
        if (drawn) Drawing();
        Value door;
        std::vector<Seen> seen;
        OnCreate([&] {
            Level();
            door = instance_create(400, 300, obj_Piston_Door);
        });
        OnStep([&] {
            ++step;
            Seen s;
            Value piece = of(door)[col_Top_L];
            s.pieceX = Real(of(piece)[phy_position_x]);
            s.pieceY = Real(of(piece)[phy_position_y]);
            WITH(door)
            {
                ds_map_clear(bone_map);
                skeleton_bone_state_get("Door_Top_L", bone_map);
                s.boneX = Real(ds_map_find_value(bone_map, "worldX"));
                s.boneY = Real(ds_map_find_value(bone_map, "worldY"));
            }
            seen.push_back(s);
        });
        ASSERT_EQ(RunCatalogue(4), 0) << console;
        ASSERT_EQ(seen.size(), 4u);
        // Before the first drawing every bone reads 0 and the piece stands where it was made.
        EXPECT_EQ(seen[0].boneX, 0);
        EXPECT_EQ(seen[0].boneY, 0);
        EXPECT_EQ(seen[0].pieceX, 400);
        EXPECT_EQ(seen[0].pieceY, 300);
        if (!drawn) {
            for (const Seen& s : seen) EXPECT_TRUE(s.pieceX == 400 && s.pieceY == 300 && s.boneX == 0 && s.boneY == 0);
        } else {
            // The first drawing's update read the bones at 0; the bone itself stands off the origin.
            EXPECT_EQ(seen[1].pieceX, 400);
            EXPECT_EQ(seen[1].pieceY, 300);
            EXPECT_NE(seen[1].boneX * seen[1].boneX + seen[1].boneY * seen[1].boneY, 0);
            // From the second drawing on the piece is where the bone was (through the body's metres).
            EXPECT_NEAR(seen[2].pieceX, 400 + seen[1].boneX, 1e-3);
            EXPECT_NEAR(seen[2].pieceY, 300 + seen[1].boneY, 1e-3);
        }
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// Every name a machine sets or reads is in its sprite's skeleton as the data file gives it back.
TEST_F(MachineTest, TheMachinesSkeletonsCarryTheNamesTheyUse)
{
    struct Case {
        int32_t object;
        std::vector<std::string> animations, bones, skins;
    };
    const std::vector<std::string> door = {"idle_close", "open", "idle_open", "close"};
    const std::vector<Case> cases = {
        {obj_Piston_Door, door, {"Door_Bottom_L", "Door_Top_L", "Door_Bottom_R", "Door_Top_R"}, {}},
        {obj_Slide_Door, {"idle_left", "idle_right", "move_left", "move_right"}, {"Door", "Motor_Cover_L", "Motor_Cover_R"}, {}},
        {obj_Retractable_Door_Left, door, {"Door"}, {}},
        {obj_Retractable_Door, door, {"Door"}, {}},
        {obj_Trap_Door, door, {"Door"}, {}},
        {obj_Piston, door, {"Door"}, {}},
        {obj_Piston_Tall_Thin, door, {"Door"}, {}},
        {obj_Power, {"on", "no_power", "off", "explode", "dead"}, {}, {}},
        {obj_Power_Vault, {"idle_off", "on", "idle_on"}, {}, {}},
        {obj_Shield_Barrier, {"on", "turn_off", "off", "turn_on"}, {"Shield_Barrier", "dir_bone"}, {}},
        {obj_Laser_Trip, {"active", "pulse", "dead"}, {"Laser", "Reciever"}, {"Red", "Blue"}},
        {obj_Security_Eye,
         {"eye_open_idle", "eye_closed_idle", "light_on", "light_off", "sweep", "sweep_off", "sweep_wide", "sweep_very_wide",
          "sweep_delay_wide", "sweep_delay_very_wide", "sweep_long_delay_wide", "sweep_quick_wide"},
         {"Eye"},
         {}},
        {obj_Scan_Line, {}, {}, {"Green", "Blue", "Red"}},
    };
    std::vector<std::string> missing;
    std::vector<std::string> firsts;
    std::vector<Value> machines;
    OnCreate([&] {
        Level();
        for (const Case& c : cases) machines.push_back(instance_create(600, 300, c.object));
    });
    OnStep([&] {
        if (++step != 1) return;
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            WITH(machines[i])
            {
                firsts.push_back(skeleton_animation_get().String());
                TrySkeletonNames(c.animations, c.bones, c.skins, missing);
            }
        }
    });
    ASSERT_EQ(RunCatalogue(2), 0) << console;
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    // The door family starts no animation: the sprite's default one is the closed loop.
    ASSERT_EQ(firsts.size(), cases.size());
    for (size_t i = 2; i <= 6; ++i) EXPECT_EQ(firsts[i], "idle_close") << i;
    EXPECT_TRUE(NoErrors()) << console;
}

// Rectangles of the path grid, corners in either order, block or free every cell they touch.
TEST_F(MachineTest, PathGridRectanglesMarkEveryCellTheyTouch)
{
    struct Case {
        double x1, y1, x2, y2;
        std::vector<std::pair<double, double>> blocked, free;
    };
    const std::vector<Case> cases = {
        {400, 300, 268, 300, {{400, 300}, {268, 300}, {330, 300}}, {{260, 300}, {408, 300}, {330, 292}, {330, 308}}},
        {100, 100, 115, 131, {{100, 100}, {115, 131}, {108, 120}}, {{120, 131}, {100, 136}, {95, 100}}},
    };
    std::vector<std::string> wrong;
    OnCreate([&] { Level(); });
    OnStep([&] {
        if (++step != 1) return;
        for (const Case& c : cases) {
            mp_grid_clear_all(global.path_grid);
            mp_grid_add_rectangle(global.path_grid, c.x1, c.y1, c.x2, c.y2);
            for (auto [px, py] : c.blocked)
                if (Cell(px, py) != -1) wrong.push_back("free " + std::to_string(px) + "," + std::to_string(py));
            for (auto [px, py] : c.free)
                if (Cell(px, py) != 0) wrong.push_back("blocked " + std::to_string(px) + "," + std::to_string(py));
            mp_grid_add_rectangle(global.path_grid, 0, 0, 1279, 719);
            mp_grid_clear_rectangle(global.path_grid, c.x2, c.y2, c.x1, c.y1);
            for (auto [px, py] : c.blocked)
                if (Cell(px, py) != 0) wrong.push_back("not freed " + std::to_string(px) + "," + std::to_string(py));
            for (auto [px, py] : c.free)
                if (Cell(px, py) != -1) wrong.push_back("freed " + std::to_string(px) + "," + std::to_string(py));
        }
    });
    ASSERT_EQ(RunCatalogue(2), 0) << console;
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}
