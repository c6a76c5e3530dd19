// The kit in a running game: the link record, variables by name, built-ins and their spies, direct script
// calls, with-blocks, and the call chain of a runtime error.
#include "tests/game/harness/GameHarness.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>

#include "game/kit/Builtins.h"
#include "game/kit/FieldTable.h"
#include "game/kit/RunnerNameTables.h"
#include "runner/core/StackTrace.h"
#include "runner/instance/CollisionTreeMode.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/VariableNames.h"
#include "runner/instance/Variables.h"
#include "tests/game/kit/KitScripts.h"

namespace {

TEST(KitLink, TheLinkRecordCarriesEveryTable)
{
    CompiledGameLink link;
    Game_FillLink(&link);
    ASSERT_GT(link.functionCount, 0);
    for (int32_t i = 1; i < link.functionCount; ++i)
        EXPECT_LT(strcmp(link.functions[i - 1].name, link.functions[i].name), 0) << "fixed order by name";
    for (const char* name : {"rux_Script_scr_Parser", "rux_Script_load_mission_log_text", "rux_Script_kit_test_Add",
                             "rux_Object_obj_Harness_Collision_obj_Harness_0"}) {
        int32_t index = kit::CodeIndexOf(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_STREQ(link.functions[index].name, name);
        EXPECT_NE(link.functions[index].function, nullptr);
    }
    EXPECT_EQ(kit::CodeIndexOf("rux_Script_no_such_script"), -1);

    ASSERT_NE(link.variableNames, nullptr);
    EXPECT_STREQ(link.variableNames[kit::SlotOfName("text_Line")].name, "text_Line");
    EXPECT_STREQ(link.variableNames[kit::SlotOfName("mission_Keys")].name, "mission_Keys");
    int32_t names = 0;
    while (link.variableNames[names].name) ++names;
    EXPECT_GT(names, kit::detail::userVariableCount) << "the built-in variables follow the user ones";
    EXPECT_GT(link.globalSlotCount, kit::SlotOfName("mission_Keys"));
    EXPECT_GT(link.instanceSlotCount, kit::SlotOfName("mission_desc"));
    ASSERT_NE(link.builtinNames, nullptr);
    bool fileExists = false;
    for (CompiledNameRecord* r = link.builtinNames; r->name; ++r) fileExists |= strcmp(r->name, "file_exists") == 0;
    EXPECT_TRUE(fileExists) << "every built-in of the runner is in the table";
    EXPECT_EQ(link.callStackHead, &g_StackTraceHead);
}

TEST_F(GameHarness, VariablesAndBuiltinsByName)
{
    SpyOn("ds_list_create");
    std::string result, own, global, point, menu, x, alarm;
    OnCreate([&] {
        result = CallScript("kit_test_Variables").Text();
        own = Instance("text_Line").Text();
        global = Global("mission_Keys").Text();
        point = Instance("point").Text();
        menu = kit::Value(Instance("menu_list")[2][1]).Text();
        x = kit::Value(kit::vars::x).Text();
        alarm = kit::Value(kit::vars::alarm[0]).Text();
        SetGlobal("mission_Keys", "set by the test");
        global += " " + kit::Value(kit::vars::global.mission_Keys).Text();
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(result, "12 5 0 5 30");
    EXPECT_EQ(own, "own");
    EXPECT_EQ(global, "7 set by the test");
    EXPECT_EQ(point, "5") << "written through the instance id, then += on self";
    EXPECT_EQ(menu, "menu");
    EXPECT_EQ(x, "12");
    EXPECT_EQ(alarm, "30");
    ASSERT_EQ(SpiedCalls().size(), 1u);
    EXPECT_EQ(SpiedCalls()[0].name, "ds_list_create");
    EXPECT_TRUE(SpiedCalls()[0].args.empty());
}

// Self's and other's motion and image fields are read and written on the instance directly: the same
// results as the runner's own rows for them, their setters' side effects included (hspeed moves direction
// and speed, direction wraps), for =, += and -=, and a text added to one goes the runner's way.
TEST_F(GameHarness, BuiltinFieldsReadAndWriteAsTheRunnersRows)
{
    struct Case {
        const char* name;
        kit::BuiltinVar var;
        double value;
    } cases[] = {{"x", kit::vars::x, 12.5},           {"y", kit::vars::y, -3},
                 {"hspeed", kit::vars::hspeed, 3},    {"vspeed", kit::vars::vspeed, -4},
                 {"direction", kit::vars::direction, 370}, {"speed", kit::vars::speed, 2.5},
                 {"image_xscale", kit::vars::image_xscale, -2}, {"image_alpha", kit::vars::image_alpha, 0.25},
                 {"gravity", kit::vars::gravity, 0.5}, {"xprevious", kit::vars::xprevious, 7}};
    auto fields = [](CInstance* i) {
        return std::vector<float>{i->x, i->y, i->hspeed, i->vspeed, i->direction, i->speed, i->image_xscale,
                                  i->image_alpha, i->gravity, i->xprevious};
    };
    auto reset = [](CInstance* i) {
        i->SetPosition(1, 2);
        i->SetHSpeed(1);
        i->SetVSpeed(1);
        i->image_xscale = 1, i->image_alpha = 1, i->gravity = 0, i->xprevious = 0;
    };
    std::vector<std::string> mismatches;
    bool first = true;
    OnCreate([&] {
        if (!first) return; // the second instance's Create runs the callback too
        first = false;
        CInstance* self = kit::g_Game.context.self;
        CInstance* twin = Instance_FindById(kit::Value(kit::fn::instance_create(0, 0, obj_Harness_Kit)).Int());
        ASSERT_NE(twin, nullptr);
        for (const Case& c : cases) {
            int32_t id = Variable_IdFromName(c.name);
            auto runner = [&](CInstance* i, const kit::Value& v) { Variable_SetValue(i, id, ARRAY_INDEX_NONE, v.Raw()); };
            auto read = [&](CInstance* i) {
                kit::Value out;
                Variable_GetValue(i, id, ARRAY_INDEX_NONE, out.Raw());
                return out;
            };
            reset(self), reset(twin);
            c.var = c.value;
            runner(twin, c.value);
            if (fields(self) != fields(twin)) mismatches.push_back(std::string(c.name) + " =");
            c.var += 1.25;
            runner(twin, read(twin) + 1.25);
            c.var -= 0.5;
            runner(twin, read(twin) - 0.5);
            if (fields(self) != fields(twin)) mismatches.push_back(std::string(c.name) + " += -=");
            if (kit::Value(c.var).Real() != read(self).Real()) mismatches.push_back(std::string(c.name) + " read");
            // The same through other (this instance, as other of a with-block on the twin).
            kit::Value before = read(self);
            WITH(twin->id) { kit::BuiltinVar(c.var, kit::Who::Other) += 2; }
            if (read(self).Real() != kit::Value(before + 2).Real()) mismatches.push_back(std::string(c.name) + " other");
        }
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_TRUE(mismatches.empty()) << ::testing::PrintToString(mismatches);
}

// A field against a number and a field added to a field are worked out in the caller: the same answers as
// the two values give (at and beside the tolerance's edges, at two tolerances, NaN and the infinities, either
// order), and a move that changes nothing marks nothing.
TEST_F(GameHarness, FieldsAgainstNumbersAndFieldsCompareAndAddAsTheirValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double fieldValues[] = {0, -0.5, 0.25, -0.25, 1024, 1024.0000001, 1024.5, 1023.5, 3, nan, inf, -inf};
    const double numbers[] = {0, 1024, 3, -1, 0.5};
    std::vector<std::string> mismatches;
    bool first = true;
    OnCreate([&] {
        if (!first) return;
        first = false;
        CInstance* self = kit::g_Game.context.self;
        const double kept = g_Builtins.mathEpsilon;
        for (double epsilon : {kept, 0.5, 0.25})
            for (double f : fieldValues)
                for (double n : numbers) {
                    g_Builtins.mathEpsilon = epsilon;
                    self->x = float(f);
                    const kit::BuiltinVar& x = kit::vars::x;
                    const kit::Value xv(x), nv(n);
                    const bool inCaller[] = {x < n, x <= n, x > n, x >= n, n < x, n <= x, n > x, n >= x,
                                             x < int(n), int(n) > x};
                    const bool asValues[] = {xv < nv, xv <= nv, xv > nv, xv >= nv, nv < xv, nv <= xv, nv > xv, nv >= xv,
                                             xv < kit::Value(int(n)), kit::Value(int(n)) > xv};
                    for (size_t k = 0; k < std::size(inCaller); ++k)
                        if (inCaller[k] != asValues[k])
                            mismatches.push_back("compare " + std::to_string(k) + " x=" + std::to_string(f) + " n=" +
                                                 std::to_string(n) + " tolerance " + std::to_string(epsilon));
                }
        g_Builtins.mathEpsilon = kept;
        self->SetPosition(5, 6);
        self->SetHSpeed(1.5f);
        self->SetVSpeed(-2.25f);
        kit::vars::x += kit::vars::hspeed;
        kit::vars::y -= kit::vars::vspeed;
        if (self->x != 6.5f || self->y != 8.25f) mismatches.push_back("x += hspeed, y -= vspeed");
        // No change: the box stays as it was; a NaN coordinate always changes.
        self->bboxDirty = false;
        kit::vars::x = double(self->x);
        kit::vars::y += 0;
        if (self->bboxDirty) mismatches.push_back("a move to the same place marked the box");
        self->y = float(nan);
        kit::vars::x = double(self->x);
        if (!self->bboxDirty) mismatches.push_back("a move beside a NaN coordinate marked nothing");
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_TRUE(mismatches.empty()) << ::testing::PrintToString(mismatches);
}

// A number added to or taken from an instance variable in place gives what the same number as a value gives,
// whatever kind the variable holds.
TEST_F(GameHarness, ANumberAddedInPlaceIsTheNumbersValueAdded)
{
    struct Start {
        const char* what;
        void (*set)(ScriptValue* cell);
    };
    const Start starts[] = {
        {"a real", [](ScriptValue* cell) { Value_SetReal(cell, 2.5); }},
        {"a bool", [](ScriptValue* cell) { Value_SetBool(cell, true); }},
        {"an int64", [](ScriptValue* cell) {
             Value_Release(cell);
             cell->flags = 0;
             cell->kind = VALUE_INT64;
             cell->i64 = int64_t(1) << 40;
         }},
    };
    std::vector<std::string> mismatches;
    bool first = true;
    OnCreate([&] {
        if (!first) return;
        first = false;
        const kit::InstanceVar& byNumber = kit::vars::a;
        const kit::InstanceVar& byValue = kit::vars::d;
        for (const Start& start : starts) {
            start.set(byNumber.Ref());
            start.set(byValue.Ref());
            byNumber += 1, byValue += kit::Value(1);
            byNumber -= 0.25, byValue -= kit::Value(0.25);
            ++byNumber, --byNumber, ++byNumber, byValue += kit::Value(1);
            byNumber += int64_t(3), byValue += kit::Value(int64_t(3));
            const kit::Value got(byNumber), want(byValue);
            if (got.Kind() != want.Kind() || got.Text() != want.Text())
                mismatches.push_back(std::string(start.what) + ": " + got.Text() + " against " + want.Text());
        }
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_TRUE(mismatches.empty()) << ::testing::PrintToString(mismatches);
}

// The layout header kit_names writes gives each built-in variable the row of the kit's field table for its
// name (the instance's field, how it is written, its setter and partner) and every other variable none.
TEST(KitLayout, EachBuiltinVariablesRowIsItsFieldTableRow)
{
    int32_t fields = 0;
    for (int32_t i = 0; kit::detail::kBuiltinVariableNames[i]; ++i) {
        const char* name = kit::detail::kBuiltinVariableNames[i];
        const kit::detail::FieldRow& row = kit::detail::kFieldRows[i];
        const kit::detail::NamedField* named = nullptr;
        for (const kit::detail::NamedField& f : kit::detail::kNamedFields)
            if (strcmp(f.name, name) == 0) named = &f;
        if (!named) {
            EXPECT_EQ(row.offset, 0u) << name;
            continue;
        }
        ++fields;
        EXPECT_EQ(row.offset, named->offset) << name;
        EXPECT_EQ(row.write, named->write) << name;
        EXPECT_EQ(row.partner, named->partner) << name;
        EXPECT_EQ(row.column, named->column) << name;
        EXPECT_EQ(&kit::detail::kNamedFields[row.setter], named) << name;
    }
    EXPECT_EQ(fields, int32_t(kit::detail::kNamedFieldCount)) << "every field of the table is a built-in variable";
}

// A move the kit makes in the caller is noted where the instance's own move is: with the collision tree on,
// the moved instance is queued for the tree as SetPosition queues it; with it off, only the box goes stale.
TEST_F(GameHarness, AMoveInTheCallerIsNotedForTheCollisionTree)
{
    std::vector<std::string> mismatches;
    bool first = true;
    OnCreate([&] {
        if (!first) return;
        first = false;
        CInstance* self = kit::g_Game.context.self;
        for (bool tree : {false, true}) {
            Collision_ProcessMoved();
            g_Instance.options.collisionTree = tree;
            self->bboxDirty = false;
            kit::vars::x += 3;
            const bool kitQueued = self->onMovedList, kitStale = self->bboxDirty;
            Collision_ProcessMoved();
            self->bboxDirty = false;
            self->SetPosition(self->x + 3, self->y);
            if (kitQueued != tree || kitQueued != self->onMovedList || kitStale != self->bboxDirty || !kitStale)
                mismatches.push_back(std::string("tree ") + (tree ? "on" : "off"));
            g_Instance.options.collisionTree = false;
            Collision_ProcessMoved();
        }
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_TRUE(mismatches.empty()) << ::testing::PrintToString(mismatches);
}

TEST_F(GameHarness, ScriptsAreCalledDirectlyWithArgumentsAndAResult)
{
    std::string sum, chained, missing;
    OnCreate([&] {
        sum = CallScript("kit_test_Add", {kit::Value("a"), kit::Value("b")}).Text();
        chained = CallScript("kit_test_Caller", {kit::Value(4)}).Text();
        missing = CallScript("kit_test_Add", {kit::Value(1)}).Text(); // 1 + undefined
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(sum, "ab");
    EXPECT_EQ(chained, "60");
    EXPECT_EQ(missing, "1");
}

TEST_F(GameHarness, WithBlocksRestoreSelfAndOtherOnEveryExit)
{
    std::string with, returned;
    CInstance *selfBefore = nullptr, *selfAfter = nullptr;
    bool first = true;
    OnCreate([&] {
        if (!first) return; // the second instance's Create runs the callback too
        first = false;
        kit::fn::instance_create(50, 0, obj_Harness_Kit);
        selfBefore = kit::g_Game.context.self;
        with = CallScript("kit_test_With").Text();
        returned = CallScript("kit_test_ReturnFromWith").Text();
        selfAfter = kit::g_Game.context.self;
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(with, "50 0 0 0") << "sum over both, self after the block, self after break, passes over noone";
    EXPECT_EQ(returned, "50");
    EXPECT_EQ(selfBefore, selfAfter);
}

// What a built-in was handed (every slot up to its registered count), before it changed each number it was
// given to -1: the game's variables passed to it must not see the change.
std::vector<std::string> g_kitHanded;
void KitChangesItsArguments(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    int slots = std::max(argc, g_RunningBuiltin ? static_cast<int>(g_RunningBuiltin->argumentCount) : 0);
    std::string seen = std::string(Code_RunningBuiltinName()) + " " + std::to_string(argc) + ":";
    for (int i = 0; i < slots; ++i)
        seen += " " + (args[i].Kind() == VALUE_UNSET ? std::string("unset") : kit::Value::Copy(&args[i]).Text());
    g_kitHanded.push_back(seen);
    for (int i = 0; i < argc; ++i)
        if (args[i].Kind() == VALUE_REAL) args[i] = Value_MakeReal(-1);
    Value_SetReal(&result, argc);
}

// A built-in gets the call's own values of its arguments, side by side, whatever their number: what it
// changes there never reaches the variables given, texts keep their references (the run's leak check), and
// slots past the given ones up to its count read as unset.
TEST_F(GameHarness, BuiltinsAreHandedTheCallsOwnValuesOfTheArguments)
{
    g_kitHanded.clear();
    std::vector<std::string> results;
    std::string after;
    OnCreate([&] {
        for (const char* name : {"max", "point_distance", "string_length"})
            Code_Function_Replace(name, KitChangesItsArguments);
        kit::vars::point = 5;
        kit::vars::text_Line = "text";
        results.push_back(kit::fn::max(kit::vars::point, 2, kit::vars::text_Line).Text());
        results.push_back(kit::fn::point_distance(kit::vars::point, 7).Text());
        results.push_back(kit::fn::string_length(kit::vars::text_Line + "s").Text());
        results.push_back(kit::fn::max(kit::vars::point, kit::vars::point, 1, 2, 3).Text());
        after = kit::Value(kit::vars::point).Text() + " " + kit::Value(kit::vars::text_Line).Text();
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(results, (std::vector<std::string>{"3", "2", "1", "5"}));
    EXPECT_EQ(g_kitHanded, (std::vector<std::string>{"max 3: 5 2 text", "point_distance 2: 5 7 unset unset",
                                                     "string_length 1: texts", "max 5: 5 5 1 2 3"}));
    EXPECT_EQ(after, "5 text");
}

TEST_F(GameHarness, ARuntimeErrorPrintsTheCallChainWithRealNames)
{
    OnCreate([&] { CallScript("kit_test_Outer"); });
    EXPECT_EQ(Run(), 1);
    size_t inner = console.find("called from - rux_Script_kit_test_Inner (line ");
    size_t outer = console.find("called from - rux_Script_kit_test_Outer (line ");
    size_t event = console.find("called from - rux_Object_obj_Harness_Create_0\n");
    ASSERT_NE(inner, std::string::npos) << console;
    ASSERT_NE(outer, std::string::npos) << console;
    ASSERT_NE(event, std::string::npos) << console;
    EXPECT_LT(inner, outer);
    EXPECT_LT(outer, event);
    EXPECT_NE(console.find("invalid type for -="), std::string::npos) << console;
    EXPECT_EQ(g_StackTraceHead, nullptr) << "every frame came off as the error unwound";
}

} // namespace
