// The defence level's tables: each spawner script's count, enemy and shield per level, level 10 leaving
// the spawner as placed, levels outside 0..10 on the row for others, and the artillery and boarding
// timings.
#include "tests/game/scripts/AiRoom.h"

namespace {

// Runs the defence-level scripts inside a room callback and reads back the variables they leave on
// the running instance. SetUp registers the control panel as an object but creates no instance, so
// each test decides from which point there is a level to read.
class EnemyDefinitions : public AiRoom {
protected:
    void SetUp() override
    {
        AiRoom::SetUp();
        FixtureObject(obj_ControlPanel, "obj_ControlPanel");
    }
    // Inside a callback: the spawner's settings after the script at that level, from 4 tanks and no
    // shield as its room placed it; "count object shield".
    static std::string Spawner(const char* script, double level)
    {
        // Writes to the control panel instance, so one must exist before the first call.
        of(obj_ControlPanel)[defend_level] = level;
        // The scripts overwrite these three, so each call starts again from the same values.
        // Without this, level 10, which changes nothing, would show what the heavy script left at
        // level 9: 3 tanks with a shield instead of 4 without.
        spawn_limit = 4;
        spawn_obj = obj_Ai_New_Tank;
        POD_SHIELD = 0;
        CallScript(script);
        return Value(spawn_limit).Text() + " " + Value(spawn_obj).Text() + " " + Value(POD_SHIELD).Text();
    }
};

TEST_F(EnemyDefinitions, SpawnerRowsPerLevel)
{
    // The order here is the order of the four cells in each row below.
    const char* scripts[] = {"setup_def_basic", "setup_def_watcher", "setup_def_melee", "setup_def_heavy"};
    const int pod = obj_Ai_New_Pod, mk2 = obj_Ai_New_Pod_Mk2, shield = obj_Ai_New_Shield, tank = obj_Ai_New_Tank,
              scout = obj_Ai_New_Scout, hunter = obj_Ai_New_Hunter, watcher = obj_Ai_New_Watcher, melee = obj_Ai_New_Melee;
    struct Cell {
        int count, object, shield;
    };
    struct Row {
        // A double because fractional levels are tested too: -0.5 drops to 0 and gives a watcher
        // in the second column, while -1 is out of range and gives a pod there.
        double level;
        Cell cells[4];
    } rows[] = {
        {0, {{1, pod, 0}, {1, watcher, 0}, {1, melee, 0}, {1, shield, 0}}},
        {1, {{1, pod, 0}, {1, watcher, 0}, {1, melee, 0}, {1, shield, 0}}},
        {2, {{2, pod, 0}, {2, watcher, 0}, {2, melee, 0}, {2, shield, 0}}},
        {3, {{2, pod, 0}, {2, hunter, 0}, {2, scout, 0}, {2, tank, 0}}},
        {4, {{2, pod, 0}, {2, hunter, 0}, {2, scout, 0}, {2, tank, 0}}},
        {5, {{2, pod, 1}, {2, watcher, 1}, {2, melee, 1}, {2, shield, 1}}},
        {6, {{2, pod, 1}, {2, watcher, 1}, {2, melee, 1}, {2, shield, 1}}},
        {7, {{2, pod, 1}, {2, hunter, 1}, {2, scout, 1}, {2, shield, 1}}},
        {8, {{3, mk2, 0}, {3, hunter, 1}, {3, melee, 1}, {3, tank, 1}}},
        {9, {{3, mk2, 0}, {3, hunter, 1}, {3, scout, 1}, {3, tank, 1}}},
        {10, {{4, tank, 0}, {4, tank, 0}, {4, tank, 0}, {4, tank, 0}}}, // as placed
        {-1, {{1, pod, 0}, {1, pod, 0}, {1, pod, 0}, {1, pod, 0}}},
        {11, {{1, pod, 0}, {1, pod, 0}, {1, pod, 0}, {1, pod, 0}}},
        {2.9, {{2, pod, 0}, {2, watcher, 0}, {2, melee, 0}, {2, shield, 0}}},   // truncated to 2
        {-0.5, {{1, pod, 0}, {1, watcher, 0}, {1, melee, 0}, {1, shield, 0}}},  // truncated to 0
        {10.5, {{4, tank, 0}, {4, tank, 0}, {4, tank, 0}, {4, tank, 0}}},       // truncated to 10
    };
    std::vector<std::string> got, withoutPanel;
    std::string kept;
    // The callback fills the locals by reference during Run(), so they are checked only after it.
    OnCreate([&] {
        instance_create(0, 0, obj_ControlPanel);
        // With rows outside and scripts inside, script s of row r lands at r * 4 + s: level 5 with
        // setup_def_melee is r = 5, s = 2, entry 22.
        for (const Row& row : rows)
            for (const char* script : scripts) got.push_back(Spawner(script, row.level));
        // A shield once gained stays when a later row has none.
        of(obj_ControlPanel)[defend_level] = 5;
        // Called directly, since Spawner() would clear POD_SHIELD between the two levels.
        CallScript("setup_def_basic");
        of(obj_ControlPanel)[defend_level] = 3;
        CallScript("setup_def_basic");
        kept = Value(spawn_limit).Text() + " " + Value(POD_SHIELD).Text();
    });
    EXPECT_EQ(Run(), 0) << console;
    // Stops the test before the loop below could index past the end of a short result.
    ASSERT_EQ(got.size(), std::size(rows) * 4);
    for (size_t r = 0; r < std::size(rows); ++r)
        for (size_t s = 0; s < 4; ++s) {
            const Cell& c = rows[r].cells[s];
            EXPECT_EQ(got[r * 4 + s], std::to_string(c.count) + " " + std::to_string(c.object) + " " + std::to_string(c.shield))
                << scripts[s] << " at level " << rows[r].level;
        }
    EXPECT_EQ(kept, "2 1");
}

TEST_F(EnemyDefinitions, TimingsPerLevelAndWithoutAControlPanel)
{
    // Expected values are text: whole numbers print bare, others with two decimals. The trigger
    // time is a multiple of the base passed in: 0.5 becomes 10 at level 0, a factor of 20, and
    // 2.50 at level 8, a factor of 5.
    struct Case {
        double level;
        const char* fireTime;    // at room speed 60, from 1 as placed
        const char* triggerTime; // base 0.5, from -1 as placed
    } cases[] = {
        {0, "960", "10"},   {1, "960", "10"},   {2, "960", "10"},   {3, "840", "7.50"}, {4, "720", "7.50"},
        {5, "600", "5"},    {6, "540", "5"},    {7, "480", "4"},    {8, "420", "2.50"}, {9, "360", "2.50"},
        {10, "360", "2.50"}, {11, "1", "-1"},   {-1, "1", "-1"},    {9.99, "360", "2.50"},
    };
    // The expected fire times hold for this room speed.
    FixtureRoom([](datafile::RoomDef& room) { room.speed = 60; });
    std::vector<std::string> got;
    std::string noPanel;
    OnCreate([&] {
        // No control panel: the level reads as 0.
        spawn_limit = 4;
        spawn_obj = obj_Ai_New_Tank;
        CallScript("setup_def_heavy");
        CallScript("set_def_Board_time", {3});
        noPanel = Value(spawn_limit).Text() + " " + Value(spawn_obj).Text() + " " + Value(trigger_time).Text();
        // Created only now, because the calls above need a room without a panel.
        instance_create(0, 0, obj_ControlPanel);
        for (const Case& c : cases) {
            of(obj_ControlPanel)[defend_level] = c.level;
            // Reset for each case, so that levels 11 and -1 show both variables left alone;
            // otherwise level 11 would still hold level 10's 360 and 2.50.
            fire_time = 1;
            trigger_time = -1;
            CallScript("set_def_artillery_speed");
            CallScript("set_def_Board_time", {0.5});
            got.push_back(Value(fire_time).Text() + " " + Value(trigger_time).Text());
        }
    });
    EXPECT_EQ(Run(), 0) << console;
    // Level 0 of the heavy script is one shield enemy, and its factor of 20 turns the base of 3
    // into 60.
    EXPECT_EQ(noPanel, "1 " + std::to_string(obj_Ai_New_Shield) + " 60");
    ASSERT_EQ(got.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(got[i], std::string(cases[i].fireTime) + " " + cases[i].triggerTime) << "level " << cases[i].level;
}

} // namespace
