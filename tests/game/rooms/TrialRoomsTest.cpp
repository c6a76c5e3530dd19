// The trial rooms on the game's own file: each room's code sets the stage up after its placed instances'
// Create events and codes, the codes wire the gate chains and the trigger targets by instance id or by the
// instance nearest a point (over the object and the objects derived from it), the radio lines are queued in
// order, a passed gate lights the next, and the next room starts from the controllers' defaults again.
#include "tests/game/rooms/TrialRoomsFixture.h"

namespace {

using trial_rooms::CheckTrial;
using trial_rooms::Real;
using trial_rooms::StopsFor;
using trial_rooms::TrialExpect;
using trial_rooms::Visit;

// The settings of the gate races: weapons and the controllers' own arrow off, the check armed.
std::map<std::string, double> RaceSettings(double first, double stage, double lastRoom, double timeLimit,
                                           double velocity = 190)
{
    // Each key must be one that ReadSettings stores, because CheckTrial looks it up with at(),
    // which throws on a missing name. The first argument is the id of the gate the arrow points at
    // on entry, so it has to equal the first entry of the expectation's gate chain. The weapon
    // switches, the arrow and the time limit differ here from the values CheckTrial expects after
    // the room is left, so one visit shows both the setting and the putting back.
    return {{"nearest_objective_id", first}, {"stage_num", stage},     {"last_room", lastRoom},
            {"time_Limit", timeLimit},       {"victory_Check", 1},     {"AUTO_OBJ_ARROW", 0},
            {"AUTO_TARGET_ON", 0},           {"P_GUN_ON", 0},          {"P_ROCKET_ON", 0},
            {"velocity_Limit", velocity},    {"hud_TARGET_SCORE", 0}};
}

// The settings of the target-shooting stages: the arrow and the gun left to the game, the score shown.
std::map<std::string, double> TargetSettings(double stage, double lastRoom, double timeLimit)
{
    // With -4 as the nearest objective, GateChain collects nothing, since it follows only ids
    // above 0.5. The expectations using these settings therefore leave the chain empty, and
    // CheckTrial then skips the chain comparison.
    return {{"nearest_objective_id", -4}, {"stage_num", stage},   {"last_room", lastRoom},
            {"time_Limit", timeLimit},    {"victory_Check", 1},   {"AUTO_OBJ_ARROW", 1},
            {"AUTO_TARGET_ON", 1},        {"P_GUN_ON", 1},        {"P_ROCKET_ON", 0},
            {"velocity_Limit", 190},      {"hud_TARGET_SCORE", 1}};
}

} // namespace

// Gates are compared in the order next_Gate links them, not in id order: in rm_Ast_1_a the arrow
// starts at 103366, whose next gate is 103399, and only then comes 103367. A wrong link anywhere
// changes every later entry or cuts the list short.
TEST_F(TrialRooms, FirstAsteroidTrialRacesChainTheirGatesByIdAndByTheGateNearestAPoint)
{
    using namespace kit;
    // The fields are filled by position: room, debug line, settings, chain, values, queues, texts,
    // strings. An empty {} holds the place of a group with nothing to check, as rm_Ast_1_a does
    // for its queues. In a key such as "next_Gate 103369" the part before the space is the
    // variable and the rest the instance id. The debug line is written as the console prints it
    // and need not match the room: rm_Ast_1_d expects "Asteroids 1c".
    const std::vector<TrialExpect> expects = {
        {rm_Ast_1_a,
         "Starting level Asteroids 1a",
         RaceSettings(103366, 1, 0, 16000),
         {103366, 103399, 103367, 103368, 103373, 103372, 103371, 103370, 103369},
         {{"next_Gate 103369", -4}, {"gate_On 103366", 1}, {"gate_On 103399", 0}, {"race_pos 103469", 1},
          {"race_pos 103524", 1}, {"race_pos 103498", 32}, {"secret_num 103374", 11}, {"IS_RACE 103404", 1},
          {"my_path 103404", pt_Ast_1_a}, {"FACE_LEFT 103507", 0}},
         {},
         {{"local_text_data 103499", {"I'll let you have a head start", "I don't need it."}},
          {"local_head_data 103499", {"Hammer", "Vexa"}}},
         {{"light_colour 103481", "blue"}, {"light_colour 103483", "blue"}}},
        {rm_Ast_1_b,
         "Starting level Asteroids 1b",
         RaceSettings(103535, 2, 0, 6000, 210),
         {103535, 103536, 103537, 103538, 103534, 103539, 103540, 103541, 103542, 103543, 103544, 103545},
         {{"next_Gate 103545", -4}, {"move_speed 103541", 1}, {"move_dist 103541", 10}, {"race_pos 103685", 50},
          {"race_pos 103695", 0}, {"start_rotation 103546", 180}, {"secret_num 103533", 2}},
         {{"target 103729", {103713}}},
         {{"local_head_data 103682", {"Hammer", "Hammer", "Vexa"}}}},
        {rm_Ast_1_c,
         "Starting level Asteroids 1c",
         RaceSettings(103778, 3, 1, 6000),
         {103778, 103779, 103783, 103784, 103785, 103786, 103787, 103788, 103789, 103791, 103796, 103797},
         {{"next_Gate 103797", -4}, {"move_dist 103785", 32}, {"emitter_Direction 103898", 290},
          {"emitter_Arc 103899", 120}, {"spawn_Limit 103900", 40}, {"race_pos 103957", 52}},
         {{"target 103914", {103966}}, {"target 103972", {103963}}},
         {{"local_text_data 103958", {"No going easy.", "This time you're mine.", "I don't need help."}}}},
        {rm_Ast_1_d,
         "Starting level Asteroids 1c",
         RaceSettings(103987, 4, 1, 4000),
         {103987, 103988, 103989, 103990, 103991, 103992, 103993, 103994, 103995, 103997, 103999, 104002, 104005,
          104006, 104008, 104007, 104011},
         {{"next_Gate 104011", 0}, {"last_Gate 104011", 1}, {"race_pos 104154", 19}, {"race_pos 104155", 19},
          {"start_rotation 103986", 270}},
         {{"target 104187", {104192}}, {"target 104188", {104185}}},
         {}},
    };
    // The stops keep references to the elements of expects, so the vector must stay alive and
    // unchanged until RunTour returns.
    std::vector<Visit> visits = RunTour(StopsFor(expects));
    // The tour moves to its next stop only after reading the current one. A room that never starts
    // holds it there until the frame limit ends the run, leaving fewer visits than expectations;
    // stopping here keeps the loop below from indexing past the end.
    ASSERT_EQ(visits.size(), expects.size()) << console.substr(0, 3000);
    for (size_t i = 0; i < expects.size(); ++i) CheckTrial(visits[i], expects[i], console);
    trial_rooms::ExpectCleanConsole(console);
}

// These chains jump between id ranges: in rm_Ast_2_b the gate after 104494 is 104475, and the last
// of the 21 is 104479.
TEST_F(TrialRooms, SecondAsteroidTrialRacesMixGateObjectsAndMovingGates)
{
    using namespace kit;
    // No next_Gate is listed for the last gates, since the chain comparison covers them: a last
    // gate that led on to another existing instance would make the chain read longer than the one
    // given. Queues are compared front first, so 104663 must come before 104486 in the queue of
    // 104484.
    const std::vector<TrialExpect> expects = {
        {rm_Ast_2_a,
         "Starting level Asteroids 1c",
         RaceSettings(104220, 1, 0, 7000),
         {104220, 104238, 104239, 104222, 104240, 104223, 104226, 104243, 104244, 104245, 104227, 104228, 104246,
          104231, 104247, 104237, 104248, 104235, 104249, 104251},
         {{"move_dir_plus 104249", 0}, {"move_dist 104249", 30}, {"big_Rock 104384", 2}, {"race_pos 104403", 1}},
         {{"target 104241", {104398}}, {"target 104283", {104401}}, {"target 104356", {104459}}},
         {}},
        {rm_Ast_2_b,
         "Starting level Asteroids 1b",
         RaceSettings(104465, 2, 0, 7000),
         {104465, 104467, 104468, 104470, 104473, 104474, 104476, 104478, 104480, 104482, 104485, 104487, 104488,
          104489, 104491, 104494, 104475, 104483, 104493, 104469, 104479},
         {{"speed_limit 104610", 2.83}, {"move_speed 104491", 8}, {"spawn_Limit 104608", 50}},
         {{"target 104484", {104663, 104486}}},
         {}},
        {rm_Ast_2_c,
         "Starting level Asteroids 1b",
         RaceSettings(104698, 3, 1, 7000),
         {104698, 104699, 104700, 104701, 104702, 104704, 104703, 104706, 104711, 104712, 104713, 104720, 104721,
          104723, 104725, 104729},
         {{"FACE_LEFT 104705", 0}, {"FACE_LEFT 104923", 0}, {"spawn_Limit 104853", 30}, {"secret_num 104732", 9}},
         {{"target 104707", {104705}}, {"target 104924", {104922}}, {"target 104925", {104923}}},
         {}},
    };
    std::vector<Visit> visits = RunTour(StopsFor(expects));
    ASSERT_EQ(visits.size(), expects.size()) << console.substr(0, 3000);
    for (size_t i = 0; i < expects.size(); ++i) CheckTrial(visits[i], expects[i], console);
    trial_rooms::ExpectCleanConsole(console);
}

// There is no gate order to follow in these rooms, so the checks rest on the settings and on
// single instances: speeds, facing, door and gun flags, and the queues of ids the triggers act on.
TEST_F(TrialRooms, TargetStagesAndTheCeresStageWireTheirTriggersAndDoors)
{
    using namespace kit;
    std::map<std::string, double> ceres = TargetSettings(3, 1, 7000);
    ceres["AUTO_TARGET_ON"] = 1; // the Ceres stage leaves the switches as the room found them
    // This is the entry that changes the map, from 0 to 1; the line above sets the value
    // TargetSettings already gives. The room is entered from the title room, where the rocket
    // switch is expected to be back at 1.
    ceres["P_ROCKET_ON"] = 1;
    // In rm_Cer_2_c the empty list for "target 106645" is a real check: the queue must read as
    // empty, which RoomQueue also reports when no such queue exists. The head data there holds
    // sprite numbers, so it sits among the numeric queues, while the Asteroids 1 rooms queue names
    // and list them as texts.
    const std::vector<TrialExpect> expects = {
        {rm_Ast_3_a,
         "Starting level Asteroids 1c",
         TargetSettings(1, 0, 6000),
         {},
         {{"start_rotation 104942", 270}, {"emitter_Arc 104958", 120}, {"secret_num 105047", 13},
          {"FACE_LEFT 105130", 0}},
         {{"target 105133", {105131}}, {"target 105135", {105131}}},
         {}},
        {rm_Ast_3_b,
         "Starting level Asteroids 1c",
         TargetSettings(2, 0, 7000),
         {},
         {{"speed_x 105443", 0.5}, {"speed_y 105443", 0.5}, {"speed_y 105251", 1.5}, {"speed_x 105251", 0},
          {"speed_x 105446", 0}, {"FACE_LEFT 105487", 0}, {"secret_num 105343", 14}},
         {},
         {}},
        {rm_Ast_3_c,
         "Starting level Asteroids 1c",
         TargetSettings(3, 1, 7000),
         {},
         {{"speed_x 105823", 1.5}, {"speed_y 105704", 0}, {"speed_x 105699", 1}, {"FACE_LEFT 105853", 1},
          {"FACE_LEFT 105869", 0}, {"start_rotation 105587", 45}},
         {},
         {}},
        {rm_Ast_3_d,
         "Starting level Asteroids 1c",
         TargetSettings(3, 1, 7000),
         {},
         {{"speed_y 106200", -2}, {"speed_x 106195", 2.3}, {"speed_y 106199", 2.2}, {"FACE_LEFT 106241", 1},
          {"FACE_LEFT 106264", 0}, {"emitter_Direction 106220", 90}, {"big_Rock 106006", 2}},
         {},
         {}},
        {rm_Cer_2_c,
         "Starting level Ceres 2c",
         ceres,
         {},
         {{"AM_RED 106632", 0}, {"AM_RED 106649", 1}, {"GUN_ON 106812", 0}, {"FACE_LEFT 106701", 0},
          {"spin_speed 106652", -2}, {"sprite_index 106582", spr_Base_Blue}},
         {{"target 106575", {106631}}, {"target 106632", {106630}}, {"target 106633", {106630}},
          {"target 106649", {106669, 106668}}, {"target 106650", {106669, 106668}}, {"target 106670", {106631}},
          {"target 106671", {106631}}, {"target 106679", {106631}}, {"target 106645", {}},
          {"local_head_data 106624", {spr_Head_Hammer, spr_Head_Hammer}}},
         {{"local_text_data 106624", {"Last stage, this time you're mine.", "Meh, you're not very good at this."}}},
         {{"skin 106697", "ceres_soil"}}},
    };
    std::vector<Visit> visits = RunTour(StopsFor(expects));
    ASSERT_EQ(visits.size(), expects.size()) << console.substr(0, 3000);
    for (size_t i = 0; i < expects.size(); ++i) CheckTrial(visits[i], expects[i], console);
    trial_rooms::ExpectCleanConsole(console);
}

TEST_F(TrialRooms, MarsRacesEndAtTheirLandingBases)
{
    using namespace kit;
    // The Mars stages leave the speed limit as they find it, and the first the controller's own arrow on.
    std::map<std::string, double> first = RaceSettings(106918, 1, 0, 7000);
    // RaceSettings expects 0 here; 1 is also the value expected after leaving, so for this room
    // the arrow reads the same before and after.
    first["AUTO_OBJ_ARROW"] = 1;
    std::map<std::string, double> second = RaceSettings(107116, 2, 0, 7000);
    std::map<std::string, double> third = RaceSettings(107410, 3, 1, 7000);
    // CheckTrial compares only the names present in the map, so erasing the key drops the check,
    // where the default argument would have demanded 190. This has to happen before expects is
    // built, because the maps are copied into it.
    for (auto* settings : {&first, &second, &third}) settings->erase("velocity_Limit");
    // Each last gate has next_Gate 0, which ends the chain, and a target naming the landing base,
    // whose AM_OBJ is 1: gate 106917 leads to base 106929. On these gates target is a plain id and
    // is read among the values, while on the triggers it is a queue.
    const std::vector<TrialExpect> expects = {
        {rm_Mar_1_a,
         "Starting level Mars 1",
         first,
         {106918, 106910, 106911, 106919, 106912, 106913, 106920, 106921, 106927, 106922, 106923, 106915, 106916,
          106924, 106925, 106926, 106917},
         {{"next_Gate 106917", 0}, {"target 106917", 106929}, {"AM_OBJ 106929", 1}, {"is_ally 106909", 1},
          {"speed_limit 107007", 3}, {"AM_ON 107037", 0}, {"FACE_LEFT 106983", 1},
          {"sprite_index 106906", spr_Base_Blue}},
         {{"target 106982", {106981}}, {"target 106984", {106983}}},
         {{"local_head_data 106932", {"Hammer", "Vexa", "Copilot"}}},
         {{"skin 107011", "mars_rock"}, {"skin 106976", "mars_soil"}}},
        {rm_Mar_1_b,
         "Starting level Mars 1",
         second,
         {107116, 107117, 107119, 107118, 107120, 107121, 107122, 107123, 107125, 107126, 107127, 107129, 107130,
          107131, 107132, 107133, 107134, 107135, 107136, 107091},
         {{"next_Gate 107091", 0}, {"target 107091", 107115}, {"AM_OBJ 107115", 1}, {"is_ally 107140", 1},
          {"GUN_ON 107282", 0}, {"spin_speed 107246", -2}},
         {{"target 107167", {107171}}, {"target 107207", {107188}}},
         {}},
        {rm_Mar_1_c,
         "Starting level Mars 1",
         third,
         {107410, 107411, 107412, 107413, 107414, 107415, 107416, 107417, 107419, 107420, 107421, 107422, 107423,
          107424, 107425, 107426, 107427, 107428, 107429, 107431, 107432, 107433, 107435, 107436, 107441, 107442,
          107443},
         {{"next_Gate 107443", 0}, {"target 107443", 107447}, {"AM_OBJ 107447", 1}, {"speed_limit 107505", 3},
          {"secret_num 107444", 12}},
         {{"target 107583", {107418, 107506}}, {"target 107584", {107547, 107587}}, {"target 107587", {107574}},
          {"target 107589", {107534}}, {"target 107526", {107525}}},
         {{"local_text_data 107449", {"Last stage. Eat my dust."}}},
         {{"skin 107566", "mars_rock"}, {"skin 107567", "mars_soil"}}},
    };
    std::vector<Visit> visits = RunTour(StopsFor(expects));
    ASSERT_EQ(visits.size(), expects.size()) << console.substr(0, 3000);
    for (size_t i = 0; i < expects.size(); ++i) CheckTrial(visits[i], expects[i], console);
    trial_rooms::ExpectCleanConsole(console);
}

TEST_F(TrialRooms, ThePassedGateLightsTheNextAndMovesTheArrowOn)
{
    using namespace kit;
    // The stop is built by hand because StopsFor sets only the entry read, and this test also
    // needs an action and a later read.
    trial_rooms::Stop stop;
    stop.room = rm_Ast_1_b;
    // ReadSettings has already run for this visit, so values also holds velocity_Limit from
    // obj_Player_Info, to set against the ship's own copy read here.
    stop.read = [](Visit& v) {
        v.values["on 103536"] = Real(of(103536)[gate_On]);
        v.values["ship limit"] = Real(of(global.new_player)[velocity_Limit]);
    };
    // The action runs in the room's second frame, right after the entry read, and keeps the tour
    // in the room. With the default of 6 steps the second read comes in frame 8, which gives the
    // game time to notice the ship on the gate. Without an action the tour would leave at once and
    // readAfter would not run.
    stop.act = [] { trial_rooms::ShipTo(103535); };
    stop.readAfter = [](Visit& v) {
        v.after["nearest_objective_id"] = Real(global.nearest_objective_id);
        v.after["on 103535"] = Real(of(103535)[gate_On]);
        v.after["on 103536"] = Real(of(103536)[gate_On]);
        v.after["on 103537"] = Real(of(103537)[gate_On]);
    };
    std::vector<Visit> visits = RunTour({stop});
    ASSERT_EQ(visits.size(), 1u) << console.substr(0, 3000);
    const Visit& v = visits[0];
    // The second gate must be dark on entry, or finding it lit afterwards would prove nothing
    // about the pass.
    EXPECT_EQ(v.values.at("on 103536"), 0);
    // The ship that the room code made copied the speed limit before the code set the room's own.
    EXPECT_EQ(v.values.at("velocity_Limit"), 210);
    EXPECT_NE(v.values.at("ship limit"), 210);
    EXPECT_EQ(v.after.at("nearest_objective_id"), 103536);
    EXPECT_EQ(v.after.at("on 103535"), 0);
    EXPECT_EQ(v.after.at("on 103536"), 1);
    // The third gate staying dark shows that one pass moves the race on by a single gate, from
    // 103535 to 103536.
    EXPECT_EQ(v.after.at("on 103537"), 0);
    trial_rooms::ExpectCleanConsole(console);
}
