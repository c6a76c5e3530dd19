// The mission data file scripts on fixture files in a temporary program folder: both layouts of the
// briefing file, the mission order and test files, and the mission log with its quirks.
#include "tests/game/harness/GameHarness.h"

#include "game/kit/Kit.h"

namespace {

// The file built-ins the scripts call: one not registered fails each test, naming it.
class MissionFiles : public GameHarness {
protected:
    // The probe needs a run of its own because the lookups are made inside a Create event. It
    // looks up every file built-in named in the list, so a missing registration is reported by
    // name before a test body can fail for a less obvious reason.
    void SetUp() override
    {
        GameHarness::SetUp();
        std::string missing;
        OnCreate([&] {
            for (const char* name : {"file_exists", "file_text_open_read", "file_text_eof", "file_text_read_string",
                                     "file_text_readln", "file_text_close"}) {
                int32_t number = -1;
                // The emptiness test comes first, so the first missing name is kept and later ones
                // cannot overwrite it.
                if (missing.empty() && !Code_Function_Find(name, &number)) missing = name;
            }
        });
        Run();
        // The probe's hook and its console text are dropped here, because the tests search the
        // console and set Create code of their own.
        harness::The().create = nullptr;
        console.clear();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no script runs without
        // its built-ins.
        ASSERT_TRUE(missing.empty()) << "the file built-in " << missing << " is not registered";
    }

    // Runs one step whose Create event calls the script and then `check`.
    void RunScript(const char* script, const std::function<void()>& check)
    {
        // The lambda holds references to the parameters, so it has to run while this call is still
        // active, which Run() below sees to. Checks that read instance variables or globals belong
        // in `check`, where the event's instance is current.
        OnCreate([&] {
            CallScript(script);
            check();
        });
        EXPECT_EQ(Run(), 0) << console;
    }
};

// Taking a Value lets variables and array elements convert at the call, so they need no explicit
// Value(...) around them.
std::string TextOf(const Value& v) { return v.Text(); }

TEST_F(MissionFiles, TaggedBriefingKeepsClosedRecordsAndTheFirstOfAKey)
{
    // The first M1 record repeats each kind of line: both $ and both # lines are kept in order,
    // while of the two & lines the last one counts. M2 has no @ line, so nothing may be stored for
    // it.
    WriteFile("VexaBrief.txt", "*M1\n$line one\n$line two\n#12b\n#3\n&7\n&9\n@\n"
                               "*M1\n$replaced?\n@\n"
                               "ignored line\n\n"
                               "*M2\n$never closed\n");
    std::string text, bg, objective, second, unclosed;
    RunScript("scr_Setup_Mission_Info", [&] {
        Value lines = ds_map_find_value(global.mission_Briefing_Info, "M1");
        text = TextOf(lines[0]) + "|" + TextOf(lines[1]);
        Value numbers = ds_map_find_value(global.mission_Briefing_BG, "M1");
        bg = TextOf(numbers[0]) + "|" + TextOf(numbers[1]);
        objective = TextOf(ds_map_find_value(global.mission_Objective_Map, "M1"));
        second = TextOf(ds_map_size(global.mission_Briefing_Info));
        unclosed = TextOf(ds_map_find_value(global.mission_Briefing_Info, "M2"));
        text += "|" + TextOf(text_Line) + "|" + TextOf(first_Char);
    });
    // The last two parts are what the script leaves in its own variables: the final line it read,
    // with its mark still on, and that line's first character.
    EXPECT_EQ(text, "line one|line two|$never closed|$");
    EXPECT_EQ(bg, "12|3");
    EXPECT_EQ(objective, "9") << "a later & line of the record replaces the number";
    EXPECT_EQ(second, "1") << "the second M1 record keeps the first, M2 was never closed";
    EXPECT_EQ(unclosed, "undefined");
    // The log shows the text after the mark, 12b, although the number stored from it is 12.
    EXPECT_NE(console.find("adding bg number - 12b\n"), std::string::npos) << console;
}

TEST_F(MissionFiles, RecordBriefingStoresARecordOnlyWhenAStarFollows)
{
    // In this layout a star stands alone, the next line is the key and the lines after it are the
    // text. The second star completes M1; no star follows M2, so its lookup gives undefined.
    WriteFile("VexaBrief.txt", "before\n*\nM1\nfirst\nsecond\n*\nM2\nlast\n");
    std::string m1, m2;
    RunScript("scr_RED_Mission_Briefing_Text", [&] {
        Value lines = ds_map_find_value(global.mission_Briefing_Info, "M1");
        m1 = TextOf(lines[0]) + "|" + TextOf(lines[1]);
        m2 = TextOf(ds_map_find_value(global.mission_Briefing_Info, "M2"));
    });
    EXPECT_EQ(m1, "first|second");
    EXPECT_EQ(m2, "undefined");
}

TEST_F(MissionFiles, OrderAndTestFilesListEveryLine)
{
    // The blank middle line has to come back as an empty key, hence the two semicolons in
    // "M1;;M3;". The newline at the end of the file adds no entry.
    WriteFile("VexaMissionKey.txt", "M1\n\nM3\n");
    WriteFile("Vexa_Test.txt", "abc\nde\n");
    std::string keys, lines;
    OnCreate([&] {
        CallScript("scr_Setup_Mission_Order");
        CallScript("scr_Parser");
        for (int i = 0; i < ds_list_size(global.mission_Keys).Int(); ++i) keys += TextOf(ds_list_find_value(global.mission_Keys, i)) + ";";
        for (int i = 0; i < ds_list_size(test_Data).Int(); ++i) lines += TextOf(ds_list_find_value(test_Data, i)) + ";";
        lines += TextOf(point);
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(keys, "M1;;M3;");
    EXPECT_EQ(lines, "abc;de;0");
    EXPECT_NE(console.find("Added line - abc\nFirst character - a\n"), std::string::npos) << console;
}

TEST_F(MissionFiles, MissingFilesLeaveEmptyStructuresAndSayWhich)
{
    std::string sizes;
    bool logUntouched = false;
    OnCreate([&] {
        CallScript("scr_Setup_Mission_Info");
        CallScript("scr_Setup_Mission_Order");
        CallScript("scr_Parser");
        CallScript("load_mission_log_text");
        // Three sizes are joined without a separator, so "000" means that the map and both lists
        // exist and are empty.
        sizes = TextOf(ds_map_size(global.mission_Briefing_Info)) + TextOf(ds_list_size(global.mission_Keys)) +
                TextOf(ds_list_size(test_Data));
        // The log script returns before it assigns anything: the variable is still unassigned.
        logUntouched = !Value(menu_list).IsArray();
    });
    EXPECT_EQ(Run(), 0) << console;
    EXPECT_EQ(sizes, "000");
    EXPECT_TRUE(logUntouched);
    for (const char* line : {"ERROR - VexaBrief.txt could not be found\n", "ERROR - VexaMissionKey.txt could not be found\n",
                             "ERROR - Vexa_Test.txt could not be found\n"})
        EXPECT_NE(console.find(line), std::string::npos) << line;
}

TEST_F(MissionFiles, MissionLogFieldsDescriptionAndShortLines)
{
    // The first two fields are the array indexes, so this line lands at [3][1]. The fourth comma
    // is character 15; the second line has only three commas and ends at character 14, so a cut at
    // the old position still yields the whole of "Line".
    WriteFile("VexaMissionLog.csv", "3,1,Menu,Title,Done, and dusted.\n"
                                    "2,4,Short,Line\n");
    std::string menu, title, desc, reused;
    RunScript("load_mission_log_text", [&] {
        menu = TextOf(menu_list[3][1]);
        title = TextOf(mission_title[3][1]);
        desc = TextOf(mission_desc[3][1]);
        // The short line reuses the fourth comma of the line before.
        reused = TextOf(mission_title[2][4]) + "|" + TextOf(menu_list[2][4]);
    });
    EXPECT_EQ(menu, "Menu");
    EXPECT_EQ(title, "Title");
    EXPECT_EQ(desc, "Done, and dusted") << "the last character goes, later commas stay";
    EXPECT_EQ(reused, "Line|Short");
}

} // namespace
