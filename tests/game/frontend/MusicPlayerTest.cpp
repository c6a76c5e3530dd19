// The music player: one looping track at a time at half gain, a repeated track restarted, nothing while a
// video is recorded, and a voice that all sounds' stop ended taken for silence.
#include "tests/game/frontend/FrontEndFixture.h"

TEST_F(FrontEndTest, MusicPlayerKeepsOneVoiceAtHalfGainAndStaysSilentWhileRecording)
{
    PlaceObject(obj_Music_Player, 0, 0);
    SpyOn("audio_play_sound");
    SpyOn("audio_stop_sound");
    Value player, first, second;
    double start = 0, firstPlaying = -1, secondPlaying = -1, gain = -1, missionVoices = -1, recordedMusic = -1;
    double afterStopAll = -1, titlePlaying = -1;
    OnCreate([] { global.RECORD_VIDEO = 0; });
    Steps([&](int step) {
        switch (step) {
        case 1:
            player = instance_find(obj_Music_Player, 0);
            start = Value(of(player)[fe::music]).Real();
            User(player, 1);
            first = of(player)[fe::music];
            User(player, 1);
            second = of(player)[fe::music];
            break;
        case 3:
            firstPlaying = Value(audio_is_playing(first)).Real();
            secondPlaying = Value(audio_is_playing(second)).Real();
            gain = Value(audio_sound_get_gain(second)).Real();
            missionVoices = CallsOf("audio_play_sound").size();
            global.RECORD_VIDEO = 1;
            User(player, 2);
            recordedMusic = Value(of(player)[fe::music]).Real();
            global.RECORD_VIDEO = 0;
            break;
        case 4:
            audio_stop_all();
            User(player, 0);
            afterStopAll = CallsOf("audio_stop_sound").size();
            break;
        case 5: titlePlaying = Value(audio_is_playing(of(player)[fe::music])).Real(); break;
        }
    });
    RunCatalogue(5);
    EXPECT_EQ(start, -4);
    EXPECT_EQ(firstPlaying, 0);
    EXPECT_EQ(secondPlaying, 1);
    EXPECT_NEAR(gain, 0.5, 1e-6);
    EXPECT_EQ(missionVoices, 2);
    const std::vector<std::string> mission = {std::to_string(msc_Mission), "200", "1"};
    ASSERT_GE(CallsOf("audio_play_sound").size(), 3u);
    EXPECT_EQ(CallsOf("audio_play_sound")[0], mission);
    EXPECT_EQ(CallsOf("audio_play_sound")[1], mission);
    // While recording: the playing track stopped, nothing started, the handle kept.
    EXPECT_EQ(recordedMusic, second.Real());
    EXPECT_EQ(CallsOf("audio_play_sound")[2][0], std::to_string(msc_Title));
    EXPECT_EQ(CallsOf("audio_play_sound").size(), 3u);
    // Stops: the first voice by the second start, the second by the recording; none after the stop of all.
    EXPECT_EQ(afterStopAll, 2);
    EXPECT_EQ(titlePlaying, 1);
    EXPECT_TRUE(NoErrors()) << console;
}
