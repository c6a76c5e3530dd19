// A fatal runtime error in a real object's Create event: the report on the game's console, and the
// process end with code 1 before the main loop.
#include "tests/shell/loop/LoopGame.h"

#include "runner/core/RuntimeError.h"

namespace {

TEST_F(LoopGame, FatalErrorInACreateEventReportsAndEndsTheProcessWithCodeOne)
{
    int32_t bomb = AddObject("obj_Bomb", {{kCreate, 0, Code([this](CInstance*, CInstance*) {
                                               log.push_back("create");
                                               Code_RuntimeError("boom: %d", 42);
                                               log.push_back("after the error");
                                           }, "rux_Object_obj_Bomb_Create_0")}});
    AddRoom("rm", {Placed(bomb, 100001, Logs("creation code")), Placed(bomb, 100002)});

    EXPECT_EQ(Run({}, true), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"create"}));
    const std::string hashes(92, '#');
    const std::string report = "ERROR!!! :: " + hashes + "\nFATAL ERROR in\naction number 0\nof Create Event\n"
                               "for object obj_Bomb:\n\n\nboom: 42\nat rux_Object_obj_Bomb_Create_0\n" + hashes + "\n" +
                               std::string(92, '-') + "\n\n";
    EXPECT_NE(console.find(report), std::string::npos) << console;
    EXPECT_EQ(console.find("Entering main loop."), std::string::npos);
}

} // namespace
