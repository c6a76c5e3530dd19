// Handle tables: index reuse, growth, validation messages and ds_exists.
#include "tests/ds/DSTestSupport.h"

#include "runner/ds/DSList.h"
#include "runner/ds/DSState.h"

namespace {

using HandlesTest = DSTest;

const char kMissing[] = "Data structure with index does not exist.";

// With lists 0, 1 and 2 made and then 2 and 0 destroyed, the next three creates must give 0, 2 and
// 3: freed slots are refilled from the bottom, whatever the order of destruction, before a new
// index is used. The literal indices need a test that begins with no lists.
TEST_F(HandlesTest, DestroyedIndicesAreReusedLowestFirst)
{
    int32_t a = Call(F_DsListCreate, {}).real();
    int32_t b = Call(F_DsListCreate, {}).real();
    int32_t c = Call(F_DsListCreate, {}).real();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(c, 2);
    Call(F_DsListDestroy, {c});
    Call(F_DsListDestroy, {a});
    EXPECT_EQ(Call(F_DsListCreate, {}).real(), 0);
    EXPECT_EQ(Call(F_DsListCreate, {}).real(), 2);
    EXPECT_EQ(Call(F_DsListCreate, {}).real(), 3);
    EXPECT_EQ(b, 1);

    // A picked slot stays empty until its container is stored: the same index comes back.
    int32_t first = DS_AllocMapSlot();
    EXPECT_EQ(DS_AllocMapSlot(), first);
}

// Sixteen creates fill the first block exactly, so the seventeenth is the one that takes the
// capacity from 16 to 32.
TEST_F(HandlesTest, TablesGrowBySixteen)
{
    for (int i = 0; i < 16; ++i) Call(F_DsStackCreate, {});
    EXPECT_EQ(g_DS.handles.stacks.capacity, 16);
    Call(F_DsStackCreate, {});
    EXPECT_EQ(g_DS.handles.stacks.capacity, 32);
    int32_t count = 0;
    // The count handed back is the 17 slots in use, not the capacity of 32.
    EXPECT_NE(DS_GetStacks(&count), nullptr);
    EXPECT_EQ(count, 17);
}

// Map 0 and list 0 exist side by side, so an index means nothing without its kind. Kind 7 and
// index -1 answer 0 and leave the error text empty.
TEST_F(HandlesTest, KindsHaveTheirOwnTables)
{
    Call(F_DsMapCreate, {});
    Call(F_DsListCreate, {});
    EXPECT_EQ(Call(F_DsExists, {0, DS_KIND_MAP}).real(), 1);
    EXPECT_EQ(Call(F_DsExists, {0, DS_KIND_LIST}).real(), 1);
    EXPECT_EQ(Call(F_DsExists, {0, DS_KIND_GRID}).real(), 0);
    EXPECT_EQ(Call(F_DsExists, {0, 7}).real(), 0);
    EXPECT_EQ(Call(F_DsExists, {-1, DS_KIND_MAP}).real(), 0);
    EXPECT_EQ(errors.text(), "");
}

TEST_F(HandlesTest, IndicesTruncateTowardZero)
{
    Call(F_DsListCreate, {});
    Call(F_DsListCreate, {});
    Call(F_DsListCreate, {});
    // 2.9 reaches list 2, where rounding would give 3, and -0.5 reaches list 0, where rounding
    // down would give -1.
    Call(F_DsListAdd, {2.9, 5});
    Call(F_DsListAdd, {-0.5, 6});
    EXPECT_EQ(DS_GetList(2)->Size(), 1);
    EXPECT_EQ(DS_GetList(0)->Size(), 1);
}

// Every family reports a bad index with the same text and changes nothing.
TEST_F(HandlesTest, BadIndicesReportAndChangeNothing)
{
    int32_t list = Call(F_DsListCreate, {}).real();
    Call(F_DsListAdd, {list, 1});
    // Two cases name a live list and must still report: an add without a value, and a copy whose
    // source 9 is missing.
    struct Case {
        const char* name;
        BuiltinFunction f;
        std::vector<Val> args;
    } cases[] = {
        {"ds_list_add", F_DsListAdd, {5, 1}},
        {"ds_list_add alone", F_DsListAdd, {list}},
        {"ds_list_copy", F_DsListCopy, {list, 9}},
        {"ds_list_destroy past the table", F_DsListDestroy, {9}},
        {"ds_map_add", F_DsMapAdd, {0, "k", 1}},
        {"ds_grid_get", F_DsGridGet, {0, 0, 0}},
        {"ds_stack_pop", F_DsStackPop, {0}},
        {"ds_queue_enqueue", F_DsQueueEnqueue, {-1, 1}},
        {"ds_priority_add", F_DsPriorityAdd, {3, 1, 1}},
        {"ds_grid_set_grid_region", F_DsGridSetGridRegion, {0, 1, 0, 0, 1, 1, 0, 0}},
    };
    for (Case& c : cases) {
        // A message left by the previous case would otherwise satisfy this one.
        errors.reset();
        std::vector<ScriptValue> raw;
        // The built-in needs its arguments as one array of ScriptValue; c.args outlives the call
        // and keeps alive what the copies refer to.
        for (Val& a : c.args) raw.push_back(a.v);
        Val result;
        c.f(result.v, nullptr, nullptr, static_cast<int>(raw.size()), raw.data());
        EXPECT_NE(errors.text().find(kMissing), std::string::npos) << c.name;
    }
    // Still one item: the failed copy did not empty its destination first.
    EXPECT_EQ(DS_GetList(list)->Size(), 1);
    EXPECT_EQ(Call(F_DsMapAdd, {0, "k", 1}).kind(), VALUE_REAL) << "ds_map_add answers 0 before the check";
}

TEST_F(HandlesTest, DestroyTwice)
{
    // The list half has to come first, because it expects an empty error text and the stack half
    // then adds a message.
    int32_t list = Call(F_DsListCreate, {}).real();
    Call(F_DsListDestroy, {list});
    Call(F_DsListDestroy, {list});
    EXPECT_EQ(errors.text(), "") << "an emptied list slot is ignored";
    int32_t stack = Call(F_DsStackCreate, {}).real();
    Call(F_DsStackDestroy, {stack});
    Call(F_DsStackDestroy, {stack});
    EXPECT_NE(errors.text().find(kMissing), std::string::npos);
}

TEST_F(HandlesTest, PrecisionBuiltinSetsTheMagnitude)
{
    Call(F_DsSetPrecision, {-0.5});
    EXPECT_EQ(g_DS.settings.precision, 0.5);
}

} // namespace

namespace {

// Works on the global function table, so it empties that table at both ends. Without the first
// call, entries already registered would upset the count of 126 and the name expected at number 0.
TEST(DSRegistration, RegistersTheFamiliesAndSwapsTheGridAccessors)
{
    Code_Function_Free();
    DS_RegisterBuiltins();
    DS_RegisterLaterBuiltins();
    EXPECT_EQ(Code_Function_Count(), 126); // the four secure map built-ins between them come from formats
    int32_t number = -1;
    ASSERT_TRUE(Code_Function_Find("ds_grid_get", &number));
    BuiltinFunction f = nullptr;
    int32_t args = 0;
    Code_Function_GetInfo(number, nullptr, &f, &args, nullptr);
    EXPECT_EQ(f, F_DsGridGet);
    EXPECT_EQ(args, 3);
    DS_SelectGridAccessors(false);
    // The swap changes the function behind the same number, so a number looked up earlier stays
    // good.
    Code_Function_GetInfo(number, nullptr, &f, &args, nullptr);
    EXPECT_EQ(f, F_DsGridGetFast);
    EXPECT_EQ(args, 3);
    DS_SelectGridAccessors(true);
    const char* name = nullptr;
    Code_Function_GetInfo(0, &name, nullptr, nullptr, nullptr);
    EXPECT_STREQ(name, "ds_set_precision");
    Code_Function_Free();
}

} // namespace
