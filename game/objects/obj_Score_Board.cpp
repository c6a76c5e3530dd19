// The success screen's medal board: once, at its creation, the mission's time against the campaign's
// medal times and record, the medal won written into the medal map, the medals counted and their
// achievements unlocked; each frame the five time lines and the medal.
#include "game/kit/Kit.h"

#include <cmath>
#include <cstdint>

// Does the work once in Create and leaves Draw only finished texts, colours and a sprite. Create
// takes the mission's time from obj_ControlPanel, reads the medal times, then updates the record
// and medal maps held by that panel. Times are compared in milliseconds, less being better, and
// Split turns them into text for display. The new medal has to be written before the count that
// decides the achievements.
VARIABLES(DRAW_MODE, MISSION_TIME, TOTAL_KILLS, bronze_col, bronze_minutes, bronze_ms,
          bronze_seconds, bronze_time_text, campaign_current, ceres_records, current_node, current_rec_ms,
          dead_dest_buildings, display_medal, file, gold_col, gold_minutes, gold_ms, gold_seconds, gold_time_text,
          line_step, line_y, m_map, mars_records, medal_num, medals, miss_num, miss_time_text, mission_col,
          mission_minutes, mission_ms, mission_seconds, mission_time, record_col, record_map, record_minutes,
          record_seconds, record_time_text, silver_col, silver_minutes, silver_ms, silver_seconds,
          silver_time_text, time_file, time_text, total_dest_buildings);

FILE_LOCAL_BEGIN

// A time in milliseconds as whole minutes and the seconds left over (fractions kept), and as its text.
void Split(const Value& ms, const kit::InstanceVar& minutes, const kit::InstanceVar& seconds, const kit::InstanceVar& text)
{
    // 72500 ms gives 72.5 s: 72 / 60 in whole numbers is 1 minute, and fmod leaves 12.5 seconds.
    double s = ms.Real() * 0.001;
    minutes = static_cast<double>(static_cast<int64_t>(s) / 60);
    seconds = std::fmod(s, 60.0);
    text = string(minutes) + "m " + string(seconds) + "s";
}

// Line miss_num of the medal-times file: "text#gold*silver@bronze".
void ReadMedalTimes()
{
    // Without the file, or with too few lines in it, the medal times stay 0 and no mission time
    // can be below them.
    if (!file_exists(file)) return;
    Value f = file_text_open_read(file);
    Value i = 0;
    while (!file_text_eof(f)) {
        if (i == miss_num) {
            time_text = file_text_read_string(f);
            // Positions count from 1. In "Dock#60000*90000@120000" the marks stand at 5, 11 and
            // 17, so gold is the 11 - 5 - 1 = 5 characters from 6 on. All three marks must be
            // present and in this order.
            Value gold_at = string_pos("#", time_text);
            Value silver_at = string_pos("*", time_text);
            Value bronze_at = string_pos("@", time_text);
            gold_ms = real(string_copy(time_text, gold_at + 1, silver_at - gold_at - 1));
            silver_ms = real(string_copy(time_text, silver_at + 1, bronze_at - silver_at - 1));
            // The count is larger than what is left of the line; string_copy stops at the end of
            // the text.
            bronze_ms = real(string_copy(time_text, bronze_at + 1, string_length(time_text)));
            Split(gold_ms, gold_minutes, gold_seconds, gold_time_text);
            Split(silver_ms, silver_minutes, silver_seconds, silver_time_text);
            Split(bronze_ms, bronze_minutes, bronze_seconds, bronze_time_text);
        }
        // Needed for every line, read or not: without it the loop would never reach the end of the
        // file.
        file_text_readln(f);
        i += 1;
    }
    file_text_close(f);
}

FILE_LOCAL_END;

EVENT(obj_Score_Board, Create)
{
    MISSION_TIME = 0;
    TOTAL_KILLS = 1;
    DRAW_MODE = MISSION_TIME;
    mission_ms = of(obj_ControlPanel)[mission_time];
    Split(mission_ms, mission_minutes, mission_seconds, miss_time_text);
    gold_ms = 0;
    silver_ms = 0;
    bronze_ms = 0;
    // Cleared only after mission_ms has its copy, which the rest of this event works from.
    of(obj_ControlPanel)[mission_time] = 0;
    mission_col = make_colour_rgb(0, 215, 0);
    record_col = make_colour_rgb(0, 214, 214);
    gold_col = make_colour_rgb(227, 210, 23);
    silver_col = make_colour_rgb(169, 193, 203);
    bronze_col = make_colour_rgb(214, 150, 21);
    line_y = 340;
    line_step = 55;
    miss_num = of(obj_ControlPanel)[current_node];
    record_time_text = "1m12s";
    // This text and the next two stay on screen when no medal times are read.
    gold_time_text = "1m12s";
    silver_time_text = "1m12s";
    bronze_time_text = "1m12s";
    Value campaign = of(obj_ControlPanel)[campaign_current];
    // A campaign that is neither Ceres nor Mars has no medal-times file.
    time_file = "";
    if (campaign == 0) time_file = "ceres_times";
    if (campaign == 1) time_file = "mars_times";
    file = working_directory + "Objectives/" + time_file + ".txt";
    if (time_file != "") ReadMedalTimes();

    record_map = campaign == 0 ? Value(of(obj_ControlPanel)[ceres_records]) : Value(of(obj_ControlPanel)[mars_records]);
    current_rec_ms = ds_map_find_value(record_map, miss_num);
    if (is_undefined(current_rec_ms)) current_rec_ms = 0; // no entry: no record yet
    // 0 counts as no record, so a first run's time becomes the record and the test after this
    // finds the two equal.
    if (current_rec_ms == 0) {
        current_rec_ms = mission_ms;
        ds_map_replace(record_map, miss_num, current_rec_ms);
    }
    if (current_rec_ms > mission_ms) {
        current_rec_ms = mission_ms;
        ds_map_replace(record_map, miss_num, current_rec_ms);
    }
    Split(current_rec_ms, record_minutes, record_seconds, record_time_text);

    medal_num = miss_num;
    display_medal = -4;
    // Both campaigns share the medals map: mission 3 is kept under 3 in one and under 103 in the
    // other.
    if (campaign == 1) medal_num += 100;
    // Each passed test overwrites the one before, so the order from bronze to gold matters. With
    // medal times of 60000, 90000 and 120000, a run of 75000 writes 1, then 2, and ends as silver;
    // exactly 60000 is silver too, since the comparison is strict.
    if (mission_ms < bronze_ms) {
        ds_map_replace(of(obj_ControlPanel)[medals], medal_num, 1);
        display_medal = spr_Medal_Bronze_Cross;
    }
    if (mission_ms < silver_ms) {
        ds_map_replace(of(obj_ControlPanel)[medals], medal_num, 2);
        display_medal = spr_Medal_Silver_Disc;
    }
    if (mission_ms < gold_ms) {
        ds_map_replace(of(obj_ControlPanel)[medals], medal_num, 3);
        display_medal = spr_Medal_Gold_Star;
    }

    m_map = of(obj_ControlPanel)[medals];
    int bronze = 0, silver = 0, gold = 0;
    for (Value k = 0; k < ds_map_size(m_map); k += 1) {
        Value grade = ds_map_find_value(m_map, k);
        // A key without a medal may have no entry, and undefined cannot be read as a grade.
        if (is_undefined(grade)) continue;
        switch (static_cast<int64_t>(grade.Real())) {
        case 1: ++bronze; break;
        case 2: ++silver; break;
        case 3: ++gold; break;
        default: break;
        }
    }
    int total = bronze + silver + gold;
    struct Achievement {
        const char* name;
        bool earned;
    };
    const Achievement achievements[] = {{"first_medal", total > 0},     {"first_gold_medal", gold > 0},
                                        {"five_medals", total > 5},     {"five_gold_medals", gold > 5},
                                        {"loads_of_medals", total > 25}, {"loads_of_gold", gold > 25}};
    // Asks first, so an achievement already unlocked is not set again.
    for (const Achievement& a : achievements)
        if (a.earned && !(steam_get_achievement(a.name) > 0.5)) steam_set_achievement(a.name);

    of(obj_ControlPanel)[total_dest_buildings] = 0;
    of(obj_ControlPanel)[dead_dest_buildings] = 0;
}

EVENT(obj_Score_Board, Draw)
{
    if (DRAW_MODE != MISSION_TIME) return;
    // The five lines step down by 55: 340, 395, 450, 505 and 560.
    Value at = line_y;
    draw_set_font(fnt_Mission_Time);
    draw_set_colour(mission_col);
    draw_text(320, at, "Mission Time: " + miss_time_text);
    at += line_step;
    draw_set_font(fnt_Record_Time);
    draw_set_colour(record_col);
    draw_text(320, at, "Record Time: " + record_time_text);
    at += line_step;
    draw_set_colour(gold_col);
    draw_text(320, at, "Gold Time: " + gold_time_text);
    at += line_step;
    draw_set_colour(silver_col);
    draw_text(320, at, "Silver Time: " + silver_time_text);
    at += line_step;
    draw_set_colour(bronze_col);
    draw_text(320, at, "Bronze Time: " + bronze_time_text);
    // display_medal is still -4 when no medal was won, which fails this test.
    if (display_medal > 0.5) {
        draw_sprite(spr_Medal_Highlight, 0, 950, line_y + 128);
        draw_sprite(display_medal, 0, 950, line_y + 128);
    }
}
