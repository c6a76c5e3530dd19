// The Ceres rooms of the second part of the campaign on the game's own file, entered one after the other
// from the title room: each room code's mission settings and the placed instances' codes read once the room
// has started, the older layouts keeping what the controllers held, and the switch network passing over
// targets that name no instance.
#include "tests/game/harness/GameHarness.h"

#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/rooms/RoomReaders.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <algorithm>
#include <functional>
#include <map>

namespace {

// One room of a tour: called at the end of every frame spent in it (from 1), it returns true when done.
struct Ceres3Stop {
    // The room the tour jumps to. Ceres3Frame waits until the game reports this index, so the
    // default -1 has to be replaced before the stop is used.
    int32_t room = -1;
    // Gets the count of frames spent in this room, starting at 1 for each stop. Returning true
    // ends the visit; returning false asks for another frame, so a callback that never returns
    // true holds the tour until its frame limit.
    std::function<bool(int frame)> inRoom;
};

// The state of one run through several rooms, kept outside the game and advanced once a frame by
// Ceres3Frame. It repeats three phases: wait for the title room, request the stop's room, count
// frames there. Each stop therefore starts from the title room, not from the room before it.
struct Ceres3Tour {
    std::vector<Ceres3Stop> stops;
    // Index of the stop being worked on. It moves on only when a stop's callback returns true, so
    // next == stops.size() after the run means that each stop finished.
    size_t next = 0;
    // frames counts the whole tour, title room included, and is not reset between stops; inRoom
    // restarts at 0 with each jump.
    int frames = 0, inRoom = 0;
    // atTitle is set once the title room is seen and jumped once the stop's room has been
    // requested. Both are cleared when a stop is done, which starts the cycle again.
    bool atTitle = false, jumped = false;
};
// The frame hook takes no arguments, so it reaches the tour through this pointer. It refers to a
// local of the running test: set it before RunFile and clear it afterwards.
Ceres3Tour* g_ceres3 = nullptr;

// Runs at the end of each frame and takes at most one step of the tour. It dereferences g_ceres3
// without a null test, so the hook may only run while a tour is set.
void Ceres3Frame()
{
    using namespace kit;
    Ceres3Tour& t = *g_ceres3;
    // Upper bound for the whole tour: the 2501st frame stops the main loop even if a room is never
    // reached or a callback keeps returning false. The tests then notice the stops left undone.
    if (++t.frames > 2500) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (!t.atTitle) {
        // The frame that first sees the title room only records it; the jump is requested one
        // frame later. After a finished stop the old room is still current for a moment, and this
        // test keeps the tour waiting until the title is really back.
        t.atTitle = room == FrontEnd;
        return;
    }
    if (!t.jumped) {
        // The end of the list is checked here, back in the title room, so the last stop's room has
        // been left before the loop ends. It also means jumped is set only while next is a valid
        // index, which the code below relies on.
        if (t.next >= t.stops.size()) {
            g_Process.run.run = false;
            return;
        }
        // Only a request: the room changes later, outside this hook, which is why the next frames
        // compare the current index before they count anything.
        g_Core.pendingRoom = t.stops[t.next].room;
        t.jumped = true;
        t.inRoom = 0;
        return;
    }
    // Frames before the requested room is current are not counted, so frame 1 of a callback is the
    // first frame end seen in that room.
    if (room != t.stops[t.next].room) return;
    if (!t.stops[t.next].inRoom(++t.inRoom)) return;
    // Advancing and clearing both flags belong together. With jumped left set, the next frame
    // would wait for the next stop's room without ever having asked for it.
    ++t.next;
    t.jumped = false;
    t.atTitle = false;
    g_Core.pendingRoom = FrontEnd;
}

// Turns a variable read into a plain double through the conversion to kit::Value, so that reads of
// different kinds can share one map.
double Ceres3Real(kit::Value v) { return v.Real(); }

// The mission settings a room code leaves on the controllers.
std::map<std::string, double> Ceres3Settings()
{
    using namespace kit;
    // The keys have to match those of the expected map in the first test, which looks each one up
    // with at() and would throw on a missing name. The ship is stored as 1 or 0 for existing or
    // not, so it can be compared like the numbers.
    return {
        {"stage_num", Ceres3Real(of(obj_ControlPanel)[stage_num])},
        {"victory_Check", Ceres3Real(of(global.objective_controller)[victory_Check])},
        {"last_room", Ceres3Real(of(global.objective_controller)[last_room])},
        {"continue_to", Ceres3Real(of(global.objective_controller)[continue_to])},
        {"radar_image", Ceres3Real(of(obj_ControlPanel)[radar_image])},
        {"radar_div", Ceres3Real(of(obj_ControlPanel)[radar_div])},
        {"offset_x", Ceres3Real(of(obj_ControlPanel)[offset_x])},
        {"offset_y", Ceres3Real(of(obj_ControlPanel)[offset_y])},
        {"nearest_objective_id", Ceres3Real(global.nearest_objective_id)},
        {"velocity_Limit", Ceres3Real(of(obj_Player_Info)[velocity_Limit])},
        {"spawn_Point", Ceres3Real(of(obj_Objective_Controller)[spawn_Point])},
        {"ship", instance_exists(global.new_player) ? 1.0 : 0.0},
    };
}

// What one room showed, copied out as plain numbers and strings because the comparisons run after
// RunFile has returned. The settings keys are the same for each room; the values keys join a label
// and an instance id, as in "AM_ON 115574", and the queues keys are the id alone.
struct Ceres3Visit {
    std::map<std::string, double> settings, values;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<double>> queues;
};

// Searches the whole console text, case-sensitively and as substrings, so "unset" also matches
// inside a longer word. A failure prints the first 4000 characters at most; substr from 0 is valid
// for an empty console too.
void ExpectCeres3Clean(const std::string& console)
{
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist", "Unable to find"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}

} // namespace

// Adds nothing to the harness; it gives the tests below their common suite name.
class CeresRoomsThree : public GameHarness {};

TEST_F(CeresRoomsThree, EachRoomCodeSetsItsMissionUpAndTheInstanceCodesWireTheRoom)
{
    using namespace kit;
    // Filled by the callbacks during the run and read after it. It is declared before the tour
    // because the callbacks hold a reference to it.
    std::map<int32_t, Ceres3Visit> seen;
    // Read in the first frame of each room: the activation zones have not yet put anything to sleep that
    // these reads name (none of the instances read here is in a zone's queue).
    auto read = [&](int32_t room, std::function<void(Ceres3Visit&)> more) {
        // The callback outlives this call, so room and more are captured by value and only seen by
        // reference. It ignores the frame number and returns true at once, which makes each visit
        // last a single counted frame.
        return Ceres3Stop{room, [&seen, room, more](int) {
                              // Creates the entry on the first visit. The number of entries
                              // therefore tells how many different rooms were reached.
                              Ceres3Visit& v = seen[room];
                              v.settings = Ceres3Settings();
                              v.texts["tip_file"] = Value(of(obj_Objective_Controller)[tip_file]).String();
                              more(v);
                              return true;
                          }};
    };
    Ceres3Tour tour;
    tour.stops = {
        read(rm_Cer_4_a,
             [](Ceres3Visit& v) {
                 // Several reads belong together: 115538 has two talk targets, 115537 and 115539,
                 // and both are expected with CAN_TRIGGER 0, while 115534 has 1. In the same way
                 // 115402 names 115403 as its primary target, and that one is expected with
                 // CAN_DROP 1.
                 v.values = {{"spawn_limit 115561", Ceres3Real(of(115561)[spawn_limit])},
                             {"start_slot 115561", Ceres3Real(of(115561)[start_slot])},
                             {"spawn_obj 115562", Ceres3Real(of(115562)[spawn_obj])},
                             {"spawn_limit 115565", Ceres3Real(of(115565)[spawn_limit])},
                             {"AM_ON 115574", Ceres3Real(of(115574)[AM_ON])},
                             {"AM_ON 115584", Ceres3Real(of(115584)[AM_ON])},
                             {"AM_ON 115573", Ceres3Real(of(115573)[AM_ON])},
                             {"on 115504", Ceres3Real(of(115504)[trigger_time_on])},
                             {"off 115504", Ceres3Real(of(115504)[trigger_time_off])},
                             {"off 115511", Ceres3Real(of(115511)[trigger_time_off])},
                             {"CAN_TRIGGER 115537", Ceres3Real(of(115537)[CAN_TRIGGER])},
                             {"CAN_TRIGGER 115539", Ceres3Real(of(115539)[CAN_TRIGGER])},
                             {"CAN_TRIGGER 115534", Ceres3Real(of(115534)[CAN_TRIGGER])},
                             {"lines 115539", Ceres3Real(ds_queue_size(of(115539)[local_text_data]))},
                             {"speakers 115534", Ceres3Real(ds_queue_size(of(115534)[local_head_data]))},
                             {"talk 115538 0", Ceres3Real(of(115538)[trigger_target][0])},
                             {"talk 115538 1", Ceres3Real(of(115538)[trigger_target][1])},
                             {"primary_target 115402", Ceres3Real(of(115402)[primary_target])},
                             {"CAN_DROP 115467", Ceres3Real(of(115467)[CAN_DROP])},
                             {"CAN_DROP 115403", Ceres3Real(of(115403)[CAN_DROP])},
                             {"TRIGGER_ONCE 115441", Ceres3Real(of(115441)[TRIGGER_ONCE])},
                             {"AM_RED 115441", Ceres3Real(of(115441)[AM_RED])},
                             {"tip_num 115611", Ceres3Real(of(115611)[tip_num])},
                             {"ship_num 115641", Ceres3Real(of(115641)[ship_num])},
                             {"crate_num 115629", Ceres3Real(of(115629)[crate_num])}};
                 // ds_queue_head looks at the front without removing it, so the room's message
                 // keeps all its lines and speakers while it is read.
                 v.texts["first line 115534"] = Value(ds_queue_head(of(115534)[local_text_data])).String();
                 v.texts["first speaker 115534"] = Value(ds_queue_head(of(115534)[local_head_data])).String();
                 // The third test trips 115441, and its expected queue explains part of what
                 // happens there: turret 115323 and spawn point 115470 are both in it.
                 v.queues["115441"] = RoomQueue(of(115441)[target]);
                 v.queues["115438"] = RoomQueue(of(115438)[target]);
             }),
        read(rm_Cer_4_a_OLD,
             [](Ceres3Visit& v) {
                 // Reads both states of the same flags: START_ON is expected 0 on 115717 and 1 on
                 // 115884, am_objective 0 on 115880 and 1 on 115944. A code that set one value
                 // everywhere would fail on one of each pair.
                 v.values = {{"START_ON 115717", Ceres3Real(of(115717)[START_ON])},
                             {"defend_point 115717", Ceres3Real(of(115717)[defend_point])},
                             {"START_ON 115884", Ceres3Real(of(115884)[START_ON])},
                             {"am_objective 115880", Ceres3Real(of(115880)[am_objective])},
                             {"am_objective 115944", Ceres3Real(of(115944)[am_objective])}};
                 v.queues["115944"] = RoomQueue(of(115944)[target]);
                 v.queues["115883"] = RoomQueue(of(115883)[target]);
                 // The second test rebuilds this queue with other ids in front, so its original
                 // order, with shield 115806 last, matters there as well.
                 v.queues["115814"] = RoomQueue(of(115814)[target]);
             }),
        read(rm_Cer_4_b,
             [](Ceres3Visit& v) {
                 // 116396 is the pulse that the second test expects to stay at 0 after its drill
                 // has been destroyed; here it is read in its starting state.
                 v.values = {{"AM_ON 116372", Ceres3Real(of(116372)[AM_ON])},
                             {"AM_ON 116396", Ceres3Real(of(116396)[AM_ON])},
                             {"SPAWN_BURST 116398", Ceres3Real(of(116398)[SPAWN_BURST])},
                             {"spawn_obj 116330", Ceres3Real(of(116330)[spawn_obj])},
                             {"FACE_LEFT 116394", Ceres3Real(of(116394)[FACE_LEFT])},
                             {"FACE_LEFT 116390", Ceres3Real(of(116390)[FACE_LEFT])},
                             {"AM_OBJ 115995", Ceres3Real(of(115995)[AM_OBJ])},
                             {"ship_num 116410", Ceres3Real(of(116410)[ship_num])}};
                 v.texts["skin 116390"] = Value(of(116390)[skin]).String();
                 v.texts["skin 116394"] = Value(of(116394)[skin]).String();
                 v.queues["116224"] = RoomQueue(of(116224)[target]);
             }),
        read(rm_Cer_7_a,
             [](Ceres3Visit& v) {
                 // 116725 and 116710 are read as a pair with opposite AM_ON, 0 and 1.
                 v.values = {{"spawn_obj 116689", Ceres3Real(of(116689)[spawn_obj])},
                             {"SPAWN_BURST 116724", Ceres3Real(of(116724)[SPAWN_BURST])},
                             {"AM_ON 116725", Ceres3Real(of(116725)[AM_ON])},
                             {"AM_ON 116710", Ceres3Real(of(116710)[AM_ON])},
                             {"tip_num 116738", Ceres3Real(of(116738)[tip_num])},
                             {"AM_RED 116646", Ceres3Real(of(116646)[AM_RED])}};
                 v.texts["skin 116727"] = Value(of(116727)[skin]).String();
                 v.queues["116572"] = RoomQueue(of(116572)[target]);
             }),
        read(rm_Cer_7_b,
             [](Ceres3Visit& v) {
                 // 116855, whose primary is read here, is also the id the settings table expects
                 // as this room's nearest objective.
                 v.values = {{"on 116924", Ceres3Real(of(116924)[trigger_time_on])},
                             {"off 116924", Ceres3Real(of(116924)[trigger_time_off])},
                             {"off 116923", Ceres3Real(of(116923)[trigger_time_off])},
                             {"PLAYER_TRIGGER 116841", Ceres3Real(of(116841)[PLAYER_TRIGGER])},
                             {"primary_target 116843", Ceres3Real(of(116843)[primary_target])},
                             {"POD_SHIELD 116987", Ceres3Real(of(116987)[POD_SHIELD])},
                             {"primary 116855", Ceres3Real(of(116855)[primary])}};
                 // The switch wheel that the three reactor triggers lie about, and the trigger point it carries.
                 Value wheel = instance_find(obj_Switch_Wheel, 0);
                 // instance_find gives noone, a negative number, when there is no wheel. The wheel
                 // is then not read at all and the fallback -1 fails the comparison below with a
                 // clear value.
                 Value point = wheel.Real() >= 0 ? of(wheel)[trigger_point] : Value(noone);
                 v.values["wheel x"] = wheel.Real() >= 0 ? Ceres3Real(of(wheel)[x]) : -1;
                 v.values["wheel y"] = wheel.Real() >= 0 ? Ceres3Real(of(wheel)[y]) : -1;
                 // The point is tested on its own, since a wheel can exist without a live trigger
                 // point. Expected are 1424 for the wheel and 1312 for the point: y grows
                 // downwards, so the point lies 112 above the wheel.
                 v.values["trigger point y"] = instance_exists(point).Int() ? Ceres3Real(of(point)[y]) : -1;
                 v.queues["116842"] = RoomQueue(of(116842)[target]);
             }),
        read(rm_Cer_3_c,
             [](Ceres3Visit& v) {
                 v.values = {{"CAN_TRIGGER 117563", Ceres3Real(of(117563)[CAN_TRIGGER])},
                             {"PLAYER_TRIGGER 117460", Ceres3Real(of(117460)[PLAYER_TRIGGER])},
                             {"AM_ON 117543", Ceres3Real(of(117543)[AM_ON])},
                             {"spawn_obj 117495", Ceres3Real(of(117495)[spawn_obj])},
                             {"ship_num 117568", Ceres3Real(of(117568)[ship_num])},
                             {"ship_num 117569", Ceres3Real(of(117569)[ship_num])}};
                 v.queues["117177"] = RoomQueue(of(117177)[target]);
             }),
        read(rm_Cer_3_c_old,
             [](Ceres3Visit& v) {
                 // The list of moves is checked by its length, 4, and by its first entry, 117873;
                 // the other three entries are not compared.
                 v.values = {{"START_ON 117794", Ceres3Real(of(117794)[START_ON])},
                             {"POD_SHIELD 117794", Ceres3Real(of(117794)[POD_SHIELD])},
                             {"moves 117740", Ceres3Real(ds_list_size(of(117740)[move_points]))},
                             {"first move 117740", Ceres3Real(ds_list_find_value(of(117740)[move_points], 0))}};
                 // 117706 is the power unit that the second test switches on, and its queue is
                 // expected to hold one id only, 117861.
                 v.queues["117706"] = RoomQueue(of(117706)[target]);
                 v.queues["117707"] = RoomQueue(of(117707)[target]);
                 v.queues["118084"] = RoomQueue(of(118084)[target]);
                 v.queues["117881"] = RoomQueue(of(117881)[target]);
             }),
        read(rm_Cer_8_a,
             [](Ceres3Visit& v) {
                 // 118414 is read with START_SPAWN 1 and is also the respawn point the settings
                 // table expects for this room, so the flag and its effect are both checked.
                 v.values = {{"on 118241", Ceres3Real(of(118241)[trigger_time_on])},
                             {"off 118242", Ceres3Real(of(118242)[trigger_time_off])},
                             {"on 118405", Ceres3Real(of(118405)[trigger_time_on])},
                             {"AM_ON 118366", Ceres3Real(of(118366)[AM_ON])},
                             {"SPAWN_BURST 118365", Ceres3Real(of(118365)[SPAWN_BURST])},
                             {"HAS_POWER 118234", Ceres3Real(of(118234)[HAS_POWER])},
                             {"AM_ON 118230", Ceres3Real(of(118230)[AM_ON])},
                             {"obj_target 118249", Ceres3Real(of(118249)[obj_target])},
                             {"START_SPAWN 118414", Ceres3Real(of(118414)[START_SPAWN])}};
             }),
        read(rm_Cer_8_b,
             [](Ceres3Visit& v) {
                 // AI_TRIGGER and my_speed are each read from two instances with different
                 // expected values, 0 and 1, 4 and 5, so a value shared by both would be noticed.
                 v.values = {{"AI_TRIGGER 118699", Ceres3Real(of(118699)[AI_TRIGGER])},
                             {"AI_TRIGGER 118698", Ceres3Real(of(118698)[AI_TRIGGER])},
                             {"my_speed 118523", Ceres3Real(of(118523)[my_speed])},
                             {"my_speed 118530", Ceres3Real(of(118530)[my_speed])},
                             {"HAS_POWER 118552", Ceres3Real(of(118552)[HAS_POWER])},
                             {"AM_ON 118536", Ceres3Real(of(118536)[AM_ON])},
                             {"spawn_limit 118702", Ceres3Real(of(118702)[spawn_limit])},
                             {"AM_OBJ 118559", Ceres3Real(of(118559)[AM_OBJ])},
                             {"ship_num 118727", Ceres3Real(of(118727)[ship_num])}};
                 v.queues["118566"] = RoomQueue(of(118566)[target]);
             }),
    };
    // The pointer must be set before RunFile, whose frames call the hook, and is cleared once the
    // run is over because the tour is a local of this test.
    g_ceres3 = &tour;
    g_MainLoopTestSeam.frameEnd = Ceres3Frame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_ceres3 = nullptr;
    // Stops the test if a room was not reached. Without this, seen[...] below would create an
    // empty visit and at() would throw instead of naming the real problem.
    ASSERT_EQ(seen.size(), 9u) << console.substr(0, 3000);
    // The newline is part of the text searched for, so a longer level name that only begins the
    // same way does not count. Five of the nine rooms are checked by their line.
    for (const char* line : {"Starting level Ceres 4a\n", "Starting level Ceres 7b\n", "Starting level Ceres 3a\n",
                             "Starting level Ceres 8a\n", "Starting level Ceres 8b\n"})
        EXPECT_NE(console.find(line), std::string::npos) << line;

    // The mission settings, room by room (-1: the room leaves the value as the controllers hold it). The
    // control panel clears the radar offsets when a room ends, and the objective controller the last-room
    // flag and the arrow's objective.
    const double keep = -1000;
    // Rows are filled by position, so the order of these fields is the order of the columns below;
    // swapping two of the doubles would still compile.
    struct Settings {
        int32_t room;
        double stage, last, radar, div, offsetX, offsetY, nearest, spawn;
        std::string tips;
    };
    // The doubles are compared exactly, so radar_div needs the very digits of the room code:
    // 21.33333 for the two rm_Cer_3_c layouts and 21.333333333 for four others. Rounding one to
    // the other would fail.
    const Settings table[] = {
        {rm_Cer_4_a, 1, 1, spr_Radar_E2M3a, 25, 4, -3, -4, 115471, "obj_tip_Cer_5"},
        {rm_Cer_4_a_OLD, 2, 0, spr_Radar_E2M3a, 25, 0, 0, -4, 115716, "obj_tip_Cer_5"},
        {rm_Cer_4_b, 2, 1, spr_Radar_E2M3b, 25, 5, -1, -4, keep, "obj_tip_Cer_8"},
        {rm_Cer_7_a, 1, 1, spr_Radar_E2M5a, 21.333333333, 1, -2, -4, 116560, "obj_tip_Cer_10"},
        {rm_Cer_7_b, 2, 1, spr_Radar_E2M7b, 21.333333333, 0, -2, 116855, 116853, "obj_tip_Cer_14"},
        {rm_Cer_3_c, 1, 1, spr_Radar_E2M3c, 21.33333, 0, 0, 117284, keep, "obj_tip_Cer_20"},
        {rm_Cer_3_c_old, 1, 1, spr_Radar_E2M3c, 21.33333, 0, 0, 117888, keep, "obj_tip_Cer_20"},
        {rm_Cer_8_a, 1, 1, spr_Radar_E2M8a, 21.333333333, 0, -2, -4, 118414, "obj_tip_Cer_13"},
        {rm_Cer_8_b, 2, 1, spr_Radar_E2M8b, 21.333333333, 0, -2, -4, 118651, "obj_tip_Cer_12"},
    };
    // Ties the name to its number. The table uses only the name, so a shifted sprite constant
    // would not stand out there.
    EXPECT_EQ(spr_Radar_E2M3c, 840);
    // Combines the row with the settings that are the same in all nine rooms: victory_Check 1,
    // continue_to -4, velocity_Limit 190 and an existing ship.
    for (const Settings& s : table) {
        const Ceres3Visit& v = seen[s.room];
        std::string room = std::to_string(s.room);
        const std::map<std::string, double> expected = {
            {"stage_num", s.stage},    {"victory_Check", 1},     {"last_room", s.last},
            {"continue_to", -4},       {"radar_image", s.radar}, {"radar_div", s.div},
            {"offset_x", s.offsetX},   {"offset_y", s.offsetY},  {"nearest_objective_id", s.nearest},
            {"velocity_Limit", 190},   {"spawn_Point", s.spawn}, {"ship", 1}};
        for (auto [name, value] : expected) {
            if (value != keep) {
                EXPECT_EQ(v.settings.at(name), value) << room << " " << name;
            }
        }
        EXPECT_EQ(v.texts.at("tip_file"), s.tips) << room;
    }

    // The loop below walks this table, not the reads. A key listed here but not read throws from
    // at(), while a value read but not listed here would go unchecked, so a new read needs a line
    // in both places.
    const std::map<int32_t, std::map<std::string, double>> values = {
        {rm_Cer_4_a,
         {{"spawn_limit 115561", 2}, {"start_slot 115561", 2}, {"spawn_obj 115562", 8}, {"spawn_limit 115565", 1},
          {"AM_ON 115574", 0}, {"AM_ON 115584", 0}, {"AM_ON 115573", 1}, {"on 115504", 90}, {"off 115504", 90},
          {"off 115511", 90}, {"CAN_TRIGGER 115537", 0}, {"CAN_TRIGGER 115539", 0}, {"CAN_TRIGGER 115534", 1},
          {"lines 115539", 3}, {"speakers 115534", 2}, {"talk 115538 0", 115537}, {"talk 115538 1", 115539},
          {"primary_target 115402", 115403}, {"CAN_DROP 115467", 0}, {"CAN_DROP 115403", 1},
          {"TRIGGER_ONCE 115441", 1}, {"AM_RED 115441", 0}, {"tip_num 115611", 2}, {"ship_num 115641", 3},
          {"crate_num 115629", 310}}},
        {rm_Cer_4_a_OLD,
         {{"START_ON 115717", 0}, {"defend_point 115717", 115718}, {"START_ON 115884", 1},
          {"am_objective 115880", 0}, {"am_objective 115944", 1}}},
        {rm_Cer_4_b,
         {{"AM_ON 116372", 0}, {"AM_ON 116396", 0}, {"SPAWN_BURST 116398", 1}, {"spawn_obj 116330", 1},
          {"FACE_LEFT 116394", 1}, {"FACE_LEFT 116390", 0}, {"AM_OBJ 115995", 1}, {"ship_num 116410", 1}}},
        {rm_Cer_7_a,
         {{"spawn_obj 116689", 5}, {"SPAWN_BURST 116724", 1}, {"AM_ON 116725", 0}, {"AM_ON 116710", 1},
          {"tip_num 116738", 1}, {"AM_RED 116646", 0}}},
        {rm_Cer_7_b,
         {{"on 116924", 60}, {"off 116924", 120}, {"off 116923", 60}, {"PLAYER_TRIGGER 116841", 0},
          {"primary_target 116843", 116838}, {"POD_SHIELD 116987", 1}, {"primary 116855", 116975}, {"wheel x", 1872},
          {"wheel y", 1424}, {"trigger point y", 1312}}},
        {rm_Cer_3_c,
         {{"CAN_TRIGGER 117563", 0}, {"PLAYER_TRIGGER 117460", 0}, {"AM_ON 117543", 0}, {"spawn_obj 117495", 4},
          {"ship_num 117568", 5}, {"ship_num 117569", 8}}},
        {rm_Cer_3_c_old,
         {{"START_ON 117794", 0}, {"POD_SHIELD 117794", 1}, {"moves 117740", 4}, {"first move 117740", 117873}}},
        {rm_Cer_8_a,
         {{"on 118241", 90}, {"off 118242", 90}, {"on 118405", 60}, {"AM_ON 118366", 0}, {"SPAWN_BURST 118365", 1},
          {"HAS_POWER 118234", 0}, {"AM_ON 118230", 0}, {"obj_target 118249", 118250}, {"START_SPAWN 118414", 1}}},
        {rm_Cer_8_b,
         {{"AI_TRIGGER 118699", 0}, {"AI_TRIGGER 118698", 1}, {"my_speed 118523", 4}, {"my_speed 118530", 5},
          {"HAS_POWER 118552", 0}, {"AM_ON 118536", 1}, {"spawn_limit 118702", 1}, {"AM_OBJ 118559", 1},
          {"ship_num 118727", 17}}},
    };
    for (const auto& [room, expected] : values)
        for (const auto& [name, value] : expected) EXPECT_EQ(seen[room].values.at(name), value) << room << " " << name;

    EXPECT_EQ(seen[rm_Cer_4_a].texts.at("first line 115534"), "Vexa. Find that data chip and bring it back.");
    EXPECT_EQ(seen[rm_Cer_4_a].texts.at("first speaker 115534"), "Zuvaz");
    EXPECT_EQ(seen[rm_Cer_4_b].texts.at("skin 116390"), "Ice3");
    EXPECT_EQ(seen[rm_Cer_4_b].texts.at("skin 116394"), "Deep6");
    EXPECT_EQ(seen[rm_Cer_7_a].texts.at("skin 116727"), "Deep4");

    // The queues in the order the codes fill them; the older layouts name their own instances where the
    // newer rooms' ids stood.
    const std::map<std::pair<int32_t, std::string>, std::vector<double>> queues = {
        {{rm_Cer_4_a, "115441"}, {115290, 115604, 115270, 115323, 115470, 115370, 115605}},
        {{rm_Cer_4_a, "115438"}, {115402, 115453, 115249, 115477, 115464, 115611}},
        {{rm_Cer_4_a_OLD, "115944"}, {115901, 115900, 115971}},
        {{rm_Cer_4_a_OLD, "115883"}, {115825, 115679, 115753, 115951}},
        {{rm_Cer_4_a_OLD, "115814"}, {115812, 115810, 115806}},
        {{rm_Cer_4_b, "116224"}, {116038, 116045, 116225, 116039, 116047}},
        {{rm_Cer_7_a, "116572"}, {116543, 116559}},
        {{rm_Cer_7_b, "116842"}, {117045, 116840, 116969}},
        {{rm_Cer_3_c, "117177"}, {117497, 117273}},
        {{rm_Cer_3_c_old, "117706"}, {117861}},
        {{rm_Cer_3_c_old, "117707"}, {117794, 117863}},
        {{rm_Cer_3_c_old, "118084"}, {117730, 117726, 117893}},
        {{rm_Cer_3_c_old, "117881"}, {117720, 117765, 117836}},
        {{rm_Cer_8_b, "118566"}, {118545, 118537, 118715}},
    };
    for (const auto& [key, ids] : queues) EXPECT_EQ(seen[key.first].queues.at(key.second), ids) << key.second;
    ExpectCeres3Clean(console);
}

namespace {

// What the signal runs of one tour read.
struct Ceres3Signals {
    double liveDrillPulse = -1, deadDrillPulse = -1, stillIn4b = 0;
    double shieldFed = -1, shieldUnfed = -1, oldShields = -1, tweakers = -1, keptTweakers = -1, newTweaker = -1;
};

} // namespace

TEST_F(CeresRoomsThree, SignalsPassOverDestroyedAndForeignTargetsAndTheRoomsOwnInstancesAnswer)
{
    using namespace kit;
    Ceres3Signals got;
    Ceres3Tour tour;
    tour.stops = {
        // rm_Cer_4_b: drill 116390 destroyed before its zone fires; the lower zone's drill wakes its pulse
        // a second later.
        {rm_Cer_4_b,
         [&got](int frame) {
             // The drill has to be gone before the alarms run. An alarm set to 1 at a frame's end
             // goes off in the next frame's alarm pass, so destroying the drill here leaves 116399
             // to signal a target that no longer exists, while 116400 serves as the working
             // counterpart.
             if (frame == 1) {
                 WITH(116390) { instance_destroy(); }
                 of(116399)[kit::vars::alarm][9] = 1;
                 of(116400)[kit::vars::alarm][9] = 1;
             }
             // The pulse follows a second after the signal, about 30 frames, so it is due soon
             // after frame 30; waiting until 45 leaves a margin and also gives the dead drill's
             // pulse time to show that it stays off.
             if (frame < 45) return false;
             got.deadDrillPulse = Ceres3Real(of(116396)[AM_ON]);
             got.liveDrillPulse = Ceres3Real(of(116401)[AM_ON]);
             got.stillIn4b = Room_CurrentIndex() == rm_Cer_4_b ? 1 : 0;
             return true;
         }},
        // rm_Cer_4_a_OLD: power source 115814 switched off with an id of the newer room and a destroyed
        // turret at the front of its queue: its own shield still drops. (The shields raise themselves in the
        // first alarm pass after Room Start, so the signal goes after it.)
        {rm_Cer_4_a_OLD,
         [&got](int frame) {
             if (frame == 3) {
                 // A ds_queue has no way to insert at the front, so the content is moved to a
                 // spare queue and added again behind the new id. Clearing and refilling the same
                 // queue keeps the handle that 115814 holds valid. {115812, 115810, 115806}
                 // becomes {115402, 115812, 115810, 115806}.
                 Value queue = of(115814)[target];
                 Value rest = ds_queue_create();
                 ds_queue_copy(rest, queue);
                 ds_queue_clear(queue);
                 ds_queue_enqueue(queue, 115402);
                 while (!ds_queue_empty(rest).Int()) ds_queue_enqueue(queue, ds_queue_dequeue(rest));
                 // Data structures are not freed with the scope that made them, so the spare queue
                 // is destroyed by hand.
                 ds_queue_destroy(rest);
                 // Destroyed after the queue is rebuilt, so its id stays in second place. The
                 // signal now has to get past 115402 and 115812 before it comes to shield 115806
                 // at the end.
                 WITH(115812) { instance_destroy(); }
                 // Taken before the alarm can run: it must read 1, a raised shield, or the 0 read
                 // later would prove nothing.
                 got.shieldUnfed = Ceres3Real(of(115806)[STATE]);
                 of(115814)[kit::vars::alarm][9] = 1;
             }
             // The alarm goes off in frame 4, so reading at frame 7 leaves the signal a few frames
             // to pass along.
             if (frame < 7) return false;
             got.shieldFed = Ceres3Real(of(115806)[STATE]);
             return true;
         }},
        // rm_Cer_3_c_old: power unit 117706 switched on reaches the shields through this room's inverter.
        {rm_Cer_3_c_old,
         [&got](int frame) {
             // Alarm 10 switches this unit on, whereas alarm 9 switched 115814 off above. The
             // number has to suit the direction being tested.
             if (frame == 1) of(117706)[kit::vars::alarm][10] = 1;
             if (frame < 5) return false;
             // One sum covers both shields: with 1 for raised and 0 for dropped it is 0 only when
             // both are down, and 1 or 2 if one or both stayed up.
             got.oldShields = Ceres3Real(of(117701)[STATE]) + Ceres3Real(of(117914)[STATE]);
             return true;
         }},
        // rm_Cer_8_b: the five path-finding marks that their codes keep are all there after Room Start; a
        // new mark laid over one of them removes itself at its Room Start, as any overlapping mark would.
        {rm_Cer_8_b,
         [&got](int frame) {
             if (frame < 2) return false;
             // Counted before the extra mark is created, which would otherwise be included.
             // Together with the count by id below, 5 and 5, it shows that the five named marks
             // are there and no others.
             got.tweakers = Ceres3Real(instance_number(obj_pf_tweaker));
             double kept = 0;
             for (int32_t id : {118641, 118659, 118660, 118664, 118721}) kept += instance_exists(id) ? 1 : 0;
             got.keptTweakers = kept;
             // An instance created in the middle of a room does not get the Room Start event by
             // itself, so the event is performed by hand on the new mark. It is laid exactly on
             // 118721 to make the two overlap.
             Value mark = instance_create(of(118721)[x], of(118721)[y], obj_pf_tweaker);
             WITH(mark) { event_perform(ev_other, ev_room_start); }
             got.newTweaker = instance_exists(mark) ? 1 : 0;
             return true;
         }},
    };
    g_ceres3 = &tour;
    g_MainLoopTestSeam.frameEnd = Ceres3Frame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_ceres3 = nullptr;
    // Checked before the readings: a tour cut off by the frame limit would leave some of them at
    // their starting values and bury the cause under several failures.
    ASSERT_EQ(tour.next, tour.stops.size()) << console.substr(0, 3000);
    EXPECT_EQ(got.stillIn4b, 1);
    EXPECT_EQ(got.deadDrillPulse, 0);
    EXPECT_EQ(got.liveDrillPulse, 1);
    EXPECT_EQ(got.shieldUnfed, 1);
    EXPECT_EQ(got.shieldFed, 0);
    EXPECT_EQ(got.oldShields, 0);
    EXPECT_EQ(got.tweakers, 5);
    EXPECT_EQ(got.keptTweakers, 5);
    EXPECT_EQ(got.newTweaker, 0);
    ExpectCeres3Clean(console);
}

namespace {

// The ambush and trap lasers' effects, read after their trips.
struct Ceres3Trips {
    double spawnAfter = -1, spawnAfterSecond = -1, pulse115584 = -1, pulse115574 = -1, turret115323 = -1;
    double spawn7a = -1;
};

} // namespace

TEST_F(CeresRoomsThree, TheAmbushLaserFiresOnceAndTheTrapsMoveTheRespawnPoint)
{
    using namespace kit;
    Ceres3Trips got;
    Ceres3Tour tour;
    tour.stops = {
        // rm_Cer_4_a: the first trip of laser 115441 starts the two silent pulses through their inverters,
        // wakes turret 115323 and makes 115470 the respawn point; a second trip does nothing.
        {rm_Cer_4_a,
         [&got](int frame) {
             // Setting the laser's alarm stands in for something crossing the beam. The effects
             // are read nine frames later, which leaves time for those that pass through the
             // inverters.
             if (frame == 3) of(115441)[kit::vars::alarm][0] = 1;
             if (frame == 12) {
                 got.spawnAfter = Ceres3Real(of(obj_Objective_Controller)[spawn_Point]);
                 got.pulse115584 = Ceres3Real(of(115584)[AM_ON]);
                 got.pulse115574 = Ceres3Real(of(115574)[AM_ON]);
                 got.turret115323 = Ceres3Real(of(115323)[AM_ON]);
                 // Puts the respawn point back to the room's starting value before the second
                 // trip. Without this it would still be 115470 from the first one, and a second
                 // firing could not be told from none.
                 of(obj_Objective_Controller)[spawn_Point] = 115471;
                 of(115441)[kit::vars::alarm][0] = 1;
             }
             if (frame < 20) return false;
             // Must still be 115471: a laser that fired again would have set it to 115470.
             got.spawnAfterSecond = Ceres3Real(of(obj_Objective_Controller)[spawn_Point]);
             return true;
         }},
        // rm_Cer_7_a: the trap laser 116420 tripped: its inverter switches spawn point 116559 on.
        {rm_Cer_7_a,
         [&got](int frame) {
             // The room starts with 116560 as its respawn point, so the 116559 expected at frame
             // 10 can only be there if the trip changed it.
             if (frame == 1) of(116420)[kit::vars::alarm][0] = 1;
             if (frame < 10) return false;
             got.spawn7a = Ceres3Real(of(obj_Objective_Controller)[spawn_Point]);
             return true;
         }},
    };
    g_ceres3 = &tour;
    g_MainLoopTestSeam.frameEnd = Ceres3Frame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_ceres3 = nullptr;
    ASSERT_EQ(tour.next, tour.stops.size()) << console.substr(0, 3000);
    EXPECT_EQ(got.spawnAfter, 115470);
    EXPECT_EQ(got.pulse115584, 1);
    EXPECT_EQ(got.pulse115574, 1);
    EXPECT_EQ(got.turret115323, 1);
    EXPECT_EQ(got.spawnAfterSecond, 115471);
    EXPECT_EQ(got.spawn7a, 116559);
    ExpectCeres3Clean(console);
}

TEST_F(CeresRoomsThree, TheFuelRunsCanistersStayOnTheirFuelDumps)
{
    using namespace kit;
    // Three seconds into each layout of the fuel run, every canister still stands where it was placed: a
    // canister with nothing under it falls to the cave's floor, far from the base and among the hazards.
    std::map<int32_t, std::vector<std::pair<double, double>>> at;
    // Builds the same stop for both layouts. The positions are collected per room, since the
    // callbacks run long after this lambda has returned.
    auto settle = [&](int32_t room) {
        return Ceres3Stop{room, [&at, room](int frame) {
                              // Ninety frames are the three seconds given above, at 30 frames a
                              // second.
                              if (frame < 90) return false;
                              for (int32_t n = 0; n < instance_number(obj_Heavy_Water).Int(); ++n) {
                                  Value canister = instance_find(obj_Heavy_Water, n);
                                  at[room].push_back({Value(of(canister)[x]).Real(), Value(of(canister)[y]).Real()});
                              }
                              return true;
                          }};
    };
    Ceres3Tour tour;
    tour.stops = {settle(rm_Cer_3_c), settle(rm_Cer_3_c_old)};
    g_ceres3 = &tour;
    g_MainLoopTestSeam.frameEnd = Ceres3Frame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_ceres3 = nullptr;
    // One list serves both layouts, so the old and the new room are expected to place their
    // canisters alike.
    const std::vector<std::pair<double, double>> placed = {{608, 1888}, {448, 2784}, {2688, 2528}, {3648, 1504}, {4306, 2147}};
    for (int32_t room : {rm_Cer_3_c, rm_Cer_3_c_old}) {
        std::vector<std::pair<double, double>> got = at[room];
        // Guards the loop below, which indexes got by the size of want. It also catches a room
        // that was not reached: at[room] is then empty and 0 is compared with 5.
        ASSERT_EQ(got.size(), placed.size()) << room;
        // The order of instance_find need not match the list, so both sides are sorted by x, then
        // y. The five x values are at least 160 apart (448 and 608 are the closest), so a drift
        // within the tolerance cannot pair a canister with the wrong place.
        std::sort(got.begin(), got.end());
        std::vector<std::pair<double, double>> want = placed;
        std::sort(want.begin(), want.end());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].first, want[i].first, 2) << room << " canister " << i;
            // A fall shows in y. The tolerance of 2 allows for slight settling: for the canister
            // placed at 1888 a y of 1890 passes and 1891 does not.
            EXPECT_NEAR(got[i].second, want[i].second, 2) << room << " canister " << i;
        }
    }
    ExpectCeres3Clean(console);
}
