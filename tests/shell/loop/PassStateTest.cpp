// What one pass of the runner sets up for the game and takes down again, through whole runs: the
// built-in variables fed from the game file and the general information, the global object and its save
// marks, the save area of the buffers, the command line's "-oldexec", the options' abort-on-every-error,
// and the tables the shut-down frees.
#include "tests/shell/loop/LoopGame.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Constants.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/SaveStream.h"
#include "runner/files/LoadSave.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/Path.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "runner/shell/TempDirectory.h"
#include "runner/services/ServicesState.h"
#include "runner/services/platform/AchievementCache.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace {

using Strings = std::vector<std::string>;

// A built-in variable's value as text (strings as they are, numbers as integers).
std::string Builtin(CInstance* self, const char* name)
{
    int32_t id = Variable_FindBuiltin(name);
    ScriptValue value = Value_MakeUndefined();
    if (id < 0 || !Variable_GetValue(self, id, ARRAY_INDEX_NONE, &value)) return "<none>";
    // Numbers are cut to whole ones, so 29.97 would read "29". The text is copied into a
    // std::string here because the value is freed before the return.
    std::string text = value.Kind() == VALUE_STRING ? Value_GetStringText(&value) : std::to_string(int64_t(value.real));
    Value_Free(&value);
    return text;
}

// Folder of the running test binary without a trailing slash, or an empty string when the link
// can't be read.
std::string ExeFolder()
{
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "";
    // readlink writes no terminating zero, so the string is built from the returned length.
    std::string exe(path, static_cast<size_t>(n));
    return exe.substr(0, exe.rfind('/'));
}

// Points XDG_DATA_HOME into the test's own folder, so that what a run saves lands under dir /
// "save" and not in the user's data.
class PassState : public LoopGame {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the path set below is built from the fixture's dir.
        LoopGame::SetUp();
        const char* old = getenv("XDG_DATA_HOME");
        // The old value is copied, since setenv may invalidate the pointer from getenv. An empty
        // optional means "was not set", which TearDown must tell apart from "set to an empty
        // string".
        oldDataHome = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_DATA_HOME", (dir / "save").c_str(), 1);
    }
    void TearDown() override
    {
        if (oldDataHome) setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        LoopGame::TearDown();
    }
    std::optional<std::string> oldDataHome;
};

// Room code logs what the game sees during the run. The display name and the project name differ
// on purpose: the first must come back as the caption, the second as the save folder.
TEST_F(PassState, GameFolderAndGeneralInformationReachTheBuiltinVariablesAndTheSaveArea)
{
    general.displayName = "Shown Name";
    general.projectName = "ProjectX";
    general.buildFlags = 1; // not a debug build
    std::string temp;
    int32_t code = Code([&](CInstance* self, CInstance*) {
        for (const char* name : {"working_directory", "game_display_name", "game_project_name", "game_save_id",
                                 "program_directory", "debug_mode"})
            log.push_back(std::string(name) + "=" + Builtin(self, name));
        // Compared while the run is on, and kept out of the log because the path isn't known
        // beforehand. "<differs>" marks a mismatch for the check after the run.
        temp = Builtin(self, "temp_directory") == TempDirectory_Get() ? TempDirectory_Get() : "<differs>";
        log.push_back(LoadSave_WriteSaveFile("probe.txt", "x", 1) ? "saved" : "not saved");
        // A message box shown by the runner carries the display name as its caption.
        static std::string caption;
        ErrorDisplayHooks hooks;
        // The lambda captures nothing, which is why caption is static: a local variable would need
        // a capture.
        hooks.messageBox = [](const char*, const char* title) {
            caption = title;
            return 1;
        };
        g_CoreUpCalls.errorDisplay = hooks;
        g_Process.headless = false;
        Error_MessageBox("hello");
        log.push_back("caption=" + caption);
        Builtin_GameEnd();
    });
    AddRoom("rm_first", {}, code);

    EXPECT_EQ(Run(), 0);
    std::string save = (dir / "save" / "ProjectX").string() + "/";
    // Both working_directory and game_save_id end in a slash, program_directory does not.
    EXPECT_EQ(log, (Strings{"working_directory=" + dir.string() + "/", "game_display_name=Shown Name",
                            "game_project_name=ProjectX", "game_save_id=" + save, "program_directory=" + ExeFolder(),
                            "debug_mode=0", "saved", "caption=Shown Name"}));
    EXPECT_FALSE(temp.empty());
    EXPECT_NE(temp, "<differs>");
    // The bare name "probe.txt" given to the save call must have been resolved against the save
    // area.
    EXPECT_TRUE(std::filesystem::exists(save + "probe.txt"));
    EXPECT_NE(console.find("####!!!!$$$$$$ pwd - " + dir.string() + "/\n"), std::string::npos);
}

TEST_F(PassState, FrameClockGameReadsRoomSpeedFromTheGameClock)
{
    // The clock's 50 differs from the room's 30, so the logged number shows which of the two was
    // read.
    general.frameClockSwitch = 2;
    general.gameSpeed = 50;
    int32_t code = Code([this](CInstance* self, CInstance*) {
        log.push_back("room_speed=" + Builtin(self, "room_speed"));
        Builtin_GameEnd();
    });
    AddRoom("rm_first", {}, code); // the room itself keeps its speed of 30

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"room_speed=50"}));
}

void LinkWithGlobalSlots(CompiledGameLink* link)
{
    // The slot counts are set after Fill, so they hold whatever Fill put there. With four slots
    // numbered from 0, the offset 3 used in the test below is the last one.
    loopgame::Fill(link);
    link->globalSlotCount = 4;
    link->instanceSlotCount = 2;
}

TEST_F(PassState, GlobalObjectAndItsSaveMarksExistOnceTheDataIsLoadedAndGoWithThePass)
{
    compiledGame = LinkWithGlobalSlots;
    int32_t code = Code([this](CInstance*, CInstance*) {
        ScriptValue seven = Value_MakeReal(7);
        Variable_SetGlobal(VARIABLE_USER_BASE + 3, ARRAY_INDEX_NONE, &seven);
        ScriptValue read = Value_MakeUndefined();
        bool got = Variable_GetGlobal(VARIABLE_USER_BASE + 3, ARRAY_INDEX_NONE, &read);
        log.push_back("global " + std::string(got ? std::to_string(int(read.real)) : "missing"));
        // The save form ends with the mark count and one word per mark.
        SaveWriter out;
        Variable_WriteGlobals(out);
        const std::vector<uint8_t>& bytes = out.Bytes();
        int32_t marks = -1;
        // The tail is 4 bytes of count and 10000 marks of 4 bytes, 4 + 40000 = 40004, so the count
        // starts that far from the end. A shorter stream leaves marks at -1 and fails the log
        // comparison.
        if (bytes.size() >= 40004) std::memcpy(&marks, bytes.data() + bytes.size() - 40004, 4);
        log.push_back("marks " + std::to_string(marks));
        Builtin_GameEnd();
    });
    AddRoom("rm_first", {}, code);

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"global 7", "marks 10000"}));
    // The object held a value during the run, so null here shows that the pass took it down.
    EXPECT_EQ(Variable_GlobalObject(), nullptr);
}

// The same game runs twice, with the option and then without. The second run must log "create",
// which proves that the code was there to run and that the switch did not outlive its pass.
TEST_F(PassState, OldExecRunsNoCodeForThatPassOnly)
{
    int32_t a = AddObject("obj_A", {{kCreate, 0, Logs("create")}});
    AddRoom("rm_first", {Placed(a, 100001)});

    // No code here ends the game, so the frame limit has to; it is set again before the second
    // run.
    loopgame::RunState::frameLimit = 3;
    EXPECT_EQ(Run({"-oldexec"}), 0);
    EXPECT_TRUE(log.empty());
    loopgame::RunState::frameLimit = 3;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"create"}));
}

TEST_F(PassState, AbortOnEveryErrorOptionEndsTheGameAtItsFirstError)
{
    // One entry is logged per step, before the error is raised, so the log's size counts the steps
    // that were run.
    int32_t a = AddObject("obj_A", {{kStep, kStepNormal, Code([this](CInstance*, CInstance*) {
                                          log.push_back("step");
                                          Error_ReportRuntime("not fatal", false);
                                      })}});
    AddRoom("rm_first", {Placed(a, 100001)});
    struct Case {
        uint32_t flags;
        size_t steps;
    };
    // 0xCC7A04 has bit 0x200000 clear, so the two cases differ in that bit alone: without it the
    // game goes on to the limit of 3 frames, with it the first step is the last.
    for (const Case& c : {Case{0xCC7A04, 3}, Case{0xCC7A04 | 0x200000, 1}}) {
        SCOPED_TRACE(c.flags);
        optionsChunk = datafile::OptionsDef{};
        optionsChunk->flags = c.flags;
        log.clear();
        // Reset for each case, so that error settings from the pass before can't decide this one.
        g_Core.errorDisplay = {};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        loopgame::RunState::frameLimit = 3;
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(log.size(), c.steps);
    }
}

TEST_F(PassState, ShutDownFreesTheTablesOfThePass)
{
    paths = {{true, "pt_Patrol", 0, true, 4, {{0, 0, 100}, {100, 0, 100}}}};
    int32_t a = AddObject("obj_A", {{kCreate, 0, Logs("create")}});
    // Logging the tables as filled during the run gives the checks after it their meaning: an
    // empty table then was emptied by the shut-down. The placed instance's create event comes
    // before this room code in the log.
    int32_t code = Code([this](CInstance*, CInstance*) {
        int32_t index = -1;
        log.push_back("paths " + std::to_string(Path_Count()) + ", c_red " +
                      (Code_Constant_Find("c_red") ? "defined" : "missing") + ", ds_list_create " +
                      (Code_Function_Find("ds_list_create", &index) ? "registered" : "missing"));
        Builtin_GameEnd();
    });
    AddRoom("rm_first", {Placed(a, 100001)}, code);

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"create", "paths 1, c_red defined, ds_list_create registered"}));
    int32_t index = -1;
    EXPECT_EQ(Path_Count(), 0);
    EXPECT_EQ(Code_Constant_Find("c_red"), nullptr);
    EXPECT_FALSE(Code_Function_Find("ds_list_create", &index));
    // obj_A has a create event, so this list would still count it if the pass had left it behind.
    EXPECT_EQ(Event_ObjectList(kCreate, 0).count, 0);
}

} // namespace

TEST_F(PassState, TheAchievementCacheIsReadOnceTheSaveAreaIsKnownAndWrittenBackAtShutDown)
{
    general.projectName = "ProjectX";
    std::filesystem::path file = dir / "save" / "ProjectX" / "playerachievementcache.dat";
    std::filesystem::create_directories(file.parent_path());
    // The length is given because the record contains zero bytes: 4 + 4 + 4 = 12. Without it the
    // string would end after the first byte.
    const std::string record("\x01\0\0\0ach\0\x05\0\0\0", 12);
    // The temporary stream closes at the end of this statement, so the record is on disk before
    // the run reads it.
    std::ofstream(file, std::ios::binary) << record;
    int32_t code = Code([this](CInstance*, CInstance*) {
        log.push_back("queued " + std::to_string(g_Services.achievements.entries.size()));
        // With the file removed in mid-run, the one found afterwards can only have been written
        // later, at shut-down.
        std::filesystem::remove(dir / "save" / "ProjectX" / "playerachievementcache.dat");
        Builtin_GameEnd();
    });
    AddRoom("rm_first", {}, code);

    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (Strings{"queued 1"}));
    std::ifstream in(file, std::ios::binary);
    // The record must come back byte for byte, not merely as a file that exists.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), record);
}
