// The mission controller's campaign operations: the won mission's unlocks, the new and the debug
// campaign, the objective texts and the mission timer.
#include "tests/game/controlpanel/ControlPanelFixture.h"

namespace {

// Copies the first count elements into a vector so that a whole run of slots compares in one
// expression. The count comes from the caller, not from the array: elements past it go unchecked,
// and it must not exceed the array's length.
std::vector<double> PanelElements(const Value& array, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(Value(array[i]).Real());
    return values;
}

} // namespace

// The Ceres campaign starts with the Wasp, two guns, two secondaries and its tutorial, and closes the
// loadout and exploits; the Mars campaign adds four ships and four weapons, runs without the tutorial
// and keeps both switches.
TEST_F(ControlPanelTest, ANewCampaignResetsTheSlotForCeresOrMars)
{
    struct Case {
        int campaign;
        std::vector<double> ships, primary, secondary;
        double tutorial, access;
    };
    // Against Ceres, Mars adds ships 2 to 5, primary weapons 1 and 2 and secondary weapons 2 and
    // 3. The last two numbers are the tutorial switch and the value expected of both the loadout
    // and the exploit switch.
    const Case cases[] = {
        {0, {1, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 1, 0}, {1, 1, 0, 0, 0}, 1, 0},
        {1, {1, 0, 1, 1, 1, 1, 0, 0}, {1, 1, 1, 0, 0, 0, 1, 0}, {1, 1, 1, 1, 0}, 0, 1},
    };
    FrontEnd();
    std::vector<std::string> failures;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        for (const Case& c : cases) {
            std::string at = "campaign " + std::to_string(c.campaign) + ": ";
            // Both campaigns run in one step on the same controller, so the slot is spoilt before
            // each. Without this Mars would start from what Ceres had just reset, and a reset
            // missing for Mars would not show.
            WITH(p) {
                campaign_current = c.campaign;
                region_owned_ceres[5] = 1;
                region_exp_percent_ceres[5] = 40;
                region_exp_percent_ceres[0] = 40;
                region_resources_ceres[5] = 7;
                resource_found[12] = 1;
                CAMPAIGN_PERFECT = 0;
                equipment_unlocked[2] = 1;
            }
            // These two belong to the profile object, not to the controller, so they are written
            // outside the WITH block.
            of(obj_Player_Info)[secondary_num] = 3;
            of(obj_Player_Info)[max_lives] = 9;
            // Both switches start open, which separates the cases: Ceres has to close them, while
            // Mars passes only if it leaves them at 1.
            global.LOADOUT_ACCESS = 1;
            global.CAN_EXPLOIT = 1;
            global.IM_MONITOR[4] = 0;
            global.tut_level_num = 5;
            // User event 1 starts the new campaign and reads campaign_current, so the choice must
            // be made before it.
            WITH(p) { event_user(1); }
            if (PanelElements(of(p)[ship_unlocked], 8) != c.ships) failures.push_back(at + "ships");
            if (PanelElements(of(p)[primary_weapon_unlocked], 8) != c.primary) failures.push_back(at + "primary");
            if (PanelElements(of(p)[secondary_weapon_unlocked], 5) != c.secondary) failures.push_back(at + "secondary");
            // The equipment is the same for both campaigns: slots 0, 1, 4 and 8. Slot 2, opened
            // above, has to be closed again.
            if (PanelElements(of(p)[equipment_unlocked], 9) != std::vector<double>{1, 1, 0, 0, 1, 0, 0, 0, 1})
                failures.push_back(at + "equipment");
            if (Value(of(p)[USE_TUTORIAL]) != c.tutorial) failures.push_back(at + "tutorial");
            if (Value(global.LOADOUT_ACCESS) != c.access || Value(global.CAN_EXPLOIT) != c.access)
                failures.push_back(at + "loadout and exploits");
            if (Value(of(p)[resource_points]) != 10 || Value(of(p)[zuvaz_health]) != 6) failures.push_back(at + "points");
            if (Value(of(p)[region_owned_ceres][5]) != 0 || Value(of(p)[region_resources_ceres][5]) != 100)
                failures.push_back(at + "regions");
            // Only element 0 of the damage percentages is cleared.
            if (Value(of(p)[region_exp_percent_ceres][5]) != 40 || Value(of(p)[region_exp_percent_ceres][0]) != 0)
                failures.push_back(at + "damage percentages");
            if (Value(of(p)[resource_found][12]) != 0 || Value(of(p)[CAMPAIGN_PERFECT]) != 1) failures.push_back(at + "found");
            if (Value(global.IM_MONITOR[4]) != 1 || Value(global.tut_level_num) != 0) failures.push_back(at + "tutorials");
            if (Value(of(obj_Player_Info)[secondary_num]) != 0 || Value(of(obj_Player_Info)[max_lives]) != 3)
                failures.push_back(at + "profile");
            if (Value(of(p)[ship_name][2]) != "Hawk") failures.push_back(at + "names");
        }
    });
    RunCatalogue(1);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// The debug campaign owns regions 0 to 17 and unlocks everything, leaving the rest alone; the won
// mission's unlocks set the three reward indices, growing an array where an index lies beyond it.
TEST_F(ControlPanelTest, DebugCampaignAndRewardUnlocks)
{
    FrontEnd();
    std::vector<std::string> failures;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        // Regions 18 and 20 lie beyond the range the event owns and get opposite values. Finding 0
        // and 1 there afterwards shows that the event neither sets nor clears past region 17.
        WITH(p) {
            region_owned_ceres[18] = 0;
            region_owned_ceres[20] = 1;
            CAMPAIGN_PERFECT = 0;
            resource_bonus = 5;
            event_user(2);
        }
        if (PanelElements(of(p)[region_owned_ceres], 21) !=
            std::vector<double>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1})
            failures.push_back("regions");
        if (PanelElements(of(p)[ship_unlocked], 8) != std::vector<double>(8, 1) ||
            PanelElements(of(p)[primary_weapon_unlocked], 16) != std::vector<double>(16, 1) ||
            PanelElements(of(p)[secondary_weapon_unlocked], 5) != std::vector<double>(5, 1) ||
            PanelElements(of(p)[equipment_unlocked], 16) != std::vector<double>(16, 1))
            failures.push_back("unlocks");
        // The loop over the secondary weapons has to stop after slot 4, although the array itself
        // is longer.
        if (Value(of(p)[secondary_weapon_unlocked][5]) != 0) failures.push_back("secondary 5 written");
        if (Value(of(p)[resource_points]) != 100 || Value(of(p)[CAMPAIGN_PERFECT]) != 0 || Value(of(p)[resource_bonus]) != 5)
            failures.push_back("untouched state");

        // The new campaign closes what the debug campaign opened; otherwise the reward slots would
        // already be 1 and the rewards would prove nothing.
        WITH(p) {
            event_user(1);
            reward_num_ship = 3;
            reward_num_primary = 4;
            reward_num_secondary = 9;
            event_user(0);
        }
        // Slot 0 comes from the new campaign and slot 3 from the reward, with the two between them
        // still closed.
        if (PanelElements(of(p)[ship_unlocked], 4) != std::vector<double>{1, 0, 0, 1}) failures.push_back("reward ship");
        if (Value(of(p)[primary_weapon_unlocked][4]) != 1) failures.push_back("reward primary");
        // Index 9 lies inside the fifteen elements, so the length stays as it was.
        if (array_length_1d(of(p)[secondary_weapon_unlocked]) != 15 || Value(of(p)[secondary_weapon_unlocked][9]) != 1)
            failures.push_back("reward secondary");
        // Index 20 lies past the end, so the write grows the array to 20 + 1 = 21 elements. The
        // ship and primary rewards are still 3 and 4 and are merely set again.
        WITH(p) {
            reward_num_secondary = 20;
            event_user(0);
        }
        if (array_length_1d(of(p)[secondary_weapon_unlocked]) != 21) failures.push_back("grown array");
    });
    RunCatalogue(1);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// User event 4 reads the file named by file_name into objective_text, one line to an element, and
// puts "xxx" in the unused ones among the first fifty. The four files are loaded in turn within a
// single step, since later lengths depend on earlier loads.
TEST_F(ControlPanelTest, ObjectiveTextsComeOneALineWithXxxForTheRest)
{
    struct Case {
        const char* name;
        int lines;         // -1: no file
        int length, texts; // the array's length, the entries of 0 to 49 that are not "xxx"
    };
    // One after the other on the same controller: element 50 is the creation's "xxx"; the sixty-line
    // file's entries 50 to 59 stay when later files are read.
    const Case cases[] = {{"three", 3, 51, 3}, {"sixty", 60, 60, 50}, {"empty", 0, 60, 0}, {"absent", -1, 60, 0}};
    std::filesystem::create_directories(dir / "Objectives");
    for (const Case& c : cases) {
        if (c.lines < 0) continue;
        std::string text;
        // No newline follows the last line, so the number of lines in the file is exactly c.lines
        // and no empty objective comes after them.
        for (int i = 0; i < c.lines; ++i) text += "Objective " + std::to_string(i) + (i + 1 < c.lines ? "\n" : "");
        WriteFile(std::string("Objectives/") + c.name + ".txt", text);
    }
    FrontEnd();
    struct Seen {
        double length = -1, texts = -1;
        std::string first, last, kept;
    } seen[4];
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        for (int i = 0; i < 4; ++i) {
            WITH(p) {
                // The name goes in without folder or extension; "three" stands for
                // Objectives/three.txt.
                file_name = cases[i].name;
                event_user(4);
            }
            Value texts = of(p)[objective_text];
            seen[i].length = Value(array_length_1d(texts)).Real();
            // Counting starts from 0 only here, so a load that never runs keeps its -1 and fails
            // instead of passing for an empty file.
            seen[i].texts = 0;
            for (int e = 0; e < 50; ++e)
                if (Value(texts[e]) != "xxx") seen[i].texts += 1;
            seen[i].first = Value(texts[0]).Text();
            seen[i].last = Value(texts[seen[i].length - 1]).Text();
            // After "three" the array has 51 elements and no element 55, so it is read only once
            // the sixty-line file has made it long enough.
            if (seen[i].length > 55) seen[i].kept = Value(texts[55]).Text();
        }
    });
    RunCatalogue(1);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(seen[i].length, cases[i].length);
        EXPECT_EQ(seen[i].texts, cases[i].texts);
    }
    EXPECT_EQ(seen[0].first, "Objective 0");
    EXPECT_EQ(seen[1].last, "Objective 59");
    EXPECT_EQ(seen[3].first, "xxx");
    EXPECT_EQ(seen[3].kept, "Objective 55");
    // The absent file only, once.
    size_t failed = console.find("Failed to load objectives text");
    EXPECT_NE(failed, std::string::npos);
    // The search goes on one character past the first hit, so a second message, for instance from
    // the empty file, would be found.
    EXPECT_EQ(console.find("Failed to load objectives text", failed + 1), std::string::npos);
}

// User event 6 is run twice, in steps 1 and 5. The first run shows that the old times are cleared,
// the second that start_time is taken anew although the timer is already on.
TEST_F(ControlPanelTest, TheMissionTimerStartsAgainFromTheCurrentTime)
{
    FrontEnd();
    double first = -1, second = -1, now = -1, on = -1, cleared = -1;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        Value p = Panel();
        if (step == 1) {
            WITH(p) {
                mission_time = 500;
                pause_time = 30;
                total_time = 7;
                event_user(6);
            }
            first = Value(of(p)[start_time]).Real();
            // One sum covers the three times: they were 500, 30 and 7, so any of them left
            // uncleared makes it differ from 0.
            cleared = Value(of(p)[mission_time]).Real() + Value(of(p)[pause_time]).Real() + Value(of(p)[total_time]).Real();
        } else if (step == 5) {
            WITH(p) { event_user(6); }
            second = Value(of(p)[start_time]).Real();
            // The clock is read just after the event and may have moved on by then, so the check
            // below allows a difference of 1 ms.
            now = Value(current_time).Real();
            on = Value(of(p)[TIMER_ON]).Real();
        }
    });
    RunCatalogue(5);
    EXPECT_EQ(cleared, 0);
    EXPECT_GT(second, first);
    EXPECT_NEAR(second, now, 1);
    EXPECT_EQ(on, 1);
}

// A file that is gone by the time it is opened reads as an absent one: all "xxx" and the console line,
// not a read loop on a handle that never reaches its end.
TEST_F(ControlPanelTest, AnObjectiveFileThatCannotBeOpenedCountsAsAbsent)
{
    std::filesystem::create_directories(dir / "Objectives");
    // The file has two real lines, so a load that still managed to read it would count 2 texts
    // instead of 0.
    WriteFile("Objectives/gone.txt", "Objective 0\nObjective 1");
    // The hook runs when the game asks to open the file and deletes it at that moment. The file is
    // therefore still there for any check made earlier, and only the opening fails.
    SpyOn("file_text_open_read", [this] { std::filesystem::remove(dir / "Objectives" / "gone.txt"); });
    FrontEnd();
    double texts = -1;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        WITH(p) {
            file_name = "gone";
            event_user(4);
        }
        // Set to 0 only after the event has returned, so the -1 remains if the step is never
        // reached.
        texts = 0;
        for (int e = 0; e < 50; ++e)
            if (Value(of(p)[objective_text][e]) != "xxx") texts += 1;
    });
    RunCatalogue(1);
    EXPECT_EQ(texts, 0);
    EXPECT_NE(console.find("Failed to load objectives text"), std::string::npos);
}
