// Restarting twice: after each pass reset every library's gathered state equals its fresh state.
#include "runner/builtins/BuiltinsState.h"
#include "runner/core/Random.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSState.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/MotionPlan.h"
#include "runner/files/FilesState.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/ObjectModelState.h"
#include "runner/scriptobj/Properties.h"
#include "runner/shell/PassReset.h"

#include <gtest/gtest.h>

namespace {

// What a game may leave behind in each gathered state.
void ChangeEveryState(int pass)
{
    g_BuiltinSettings.mathEpsilon = 0.5 + pass;
    g_BuiltinSettings.dateTimeZone = 0;
    g_DSSettings.precision = 0.25 + pass;
    g_DSSettings.releaseMode = true;
    DS_AllocStackSlot();
    DS_AllocGridSlot(2, 2);
    Buffer_Create(8, 1, 1);
    g_PotentialSettings = PotentialSettings{90.0f + float(pass), 45, 7, false};
    JS_InitBuiltinObjects();
    JS_SetErrorPrototype(JS_TYPE_ERROR, JS_ObjectPrototype());
    g_ObjectModel.active = true;
    Random_SetSeed(1234 + pass);
    Random_Next();
    Files_SetFolders("/tmp/save", "/tmp/game");
    Files_SetWorkingDirectory("/tmp/work");
}

TEST(StateReset, EveryGatheredStateIsFreshAfterEachOfTwoRestarts)
{
    Runner_ResetPassTables();
    const int32_t freshSeed = Random_GetSeed();
    const uint32_t freshDraw = Random_Next();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ChangeEveryState(pass);
        ASSERT_NE(g_PotentialSettings, PotentialSettings{});
        Runner_ResetPassTables();
        EXPECT_EQ(g_BuiltinSettings, BuiltinSettings{});
        EXPECT_EQ(g_DSSettings, DSSettings{});
        EXPECT_EQ(g_DSHandles, DSHandles{}); // empty tables, serials from the start
        EXPECT_EQ(Buffer_TableCapacity(), 0);
        EXPECT_EQ(g_PotentialSettings, PotentialSettings{});
        EXPECT_FALSE(ObjectModel_Active());
        EXPECT_EQ(JS_ObjectPrototype(), nullptr);
        EXPECT_EQ(JS_FunctionPrototype(), nullptr);
        EXPECT_EQ(JS_ErrorPrototype(JS_TYPE_ERROR), nullptr);
        EXPECT_EQ(g_ObjectModel.objectClass.Kind(), VALUE_UNDEFINED);
        EXPECT_EQ(Random_GetSeed(), freshSeed);
        EXPECT_EQ(Random_Next(), freshDraw);
        EXPECT_TRUE(g_Files.gameFolder.empty() && g_Files.saveFolder.empty() && g_Files.workingDirectory.empty());
    }
}

} // namespace
