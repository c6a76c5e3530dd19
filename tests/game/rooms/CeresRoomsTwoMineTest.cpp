// The three layouts of the mine fuel run (rm_Cer_3_b, rm_Cer_3_bup, rm_Cer_3_b2) on the game's own file: the
// room codes' settings, the queues and fields their placed-instance codes wire, a drill ambush woken, the
// older layout's power source signalling an id that names no instance of its room, and the mine spawners
// that name missing defend points taking the nearest.
#include "tests/game/rooms/CeresRoomsTwoFixture.h"

#include <map>
#include <tuple>

namespace {

// Filled inside the frame callbacks, while the room's instances still live, and checked only after
// the game run has returned. The stops' lambdas hold it by reference, so the copies of a stop that
// the tour makes still write into this one object.
struct MineRead {
    ceres_two::Settings settings;
    // Keyed by instance id; the vectors keep the order of the game's own queue or list, and that
    // order is part of what is compared.
    std::map<int32_t, std::vector<double>> queues, lists;
    // Keyed by a short label plus the id, such as "pulse 114048". Checks that cover several fields
    // at once are stored as 1 or 0.
    std::map<std::string, double> values;
    std::map<std::string, std::string> texts;
};

// Must run while the room is live, because each queue is read from the instance itself. Reading an
// id again replaces its earlier entry.
void MineQueues(MineRead& r, std::vector<int32_t> ids)
{
    using namespace ceres_two;
    for (int32_t id : ids) r.queues[id] = TargetsOf(id);
}

// Walks the expected ids, so a queue that was read but not listed goes unchecked, while a listed
// id that was never read makes at() throw and ends the test. The vectors must agree in length and
// order.
void ExpectMineQueues(const MineRead& r, const std::map<int32_t, std::vector<double>>& expected)
{
    using namespace ceres_two;
    for (const auto& [id, ids] : expected) EXPECT_EQ(r.queues.at(id), ids) << id;
}

// Compares exactly, with no tolerance, so the expected doubles must be the very values that the
// game stores. A label that no callback wrote throws from at().
void ExpectMineValues(const MineRead& r, const std::map<std::string, double>& expected)
{
    using namespace ceres_two;
    for (const auto& [name, value] : expected) EXPECT_EQ(r.values.at(name), value) << name;
}

} // namespace

// One stop, three phases: the read callback records the state at entry, the act callback sets off
// a single trigger and waits, and the expectations run once the game has ended.
TEST_F(CeresRoomsTwo, TheMineFuelRunWiresItsPistonDoorDrillsAndSpawners)
{
    using namespace ceres_two;
    using namespace kit;
    MineRead r;
    Stop stop;
    stop.room = rm_Cer_3_b;
    stop.read = [&] {
        r.settings = ReadSettings();
        // The ids form chains that the checks below follow link by link, for example trigger
        // 114052 to drill 114042 to pulse trigger 114048 to spawner 114045.
        MineQueues(r, {113854, 113874, 113898, 113899, 113900, 114037, 114042, 114044, 114051, 114052, 113999, 114000,
                       114001, 114002, 114003, 114028, 114047, 114048});
        std::map<std::string, double>& v = r.values;
        v["face 113822"] = ReadField(113822, FACE_LEFT);
        v["face 114042"] = ReadField(114042, FACE_LEFT);
        v["face 114044"] = ReadField(114044, FACE_LEFT);
        v["primary 113860"] = ReadField(113860, primary_target);
        v["primary 113861"] = ReadField(113861, primary_target);
        v["on 113899"] = ReadField(113899, trigger_time_on);
        v["off 113899"] = ReadField(113899, trigger_time_off);
        v["dispenser 114035"] = ReadField(114035, AM_ON);
        v["crate 113984"] = ReadField(113984, crate_num);
        v["crate 114056"] = ReadField(114056, crate_num);
        // Each row is spawner, limit, first slot and object, folded into one flag: 113992 gives 1
        // only if its limit is 6, its slot 0 and its object 8. A spawner that is gone reads -12345
        // in every field and so gives 0.
        for (auto [spawner, limit, slot, object] : std::vector<std::tuple<int32_t, int, int, int>>{
                 {113989, 2, 2, 1}, {113990, 2, 4, 5}, {113992, 6, 0, 8}, {113996, 2, 0, 7}, {113998, 2, 8, 1},
                 {114027, 1, 4, 2}, {114045, 2, 2, 1}, {114046, 2, 10, 8}})
            v["spawner " + std::to_string(spawner)] = ReadField(spawner, spawn_limit) == limit &&
                                                      ReadField(spawner, start_slot) == slot && ReadField(spawner, spawn_obj) == object;
        v["burst 114046"] = ReadField(114046, SPAWN_BURST);
        v["burst 114045"] = ReadField(114045, SPAWN_BURST);
        // Read before any trigger is touched. Six of these start switched on; 114047 and 114048
        // start off, as they wait for the two drills.
        for (int32_t pulse : {113999, 114000, 114001, 114002, 114003, 114028, 114047, 114048})
            v["pulse " + std::to_string(pulse)] = ReadField(pulse, AM_ON);
        for (int32_t id : {113869, 113873, 114042, 114044}) r.texts["skin " + std::to_string(id)] = Value(of(id)[skin]).String();
        std::vector<std::string> lines = RoomQueueTexts(of(113904)[local_text_data]), heads = RoomQueueTexts(of(113904)[local_head_data]);
        // Pairs each line with the speaker at the same index, so the head queue must be at least
        // as long as the text queue.
        for (size_t i = 0; i < lines.size(); ++i) r.texts["line " + std::to_string(i)] = lines[i] + " / " + heads[i];
    };
    // The drill trigger at (1598, 1740) touched: its drill wakes the pulse trigger behind it one second later.
    stop.act = [&](int frame) {
        // Alarms count down by one a step and fire on reaching 0, so a count of 1 runs the
        // trigger's alarm event at the next countdown, without having to fly a ship into it.
        if (frame == 0) of(114052)[kit::vars::alarm][10] = 1;
        // 114047 hangs on the other drill, 114044, which nothing has touched. It is the control:
        // it must still be off when 114048 is on, which shows that the signal followed its own
        // queue only.
        if (frame == 45) {
            r.values["pulse 114048 woken"] = ReadField(114048, AM_ON);
            r.values["pulse 114047 woken"] = ReadField(114047, AM_ON);
        }
        // Returning false keeps the tour in this room for another frame; the count starts at 0, so
        // this stop lasts 46 act calls.
        return frame >= 45;
    };
    // An assertion that stops the test, since the maps would be incomplete after a broken tour and
    // the at() lookups below would throw instead of telling what went wrong.
    ASSERT_TRUE(Tour({stop})) << console.substr(0, 3000);

    EXPECT_NE(console.find("Starting level Ceres 3b\n"), std::string::npos);
    const Settings& s = r.settings;
    // Both vectors list the settings in the same order, so a new one has to be added at the same
    // place in each. The radar divisor must equal the literal 21.33333 exactly; 64/3 would not
    // match.
    EXPECT_EQ(std::vector<double>({s.stage, s.radarImage, s.radarDiv, s.offsetX, s.offsetY, s.victoryCheck, s.lastRoom,
                                   s.continueTo, s.velocityLimit, s.nearest}),
              std::vector<double>({2, 841, 21.33333, 7, -1, 1, 1, -4, 190, 113861}));
    EXPECT_EQ(s.tipFile, "obj_tip_Cer_7");
    // Order counts: 113854 signals 113900 before 113899, although its id is the higher one.
    // Several sources may share a target, as 113874, 113899 and 113900 all do with 113876.
    ExpectMineQueues(r, {{113854, {113900, 113899}}, {113874, {113876}}, {113898, {113905}}, {113899, {113876}},
                         {113900, {113876}}, {114037, {113898}}, {114042, {114048}}, {114044, {114047}},
                         {114051, {114044}}, {114052, {114042}}, {113999, {113989}}, {114000, {114027}},
                         {114001, {113996}}, {114002, {113992}}, {114003, {113998}}, {114028, {113990}},
                         {114047, {114046}}, {114048, {114045}}});
    std::map<std::string, double> values = {
        {"face 113822", 0}, {"face 114042", 1}, {"face 114044", 0}, {"primary 113860", 113858},
        {"primary 113861", 113858}, {"on 113899", 150}, {"off 113899", 60}, {"dispenser 114035", 1},
        {"crate 113984", 6}, {"crate 114056", 306}, {"burst 114046", 1}, {"burst 114045", 0},
        {"pulse 114047", 0}, {"pulse 114048", 0}, {"pulse 114048 woken", 1}, {"pulse 114047 woken", 0}};
    for (int32_t spawner : {113989, 113990, 113992, 113996, 113998, 114027, 114045, 114046})
        values["spawner " + std::to_string(spawner)] = 1;
    // The two pulse triggers of the drill ambush are left out here, because the table above
    // expects them at 0 on entry.
    for (int32_t pulse : {113999, 114000, 114001, 114002, 114003, 114028}) values["pulse " + std::to_string(pulse)] = 1;
    ExpectMineValues(r, values);
    std::map<std::string, std::string> texts = {
        {"skin 113869", "ceres_soil"}, {"skin 113873", "ice"}, {"skin 114042", "Ice1"}, {"skin 114044", "Deep2"},
        {"line 0", "This mine is ours, get out! / Zozov"},
        {"line 1", "This mine belongs to Earth and the UEA Navy / Zuvaz"}};
    // Compares the whole map, unlike the queue and value checks, so a third message line or an
    // unexpected skin entry fails as well.
    EXPECT_EQ(r.texts, texts);
    ExpectCeresRunClean(console);
}

TEST_F(CeresRoomsTwo, TheOlderMineLayoutsSetLessAndSignalPastIdsThatNameNothing)
{
    using namespace ceres_two;
    using namespace kit;
    // One object for each room. Both rooms are visited in a single game run, so the second is
    // entered with the persistent controllers as the first has left them.
    MineRead up, two;
    Stop widest;
    widest.room = rm_Cer_3_bup;
    widest.read = [&] {
        up.settings = ReadSettings();
        MineQueues(up, {114181, 114236, 114237, 114238, 114244, 114245, 114248, 114262, 114264, 114411});
        std::map<std::string, double>& v = up.values;
        // Stores the distance from the expected id, so 0 means a match: 114235 reading 114241
        // gives 114241 - 114241 = 0. Two spawners, 114236 and 114285, share the point 114240.
        for (auto [spawner, point] : std::vector<std::pair<int32_t, int32_t>>{
                 {114125, 114251}, {114235, 114241}, {114236, 114240}, {114249, 114250}, {114285, 114240}})
            v["point " + std::to_string(spawner)] = ReadField(spawner, defend_point) - point;
        v["type 114236"] = ReadField(114236, spawn_type);
        v["red 114237"] = ReadField(114237, AM_RED);
        v["red 114238"] = ReadField(114238, AM_RED);
        for (int32_t saw : {114246, 114247, 114272}) v["face " + std::to_string(saw)] = ReadField(saw, FACE_LEFT);
        v["face_dir 114410"] = ReadField(114410, face_dir);
        // An id of another room's instance names nothing here: it exists not, a with block over it runs no
        // time, and a write to it goes nowhere without an error.
        v["foreign exists"] = instance_exists(113874) ? 1 : 0;
        // Counts the passes of the with block; 0 shows that the id selected no instance at all.
        int runs = 0;
        WITH(113874) { ++runs; }
        v["foreign with"] = runs;
        of(113874)[AM_ON] = 1;
        v["foreign read"] = Value(of(113874)[AM_ON]).Real() == 1 ? 1 : 0;
        v["piston 114203"] = ReadField(114203, STATE);
    };
    // The power source whose only target is an inverter of the newer layout switches it on.
    widest.act = [&](int frame) {
        // Fires the source's alarm event at the next countdown. Its queue holds only 113874, the
        // same foreign id that was probed on entry.
        if (frame == 0) of(114264)[kit::vars::alarm][10] = 1;
        if (frame == 4) {
            up.values["piston 114203 after"] = ReadField(114203, STATE);
            // Measured after the firing: a size of 1 shows that sending a signal reads the target
            // without taking it out of the queue.
            up.values["queue after"] = double(TargetsOf(114264).size());
        }
        return frame >= 4;
    };
    Stop earlier;
    earlier.room = rm_Cer_3_b2;
    earlier.read = [&] {
        two.settings = ReadSettings();
        MineQueues(two, {114442, 114535, 114590, 114591, 114592, 114598, 114599, 114626, 114627});
        // Marker order matters, and it need not rise with the ids: 114595 starts with 114619 and
        // then 114618.
        for (int32_t point : {114594, 114595}) two.lists[point] = RoomList(of(point)[move_points]);
        std::map<std::string, double>& v = two.values;
        v["formation 114594"] = ReadField(114594, formation);
        v["formation 114595"] = ReadField(114595, formation);
        v["point 114422"] = ReadField(114422, defend_point);
        v["point 114589"] = ReadField(114589, defend_point);
        v["point 114590"] = ReadField(114590, defend_point);
        v["type 114590"] = ReadField(114590, spawn_type);
        v["type 114422"] = ReadField(114422, spawn_type);
        v["red 114591"] = ReadField(114591, AM_RED);
        v["red 114592"] = ReadField(114592, AM_RED);
        v["face 114581"] = ReadField(114581, FACE_LEFT);
        v["face 114600"] = ReadField(114600, FACE_LEFT);
        v["face_dir 114604"] = ReadField(114604, face_dir);
        v["primary 114532"] = ReadField(114532, primary_target);
    };
    // The widest layout goes first, straight from the title room, so its zero radar offsets cannot
    // be values left over from the other mine room.
    ASSERT_TRUE(Tour({widest, earlier})) << console.substr(0, 3000);

    // The widest layout: no particles, radar or tips of its own, and not the last room of its mission.
    const Settings& s = up.settings;
    EXPECT_EQ(std::vector<double>({s.stage, s.victoryCheck, s.lastRoom, s.continueTo, s.velocityLimit, s.nearest, s.offsetX, s.offsetY}),
              std::vector<double>({2, 1, 0, -4, 190, 114176, 0, 0}));
    // Piston 114203 belongs to 114411, which this test never fires. That makes it a fitting
    // witness that the signal from 114264 moved nothing.
    ExpectMineQueues(up, {{114181, {114410}}, {114236, {114095}}, {114237, {114095}}, {114238, {114095, 114260}},
                          {114244, {114243}}, {114245, {114243}}, {114248, {114247}}, {114262, {114261}},
                          {114264, {113874}}, {114411, {114203}}});
    ExpectMineValues(up, {{"point 114125", 0}, {"point 114235", 0}, {"point 114236", 0}, {"point 114249", 0},
                          {"point 114285", 0}, {"type 114236", obj_Miner_Pod}, {"red 114237", 1}, {"red 114238", 0},
                          {"face 114246", 0}, {"face 114247", 0}, {"face 114272", 0}, {"face_dir 114410", 270},
                          {"foreign exists", 0}, {"foreign with", 0}, {"foreign read", 0},
                          {"queue after", 1}});
    // The signal to the missing inverter goes nowhere: nothing else moves and the game runs on.
    EXPECT_EQ(up.values.at("piston 114203 after"), up.values.at("piston 114203"));

    // The earlier layout: its defend points' markers, and mine spawners guarding the defend point nearest
    // each of them in place of the ids that name nothing here.
    const Settings& t = two.settings;
    EXPECT_EQ(std::vector<double>({t.stage, t.victoryCheck, t.lastRoom, t.velocityLimit, t.nearest}),
              std::vector<double>({2, 1, 0, 190, 114532}));
    ExpectMineQueues(two, {{114442, {114494}}, {114535, {114604}}, {114590, {114449}}, {114591, {114449}},
                           {114592, {114449, 114474}}, {114598, {114597}}, {114599, {114597}},
                           {114626, {114578, 114577}}, {114627, {114559}}});
    EXPECT_EQ(two.lists.at(114594), std::vector<double>({114622, 114623, 114624, 114625}));
    EXPECT_EQ(two.lists.at(114595), std::vector<double>({114619, 114618, 114620, 114621}));
    ExpectMineValues(two, {{"formation 114594", 3}, {"formation 114595", 1}, {"point 114422", 114594},
                           {"point 114589", 114595}, {"point 114590", 114595}, {"type 114590", obj_Minipod},
                           {"type 114422", obj_Miner_Pod}, {"red 114591", 1}, {"red 114592", 0}, {"face 114581", 0},
                           {"face 114600", 0}, {"face_dir 114604", 270}, {"primary 114532", -4}});
    // Covers both rooms. It also confirms that the write to 113874 and the signal sent to it
    // logged none of the messages searched for, such as "does not exist".
    ExpectCeresRunClean(console);
}
