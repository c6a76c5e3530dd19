// The first Ceres trial and eleven Ceres mission rooms on the game's own file: each room's code leaves its
// settings in the persistent controllers, the instance codes wire their queues, lists and flags over the
// Create defaults, the trial's gates chain from the first gate to the landing base, the defence room's
// spawners follow the defence level, and the third trial's last gate, whose next gate is 0, ends the race
// without a signal to object 0.
#include "tests/game/rooms/CeresRoomsFixture.h"

#include <algorithm>
#include <map>

namespace {

// Turns a game value into a double, so that flags, instance ids and asset indexes can be stored
// and compared as one type.
double CeresNum(const kit::Value& v) { return v.Real(); }

// The first value a queue holds, -100 when it is empty.
double CeresFront(const std::vector<double>& values) { return values.empty() ? -100 : values.front(); }

// A value read in the room once it has run two frames, and the value the room's codes leave there.
struct CeresValueCheck {
    // Also the key under which CeresReadRooms stores the result, so it must be unique among the
    // values of one room: with a repeated text the later read would overwrite the earlier one.
    std::string what;
    // Called inside the room, from the tour's step; building the check reads nothing, so the
    // tables can be filled before the game runs.
    std::function<double()> read;
    double expected;
};

// The same for a whole queue or list. Both content and order must match exactly, with no tolerance
// as there is for single values.
struct CeresQueueCheck {
    std::string what;
    std::function<std::vector<double>()> read;
    std::vector<double> expected;
};

// What to read in one room. The reads of CeresReadRooms stand at the same index as these checks,
// which is how CeresExpectReads pairs them.
struct CeresRoomCheck {
    int32_t room;
    std::vector<CeresValueCheck> values;
    std::vector<CeresQueueCheck> queues;
};

// The results of one room, keyed by the checks' `what`. They are plain numbers, so they can still
// be compared after the run, when the instances they came from can no longer be asked.
struct CeresRoomRead {
    std::map<std::string, double> values;
    std::map<std::string, std::vector<double>> queues;
};

// The settings every mission room of the campaign's first part writes into the controllers.
std::vector<CeresValueCheck> CeresMissionSettings(double stage, double radar, double div, double offx,
                                                  double offy, const char* tip)
{
    using namespace kit;
    // Ten checks shared by the rooms. The readers look the controllers up when they are called,
    // not when this vector is built, so this function may run before there is a game to ask.
    std::vector<CeresValueCheck> v = {
        {"stage_num", [] { return CeresNum(of(obj_ControlPanel)[stage_num]); }, stage},
        {"radar_image", [] { return CeresNum(of(obj_ControlPanel)[radar_image]); }, radar},
        {"radar_div", [] { return CeresNum(of(obj_ControlPanel)[radar_div]); }, div},
        {"offset_x", [] { return CeresNum(of(obj_ControlPanel)[offset_x]); }, offx},
        {"offset_y", [] { return CeresNum(of(obj_ControlPanel)[offset_y]); }, offy},
        {"victory_Check", [] { return CeresNum(of(global.objective_controller)[victory_Check]); }, 1},
        {"last_room", [] { return CeresNum(of(global.objective_controller)[last_room]); }, 1},
        {"continue_to", [] { return CeresNum(of(global.objective_controller)[continue_to]); }, -4},
        {"velocity_Limit", [] { return CeresNum(of(obj_Player_Info)[velocity_Limit]); }, 190},
        {"ship", [] { return instance_exists(global.new_player) ? 1.0 : 0.0; }, 1},
    };
    // A null tip leaves the tip_file check out, for rooms where it is not checked. Otherwise the
    // text comparison is turned into 1 or 0, because a check carries a double.
    if (tip) {
        // The reader owns its copy of the name, as it runs long after this function has returned.
        std::string file = tip;
        v.push_back({"tip_file", [file] { return Value(of(obj_Objective_Controller)[tip_file]).String() == file; }, 1});
    }
    return v;
}

// Joins the shared settings and a room's own checks. Both lists are taken by value, so the
// caller's vectors stay as they were.
std::vector<CeresValueCheck> CeresWith(std::vector<CeresValueCheck> a, std::vector<CeresValueCheck> b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Tours the rooms, reading each once it has run two frames.
std::vector<CeresRoomRead> CeresReadRooms(CeresRooms& fixture, const std::vector<CeresRoomCheck>& checks)
{
    // One slot per room, made before the steps that write into them by index. A room the tour does
    // not reach keeps empty maps, which CeresExpectReads reports as a missing value.
    std::vector<CeresRoomRead> reads(checks.size());
    CeresTour t;
    for (size_t i = 0; i < checks.size(); ++i) {
        CeresStop stop;
        stop.room = checks[i].room;
        // The index is captured by value because the loop moves on before the step runs; the two
        // vectors can be captured by reference because Tour runs below, while both are alive.
        stop.step = [&checks, &reads, i](int frame) {
            // Frames count from 1, so the read falls at the end of frame 2. Answering true ends
            // the visit and sends the tour back to the title room.
            if (frame < 2) return false;
            for (const CeresValueCheck& c : checks[i].values) reads[i].values[c.what] = c.read();
            for (const CeresQueueCheck& c : checks[i].queues) reads[i].queues[c.what] = c.read();
            return true;
        };
        t.stops.push_back(stop);
    }
    // An EXPECT, since GoogleTest's ASSERT macros return without a value and cannot stand in a
    // function that returns one. After a failed tour the caller still gets the rooms read so far.
    EXPECT_TRUE(fixture.Tour(t));
    return reads;
}

// Compares after the run. It stops at the first value that was not read, but goes on past wrong
// values, so one run lists every mismatch up to that point.
void CeresExpectReads(const std::vector<CeresRoomCheck>& checks, const std::vector<CeresRoomRead>& reads)
{
    for (size_t i = 0; i < checks.size(); ++i) {
        std::string room = "room " + std::to_string(checks[i].room);
        for (const CeresValueCheck& c : checks[i].values) {
            // Looked up with find, so that a room not visited fails with its number and the name
            // of the check, instead of being compared with a default 0.
            auto got = reads[i].values.find(c.what);
            ASSERT_NE(got, reads[i].values.end()) << room << " " << c.what;
            // The tolerance covers expected values written with few digits: 21.333333333 also
            // accepts 64/3, which lies about 3.3e-10 away.
            EXPECT_NEAR(got->second, c.expected, 1e-9) << room << " " << c.what;
        }
        // at() throws on a missing key, but a room that was not read has already left this
        // function at its first value, as every room in the table has some.
        for (const CeresQueueCheck& c : checks[i].queues) EXPECT_EQ(reads[i].queues.at(c.what), c.expected) << room << " " << c.what;
    }
}

} // namespace

// Adds nothing to CeresRooms; it gives these tests a suite name of their own. GoogleTest builds a
// fresh fixture for each test.
class CeresRoomsOne : public CeresRooms {};

// Visits eleven rooms in one run, passing through the title room between them. Settings a room
// leaves in the controllers are still there when the next is entered, so the order matters:
// stage_num goes 1, 2, 1 over the first three rooms, which shows that the second and third write
// it themselves.
TEST_F(CeresRoomsOne, TheMissionRoomsSetTheControllersUpAndWireTheirInstances)
{
    using namespace kit;
    // Makes a reader for a queue variable of an instance. Id and variable are copied into the
    // reader, and the instance is looked up when the reader is called in its room. The parameter
    // is auto so that one helper serves whatever type a variable name has.
    auto q = [](int32_t id, auto var) { return [id, var] { return RoomQueue(of(id)[var]); }; };
    // The counterpart of q for a variable that holds a single number.
    auto v = [](int32_t id, auto var) { return [id, var] { return CeresNum(of(id)[var]); }; };
    std::vector<CeresRoomCheck> checks = {
        {rm_Cer_6_a,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M4a, 25, 9, 0, "obj_tip_Cer_9"),
                   {{"carried 108616", v(108616, carried), 3},
                    {"time on 108625", v(108625, trigger_time_on), 90},
                    {"time off 108625", v(108625, trigger_time_off), 90},
                    {"AM_ON 108829", v(108829, AM_ON), 0},
                    {"AM_ON 108798", v(108798, AM_ON), 1},
                    {"CAN_TRIGGER 108762", v(108762, CAN_TRIGGER), 0},
                    {"APC_TRIGGER 108762", v(108762, APC_TRIGGER), 1},
                    {"CAN_TRIGGER 108761", v(108761, CAN_TRIGGER), 1},
                    {"SPAWN_BURST 108827", v(108827, SPAWN_BURST), 1},
                    {"spawn_obj 108794", v(108794, spawn_obj), obj_Ai_New_Watcher},
                    {"crate_num 108783", v(108783, crate_num), 312},
                    {"texts 108769", [] { return CeresNum(ds_queue_size(of(108769)[local_text_data])); }, 2},
                    {"speakers 108769", [] { return CeresNum(ds_queue_size(of(108769)[local_head_data])); }, 2}}),
         {{"target 108625", q(108625, target), {108509, 108626}},
          {"target 108622", q(108622, target), {108616}},
          {"target 108825", q(108825, target), {108830}}}},
        {rm_Cer_6_b_old,
         CeresWith(CeresMissionSettings(2, spr_Radar_E2M4b, 21.333333333, 0, -2, nullptr),
                   {{"HAS_POWER 109103", v(109103, HAS_POWER), 0},
                    {"next_target 109125", v(109125, next_target), 109184},
                    {"START_CLOSED 109261", v(109261, START_CLOSED), 0},
                    {"defend_point 109130", v(109130, defend_point), 109153},
                    {"CAN_TRIGGER 109260", v(109260, CAN_TRIGGER), 0},
                    {"trigger_target 109259", [] { return CeresNum(of(109259)[trigger_target][0]); }, 109260},
                    {"texts 109260", [] { return CeresNum(ds_queue_size(of(109260)[local_text_data])); }, 2}}),
         {{"move_points 109153", [] { return RoomList(of(109153)[move_points]); }, {109149, 109150, 109151, 109145}},
          {"target 109123", q(109123, target), {109122, 109128}},
          {"target 109182", q(109182, target), {109159, 109183, 109161}}}},
        {rm_Cer_6_c,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M6c, 21.333333333, 0, -2, "obj_tip_Cer_11"),
                   {{"START_CLOSED 109371", v(109371, START_CLOSED), 0},
                    {"PLAYER_TRIGGER 109387", v(109387, PLAYER_TRIGGER), 0},
                    {"FACE_LEFT 109519", v(109519, FACE_LEFT), 1},
                    {"tip_num 109523", v(109523, tip_num), 1},
                    {"START_ON 109373", v(109373, START_ON), 1},
                    {"crate_num 109464", v(109464, crate_num), 328}}),
         {{"target 109536", q(109536, target), {109371, 109524}},
          {"target 109514", q(109514, target), {109520, 109523}}}},
        {rm_Cer_12_a,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M12a, 25, 9, 0, "obj_tip_Cer_17"),
                   {{"OBJ_POWER 109644", v(109644, OBJ_POWER), 0},
                    {"CAN_TRIGGER 109666", v(109666, CAN_TRIGGER), 0},
                    {"HAS_POWER 109652", v(109652, HAS_POWER), 0},
                    {"POD_SHIELD 109807", v(109807, POD_SHIELD), 1},
                    {"spawn_obj 109807", v(109807, spawn_obj), obj_Ai_New_Hunter}}),
         {{"target 109840", q(109840, target), {109668, 109848}},
          {"target 109645", q(109645, target), {109646}}}},
        {rm_Cer_12_b,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M12b, 25, 9, 0, "obj_tip_Cer_18"),
                   {{"obj_target 109937", v(109937, obj_target), 109936},
                    {"HAS_CHIP 109936", v(109936, HAS_CHIP), 1},
                    {"FACE_LEFT 110154", v(110154, FACE_LEFT), 1},
                    {"skin 110150", [] { return Value(of(110150)[skin]).String() == "Ice5"; }, 1},
                    {"AM_ON 110160", v(110160, AM_ON), 0},
                    {"tip_num 110180", v(110180, tip_num), 3}}),
         {{"target 109973", q(109973, target), {109965, 109966, 109964, 109974}},
          {"target 110149", q(110149, target), {110156}},
          {"target 110154", q(110154, target), {110156}}}},
        {rm_Cer_12_b_old,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M4a, 25, 9, 0, nullptr),
                   {{"HAS_POWER 110301", v(110301, HAS_POWER), 1},
                    {"obj_target 110305", v(110305, obj_target), 110304},
                    {"spawn_obj 110440", v(110440, spawn_obj), obj_Ai_New_Shield},
                    {"POD_SHIELD 110440", v(110440, POD_SHIELD), 0}}),
         {{"target 110357", q(110357, target), {110356}},
          {"target 110355", q(110355, target), {110298, 110357}}}},
        {rm_Cer_12_c,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M12c, 25, 9, 0, "obj_tip_Cer_19"),
                   {{"AM_ON 110780", v(110780, AM_ON), 0},
                    {"AM_ON 110778", v(110778, AM_ON), 0},
                    {"AM_ON 110779", v(110779, AM_ON), 1},
                    {"PLAYER_TRIGGER 110620", v(110620, PLAYER_TRIGGER), 0},
                    {"PLAYER_TRIGGER 110638", v(110638, PLAYER_TRIGGER), 1},
                    {"AM_OBJ 110623", v(110623, AM_OBJ), 1},
                    {"FACE_LEFT 110628", v(110628, FACE_LEFT), 0}}),
         {{"target 110780", q(110780, target), {110774}}, {"target 110619", q(110619, target), {110613, 110614}}}},
        {rm_Cer_12_d,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M12d, 25, 9, 0, "obj_tip_Cer_21"),
                   {{"AM_ON 110966", v(110966, AM_ON), 0},
                    {"AM_ON 110883", v(110883, AM_ON), 0},
                    {"skin 110894", [] { return Value(of(110894)[skin]).String() == "ice"; }, 1},
                    {"spin_speed 111126", v(111126, spin_speed), -2},
                    {"AM_OBJ 111002", v(111002, AM_OBJ), 1},
                    {"spawn_obj 111007", v(111007, spawn_obj), obj_Ai_New_Tank}}),
         {{"target 110959", q(110959, target), {110892, 110893, 110894, 110883}},
          {"target 111003", q(111003, target), {110966, 111052}}}},
        {rm_Cer_12_e,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M12e, 25, 9, 0, "obj_tip_Cer_22"),
                   {{"HAS_POWER 111271", v(111271, HAS_POWER), 0},
                    {"AM_ON 111346", v(111346, AM_ON), 0},
                    {"AM_ON 111304", v(111304, AM_ON), 1},
                    {"face_dir 111221", v(111221, face_dir), 90},
                    {"OBJ_IS_PRIMARY 111239", v(111239, OBJ_IS_PRIMARY), 1}}),
         {{"target 111225", q(111225, target), {111221, 111220, 111219}},
          {"target 111348", q(111348, target), {111346}}}},
        {rm_Cer_12_f,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M4a, 25, 9, 0, "obj_tip_Cer_15"),
                   {{"apc 111586", v(111586, apc), 111549},
                    {"HAS_POWER 111554", v(111554, HAS_POWER), 0},
                    {"HAS_POWER 111556", v(111556, HAS_POWER), 1},
                    {"both markers", [] { return double(instance_exists(111702).Int() + instance_exists(111703).Int()); }, 2},
                    {"crate_num 111705", v(111705, crate_num), 397}}),
         {{"target 111583", q(111583, target), {111533, 111532, 111586}},
          {"target 111578", q(111578, target), {111579, 111569}}}},
        {rm_Cer_12_g,
         CeresWith(CeresMissionSettings(1, spr_Radar_E2M4a, 25, 9, 0, nullptr),
                   {{"control_point 111884", v(111884, control_point), 111881},
                    {"control_point 111889", v(111889, control_point), 111882},
                    {"START_ON 111866", v(111866, START_ON), 1},
                    {"UNIQUE 112009", v(112009, UNIQUE), 0},
                    {"face_dir 111846", v(111846, face_dir), 270}}),
         {{"target_list 111841 (sorted: the piece shuffles it as it re-arms)",
           [] {
               // A local vector is sorted, so the instance's own list keeps its order. The
               // expected ids are written in ascending order to match.
               std::vector<double> list = RoomList(of(111841)[target_list]);
               std::sort(list.begin(), list.end());
               return list;
           },
           {111893, 111894, 111895, 111896}},
          {"target 111875", q(111875, target), {111847, 111846}}}},
    };
    std::vector<CeresRoomRead> reads = CeresReadRooms(*this, checks);
    CeresExpectReads(checks, reads);
    // A sample of three rooms. The newline is part of the search, so a longer message that merely
    // begins the same way does not count.
    for (const char* line : {"Starting level: rm_Cer_6_a\n", "Starting level Ceres 6b\n", "Starting level: rm_Cer_12_g\n"})
        EXPECT_NE(console.find(line), std::string::npos) << line;
    // Searches the console of the whole run, so an error raised in the title room between two
    // visits fails the test too.
    CeresNoRuntimeError(console);
}

namespace {

// The race as the room leaves it: the gates from the one the arrow points at, each followed through its
// next_Gate, and what the last one names.
struct CeresRace {
    std::vector<double> chain; // the gates in race order, then what the last gate's next_Gate names
    // The defaults differ from every expected result (a base's id, or 1), so a field that was not
    // read fails instead of passing by chance. firsts and lasts are sums over all gates of the
    // room; firstIsFirst and lastIsLast are the flags of the two ends of the chain.
    double lastTarget = -100, firsts = -1, lasts = -1, firstIsFirst = -1, lastIsLast = -1;
    std::map<std::string, double> values;
};

// Tells a gate instance from whatever else next_Gate may hold. Room instance ids start at 100000
// in GameMaker, and instance_exists also accepts an object index, so without the first test a 0
// would ask for instances of object 0. The order matters: object_index is read only once the
// instance is known to exist.
bool CeresIsGate(const kit::Value& id)
{
    using namespace kit;
    return id.Real() >= 100000 && instance_exists(id).Int() && CeresNum(of(id)[object_index]) == obj_Gate;
}

// Must be called inside the room, as it follows live instances. It walks from the gate the arrow
// points at along next_Gate until something that is not a gate turns up. For a trial ending in
// gate 112342 with next_Gate 0, the walk stores 112342, fails CeresIsGate on 0 and leaves the loop
// with `last` still at 112342.
CeresRace CeresReadRace()
{
    using namespace kit;
    CeresRace r;
    // Starting from the arrow rather than from the gate flagged first also tests the arrow: if it
    // pointed at the third gate, the chain would lack its first two.
    Value gate = global.nearest_objective_id;
    Value last = noone;
    // The limit ends the walk when gates form a ring. The longest race expected below has 24
    // gates, so 40 leaves room.
    while (CeresIsGate(gate) && r.chain.size() < 40) {
        r.chain.push_back(gate.Real());
        last = gate;
        gate = of(gate)[next_Gate];
    }
    // Appends what ended the walk: the landing base, 0, or the arrow's own value when it names no
    // gate. The expected chains therefore have one entry more than the race has gates.
    r.chain.push_back(gate.Real());
    // `last` is still noone when the arrow named no gate; the three fields then keep their
    // defaults and the test fails on them.
    if (!r.chain.empty() && CeresIsGate(last)) {
        r.lastTarget = CeresNum(of(last)[target]);
        r.lastIsLast = CeresNum(of(last)[last_Gate]);
        r.firstIsFirst = CeresNum(of(Value(r.chain.front()))[first_Gate]);
    }
    // Counts the flags over all gates of the room, also those outside the chain. A sum of 1
    // together with a set flag on the chain's first gate means that no second gate is marked as
    // first; the same holds for the last.
    double firsts = 0, lasts = 0;
    WITH(obj_Gate)
    {
        firsts += first_Gate.Real();
        lasts += last_Gate.Real();
    }
    r.firsts = firsts;
    r.lasts = lasts;
    // These keys must match those in the trials' tables, which are looked up with at() and would
    // throw on a name not stored here.
    r.values["continue_to"] = CeresNum(of(global.objective_controller)[continue_to]);
    r.values["last_room"] = CeresNum(of(global.objective_controller)[last_room]);
    r.values["AUTO_OBJ_ARROW"] = CeresNum(of(global.objective_controller)[AUTO_OBJ_ARROW]);
    r.values["victory_Check"] = CeresNum(of(global.objective_controller)[victory_Check]);
    r.values["hud_Fire_ON"] = CeresNum(of(global.control_panel)[hud_Fire_ON]);
    r.values["stage_num"] = CeresNum(of(obj_ControlPanel)[stage_num]);
    r.values["offset_x"] = CeresNum(of(obj_ControlPanel)[offset_x]);
    r.values["offset_y"] = CeresNum(of(obj_ControlPanel)[offset_y]);
    r.values["P_GUN_ON"] = CeresNum(global.P_GUN_ON);
    r.values["P_ROCKET_ON"] = CeresNum(global.P_ROCKET_ON);
    r.values["AUTO_TARGET_ON"] = CeresNum(global.AUTO_TARGET_ON);
    return r;
}

} // namespace

// Reads the four trial rooms in one run and compares afterwards. Each race is checked from several
// sides: the chain itself, the base its last gate targets, the count of first and last flags, the
// controllers' settings and a few instances of the room.
TEST_F(CeresRoomsOne, TheTrialRoomsChainTheirGatesFromTheFirstToTheLandingBase)
{
    using namespace kit;
    struct Trial {
        int32_t room;
        // Gate ids in race order, closed by what the last gate's next_Gate names.
        std::vector<double> chain;
        // The last gate's target, kept apart from the end of the chain because the two can differ:
        // in rm_Cer_1_c the chain ends in 0 while the target is 112325.
        double base;
        std::map<std::string, double> values;
        // Run at the title room before the jump. Empty for the rooms that need no set-up; the tour
        // tests it before calling.
        std::function<void()> before;
        std::function<std::map<std::string, double>()> extra; // the room's own instances
        // Each name here must also be returned by `extra`, or the lookup after the run throws.
        std::map<std::string, double> expectedExtra;
    };
    const std::map<std::string, double> off = {{"P_GUN_ON", 0}, {"P_ROCKET_ON", 0}, {"AUTO_TARGET_ON", 0},
                                               {"hud_Fire_ON", 0}, {"AUTO_OBJ_ARROW", 0}, {"victory_Check", 1}};
    // Adds the six shared settings to a room's own five, giving the eleven values CeresReadRace
    // stores. A map's insert leaves existing keys alone, so a room could state its own value for a
    // shared name and it would win.
    auto with = [&off](std::map<std::string, double> v) {
        v.insert(off.begin(), off.end());
        return v;
    };
    std::vector<Trial> trials = {
        {rm_Cer_1_a,
         {112037, 112038, 112053, 112054, 112039, 112043, 112019, 112028},
         112028,
         with({{"continue_to", 89}, {"last_room", 0}, {"stage_num", 1}, {"offset_x", 5}, {"offset_y", -1}}),
         [] { global.IM_TUT_LEVEL[0] = 1; },
         [] {
             // Read with IM_TUT_LEVEL[0] set to 1 at the title room. For the arm only the front of
             // the queue is compared: an empty queue gives -100, and entries behind the first go
             // unnoticed.
             return std::map<std::string, double>{
                 {"TUT_LEVEL", CeresNum(global.TUT_LEVEL)},
                 {"tut_level_num", CeresNum(global.tut_level_num)},
                 {"radar_image", CeresNum(of(obj_ControlPanel)[radar_image])},
                 {"messages", CeresNum(instance_number(obj_IM_Tutorial_Msg))},
                 {"target_obj 112113", CeresNum(of(112113)[target_obj])},
                 {"arm 112074", CeresFront(RoomQueue(of(112074)[target]))},
                 {"start_Rotation 112053", CeresNum(of(112053)[start_Rotation])},
                 {"path 112099", CeresNum(of(112099)[my_path])},
                 {"speakers 112060", CeresNum(ds_queue_size(of(112060)[local_head_data]))}};
         },
         {{"TUT_LEVEL", 1}, {"tut_level_num", 0}, {"radar_image", spr_Radar_E1M1a}, {"messages", 4},
          {"target_obj 112113", 112071}, {"arm 112074", 112073}, {"start_Rotation 112053", 70},
          {"path 112099", pt_Cer_1_a}, {"speakers 112060", 2}}},
        {rm_Cer_1_b,
         {112174, 112175, 112176, 112177, 112178, 112179, 112181, 112180, 112187, 112182, 112183, 112186, 112184,
          112185, 112173},
         112173,
         with({{"continue_to", -4}, {"last_room", 1}, {"stage_num", 2}, {"offset_x", 3}, {"offset_y", 0}}),
         {},
         [] {
             // The speaker is again just the front of its queue, so a longer queue that starts
             // with 794 passes as well.
             return std::map<std::string, double>{
                 {"speaker 112198", CeresFront(RoomQueue(of(112198)[local_head_data]))},
                 {"radar_image", CeresNum(of(obj_ControlPanel)[radar_image])},
                 {"move_dist 112185", CeresNum(of(112185)[move_dist])},
                 {"path 112195", CeresNum(of(112195)[my_path])}};
         },
         {{"speaker 112198", 794}, {"radar_image", spr_Radar_E1M1b}, {"move_dist 112185", 22}, {"path 112195", pt_Cer_1_b}}},
        {rm_Cer_1_c,
         {112326, 112327, 112328, 112330, 112331, 112329, 112332, 112333, 112334, 112335, 112336, 112337, 112338,
          112339, 112340, 112341, 112343, 112342, 0},
         112325,
         with({{"continue_to", -4}, {"last_room", 0}, {"stage_num", 3}, {"offset_x", 0}, {"offset_y", 0}}),
         {},
         [] {
             // The saw's target goes through CeresFront, so an unwired saw shows as -100 instead
             // of reading from an empty vector.
             return std::map<std::string, double>{
                 {"speaker 112358", CeresFront(RoomQueue(of(112358)[local_head_data]))},
                 {"saw 112433", CeresFront(RoomQueue(of(112433)[target]))},
                 {"GUN_ON 112419", CeresNum(of(112419)[GUN_ON])}};
         },
         {{"speaker 112358", 793}, {"saw 112433", 112432}, {"GUN_ON 112419", 0}}},
        {rm_Cer_1_d,
         {112469, 112470, 112471, 112472, 112474, 112475, 112473, 112476, 112479, 112480, 112481, 112482, 112486,
          112485, 112489, 112487, 112488, 112490, 112491, 112492, 112494, 112495, 112496, 112497, 112468},
         112468,
         with({{"continue_to", -4}, {"last_room", 1}, {"stage_num", 3}, {"offset_x", 0}, {"offset_y", 0}}),
         {},
         [] {
             // "both lasers" adds two existence answers, so 2 needs both instances and a 1 means
             // that one of them is missing.
             return std::map<std::string, double>{
                 {"move_dir_plus 112492", CeresNum(of(112492)[move_dir_plus])},
                 {"move_speed 112494", CeresNum(of(112494)[move_speed])},
                 {"both lasers", CeresNum(instance_exists(112646)) + CeresNum(instance_exists(112647))},
                 {"secret_num 112507", CeresNum(of(112507)[secret_num])},
                 {"path 112621", CeresNum(of(112621)[my_path])}};
         },
         {{"move_dir_plus 112492", 0}, {"move_speed 112494", 0}, {"both lasers", 2}, {"secret_num 112507", 6},
          {"path 112621", pt_Cer_1_d}}},
    };
    std::vector<CeresRace> races(trials.size());
    std::vector<std::map<std::string, double>> extras(trials.size());
    CeresTour t;
    for (size_t i = 0; i < trials.size(); ++i) {
        CeresStop stop;
        stop.room = trials[i].room;
        stop.before = trials[i].before;
        // `i` is copied, since the loop variable has moved on when the step runs; everything else
        // is a local of the test that outlives the tour.
        stop.step = [&, i](int frame) {
            if (frame < 2) return false;
            // Race and extras are taken in the same frame, while the room's instances exist;
            // nothing after the tour touches the game again.
            races[i] = CeresReadRace();
            extras[i] = trials[i].extra();
            return true;
        };
        t.stops.push_back(stop);
    }
    // Must stop the test: for a room not visited the maps stay empty, and the at() lookups below
    // would throw.
    ASSERT_TRUE(Tour(t)) << console.substr(0, 3000);
    for (size_t i = 0; i < trials.size(); ++i) {
        std::string room = "room " + std::to_string(trials[i].room);
        EXPECT_EQ(races[i].chain, trials[i].chain) << room;
        EXPECT_EQ(races[i].lastTarget, trials[i].base) << room;
        EXPECT_EQ(races[i].firsts, 1) << room;
        EXPECT_EQ(races[i].lasts, 1) << room;
        EXPECT_EQ(races[i].firstIsFirst, 1) << room;
        EXPECT_EQ(races[i].lastIsLast, 1) << room;
        for (auto [name, value] : trials[i].values) EXPECT_NEAR(races[i].values.at(name), value, 1e-9) << room << " " << name;
        for (auto [name, value] : trials[i].expectedExtra) EXPECT_NEAR(extras[i].at(name), value, 1e-9) << room << " " << name;
    }
    // The four messages do not share one form, so they are written out rather than built from the
    // room names.
    for (const char* line : {"Starting level: rm_Cer_1_a\n", "Starting level: rm_Cer_1_b\n",
                             "Starting level Asteroids 1\n", "Starting level Ceres 1 d\n"})
        EXPECT_NE(console.find(line), std::string::npos) << line;
    CeresNoRuntimeError(console);
}

// Enters the same room three times in one run, with another defence level each time. The return to
// the title room between visits makes every entry a new one, and the level is set afresh before
// each, so no visit depends on the level left by the one before.
TEST_F(CeresRoomsOne, TheDefenceRoomsSpawnersTakeTheirKindFromTheDefenceLevel)
{
    using namespace kit;
    // Per defence level: spawn_limit and spawn_obj of the watcher spawner 111968, the melee spawner 111970
    // and a basic one 111972. Level 10 keeps the codes' own 2 pods.
    struct Level {
        double level;
        // Three pairs of spawn_limit and spawn_obj, in the order in which the step reads the
        // spawners. At level 8 spawner 111968 gives 3 and obj_Ai_New_Hunter, 111970 gives 3 and
        // obj_Ai_New_Melee, 111972 gives 3 and obj_Ai_New_Pod_Mk2.
        std::vector<double> expected;
    };
    std::vector<Level> levels = {
        {10, {2, obj_Ai_New_Pod, 2, obj_Ai_New_Pod, 2, obj_Ai_New_Pod}},
        {0, {1, obj_Ai_New_Watcher, 1, obj_Ai_New_Melee, 1, obj_Ai_New_Pod}},
        {8, {3, obj_Ai_New_Hunter, 3, obj_Ai_New_Melee, 3, obj_Ai_New_Pod_Mk2}},
    };
    std::vector<std::vector<double>> got(levels.size());
    CeresTour t;
    for (size_t i = 0; i < levels.size(); ++i) {
        CeresStop stop;
        stop.room = rm_Cer_12_g;
        double level = levels[i].level;
        // Set at the title room, so the level is already in place when the room's spawners are
        // created; writing it from the step would come after their codes have run.
        stop.before = [level] { of(obj_ControlPanel)[defend_level] = level; };
        stop.step = [&got, i](int frame) {
            if (frame < 2) return false;
            // The order of ids fixes the layout of the results; a change here needs the same
            // change in `expected`.
            for (int32_t spawner : {111968, 111970, 111972}) {
                got[i].push_back(CeresNum(of(spawner)[spawn_limit]));
                got[i].push_back(CeresNum(of(spawner)[spawn_obj]));
            }
            return true;
        };
        t.stops.push_back(stop);
    }
    ASSERT_TRUE(Tour(t)) << console.substr(0, 3000);
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(got[i], levels[i].expected) << "level " << levels[i].level;
    CeresNoRuntimeError(console);
}

// Switches on and passes the last gate alone, without flying the 17 gates before it.
TEST_F(CeresRoomsOne, TheThirdTrialsLastGateEndsTheRaceWithoutSignallingObjectZero)
{
    using namespace kit;
    // The last gate 112342 names 0 as its next gate: 0 is also the index of obj_Ai_New_Pod, of which no
    // instance lives here. Passing the gate switches the landing base on and points the arrow at 0; a queued
    // signal to 0 names no instance and is passed over; the stage plays on.
    double pods = -1, nextGate = -1, arrow = -1, room = -1, baseAlarm = -100;
    // A latch: the arrow is read and the signal sent once, at the end of the first frame in which
    // the gate reports the ship, however long player_passed stays 1.
    bool passed = false;
    CeresTour t;
    CeresStop stop;
    stop.room = rm_Cer_1_c;
    stop.step = [&](int frame) {
        // Frame 2 does the set-up. The counts are read before anything is changed, then the gate
        // is switched on and the ship put on it; answering false lets the following frames play
        // the contact out.
        if (frame == 2) {
            pods = CeresNum(instance_number(obj_Ai_New_Pod));
            nextGate = CeresNum(of(112342)[next_Gate]);
            of(112342)[gate_On] = 1;
            double gx = CeresNum(of(112342)[x]), gy = CeresNum(of(112342)[y]);
            WITH(obj_Player)
            {
                // The physics position is written rather than x and y, because for a physics
                // instance the simulation sets x and y from it.
                phy_position_x = gx;
                phy_position_y = gy;
            }
            return false;
        }
        if (!passed && frame > 2 && CeresNum(of(112342)[player_passed]) == 1) {
            passed = true;
            arrow = CeresNum(global.nearest_objective_id);
            baseAlarm = CeresNum(of(112325)[kit::vars::alarm][10]);
            // Uses the arrow's value at this moment, expected to be 0, so this is the signal to
            // object 0 that must do no harm.
            SignalAlarm(global.nearest_objective_id, 10, 1);
        }
        // Keeps the room running to frame 40, so that trouble caused by the signal has frames in
        // which to appear on the console or end the stage.
        if (frame < 40) return false;
        room = Room_CurrentIndex();
        return true;
    };
    t.stops.push_back(stop);
    ASSERT_TRUE(Tour(t)) << console.substr(0, 3000);
    EXPECT_EQ(pods, 0);
    EXPECT_EQ(nextGate, 0);
    // If the gate was not passed, `arrow` is still -1 and the check after this one fails too; this
    // line tells which of the two went wrong.
    EXPECT_TRUE(passed) << console.substr(0, 3000);
    EXPECT_EQ(arrow, 0);
    EXPECT_NE(console.find("Triggering base"), std::string::npos);
    EXPECT_EQ(room, rm_Cer_1_c);
    CeresNoRuntimeError(console);
}

namespace {

// Holds the ship at a point of the room (the physics position, its speed stopped).
void CeresHoldShip(double px, double py)
{
    using namespace kit;
    // Holds for one frame at a time: the step must call it at the end of every frame for as long
    // as the ship is to stay.
    WITH(obj_Player)
    {
        phy_position_x = px;
        phy_position_y = py;
        // Without this the ship would keep its momentum and drift off the point while the next
        // frame plays.
        phy_linear_velocity_x = 0;
        phy_linear_velocity_y = 0;
    }
}

} // namespace

// Shows that the lines depend on the order of touches: the same talking zone is touched twice,
// before and after the arming zone, and only the second touch may empty its queue.
TEST_F(CeresRoomsOne, TheOldPowerNodeRoomsEastGateLinesWaitUntilTheirArmingZoneIsTouched)
{
    using namespace kit;
    // The ship on the silent talking zone 109260, then on its arming zone 109259, then back on 109260.
    struct Moment {
        double texts, canTrigger;
    };
    std::vector<Moment> moments;
    // Appends one sample per call. The calls at frames 2, 7, 13 and 19 make moments 0 to 3, the
    // indexes used below.
    auto read = [&moments] {
        moments.push_back({CeresNum(ds_queue_size(of(109260)[local_text_data])), CeresNum(of(109260)[CAN_TRIGGER])});
    };
    CeresTour t;
    CeresStop stop;
    stop.room = rm_Cer_6_b_old;
    stop.step = [&](int frame) {
        if (frame < 2) return false;
        // Taken before the ship is moved for the first time, so moment 0 is the state the room's
        // codes leave.
        if (frame == 2) read();
        // Three holds of six frames each: 2 to 7 on the talking zone, 8 to 13 on the arming zone,
        // 14 to 19 back again. The step runs at the end of a frame, so a position set in frame 2
        // is first played in frame 3.
        if (frame < 8) CeresHoldShip(832, 1221);
        else if (frame < 14) CeresHoldShip(1058, 1343);
        else CeresHoldShip(832, 1221);
        // The radio panel the zone hands its lines to (the head-less run makes no HUD).
        if (frame == 2 && !instance_exists(obj_Hud_LiveComm).Int()) instance_create(0, 0, obj_Hud_LiveComm);
        // The last frame of each hold, when the game has played five frames with the ship put on
        // that zone.
        if (frame == 7 || frame == 13 || frame == 19) read();
        return frame >= 19;
    };
    t.stops.push_back(stop);
    ASSERT_TRUE(Tour(t)) << console.substr(0, 3000);
    // Guards the indexing below, as a wrong count would read past the end or compare the wrong
    // moments.
    ASSERT_EQ(moments.size(), 4u);
    // On entry and while the ship sits on the silent zone: two lines kept, the zone disarmed.
    for (int i : {0, 1}) {
        EXPECT_EQ(moments[size_t(i)].texts, 2) << i;
        EXPECT_EQ(moments[size_t(i)].canTrigger, 0) << i;
    }
    // The arming zone arms it; the next touch hands both lines over and disarms it again.
    EXPECT_EQ(moments[2].canTrigger, 1);
    // Still two lines: arming the zone hands nothing over by itself.
    EXPECT_EQ(moments[2].texts, 2);
    EXPECT_EQ(moments[3].texts, 0);
    EXPECT_EQ(moments[3].canTrigger, 0);
    CeresNoRuntimeError(console);
}

// Lets the game choose the rooms itself. The tour only jumps to the first stage; everything after
// that is the game's own answer to a won stage, recorded in t.rooms.
TEST_F(CeresRoomsOne, AWonFirstTrialStageLeadsToTheSecondAndItsWinToTheSuccessScreen)
{
    using namespace kit;
    // Each stage won by emptying the objective list once the stage has started: the first room's win goes
    // to its continue_to room and marks tutorial 0 done; the second, the last of the trial, to the success
    // screen.
    double tutorialAfterFirst = -1;
    // Counts the frames spent in the second stage, which has no stop of its own and hence no frame
    // count from the tour.
    int inSecond = 0;
    CeresTour t;
    // Ends the run if the success screen does not come up; the room list below then shows how far
    // it got.
    t.frameLimit = 1500;
    // Looks the controller up at each call, so the same lambda serves both stages.
    auto win = [] { ds_list_clear(of(global.objective_controller)[objective_monitor_list]); };
    // Needed because a stop's step runs only in that stop's room, while this hook sees every
    // frame. It answers true at the success screen, and that is what ends a good run.
    t.everyFrame = [&](int32_t room) {
        // The count rises only in this room, since && skips it elsewhere, and equals 2 once, so
        // the stage is won a single time.
        if (room == rm_Cer_1_b && ++inSecond == 2) {
            // Read before this stage is won, so the value shows the effect of the first win alone.
            tutorialAfterFirst = CeresNum(global.IM_TUT_LEVEL[0]);
            win();
        }
        return room == rm_Success;
    };
    CeresStop stop;
    stop.room = rm_Cer_1_a;
    // Starts the entry at 1, so that the 0 found in the second stage must have been written on the
    // way there.
    stop.before = [] { global.IM_TUT_LEVEL[0] = 1; };
    // Does not report the visit as over: answering true would make the tour send the game to the
    // title room, in place of the room the win leads to.
    stop.step = [&win](int frame) {
        if (frame == 2) win();
        return false;
    };
    t.stops.push_back(stop);
    // The answer is not checked: the one stop does not finish, so Tour returns false even when all
    // goes well. The list of rooms is the proof instead.
    Tour(t);
    // Keeps the three rooms of interest and drops others, such as the title room. t.rooms gains an
    // entry only when the room changes, so a stage entered twice with another room between would
    // appear twice and fail the comparison.
    std::vector<int32_t> trial;
    for (int32_t room : t.rooms)
        if (room == rm_Cer_1_a || room == rm_Cer_1_b || room == rm_Success) trial.push_back(room);
    EXPECT_EQ(trial, std::vector<int32_t>({rm_Cer_1_a, rm_Cer_1_b, rm_Success})) << console.substr(0, 3000);
    EXPECT_EQ(tutorialAfterFirst, 0);
    CeresNoRuntimeError(console);
}
