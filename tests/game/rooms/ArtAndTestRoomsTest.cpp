// The art rooms and the test rooms on the game's own file: each room's code starts it as a one-stage mission
// (the last of its mission), the art rooms' codes wire spawners to their defend points, the patrols in the
// code's order, the power, hacking, trigger and door links; the test rooms' codes wire their pulse triggers
// to the AI spawners, and the AI room seeds the random generator.
#include "tests/game/rooms/TrialRoomsFixture.h"

namespace {

// The settings of a room that is a whole mission in itself; time_Limit as the room leaves it.
std::map<std::string, double> OneStageSettings(double timeLimit)
{
    return {{"stage_num", 1}, {"victory_Check", 1}, {"last_room", 1}, {"time_Limit", timeLimit}};
}

} // namespace

TEST_F(TrialRooms, ArtAndTestRoomsStartAsOneStageMissionsWiredByTheirCodes)
{
    using namespace kit;
    using trial_rooms::TrialExpect;
    std::map<std::string, double> capture = OneStageSettings(120000);
    capture.insert({{"nearest_objective_id", -4}, {"velocity_Limit", 190}, {"radar_image", spr_Radar_E2M4a},
                    {"radar_div", 25}, {"offset_x", 9}});
    std::map<std::string, double> art = OneStageSettings(7000);
    art["velocity_Limit"] = 190;
    std::map<std::string, double> ai = OneStageSettings(120000);
    ai.insert({{"radar_image", spr_Radar_Test_Ai}, {"radar_div", 21.333333333}, {"offset_x", 0}});
    const std::vector<TrialExpect> expects = {
        {art_Mars,
         "Starting level Art Mars",
         art,
         {},
         {{"spawn_Limit 107660", 4}, {"POD_SHIELD 107660", 1}, {"defend_point 107660", 107671},
          {"HAS_POWER 107663", 0}, {"am_objective 107668", 1}, {"HAS_CHIP 107668", 1}, {"AM_ON 107669", 1},
          {"AM_ON 107670", 1}, {"AM_RED 107695", 0}, {"START_CLOSED 107771", 0}},
         {{"target 107663", {107776}}, {"target 107667", {107668}}, {"target 107695", {107694}},
          {"target 107773", {107771}}, {"target 107774", {107772}}, {"target 107775", {107771}},
          {"target 107776", {107665, 107664, 107662}}},
         {},
         {},
         {{"move_points 107671", {107674, 107675, 107676, 107679, 107678, 107677, 107672, 107673}}}},
        {art_Moon,
         "Starting level Art Moon",
         art,
         {},
         {{"defend_point 107875", 107932}, {"defend_point 107876", 107934}, {"defend_point 107877", 107933},
          {"POD_SHIELD 107876", 0}, {"AM_ON 107888", 1}, {"spin_speed 107891", -2}, {"face_dir 107894", 90},
          {"FACE_LEFT 107921", 0}},
         {{"target 107889", {107865}}, {"target 107895", {107928}}, {"target 107928", {107894}}},
         {},
         {},
         {{"move_points 107932", {107907, 107908, 107906}}, {"move_points 107933", {107911, 107910, 107909}},
          {"move_points 107934", {107914, 107913, 107912}}}},
        {art_Sprite_Capture, "Starting level: art_Sprite_Capture", capture},
        {rm_Test_Short, "", OneStageSettings(120000)},
        {rm_Test_Ai,
         "",
         ai,
         {},
         {{"AM_ON 108219", 0}, {"AM_ON 108266", 0}, {"AM_ON 108276", 0}, {"trigger_time 108265", 300},
          {"spawn_limit 108270", 3}, {"start_slot 108270", 4}, {"spawn_obj 108270", obj_Ai_New_Pod},
          {"spawn_limit 108271", 0}, {"spawn_obj 108272", obj_Ai_New_Scout}, {"start_slot 108277", 2},
          {"spawn_obj 108277", obj_Ai_New_Watcher}},
         {{"target 108219", {108272}}, {"target 108265", {108270}}, {"target 108266", {108271}},
          {"target 108276", {108277}}}},
        {rm_Test_Combat, "", OneStageSettings(120000)},
        {rm_Test_Empty,
         "",
         OneStageSettings(120000),
         {},
         {{"defend_point 108329", 108330}, {"START_ON 108329", 0}},
         {},
         {},
         {},
         {{"move_points 108330", {108331, 108333, 108332}}}},
        {rm_Test_Bed,
         "",
         OneStageSettings(120000),
         {},
         {{"AM_ON 108367", 1}, {"spawn_limit 108369", 1}, {"start_slot 108369", 0},
          {"spawn_obj 108369", obj_Ai_New_Shield}},
         {{"target 108371", {108369}}}},
        {rm_Track, "", OneStageSettings(120000)},
    };
    std::vector<trial_rooms::Stop> stops = trial_rooms::StopsFor(expects);
    stops[4].read = [&expects](trial_rooms::Visit& v) {
        trial_rooms::ReadNamed(v, expects[4]);
        v.values["seed"] = random_get_seed().Real();
    };
    std::vector<trial_rooms::Visit> visits = RunTour(stops);
    ASSERT_EQ(visits.size(), expects.size()) << console.substr(0, 3000);
    for (size_t i = 0; i < expects.size(); ++i) trial_rooms::CheckTrial(visits[i], expects[i], console);
    EXPECT_EQ(visits[4].values.at("seed"), 1);
    // The test rooms print no starting line of their own.
    EXPECT_EQ(console.find("Starting level: rm_Test"), std::string::npos);
    trial_rooms::ExpectCleanConsole(console);
}
