// Path, script and timeline resource built-ins through the call gate: clamped setters, point edits with
// their index ranges, the missing-asset reports and results, and the timeline moments.
#include "tests/core/CallByName.h"

#include "runner/core/ErrorReport.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/instance/builtins/ResourceTableBuiltins.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

double TableReal(const char* name, std::vector<ScriptValue> args)
{
    // A static local is initialised once, on the first call, so the functions are registered a
    // single time and before the call by name below needs them.
    static bool registered = [] {
        InitResourceTableFunctions();
        return true;
    }();
    (void)registered;
    return RealResult(CallBuiltinByName(name, std::move(args)));
}

class ResourceTableBuiltins : public ::testing::Test {
protected:
    void SetUp() override
    {
        Path_Init();
        TimeLine_Init();
        g_Process.headless = true;
        g_Core.errorDisplay.lastError.clear();
    }
    void TearDown() override
    {
        Path_Free();
        TimeLine_Free();
    }
    // Clears the report as it is read, so that each check sees what its own call reported and not
    // an older message.
    std::string TakeError()
    {
        std::string e = g_Core.errorDisplay.lastError;
        g_Core.errorDisplay.lastError.clear();
        return e;
    }
    // A new open path through (0, 0), (10, 0), (10, 20) at speed 100.
    double NewPath()
    {
        double p = TableReal("path_add", {});
        // Closing would add the leg from (10, 20) back to (0, 0); left open, the length is 10 + 20
        // = 30.
        TableReal("path_set_closed", {N(p), N(0)});
        for (auto xy : {std::pair{0, 0}, std::pair{10, 0}, std::pair{10, 20}})
            TableReal("path_add_point", {N(p), N(xy.first), N(xy.second), N(100)});
        return p;
    }
};

TEST_F(ResourceTableBuiltins, PathSettersClampAndPointEditsKeepToTheirRange)
{
    double p = NewPath();
    struct Case {
        const char* setter;
        double value;
        const char* getter;
        double stored;
    };
    // Precision is held to 0 to 8, so 12 becomes 8 and -3 becomes 0. Kind is not clamped to the
    // nearest value: 5 gives 0, not 1. The order of the rows matters, as the last ones leave kind
    // 0 and the path open, which the length of 30 below relies on.
    const Case cases[] = {{"path_set_precision", 12, "path_get_precision", 8}, {"path_set_precision", -3, "path_get_precision", 0},
                          {"path_set_precision", 5, "path_get_precision", 5}, {"path_set_kind", 5, "path_get_kind", 0},
                          {"path_set_kind", 1, "path_get_kind", 1},           {"path_set_kind", -1, "path_get_kind", 0},
                          {"path_set_closed", 0, "path_get_closed", 0}};
    for (const Case& c : cases) {
        TableReal(c.setter, {N(p), N(c.value)});
        EXPECT_EQ(TableReal(c.getter, {N(p)}), c.stored) << c.setter << " " << c.value;
    }
    EXPECT_EQ(TableReal("path_get_number", {N(p)}), 3);
    EXPECT_EQ(TableReal("path_get_length", {N(p)}), 30);
    EXPECT_EQ(TableReal("path_get_point_y", {N(p), N(2)}), 20);
    EXPECT_EQ(TableReal("path_get_point_x", {N(p), N(9)}), 0) << "a bad point is a zero point";

    // With 3 points, insertion takes an index from 0 to 3, while changing and deleting take 0 to
    // 2. Here 4, 3 and -1 are each just outside and are ignored.
    TableReal("path_insert_point", {N(p), N(4), N(1), N(1), N(1)}); // past the count: nothing
    TableReal("path_change_point", {N(p), N(3), N(1), N(1), N(1)});
    TableReal("path_delete_point", {N(p), N(-1)});
    EXPECT_EQ(TableReal("path_get_number", {N(p)}), 3);
    TableReal("path_insert_point", {N(p), N(3), N(0), N(20), N(50)}); // at the count: appended
    TableReal("path_change_point", {N(p), N(0), N(5), N(5), N(100)});
    EXPECT_EQ(TableReal("path_get_number", {N(p)}), 4);
    EXPECT_EQ(TableReal("path_get_point_speed", {N(p), N(3)}), 50);
    EXPECT_EQ(TableReal("path_get_point_x", {N(p), N(0)}), 5);
    // The first point was changed to (5, 5), so shifting by (1, 2) puts its y at 7.
    TableReal("path_shift", {N(p), N(1), N(2)});
    EXPECT_EQ(TableReal("path_get_point_y", {N(p), N(0)}), 7);
    TableReal("path_delete_point", {N(p), N(0)});
    TableReal("path_clear_points", {N(p)});
    EXPECT_EQ(TableReal("path_get_number", {N(p)}), 0);
}

TEST_F(ResourceTableBuiltins, PathTableOperationsAndMissingPaths)
{
    double p = NewPath();
    double copy = TableReal("path_duplicate", {N(p)});
    EXPECT_NE(copy, p);
    EXPECT_EQ(TableReal("path_get_number", {N(copy)}), 3);
    // Appending adds the 3 points of p to the 3 of copy; p itself must still have 3 at the end.
    TableReal("path_append", {N(copy), N(p)});
    EXPECT_EQ(TableReal("path_get_number", {N(copy)}), 6);

    struct Case {
        const char* name;
        std::vector<double> args;
        double result; // NaN: left undefined
        const char* error;
    };
    // The rows run in order: path_delete removes copy before the last row asks for it. Deleting or
    // duplicating a missing path reports and returns 0, appending and assigning report and leave
    // the result undefined, and the getters answer -1 or 0 without a report.
    const Case cases[] = {
        {"path_duplicate", {77}, 0, "Trying to duplicate non-existing path."},
        {"path_delete", {77}, 0, "Trying to delete non-existing path."},
        {"path_append", {77, p}, NAN, "Appending to non-existing path."},
        {"path_append", {p, 77}, NAN, "Appending a non-existing path."},
        {"path_assign", {p, 77}, NAN, "Error assigning a path."},
        {"path_get_length", {77}, -1, ""},
        {"path_get_closed", {77}, 0, ""},
        {"path_get_x", {77, 0.5}, -1, ""},
        {"path_get_time", {77, 0.5}, -1, ""},
        {"path_exists", {77}, 0, ""},
        {"path_delete", {copy}, 1, ""},
        {"path_exists", {copy}, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<ScriptValue> args;
        for (double a : c.args) args.push_back(N(a));
        double r = TableReal(c.name, std::move(args));
        // NaN compares unequal even to itself, so an undefined result needs isnan in place of
        // EXPECT_EQ.
        if (std::isnan(c.result)) EXPECT_TRUE(std::isnan(r)) << c.name;
        else EXPECT_EQ(r, c.result) << c.name;
        // An empty expected text demands silence: the call must not have reported anything.
        std::string error = TakeError();
        if (*c.error) EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        else EXPECT_EQ(error, "") << c.name;
    }
    EXPECT_EQ(TableReal("path_get_number", {N(p)}), 3) << "a failed append leaves the path";
    // Three points at speed 100 over 30 pixels: a time of 30, half of it at the middle position.
    EXPECT_NEAR(TableReal("path_get_time", {N(p), N(0.5)}), 15, 1e-4);
    EXPECT_NEAR(TableReal("path_get_y", {N(p), N(1)}), 20, 1e-4);
}

TEST_F(ResourceTableBuiltins, TimelineMomentsAndMissingTimelines)
{
    double t = TableReal("timeline_add", {});
    EXPECT_EQ(TableReal("timeline_exists", {N(t)}), 1);
    EXPECT_EQ(TableReal("timeline_max_moment", {N(t)}), 0) << "empty";
    // Moments are kept in order of step, not of adding: 30 goes in first, but entry 0 is the one
    // at 10. The second script for step 30 is dropped, so the size is 2 and script 4 stays.
    TableReal("timeline_moment_add_script", {N(t), N(30), N(4)});
    TableReal("timeline_moment_add_script", {N(t), N(10), N(5)});
    TableReal("timeline_moment_add_script", {N(t), N(30), N(6)}); // that step has a moment: unchanged
    EXPECT_EQ(TableReal("timeline_size", {N(t)}), 2);
    EXPECT_EQ(TableReal("timeline_max_moment", {N(t)}), 30);
    const CTimeLine* data = TimeLine_Data(int32_t(t));
    ASSERT_NE(data, nullptr);
    // FindMoment turns a step into the index of its entry, which is what GetMomentEntry takes.
    EXPECT_EQ(data->GetMomentEntry(data->FindMoment(30)).ScriptIndex(), 4);
    EXPECT_EQ(data->GetMomentTime(0), 10);
    // Step 20 has no moment, so clearing it changes nothing; clearing 30 drops the maximum to 10.
    TableReal("timeline_moment_clear", {N(t), N(20)});
    EXPECT_EQ(TableReal("timeline_size", {N(t)}), 2);
    TableReal("timeline_moment_clear", {N(t), N(30)});
    EXPECT_EQ(TableReal("timeline_max_moment", {N(t)}), 10);
    // Clearing empties the timeline but keeps it, so the later delete still returns 1.
    TableReal("timeline_clear", {N(t)});
    EXPECT_EQ(TableReal("timeline_size", {N(t)}), 0);

    // A missing timeline gives -1, which keeps it apart from an empty one with 0.
    EXPECT_EQ(TableReal("timeline_size", {N(99)}), -1);
    EXPECT_EQ(TableReal("timeline_max_moment", {N(99)}), -1);
    EXPECT_EQ(TableReal("timeline_delete", {N(99)}), 0);
    EXPECT_NE(TakeError().find("Trying to delete non-existing timeline."), std::string::npos);
    EXPECT_EQ(TableReal("timeline_delete", {N(t)}), 1);
    EXPECT_EQ(TableReal("timeline_exists", {N(t)}), 0);
    EXPECT_EQ(TableReal("script_exists", {N(12345)}), 0);
}

} // namespace
