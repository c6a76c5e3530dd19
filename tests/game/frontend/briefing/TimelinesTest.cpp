// Every briefing timeline as the screen's tables choose it: its moments bound by position, its closing
// frame's room and writes; the objective bullets as drawn; the dialogue passages and the campaign opening.
#include "tests/game/frontend/briefing/BriefingFixture.h"

#include <fstream>
#include <sstream>

#include "runner/gamefile/CompiledGameLink.h"

namespace {

// The timelines of the catalogue: name and number of moments.
std::vector<std::pair<std::string, int>> CatalogueTimelines()
{
    std::ifstream in(std::string(VEXA_SOURCE_DIR) + "/game/assets/timelines.tsv");
    std::vector<std::pair<std::string, int>> out;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (cells.size() < 3 || cells[2] == "-") continue;
        out.emplace_back(cells[1], int(std::count(cells[2].begin(), cells[2].end(), ';')) + 1);
    }
    return out;
}

} // namespace

// Each moment is the function named after its position: a timeline of n moments has _0 to _n-1 and no _n.
TEST_F(BriefingTest, EveryTimelineMomentIsBoundByItsPosition)
{
    std::vector<std::string> missing, extra;
    Steps([&](int) {
        for (const auto& [name, count] : CatalogueTimelines()) {
            for (int n = 0; n < count; ++n)
                if (!CompiledGame_FindFunction(("Timeline_" + name + "_" + std::to_string(n)).c_str()))
                    missing.push_back(name + "_" + std::to_string(n));
            if (CompiledGame_FindFunction(("Timeline_" + name + "_" + std::to_string(count)).c_str()))
                extra.push_back(name);
        }
    });
    RunCatalogue(1);
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << testing::PrintToString(extra);
}

// The briefing each story and mission chooses, and where its closing frame sends the player, with the
// tutorial hand-off, the mission tip and the weapon where the briefing gives them.
TEST_F(BriefingTest, EachBriefingClosesOnItsRoomAndHandOff)
{
    struct Case {
        double story, mission;
        int32_t timeline, room;
        double tutRoom, tutNum, secondary; // -1: not written
        int objectives;
    };
    const std::vector<Case> cases = {
        {0, 0, tl_Brief_Test_Moon, rm_Test_Bed, -1, -1, -1, 0},
        {0, 1, tl_Brief_Ast_1, rm_Tutorial, rm_Ast_1_a, 1, -1, 0},
        {0, 2, tl_Brief_Cer_1, rm_Tutorial, rm_Cer_1_a, 4, -1, 0},
        {0, 3, tl_Brief_Ast_2, rm_Ast_2_a, -1, -1, -1, 0},
        {0, 4, tl_Brief_Mar_1, rm_Mar_1_a, -1, -1, -1, 0},
        {0, 5, tl_Brief_Mar_2, rm_Tutorial, rm_Mar_2_a, 2, 0, 0},
        {0, 6, tl_Brief_Ast_3, rm_Ast_3_a, -1, -1, -1, 0},
        {0, 7, tl_Brief_Cer_2, rm_Tutorial, rm_Cer_2_a, 5, -1, 0},
        {0, 8, tl_Brief_Cer_2c, rm_Tutorial, rm_Cer_9_a, 5, 1, 0},
        {1, 1, tl_Brief_Cer_3, rm_Tutorial, rm_Cer_3_a, 3, -1, 2},
        {1, 2, tl_Brief_Cer_11, rm_Cer_11_a, -1, -1, -1, 0},
        {1, 3, tl_Brief_Cer_4, rm_Cer_4_a, -1, -1, -1, 3},
        {1, 4, tl_Brief_Cer_5, rm_Cer_6_a, -1, -1, -1, 4},
        {1, 5, tl_Brief_Cer_6, rm_Cer_7_a, -1, -1, -1, 2},
        {1, 6, tl_Brief_Cer_3c, rm_Cer_3_c, -1, -1, -1, 0},
        {1, 7, tl_Brief_Ast_5, rm_Ast_5_a, -1, -1, -1, 0},
        {1, 8, tl_Brief_Cer_8, rm_Cer_8_a, -1, -1, -1, 0},
        {1, 9, tl_Brief_Pho_1, rm_Pho_1_a, -1, -1, -1, 0},
        {1, 10, tl_Brief_Cer_9, rm_Cer_5_a, -1, -1, -1, 0},
        {1, 11, tl_Brief_Cer_10, rm_Cer_10_a, -1, -1, -1, 0},
        {2, 2, tl_Brief_Art_Mars, art_Mars, -1, -1, -1, 0},
        {2, 3, tl_Brief_Art_Moon, art_Moon, -1, -1, -1, 0},
        {2, 4, tl_Brief_Test_Short, rm_Test_Short, -1, -1, -1, 0},
        {2, 5, tl_Brief_Track, rm_Track, -1, -1, -1, 0},
        {2, 6, tl_Brief_Combat, rm_Test_Combat, -1, -1, -1, 0},
        {2, 9, tl_Brief_Test_Moon, rm_Test_Bed, -1, -1, -1, 0},
    };
    struct Got {
        double index = -2, finished = -1, room = -2, tutRoom = -2, tutNum = -2, tutorial = -2, secondary = -2;
        double objectives = -1;
        std::string tip1;
    };
    std::vector<Got> got(cases.size());
    // One screen; each case in two steps: the table's choice is read as the set-up makes it, then the whole
    // timeline runs in one pass.
    Screen({.mission = 1});
    Steps([&](int step) {
        if (step < 4) return;
        size_t k = size_t(step - 4) / 2;
        if (k >= cases.size()) return;
        const Case& c = cases[k];
        if ((step - 4) % 2 == 0) {
            global.num_Story = c.story;
            of(controller)[br::current_briefing] = c.mission;
            of(controller)[br::tut_next_room] = -1;
            of(controller)[br::tut_num] = -1;
            of(controller)[br::TUTORIAL] = 0;
            of(controller)[br::mission_tip] = 0;
            of(profile)[br::secondary_num] = -1;
            of(screen)[br::FINISHED] = 0;
            ds_list_clear(of(screen)[br::bullet_point_list]);
            WITH(screen) { event_perform(ev_alarm, 11); }
            of(screen)[kit::vars::timeline_position] = 0;
            of(screen)[kit::vars::timeline_speed] = 1000;
            got[k].index = Value(of(screen)[kit::vars::timeline_index]).Real();
        } else {
            Got& g = got[k];
            g.finished = Value(of(screen)[br::FINISHED]).Real();
            g.room = Value(of(screen)[br::next_room]).Real();
            g.tutRoom = Value(of(controller)[br::tut_next_room]).Real();
            g.tutNum = Value(of(controller)[br::tut_num]).Real();
            g.tutorial = Value(of(controller)[br::TUTORIAL]).Real();
            g.secondary = Value(of(profile)[br::secondary_num]).Real();
            g.objectives = Value(ds_list_size(of(screen)[br::bullet_point_list])).Real();
            Value tips = of(controller)[br::mission_tip];
            g.tip1 = is_array(tips) && array_length_1d(tips) > 1 ? Value(tips[1]).String() : "";
        }
    });
    RunCatalogue(4 + 2 * int(cases.size()));
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        const Got& g = got[k];
        SCOPED_TRACE(testing::Message() << c.story << "," << c.mission);
        EXPECT_EQ(g.index, c.timeline);
        EXPECT_EQ(g.finished, 1);
        EXPECT_EQ(g.room, c.room);
        EXPECT_EQ(g.tutRoom, c.tutRoom);
        EXPECT_EQ(g.tutNum, c.tutNum);
        EXPECT_EQ(g.tutorial, c.tutRoom < 0 ? 0 : 1);
        EXPECT_EQ(g.secondary, c.secondary);
        EXPECT_EQ(g.objectives, c.objectives);
        EXPECT_EQ(g.tip1.empty(), c.objectives == 0);
    }
    EXPECT_TRUE(Clean()) << console;
}

// The objective bullets sit in the screen area, a row of 38 pixels each, two rows for a line of more than
// 23 characters; the debriefing text is never drawn during a briefing.
TEST_F(BriefingTest, ObjectiveBulletsTakeOneOrTwoRows)
{
    SpyOn("draw_circle");
    SpyOn("draw_text_ext");
    Screen({.story = 1, .mission = 3, .draw = true});
    Steps([&](int step) {
        if (step == 5) {
            of(screen)[kit::vars::timeline_position] = 340; // the closing frame with its three lines
            of(screen)[kit::vars::timeline_running] = 1;
            of(screen)[br::debrief_text] = "never shown";
        }
    });
    RunCatalogue(8);
    std::vector<std::vector<std::string>> circles = CallsOf("draw_circle");
    ASSERT_GE(circles.size(), 3u);
    double y0 = std::stod(circles[0][1]);
    // "Locate rebel data store" (23 characters) one row, "Return data chip to the Zuvaz" two.
    EXPECT_EQ(std::stod(circles[1][1]) - y0, 38);
    EXPECT_EQ(std::stod(circles[2][1]) - y0, 38 + 76);
    EXPECT_EQ(circles[0][2], "4");
    for (const auto& args : CallsOf("draw_text_ext")) EXPECT_NE(args[2], "never shown");
}

// The test conversation: each passage replaces the dialogue box's lines and answers and stops the
// timeline; the switching passage hands over to the second conversation.
TEST_F(BriefingTest, DialoguePassagesFillTheBoxAndStop)
{
    StandIn(obj_Dialogue, {});
    struct Got {
        std::vector<std::string> lines;
        std::vector<double> speakers;
        std::vector<std::string> answers;
        std::vector<double> positions;
        double index = -1, running = -1;
    };
    std::vector<Got> got;
    Value box;
    OnCreate([&] {
        box = instance_create(0, 0, obj_Dialogue);
    });
    const std::vector<std::pair<int32_t, double>> passages = {
        {tl_Dialogue_Test, 1}, {tl_Dialogue_Test, 2}, {tl_Dialogue_Test, 3}, {tl_Dialogue_Test_2, 1}};
    // Odd steps start a passage, the even step after it reads what the box got.
    Steps([&](int step) {
        size_t k = size_t(step - 1) / 2;
        if (k >= passages.size()) return;
        if (step == 1) {
            of(box)[br::current_dialogue] = ds_queue_create();
            of(box)[br::current_vexa] = ds_queue_create();
            of(box)[br::current_answer] = ds_list_create();
            of(box)[br::pointer_answer] = ds_list_create();
            ds_list_add(of(box)[br::current_answer], "stale");
        }
        if (step % 2 == 1) {
            of(box)[kit::vars::timeline_index] = passages[k].first;
            of(box)[kit::vars::timeline_position] = passages[k].second;
            of(box)[kit::vars::timeline_running] = 1;
            return;
        }
        Got g;
        Value lines = of(box)[br::current_dialogue], speakers = of(box)[br::current_vexa];
        while (!ds_queue_empty(lines)) {
            g.lines.push_back(Value(ds_queue_dequeue(lines)).String());
            g.speakers.push_back(Value(ds_queue_dequeue(speakers)).Real());
        }
        Value answers = of(box)[br::current_answer], positions = of(box)[br::pointer_answer];
        for (Value i = 0; i < ds_list_size(answers); i += 1) {
            g.answers.push_back(Value(ds_list_find_value(answers, i)).String());
            g.positions.push_back(Value(ds_list_find_value(positions, i)).Real());
        }
        g.index = Value(of(box)[kit::vars::timeline_index]).Real();
        g.running = Value(of(box)[kit::vars::timeline_running]).Real();
        got.push_back(g);
    });
    RunCatalogue(9);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].lines.size(), 2u);
    EXPECT_EQ(got[0].speakers, (std::vector<double>{0, 0}));
    EXPECT_EQ(got[0].answers, (std::vector<std::string>{"Left.", "Right."}));
    EXPECT_EQ(got[0].positions, (std::vector<double>{2, 3}));
    EXPECT_EQ(got[1].speakers, (std::vector<double>{1, 0, 1, 0, 0}));
    EXPECT_EQ(got[1].answers, (std::vector<std::string>{"Red.", "Green.", "Yellow.", "Blue."}));
    EXPECT_EQ(got[1].positions, (std::vector<double>{4, 5, 6, 7}));
    EXPECT_EQ(got[2].speakers, (std::vector<double>{1, 0, 0, 0}));
    EXPECT_TRUE(got[2].answers.empty());
    EXPECT_EQ(got[2].index, tl_Dialogue_Test_2);
    EXPECT_EQ(got[3].lines.front(), "BOOM, dialogue two.");
    EXPECT_EQ(got[3].speakers, (std::vector<double>{0, 0, 1, 0}));
    for (const Got& g : got) EXPECT_EQ(g.running, 0);
    EXPECT_NE(console.find("********* Setting second dialogue entry."), std::string::npos);
}

// The campaign opening loads the scene sprites and the captions of the localised file, the header line
// and the time digits left out, a last line without a line break included.
TEST_F(BriefingTest, CampaignOpeningLoadsScenesAndCaptions)
{
    StandIn(obj_Cutscene, {});
    std::filesystem::create_directories(dir / "Localisation/EN/cutscene");
    WriteFile("Localisation/EN/cutscene/cut_ceres.txt", "header line\n 0 0 5 The fleet arrives.\r\n 1 2 3 Regulus\n 2 0 9 Last");
    std::vector<std::string> captions;
    std::vector<double> sprites;
    std::string path;
    Value scene;
    OnCreate([&] {
        global.LANG = "EN";
        scene = instance_create(0, 0, obj_Cutscene);
        of(scene)[kit::vars::timeline_index] = tl_Camp_Ceres;
        of(scene)[kit::vars::timeline_running] = 1;
    });
    Steps([&](int step) {
        if (step != 2) return;
        Value text = of(scene)[br::text_data];
        captions = {Value(text[0][0]).String(), Value(text[1][2]).String(), Value(text[2][0]).String()};
        for (int i = 0; i < 3; ++i) sprites.push_back(Value(of(scene)[br::sprite_list][i]).Real());
        path = Value(of(scene)[file]).String();
    });
    RunCatalogue(2);
    EXPECT_EQ(captions, (std::vector<std::string>{"The fleet arrives.", "Regulus", "Last"}));
    EXPECT_EQ(sprites, (std::vector<double>{spr_Ceres_1_Regulus, spr_Ceres_2_Fleet, spr_Ceres_3_Zuvaz}));
    EXPECT_EQ(path, (dir / "Localisation/EN/cutscene/cut_ceres.txt").string());
    EXPECT_TRUE(Clean()) << console;
}
