// A compiled script performed with arguments (script_execute) reads them through the built-in variables
// argument_count, argument0 .. and argument; a script performed from another sees its own, and the outer one
// reads its own again after the inner returns. Outside any script the count is 0.
#include "tests/shell/loop/LoopGame.h"

#include "tests/core/CallByName.h"

namespace {

// The built-in variable as game code reads it, as text.
std::string Read(CInstance* self, const char* name, int32_t index = ARRAY_INDEX_NONE)
{
    ScriptValue out = loopgame::BuiltinValue(self, name, index);
    std::string text = out.Kind() == VALUE_REAL        ? std::to_string(int(out.real))
                       : out.Kind() == VALUE_UNDEFINED ? "undefined"
                                                       : "kind " + std::to_string(out.Kind());
    Value_Free(&out);
    return text;
}

TEST_F(LoopGame, ACompiledScriptReadsItsArgumentsThroughTheBuiltInVariables)
{
    // Script 1 is the inner one: one argument.
    int32_t inner = ScriptCode(
        [this](CInstance* self, CInstance*, ScriptValue*, int32_t, ScriptValue**) {
            log.push_back("inner " + Read(self, "argument_count") + " " + Read(self, "argument0") + " " +
                          Read(self, "argument1"));
        },
        "rux_Script_scr_Inner");
    int32_t outer = ScriptCode(
        [this](CInstance* self, CInstance*, ScriptValue* result, int32_t, ScriptValue**) {
            log.push_back("outer " + Read(self, "argument_count") + " " + Read(self, "argument1") + " " +
                          Read(self, "argument", 0));
            ScriptValue none = CallBuiltinByName("script_execute", {N(1), N(7)}, self);
            Value_Free(&none);
            log.push_back("outer again " + Read(self, "argument_count") + " " + Read(self, "argument0"));
            Value_SetReal(result, 5);
        },
        "rux_Script_scr_Outer");
    datafile::ScriptDef outerScript, innerScript;
    outerScript.name = "scr_Outer";
    outerScript.codeIndex = outer;
    innerScript.name = "scr_Inner";
    innerScript.codeIndex = inner;
    scripts = {outerScript, innerScript};
    int32_t create = Code([this](CInstance* self, CInstance*) {
        double answer = RealResult(CallBuiltinByName("script_execute", {N(0), N(10), N(20)}, self));
        log.push_back("event " + Read(self, "argument_count") + " " + Read(self, "argument0") + " answer " +
                      std::to_string(int(answer)));
        Builtin_GameEnd();
    });
    AddRoom("rm", {Placed(AddObject("obj_Caller", {{kCreate, 0, create}}), 100001)});
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"outer 2 20 10", "inner 1 7 undefined", "outer again 2 10",
                                             "event 0 undefined answer 5"}));
}

} // namespace
