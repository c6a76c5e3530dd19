// script_execute through the call gate: the script gets at most 15 arguments (argument_count follows), its
// result comes back, the caller's count is put back, and a missing script is reported.
#include "tests/core/CallByName.h"

#include "runner/core/CodeObject.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/Script.h"
#include "runner/instance/builtins/ResourceTableBuiltins.h"

#include <string>
#include <vector>

namespace {

std::vector<double> g_seen;  // the arguments the script saw
int32_t g_seenCount = -1;    // its argument_count

void Recorder(CInstance*, CInstance*, ScriptValue* result, int32_t argc, ScriptValue** argv)
{
    g_seenCount = g_ScriptArguments.count;
    g_seen.clear();
    for (int32_t i = 0; i < argc; ++i) g_seen.push_back(argv[i]->real);
    Value_InitString(result, "done");
}

const CompiledScriptEntry kRecorder = {"rux_Script_scr_record", Recorder};

class ScriptExecute : public ::testing::Test {
protected:
    void SetUp() override
    {
        static bool registered = [] {
            InitResourceTableFunctions();
            return true;
        }();
        (void)registered;
        // A compiled game calls the built-in by name (an interpreted one runs script_execute in the interpreter).
        CodeGameInfo info = Code_GetGameInfo();
        info.compiled = true;
        Code_SetGameInfo(info);
        auto* script = new CScript("scr_record");
        script->compiled = &kRecorder;
        Script_Insert(0, script);
        g_Process.headless = true;
        g_Core.errorDisplay.lastError.clear();
    }
    void TearDown() override
    {
        Script_Free();
        Code_SetGameInfo(CodeGameInfo{});
    }
};

TEST_F(ScriptExecute, PassesAtMostFifteenArgumentsAndTheScriptsResult)
{
    struct Case {
        int given;     // arguments after the script index
        int received;
    };
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{15, 15}, Case{16, 15}, Case{20, 15}}) {
        std::vector<ScriptValue> args{N(0)};
        for (int i = 1; i <= c.given; ++i) args.push_back(N(i * 10));
        g_ScriptArguments = {nullptr, 7};  // the caller's own count
        ScriptValue result = CallBuiltinByName("script_execute", std::move(args));
        ASSERT_EQ(g_seenCount, c.received) << c.given;
        ASSERT_EQ(int(g_seen.size()), c.received);
        for (int i = 0; i < c.received; ++i) EXPECT_EQ(g_seen[size_t(i)], (i + 1) * 10);
        EXPECT_EQ(g_ScriptArguments.count, 7);
        ASSERT_EQ(result.Kind(), VALUE_STRING);
        EXPECT_STREQ(Value_GetStringText(&result), "done");
        Value_Free(&result);
    }
    g_ScriptArguments = {};
    EXPECT_EQ(g_Core.errorDisplay.lastError, "");
}

TEST_F(ScriptExecute, AMissingScriptIsReportedAndTheResultLeftAlone)
{
    for (double index : {1.0, -1.0, 100000.0}) {
        g_seenCount = -1;
        ScriptValue result = CallBuiltinByName("script_execute", {N(index), N(5)});
        EXPECT_EQ(result.Kind(), VALUE_UNDEFINED);
        EXPECT_EQ(g_seenCount, -1);
        EXPECT_NE(g_Core.errorDisplay.lastError.find("Trying to execute non-existing script."), std::string::npos) << index;
        g_Core.errorDisplay.lastError.clear();
    }
}

} // namespace
