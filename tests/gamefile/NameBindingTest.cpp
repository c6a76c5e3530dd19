// The compiled game's variable names get their built-in or user ids, its built-in names their indices.
#include <gtest/gtest.h>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/CompiledGameLink.h"
#include "runner/shell/gameload/GameRun.h"
#include "tools/datafile/GeneralChunkWriter.h"

#include <cstring>

namespace {

// Links a small hand-made compiled game and checks the ids that binding writes into its name
// tables. FillLink hands the tables to CompiledGame_LinkLoad; the first test then binds them
// through the chunk walk with FindBuiltin as lookup, the second calls CompiledGame_BindNames with
// the function registry behind it. Both tests write to the same arrays, so each must bind again
// before it reads an id.
CompiledNameRecord g_variables[] = {{"x", -7}, {"hp", -7}, {"speed", -7}, {"hp", -7}, {nullptr, 0}};
CompiledNameRecord g_builtins[] = {{"draw_self", -7}, {"no_such_builtin", -7}, {"abs", -7}, {nullptr, 0}};
void Script_Main() {}
const CompiledFunctionRecord g_functions[] = {{"rux_Script_main", Script_Main}};

void FillLink(CompiledGameLink* link)
{
    link->globalSlotCount = 189;
    link->instanceSlotCount = 2702;
    // Counts g_functions, which has no end row; the two name tables end in a null name instead.
    link->functionCount = 1;
    link->variableNames = g_variables;
    link->builtinNames = g_builtins;
    link->functions = g_functions;
}


bool FindBuiltin(const char* name, int32_t* index)
{
    static const char* const kTable[] = {"abs", "sign", "draw_self"};
    for (int32_t i = 0; i < 3; ++i)
        if (strcmp(kTable[i], name) == 0) return (*index = i), true;
    *index = -1;
    return false;
}

TEST(NameBinding, EveryNameGetsItsIdAfterTheWalk)
{
    Variable_ResetNames();
    InitBuiltinVariables();
    // Without these checks a name that is not found could give the same negative value on both
    // sides below and pass.
    ASSERT_GE(Variable_FindBuiltin("x"), 0);
    ASSERT_GE(Variable_FindBuiltin("speed"), 0);
    CompiledGame_SetBuiltinLookupTestSeam(FindBuiltin);
    CompiledGame_LinkLoad(FillLink);

    std::vector<uint8_t> file = datafile::buildGeneralFile();
    ASSERT_TRUE(Runner_ProcessChunks(file.data(), file.size()));

    EXPECT_EQ(g_variables[0].id, Variable_FindBuiltin("x"));     // built-in
    EXPECT_EQ(g_variables[2].id, Variable_FindBuiltin("speed")); // built-in
    EXPECT_GE(g_variables[1].id, VARIABLE_USER_BASE);
    EXPECT_EQ(g_variables[3].id, g_variables[1].id); // one name, one id
    EXPECT_EQ(g_builtins[0].id, 2);
    EXPECT_EQ(g_builtins[1].id, -1);
    EXPECT_EQ(g_builtins[2].id, 0);
    ASSERT_NE(CompiledGame_FindFunction("rux_Script_main"), nullptr);
    EXPECT_EQ(CompiledGame_FindFunction("rux_Script_main")->function, Script_Main);
    EXPECT_EQ(CompiledGame_FindFunction("rux_Script_other"), nullptr);

    // Puts the default lookup back, which the next test relies on.
    CompiledGame_SetBuiltinLookupTestSeam(nullptr);
    CompiledGame_LinkFree();
    Variable_FreeBuiltinTable();
}

void Builtin_Nothing(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}

TEST(NameBinding, BuiltinNamesBindThroughTheRegistryByDefault)
{
    Code_Function_Free();
    Code_Function_Add("draw_self", Builtin_Nothing, 0, 0);
    Code_Function_Add("abs", Builtin_Nothing, 1, 0);
    int32_t drawSelf = -1, abs = -1;
    ASSERT_TRUE(Code_Function_Find("draw_self", &drawSelf));
    ASSERT_TRUE(Code_Function_Find("abs", &abs));
    CompiledGame_LinkLoad(FillLink);
    CompiledGame_BindNames();

    EXPECT_EQ(g_builtins[0].id, drawSelf);
    EXPECT_EQ(g_builtins[2].id, abs);
    // A name the registry lacks gets a number of its own that no entry has, so a call reports it by name.
    EXPECT_LT(g_builtins[1].id, 0);
    // Unlike the first test, where the lookup's -1 was kept as the id.
    EXPECT_NE(g_builtins[1].id, -1);

    CompiledGame_LinkFree();
    Code_Function_Free();
}

} // namespace
