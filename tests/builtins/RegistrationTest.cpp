// Registration: every built-in of the maths and date families under its name, with its argument count.
#include "tests/builtins/BuiltinTestSupport.h"

namespace {

// Checks the table of registered built-ins after both families have been set up. One test looks up
// each listed name and compares its argument count; the other pins the numbers at the family
// borders. Adding or removing a built-in means changing the list, the sums and perhaps those
// border numbers together.
class Registration : public BuiltinTest {};

struct Expected {
    // The list is written as adjacent literals that the compiler joins, so each piece but the last
    // must end in a blank, or two names would run together.
    const char* names;
    // -1 marks a built-in that takes any number of arguments.
    int32_t count;
};

// Names separated by blanks, grouped by registered count.
const Expected kExpected[] = {
    {"is_real is_string is_array is_ptr is_vec3 is_undefined is_int32 is_vec4 is_matrix is_int64 is_bool "
     "array_length_1d array_height_2d random irandom random_set_seed random_use_old_version abs round floor ceil "
     "sign frac sqrt sqr exp ln log2 log10 sin cos tan arcsin arccos arctan dsin dcos dtan darcsin darccos darctan "
     "degtorad radtodeg real string int64 ptr chr ansi_char ord string_length string_byte_length string_lower "
     "string_upper string_letters string_digits string_lettersdigits math_set_epsilon angle_difference "
     "date_set_timezone date_get_year date_get_month date_get_week date_get_day date_get_hour date_get_minute "
     "date_get_second date_get_weekday date_get_day_of_year date_get_hour_of_year date_get_minute_of_year "
     "date_get_second_of_year date_date_of date_time_of date_datetime_string date_date_string date_time_string "
     "date_leap_year date_is_today date_days_in_month date_days_in_year",
     1},
    {"array_length_2d array_get array_get_2D random_range irandom_range arctan2 darctan2 power logn string_pos "
     "string_char_at string_ord_at string_byte_at string_repeat string_count lengthdir_x lengthdir_y "
     "date_inc_year date_inc_month date_inc_week date_inc_day date_inc_hour date_inc_minute date_inc_second "
     "date_year_span date_month_span date_week_span date_day_span date_hour_span date_minute_span "
     "date_second_span date_compare_datetime date_compare_date date_compare_time",
     2},
    {"array_set array_set_pre array_set_post array_set_2D array_set_2D_pre array_set_2D_post min3 max3 clamp lerp "
     "string_format string_copy string_set_byte_at string_delete string_insert string_replace string_replace_all "
     "date_create_date date_create_time date_valid_date date_valid_time",
     3},
    {"point_distance point_direction dot_product dot_product_normalised", 4},
    {"point_distance_3d dot_product_3d dot_product_3d_normalised date_create_datetime date_valid_datetime", 6},
    {"random_get_seed randomize math_get_epsilon date_current_datetime date_current_date date_current_time "
     "date_get_timezone",
     0},
    {"min max mean median choose", -1},
};

TEST_F(Registration, EveryBuiltinHasItsCount)
{
    int32_t total = 0;
    for (const Expected& e : kExpected) {
        std::string names = e.names;
        size_t start = 0;
        // For "min max" the first blank is at 3, giving "min", and the search goes on from 4. The
        // last name has no blank after it and ends at the size, which moves start past the end and
        // stops the loop.
        while (start < names.size()) {
            size_t end = names.find(' ', start);
            if (end == std::string::npos) end = names.size();
            std::string name = names.substr(start, end - start);
            start = end + 1;
            // -99 is no count in the list, so a count that was never filled in cannot pass; -1
            // would match the variable ones.
            int32_t number = -1, count = -99;
            // The test stops here if the name is missing, as the number is needed for the next
            // call.
            ASSERT_TRUE(Code_Function_Find(name.c_str(), &number)) << name;
            ASSERT_TRUE(Code_Function_GetInfo(number, nullptr, nullptr, &count, nullptr));
            EXPECT_EQ(count, e.count) << name;
            ++total;
        }
    }
    // This guards the list itself, before its length is compared with the registry.
    EXPECT_EQ(total, 108 + 49);
    EXPECT_EQ(Code_Function_Count(), 108 + 49); // nothing registered twice or left out
}

TEST_F(Registration, MathFamilyOrderStartsWithTheTypeTests)
{
    const char* name = nullptr;
    ASSERT_TRUE(Code_Function_GetInfo(0, &name, nullptr, nullptr, nullptr));
    EXPECT_STREQ(name, "is_real");
    // Numbers follow the order of registration from 0, so the 108 maths entries end at 107 and the
    // date family begins at 108. Initialising the families in the other order would break this.
    ASSERT_TRUE(Code_Function_GetInfo(107, &name, nullptr, nullptr, nullptr));
    EXPECT_STREQ(name, "angle_difference");
    ASSERT_TRUE(Code_Function_GetInfo(108, &name, nullptr, nullptr, nullptr));
    EXPECT_STREQ(name, "date_current_datetime");
}

} // namespace
