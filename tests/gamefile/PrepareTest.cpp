// The prepare steps between the chunk walk and the game start, through whole runs: the loaded scripts,
// timelines and paths, the global initialisation code, and a failing step that keeps the game from starting.
#include "tests/shell/loop/LoopGame.h"

#include "runner/instance/Path.h"
#include "runner/instance/Script.h"

namespace {

using Strings = std::vector<std::string>;

// Runs whole small games through the LoopGame fixture and checks how preparation went. Each test
// fills the fixture's definitions, calls Run() for the exit code, then reads the console text, and
// in two of them also log, which the game's own code writes. The order of the entries shows which
// steps ran and when.
TEST_F(LoopGame, WalkLoadsScriptsTimelinesAndPathsAndTheGlobalCodeRunsBeforeTheGame)
{
    paths = {{true, "pt_Patrol", 0, true, 4, {{0, 0, 100}, {100, 0, 100}}}};
    scripts = {{true, "scr_Hello", Logs("scr_Hello")}};
    globalInit = {Logs("global code")};
    timelines = {{true, "tl_Intro", {{0, Logs("moment"), true}}}};
    int32_t a = AddObject("obj_A", {{kCreate, 0, Logs("create")}});
    // Room code runs after the placed instance's create event, so it can look up each resource by
    // name, and its Builtin_GameEnd lets Run() return.
    int32_t code = Code([this](CInstance*, CInstance*) {
        log.push_back("scripts " + std::to_string(Script_Count()) + " " + std::to_string(Script_Find("scr_Hello")) +
                      ", timeline " + std::to_string(TimeLine_Find("tl_Intro")) + ", path " +
                      std::to_string(Path_Find("pt_Patrol")));
        Builtin_GameEnd();
    });
    AddRoom("rm_first", {Placed(a, 100001)}, code);

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"global code", "create", "scripts 1 0, timeline 0, path 0"}));
    size_t at = 0;
    for (const char* step : {"Extension_Prepare() \n", "Code_Constant_Prepare() \n", "Script_Prepare() \n",
                             "TimeLine_Prepare() \n", "Object_Prepare() \n", "Room_Prepare() \n", "Sound_Prepare() \n",
                             "InitGraphics() \n", "Finished PrepareGame() \n", "Run_Start\n"}) {
        // Each search starts at the previous hit, so a step printed too early is not found; once
        // one is missing, at is npos and the later ones fail too.
        at = console.find(step, at);
        EXPECT_NE(at, std::string::npos) << step;
    }
}

// The objects' count is logged; each object is listed only in a traced run ("-trace").
TEST_F(LoopGame, ObjectsAreListedOneByOneOnlyWhenTheRunIsTraced)
{
    for (bool traced : {false, true}) {
        SCOPED_TRACE(traced ? "traced" : "not traced");
        // Definitions outlast a run: uncleared, the second pass would hold four objects and obj_B
        // would be object 3, not 1.
        objects.clear();
        rooms.clear();
        general.roomOrder.clear();
        console.clear();
        AddObject("obj_A", {});
        int32_t b = AddObject("obj_B", {});
        AddRoom("rm_first", {Placed(b, 100001)}, Code([](CInstance*, CInstance*) { Builtin_GameEnd(); }));
        EXPECT_EQ(Run(traced ? std::vector<std::string>{"-trace"} : std::vector<std::string>{}), 0);
        EXPECT_NE(console.find("Preparing 2 objects:\n"), std::string::npos) << console;
        EXPECT_EQ(console.find("\tObjects 1: obj_B\n") != std::string::npos, traced) << console;
    }
}

TEST_F(LoopGame, FailingPrepareStepShowsItsMessageAndTheGameNeverStarts)
{
    optionsChunk = datafile::OptionsDef{};
    // Lives is accepted, while 3rdLevel begins with a digit and is refused, which fails the whole
    // step.
    optionsChunk->constants = {{"Lives", "3"}, {"3rdLevel", "1"}};
    int32_t a = AddObject("obj_A", {{kCreate, 0, Logs("create")}});
    AddRoom("rm_first", {Placed(a, 100001)});

    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(log.empty());
    EXPECT_NE(console.find("Constant name 3rdLevel  is not valid.\n"), std::string::npos) << console;
    EXPECT_NE(console.find("Failed to define the constants.\n"), std::string::npos);
    // Script_Prepare follows the constants, so its absence shows the sequence stopped there.
    EXPECT_EQ(console.find("Script_Prepare() \n"), std::string::npos);
    EXPECT_EQ(console.find("Run_Start\n"), std::string::npos);
}

} // namespace
