// The observation-network assault (rm_Cer_11_a), the defence missions (rm_Cer_11_b, rm_Cer_5_d), the marine
// escort (rm_Cer_5_a) and the core assault (rm_Cer_10_a) on the game's own file: the room codes' settings,
// the wiring of their placed-instance codes, the spawners and boarding timers set by the campaign's defence
// level, crates that share a number, the core and its machines placed inside the frame (those that stand,
// on its walls), the core's shields over it, and the core reactor's inverter played through.
#include "tests/game/rooms/CeresRoomsTwoFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// Walks the game through two tours of rooms and compares what each room left behind with fixed
// expectations. Each stop may prepare the campaign state, then copies fields of placed instances,
// addressed by their ids, into a DefenceRead, and may play a few frames and store more readings.
// The checks run after the whole tour has returned, so they work on these copies and not on live
// instances. Helpers fill and compare the records, and the capital ship's room shares one reader
// between its two visits. State carried from stop to stop is part of what is tested, so the order
// of the stops matters.
struct DefenceRead {
    ceres_two::Settings settings;
    // Both maps are keyed by placed id. The queues hold target ids in the order they were read,
    // and that order is compared; the lists hold other sequences, sorted first where the game
    // shuffles them.
    std::map<int32_t, std::vector<double>> queues, lists;
    // Readings under a free label such as "way 115054". The label typed in the reader and the one
    // in the expectation must match letter for letter, since they are joined by nothing else.
    std::map<std::string, double> values;
    // Spawner texts are compared by position. The misplaced list collects a text for each failed
    // placement check, so an empty list is the passing result.
    std::vector<std::string> texts, spawners, misplaced;
    std::vector<double> objectives;
};

void DefenceQueues(DefenceRead& r, std::vector<int32_t> ids)
{
    using namespace ceres_two;
    for (int32_t id : ids) r.queues[id] = TargetsOf(id);
}

// Uses at(), so an expected id that was never read throws instead of comparing equal to an empty
// queue. A new expectation therefore needs its id in the matching DefenceQueues call as well. Ids
// that were read but are not in the expected map are not compared.
void ExpectDefenceQueues(const DefenceRead& r, const std::map<int32_t, std::vector<double>>& expected)
{
    using namespace ceres_two;
    for (const auto& [id, ids] : expected) EXPECT_EQ(r.queues.at(id), ids) << id;
}

// Same lookup rule as for the queues: a label missing from the readings throws. The comparison is
// exact, which suits the whole numbers stored here, flags, ids and packed pairs alike.
void ExpectDefenceValues(const DefenceRead& r, const std::map<std::string, double>& expected)
{
    using namespace ceres_two;
    for (const auto& [name, value] : expected) EXPECT_EQ(r.values.at(name), value) << name;
}

bool OnObjectiveList(const DefenceRead& r, double id)
{
    using namespace ceres_two;
    return std::find(r.objectives.begin(), r.objectives.end(), id) != r.objectives.end();
}

// A spawner's limit, enemy and shield as one text ("2 7 1"), with its first formation slot.
std::string SpawnerOf(int32_t spawner)
{
    using namespace ceres_two;
    using namespace kit;
    // For example "1 8 0 @0" is a limit of 1, enemy 8, no shield and formation slot 0. The int
    // casts drop any fraction, so the texts carry no decimals.
    return std::to_string(int(ReadField(spawner, spawn_limit))) + " " + std::to_string(int(ReadField(spawner, spawn_obj))) + " " +
           std::to_string(int(ReadField(spawner, POD_SHIELD))) + " @" + std::to_string(int(ReadField(spawner, start_slot)));
}

// Appends in the order given, so the expected texts follow the order of the ids at the call, not
// the order of the formation slots.
void ReadDefenceSpawners(DefenceRead& r, std::vector<int32_t> spawners)
{
    using namespace ceres_two;
    for (int32_t spawner : spawners) r.spawners.push_back(SpawnerOf(spawner));
}

// Called from a stop's before step, since the spawners and timers take their numbers from this
// level when the room is set up; changing it in the read step would come too late for them.
void DefenceLevel(double level)
{
    using namespace ceres_two;
    using namespace kit;
    of(obj_ControlPanel)[defend_level] = level;
}

// Reads everything checked about rm_Cer_11_b. The two visits differ only in what their before
// steps set, so a difference between the two records comes from the campaign state and not from a
// different way of reading.
void ReadCapitalShipDefence(DefenceRead& r)
{
    using namespace ceres_two;
    using namespace kit;
    r.settings = ReadSettings();
    DefenceQueues(r, {115066, 115067, 115177, 115168, 115169, 115191, 115192, 115193, 115194, 115200});
    for (int32_t launcher : {115054, 115055, 115056}) {
        std::vector<double> ids = RoomList(of(launcher)[target_id]);
        std::sort(ids.begin(), ids.end()); // each shot shuffles the list
        r.lists[launcher] = ids;
        std::string name = std::to_string(launcher);
        r.values["objective " + name] = ReadField(launcher, AM_OBJ);
        r.values["on " + name] = ReadField(launcher, IS_ON);
        // Packs a point into one number so that one label covers both coordinates: (2092, 1900)
        // becomes 20921900. The pair stays unambiguous while y lies between 0 and 9999.
        r.values["way " + name] = ReadField(launcher, way_x) * 10000 + ReadField(launcher, way_y);
    }
    for (int32_t point : {115161, 115162, 115163, 115164, 115165, 115166, 115167}) {
        std::string name = std::to_string(point);
        r.values["control " + name] = ReadField(point, control_point);
        r.values["attack " + name] = ReadField(point, attack_x) * 10000 + ReadField(point, attack_y);
    }
    for (int32_t crate : {115178, 115179, 115234}) {
        r.values["crate " + std::to_string(crate)] = ReadField(crate, crate_num);
        r.values["unique " + std::to_string(crate)] = ReadField(crate, UNIQUE);
    }
    r.values["delete 115235"] = ReadField(115235, CAN_DELETE);
    r.values["ship 115236"] = ReadField(115236, ship_num);
    ReadDefenceSpawners(r, {115188, 115189, 115190, 115195, 115199});
    r.objectives = RoomList(of(global.objective_controller)[objective_monitor_list]);
}

} // namespace

TEST_F(CeresRoomsTwo, TheObservationAssaultAndTheCapitalShipDefenceWireTheirRooms)
{
    using namespace ceres_two;
    using namespace kit;
    // The first and third records are of the same room, rm_Cer_11_b, at defence level 0 and at
    // level 12; the second is of rm_Cer_11_a, visited between them.
    DefenceRead low, net, odd;
    Stop defenceLow;
    defenceLow.room = rm_Cer_11_b;
    defenceLow.before = [] { DefenceLevel(0); };
    defenceLow.read = [&] { ReadCapitalShipDefence(low); };
    Stop assault;
    assault.room = rm_Cer_11_a;
    assault.before = [] { of(obj_ControlPanel)[resource_found][7] = 1; }; // crate 7 found before
    assault.read = [&] {
        net.settings = ReadSettings();
        DefenceQueues(net, {114763, 114764, 114868, 114941, 114824, 114836, 114813, 114827, 114814, 114817, 114815,
                            114816, 114819, 114818, 114927, 114933, 114929, 114930, 114932, 114931, 114947, 114953,
                            114949, 114950});
        std::map<std::string, double>& v = net.values;
        v["power 114764"] = ReadField(114764, HAS_POWER);
        v["power 114763"] = ReadField(114763, HAS_POWER);
        v["dispenser 114770"] = ReadField(114770, AM_ON);
        for (int32_t post : {114836, 114837, 114838}) v["post " + std::to_string(post)] = ReadField(post, AM_OBJ);
        for (int32_t pulse : {114927, 114933, 114929, 114930, 114932, 114931, 114947, 114953})
            v["pulse " + std::to_string(pulse)] = ReadField(pulse, AM_ON);
        v["burst 114952"] = ReadField(114952, SPAWN_BURST);
        v["face 114949"] = ReadField(114949, FACE_LEFT);
        v["crate 114840"] = ReadField(114840, crate_num);
        v["crate 114957"] = ReadField(114957, crate_num);
        v["crate 114858"] = ReadField(114858, crate_num);
        // The skin goes in first and the touch points after it, in objective list order. The
        // expected texts depend on that sequence.
        net.texts.push_back(Value(of(114949)[skin]).String());
        ReadDefenceSpawners(net, {114869, 114870, 114871, 114876, 114877, 114900, 114946, 114952});
        net.objectives = RoomList(of(global.objective_controller)[objective_monitor_list]);
        // Only touch objectives are turned into texts. The posts on the same list are checked by
        // id instead, and the size of the list shows that nothing else has joined.
        for (double o : net.objectives)
            if (Value(of(o)[object_index]).Real() == obj_Objective_Touch)
                net.texts.push_back("touch " + Value(of(o)[x]).Text() + "," + Value(of(o)[y]).Text());
    };
    // The off trigger at (1344, 1632) touched: its inverter makes the spawn point at (2182, 1759) the
    // respawn point.
    assault.act = [&](int frame) {
        // Setting alarm 9 to 1 makes it run out on the next countdown, which starts the inverter
        // without moving a player onto the trigger. The link from trigger 114813 to inverter
        // 114827 is therefore covered by the queue check, and only the inverter's own effect is
        // played.
        if (frame == 0) of(114827)[kit::vars::alarm][9] = 1;
        // Leaves a few frames for the alarm to fire, then stores the respawn point in the same map
        // as the earlier readings. It must end up as 114628, the single target in the inverter's
        // queue.
        if (frame == 4) net.values["respawn"] = Value(of(obj_Objective_Controller)[spawn_Point]).Real();
        return frame >= 4;
    };
    Stop defenceOdd;
    defenceOdd.room = rm_Cer_11_b;
    defenceOdd.before = [] {
        // Level 12 lies outside the range the room handles, so the spawners must fall back to one
        // pod of enemy 0 each.
        DefenceLevel(12);
        // Crate 115178 carries number 9, so this marks it as found before the room is entered.
        // Unlike the crates numbered 7 in the observation network, it is expected to be there all
        // the same.
        of(obj_ControlPanel)[resource_found][9] = 1;
    };
    defenceOdd.read = [&] { ReadCapitalShipDefence(odd); };
    // An assertion and not an expectation: if the tour fails, the records may be partly empty and
    // the lookups below would throw. The start of the console log is printed to show where the run
    // stopped.
    ASSERT_TRUE(Tour({defenceLow, assault, defenceOdd})) << console.substr(0, 3000);

    // The capital ship's defence: the launchers aimed at their hit points, every hit point passing its
    // damage to the ship, and the spawners at defence level 0.
    EXPECT_NE(console.find("Starting level Ceres 11b\n"), std::string::npos);
    const Settings& s = low.settings;
    // The settings are compared as one row, so a mismatch prints all of them together. The order
    // of the fields on the left must match the numbers on the right.
    EXPECT_EQ(std::vector<double>({s.stage, s.radarImage, s.radarDiv, s.victoryCheck, s.lastRoom, s.continueTo, s.velocityLimit}),
              std::vector<double>({2, 855, 21.33333, 1, 1, -4, 190}));
    // The last five entries give each spawner its own trigger, 115191 to 115188 and so on up to
    // 115200 to 115199. These are the same five spawners whose texts are checked further down.
    ExpectDefenceQueues(low, {{115066, {115057}}, {115067, {115058}}, {115177, {115173}},
                              {115168, {115048, 115047, 115169}}, {115169, {115046}}, {115191, {115188}},
                              {115192, {115189}}, {115193, {115190}}, {115194, {115195}}, {115200, {115199}}});
    // Written in ascending order because the reader sorted the lists. Between them the three
    // launchers cover the seven hit points: 115054 and 115055 share three of them, while 115161
    // and 115166 belong to 115056 alone.
    EXPECT_EQ(low.lists.at(115054), std::vector<double>({115162, 115163, 115164, 115165, 115167}));
    EXPECT_EQ(low.lists.at(115055), std::vector<double>({115162, 115163, 115165}));
    EXPECT_EQ(low.lists.at(115056), std::vector<double>({115161, 115166}));
    std::map<std::string, double> ship = {
        {"way 115054", 2092 * 10000 + 1900}, {"way 115055", 2538 * 10000 + 1322}, {"way 115056", 3096 * 10000 + 688},
        {"attack 115161", 2096 * 10000 + 672}, {"attack 115162", 1584 * 10000 + 928}, {"attack 115163", 1776 * 10000 + 896},
        {"attack 115164", 1280 * 10000 + 1040}, {"attack 115165", 1392 * 10000 + 976},
        {"attack 115166", 2096 * 10000 + 576}, {"attack 115167", 1472 * 10000 + 928}, {"crate 115178", 9},
        {"crate 115179", 8}, {"crate 115234", 309}, {"unique 115178", 0}, {"unique 115179", 0}, {"unique 115234", 0},
        {"delete 115235", 0}, {"ship 115236", 10}};
    for (int32_t launcher : {115054, 115055, 115056}) {
        ship["objective " + std::to_string(launcher)] = 1;
        ship["on " + std::to_string(launcher)] = 1;
        EXPECT_TRUE(OnObjectiveList(low, launcher)) << launcher;
    }
    // All seven hit points name the same control point, 115160, which is how damage to any one of
    // them reaches the one ship.
    for (int32_t point : {115161, 115162, 115163, 115164, 115165, 115166, 115167}) ship["control " + std::to_string(point)] = 115160;
    ExpectDefenceValues(low, ship);
    // At level 0 three of the five spawners send a special enemy, 8, 7 and 2, and the other two
    // send enemy 0. The slots go up in steps of two, so no two spawners start at the same place.
    EXPECT_EQ(low.spawners, std::vector<std::string>({"1 8 0 @0", "1 0 0 @2", "1 7 0 @4", "1 0 0 @6", "1 2 0 @8"}));
    // Outside the defence levels every spawner sends one pod; the crates are there although found.
    EXPECT_EQ(odd.spawners, std::vector<std::string>({"1 0 0 @0", "1 0 0 @2", "1 0 0 @4", "1 0 0 @6", "1 0 0 @8"}));
    EXPECT_EQ(odd.values.at("crate 115178"), 9);

    // The observation network: its posts on the objective list, the timers and power wired, the crates of
    // the shared number gone because one of them was found, and the respawn point moved.
    EXPECT_NE(console.find("Starting level Ceres 11a\n"), std::string::npos);
    const Settings& a = net.settings;
    EXPECT_EQ(std::vector<double>({a.stage, a.radarImage, a.radarDiv, a.offsetX, a.offsetY, a.victoryCheck, a.lastRoom,
                                   a.velocityLimit}),
              std::vector<double>({1, 847, 21.33333, 0, 0, 1, 1, 190}));
    EXPECT_EQ(a.tipFile, "obj_tip_Cer_6");
    // Several entries form chains and can be followed by id: 114950 signals 114949, which signals
    // 114953, which drives spawner 114952. Likewise 114941 reaches 114931 and 114947, and through
    // them spawners 114900 and 114946.
    ExpectDefenceQueues(net, {{114763, {114820}}, {114764, {114868}}, {114868, {114822}},
                              {114941, {114824, 114931, 114947}}, {114824, {114768}}, {114836, {114829}},
                              {114813, {114827}}, {114827, {114628}}, {114814, {114750, 114817}}, {114817, {114749}},
                              {114815, {114816, 114753, 114754}}, {114816, {114751, 114752}},
                              {114819, {114767, 114818}}, {114818, {114766}}, {114927, {114869}}, {114933, {114870}},
                              {114929, {114871}}, {114930, {114876}}, {114932, {114877}}, {114931, {114900}},
                              {114947, {114946}}, {114953, {114952}}, {114949, {114953}}, {114950, {114949}}});
    // The three pulse triggers expected off, 114931, 114947 and 114953, are the ones that stand in
    // another instance's queue above and so wait for a signal. The five expected on appear in no
    // queue read here. The value -12345 is what reading the two crates that are gone gives, while
    // 114858, with number 307, is still in place.
    ExpectDefenceValues(net, {{"power 114764", 0}, {"power 114763", 1}, {"dispenser 114770", 1}, {"post 114836", 1},
                              {"post 114837", 1}, {"post 114838", 1}, {"pulse 114927", 1}, {"pulse 114933", 1},
                              {"pulse 114929", 1}, {"pulse 114930", 1}, {"pulse 114932", 1}, {"pulse 114931", 0},
                              {"pulse 114947", 0}, {"pulse 114953", 0}, {"burst 114952", 1}, {"face 114949", 0},
                              {"crate 114840", -12345}, {"crate 114957", -12345}, {"crate 114858", 307},
                              {"respawn", 114628}});
    for (double post : {114836, 114837, 114838}) EXPECT_TRUE(OnObjectiveList(net, post)) << post;
    // Beside the posts, the two touch points the room places join the list by themselves.
    EXPECT_EQ(net.texts, std::vector<std::string>({"Stone1", "touch 2336,800", "touch 1536,832"}));
    // Three posts and two touch points make five.
    EXPECT_EQ(net.objectives.size(), 5u);
    EXPECT_EQ(net.spawners, std::vector<std::string>({"2 0 0 @0", "2 0 0 @8", "1 5 0 @2", "1 2 0 @4", "2 8 0 @10",
                                                   "2 7 0 @12", "2 0 0 @6", "2 0 0 @0"}));
    ExpectCeresRunClean(console);
}

TEST_F(CeresRoomsTwo, TheEscortBoardingAndCoreRoomsFollowTheDefenceLevel)
{
    using namespace ceres_two;
    using namespace kit;
    // One record per room, visited in this order. The escort stop sets no defence level; the
    // boarding stop sets 0 and the core stop sets 5.
    DefenceRead escort, boarding, core;
    Stop escortStop;
    escortStop.room = rm_Cer_5_a;
    escortStop.read = [&] {
        escort.settings = ReadSettings();
        DefenceQueues(escort, {118746, 118774, 118795, 118919, 119002, 119011, 119012, 119038, 119220, 119221, 119229,
                               119235, 119264, 119265, 119270});
        std::map<std::string, double>& v = escort.values;
        v["apc"] = ReadField(118771, AM_OBJ);
        v["continue 118795"] = ReadField(118795, APC_CONTINUE);
        v["once 118919"] = ReadField(118919, TRIGGER_ONCE);
        v["red 119011"] = ReadField(119011, AM_RED);
        v["red 119012"] = ReadField(119012, AM_RED);
        v["speed 118990"] = ReadField(118990, my_speed);
        v["ticktock 119038"] = ReadField(119038, AM_ON);
        v["on 119039"] = ReadField(119039, trigger_time_on);
        v["on 119040"] = ReadField(119040, trigger_time_on);
        v["player 119264"] = ReadField(119264, PLAYER_TRIGGER);
        v["player 119265"] = ReadField(119265, PLAYER_TRIGGER);
        v["lever 119261"] = ReadField(119261, START_ON);
        v["closed 119035"] = ReadField(119035, START_CLOSED);
        v["crate 119051"] = ReadField(119051, crate_num);
        v["ship 119269"] = ReadField(119269, ship_num);
        v["pulse 119156"] = ReadField(119156, AM_ON);
        v["pulse 119180"] = ReadField(119180, AM_ON);
        v["burst 119224"] = ReadField(119224, SPAWN_BURST);
        v["time"] = escort.settings.timeLimit;
        escort.texts = RoomQueueTexts(of(118780)[local_text_data]);
        // Portraits run parallel to the spoken lines: entry i of this list goes with entry i of
        // the texts, so both need the same length and order.
        escort.lists[118780] = RoomQueue(of(118780)[local_head_data]);
        ReadDefenceSpawners(escort, {119155, 119157, 119158, 119159, 119172, 119173, 119224, 119231});
        escort.objectives = RoomList(of(global.objective_controller)[objective_monitor_list]);
    };
    Stop boardingStop;
    boardingStop.room = rm_Cer_5_d;
    boardingStop.before = [] { DefenceLevel(0); };
    boardingStop.read = [&] {
        boarding.settings = ReadSettings();
        DefenceQueues(boarding, {119369, 119374, 119412, 119413, 119415, 119383, 119449, 119445, 119453});
        std::map<std::string, double>& v = boarding.values;
        for (int32_t timed : {119369, 119370, 119371, 119372, 119373, 119374, 119375, 119412, 119413}) {
            std::string name = std::to_string(timed);
            v["time " + name] = ReadField(timed, trigger_time);
            // Folds three flags into one reading that is 1 only when the timer starts on, may be
            // triggered on and fires once. A 0 here tells that at least one of them differs, not
            // which.
            v["armed " + name] = ReadField(timed, START_ON) == 1 && ReadField(timed, CAN_TRIGGER_ON) == 1 && ReadField(timed, TRIGGER_ONCE) == 1;
        }
        for (int32_t pod : {119356, 119357, 119358, 119359, 119360, 119361, 119362, 119408, 119409}) {
            std::string name = std::to_string(pod);
            v["pod " + name] = ReadField(pod, AM_OBJ);
            v["mirror " + name] = Value(of(pod)[image_xscale]).Real();
            // Ids have six digits, so the factor is a million here instead of the ten thousand
            // used for coordinates. Start 119366 and target 119363 give 119366119363, which a
            // double still holds exactly.
            v["dock " + name] = ReadField(pod, dock_start_point) * 1000000 + ReadField(pod, dock_target);
        }
        for (int32_t ticktock : {119445, 119446, 119448, 119449}) v["on " + std::to_string(ticktock)] = ReadField(ticktock, trigger_time_on);
        // The last digit is the UNIQUE flag and the rest is the crate number: 200 means crate 20
        // and not unique, 3200 means crate 320 and not unique.
        v["crate 119531"] = ReadField(119531, crate_num) * 10 + ReadField(119531, UNIQUE);
        v["crate 119669"] = ReadField(119669, crate_num) * 10 + ReadField(119669, UNIQUE);
        v["ship 119670"] = ReadField(119670, ship_num);
        ReadDefenceSpawners(boarding, {119620, 119621, 119622, 119624, 119630});
        boarding.objectives = RoomList(of(global.objective_controller)[objective_monitor_list]);
    };
    Stop coreStop;
    coreStop.room = rm_Cer_10_a;
    coreStop.before = [] { DefenceLevel(5); };
    coreStop.read = [&] {
        core.settings = ReadSettings();
        DefenceQueues(core, {119671, 119672, 119680, 119681, 119684, 119685, 119841, 119842, 119932, 119933, 119934,
                             119935, 119942, 119943, 119944, 119945});
        std::map<std::string, double>& v = core.values;
        // Stores the difference between the flag and its expected state, so each turret should
        // read 0 whether it is meant to be on or off. The two outer turrets, 119792 and 119798,
        // are the ones expected off.
        for (auto [turret, on] : std::vector<std::pair<int32_t, int>>{
                 {119792, 0}, {119793, 1}, {119795, 1}, {119796, 1}, {119797, 1}, {119798, 0}})
            v["turret " + std::to_string(turret)] = ReadField(turret, AM_ON) - on;
        v["dispensers"] = ReadField(119680, AM_ON) + ReadField(119681, AM_ON);
        v["reactor 119684"] = ReadField(119684, AM_OBJ);
        v["power 119685"] = ReadField(119685, HAS_POWER);
        v["spin"] = ReadField(119799, spin_speed) + ReadField(119846, spin_speed);
        // Crate 21 and crate 321 with both UNIQUE flags 0 give 21321; a flag that is set would add
        // one to the sum.
        v["crates"] = ReadField(119849, crate_num) * 1000 + ReadField(119971, crate_num) + ReadField(119849, UNIQUE) + ReadField(119971, UNIQUE);
        core.texts.push_back(Value(of(119678)[skin]).String() + " " + Value(of(119679)[skin]).String());
        ReadDefenceSpawners(core, {119936, 119937, 119940, 119941});
        core.objectives = RoomList(of(global.objective_controller)[objective_monitor_list]);
        // The core is looked up by its object, not by a placed id, so it may be absent. In that
        // case the position reads -1, which no point in the room can give. The coordinates are
        // rounded before packing because a fraction of x would spill into the digits of y.
        Value central = instance_find(obj_Central_Core, 0);
        v["core"] = instance_exists(central).Int() ? std::round(Value(of(central)[x]).Real()) * 10000 + std::round(Value(of(central)[y]).Real()) : -1;
        // Needs the objective list copied a few lines earlier; moved above that copy, it would
        // search an empty list and read 0.
        v["core listed"] = instance_exists(central).Int() && OnObjectiveList(core, Value(of(central)[id]).Real());
        // The designed machines stand inside the frame, none left in its corner.
        for (int32_t placed : {119671, 119672, 119673, 119674, 119675, 119676, 119680, 119681, 119682, 119683, 119684,
                               119685, 119792, 119793, 119795, 119796, 119797, 119798, 119814, 119815, 119816, 119817,
                               119818, 119819, 119932, 119933, 119936, 119937, 119940, 119941}) {
            double px = Value(of(Value(placed))[x]).Real(), py = Value(of(Value(placed))[y]).Real();
            // The edges themselves count as inside. A machine still at (0, 0) fails on both axes
            // and is listed by its id.
            if (px < 64 || px > 3008 || py < 64 || py > 3520) core.misplaced.push_back(std::to_string(placed));
        }
        // The machines that stand on the ground stand on a wall, their feet (this far under the origin)
        // neither in the air nor sunk in it: the reactors, dispensers, generator, turrets, vaults and crates.
        for (auto [placed, feet] : std::vector<std::pair<int32_t, double>>{
                 {119671, 0}, {119672, 0}, {119684, 0}, {119680, 1}, {119681, 0}, {119685, 1}, {119792, 15},
                 {119793, 15}, {119795, 15}, {119796, 15}, {119797, 15}, {119798, 15}, {119932, 64}, {119933, 64},
                 {119849, 15}, {119971, 15}}) {
            // y grows downwards, so adding the feet distance moves from the origin to the sole. A
            // turret with 15 is probed at y + 19, where there must be a wall, and at y + 11, where
            // there must be none. That lets the feet be a few pixels off the surface in either
            // direction.
            double px = Value(of(Value(placed))[x]).Real(), py = Value(of(Value(placed))[y]).Real() + feet;
            bool under = collision_point(px, py + 4, obj_Blockout_Col_Parent, false, true) != noone;
            bool sunk = collision_point(px, py - 4, obj_Blockout_Col_Parent, false, true) != noone;
            // A wall at the upper probe is reported as sunk whatever the lower probe finds; "in
            // the air" is left for machines with no wall at either one.
            if (!under || sunk) core.misplaced.push_back(std::to_string(placed) + (sunk ? " sunk" : " in the air"));
        }
    };
    // The left core reactor fed: its inverter, signalled off, switches its five targets on.
    coreStop.act = [&](int frame) {
        // Starts inverter 119934, the one in the queue of reactor 119671, through its alarm.
        // Feeding the reactor itself is not played, so that link rests on the queue check.
        if (frame == 0) of(119934)[kit::vars::alarm][9] = 1;
        // By frame 5 the alarm has run out and its effects can be read. Both sides are read in the
        // same frame, which shows that the signal reached the left one and did not spill over to
        // the right.
        if (frame == 5) {
            std::map<std::string, double>& v = core.values;
            v["door 119673"] = ReadField(119673, STATE);
            v["door 119674"] = ReadField(119674, STATE);
            for (int32_t emitter : {119814, 119815, 119816, 119817, 119818, 119819})
                v["emitter " + std::to_string(emitter)] = ReadField(emitter, AM_ON);
            v["pulse 119944"] = ReadField(119944, AM_ON);
            v["pulse 119945"] = ReadField(119945, AM_ON);
            // The shields stand over the core: its right side still shielded, its left bare.
            v["shield right"] = collision_point(1664 + 40, 1408, obj_Turret_Shield, true, true) != noone;
            // The two probes lie 40 pixels to either side of the core's centre at (1664, 1408).
            // They test the shield shapes themselves, where the emitter flags only tell which
            // emitters are on.
            v["shield left"] = collision_point(1664 - 40, 1408, obj_Turret_Shield, true, true) != noone;
        }
        return frame >= 5;
    };
    // The order is needed by the checks below: the boarding room is expected to show the escort's
    // tip file, and the core room the radar image 845 of the boarding room.
    ASSERT_TRUE(Tour({escortStop, boardingStop, coreStop})) << console.substr(0, 3000);

    // The escort: its radar, tips and race allowance; queued ids in statement order, the first generator's
    // target placed later in the room; the blue trip; the talking trigger's lines and portraits.
    EXPECT_NE(console.find("Starting level Ceres 4a\n"), std::string::npos);
    // The log names this level 4a although the room is rm_Cer_5_a, so the text searched for just
    // above cannot be derived from the room's name.
    const Settings& e = escort.settings;
    EXPECT_EQ(std::vector<double>({e.stage, e.radarImage, e.radarDiv, e.offsetX, e.offsetY, e.victoryCheck, e.lastRoom,
                                   e.velocityLimit}),
              std::vector<double>({1, 844, 21.33333, 7, -1, 1, 1, 190}));
    EXPECT_EQ(e.tipFile, "obj_tip_Cer_16");
    // Order within a queue counts: 119002 lists 119222 before 119034. Triggers 119011 and 119012
    // share the target 119010 and differ in their AM_RED flag, checked below.
    ExpectDefenceQueues(escort, {{118746, {118783}}, {118774, {118776, 118852}}, {118795, {119252}},
                                 {118919, {118920, 119253}}, {119002, {119222, 119034, 119156}}, {119011, {119010}},
                                 {119012, {119010}}, {119038, {118965, 119006, 119007, 118967}}, {119220, {119038}},
                                 {119221, {119037}}, {119229, {119223, 119270}}, {119235, {119226}},
                                 {119264, {119039, 119040, 118966, 118968}}, {119265, {119039, 119040, 118966, 118968}},
                                 {119270, {119182}}});
    ExpectDefenceValues(escort, {{"apc", 1}, {"continue 118795", 1}, {"once 118919", 1}, {"red 119011", 1},
                                 {"red 119012", 0}, {"speed 118990", 4}, {"ticktock 119038", 0}, {"on 119039", 60},
                                 {"on 119040", 50}, {"player 119264", 0}, {"player 119265", 0}, {"lever 119261", 1},
                                 {"closed 119035", 1}, {"crate 119051", 19}, {"ship 119269", 9}, {"pulse 119156", 0},
                                 {"pulse 119180", 1}, {"burst 119224", 1}, {"time", 7000}});
    EXPECT_EQ(escort.texts, std::vector<std::string>({"Vexa, we've reached a guard post.", "It has an energy barrier.",
                                                      "Can you find a way to disable it?",
                                                      "There must be a power source around somewhere."}));
    EXPECT_EQ(escort.lists.at(118780), std::vector<double>({spr_Head_Marine, spr_Head_Marine, spr_Head_Marine, spr_Head_Vexa}));
    // Repeats the check with plain numbers, which also pins the sprite constants: a renumbered
    // sprite would pass the line above and fail here.
    EXPECT_EQ(escort.lists.at(118780), std::vector<double>({799, 799, 799, 792}));
    // The last two spawners both start at slot 14. The first of them, 119224, is also the one read
    // as a burst spawner.
    EXPECT_EQ(escort.spawners, std::vector<std::string>({"4 1 1 @0", "2 0 1 @12", "2 2 0 @10", "2 8 1 @8", "2 5 1 @6",
                                                         "2 0 1 @4", "2 1 0 @14", "2 1 0 @14"}));
    EXPECT_TRUE(OnObjectiveList(escort, 118771));

    // The boarding defence at level 0: each timer twenty times its argument, the fixed one 65; the pods
    // objectives docking where their codes say; the spawners at level 0.
    EXPECT_NE(console.find("Starting level Ceres 5d\n"), std::string::npos);
    const Settings& b = boarding.settings;
    EXPECT_EQ(std::vector<double>({b.stage, b.radarImage, b.radarDiv, b.offsetX, b.offsetY, b.victoryCheck, b.lastRoom,
                                   b.velocityLimit, b.timeLimit}),
              std::vector<double>({1, 845, 21.33333, 0, 0, 1, 1, 190, 7000}));
    EXPECT_EQ(b.tipFile, "obj_tip_Cer_16"); // the escort's, as this room names none
    ExpectDefenceQueues(boarding, {{119369, {119356, 119383}}, {119374, {119389, 119361}}, {119412, {119414, 119408}},
                                   {119413, {119415, 119409}}, {119415, {119409}}, {119383, {119376}},
                                   {119449, {119437, 119447}}, {119445, {119442, 119439}}, {119453, {119435}}});
    // With the factor of twenty, the 80 of 119370 comes from an argument of 4 and the 160 of
    // 119413 from 8. The 65 of 119374 is the fixed one and does not follow the factor.
    std::map<std::string, double> times = {{"time 119369", 10}, {"time 119370", 80}, {"time 119371", 20},
                                           {"time 119372", 60}, {"time 119373", 120}, {"time 119374", 65},
                                           {"time 119375", 40}, {"time 119412", 140}, {"time 119413", 160},
                                           {"on 119445", 60}, {"on 119446", 90}, {"on 119448", 90}, {"on 119449", 60},
                                           {"crate 119531", 200}, {"crate 119669", 3200}, {"ship 119670", 15}};
    for (int32_t timed : {119369, 119370, 119371, 119372, 119373, 119374, 119375, 119412, 119413})
        times["armed " + std::to_string(timed)] = 1;
    // Each row is pod, dock start, dock target and horizontal scale. There are three docks, and
    // the scale goes with the dock: the pods for 119368 and 119365 are mirrored with -1, the
    // others keep 1.
    for (auto [pod, start, dock, mirror] : std::vector<std::tuple<int32_t, double, double, double>>{
             {119356, 119366, 119363, 1}, {119357, 119366, 119363, 1}, {119358, 119367, 119364, 1},
             {119359, 119368, 119365, -1}, {119360, 119367, 119364, 1}, {119361, 119368, 119365, -1},
             {119362, 119368, 119365, -1}, {119408, 119366, 119363, 1}, {119409, 119368, 119365, -1}}) {
        std::string name = std::to_string(pod);
        times["pod " + name] = 1;
        times["mirror " + name] = mirror;
        times["dock " + name] = start * 1000000 + dock;
        EXPECT_TRUE(OnObjectiveList(boarding, pod)) << pod;
    }
    ExpectDefenceValues(boarding, times);
    EXPECT_EQ(boarding.spawners, std::vector<std::string>({"1 0 0 @2", "1 0 0 @4", "1 8 0 @6", "1 7 0 @0", "1 0 0 @8"}));

    // The core at level 5: no radar of its own (the boarding room's stays), the turret groups and
    // dispensers, the spawners with shields; the reactor's inverter opens its door, drops its three
    // shields and stops its pulse trigger, and leaves the other side alone.
    EXPECT_NE(console.find("Starting level Ceres 10a\n"), std::string::npos);
    const Settings& c = core.settings;
    EXPECT_EQ(std::vector<double>({c.stage, c.radarImage, c.radarDiv, c.offsetX, c.offsetY, c.victoryCheck, c.lastRoom,
                                   c.velocityLimit, c.timeLimit}),
              std::vector<double>({1, 845, 21.33333, 0, 0, 1, 1, 190, 7000}));
    // The two sides mirror each other: 119671 signals 119934 and 119672 signals 119935, each with
    // a door, three emitters and a pulse trigger. Pulse 119944 drives spawner 119940, so stopping
    // it also cuts off that spawner's signal.
    ExpectDefenceQueues(core, {{119671, {119934}}, {119672, {119935}}, {119680, {119792, 119793, 119795}},
                               {119681, {119796, 119797, 119798}}, {119684, {119682}}, {119685, {119683}},
                               {119841, {119840, 119842}}, {119842, {119839}}, {119932, {119781}}, {119933, {119782}},
                               {119934, {119673, 119814, 119815, 119816, 119944}},
                               {119935, {119674, 119817, 119818, 119819, 119945}}, {119942, {119937}},
                               {119943, {119936}}, {119944, {119940}}, {119945, {119941}}});
    // Read after the left inverter has fired: its door is at 1 with its emitters and pulse at 0,
    // while the right side shows the opposite in each place. The spin of -8 is the sum of two
    // speeds.
    std::map<std::string, double> coreValues = {
        {"dispensers", 2}, {"reactor 119684", 0}, {"power 119685", 0}, {"spin", -8}, {"crates", 21321},
        {"door 119673", 1}, {"door 119674", 0}, {"emitter 119814", 0}, {"emitter 119815", 0}, {"emitter 119816", 0},
        {"emitter 119817", 1}, {"emitter 119818", 1}, {"emitter 119819", 1}, {"pulse 119944", 0}, {"pulse 119945", 1},
        {"core", 1664 * 10000 + 1408}, {"core listed", 1}, {"shield right", 1}, {"shield left", 0}};
    for (int32_t turret : {119792, 119793, 119795, 119796, 119797, 119798}) coreValues["turret " + std::to_string(turret)] = 0;
    ExpectDefenceValues(core, coreValues);
    EXPECT_EQ(core.texts, std::vector<std::string>({"miner_boss miner_boss"}));
    // At level 5 each of the four spawners sends two shielded pods, where the level 0 rooms above
    // expect one pod without a shield.
    EXPECT_EQ(core.spawners, std::vector<std::string>({"2 2 1 @6", "2 7 1 @4", "2 8 1 @0", "2 0 1 @2"}));
    EXPECT_TRUE(core.misplaced.empty()) << ::testing::PrintToString(core.misplaced);
    ExpectCeresRunClean(console);
}
