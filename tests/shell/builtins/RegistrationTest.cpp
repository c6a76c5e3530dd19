// The whole start-up registration: every built-in name is registered once, and the room and game control
// built-ins sit in the game family ahead of the maths; the compiled-code hooks come last.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runner/core/BuiltinRegistry.h"
#include "runner/shell/FunctionRegistration.h"

namespace {

TEST(Registration, EveryBuiltinNameIsRegisteredOnce)
{
    Code_Function_Free();
    Function_RegisterAll();
    std::set<std::string> names;
    for (int32_t i = 0; i < Code_Function_Count(); ++i) {
        const char* name = Code_Function_Entry(i)->name;
        EXPECT_TRUE(names.insert(name).second) << name << " is registered twice";
    }
    int32_t sleep = -1, abs = -1, misc = -1, date = -1;
    EXPECT_TRUE(Code_Function_Find("sleep", &sleep));
    EXPECT_TRUE(Code_Function_Find("abs", &abs));
    EXPECT_TRUE(Code_Function_Find("event_inherited", &misc));
    EXPECT_TRUE(Code_Function_Find("date_current_datetime", &date));
    EXPECT_LT(sleep, abs);
    EXPECT_LT(misc, date);
    // The compiled-code hooks close the table, after every family.
    const int32_t count = Code_Function_Count();
    ASSERT_GT(count, 23);
    EXPECT_STREQ(Code_Function_Entry(count - 23)->name, "$ERROR");
    EXPECT_STREQ(Code_Function_Entry(count - 1)->name, "@@ForInIteratorDelete@@");
    Code_Function_Free();
}

} // namespace
