// The filled table: order, count, ids across refills, and the variable access by id through it.
#include "runner/instance/Instance.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "tests/core/ValueTestSupport.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {
// Checks the complete built-in variable table as InitBuiltinVariables fills it. A variable's id is
// its position in registration order, so the tests pin both the names and their places, then
// confirm that freeing and refilling the table reproduces the same numbering. Writability is
// compared row by row. The last test goes through Variable_GetValue and Variable_SetValue with a
// real instance, which shows that those calls accept the same ids. The fixture frees the table
// before and after each test, because the table is global and would otherwise carry entries from
// one test to the next.
class BuiltinTableTest : public ::testing::Test {
protected:
    // Freeing comes first so that numbering starts at 0 even if something filled the table
    // earlier. Registration appends, so leftover entries would shift the expected ids.
    void SetUp() override
    {
        Variable_FreeBuiltinTable();
        InitBuiltinVariables();
    }
    void TearDown() override { Variable_FreeBuiltinTable(); }
};

TEST_F(BuiltinTableTest, HoldsEveryVariableInOrderAndRefillsWithTheSameIds)
{
    // An assertion rather than an expectation, because the checks that follow assume these ids
    // exist.
    ASSERT_EQ(Variable_BuiltinCount(), 208);
    // Sample ids spread over the table, many of them in neighbouring pairs, so that a row added or
    // lost in between shows up close to where it happened. For example, argument0 is 86 and
    // argument15 is 101, so the argument with number n has id 86 + n.
    const struct {
        int32_t id;
        const char* name;
    } anchors[] = {{0, "x"}, {1, "y"}, {14, "id"}, {15, "alarm"}, {51, "async_load"}, {52, "phy_rotation"},
                   {79, "phy_col_normal_y"}, {83, "layer"}, {84, "argument_relative"}, {85, "argument"},
                   {86, "argument0"}, {101, "argument15"}, {102, "argument_count"}, {107, "null"}, {108, "room"},
                   {129, "room_speed"}, {133, "background_colour"}, {150, "view_enabled"}, {168, "view_camera"},
                   {176, "keyboard_string"}, {201, "application_surface"}, {202, "os_type"}, {207, "browser_height"}};
    for (const auto& a : anchors) EXPECT_STREQ(Variable_BuiltinName(a.id), a.name) << a.id;
    // The names are copied into strings because the table they come from is freed before the
    // comparison.
    std::vector<std::string> first;
    for (int32_t i = 0; i < Variable_BuiltinCount(); ++i) first.push_back(Variable_BuiltinName(i));
    // The same free and fill sequence as in SetUp, now run on a table that is already full. Ids
    // must come out identical, since an id obtained before a refill would otherwise name a
    // different variable afterwards.
    Variable_FreeBuiltinTable();
    InitBuiltinVariables();
    ASSERT_EQ(Variable_BuiltinCount(), 208);
    for (int32_t i = 0; i < 208; ++i) EXPECT_EQ(first[i], Variable_BuiltinName(i));
    // Lookup is case-sensitive: x has id 0, but X is not found and gives -1.
    EXPECT_EQ(Variable_FindBuiltin("X"), -1);
}

// Every row in registration order: its id, its name, and whether it was registered with a setter.
TEST_F(BuiltinTableTest, EveryRowHasItsIdNameAndWritability)
{
    // The position in this array is the expected id, so a row inserted in the middle moves the ids
    // after it and must be entered at the same place here. The flag tells only whether a setter is
    // registered, not whether a write has a lasting effect: transition_kind is settable, yet
    // VariableRowsTest writes 5 and reads back 0. Both spellings of the background colour have
    // rows and ids of their own.
    const struct {
        const char* name;
        bool settable;
    } rows[] = {
        {"x", true}, {"y", true}, {"xprevious", true}, {"yprevious", true}, {"xstart", true}, {"ystart", true},
        {"hspeed", true}, {"vspeed", true}, {"direction", true}, {"speed", true}, {"friction", true},
        {"gravity", true}, {"gravity_direction", true}, {"object_index", false}, {"id", false}, {"alarm", true},
        {"solid", true}, {"visible", true}, {"persistent", true}, {"depth", true}, {"bbox_left", false},
        {"bbox_right", false}, {"bbox_top", false}, {"bbox_bottom", false}, {"sprite_index", true},
        {"image_index", true}, {"image_single", true}, {"image_number", false}, {"sprite_width", false},
        {"sprite_height", false}, {"sprite_xoffset", false}, {"sprite_yoffset", false}, {"image_xscale", true},
        {"image_yscale", true}, {"image_angle", true}, {"image_alpha", true}, {"image_blend", true},
        {"image_speed", true}, {"mask_index", true}, {"path_index", false}, {"path_position", true},
        {"path_positionprevious", true}, {"path_speed", true}, {"path_scale", true}, {"path_orientation", true},
        {"path_endaction", true}, {"timeline_index", true}, {"timeline_position", true}, {"timeline_speed", true},
        {"timeline_running", true}, {"timeline_loop", true}, {"async_load", false}, {"phy_rotation", true},
        {"phy_position_x", true}, {"phy_position_y", true}, {"phy_angular_velocity", true},
        {"phy_linear_velocity_x", true}, {"phy_linear_velocity_y", true}, {"phy_speed_x", true},
        {"phy_speed_y", true}, {"phy_angular_damping", true}, {"phy_linear_damping", true}, {"phy_bullet", true},
        {"phy_fixed_rotation", true}, {"phy_active", true}, {"phy_mass", false}, {"phy_inertia", false},
        {"phy_com_x", false}, {"phy_com_y", false}, {"phy_speed", false}, {"phy_dynamic", false},
        {"phy_kinematic", false}, {"phy_sleeping", false}, {"phy_position_xprevious", false},
        {"phy_position_yprevious", false}, {"phy_collision_points", false}, {"phy_collision_x", false},
        {"phy_collision_y", false}, {"phy_col_normal_x", false}, {"phy_col_normal_y", false}, {"display_aa", false},
        {"delta_time", false}, {"webgl_enabled", false}, {"layer", true}, {"argument_relative", false},
        {"argument", true}, {"argument0", true}, {"argument1", true}, {"argument2", true}, {"argument3", true},
        {"argument4", true}, {"argument5", true}, {"argument6", true}, {"argument7", true}, {"argument8", true},
        {"argument9", true}, {"argument10", true}, {"argument11", true}, {"argument12", true}, {"argument13", true},
        {"argument14", true}, {"argument15", true}, {"argument_count", false}, {"debug_mode", false},
        {"pointer_invalid", false}, {"pointer_null", false}, {"undefined", false}, {"null", false}, {"room", true},
        {"room_first", false}, {"room_last", false}, {"transition_kind", true}, {"transition_steps", true},
        {"score", true}, {"lives", true}, {"health", true}, {"game_id", false}, {"game_guid", false},
        {"game_display_name", false}, {"game_project_name", false}, {"game_save_id", false},
        {"working_directory", false}, {"temp_directory", false}, {"program_directory", false},
        {"instance_count", false}, {"instance_id", false}, {"room_width", true}, {"room_height", true},
        {"room_caption", true}, {"room_speed", true}, {"room_persistent", true}, {"background_color", true},
        {"background_showcolor", true}, {"background_colour", true}, {"background_showcolour", true},
        {"background_visible", true}, {"background_foreground", true}, {"background_index", true},
        {"background_x", true}, {"background_y", true}, {"background_width", false}, {"background_height", false},
        {"background_htiled", true}, {"background_vtiled", true}, {"background_xscale", true},
        {"background_yscale", true}, {"background_hspeed", true}, {"background_vspeed", true},
        {"background_blend", true}, {"background_alpha", true}, {"view_enabled", true}, {"view_current", false},
        {"view_visible", true}, {"view_xview", true}, {"view_yview", true}, {"view_wview", true},
        {"view_hview", true}, {"view_xport", true}, {"view_yport", true}, {"view_wport", true}, {"view_hport", true},
        {"view_angle", true}, {"view_hborder", true}, {"view_vborder", true}, {"view_hspeed", true},
        {"view_vspeed", true}, {"view_object", true}, {"view_surface_id", true}, {"view_camera", true},
        {"mouse_x", false}, {"mouse_y", false}, {"mouse_button", true}, {"mouse_lastbutton", true},
        {"keyboard_key", true}, {"keyboard_lastkey", true}, {"keyboard_lastchar", true}, {"keyboard_string", true},
        {"cursor_sprite", true}, {"show_score", true}, {"show_lives", true}, {"show_health", true},
        {"caption_score", true}, {"caption_lives", true}, {"caption_health", true}, {"fps", false},
        {"fps_real", false}, {"current_time", false}, {"current_year", false}, {"current_month", false},
        {"current_day", false}, {"current_weekday", false}, {"current_hour", false}, {"current_minute", false},
        {"current_second", false}, {"event_type", false}, {"event_number", false}, {"event_object", false},
        {"event_action", false}, {"secure_mode", false}, {"error_occurred", true}, {"error_last", true},
        {"application_surface", false}, {"os_type", false}, {"os_device", false}, {"os_version", false},
        {"os_browser", false}, {"browser_width", false}, {"browser_height", false},
    };
    // This must stop the test on a mismatch, because the loop runs to the table's count and would
    // read past the end of rows if the table were longer.
    ASSERT_EQ(Variable_BuiltinCount(), static_cast<int32_t>(std::size(rows)));
    for (int32_t id = 0; id < Variable_BuiltinCount(); ++id) {
        EXPECT_STREQ(Variable_BuiltinName(id), rows[id].name) << id;
        // Looking the name up again also proves that names are unique. A search returns the first
        // match, so a repeated name would yield the earlier id and fail at the later row.
        EXPECT_EQ(Variable_FindBuiltin(rows[id].name), id) << rows[id].name;
        EXPECT_EQ(Variable_BuiltinCanSet(id), rows[id].settable) << rows[id].name;
    }
    // The two nearest ids outside the valid range, -1 and the count itself, give a printable
    // placeholder instead of a null pointer.
    EXPECT_STREQ(Variable_BuiltinName(-1), "<unknown built-in variable>");
    EXPECT_STREQ(Variable_BuiltinName(Variable_BuiltinCount()), "<unknown built-in variable>");
}

TEST_F(BuiltinTableTest, ReadOnlyRowsAreExactlyThoseWithoutSetters)
{
    // These names are resolved through the lookup, so this check of writability does not depend on
    // the id numbers pinned above.
    for (const char* name : {"id", "object_index", "bbox_left", "async_load", "argument_count", "debug_mode",
                             "instance_count", "fps", "os_type", "phy_mass", "sprite_width"})
        EXPECT_FALSE(Variable_BuiltinCanSet(Variable_FindBuiltin(name))) << name;
    for (const char* name : {"x", "room_width", "room_height", "room", "lives", "layer", "phy_rotation", "argument",
                             "transition_steps", "error_last"})
        EXPECT_TRUE(Variable_BuiltinCanSet(Variable_FindBuiltin(name))) << name;
}

TEST_F(BuiltinTableTest, WriteToIdThroughVariableAccessIsRefusedSilently)
{
    // The second and third arguments come back below as y (20) and id (100007).
    CInstance inst(10, 20, 100007, 0, false);
    ScriptValue v = Value_MakeReal(5);
    // The refusal shows only in the false result and the unchanged field. A caller that ignores
    // the result does not learn that nothing was written.
    EXPECT_FALSE(Variable_SetValue(&inst, Variable_FindBuiltin("id"), ARRAY_INDEX_NONE, &v));
    EXPECT_EQ(inst.id, 100007);
    ScriptValue out = Value_MakeUndefined();
    // Id 1 is y, as the anchor list above shows.
    EXPECT_TRUE(Variable_GetValue(&inst, 1, ARRAY_INDEX_NONE, &out));
    EXPECT_EQ(out.real, 20);
    // With 208 rows the last valid id is 207, so 208 is the first one refused.
    EXPECT_FALSE(Variable_GetValue(&inst, 208, ARRAY_INDEX_NONE, &out));
    // Id 0 is x, which has a setter, so the same value that was refused for id goes straight into
    // the instance's field.
    EXPECT_TRUE(Variable_SetValue(&inst, 0, ARRAY_INDEX_NONE, &v));
    EXPECT_EQ(inst.x, 5);
}
}
