// Globals by name in the game tests as in the game: every file the game links declares its names, so a
// global that only the game's own files name has its slot in a test program too, and the built-ins that
// take a variable's name (variable_global_exists, variable_global_get) find what the game's code wrote there.
#include "tests/game/harness/CatalogueHarness.h"
#include "tests/game/harness/TestVariables.h"

namespace {

class KitGlobalsByName : public CatalogueHarness {};

// P_CONTROL_ON is named by no test file: only obj_Player_Info's Create (a game file) writes it. IS_LITE is
// what obj_Briefing asks variable_global_exists about.
TEST_F(KitGlobalsByName, AGlobalOnlyTheGamesFilesNameIsFoundByNameOnceItsCodeWritesIt)
{
    double before = -1, after = -1, value = -1, lite = -1;
    OnCreate([&] {
        using namespace kit;
        StartSettings();
        before = Value(variable_global_exists("P_CONTROL_ON")).Real();
        instance_create(0, 0, obj_Player_Info);
        after = Value(variable_global_exists("P_CONTROL_ON")).Real();
        value = Value(variable_global_get("P_CONTROL_ON")).Real();
        global.IS_LITE = 1;
        lite = Value(variable_global_exists("IS_LITE")).Real();
    });
    RunCatalogue(1);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(lite, 1);
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}

} // namespace
