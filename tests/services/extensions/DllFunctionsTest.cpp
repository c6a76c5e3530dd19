// Library calls: definitions and their limits, loading from the program folder, the call forms, freeing.
#include "runner/instance/AsyncRequests.h"
#include "tests/services/extensions/ExtensionsTestSupport.h"

namespace {

// Exercises the path from defining a library function to calling it and freeing its library.
// DLL_Define, or an external_define built-in, loads the copy in the program folder and returns an
// index, and the external_call built-ins take that index with the arguments. Tests then read the
// result, the entry behind the index and the printed text. Indices count up from 0 within a test,
// and a refused definition returns -1 without using one up.
constexpr const char* kLibrary = "testlibrary.so";

TEST_F(ExtensionsTest, SixteenRealsGoThroughTheRealOnlyFormAndSeventeenAreRefused)
{
    // Kind 0 is a real. The array has 17 entries so that the refused definition below also reads
    // inside it.
    int32_t types[17] = {};
    int32_t id = DLL_Define(kLibrary, "weigh16", 0, 16, types, false);
    ASSERT_GE(id, 0);
    ScriptValue args[16];
    double expected = 0;
    for (int i = 0; i < 16; ++i) {
        args[i] = Value_MakeReal(i + 0.5);
        // Mirrors weigh16: argument i is weighted by i + 1, giving 0.5, then 2 * 1.5 = 3, up to 16
        // * 15.5 = 248. A swapped or dropped argument would change the sum.
        expected += (i + 1) * (i + 0.5);
    }
    Val result;
    DLL_Call(id, 16, args, &result);
    EXPECT_DOUBLE_EQ(result.real(), expected);

    EXPECT_EQ(DLL_Define(kLibrary, "weigh16", 0, 17, types, false), -1);
    EXPECT_EQ(Printed(), "ERROR :: DLL_Define :: function weigh16 has too many parameters (limit 16) - has 17\n");
}

TEST_F(ExtensionsTest, FiveArgumentsWithTwoStringsAreRefusedWithOneLineEach)
{
    int32_t types[5] = {0, 1, 0, 1, 0};
    EXPECT_EQ(DLL_Define(kLibrary, "weigh5", 0, 5, types, false), -1);
    // The message comes once for each string argument: entries 1 and 3 have kind 1, so two lines
    // are printed.
    EXPECT_EQ(Count(Printed(), "ERROR :: DLL_Define :: function weigh5 has more than 4 parameters and they are not all "
                               "numbers\n"),
              2u);
    int32_t reals[5] = {};
    int32_t id = DLL_Define(kLibrary, "weigh5", 0, 5, reals, false);
    ASSERT_GE(id, 0);
    Val result = Run("external_call", {id, 1, 1, 1, 1, 1});
    // Five ones weighted by place: 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_DOUBLE_EQ(result.real(), 15.0);
}

TEST_F(ExtensionsTest, TwoDefinitionsShareOneLoadAndFreeDetachesBoth)
{
    int32_t types[5] = {};
    int32_t a = DLL_Define(kLibrary, "add2", 0, 2, types, false);
    int32_t b = DLL_Define(kLibrary, "weigh5", 0, 5, types, false);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(DLL_Entry(a)->module, DLL_Entry(b)->module);
    // The entry stores the full path, not the short name given to DLL_Define, which is why
    // external_free below is passed library_.
    EXPECT_EQ(DLL_Entry(a)->dllName, library_);
    EXPECT_EQ(Run("external_call", {a, 2, 3}).real(), 5.0);

    Run("external_free", {library_.c_str()});
    // One free is enough although two definitions used the library, since both share a single
    // load.
    EXPECT_FALSE(LibraryLoaded());
    // Both old indices remain valid to pass, but their entries have no library behind them, so the
    // calls give 0 instead of 5 and 15.
    EXPECT_EQ(Run("external_call", {a, 2, 3}).real(), 0.0);
    EXPECT_EQ(Run("external_call", {b, 1, 1, 1, 1, 1}).real(), 0.0);

    int32_t again = DLL_Define(kLibrary, "add2", 0, 2, types, false);
    ASSERT_GE(again, 0);
    EXPECT_TRUE(LibraryLoaded());
    EXPECT_EQ(Run("external_call", {again, 2, 3}).real(), 5.0);
    EXPECT_EQ(Run("external_call", {a, 2, 3}).real(), 0.0); // the freed entry stays detached
}

TEST_F(ExtensionsTest, FreeingADifferentlyWrittenNameFreesNothing)
{
    int32_t types[2] = {};
    int32_t a = DLL_Define(kLibrary, "add2", 0, 2, types, false);
    // The short name differs from the full path held in the entry, so nothing matches and the
    // library stays loaded and callable.
    Run("external_free", {kLibrary});
    EXPECT_TRUE(LibraryLoaded());
    EXPECT_EQ(Run("external_call", {a, 2, 3}).real(), 5.0);
}

TEST_F(ExtensionsTest, AnExportFoundOnlyUnderItsDecoratedNameIsCalled)
{
    int32_t types[2] = {};
    // The library exports no plain "f", only "_f$16". The 16 is the argument size in bytes: two
    // reals of 8 bytes each.
    int32_t id = DLL_Define(kLibrary, "f", 1, 2, types, false);
    ASSERT_GE(id, 0);
    EXPECT_EQ(DLL_Entry(id)->decorated, 1);
    // 7 - 2 = 5, which also shows that the arguments keep their order.
    EXPECT_EQ(Run("external_call2", {id, 7, 2}).real(), 5.0);
    // A plain export is found under its own name even with the same call type, so the decorated
    // flag stays 0.
    EXPECT_EQ(DLL_Entry(DLL_Define(kLibrary, "add2", 1, 2, types, false))->decorated, 0);
    EXPECT_EQ(DLL_Define(kLibrary, "missing", 0, 2, types, false), -1);
    EXPECT_EQ(Printed(), "");
}

TEST_F(ExtensionsTest, TextsPassAsPointersAndOtherKindsAsNull)
{
    // After the names come the argument kinds and then the result kind: text (1), real (0), result
    // text (1).
    Val label = Run("external_define2", {kLibrary, "label", 1, 0, 1});
    ASSERT_GE(label.real(), 0);
    Val text = Run("external_call2", {label.real(), "abc", 4});
    EXPECT_EQ(text.kind(), VALUE_STRING);
    EXPECT_EQ(text.text(), "abc:4");

    Val isNull = Run("external_define1", {kLibrary, "is_null", 1, 0});
    // A number given for a text parameter reaches the library as a null pointer, so is_null
    // answers 1.
    EXPECT_EQ(Run("external_call1", {isNull.real(), 3}).real(), 1.0);
    EXPECT_EQ(Run("external_call1", {isNull.real(), "x"}).real(), 0.0);

    Val none = Run("external_define0", {kLibrary, "no_text", 1});
    Val empty = Run("external_call0", {none.real()});
    EXPECT_EQ(empty.kind(), VALUE_STRING);
    // A null pointer returned as text keeps the string kind but has no characters behind it. Code
    // that reads such a result must allow for null.
    EXPECT_EQ(Value_GetStringText(&empty), nullptr);
}

TEST_F(ExtensionsTest, CallsThatMatchNoDefinitionGiveZero)
{
    Val add = Run("external_define2", {kLibrary, "add2", 0, 0, 0});
    ASSERT_EQ(add.real(), 0.0);
    // A negative index gives -1, while an index past the definitions, such as 9 below, gives 0.
    EXPECT_EQ(Run("external_call", {-3}).real(), -1.0);
    EXPECT_EQ(Run("external_call", {add.real(), 1, 2, 3}).real(), 0.0); // one argument too many
    EXPECT_EQ(Run("external_call1", {add.real(), 1}).real(), 0.0);
    EXPECT_EQ(Run("external_call", {9, 1, 2}).real(), 0.0);
    EXPECT_EQ(Printed(), "");
}

TEST_F(ExtensionsTest, ExternalDefineChecksItsArgumentsInOrder)
{
    // A null message marks a definition that must succeed and print nothing.
    struct Case {
        std::vector<Val> args;
        const char* message;
        double result;
    };
    // The values after the names are call type, result kind, argument count and one kind per
    // argument. The first row has one value more than a count of 0 allows, and the second has no
    // count at all.
    const Case cases[] = {
        {{kLibrary, "no_text", 0, 1, 0, 0}, "Wrong number of arguments to external_define()", -1},
        {{kLibrary, "no_text", 0, 1}, "Wrong number of arguments to external_define()", -1},
        {{kLibrary, "add2", 0, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "DLL functions can have at most 16 arguments", -1},
        {{kLibrary, "weigh5", 0, 0, 5, 0, 0, 1, 0, 0}, "DLL functions with more than 4 arguments cannot have string "
                                                       "arguments", -1},
        {{kLibrary, "weigh5", 0, 0, 5, 0, 0, 2, 0, 0}, "DLL functions with more than 4 arguments cannot have string "
                                                       "arguments", -1},
        {{kLibrary, "missing", 0, 0, 0}, "Error defining an external function.", -1},
        {{kLibrary, "add2", 0, 0, 2, 2, 0}, nullptr, 0}, // a kind of 2 is a real
    };
    for (const Case& c : cases) {
        std::vector<ScriptValue> raw;
        for (const Val& a : c.args) raw.push_back(a.v);
        Val result;
        int32_t number = -1;
        Code_Function_Find("external_define", &number);
        // The built-in is called directly because the argument lists come from a table, while Run
        // takes a braced list.
        Code_Function_Entry(number)->function(result.v, nullptr, nullptr, static_cast<int>(raw.size()), raw.data());
        std::string printed = Printed();
        // The last row expects 0, the first index, so none of the refused rows before it took one.
        EXPECT_EQ(result.real(), c.result) << c.args.size();
        if (c.message) EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
        else EXPECT_EQ(printed, "");
    }
}

TEST_F(ExtensionsTest, LibrariesLoadFromTheProgramFolderOnly)
{
    std::filesystem::copy_file(library_, save_ + "/testlibrary.so");
    std::filesystem::copy_file(library_, work_ + "/outside.so");
    int32_t types[2] = {};
    // The first two names lead to a file that does exist outside the program folder, yet they
    // print the same message as the missing one.
    const std::string refused[] = {"../work/outside.so", work_ + "/outside.so", "missing.so"};
    for (const std::string& name : refused) {
        EXPECT_EQ(DLL_Define(name.c_str(), "add2", 0, 2, types, false), -1) << name;
        EXPECT_EQ(Printed(), "LoadLibraryA failed with error code 2\n") << name;
    }
    // A file in the save area does not win over the program folder's.
    int32_t id = DLL_Define(kLibrary, "add2", 0, 2, types, false);
    ASSERT_GE(id, 0);
    EXPECT_EQ(DLL_Entry(id)->dllName, library_);
    // A path with ".." is accepted when it ends up inside the program folder. It returns 1 because
    // only the definition above took an index.
    EXPECT_EQ(DLL_Define((game_ + "/sub/../testlibrary.so").c_str(), "add2", 0, 2, types, false), 1);
}

TEST_F(ExtensionsTest, LoadingPutsTheWorkingFolderBack)
{
    std::string before = std::filesystem::current_path().string();
    int32_t types[2] = {};
    // The library's constructor changes the folder to "/" while it loads, so a load that did not
    // restore it would show in the next check.
    ASSERT_GE(DLL_Define(kLibrary, "add2", 0, 2, types, false), 0);
    EXPECT_EQ(std::filesystem::current_path().string(), before);
}

TEST_F(ExtensionsTest, CallsOffGiveZeroWhileDefinitionsSucceed)
{
    DLL_SetCallsOff(true);
    int32_t types[2] = {};
    int32_t id = DLL_Define(kLibrary, "add2", 0, 2, types, false);
    ASSERT_GE(id, 0);
    Val label = Run("external_define2", {kLibrary, "label", 1, 0, 1});
    EXPECT_EQ(Run("external_call", {id, 2, 3}).real(), 0.0);
    Val text = Run("external_call2", {label.real(), "abc", 4});
    // With calls off even a function defined to return text gives a real 0, not an empty string.
    EXPECT_EQ(text.kind(), VALUE_REAL);
    EXPECT_EQ(text.real(), 0.0);
}

TEST_F(ExtensionsTest, RegisterCallbacksHandsOverThePostingEntryPoints)
{
    // Defining this function is enough to hand over the callbacks. No external_call follows, and
    // post_event would return -1 if the pointers were still unset.
    Val reg = Run("external_define4", {kLibrary, "RegisterCallbacks", 0, 0, 0, 0, 0});
    ASSERT_GE(reg.real(), 0);
    Val post = Run("external_define2", {kLibrary, "post_event", 0, 0, 0});
    Val map = Run("external_call2", {post.real(), 70, 4});
    ASSERT_GE(map.real(), 0);
    HTTP_REQ_CONTEXT* posted = Async_FirstRequest();
    ASSERT_NE(posted, nullptr);
    int32_t asyncLoad = -1;
    // Runs the completion by hand: it returns the event subtype, 70, and stores the index of the
    // posted map in asyncLoad.
    EXPECT_EQ(posted->onComplete(posted, posted->userData, &asyncLoad), 70);
    EXPECT_EQ(asyncLoad, static_cast<int32_t>(map.real()));
    Async_ResetRequests();
}

} // namespace
