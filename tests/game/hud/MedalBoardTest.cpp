// The medal board: the mission time against the medal-times file and the record, the medal written into the
// medal map, the time texts, the medal achievements, the five lines it draws, and the continue prompt.
#include "tests/game/hud/HudFixture.h"

#include <filesystem>

class MedalBoardTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        std::filesystem::create_directories(dir / "Objectives");
        // Ceres missions 0 and 1, Mars missions 0 to 2; the last Ceres line lacks its markers.
        WriteFile("Objectives/ceres_times.txt", "x#60000*90000@120000\nno markers here\n");
        // A line's position is its mission number, counted from 0. The number after # is the gold
        // time, after * the silver and after @ the bronze, in milliseconds. The first two Mars
        // lines hold tiny times, so reading the wrong line for mission 2 would give no medal.
        WriteFile("Objectives/mars_times.txt", "a#1*2@3\nb#1*2@3\nMars two#30000*40000@50000\n");
        Controllers();
    }
    // Inside a callback: the mission controller's maps as it makes them when it finds no files.
    static void ControllerMaps()
    {
        // The maps have to be on the controller before the first board is made, because a board
        // reads and writes them while it is being created.
        Value ceres = ds_map_create(), mars = ds_map_create(), medal = ds_map_create();
        // A record of 0 stands for no record yet.
        for (Value i = 0; i <= 29; i += 1) {
            ds_map_add(ceres, i, 0);
            ds_map_add(mars, i, 0);
        }
        // Both campaigns share the medal map: Ceres uses the mission number as key and Mars the
        // mission number plus 100, so 129 is the key of Mars mission 29.
        for (Value i = 0; i <= 129; i += 1) ds_map_add(medal, i, 0);
        of(obj_ControlPanel)[ceres_records] = ceres;
        of(obj_ControlPanel)[mars_records] = mars;
        of(obj_ControlPanel)[medals] = medal;
    }
    // Inside a callback: a board made for a run of that time.
    static Value Board(double campaign, double mission, double ms)
    {
        // All three values must be set before the instance is created, since creation itself
        // measures the run; the tests read the results as soon as this returns.
        of(obj_ControlPanel)[campaign_current] = campaign;
        of(obj_ControlPanel)[current_node] = mission;
        of(obj_ControlPanel)[mission_time] = ms;
        return instance_create(-32, 32, obj_Score_Board);
    }
};

TEST_F(MedalBoardTest, EachRunIsMeasuredAgainstTheMedalTimesAndTheRecord)
{
    struct Run {
        const char* what;
        double campaign, mission, ms;
        std::string time, record, gold;
        // The key to look up in the medal map, the grade expected there (0 none, 1 bronze, 2
        // silver, 3 gold) and the sprite the board shows, -4 for none.
        double medalKey, grade, shown;
    };
    // The runs share the maps, so their order matters: the 70000 of the first is the record the
    // next two are held against, and 59999 stays the record to the end of mission 0. A time must
    // be below a limit to earn its medal, so 60000 is silver and 59999 gold. The map keeps the
    // latest medal earned, not the best: 100000 turns grade 3 into 1. Seconds get two decimals
    // unless they are whole, which rounds 59.999 up to "60.00".
    const Run runs[] = {
        {"first run, silver", 0, 0, 70000, "1m 10s", "1m 10s", "1m 0s", 0, 2, spr_Medal_Silver_Disc},
        {"slower: the record stays", 0, 0, 80000, "1m 20s", "1m 10s", "1m 0s", 0, 2, spr_Medal_Silver_Disc},
        {"as fast: the record stays", 0, 0, 70000, "1m 10s", "1m 10s", "1m 0s", 0, 2, spr_Medal_Silver_Disc},
        {"the gold time exactly: silver", 0, 0, 60000, "1m 0s", "1m 0s", "1m 0s", 0, 2, spr_Medal_Silver_Disc},
        {"faster than gold", 0, 0, 59999, "0m 60.00s", "0m 60.00s", "1m 0s", 0, 3, spr_Medal_Gold_Star},
        {"bronze over gold", 0, 0, 100000, "1m 40s", "0m 60.00s", "1m 0s", 0, 1, spr_Medal_Bronze_Cross},
        {"none: the grade stays", 0, 0, 130000, "2m 10s", "0m 60.00s", "1m 0s", 0, 1, -4},
        {"no markers: no medal", 0, 1, 0, "0m 0s", "0m 0s", "0m 0s", 1, 0, -4},
        {"a record of 0 is none", 0, 1, 500000, "8m 20s", "8m 20s", "0m 0s", 1, 0, -4},
        {"no line: the defaults", 0, 5, 72500, "1m 12.50s", "1m 12.50s", "1m12s", 5, 0, -4},
        {"Mars: key plus 100", 1, 2, 35000, "0m 35s", "0m 35s", "0m 30s", 102, 2, spr_Medal_Silver_Disc},
    };
    struct Seen {
        std::string time, record, gold;
        double grade = -1, shown = 0, left = -1, dest = -1, marsRecord = -1, ceresRecordTwo = -1;
    };
    std::vector<Seen> seen;
    Steps([&](int step) {
        if (step != 1) return;
        ControllerMaps();
        for (const Run& r : runs) {
            // Starts above 0 so that the board's reset of the count can be seen.
            of(obj_ControlPanel)[hn::total_dest_buildings] = 4;
            Value board = Board(r.campaign, r.mission, r.ms);
            Seen s;
            s.time = Value(of(board)[hn::miss_time_text]).Text();
            s.record = Value(of(board)[hn::record_time_text]).Text();
            s.gold = Value(of(board)[hn::gold_time_text]).Text();
            s.grade = Value(ds_map_find_value(of(obj_ControlPanel)[medals], r.medalKey)).Real();
            s.shown = Value(of(board)[hn::display_medal]).Real();
            s.left = Value(of(obj_ControlPanel)[mission_time]).Real();
            s.dest = Value(of(obj_ControlPanel)[hn::total_dest_buildings]).Real();
            // The same key is read from both record maps, so the Mars run at the end shows which
            // of them was written.
            s.marsRecord = Value(ds_map_find_value(of(obj_ControlPanel)[mars_records], 2)).Real();
            s.ceresRecordTwo = Value(ds_map_find_value(of(obj_ControlPanel)[ceres_records], 2)).Real();
            seen.push_back(s);
            WITH(board) { instance_destroy(); }
        }
    });
    RunCatalogue(1);
    // An assertion, because the loop below indexes both lists together and `back()` needs at least
    // one entry.
    ASSERT_EQ(seen.size(), std::size(runs));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(runs[i].what);
        EXPECT_EQ(seen[i].time, runs[i].time);
        EXPECT_EQ(seen[i].record, runs[i].record);
        EXPECT_EQ(seen[i].gold, runs[i].gold);
        EXPECT_EQ(seen[i].grade, runs[i].grade);
        EXPECT_EQ(seen[i].shown, runs[i].shown);
        // The board leaves the mission time and the building count at 0 for the next mission,
        // which is why Board sets the time again for each run.
        EXPECT_EQ(seen[i].left, 0);
        EXPECT_EQ(seen[i].dest, 0);
    }
    EXPECT_EQ(seen.back().marsRecord, 35000);   // the Mars record map, by mission number
    // No Ceres run uses mission 2, so a value here could only come from the Mars run landing in
    // the wrong map.
    EXPECT_EQ(seen.back().ceresRecordTwo, 0);
}

// Five medals unlock the first-medal achievements but not "five_medals"; the sixth unlocks it; with
// Steam not running every held condition is tried again on every visit.
TEST_F(MedalBoardTest, MedalAchievementsAreTriedByTheCountsAfterTheRun)
{
    SpyOn("steam_set_achievement");
    std::vector<std::vector<std::string>> tried;
    Steps([&](int step) {
        if (step != 1) return;
        ControllerMaps();
        // Four golds under keys 10 to 13; the run on mission 0 adds the fifth.
        for (int m = 10; m < 14; ++m) ds_map_replace(of(obj_ControlPanel)[medals], m, 3);
        size_t from = SpiedCalls().size();
        Value board = Board(0, 0, 50000); // gold: five medals, all gold
        std::vector<std::string> names;
        for (size_t i = from; i < SpiedCalls().size(); ++i) names.push_back(SpiedCalls()[i].args.at(0));
        tried.push_back(names);
        WITH(board) { instance_destroy(); }
        // A bronze is enough for the sixth medal, as that count takes in every grade.
        ds_map_replace(of(obj_ControlPanel)[medals], 20, 1);
        // Taken again so that the second list leaves out the first board's calls.
        from = SpiedCalls().size();
        // 200000 is slower than the bronze time of 120000, so mission 0 keeps its gold and the six
        // are keys 0, 10 to 13 and 20. The achievements are tried even though this run earned
        // nothing.
        board = Board(0, 0, 200000); // no medal this time: six in the map
        names.clear();
        for (size_t i = from; i < SpiedCalls().size(); ++i) names.push_back(SpiedCalls()[i].args.at(0));
        tried.push_back(names);
    });
    RunCatalogue(1);
    ASSERT_EQ(tried.size(), 2u);
    // The whole list is compared, so an extra achievement or a different order fails too.
    EXPECT_EQ(tried[0], (std::vector<std::string>{"first_medal", "first_gold_medal"}));
    EXPECT_EQ(tried[1], (std::vector<std::string>{"first_medal", "first_gold_medal", "five_medals"}));
}

TEST_F(MedalBoardTest, TheBoardDrawsItsFiveLinesAndTheMedalAndThePromptShowsTheSchemesFrame)
{
    Drawing();
    SpyOn("draw_text");
    SpyOn("draw_sprite");
    std::vector<std::vector<std::string>> texts, sprites;
    double padFrame = -1, mouseFrame = -1, speed = -1;
    Value board;
    Steps([&](int step) {
        if (step == 1) {
            ControllerMaps();
            board = Board(0, 0, 70000);
            // The prompt picks its frame when it is created, so the scheme has to be set before
            // each one is made.
            global.GAMEPAD_CONTROLS = 1;
            Value prompt = instance_create(384, 608, obj_Medal_Continue);
            padFrame = Value(of(prompt)[image_index]).Real();
            speed = Value(of(prompt)[image_speed]).Real();
            global.GAMEPAD_CONTROLS = 0;
            prompt = instance_create(384, 608, obj_Medal_Continue);
            mouseFrame = Value(of(prompt)[image_index]).Real();
            // Taken after both prompts exist, so that only the board's own drawing is collected.
            size_t from = SpiedCalls().size();
            WITH(board) { event_perform(ev_draw, 0); }
            // Only two built-ins are spied here, so whatever is not draw_text is a draw_sprite
            // call; spying on a third would mix its calls into `sprites`.
            for (size_t i = from; i < SpiedCalls().size(); ++i)
                (SpiedCalls()[i].name == "draw_text" ? texts : sprites).push_back(SpiedCalls()[i].args);
        }
    });
    RunCatalogue(1);
    // The lines stand 55 pixels apart, and the last three come from mission 0's times: 60000,
    // 90000 and 120000.
    EXPECT_EQ(texts, (std::vector<std::vector<std::string>>{{"320", "340", "Mission Time: 1m 10s"},
                                                            {"320", "395", "Record Time: 1m 10s"},
                                                            {"320", "450", "Gold Time: 1m 0s"},
                                                            {"320", "505", "Silver Time: 1m 30s"},
                                                            {"320", "560", "Bronze Time: 2m 0s"}}));
    // The highlight comes first, so the disc drawn at the same place lies on top of it.
    EXPECT_EQ(sprites, (std::vector<std::vector<std::string>>{{std::to_string(spr_Medal_Highlight), "0", "950", "468"},
                                                              {std::to_string(spr_Medal_Silver_Disc), "0", "950", "468"}}));
    EXPECT_EQ(padFrame, 0);
    EXPECT_EQ(mouseFrame, 1);
    // A speed of 0 holds the prompt on the chosen frame.
    EXPECT_EQ(speed, 0);
}
