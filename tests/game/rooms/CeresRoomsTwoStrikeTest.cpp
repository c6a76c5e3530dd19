// The Ceres strike mission (rm_Cer_9_a) and the two layouts of the heavy-water mission (rm_Cer_3_a,
// rm_Cer_3a_old_ai) on the game's own file: the room codes' settings, the queues, lists and fields the
// placed-instance codes wire, and the strike mission's chain of armoured targets played through.
#include "tests/game/rooms/CeresRoomsTwoFixture.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// What the strike mission's network reads at entry, after the third target and after the last.
struct StrikeRead {
    // Taken on entry only. The states after the two shots go into separate maps, so that they
    // cannot overwrite the first reading.
    ceres_two::Settings settings;
    std::map<int32_t, std::vector<double>> queues;
    std::map<std::string, double> values;
    std::vector<std::string> texts, heads;
    // Ids in the mission's objective list. The test looks for members and does not check their
    // order or the length of the list.
    std::vector<double> objectives;
};

// Takes the same snapshot after each of the two shots, under the same labels, so the two maps can
// be set side by side. It reads live instances and therefore has to be called from a frame
// callback.
std::map<std::string, double> StrikeAfterShots()
{
    using namespace ceres_two;
    using namespace kit;
    std::map<std::string, double> v;
    v["door 113212"] = ReadField(113212, STATE);
    v["door 113213"] = ReadField(113213, STATE);
    v["door 113255"] = ReadField(113255, STATE);
    v["base AM_OBJ"] = ReadField(113264, AM_OBJ);
    v["spawn point"] = Value(of(obj_Objective_Controller)[spawn_Point]).Real();
    for (int32_t turret : {113224, 113225, 113226, 113227, 113228, 113229, 113230, 113231})
        v["turret " + std::to_string(turret)] = ReadField(turret, AM_ON);
    for (int32_t pulse : {113301, 113302, 113303}) v["pulse " + std::to_string(pulse)] = ReadField(pulse, AM_ON);
    return v;
}

} // namespace

// Reads the wiring at entry, then plays two links of it: target 113219 opens a pair of doors, and
// target 113220 shuts them again through inverter 113247 while it wakes the counter-attack.
TEST_F(CeresRoomsTwo, TheStrikeMissionWiresItsTargetsAndItsCounterAttack)
{
    using namespace ceres_two;
    using namespace kit;
    StrikeRead entry;
    std::map<std::string, double> afterThird, afterLast;
    Stop stop;
    stop.room = rm_Cer_9_a;
    stop.read = [&] {
        entry.settings = ReadSettings();
        for (int32_t id : {113217, 113218, 113219, 113220, 113223, 113232, 113234, 113235, 113247, 113304, 113301,
                           113302, 113303})
            entry.queues[id] = TargetsOf(id);
        for (int32_t trip : {113223, 113232, 113234, 113235}) entry.values["red " + std::to_string(trip)] = ReadField(trip, AM_RED);
        for (int32_t turret : {113224, 113225, 113226, 113227, 113228, 113229, 113230, 113231})
            entry.values["turret " + std::to_string(turret)] = ReadField(turret, AM_ON);
        for (int32_t pulse : {113301, 113302, 113303}) entry.values["pulse " + std::to_string(pulse)] = ReadField(pulse, AM_ON);
        // The slot is stored as its difference from the expected one, so that all three spawners
        // can share the expected value 0: 113285 with slot 4 gives 4 - 4 = 0. Limit and object are
        // kept as read.
        for (auto [spawner, slot] : std::vector<std::pair<int32_t, int>>{{113284, 2}, {113285, 4}, {113286, 0}}) {
            std::string name = std::to_string(spawner);
            entry.values["limit " + name] = ReadField(spawner, spawn_limit);
            entry.values["object " + name] = ReadField(spawner, spawn_obj);
            entry.values["slot " + name] = ReadField(spawner, start_slot) - slot;
        }
        entry.values["secondary_num"] = Value(of(obj_Player_Info)[secondary_num]).Real();
        // Read again in the later snapshots; it has to move from 113254 to 113246 once the last
        // target is down.
        entry.values["spawn point"] = Value(of(obj_Objective_Controller)[spawn_Point]).Real();
        entry.values["crate 113265"] = ReadField(113265, crate_num);
        entry.values["crate 113314"] = ReadField(113314, crate_num);
        entry.values["tip 113308"] = ReadField(113308, tip_num);
        entry.values["message 113262"] = ReadField(113262, target_obj);
        entry.values["message 113263"] = ReadField(113263, target_obj);
        entry.texts = RoomQueueTexts(of(113258)[local_text_data]);
        entry.heads = RoomQueueTexts(of(113258)[local_head_data]);
        entry.values["lines 113259"] = double(RoomQueueTexts(of(113259)[local_text_data]).size());
        // The value map holds numbers only, so the comparison of the file name is stored as 1 or
        // 0.
        entry.values["tut 113262"] = Value(of(113262)[tut_file]).String() == "im_tut_2_2_3";
        entry.values["tut 113263"] = Value(of(113263)[tut_file]).String() == "im_tut_2_2_4";
        entry.objectives = RoomList(of(global.objective_controller)[objective_monitor_list]);
    };
    // The third target shot down first, then the last: the same two doors open and shut again.
    stop.act = [&](int frame) {
        // Sets the damage on the target directly instead of shooting at it. The target's own code
        // still has to notice it and signal its queue, which is why the reading waits until frame
        // 6.
        if (frame == 0) of(113219)[my_damage] = 1000;
        if (frame == 6) afterThird = StrikeAfterShots();
        // One frame after the snapshot, so that nothing the last target does can show up in
        // afterThird. The third target goes first because the inverter has to find the doors open
        // for their shutting to be visible.
        if (frame == 7) of(113220)[my_damage] = 1000;
        // Leaves seven frames for signals that need more than one hop, such as 113220 to 113304 to
        // pulse trigger 113301.
        if (frame == 14) afterLast = StrikeAfterShots();
        return frame >= 14;
    };
    ASSERT_TRUE(Tour({stop})) << console.substr(0, 3000);

    EXPECT_NE(console.find("Starting level Ceres 2c\n"), std::string::npos);
    const Settings& s = entry.settings;
    // Keyed by name, so that a failure tells which setting is off. Tutorial level and time limit
    // are read as well, but this test does not compare them.
    std::map<std::string, double> settings = {
        {"stage", s.stage}, {"radar", s.radarImage}, {"div", s.radarDiv}, {"x", s.offsetX}, {"y", s.offsetY},
        {"victory", s.victoryCheck}, {"last", s.lastRoom}, {"continue", s.continueTo}, {"velocity", s.velocityLimit},
        {"nearest", s.nearest}, {"ship", s.ship}};
    // The divisor has nine decimals here, while the mine and heavy-water rooms use 21.33333. The
    // comparison is exact, so the two literals cannot be swapped.
    std::map<std::string, double> expectedSettings = {
        {"stage", 1}, {"radar", 850}, {"div", 21.333333333}, {"x", 6}, {"y", 0}, {"victory", 1}, {"last", 1},
        {"continue", -4}, {"velocity", 190}, {"nearest", 113217}, {"ship", 1}};
    for (auto [name, value] : expectedSettings) EXPECT_EQ(settings.at(name), value) << name;
    EXPECT_EQ(s.tipFile, "obj_tip_Cer_3");

    // 113220 signals fifteen instances in this order: the inverter first, then the home base, door
    // 113255 and the eight turrets in swapped pairs (113225 before 113224), then the timer 113304
    // and the rest. The timer in turn reaches the three pulse triggers, each with one spawner of
    // its own.
    std::map<int32_t, std::vector<double>> queues = {
        {113217, {113214, 113215}},
        {113218, {113216}},
        {113219, {113212, 113213}},
        {113220, {113247, 113264, 113255, 113225, 113224, 113227, 113226, 113229, 113228, 113231, 113230, 113304,
                  113221, 113246, 113258}},
        {113223, {113222}},
        {113232, {113233}},
        {113234, {113236}},
        {113235, {113236}},
        {113247, {113212, 113213}},
        {113304, {113303, 113301, 113302, 113308}},
        {113301, {113284}},
        {113302, {113285}},
        {113303, {113286}}};
    for (const auto& [id, ids] : queues) EXPECT_EQ(entry.queues.at(id), ids) << id;

    std::map<std::string, double> values = {
        {"red 113223", 0}, {"red 113232", 0}, {"red 113234", 1}, {"red 113235", 0}, {"secondary_num", 1},
        {"spawn point", 113254}, {"crate 113265", 304}, {"crate 113314", 4}, {"tip 113308", 1},
        {"message 113262", 113245}, {"message 113263", 113289}, {"tut 113262", 1}, {"tut 113263", 1},
        {"lines 113259", 1}};
    // Turrets and pulse triggers must all be off on entry; otherwise their state after the last
    // target would prove nothing.
    for (int32_t turret : {113224, 113225, 113226, 113227, 113228, 113229, 113230, 113231})
        values["turret " + std::to_string(turret)] = 0;
    for (int32_t pulse : {113301, 113302, 113303}) values["pulse " + std::to_string(pulse)] = 0;
    for (int32_t spawner : {113284, 113285, 113286}) {
        values["limit " + std::to_string(spawner)] = 2;
        values["object " + std::to_string(spawner)] = obj_Ai_New_Pod;
        // This is the difference stored above, not slot number 0.
        values["slot " + std::to_string(spawner)] = 0;
    }
    for (auto [name, value] : values) EXPECT_EQ(entry.values.at(name), value) << name;
    EXPECT_EQ(entry.texts, std::vector<std::string>({"Enough of this! Ceres is ours, leave or be destroyed.",
                                                     "Zuvaz! We're under fire!", "Return fire and get back to base!"}));
    // Parallel to the texts: the head at index 1, Vexa, speaks the line at index 1, "Zuvaz! We're
    // under fire!".
    EXPECT_EQ(entry.heads, std::vector<std::string>({"Zozov", "Vexa", "Zuvaz"}));
    // The four targets by their Create events, the home base by its code.
    for (double id : {113217, 113218, 113219, 113220, 113264})
        EXPECT_NE(std::find(entry.objectives.begin(), entry.objectives.end(), id), entry.objectives.end()) << id;

    // The third target opens its two doors; nothing else moves yet.
    EXPECT_EQ(afterThird.at("door 113212"), 1);
    EXPECT_EQ(afterThird.at("door 113213"), 1);
    // One turret and one pulse trigger stand for their groups here; after the last target each
    // member is checked.
    EXPECT_EQ(afterThird.at("turret 113224"), 0);
    EXPECT_EQ(afterThird.at("pulse 113301"), 0);
    // The last target: the inverter shuts the same doors, the turrets and the pulse triggers wake, the
    // home base becomes an objective to land on, and the respawn point moves down.
    EXPECT_EQ(afterLast.at("door 113212"), 0);
    // These doors read 1 in the earlier snapshot and 0 now. The last target does not list them
    // itself, so the change has to come through 113247.
    EXPECT_EQ(afterLast.at("door 113213"), 0);
    // Listed directly in the last target's queue, with no inverter between, so the same signal
    // opens this door while it shuts the other two.
    EXPECT_EQ(afterLast.at("door 113255"), 1);
    EXPECT_EQ(afterLast.at("base AM_OBJ"), 1);
    EXPECT_EQ(afterLast.at("spawn point"), 113246);
    for (int32_t turret : {113224, 113225, 113226, 113227, 113228, 113229, 113230, 113231})
        EXPECT_EQ(afterLast.at("turret " + std::to_string(turret)), 1) << turret;
    // These are two hops away from the last target, by way of 113304, and must have woken by frame
    // 14.
    for (int32_t pulse : {113301, 113302, 113303}) EXPECT_EQ(afterLast.at("pulse " + std::to_string(pulse)), 1) << pulse;
    ExpectCeresRunClean(console);
}

namespace {

// The values both heavy-water layouts share, read by id and variable.
struct HeavyWaterRead {
    // Each layout gets its own object, although the controllers that the settings come from
    // persist from one room to the next.
    ceres_two::Settings settings;
    std::map<int32_t, std::vector<double>> queues, lists;
    std::map<std::string, double> values;
    std::vector<std::string> texts;
};

// To be called from a read callback, while the instances exist; the checks later look the queues
// up by id.
void HeavyWaterQueues(HeavyWaterRead& r, std::vector<int32_t> ids)
{
    using namespace ceres_two;
    for (int32_t id : ids) r.queues[id] = TargetsOf(id);
}

} // namespace

// Visits both layouts in one run, the newer first. That order is part of the test, as the older
// room is expected to keep the tips file that the newer one has set.
TEST_F(CeresRoomsTwo, TheHeavyWaterLayoutsSetTheirTutorialLevelMachineryAndEnemies)
{
    using namespace ceres_two;
    using namespace kit;
    HeavyWaterRead now, old;
    Stop newer;
    newer.room = rm_Cer_3_a;
    newer.read = [&] {
        now.settings = ReadSettings();
        HeavyWaterQueues(now, {113432, 113439, 113442, 113443, 113522, 113523, 113533, 113534, 113535, 113536});
        std::map<std::string, double>& v = now.values;
        v["primary 113325"] = ReadField(113325, primary_target);
        v["primary 113379"] = ReadField(113379, primary_target);
        v["marker 113446"] = ReadField(113446, primary);
        v["on 113442"] = ReadField(113442, trigger_time_on);
        v["off 113442"] = ReadField(113442, trigger_time_off);
        v["on 113443"] = ReadField(113443, trigger_time_on);
        v["off 113443"] = ReadField(113443, trigger_time_off);
        v["spin 113404"] = ReadField(113404, spin_speed);
        v["spin 113405"] = ReadField(113405, spin_speed);
        v["delete 113429"] = ReadField(113429, CAN_DELETE);
        v["delete 113433"] = ReadField(113433, CAN_DELETE);
        v["player 113522"] = ReadField(113522, PLAYER_TRIGGER);
        v["player 113523"] = ReadField(113523, PLAYER_TRIGGER);
        // Folds limit, slot and object into one flag for each spawner: 113530 gives 1 only with
        // limit 1, slot 8 and object 7. A 0 in the failure output does not tell which field
        // differed.
        for (auto [spawner, limit, slot, object] :
             std::vector<std::tuple<int32_t, int, int, int>>{{113529, 2, 6, 0}, {113530, 1, 8, 7}, {113531, 1, 2, 0}, {113532, 1, 0, 0}}) {
            v["spawner " + std::to_string(spawner)] = ReadField(spawner, spawn_limit) == limit && ReadField(spawner, start_slot) == slot &&
                                                     ReadField(spawner, spawn_obj) == object;
        }
        for (int32_t pulse : {113533, 113534, 113535, 113536}) v["pulse " + std::to_string(pulse)] = ReadField(pulse, AM_ON);
        for (int32_t area : {113543, 113546, 113558}) v["watch " + std::to_string(area)] = ReadField(area, WATCH_PRIORITY);
        // Read straight from the instance, without the existence check that ReadField makes.
        for (int32_t building : {113454, 113467, 113470})
            v["depth " + std::to_string(building)] = Value(of(building)[depth]).Real();
        v["crate 113525"] = ReadField(113525, crate_num);
        v["crate 113561"] = ReadField(113561, crate_num);
        v["ship 113563"] = ReadField(113563, ship_num);
        now.texts = RoomQueueTexts(of(113390)[local_text_data]);
    };
    Stop older;
    older.room = rm_Cer_3a_old_ai;
    older.read = [&] {
        old.settings = ReadSettings();
        HeavyWaterQueues(old, {113694, 113701, 113713, 113714, 113798, 113799});
        // Lists may share markers: the three of 113689 are also the last three of the seven that
        // 113607 holds.
        for (int32_t point : {113572, 113607, 113689}) old.lists[point] = RoomList(of(point)[move_points]);
        std::map<std::string, double>& v = old.values;
        v["primary 113580"] = ReadField(113580, primary_target);
        v["primary 113637"] = ReadField(113637, primary_target);
        v["marker 113717"] = ReadField(113717, primary);
        v["on 113713"] = ReadField(113713, trigger_time_on);
        v["off 113713"] = ReadField(113713, trigger_time_off);
        v["formation 113572"] = ReadField(113572, formation);
        v["formation 113607"] = ReadField(113607, formation);
        v["formation 113689"] = ReadField(113689, formation);
        v["player 113798"] = ReadField(113798, PLAYER_TRIGGER);
        // The limit is spawn_Limit with a capital L here, a different variable from the
        // spawn_limit of the newer layout's spawners. These enemies are also described by a defend
        // point and a type instead of a slot and an object number.
        for (auto [spawner, point, limit] :
             std::vector<std::tuple<int32_t, int32_t, int>>{{113800, 113572, 4}, {113801, 113607, 2}, {113802, 113607, 2}, {113803, 113607, 2}}) {
            v["spawner " + std::to_string(spawner)] = ReadField(spawner, defend_point) == point && ReadField(spawner, spawn_Limit) == limit &&
                                                     ReadField(spawner, spawn_type) == obj_Minipod;
        }
        // The two differ on entry: 113800 starts on, while 113802 waits for the signal of door
        // trigger 113798.
        v["start 113802"] = ReadField(113802, START_ON);
        v["start 113800"] = ReadField(113800, START_ON);
        v["rate 113803"] = ReadField(113803, spawn_rate);
        v["rate 113801"] = ReadField(113801, spawn_rate);
        v["spin 113664"] = ReadField(113664, spin_speed);
        v["spin 113663"] = ReadField(113663, spin_speed);
        v["depth 113744"] = Value(of(113744)[depth]).Real();
        v["crate 113806"] = ReadField(113806, crate_num);
    };
    // The AI door trigger fired: it opens its doors and wakes the mine spawner that waited.
    older.act = [&](int frame) {
        // Sets the alarm to fire at the next countdown, in place of an AI ship reaching the
        // trigger. Only 113798 lists spawner 113802; its neighbour 113799 has the same two doors
        // and nothing more.
        if (frame == 0) of(113798)[kit::vars::alarm][10] = 1;
        // Read four frames later, under a label of its own, so that the entry value 0 is still
        // there to compare with.
        if (frame == 4) old.values["start 113802 after"] = ReadField(113802, START_ON);
        return frame >= 4;
    };
    // Swapping the two stops would break the tips file check on the older layout, which relies on
    // what the newer room has left behind.
    ASSERT_TRUE(Tour({newer, older})) << console.substr(0, 3000);

    // The newer layout: a tutorial level with its tips, the nearest canister to the fixed point first.
    const Settings& s = now.settings;
    // The nearest objective is 113379. The other canister, 113325, is the one that marker 113446
    // names, and both canisters have 113376 as their primary target.
    EXPECT_EQ(std::vector<double>({s.stage, s.radarImage, s.radarDiv, s.offsetX, s.offsetY, s.victoryCheck, s.lastRoom,
                                   s.continueTo, s.velocityLimit, s.nearest, s.tutLevel, s.tutLevelNum}),
              std::vector<double>({1, 837, 21.33333, 0, 0, 1, 1, -4, 190, 113379, 1, 2}));
    EXPECT_EQ(s.tipFile, "obj_tip_Cer_4");
    // Signals can reach one target by two ways: 113432 names 113395 directly, and also gets there
    // through 113442 and then 113439.
    std::map<int32_t, std::vector<double>> queues = {
        {113432, {113442, 113392, 113395}}, {113439, {113395}}, {113442, {113392, 113439}}, {113443, {113393}},
        {113522, {113413, 113412}}, {113523, {113413, 113412}}, {113533, {113529}}, {113534, {113530}},
        {113535, {113531}}, {113536, {113532}}};
    for (const auto& [id, ids] : queues) EXPECT_EQ(now.queues.at(id), ids) << id;
    std::map<std::string, double> values = {
        {"primary 113325", 113376}, {"primary 113379", 113376}, {"marker 113446", 113325}, {"on 113442", 90},
        {"off 113442", 90}, {"on 113443", 90}, {"off 113443", 90}, {"spin 113404", -1}, {"spin 113405", 1},
        {"delete 113429", 0}, {"delete 113433", 0}, {"player 113522", 0}, {"player 113523", 0},
        {"spawner 113529", 1}, {"spawner 113530", 1}, {"spawner 113531", 1}, {"spawner 113532", 1},
        {"pulse 113533", 1}, {"pulse 113534", 1}, {"pulse 113535", 1}, {"pulse 113536", 1}, {"watch 113543", 1},
        {"watch 113546", 1}, {"watch 113558", 1}, {"depth 113454", 2990}, {"depth 113467", 2990},
        {"depth 113470", 2990}, {"crate 113525", 305}, {"crate 113561", 5}, {"ship 113563", 6}};
    for (auto [name, value] : values) EXPECT_EQ(now.values.at(name), value) << name;
    EXPECT_EQ(now.texts, std::vector<std::string>({"Is that the Hermione?", "Yeah, last of the Iliad-class cruisers.",
                                                   "I think I see rust. How is that possible?"}));

    // The older layout: the same set-up without its tips (the tips file of the room before stays), the
    // other canister nearest, and the older enemies.
    const Settings& o = old.settings;
    // Leaves out the radar divisor, the offsets and continue_to, which are compared for the newer
    // layout only.
    EXPECT_EQ(std::vector<double>({o.stage, o.radarImage, o.victoryCheck, o.lastRoom, o.velocityLimit, o.nearest,
                                   o.tutLevel, o.tutLevelNum}),
              std::vector<double>({1, 837, 1, 1, 190, 113637, 1, 2}));
    EXPECT_EQ(o.tipFile, "obj_tip_Cer_4");
    // 113798 names its two doors before the waiting spawner, and the comparison holds it to that
    // order.
    std::map<int32_t, std::vector<double>> oldQueues = {
        {113694, {113701}}, {113701, {113654}}, {113713, {113651, 113701}}, {113714, {113652}},
        {113798, {113672, 113671, 113802}}, {113799, {113672, 113671}}};
    for (const auto& [id, ids] : oldQueues) EXPECT_EQ(old.queues.at(id), ids) << id;
    EXPECT_EQ(old.lists.at(113572), std::vector<double>({113705, 113706, 113707}));
    EXPECT_EQ(old.lists.at(113607), std::vector<double>({113704, 113703, 113702, 113797, 113710, 113708, 113709}));
    EXPECT_EQ(old.lists.at(113689), std::vector<double>({113710, 113708, 113709}));
    // Timings and directions differ from the newer layout: 60 on and 60 off instead of 90. "start
    // 113802" at 0 and "start 113802 after" at 1 together show that the trigger woke the spawner.
    std::map<std::string, double> oldValues = {
        {"primary 113580", 113633}, {"primary 113637", 113633}, {"marker 113717", 113580}, {"on 113713", 60},
        {"off 113713", 60}, {"formation 113572", 1}, {"formation 113607", 2}, {"formation 113689", 1},
        {"player 113798", 0}, {"spawner 113800", 1}, {"spawner 113801", 1}, {"spawner 113802", 1},
        {"spawner 113803", 1}, {"start 113802", 0}, {"start 113800", 1}, {"rate 113803", 180}, {"rate 113801", 60},
        {"spin 113664", 1}, {"spin 113663", -1}, {"depth 113744", 2990}, {"crate 113806", 5},
        {"start 113802 after", 1}};
    for (auto [name, value] : oldValues) EXPECT_EQ(old.values.at(name), value) << name;
    // The console holds the output of the whole run, so one call covers both layouts and the
    // change of room between them.
    ExpectCeresRunClean(console);
}
