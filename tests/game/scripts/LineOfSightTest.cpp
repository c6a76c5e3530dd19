// Whether an enemy sees the player: three precise line tests toward the player's position, the caller
// excluded and no early exit; blockout, buildings and the capital-ship blockout block, other level
// objects do not.
#include "tests/game/scripts/AiRoom.h"

namespace {

class LineOfSight : public AiRoom {};

TEST_F(LineOfSight, BlockersOnTheLineHideThePlayer)
{
    DefineLevel();
    struct Case {
        const char* what;
        int object, x, y;
        const char* seen;
    } cases[] = {
        {"nothing in the way", -1, 0, 0, "1"},
        {"blockout", obj_Blockout_LargeSquare, 300, 200, "0"},
        {"destructible building", obj_Destructable_New, 300, 200, "0"},
        {"capital-ship blockout", obj_Blockout_Cap_Ship_Square, 300, 200, "0"},
        {"water, a blockout that is not solid", obj_Water, 300, 200, "1"},
        {"blockout beside the line", obj_Blockout_LargeSquare, 300, 300, "1"},
    };
    std::vector<std::string> got;
    OnCreate([&] {
        x = 100;
        y = 200;
        global.player_pos_x = 500;
        global.player_pos_y = 200;
        for (const Case& c : cases) {
            Value blocker = c.object >= 0 ? instance_create(c.x, c.y, c.object) : Value(noone);
            HAS_LOS = -1;
            Value result = CallScript("los_check");
            got.push_back(std::string(c.what) + " " + result.Text() + " " + Value(HAS_LOS).Text());
            if (c.object >= 0) of(blocker)[x] = -1000; // out of the way of the next case
        }
    });
    EXPECT_EQ(Run(), 0) << console;
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(got[i], std::string(cases[i].what) + " " + cases[i].seen + " " + cases[i].seen);
}

TEST_F(LineOfSight, AllThreeTestsRunPreciseAndWithoutTheCaller)
{
    DefineLevel();
    SpyOn("collision_line");
    std::string blocked, fromEye, fromInside, lost;
    OnCreate([&] {
        x = 100;
        y = 200;
        global.player_pos_x = 500;
        global.player_pos_y = 200;
        Value wall = instance_create(300, 200, obj_Blockout_LargeSquare);
        blocked = CallScript("los_check").Text();
        // From an eye point above the wall the line is clear; the caller's own position does not matter.
        fromEye = CallScript("los_check_ext", {300, 100}).Text();
        fromEye += Value(HAS_LOS).Text();
        lost = CallScript("los_check_ext", {100, 200}).Text();
        lost += Value(HAS_LOS).Text();
        // A blockout looking out from inside its own mask still sees.
        WITH(wall) { fromInside = CallScript("los_check").Text(); fromInside += Value(HAS_LOS).Text(); }
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(blocked, "0");
    EXPECT_EQ(fromEye, "11");
    EXPECT_EQ(lost, "00");
    EXPECT_EQ(fromInside, "11");
    std::vector<std::string> calls = CallsOf("collision_line");
    ASSERT_EQ(calls.size(), 12u);
    const std::string blockers[] = {std::to_string(obj_Blockout_Col_Parent), std::to_string(obj_Building_Parent),
                                    std::to_string(obj_Blockout_Cap_Ship)};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i], "100,200,500,200," + blockers[i] + ",1,1"); // the first one blocked, the others still ran
        EXPECT_EQ(calls[3 + i], "300,100,500,200," + blockers[i] + ",1,1");
        EXPECT_EQ(calls[9 + i], "300,200,500,200," + blockers[i] + ",1,1");
    }
}

} // namespace
