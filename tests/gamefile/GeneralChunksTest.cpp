// The general-information, options and language chunks read back through the chunk walk.
#include <gtest/gtest.h>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CompiledHooks.h"
#include "runner/core/CoreState.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/VariableNames.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/gamefile/Language.h"
#include "runner/core/ProcessState.h"
#include "runner/gamefile/OptionsChunk.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tests/core/CallByName.h"
#include "tests/gamefile/LogCapture.h"
#include "runner/shell/ShellState.h"
#include "runner/gamefile/GameFileState.h"
#include "runner/shell/gameload/GameRun.h"

#include <cstring>

using namespace datafile;

namespace {

class GeneralChunks : public ::testing::Test {
protected:
    void SetUp() override
    {
        GeneralInfo_Reset();
        g_Process.options.inAWindow = false;
    }
    void TearDown() override { g_Process.options.inAWindow = false; }
    bool Load(const std::vector<uint8_t>& file)
    {
        file_ = file;
        return Runner_ProcessChunks(file_.data(), file_.size());
    }
    std::vector<uint8_t> file_;
};

TEST_F(GeneralChunks, FieldsReadBackFromAFullHeader)
{
    GeneralDef general;
    general.frameClockSwitch = 2; // the game speed is read only with the frame clock
    general.gameSpeed = 50;
    general.roomOrder = {4, 0, 2};
    general.minimumBodySize = 672;
    OptionsDef options;
    options.constants = {{"VersionMajor", "3"}, {"VersionMinor", "14"}, {"Colour", "red"}};
    LanguageDef languages;
    languages.entryNames = {"hello", "bye"};
    languages.languages = {{"English", "GB", {"Hello", "Bye"}}, {"Deutsch", "DE", {"Hallo", "Tschuess"}}};
    ASSERT_TRUE(Load(buildGeneralFile(general, options, languages)));

    const GeneralInfo& g = g_GameFile.pass.general.info;
    EXPECT_STREQ(g.gameName, "Rezuzad Vexa");
    EXPECT_STREQ(g.configName, "Default");
    EXPECT_STREQ(g.projectName, "RezuzadVexa");
    EXPECT_STREQ(g.displayName, "Rezuzad Vexa");
    EXPECT_EQ(g.formatVersion, 15);
    EXPECT_EQ(g.windowWidth, 1280);
    EXPECT_EQ(g.windowHeight, 720);
    EXPECT_EQ(g.infoFlags, 0x890u);
    EXPECT_EQ(g.lastInstanceId, 125903);
    EXPECT_EQ(g.gameId, 1234);
    EXPECT_EQ(g_Instance.builtins.gameId, 1234); // what game_id reads
    EXPECT_EQ(g.featureMask, 0x4u);
    EXPECT_EQ(g.roomOrder, (std::vector<int32_t>{4, 0, 2}));
    EXPECT_TRUE(g.gameSpeedRead);
    EXPECT_FLOAT_EQ(g.gameSpeed, 50);
    EXPECT_TRUE(g_GameFile.pass.general.newBytecode);
    EXPECT_FALSE(g_GameFile.pass.general.debugMode());

    // Flag word 0xCC7A04: new audio on, cursor off, Alt+Enter on, R-tree and abort-on-error off.
    EXPECT_EQ(g_GameFile.walk.options.newAudio, 1);
    EXPECT_EQ(g_GameFile.walk.options.showCursor, 0);
    EXPECT_EQ(g_GameFile.walk.options.altEnterFullScreen, 1);
    EXPECT_EQ(g_GameFile.walk.options.instanceRTree, 0);
    EXPECT_EQ(g_GameFile.walk.options.abortOnError, 0);
    EXPECT_EQ(g_GameFile.walk.options.unsetVariableValue, 1);
    EXPECT_EQ(g_GameFile.walk.options.windowColour, 0x123456);
    EXPECT_EQ(g_GameFile.walk.options.resolution, 3);
    EXPECT_EQ(g_GameFile.walk.options.versionMajor, 3);
    EXPECT_EQ(g_GameFile.walk.options.versionMinor, 14);
    // The debug overlay's title, as core's facts of the running game.
    EXPECT_TRUE(g_Core.game.titled);
    EXPECT_EQ(g_Core.game.title, "Rezuzad Vexa");
    EXPECT_EQ(g_Core.game.versionMajor, 3);
    EXPECT_EQ(g_Core.game.versionMinor, 14);
    ASSERT_EQ(g_GameFile.walk.options.constantNames.size(), 3u);
    EXPECT_EQ(g_GameFile.walk.options.constantValues[2], "red");

    ASSERT_EQ(g_GameFile.walk.languages.languages.size(), 2u);
    EXPECT_EQ(g_GameFile.walk.languages.current, 0);
    EXPECT_STREQ(g_GameFile.walk.languages.entryNames[1], "bye");
    EXPECT_STREQ(g_GameFile.walk.languages.languages[1].region, "DE");
    EXPECT_STREQ(g_GameFile.walk.languages.languages[1].strings[0], "Hallo");
}

TEST_F(GeneralChunks, InstanceTreeFlagSelectsTheCollisionTree)
{
    for (bool on : {true, false}) {
        OptionsDef options;
        if (on) options.flags |= 0x4000000;
        ASSERT_TRUE(Load(buildGeneralFile(GeneralDef{}, options, LanguageDef{})));
        EXPECT_EQ(g_GameFile.walk.options.instanceRTree, on ? 1 : 0);
        EXPECT_EQ(g_Instance.options.collisionTree, on);
    }
    g_Instance.options = {};
}

// A game without name-keyed objects still gets the hooks' bodies: an object literal is an object, typeof
// says so, and self is an object value; the pass reset frees what they made.
TEST_F(GeneralChunks, CompiledCodeHooksActWithoutTheNameKeyedMode)
{
    Code_Function_Free();
    JS_RegisterHooks();
    ASSERT_TRUE(Load(buildGeneralFile(GeneralDef{}, OptionsDef{}, LanguageDef{})));
    EXPECT_FALSE(ObjectModel_Active());
    ScriptValue name = Value_MakeUndefined();
    Value_InitString(&name, "speed");
    ScriptValue object = CallBuiltinByName("@@NewObject@@", {name, Value_MakeReal(3)});
    ASSERT_EQ(object.Kind(), VALUE_OBJECT);
    ScriptValue type = CallBuiltinByName("@@typeof@@", {object});
    EXPECT_STREQ(Value_GetStringText(&type), "object");
    Value_Free(&type);
    ScriptValue global = CallBuiltinByName("@@GlobalScope@@", {});
    EXPECT_EQ(global.Kind(), VALUE_OBJECT);
    ScriptValue pair = CallBuiltinByName("@@NewProperty@@", {Value_MakeUndefined(), Value_MakeUndefined()});
    EXPECT_EQ(pair.Kind(), VALUE_OBJECT);
    ObjectModel_Reset();
    Code_Function_Free();
}

TEST_F(GeneralChunks, FormatVersionPicksTheFields)
{
    struct Case {
        uint8_t version;
        uint32_t flags;
        bool inAWindow;
        int32_t width, height;
        uint32_t expectFlags;
    };
    const Case cases[] = {
        {15, 0x890, true, 1280, 720, 0x890}, // bit 0 already clear
        {15, 0x891, true, 1280, 720, 0x890}, // "-inawindow" clears full screen
        {15, 0x891, false, 1280, 720, 0x891},
        {7, 0x891, false, 800, 480, 0x2},    // no window fields: the defaults stay
        {10, 0x20, false, 1280, 720, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.version));
        g_Process.options.inAWindow = c.inAWindow;
        GeneralDef general;
        general.formatVersion = c.version;
        general.flags = c.flags;
        general.roomOrder = {7, 8};
        ASSERT_TRUE(Load(buildGeneralFile(general)));
        EXPECT_EQ(g_GameFile.pass.general.info.windowWidth, c.width);
        EXPECT_EQ(g_GameFile.pass.general.info.windowHeight, c.height);
        EXPECT_EQ(g_GameFile.pass.general.info.infoFlags, c.expectFlags);
        EXPECT_EQ(g_GameFile.pass.general.info.roomOrder, (std::vector<int32_t>{7, 8}));
        EXPECT_FALSE(g_GameFile.pass.general.info.gameSpeedRead); // frame clock off
    }
}

// The data file's version picks the table a variable id is named from: the variable chunk's global and
// instance tables above 14, the user-name table up to 14.
TEST_F(GeneralChunks, FormatVersionPicksTheTableOfVariableNames)
{
    for (uint8_t version : {uint8_t(14), uint8_t(15)}) {
        SCOPED_TRACE(int(version));
        Variable_ResetNames();
        GeneralDef general;
        general.formatVersion = version;
        ASSERT_TRUE(Load(buildGeneralFile(general)));
        Variable_AddUserName("user_name");
        Variable_InitNameTables(1, 1);
        Variable_AddName("global_name", VARIABLE_SCOPE_GLOBAL, 0);
        Variable_AddName("instance_name", VARIABLE_SCOPE_INSTANCE, 0);
        EXPECT_STREQ(Variable_NameOfId(nullptr, VARIABLE_SCOPE_GLOBAL, VARIABLE_USER_BASE),
                     version > 14 ? "global_name" : "user_name");
        EXPECT_STREQ(Variable_NameOfId(nullptr, VARIABLE_SCOPE_INSTANCE, VARIABLE_USER_BASE),
                     version > 14 ? "instance_name" : "user_name");
    }
    Variable_ResetNames();
}

TEST_F(GeneralChunks, OptionsOfAnotherVersionAreRefusedAndTheWalkGoesOn)
{
    OptionsDef options;
    options.layoutVersion = 3;
    options.flags = 0x200000; // would set abort on every error
    LogCapture log;
    ASSERT_TRUE(Load(buildGeneralFile({}, options)));
    EXPECT_EQ(g_GameFile.walk.options.abortOnError, 0);
    EXPECT_EQ(g_GameFile.walk.options.showCursor, 1);
    EXPECT_EQ(g_GameFile.walk.options.windowColour, 0xFFFFFF);
}

TEST_F(GeneralChunks, WordLayoutReadsOneWordPerOption)
{
    OptionsDef options;
    options.flagLayout = false;
    options.words.assign(35, 0);
    options.words[4] = 0;          // show the cursor: off
    options.words[8] = 0xABCDEF;   // window colour
    options.words[22] = 7;         // freeze when the focus is lost (non-zero = on)
    options.words[32] = 1;         // abort on every error
    options.constants = {{"VersionMajor", "9"}};
    ASSERT_TRUE(Load(buildGeneralFile({}, options)));
    EXPECT_EQ(g_GameFile.walk.options.showCursor, 0);
    EXPECT_EQ(g_GameFile.walk.options.windowColour, 0xABCDEF);
    EXPECT_EQ(g_GameFile.walk.options.freezeOnLostFocus, 1);
    EXPECT_EQ(g_GameFile.walk.options.abortOnError, 1);
    EXPECT_EQ(g_GameFile.walk.options.option17, 0);
    EXPECT_EQ(g_GameFile.walk.options.versionMajor, 9);
}

TEST_F(GeneralChunks, NoLanguagesWhenACountIsZero)
{
    LanguageDef none; // {1, 0, 0}
    ASSERT_TRUE(Load(buildGeneralFile({}, {}, none)));
    EXPECT_EQ(g_GameFile.walk.languages.current, -1);
    EXPECT_TRUE(g_GameFile.walk.languages.languages.empty());
}

// Bodies whose counts or offsets point outside the data fail the load, never read past it.
TEST_F(GeneralChunks, CorruptCountsAndOffsetsFailTheLoad)
{
    struct Case {
        const char* tag;
        size_t at;      // body offset of the word to overwrite
        uint32_t value;
    };
    const Case cases[] = {
        {"GEN8", 128, 0x40000000}, // room order count far beyond the body
        {"GEN8", 4, 0xFFFFFFF0},   // game name offset outside the file
        {"OPTN", 60, 0x10000000},  // constant count
        {"LANG", 4, 0x7FFFFFFF},   // language count
        {"LANG", 8, 0x40000000},   // entry count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " @" + std::to_string(c.at));
        LanguageDef languages;
        languages.entryNames = {"a"};
        languages.languages = {{"English", "GB", {"A"}}};
        std::vector<uint8_t> file = buildGeneralFile({}, {}, languages);
        size_t body, size;
        ASSERT_TRUE(locateChunk(file, c.tag, &body, &size));
        memcpy(&file[body + c.at], &c.value, 4);
        LogCapture log;
        EXPECT_FALSE(Load(file));
        EXPECT_TRUE(log.has(std::string("Chunk ") + c.tag + " failed to load\n")) << log.text();
    }
}

} // namespace
