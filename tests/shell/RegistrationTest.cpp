// The whole start-up registration: every built-in name is registered once, the room and game control
// built-ins sit in the game family ahead of the maths, the secure map built-ins between the maps and the
// priority queues, the Steam family right before the push notifications; the compiled-code hooks come last.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runner/core/BuiltinRegistry.h"
#include "runner/shell/gameload/FunctionRegistration.h"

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
    // "Shaders..": the vertex formats, then the Steam family, then the push notifications.
    int32_t formatEnd = -1, steamFirst = -1, steamLast = -1, push = -1;
    EXPECT_TRUE(Code_Function_Find("vertex_format_end", &formatEnd));
    EXPECT_TRUE(Code_Function_Find("steam_activate_overlay", &steamFirst));
    EXPECT_TRUE(Code_Function_Find("steam_ugc_send_query", &steamLast));
    EXPECT_TRUE(Code_Function_Find("push_local_notification", &push));
    EXPECT_LT(formatEnd, steamFirst);
    EXPECT_EQ(push, steamLast + 1);
    // "DS..": the maps, the four secure map built-ins, then the priority queues.
    int32_t mapRead = -1, secureFirst = -1, secureLast = -1, priority = -1;
    EXPECT_TRUE(Code_Function_Find("ds_map_read", &mapRead));
    EXPECT_TRUE(Code_Function_Find("ds_map_secure_save", &secureFirst));
    EXPECT_TRUE(Code_Function_Find("ds_map_secure_load_buffer", &secureLast));
    EXPECT_TRUE(Code_Function_Find("ds_priority_create", &priority));
    EXPECT_EQ(secureFirst, mapRead + 1);
    EXPECT_EQ(secureLast, secureFirst + 3);
    EXPECT_EQ(priority, secureLast + 1);
    // The compiled-code hooks close the table, after every family.
    const int32_t count = Code_Function_Count();
    ASSERT_GT(count, 23);
    EXPECT_STREQ(Code_Function_Entry(count - 23)->name, "$ERROR");
    EXPECT_STREQ(Code_Function_Entry(count - 1)->name, "@@ForInIteratorDelete@@");
    Code_Function_Free();
}

} // namespace
