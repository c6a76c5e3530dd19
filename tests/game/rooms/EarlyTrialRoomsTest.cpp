// The asteroid trials, the planet and moon tests and the fifth asteroid mission on the game's own file: the
// placed instances' codes over their objects' defaults (objectives, defend points and their move points,
// missile factories and their targets, looked-up links, secrets, radio lines), and the room codes' stage
// settings in the controllers.
#include "tests/game/rooms/EarlyRoomsFixture.h"

using namespace kit;
using namespace early_rooms;

namespace {

// One room's lists and queues, by instance and variable, as read once the room had started.
using Lists = std::map<std::string, std::vector<double>>;

// The id goes through int because std::to_string on a double would give "100275.000000". With the
// cast, 100275 and "target_id" make "100275 target_id", the spelling the checks look up.
std::string Key(double instance, const char* name) { return std::to_string(int(instance)) + " " + name; }

// Takes the value held in the instance's variable and has RoomQueue or RoomList turn it into plain
// numbers. The caller must say which kind of holder it is through queue. Reading the same instance
// and variable again replaces the earlier entry.
void ReadList(Lists& out, double instance, const InstanceVar& var, const char* name, bool queue)
{
    Value inst = instance;
    Value holder = of(inst)[var];
    out[Key(instance, name)] = queue ? RoomQueue(holder) : RoomList(holder);
}
// The variable and its text come from one token, so the key always names the variable that was
// read. The checks find entries with at(), which throws on a key that was never stored.
#define TRIAL_LIST(out, instance, var) ReadList(out, instance, kit::vars::var, #var, false)
#define TRIAL_QUEUE(out, instance, var) ReadList(out, instance, kit::vars::var, #var, true)

// The controllers' stage settings once a mission room has started.
struct StageRead {
    // Each default differs from every value the tests expect of that field, so a room whose
    // settings were never read fails instead of passing by chance. The arrow starts at -100
    // because -4 is an expected reading.
    double stage = -1, last = -1, time = -1, velocity = -1, victory = -1, arrow = -100, ship = 0;
};
// Called from a tour's reader while the room is still current. It copies everything into doubles,
// so the checks can run after the game has stopped.
StageRead ReadStage()
{
    StageRead s;
    s.stage = Value(of(obj_ControlPanel)[stage_num]).Real();
    s.last = Value(of(global.objective_controller)[last_room]).Real();
    s.time = Value(of(obj_Objective_Controller)[time_Limit]).Real();
    s.velocity = Value(of(obj_Player_Info)[velocity_Limit]).Real();
    s.victory = Value(of(global.objective_controller)[victory_Check]).Real();
    s.arrow = Value(global.nearest_objective_id).Real();
    // Keeps the answer to whether the ship's instance exists, 1 or 0, and not its id.
    s.ship = instance_exists(global.new_player).Real();
    return s;
}

} // namespace

class EarlyTrialRooms : public GameHarness {};

// The reader gathers the lists, texts and stage settings while RunFile plays the game, and checks
// the settings table on the spot. Everything else is compared after the run, from the copies.
TEST_F(EarlyTrialRooms, TheFourthAsteroidTrialsWireTheirFactoriesDefendPointsAndRadioLines)
{
    std::map<int32_t, Lists> lists;
    std::map<int32_t, StageRead> stages;
    // Lists holds only numbers, so the first trigger's words and speakers are kept apart as
    // strings.
    std::vector<std::string> texts805, heads805;
    // One row per instance, variable and expected value, grouped by room. Every room on the tour
    // needs an entry, since the reader fetches it with at(). The map is not const because more
    // rows are added below.
    std::map<int32_t, std::vector<Expect>> settings = {
        {rm_Ast_4_b_old,
         {TRIAL_EXPECT(100237, FACE_LEFT, 0), TRIAL_EXPECT(100246, FACE_LEFT, 0),
          TRIAL_EXPECT(100245, defend_point, 100221), TRIAL_EXPECT(100254, defend_point, 100227),
          TRIAL_EXPECT(100261, defend_point, 100263), TRIAL_EXPECT(100264, defend_point, 100266),
          TRIAL_EXPECT(100265, defend_point, 100223), TRIAL_EXPECT(100262, fire_arc_min, 220),
          TRIAL_EXPECT(100262, fire_arc_max, 260), TRIAL_EXPECT(100318, fire_arc_min, 250),
          TRIAL_EXPECT(100318, fire_arc_max, 360), TRIAL_EXPECT(100319, fire_arc_min, 200),
          TRIAL_EXPECT(100319, fire_arc_max, 250), TRIAL_EXPECT(100320, fire_arc_min, 250),
          TRIAL_EXPECT(100320, fire_arc_max, 310), TRIAL_EXPECT(100275, AM_OBJ, 1), TRIAL_EXPECT(100275, IS_ON, 0),
          TRIAL_EXPECT(100276, IS_ON, 0), TRIAL_EXPECT(100284, IS_ON, 0), TRIAL_EXPECT(100275, way_x, 2628),
          TRIAL_EXPECT(100275, way_y, 1848), TRIAL_EXPECT(100276, way_x, 2792), TRIAL_EXPECT(100276, way_y, 2828),
          TRIAL_EXPECT(100284, way_x, 2524), TRIAL_EXPECT(100284, way_y, 2116),
          // Each comms station switches on the factory nearest its look-up point.
          TRIAL_EXPECT(100278, trigger_target, 100276), TRIAL_EXPECT(100279, trigger_target, 100284),
          TRIAL_EXPECT(100280, trigger_target, 100275), TRIAL_EXPECT(100278, AM_OBJ, 1),
          TRIAL_EXPECT(100282, start_rotation, 220), TRIAL_EXPECT(100288, control_point, -4)}},
        {rm_Ast_4_b,
         {TRIAL_EXPECT(100464, defend_point, 100468), TRIAL_EXPECT(100465, defend_point, 100469),
          TRIAL_EXPECT(100466, defend_point, 100470), TRIAL_EXPECT(100467, defend_point, 100471),
          TRIAL_EXPECT(100472, secret_num, 22), TRIAL_EXPECT(100482, IS_ON, 1), TRIAL_EXPECT(100483, IS_ON, 1),
          TRIAL_EXPECT(100484, IS_ON, 1), TRIAL_EXPECT(100482, AM_OBJ, 1), TRIAL_EXPECT(100482, way_x, 1380),
          TRIAL_EXPECT(100482, way_y, 1260), TRIAL_EXPECT(100483, way_x, 1176), TRIAL_EXPECT(100483, way_y, 1856),
          TRIAL_EXPECT(100484, way_x, 832), TRIAL_EXPECT(100484, way_y, 1392)}},
        {rm_Ast_4_a,
         {TRIAL_EXPECT(100588, AM_OBJ, 1), TRIAL_EXPECT(100590, AM_OBJ, 1), TRIAL_EXPECT(100591, AM_OBJ, 1),
          TRIAL_EXPECT(100806, AM_OBJ, 1), TRIAL_EXPECT(100607, defend_point, 100823),
          TRIAL_EXPECT(100818, defend_point, 100613), TRIAL_EXPECT(100822, defend_point, 100819),
          TRIAL_EXPECT(100707, secret_num, 21)}},
    };
    // Adds nine rows, 100473 to 100481 inclusive, all expecting control point 100447. These are
    // the same nine ids that the new room's factories have between them in their target lists.
    // Whole numbers of this size are exact in a double, so the loop's end test is reliable.
    for (double hit = 100473; hit <= 100481; ++hit) settings[rm_Ast_4_b].push_back(TRIAL_EXPECT(hit, control_point, 100447));
    Tour tour;
    tour.rooms = {rm_Ast_4_b_old, rm_Ast_4_a, rm_Ast_4_b};
    // The frame number is ignored because the tour keeps its default of one frame per room, so
    // each room is read once. A missing instance ends ExpectSettings at that row, but only that
    // function: the lists below it are still read.
    tour.read = [&](int32_t room, int) {
        stages[room] = ReadStage();
        ExpectSettings(settings.at(room), "room");
        Lists& l = lists[room];
        if (room == rm_Ast_4_b_old) {
            for (double f : {100275, 100276, 100284}) TRIAL_LIST(l, f, target_id);
        } else if (room == rm_Ast_4_b) {
            for (double f : {100482, 100483, 100484}) TRIAL_LIST(l, f, target_id);
            for (double d : {100468, 100469, 100470, 100471}) TRIAL_LIST(l, d, move_points);
        } else {
            // This branch takes whatever is not one of the two 4b rooms, which on this tour is
            // only rm_Ast_4_a. A room added to the tour would need a branch of its own, or these
            // ids would be looked up in it.
            for (double d : {100613, 100819, 100823}) TRIAL_LIST(l, d, move_points);
            for (double t : {100805, 100866, 100867, 100868}) TRIAL_QUEUE(l, t, local_text_data);
            texts805 = RoomQueueTexts(of(100805)[local_text_data]);
            heads805 = RoomQueueTexts(of(100805)[local_head_data]);
        }
    };
    // TourFrame uses g_tour without a null check, so it is set before the run starts, and it is
    // cleared afterwards because the tour is a local. The run ends after the last room's read or
    // once the frame budget is passed: with three rooms, 400 * (3 + 1) = 1600 frames.
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    // Stops here if a room was not reached, since the at() lookups below would throw on its empty
    // lists.
    ASSERT_EQ(tour.visited.size(), 3u) << console.substr(0, 3000);

    // The old room's factories: each target the hit point nearest one of its points, shared ones included.
    const Lists& old = lists[rm_Ast_4_b_old];
    // The old room's factories are expected to have IS_ON at 0, and their lists are compared in
    // exact order. 100285 and 100294 appear in all three.
    EXPECT_EQ(old.at("100275 target_id"), (std::vector<double>{100288, 100287, 100285, 100290, 100294}));
    EXPECT_EQ(old.at("100276 target_id"), (std::vector<double>{100285, 100286, 100289, 100294, 100293, 100292}));
    EXPECT_EQ(old.at("100284 target_id"), (std::vector<double>{100285, 100286, 100291, 100290, 100294}));
    // The new room's factories launch from the start, and a launch shuffles the list: the ids as a set.
    auto sorted = [](std::vector<double> v) {
        // The list is taken by value, so the stored one keeps its order. Sorting keeps duplicates,
        // so an id listed twice still fails: {1, 1, 2} does not equal {1, 2}.
        std::sort(v.begin(), v.end());
        return v;
    };
    const Lists& b = lists[rm_Ast_4_b];
    EXPECT_EQ(sorted(b.at("100482 target_id")), sorted({100473, 100475, 100474, 100476, 100481, 100480, 100479}));
    EXPECT_EQ(sorted(b.at("100483 target_id")), sorted({100476, 100481, 100480, 100479}));
    EXPECT_EQ(sorted(b.at("100484 target_id")), sorted({100474, 100473, 100475, 100478, 100477}));
    // Move points are compared unsorted, so a right set of ids in the wrong order fails.
    EXPECT_EQ(b.at("100468 move_points"), (std::vector<double>{100494, 100495, 100496}));
    EXPECT_EQ(b.at("100469 move_points"), (std::vector<double>{100490, 100491, 100492}));
    EXPECT_EQ(b.at("100470 move_points"), (std::vector<double>{100485, 100486, 100493}));
    EXPECT_EQ(b.at("100471 move_points"), (std::vector<double>{100487, 100488, 100489}));
    // 4a: one move point in two lists, and the first trigger's two lines paired by position.
    const Lists& a = lists[rm_Ast_4_a];
    EXPECT_EQ(a.at("100613 move_points"), (std::vector<double>{100852, 100853, 100854}));
    EXPECT_EQ(a.at("100819 move_points"),
              (std::vector<double>{100860, 100820, 100816, 100855, 100838, 100861, 100863, 100862}));
    EXPECT_EQ(a.at("100823 move_points"), (std::vector<double>{100599, 100838}));
    for (double t : {100866, 100867, 100868}) EXPECT_EQ(a.at(Key(t, "local_text_data")).size(), 1u) << t;
    // Must stop the test on a wrong count, because the next lines index entries 0 and 1.
    ASSERT_EQ(texts805.size(), 2u);
    // rfind with position 0 can match only at the very start, so this tests the opening words and
    // leaves the rest of the line free.
    EXPECT_EQ(texts805[0].rfind("Look, there's the Repair", 0), 0u) << texts805[0];
    EXPECT_EQ(texts805[1].rfind("Let's hope we", 0), 0u) << texts805[1];
    // Entry n here is the speaker of entry n in the texts: Copilot has the line about the Repair,
    // Vexa the one after it.
    EXPECT_EQ(heads805, (std::vector<std::string>{"Copilot", "Vexa"}));

    // The room codes: 4a the first stage, 4b and the old 4b the last.
    for (int32_t room : {rm_Ast_4_b_old, rm_Ast_4_a, rm_Ast_4_b}) {
        const StageRead& s = stages[room];
        // Only rm_Ast_4_b expects stage 2. The old 4b expects stage 1 like 4a, yet shares the
        // last-room mark of 1 with the new 4b on the next line.
        EXPECT_EQ(s.stage, room == rm_Ast_4_a ? 1 : (room == rm_Ast_4_b ? 2 : 1)) << room;
        EXPECT_EQ(s.last, room == rm_Ast_4_a ? 0 : 1) << room;
        EXPECT_EQ(s.time, 6000) << room;
        EXPECT_EQ(s.velocity, 190) << room;
        EXPECT_EQ(s.victory, 1) << room;
        EXPECT_EQ(s.arrow, -4) << room;
        EXPECT_EQ(s.ship, 1) << room;
    }
    // The newline in the pattern makes the level name end there, so a longer name starting the
    // same way would not match.
    EXPECT_NE(console.find("Starting level Asteroids 1c\n"), std::string::npos);
    ExpectNoRuntimeErrors(console);
}

// Unlike the other two tests, this one changes the world during the tour: it destroys a hostage on
// one frame and reads the rescue list again on the next.
TEST_F(EarlyTrialRooms, ThePlanetAndMoonTestsListTheirObjectivesAndWireTheDatabankAndTheDoor)
{
    std::map<int32_t, Lists> lists;
    std::map<int32_t, StageRead> stages;
    std::vector<double> collectAfterRescue;
    Tour tour;
    tour.rooms = {rm_One, rm_Moon_1, rm_Moon_2};
    // More than one frame is needed in rm_One, so that the reader runs again after the hostage is
    // destroyed.
    tour.frames = 3;
    tour.read = [&](int32_t room, int frame) {
        Lists& l = lists[room];
        // The starting state is taken on the first frame only. Without this guard a later frame
        // would overwrite rm_One's three hostages with the two that are left.
        if (frame == 1) {
            stages[room] = ReadStage();
            // These lists hang on the controller found through a global, not on a fixed id, so
            // they get plain keys instead of ones made by Key.
            l["collect"] = RoomList(of(global.objective_controller)[objective_collect]);
            l["destroy"] = RoomList(of(global.objective_controller)[objective_destroy]);
        }
        if (room == rm_One && frame == 1) {
            ExpectSettings({TRIAL_EXPECT(102072, am_objective, 1), TRIAL_EXPECT(102073, am_objective, 1),
                            TRIAL_EXPECT(102074, am_objective, 1)},
                           "rm_One");
            // The full list has already been copied above, so the removal cannot touch it. Taking
            // the middle of the three shows that the id itself is removed, not simply the first or
            // last entry.
            WITH(102073) { instance_destroy(); }
        }
        if (room == rm_One && frame == 2) collectAfterRescue = RoomList(of(global.objective_controller)[objective_collect]);
        if (room == rm_Moon_1 && frame == 1)
            ExpectSettings({TRIAL_EXPECT(102306, am_objective, 1), TRIAL_EXPECT(102314, am_objective, 1),
                            TRIAL_EXPECT(102316, am_objective, 1)},
                           "rm_Moon_1");
        if (room == rm_Moon_2 && frame == 1) {
            // Here target holds a queue, so it needs TRIAL_QUEUE, where the factories' target_id
            // in the first test is read as a list.
            for (double q : {102359, 102361, 102362, 102364}) TRIAL_QUEUE(l, q, target);
            ExpectSettings({TRIAL_EXPECT(102357, HAS_CHIP, 1), TRIAL_EXPECT(102359, am_objective, 1),
                            TRIAL_EXPECT(102364, am_objective, 0), TRIAL_EXPECT(102361, AM_RED, 0),
                            TRIAL_EXPECT(102362, AM_RED, 1)},
                           "rm_Moon_2");
        }
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    ASSERT_EQ(tour.visited.size(), 3u) << console.substr(0, 3000);

    // The hostages in the rescue list in instance order; a rescued one takes exactly its own id off.
    EXPECT_EQ(lists[rm_One].at("collect"), (std::vector<double>{102072, 102073, 102074}));
    EXPECT_EQ(collectAfterRescue, (std::vector<double>{102072, 102074}));
    EXPECT_EQ(lists[rm_Moon_1].at("destroy"), (std::vector<double>{102306, 102314, 102316}));
    // The first hack base opens the databank; the second base and both trips drive the one door.
    const Lists& m = lists[rm_Moon_2];
    // Whole queues are compared, so an extra target fails as surely as a wrong one.
    EXPECT_EQ(m.at("102359 target"), (std::vector<double>{102357}));
    for (double q : {102361, 102362, 102364}) EXPECT_EQ(m.at(Key(q, "target")), (std::vector<double>{102363})) << q;
    for (int32_t room : {rm_One, rm_Moon_1, rm_Moon_2}) {
        EXPECT_EQ(stages[room].stage, 1) << room;
        EXPECT_EQ(stages[room].victory, 1) << room;
        EXPECT_EQ(stages[room].last, 0) << room;
        EXPECT_EQ(stages[room].ship, 1) << room;
    }
    ExpectNoRuntimeErrors(console);
}

// Both rooms are read once, on their first frame, and together they show the two halves of a
// mission: stage 1 not marked last, then stage 2 marked last.
TEST_F(EarlyTrialRooms, TheFifthAsteroidMissionTiesItsSpawnersToDefendPointsAndMarksItsObjectives)
{
    std::map<int32_t, Lists> lists;
    std::map<int32_t, StageRead> stages;
    const std::map<int32_t, std::vector<Expect>> settings = {
        {rm_Ast_5_a,
         {TRIAL_EXPECT(102367, defend_point, 102480), TRIAL_EXPECT(102368, defend_point, 102481),
          TRIAL_EXPECT(102369, defend_point, 102482), TRIAL_EXPECT(102370, defend_point, 102479),
          TRIAL_EXPECT(102371, AM_OBJ, 1), TRIAL_EXPECT(102372, AM_OBJ, 1), TRIAL_EXPECT(102373, AM_OBJ, 1),
          TRIAL_EXPECT(102474, secret_num, 30)}},
        {rm_Ast_5_b,
         {TRIAL_EXPECT(102624, defend_point, 102663), TRIAL_EXPECT(102625, defend_point, 102673),
          TRIAL_EXPECT(102626, defend_point, 102674), TRIAL_EXPECT(102627, AM_OBJ, 1),
          TRIAL_EXPECT(102630, secret_num, 31), TRIAL_EXPECT(102639, FACE_LEFT, 0), TRIAL_EXPECT(102676, FACE_LEFT, 0),
          TRIAL_EXPECT(102646, FACE_LEFT, 0), TRIAL_EXPECT(102678, FACE_LEFT, 0)}},
    };
    Tour tour;
    tour.rooms = {rm_Ast_5_a, rm_Ast_5_b};
    tour.read = [&](int32_t room, int) {
        stages[room] = ReadStage();
        ExpectSettings(settings.at(room), "room");
        Lists& l = lists[room];
        // The vector type is spelled out because bare braced lists cannot be the operands of a
        // conditional. The chosen temporary lives until the loop ends.
        for (double d : room == rm_Ast_5_a ? std::vector<double>{102479, 102480, 102481, 102482}
                                           : std::vector<double>{102663, 102673, 102674})
            TRIAL_LIST(l, d, move_points);
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    // With two rooms the frame budget is 400 * (2 + 1) = 1200, and running out of it shows up here
    // as a short visited list.
    ASSERT_EQ(tour.visited.size(), 2u) << console.substr(0, 3000);

    const Lists &a = lists[rm_Ast_5_a], &b = lists[rm_Ast_5_b];
    EXPECT_EQ(a.at("102479 move_points"), (std::vector<double>{102486, 102487, 102488}));
    EXPECT_EQ(a.at("102480 move_points"), (std::vector<double>{102483, 102484, 102485}));
    EXPECT_EQ(a.at("102481 move_points"), (std::vector<double>{102489, 102490, 102491, 102492}));
    EXPECT_EQ(a.at("102482 move_points"), (std::vector<double>{102493, 102494, 102495}));
    // In the order given, not in id order.
    EXPECT_EQ(b.at("102663 move_points"), (std::vector<double>{102666, 102667, 102665, 102664}));
    EXPECT_EQ(b.at("102673 move_points"), (std::vector<double>{102672, 102671, 102686}));
    EXPECT_EQ(b.at("102674 move_points"), (std::vector<double>{102668, 102669, 102670}));
    EXPECT_EQ(stages[rm_Ast_5_a].stage, 1);
    EXPECT_EQ(stages[rm_Ast_5_a].last, 0);
    EXPECT_EQ(stages[rm_Ast_5_b].stage, 2);
    EXPECT_EQ(stages[rm_Ast_5_b].last, 1);
    for (int32_t room : {rm_Ast_5_a, rm_Ast_5_b}) {
        EXPECT_EQ(stages[room].time, 6000) << room;
        EXPECT_EQ(stages[room].velocity, 190) << room;
    }
    // The console text covers the whole run, so one search for each room's message is enough after
    // both have been played.
    EXPECT_NE(console.find("Starting level Asteroids 5a\n"), std::string::npos);
    EXPECT_NE(console.find("Starting level Asteroids 5b\n"), std::string::npos);
    ExpectNoRuntimeErrors(console);
}
