// The Phobos rooms and the Ceres gun-trial rooms on the game's own file: the signal networks the placed
// instances' codes wire (ids given and links looked up), the start states and looks they set, and a clock's
// signal passing through an inverter to its piston within one alarm pass.
#include "tests/game/rooms/EarlyRoomsFixture.h"

using namespace kit;
using namespace early_rooms;

namespace {

using Queues = std::map<double, std::vector<double>>;

// Copies the target queue of each owner into plain vectors, which stay readable after the room is
// left. The owners must belong to the current room, so each room's list is read during its own
// visit.
Queues ReadTargets(const std::vector<double>& owners)
{
    Queues out;
    for (double owner : owners) out[owner] = RoomQueue(of(Value(owner))[target]);
    return out;
}

} // namespace

class SignalRooms : public GameHarness {};

// The start states are checked inside the callback while the instances live; the links, sweeps and
// room values are copied out and compared after the run.
TEST_F(SignalRooms, ThePhobosRoomsWireEyesInvertersClocksAndPowerUnitsOverTheirStartStates)
{
    Queues a, b;
    std::map<double, std::string> sweeps;
    std::vector<double> pointsB;
    double arrow = -100, stage = -1, last = -1, time = -1;
    // Each entry names an instance, one of its variables and the value wanted. The table stays
    // open to additions because the loops below append the long runs of equal settings.
    std::vector<Expect> settingsA = {
        TRIAL_EXPECT(100988, FACE_LEFT, 0), TRIAL_EXPECT(101021, my_speed, 3), TRIAL_EXPECT(101006, secret_num, 34),
        TRIAL_EXPECT(100985, spin_speed, -2), TRIAL_EXPECT(101017, TRIGGERS_OFF, 0), TRIAL_EXPECT(100969, TRIGGERS_OFF, 1)};
    // Several of these are also targets in the network below: 100993 and 100995, for example,
    // start off here and are linked from 100969 there, so state and link are both covered.
    for (double t : {100989, 100992, 100993, 100995, 100996, 100997, 101013, 101014, 101063, 101064, 101091, 101124, 101125,
                     100990, 100991, 100994, 101046, 101065, 101066, 101113, 101114})
        settingsA.push_back(TRIAL_EXPECT(t, AM_ON, 0));
    for (double d : {101007, 101008, 100981, 101030, 101116, 101088, 101089, 100968, 100998, 101020, 101033})
        settingsA.push_back(TRIAL_EXPECT(d, START_CLOSED, 0));
    // Receivers named without code keep their objects' defaults.
    for (double d : {100982, 101032, 101043}) settingsA.push_back(TRIAL_EXPECT(d, START_CLOSED, 1));
    // The two defend_point values are instance ids; 101422, the point of 101396, is the instance
    // whose move points are read further down.
    const std::vector<Expect> settingsB = {
        TRIAL_EXPECT(101365, CAN_DROP, 0), TRIAL_EXPECT(101423, AM_OBJ, 1), TRIAL_EXPECT(101423, CAN_DROP, 1),
        TRIAL_EXPECT(101369, START_ON, 0), TRIAL_EXPECT(101369, defend_point, 101373), TRIAL_EXPECT(101396, START_ON, 1),
        TRIAL_EXPECT(101396, defend_point, 101422), TRIAL_EXPECT(101344, START_CLOSED, 0),
        TRIAL_EXPECT(101355, START_CLOSED, 0), TRIAL_EXPECT(101402, secret_num, 35), TRIAL_EXPECT(101404, AM_ON, 1),
        TRIAL_EXPECT(101384, START_CLOSED, 1)};
    Tour tour;
    tour.rooms = {rm_Pho_1_a, rm_Pho_1_b};
    tour.read = [&](int32_t room, int) {
        if (room == rm_Pho_1_a) {
            ExpectSettings(settingsA, "rm_Pho_1_a");
            // This list must hold every owner of the expected table below, since the comparison
            // looks each one up with at(), which throws on an owner that was not read.
            a = ReadTargets({100972, 100999, 101016, 100969, 100973, 100974, 100975, 100979, 100980, 101009, 101010, 101011,
                             101017, 101031, 101087, 101036, 101052, 101057, 101061, 101062, 101072, 101090, 101104, 101117,
                             101100, 101101, 101102, 101103});
            for (double eye : {100969, 100973, 100975, 101017, 101087}) sweeps[eye] = Value(of(Value(eye))[sweep_anim]).Text();
            arrow = Value(global.nearest_objective_id).Real();
            stage = Value(of(obj_ControlPanel)[stage_num]).Real();
            time = Value(of(obj_Objective_Controller)[time_Limit]).Real();
        } else {
            ExpectSettings(settingsB, "rm_Pho_1_b");
            b = ReadTargets({101366, 101416, 101368, 101386, 101387, 101356, 101357, 101358, 101359, 101360, 101388, 101421,
                             101424, 101425, 101426, 101417, 101418, 101419, 101420});
            // The points are a list and not a queue, hence the other reader; order and repeats
            // both count in the comparison.
            pointsB = RoomList(of(101422)[move_points]);
            last = Value(of(global.objective_controller)[last_room]).Real();
        }
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    ASSERT_EQ(tour.visited.size(), 2u) << console.substr(0, 3000);

    // Owners can themselves be targets, so signals run in chains: 100972 reaches 100968 directly
    // and again by way of 101017 and 101036. Several owners may also share a receiver, as 101009
    // and 101010 both lead to 101072, which leads on to 100981.
    const Queues expectedA = {
        {100972, {100968, 101017}}, {100999, {100982}}, {101016, {101032}},
        {100969, {100993, 100995, 101052}}, {100973, {101046, 100992, 100991}}, {100974, {100996, 101125, 101057}},
        {100975, {101057, 100997, 101124}}, {100979, {101013, 101014, 100994, 101117}}, {100980, {100989, 100990, 101117}},
        {101009, {101072}}, {101010, {101072}}, {101011, {101061, 101064, 101065, 101066}}, {101017, {101036}},
        {101031, {101062, 101063}}, {101087, {101090, 101091}}, {101036, {100968}}, {101052, {101033}},
        {101057, {101030}}, {101061, {100998}}, {101062, {101020}}, {101072, {100981}},
        {101090, {101008, 101007, 101089, 101088}}, {101104, {101086, 101085}}, {101117, {101116}},
        {101100, {101043}}, {101101, {101007, 101008}}, {101102, {101104}}, {101103, {101074, 101073}}};
    // The vectors must agree in order as well as in content, and the owner's id is printed when
    // they do not.
    for (const auto& [owner, ids] : expectedA) EXPECT_EQ(a.at(owner), ids) << owner;
    // The same kind of chains in the second room: 101356 leads through 101424 to 101344, while
    // 101358 and 101359 meet in 101426 before 101355. Of the targets of 101420, 101421 is an owner
    // too and leads on to 101348.
    const Queues expectedB = {
        {101366, {101351}}, {101416, {101401}}, {101368, {101367}}, {101386, {101354}}, {101387, {101353}},
        {101356, {101424}}, {101357, {101390}}, {101358, {101426}}, {101359, {101426}},
        {101360, {101404, 101405, 101403}}, {101388, {101425}}, {101421, {101348}}, {101424, {101344}},
        {101425, {101384}}, {101426, {101355}}, {101417, {101345}}, {101418, {101383}},
        {101419, {101346, 101347}}, {101420, {101349, 101421}}};
    for (const auto& [owner, ids] : expectedB) EXPECT_EQ(b.at(owner), ids) << owner;
    EXPECT_EQ(pointsB, (std::vector<double>{101397, 101399, 101397, 101398})); // one move point twice
    EXPECT_EQ(sweeps.at(100969), "sweep_delay_very_wide");
    EXPECT_EQ(sweeps.at(100973), "sweep_wide");
    EXPECT_EQ(sweeps.at(100975), "sweep"); // no pattern: the eye's default
    EXPECT_EQ(sweeps.at(101017), "sweep_wide");
    EXPECT_EQ(sweeps.at(101087), "sweep_very_wide");
    // The room codes: the arrow at the touch objective in the first room; the second the last stage.
    EXPECT_EQ(arrow, 101023);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(time, 7000);
    EXPECT_EQ(last, 1);
    EXPECT_NE(console.find("Starting level Phobos 1a\n"), std::string::npos);
    // The line break in the search text matters: without it "Phobos 1" would also be found inside
    // "Phobos 1a", and this check would pass on the line above's message alone.
    EXPECT_NE(console.find("Starting level Phobos 1\n"), std::string::npos);
    ExpectNoRuntimeErrors(console);
}

// Two kinds of link are checked in two ways. Links whose ids are known go through the plain target
// queues, and those found by look-up are compared by the object and position of what was found,
// which shows that the look-up hit the intended instance.
TEST_F(SignalRooms, TheCeresGunTrialLinksItsTripsAndTriggersByLookUpAndSetsItsTargetsMoving)
{
    Queues a, b;
    // Each link is held as object, x and y.
    std::map<double, std::vector<Placed>> linksA, linksB;
    std::vector<std::string> textsA, headsA, textsB, headsB;
    double scorePanel = -1, rocket = -1, stageB = -1;
    std::vector<double> bases; // the player's base of each room, then the rival's
    std::map<double, std::string> skins;
    // The clock's pistons after the room's first step: the one the clock drives directly closed by its first
    // off signal (its Alarm 0), the one behind the inverter already open, the inverter's Alarm 9 and then the
    // piston's Alarm 10 running later in the same alarm pass.
    std::map<double, double> pistonState;
    // 102968 and 102969 differ in AM_RED, 0 and 1, yet both are linked to the same door below; the
    // flag and the link are therefore checked apart.
    std::vector<Expect> settingsA = {
        TRIAL_EXPECT(102875, speed_x, 0), TRIAL_EXPECT(102875, speed_y, 1.6), TRIAL_EXPECT(102876, speed_x, 1),
        TRIAL_EXPECT(102876, speed_y, -1), TRIAL_EXPECT(102906, speed_x, 2.4), TRIAL_EXPECT(102906, speed_y, -1.8),
        TRIAL_EXPECT(102910, speed_x, -0.75), TRIAL_EXPECT(102888, speed_x, 0.5), TRIAL_EXPECT(102878, face_dir, 180),
        TRIAL_EXPECT(102891, GUN_ON, 0), TRIAL_EXPECT(102972, GUN_ON, 0),
        TRIAL_EXPECT(102915, secret_num, 16), TRIAL_EXPECT(102944, AM_RED, 0), TRIAL_EXPECT(102968, AM_RED, 0),
        TRIAL_EXPECT(102969, AM_RED, 1), TRIAL_EXPECT(103018, FACE_LEFT, 0), TRIAL_EXPECT(103020, FACE_LEFT, 0)};
    // The second room repeats that pattern: 103203 and 103275, 103250 and 103257, 103264 and
    // 103265 are pairs with opposite AM_RED values and the same targets.
    const std::vector<Expect> settingsB = {
        TRIAL_EXPECT(103095, GUN_ON, 0), TRIAL_EXPECT(103301, GUN_ON, 0), TRIAL_EXPECT(103146, speed_y, -2),
        TRIAL_EXPECT(103200, speed_x, 2), TRIAL_EXPECT(103200, speed_y, 1), TRIAL_EXPECT(103233, speed_y, -1),
        TRIAL_EXPECT(103231, speed_x, 1.7), TRIAL_EXPECT(103234, secret_num, 17),
        TRIAL_EXPECT(103203, AM_RED, 0), TRIAL_EXPECT(103275, AM_RED, 1),
        TRIAL_EXPECT(103250, AM_RED, 1), TRIAL_EXPECT(103257, AM_RED, 0), TRIAL_EXPECT(103264, AM_RED, 1),
        TRIAL_EXPECT(103265, AM_RED, 0), TRIAL_EXPECT(103268, spin_speed, -2), TRIAL_EXPECT(103269, FACE_LEFT, 0),
        TRIAL_EXPECT(103274, FACE_LEFT, 0), TRIAL_EXPECT(103280, FACE_LEFT, 0)};
    Tour tour;
    tour.rooms = {rm_Cer_2_a, rm_Cer_2_b};
    // Two frames in each room: the first for the settings and links, the second for the pistons,
    // whose states depend on alarms that have to run first.
    tour.frames = 2;
    tour.read = [&](int32_t room, int frame) {
        // This must stand before the return below, which ends the second frame's read.
        if (room == rm_Cer_2_a && frame == 2)
            for (double p : {103089, 103090}) pistonState[p] = Value(of(Value(p))[STATE]).Real();
        // Everything from here on is read once per room. Without this the second frame would
        // append each room's bases again, and the vector would no longer match its four expected
        // entries.
        if (frame != 1) return;
        // These two are overwritten by each room, so the values compared at the end are those of
        // the second.
        scorePanel = Value(of(global.control_panel)[hud_TARGET_SCORE]).Real();
        rocket = Value(global.P_ROCKET_ON).Real();
        if (room == rm_Cer_2_a) {
            ExpectSettings(settingsA, "rm_Cer_2_a");
            a = ReadTargets({102925, 103083, 103084, 103085, 103086});
            // Ids are turned into object and position here and not after the run, because the
            // linked instances have to exist for that.
            for (double t : {102944, 102965, 102966, 102968, 102969}) linksA[t] = PlacedOf(RoomQueue(of(Value(t))[target]));
            for (double l : {102970, 102971, 103010}) skins[l] = Value(of(Value(l))[skin]).Text();
            textsA = RoomQueueTexts(of(102922)[local_text_data]);
            headsA = RoomQueueTexts(of(102922)[local_head_data]);
            // The player's base is read by its id and the rival's as the base nearest a fixed
            // point, in that order; the expected vector relies on it.
            bases.push_back(Value(of(102913)[sprite_index]).Real());
            bases.push_back(Value(of(instance_nearest(2482, 881, obj_Base))[sprite_index]).Real());
        } else {
            ExpectSettings(settingsB, "rm_Cer_2_b");
            b = ReadTargets({103361, 103362, 103363, 103364});
            for (double t : {103203, 103275, 103250, 103257, 103261, 103262, 103264, 103265})
                linksB[t] = PlacedOf(RoomQueue(of(Value(t))[target]));
            for (double v : {103253, 103314, 103254}) skins[v] = Value(of(Value(v))[skin]).Text();
            textsB = RoomQueueTexts(of(103245)[local_text_data]);
            headsB = RoomQueueTexts(of(103245)[local_head_data]);
            stageB = Value(of(obj_ControlPanel)[stage_num]).Real();
            bases.push_back(Value(of(103236)[sprite_index]).Real());
            // Again the nearest base to a point, this time one in the second room.
            bases.push_back(Value(of(instance_nearest(1820, 1138, obj_Base))[sprite_index]).Real());
        }
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    // Stops here if a room was missed, since the at() calls below would otherwise throw on entries
    // never filled.
    ASSERT_EQ(tour.visited.size(), 2u) << console.substr(0, 3000);

    EXPECT_EQ(a.at(102925), (std::vector<double>{102878}));
    EXPECT_EQ(a.at(103083), (std::vector<double>{103087}));
    EXPECT_EQ(a.at(103084), (std::vector<double>{103088}));
    // The clock 103085 drives piston 103089 itself and also the inverter 103086, whose only target
    // is piston 103090.
    EXPECT_EQ(a.at(103085), (std::vector<double>{103089, 103086}));
    EXPECT_EQ(a.at(103086), (std::vector<double>{103090}));
    // One off signal gives opposite results: 103089 takes it as it is and ends at 0, while 103090
    // gets it reversed and ends at 1.
    EXPECT_EQ(pistonState.at(103089), 0);
    EXPECT_EQ(pistonState.at(103090), 1);
    // Short names for the object indices, which form the first field of each expected link.
    const double door = obj_Piston_Door, saw = obj_BuzzSaw, arm = obj_Robot_Arm, retract = obj_Retractable_Door;
    EXPECT_EQ(linksA.at(102944), (std::vector<Placed>{{door, 768, 1216}}));
    EXPECT_EQ(linksA.at(102965), (std::vector<Placed>{{saw, 688, 2688}})); // 300 pixels from its point
    EXPECT_EQ(linksA.at(102966), (std::vector<Placed>{{arm, 2880, 1152}}));
    EXPECT_EQ(linksA.at(102968), (std::vector<Placed>{{door, 3616, 1856}}));
    EXPECT_EQ(linksA.at(102969), (std::vector<Placed>{{door, 3616, 1856}}));
    EXPECT_EQ(skins.at(102970), "ceres_soil");
    EXPECT_EQ(skins.at(102971), "ice");
    EXPECT_EQ(skins.at(103010), "ice");
    // The size is asserted first because the next lines index both entries.
    ASSERT_EQ(textsA.size(), 2u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with these words. They are compared letter for letter, so the spelling has
    // to follow the game's file.
    EXPECT_EQ(textsA[0].rfind("Samll targets this time", 0), 0u);
    EXPECT_EQ(textsA[1].rfind("Well, better than you", 0), 0u);
    // The heads are queued beside the texts, so the first name belongs to the first line of talk
    // and the second to the reply.
    EXPECT_EQ(headsA, (std::vector<std::string>{"Hammer", "Vexa"}));

    // One trip drives two doors placed later in the room, both links made.
    EXPECT_EQ(linksB.at(103203), (std::vector<Placed>{{door, 3136, 1152}, {door, 3136, 1536}}));
    EXPECT_EQ(linksB.at(103275), (std::vector<Placed>{{door, 3136, 1152}, {door, 3136, 1536}}));
    EXPECT_EQ(linksB.at(103250), (std::vector<Placed>{{retract, 1537, 1787}}));
    EXPECT_EQ(linksB.at(103257), (std::vector<Placed>{{retract, 1537, 1787}}));
    // Two trips share one door here, so each must have found it by its own look-up.
    for (double t : {103261, 103262}) EXPECT_EQ(linksB.at(t), (std::vector<Placed>{{door, 2880, 2688}})) << t;
    for (double t : {103264, 103265}) EXPECT_EQ(linksB.at(t), (std::vector<Placed>{{door, 3840, 2112}})) << t;
    // Two separate clock chains of the same shape as in the first room: 103361 drives 103357 and,
    // through 103362, 103358; 103363 drives 103359 and, through 103364, 103360.
    EXPECT_EQ(b.at(103361), (std::vector<double>{103357, 103362}));
    EXPECT_EQ(b.at(103362), (std::vector<double>{103358}));
    EXPECT_EQ(b.at(103363), (std::vector<double>{103359, 103364}));
    EXPECT_EQ(b.at(103364), (std::vector<double>{103360}));
    EXPECT_EQ(skins.at(103253), "ceres_soil");
    EXPECT_EQ(skins.at(103314), "ceres_soil");
    EXPECT_EQ(skins.at(103254), "ice");
    ASSERT_EQ(textsB.size(), 2u);
    EXPECT_EQ(textsB[0].rfind("I'll beat you", 0), 0u);
    EXPECT_EQ(textsB[1].rfind("I doubt", 0), 0u);
    EXPECT_EQ(headsB, (std::vector<std::string>{"Hammer", "Copilot"}));
    // The room codes: the score panel shown and the secondary weapon off; the second room the second stage.
    EXPECT_EQ(scorePanel, 1);
    EXPECT_EQ(rocket, 0);
    EXPECT_EQ(stageB, 2);
    // Player then rival, first room then second: blue and red must alternate in exactly this
    // order.
    EXPECT_EQ(bases, (std::vector<double>{spr_Base_Blue, spr_Base_Red, spr_Base_Blue, spr_Base_Red}));
    EXPECT_NE(console.find("Starting level Ceres 2b\n"), std::string::npos);
    ExpectNoRuntimeErrors(console);
}
