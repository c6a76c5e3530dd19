// Names of the game's assets resolve to their indices during a run (asset_get_index and the script core's
// callable names), ahead of constants; a name that is neither gives -1.
#include "tests/shell/loop/LoopGame.h"

#include "runner/core/BuiltinRegistry.h"
#include "runner/shell/builtins/AssetNames.h"

namespace {

TEST_F(LoopGame, AssetNamesResolveToTheirIndicesDuringARun)
{
    std::vector<std::pair<std::string, double>> found;
    int32_t callable = -2;
    int32_t looks = Code([&](CInstance*, CInstance*) {
        for (const char* name : {"obj_Second", "rm_Only", "path_Line", "scr_Helper", "tl_Clock", "c_red", "c_white", "nothing"}) {
            ScriptValue value = Value_MakeUndefined();
            Runner_ResolveAssetName(name, &value);
            found.emplace_back(name, value.Kind() == VALUE_REAL ? value.real : -100);
            Value_Free(&value);
        }
        Code_Function_Find("scr_Helper", &callable);
        Builtin_GameEnd();
    });
    int32_t a = AddObject("obj_First", {{kCreate, 0, looks}});
    AddObject("obj_Second", {});
    AddObject("c_red", {}); // an object's name hides the constant of that name
    AddRoom("rm_Only", {Placed(a, 100001)});
    datafile::PathDef path;
    path.name = "path_Line";
    paths = {path};
    datafile::ScriptDef helper;
    helper.name = "scr_Helper";
    helper.codeIndex = Logs("helper");
    datafile::ScriptDef other;
    other.name = "scr_Other";
    other.codeIndex = Logs("other");
    scripts = {other, helper};
    datafile::TimelineDef clock;
    clock.name = "tl_Clock";
    timelines = {clock};
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, double>>{{"obj_Second", 1}, {"rm_Only", 0}, {"path_Line", 0},
                                                                   {"scr_Helper", 1}, {"tl_Clock", 0}, {"c_red", 2},
                                                                   {"c_white", 16777215}, {"nothing", -1}}));
    EXPECT_EQ(callable, CALLABLE_SCRIPT_BASE + 1);
}

} // namespace
