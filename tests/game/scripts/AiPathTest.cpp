// Enemy routes on the path grid: the planned path is the grid search's own, started as a smooth curve at
// the enemy's speed; failures leave the enemy's motion alone; the search for a clear point keeps the
// farthest candidate that both the line and the spot test pass.
#include "tests/game/scripts/AiRoom.h"

namespace {

class AiPaths : public AiRoom {
protected:
    // A path's points as "x,y x,y ...".
    static std::string Points(const Value& path)
    {
        std::string text;
        int count = Builtin("path_get_number", {path}).Int();
        for (int i = 0; i < count; ++i)
            text += (i ? " " : "") + Builtin("path_get_point_x", {path, i}).Text() + "," + Builtin("path_get_point_y", {path, i}).Text();
        return text;
    }
    // Inside a callback: a wall from the top of the room down to y 111 between (40, 40) and (400, 40), and
    // the path grid over it.
    static void WallAndGrid()
    {
        instance_create(200, 16, obj_Blockout_LargeSquare);
        instance_create(200, 80, obj_Blockout_LargeSquare);
        global.path_grid = CallScript("set_pf_grid", {8});
    }
};

TEST_F(AiPaths, PlansAreTheGridSearchsPathsIntoANewDronePath)
{
    DefineLevel();
    Define(obj_Test_Target, "obj_Test_Target");
    std::string planned, reference, toTarget, blocked;
    std::vector<std::string> paths;
    bool avoidsWall = true;
    OnCreate([&] {
        WallAndGrid();
        x = 40;
        y = 40;
        Value found = CallScript("ai_make_path_xy", {400, 40});
        paths.push_back(Value(drone_path).Text());
        planned = found.Text() + " " + Points(drone_path);
        Value check = Builtin("path_add");
        Builtin("mp_grid_path", {global.path_grid, check, 40, 40, 400, 40, 1});
        reference = "1 " + Points(check);
        for (int i = 0; i < Builtin("path_get_number", {drone_path}).Int(); ++i) {
            double px = Builtin("path_get_point_x", {drone_path, i}).Real(), py = Builtin("path_get_point_y", {drone_path, i}).Real();
            if (px >= 168 && px < 232 && py < 112) avoidsWall = false;
        }
        Value target = instance_create(400, 200, obj_Test_Target);
        found = CallScript("ai_make_path", {target});
        paths.push_back(Value(drone_path).Text());
        std::string points = Points(drone_path);
        toTarget = found.Text() + " " + points.substr(points.rfind(' ') + 1);
        // Inside the wall: no route, but the call still made its own new path.
        found = CallScript("ai_make_path_xy", {200, 40});
        paths.push_back(Value(drone_path).Text());
        blocked = found.Text() + " " + Points(drone_path);
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(planned, reference);
    EXPECT_TRUE(avoidsWall) << planned;
    EXPECT_EQ(toTarget, "1 400,200");
    EXPECT_EQ(blocked.substr(0, 1), "0");
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_NE(paths[1], paths[2]);
}

TEST_F(AiPaths, StartingFollowsTheSmoothPathAndFailuresKeepTheOldOne)
{
    DefineLevel();
    SpyOn("path_set_kind");
    SpyOn("path_set_precision");
    SpyOn("path_start");
    std::string path, first, failed, onPath;
    OnCreate([&] {
        WallAndGrid();
        x = 40;
        y = 40;
        current_speed = 3;
        global.player_pos_x = 400;
        global.player_pos_y = 40;
        first = CallScript("ai_move_to_player").Text();
        path = Value(drone_path).Text();
        global.player_pos_x = 200; // inside the wall
        failed = CallScript("ai_move_to_player").Text();
        onPath = std::to_string(kit::g_Game.context.self->path_index);
    });
    double moved = 0;
    OnStep([&] { moved = Value(point_distance(40, 40, x, y)).Real(); });
    EXPECT_EQ(Run(3), 0) << console;
    EXPECT_EQ(first, "1");
    EXPECT_EQ(failed, "0");
    EXPECT_EQ(onPath, path); // still following the first plan
    EXPECT_EQ(CallsOf("path_set_kind"), (std::vector<std::string>{path + ",1"}));
    EXPECT_EQ(CallsOf("path_set_precision"), (std::vector<std::string>{path + ",2"}));
    EXPECT_EQ(CallsOf("path_start"), (std::vector<std::string>{path + ",3,0,0"}));
    EXPECT_GT(moved, 2); // on its way along the path
}

TEST_F(AiPaths, SearchKeepsTheFarthestClearPointInTheDrawnDirection)
{
    DefineLevel();
    std::string found, point, angle, boxed;
    OnCreate([&] {
        // A seed whose first draw of irandom(360) points right (0 or 360).
        int seed = 0;
        for (; seed < 100000; ++seed) {
            Builtin("random_set_seed", {seed});
            Value drawn = irandom(360);
            if (drawn == 0 || drawn == 360) break;
        }
        x = 100;
        y = 240;
        // Blockout from 50 pixels on: the 16 and 32 pixel points pass, 48 fails its spot test, 64 and 80
        // their line tests.
        Value wall = instance_create(182, 240, obj_Blockout_LargeSquare);
        Builtin("random_set_seed", {seed});
        found = CallScript("ai_search").Text();
        angle = Value(evade_ang).Text();
        point = Value(evade_to_x).Text() + "," + Value(evade_to_y).Text();
        // Boxed in by a building: nothing is clear, the old point stays and the angle is drawn again.
        of(wall)[x] = -1000;
        instance_create(100, 240, obj_Destructable_New);
        evade_to_x = -7;
        evade_to_y = -8;
        evade_ang = -1;
        boxed = CallScript("ai_search").Text();
        boxed += " " + Value(evade_to_x).Text() + "," + Value(evade_to_y).Text() + " " +
                (evade_ang >= 0 && evade_ang <= 360 ? "drawn" : "kept");
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(found, "1");
    EXPECT_TRUE(angle == "0" || angle == "360") << angle;
    EXPECT_EQ(point, "132,240");
    EXPECT_EQ(boxed, "0 -7,-8 drawn");
}

} // namespace
