// The restart loop in-process: the next pass's command line, per-pass resets, ids and the restarted flag.
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/Console.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/ds/DSState.h"
#include "runner/ds/ValueCompare.h"
#include "runner/instance/InstanceState.h"
#include "runner/instance/MotionPlan.h"
#include "runner/gamefile/Directories.h"
#include "runner/shell/gameload/GameRun.h"
#include "runner/shell/loop/MainLoop.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/OptionsIni.h"
#include "runner/shell/LibraryTable.h"
#include "runner/shell/RestartLoop.h"
#include "runner/shell/ShellState.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/Interpreter.h"
#include "runner/gamefile/GameFileState.h"
#include "tests/core/CallByName.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"
#include "tests/shell/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

// A stand-in for a table that a pass fills: ids count up until the pass reset empties it.
std::vector<std::string> g_table;
int AddToTable(const std::string& name)
{
    g_table.push_back(name);
    return static_cast<int>(g_table.size()) - 1;
}

struct PassRecord {
    std::vector<int> ids;
    std::vector<double> runnerIds; // the runner's own tables, as the game sees them
    int restarted;
    std::vector<std::string> arguments;
    std::vector<double> settings; // the maths epsilon, the data-structure precision and the date zone
    std::vector<double> planner;  // the potential-field planner's settings
    // The trace and the sleep margin the pass runs with, whether the breakpoint table starts armed, and
    // whether errors are shown.
    std::vector<double> switches;
};
std::vector<PassRecord> g_passes;
std::string g_optionsIniPath;

// One frame of the game: fills the table, records what the pass saw, and ends the run.
void RecordingFrame()
{
    PassRecord record;
    for (const char* name : {"spr_a", "spr_b", "spr_c"}) record.ids.push_back(AddToTable(name));
    // Built-in functions and variables, then what game code makes: an instance, a list, a buffer.
    int32_t number = -1;
    Code_Function_Find("instance_create", &number);
    record.runnerIds = {double(Code_Function_Count()), double(number), double(Variable_BuiltinCount()),
                        double(Variable_FindBuiltin("hspeed"))};
    struct Made {
        const char* name;
        std::vector<ScriptValue> args;
    };
    for (const Made& m : {Made{"instance_create", {Value_MakeReal(8), Value_MakeReal(8), Value_MakeReal(0)}},
                          Made{"ds_list_create", {}},
                          Made{"buffer_create", {Value_MakeReal(16), Value_MakeReal(1), Value_MakeReal(1)}}}) {
        ScriptValue made = CallBuiltinByName(m.name, m.args);
        record.runnerIds.push_back(made.real);
        Value_Free(&made);
    }
    record.restarted = Runner_Restarted();
    record.arguments = g_Process.options.argumentList;
    // What the pass starts with, then changed for the next pass to start over.
    record.settings = {RealResult(CallBuiltinByName("math_get_epsilon", {})), g_DS.settings.precision,
                       RealResult(CallBuiltinByName("date_get_timezone", {}))};
    for (const char* setter : {"math_set_epsilon", "ds_set_precision"})
        RealResult(CallBuiltinByName(setter, {Value_MakeReal(0.5)}));
    RealResult(CallBuiltinByName("date_set_timezone", {Value_MakeReal(1)}));
    const PotentialSettings& planner = g_Instance.potential;
    record.planner = {planner.maxRotation, planner.rotationStep, planner.lookAhead, double(planner.rotateOnSpot)};
    RealResult(CallBuiltinByName("mp_potential_settings", {Value_MakeReal(90), Value_MakeReal(45), Value_MakeReal(7), Value_MakeReal(0)}));
    record.switches = {double(VM_Trace()), double(Runner_SleepMargin()), double(Debug_BreakpointsArmed()),
                       double(g_Process.showErrors)};
    Debug_ArmBreakpoints(); // as a debugger leaves it
    std::remove(g_optionsIniPath.c_str()); // only the first game has an "options.ini"
    g_passes.push_back(record);
    g_Process.run.run = false;
}

class RestartLoopTest : public ChildFolder {
protected:
    void SetUp() override
    {
        ChildFolder::SetUp();
        g_Process.run = ProcessRunState{};
        g_GameFile.paths = GameFilePaths{};
        g_Process.options = RunnerOptions{};
        g_passes.clear();
        g_table.clear();
        Console_SetListenerTestSeam([](const char* text, void* self) { *static_cast<std::string*>(self) += text; }, &log_);
    }
    void TearDown() override
    {
        Runner_ResetPassTables(); // what the last pass made goes with it
        Runner_SetPassResetTestSeam(nullptr);
        Runner_SetMainLoopIterationTestSeam(nullptr);
        Console_SetListenerTestSeam(nullptr, nullptr);
        g_CoreUpCalls = {};
        g_Process.run = ProcessRunState{};
        g_GameFile.paths = GameFilePaths{};
        g_Process.options = RunnerOptions{};
        g_Core.errorDisplay = {};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        g_Process.returnToCallerGame = false;
        ChildFolder::TearDown();
    }
    std::string log_;
};

TEST_F(RestartLoopTest, SecondPassGetsTheExitGameAndTheSameIds)
{
    Runner_SetPassResetTestSeam([] { g_table.clear(); });
    // One game with an object and a room that places it, under two names.
    datafile::DataFileWriter file;
    datafile::GeneralDef general;
    general.roomOrder = {0};
    datafile::writeGeneralChunk(file, general);
    datafile::ObjectDef object;
    object.name = "obj_a";
    datafile::writeObjectChunk(file, {object});
    datafile::RoomDef room;
    room.name = "rm_a";
    room.instances = {datafile::RoomInstanceDef{}};
    datafile::writeRoomChunk(file, {room});
    ASSERT_TRUE(file.writeTo(Path("first.win")));
    ASSERT_TRUE(file.writeTo(Path("second.win")));
    g_optionsIniPath = Path("options.ini");
    std::ofstream(g_optionsIniPath) << "[Windows]\nSleepMargin=40\n[DEFAULT]\nTrace=1\n";
    Runner_SetMainLoopIterationTestSeam(RecordingFrame);
    g_Process.run.arguments = {"vexa", "-noerrors", "-game", Path("first.win"), "-exit", Path("second.win")};
    EXPECT_EQ(Runner_RunPasses(nullptr), 0);

    ASSERT_EQ(g_passes.size(), 2u);
    EXPECT_EQ(g_passes[0].ids, g_passes[1].ids);
    EXPECT_EQ(g_passes[0].ids, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(g_passes[0].runnerIds, g_passes[1].runnerIds);
    ASSERT_EQ(g_passes[0].runnerIds.size(), 7u);
    EXPECT_GT(g_passes[0].runnerIds[0], 0);  // the built-ins were registered
    EXPECT_GE(g_passes[0].runnerIds[1], 0);
    EXPECT_GE(g_passes[0].runnerIds[3], 0);
    EXPECT_GT(g_passes[0].runnerIds[4], 0);  // the new instance's id
    EXPECT_EQ(g_passes[0].settings, (std::vector<double>{1e-10, 1e-08, 0})); // 0: timezone_local
    EXPECT_EQ(g_passes[1].settings, g_passes[0].settings);
    EXPECT_EQ(g_passes[0].planner, (std::vector<double>{30, 10, 3, 1}));
    EXPECT_EQ(g_passes[1].planner, g_passes[0].planner);
    // The first game's file set the trace and the sleep margin, the second's sets none; "-noerrors" holds
    // for both, and neither starts with the table armed.
    EXPECT_EQ(g_passes[0].switches, (std::vector<double>{1, 40, 0, 0}));
    EXPECT_EQ(g_passes[1].switches, (std::vector<double>{0, double(RunnerOptions{}.sleepMargin), 0, 0}));
    EXPECT_EQ(g_passes[0].restarted, 0);
    EXPECT_EQ(g_passes[1].restarted, 1);
    EXPECT_EQ(g_passes[1].arguments, (std::vector<std::string>{"-game", Path("second.win")}));
    EXPECT_EQ(g_Process.run.commandLine, "-game \"" + Path("second.win") + "\"");
    EXPECT_NE(log_.find("RunnerLoadGame: " + Path("second.win")), std::string::npos);
    // After the last pass the pass's texts are gone.
    EXPECT_EQ(g_GameFile.paths.dataFilePath, "");
    EXPECT_EQ(g_GameFile.paths.workingDirectory, "");
    EXPECT_EQ(g_GameFile.paths.gameDirectory, "");
    EXPECT_FALSE(g_Process.run.restart);
}

TEST_F(RestartLoopTest, RestartCommandLineCases)
{
    // Nothing asked: the process ends after this pass (a pass clears the flag when it starts).
    g_Process.run.restart = false;
    Runner_BuildRestartCommandLine();
    EXPECT_FALSE(g_Process.run.restart);

    // A game asked to run another and come back.
    g_Process.run.gameToRun = "/g/other game.win";
    g_Process.run.gameToReturnTo = "/g/menu.win";
    g_Process.run.requestedSaveFolder = "/save/menu/";
    Runner_BuildRestartCommandLine();
    EXPECT_TRUE(g_Process.run.restart);
    EXPECT_EQ(g_Process.run.commandLine, "-game \"/g/other game.win\" -exit \"/g/menu.win\"");
    EXPECT_EQ(g_Process.run.arguments,
              (std::vector<std::string>{"-game", "/g/other game.win", "-exit", "/g/menu.win"}));
    EXPECT_TRUE(g_Process.returnToCallerGame);
    EXPECT_EQ(g_GameFile.paths.saveDirectory, "/save/menu/");
    EXPECT_TRUE(g_Process.run.gameToRun.empty() && g_Process.run.gameToReturnTo.empty());

    // "-exit" alone: back to that game, with the error ending and the save folder cleared.
    g_Process.run.restart = false;
    g_Process.options.exitGame = "/g/menu.win";
    g_Core.errorDisplay.ending = true;
    g_GameFile.paths.projectName = "Other";
    Runner_BuildRestartCommandLine();
    EXPECT_TRUE(g_Process.run.restart);
    EXPECT_EQ(g_Process.run.arguments, (std::vector<std::string>{"-game", "/g/menu.win"}));
    EXPECT_FALSE(g_Process.returnToCallerGame);
    EXPECT_FALSE(g_Core.errorDisplay.ending);
    EXPECT_EQ(g_GameFile.paths.saveDirectory, "");
    EXPECT_EQ(g_GameFile.paths.projectName, "");
    EXPECT_EQ(g_Process.options.exitGame, "");
}

TEST_F(RestartLoopTest, GameAndSaveFolders)
{
    g_GameFile.paths.dataFilePath = "/games/vexa/data.win";
    EXPECT_EQ(Runner_GetGameDirectory(), "/games/vexa/");
    g_GameFile.paths.dataFilePath = "C:\\games\\data.win";
    EXPECT_EQ(Runner_GetGameDirectory(), "/games/vexa/"); // cached for the pass
    g_GameFile.paths.gameDirectory.clear();
    EXPECT_EQ(Runner_GetGameDirectory(), "C:\\games/");

    EXPECT_EQ(Runner_GetSaveDirectory(), ""); // no project name yet: nothing cached
    setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
    g_GameFile.paths.projectName = "RezuzadVexa";
    EXPECT_EQ(Runner_GetSaveDirectory(), Path("data") + "/RezuzadVexa/");
    EXPECT_NE(log_.find("SavePrePend = " + Path("data") + "/RezuzadVexa/\n"), std::string::npos);
    g_GameFile.paths.saveDirectory.clear();
    g_GameFile.paths.generalFlags = kGeneralFlagRoamingSave;
    EXPECT_EQ(Runner_GetSaveDirectory(), Path("config") + "/RezuzadVexa/");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
}

// A data file's project name is one folder below the base, whatever it holds.
TEST_F(RestartLoopTest, HostileProjectNamesStayOneFolderBelowTheBase)
{
    setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    const struct {
        std::string name, folder;
    } cases[] = {
        {"Rezuzad Vexa-2", "Rezuzad Vexa-2"}, {"..", "__"}, {".", "_"}, {"../../../..", ".._.._.._.."},
        {"a/../../b", "a_.._.._b"}, {"C:\\Windows", "C__Windows"}, {"..\\..", ".._.."},
        {"/etc", "_etc"}, {std::string("x\0y", 3), "x_y"}, {"line\nbreak", "line_break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_GameFile.paths.saveDirectory.clear();
        g_GameFile.paths.projectName = c.name;
        EXPECT_EQ(Runner_GetSaveDirectory(), Path("data") + "/" + c.folder + "/");
    }
    unsetenv("XDG_DATA_HOME");
}

} // namespace
