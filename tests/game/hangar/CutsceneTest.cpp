// The cutscene player: the captions of the cutscene's text file scene by scene with their fades, the way on
// to the campaign's room, presses that hurry it, the later of two lines with one pair, a caption that waits
// for a press, the layout of a caption too wide for one line, and captions the text lost.
#include "tests/game/hangar/HangarFixture.h"

namespace {
// The caption file of a cutscene: a header line, then the given caption lines.
std::string Captions(const std::vector<std::string>& lines, const char* end = "\n")
{
    std::string text = std::string("2 scenes") + end;
    for (const std::string& line : lines) text += line + end;
    return text;
}
} // namespace

TEST_F(HangarTest, CutsceneOfTwoScenesPlaysSixCaptionsAndTwoFadeOutsThenGoesToTheCampaignRoom)
{
    Drawing();
    StandInControllers();
    EmptyRooms({rm_Camp_Mars});
    std::filesystem::create_directories(dir / "Localisation/EN/cutscene");
    WriteFile("Localisation/EN/cutscene/cut_ceres.txt",
              Captions({"[0|0|1]Regulus hangs over Ceres.", "[0|2|1]The miners wait.", "[0|1|1]A fleet gathers.",
                        "[1|0|1]The fleet moves.", "[1|1|1]The Zuvaz wakes.", "[1|2|1]Nobody is ready."},
                       "\r\n"));
    SpyOn("room_goto");
    std::vector<std::string> captions;
    std::vector<double> sprites;
    int fadeOuts = 0;
    double wasFading = 0;
    double offsetFirst = -1, widthFirst = -1;
    OnCreate([] { CutsceneSettings(rm_Camp_Mars); });
    Steps([&](int step) {
        if (step == 1) {
            Value cutscene = instance_create(0, 600, obj_Cutscene);
            offsetFirst = Value(of(cutscene)[text_offset]).Real();
            WITH(cutscene)
            {
                draw_set_font(fnt_Cutsene);
                widthFirst = Value(string_width("Regulus hangs over Ceres.")).Real();
            }
        }
        if (!instance_exists(obj_Cutscene)) return;
        Value cutscene = First(obj_Cutscene);
        if (Value(of(cutscene)[DRAW_TEXT]) > 0.5) {
            std::string now = Value(of(cutscene)[text]).Text();
            if (captions.empty() || captions.back() != now) {
                captions.push_back(now);
                sprites.push_back(Value(of(cutscene)[kit::vars::sprite_index]).Real());
            }
        }
        double fading = Value(of(cutscene)[FADE_OUT]).Real();
        if (fading > 0.5 && !(wasFading > 0.5)) ++fadeOuts;
        wasFading = fading;
    });
    RunCatalogue(275); // the way on comes at about step 262
    EXPECT_EQ(captions, (std::vector<std::string>{"Regulus hangs over Ceres.", "A fleet gathers.", "The miners wait.",
                                                  "The fleet moves.", "The Zuvaz wakes.", "Nobody is ready."}));
    EXPECT_EQ(sprites, (std::vector<double>{spr_Ceres_1_Regulus, spr_Ceres_1_Regulus, spr_Ceres_1_Regulus,
                                            spr_Ceres_2_Fleet, spr_Ceres_2_Fleet, spr_Ceres_2_Fleet}));
    EXPECT_EQ(fadeOuts, 2);
    ASSERT_EQ(CallsOf("room_goto").size(), 1u);
    EXPECT_EQ(CallsOf("room_goto")[0][0], std::to_string(rm_Camp_Mars));
    EXPECT_EQ(offsetFirst, widthFirst / 2);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(HangarTest, CutsceneCaptionsWaitForAPressAndPressesCountOncePerTenSteps)
{
    Drawing();
    RoomSpeed(6); // a caption's second is 6 steps: the waiting caption is up from about step 28
    StandInControllers();
    EmptyRooms({rm_Camp_Ceres});
    // Folder and file names in other letter cases than the game asks for.
    std::filesystem::create_directories(dir / "localisation/en/Cutscene");
    const std::string wide(300, 'W');
    WriteFile("localisation/en/Cutscene/Cut_Ceres.txt",
              Captions({"[0|0|1]Old line.", "[0|1|0]Waits for a press.", "[0|0|1]New line.", "[0|2|5]" + wide}));
    SpyOn("room_goto");
    std::string first, waiting, afterPress, garbled;
    double offsetWide = -1, canClick = -1, alarmAfterSecond = -1, alarmAfterFirst = -1;
    int pressAt = -1;
    OnCreate([] { CutsceneSettings(rm_Camp_Ceres); });
    Steps([&](int step) {
        if (step == 1) {
            Value cutscene = instance_create(0, 600, obj_Cutscene);
            first = Value(of(cutscene)[text]).Text();
            garbled = Value(of(cutscene)[text_data][0][0]).Text() + "|" + Value(array_length_2d(of(cutscene)[text_data], 0)).Text();
        }
        if (!instance_exists(obj_Cutscene)) return;
        Value cutscene = First(obj_Cutscene);
        // The fade-in takes 20 steps and the first caption one second: the second is up from about step 28.
        if (step == 60) {
            waiting = Value(of(cutscene)[text]).Text();
            Click(10, 10);
            pressAt = step;
        }
        if (step == 61) alarmAfterFirst = Value(of(cutscene)[kit::vars::alarm][2]).Real();
        if (step == 64) Click(20, 20);
        if (step == 65) {
            canClick = Value(of(cutscene)[CAN_CLICK]).Real();
            alarmAfterSecond = Value(of(cutscene)[kit::vars::alarm][2]).Real();
            afterPress = Value(of(cutscene)[text]).Text();
            offsetWide = Value(of(cutscene)[text_offset]).Real();
        }
    });
    RunCatalogue(66);
    EXPECT_EQ(first, "New line.");
    EXPECT_EQ(garbled, "New line.|3");
    EXPECT_EQ(waiting, "Waits for a press.");
    EXPECT_EQ(afterPress, wide);
    EXPECT_EQ(offsetWide, 500);
    EXPECT_EQ(canClick, 0);
    EXPECT_EQ(alarmAfterSecond, alarmAfterFirst - 4); // the second press did not restart the count
    EXPECT_GT(pressAt, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// A cutscene text that lost caption lines (the first of scene 0, the middle one of scene 1): each gap is an
// empty caption of a second, the two said in one console line, and the scene plays on; before, the gap's number
// reached the caption's measuring and ended every new campaign with a fatal error.
TEST_F(HangarTest, CutsceneCaptionsLostFromTheTextAreShownEmptyAndThePlayGoesOn)
{
    Drawing(); // the captions show from the drawn fade-in on
    RoomSpeed(6); // a caption's second is 6 steps
    StandInControllers();
    EmptyRooms({rm_Camp_Mars});
    std::filesystem::create_directories(dir / "Localisation/EN/cutscene");
    WriteFile("Localisation/EN/cutscene/cut_ceres.txt", Captions({"[0|1|1]Second.", "[1|0|1]Next.", "[1|2|1]Last."}));
    std::vector<std::string> captions;
    std::string gaps;
    OnCreate([] { CutsceneSettings(rm_Camp_Mars); });
    Steps([&](int step) {
        if (step == 1) {
            Value cutscene = instance_create(0, 600, obj_Cutscene);
            for (int scene : {0, 1})
                for (int caption = 0; caption < 3; ++caption) {
                    Value at = of(cutscene)[text_data][scene][caption];
                    gaps += (scene == 0 && caption == 2) ? "" : (at.IsString() ? "[" + at.Text() + "]" : "?");
                }
            // A cutscene whose text is missing shows no captions, said once.
            of(obj_ControlPanel)[current_cutscene] = "cut_none";
            WITH(instance_create(0, 600, obj_Cutscene)) { instance_destroy(); }
        }
        if (!instance_exists(obj_Cutscene)) return;
        Value cutscene = First(obj_Cutscene);
        std::string now = Value(of(cutscene)[text]).Text();
        if (Value(of(cutscene)[DRAW_TEXT]) > 0.5 && (captions.empty() || captions.back() != now)) captions.push_back(now);
    });
    RunCatalogue(40);
    EXPECT_EQ(gaps, "[][Second.][Next.][][Last.]");
    EXPECT_EQ(captions, (std::vector<std::string>{"", "Second."}));
    EXPECT_EQ(Said("cut_ceres.txt lost 2 caption lines: each is an empty caption of a second"), 1u) << console;
    EXPECT_EQ(Said("cut_none.txt is missing or cannot be read: the cutscene shows no captions"), 1u) << console;
    EXPECT_TRUE(NoErrors()) << console;
}
