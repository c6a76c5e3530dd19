// The gate races on the game's own file: each room's gates, chained by their codes from fixed look-up points,
// with one live gate at the start, the finish marked, the sliding and turned gates and the asteroid emitters
// as their codes set them, and the room codes aiming the arrow at the nearest gate and posting their tips.
#include "tests/game/rooms/EarlyRoomsFixture.h"

using namespace kit;
using namespace early_rooms;

namespace {

struct GateRoom {
    int32_t room;
    std::vector<double> route; // the course, start first
    bool loop;                 // the finish leads back to the start
    double arrow;              // the gate the room code aims the arrow at
    int posts;                 // messages the room code posts
};

// What one room start left in the gates and the controllers.
struct GateRead {
    std::map<double, double> next, live, first, last;
    double arrow = -100, fireOn = -100, msgPtr = -100, velocity = -100, victory = -100;
    std::string newestPage; // the last page of the newest message record
    std::vector<Placed> gates;
};

} // namespace

class GateRaces : public GameHarness {};

TEST_F(GateRaces, EachRoomChainsItsGatesFromItsLookUpPointsAndAimsTheArrowAtTheNearestGate)
{
    const std::vector<GateRoom> rooms = {
        {rm_Asteroid_0,
         {101454, 101459, 101455, 101458, 101457, 101456, 101580, 101581, 101582, 101583, 101584, 101585, 101586,
          101587, 101588},
         false, 101458, 2},
        {rm_Asteroids_1,
         {101593, 101598, 101594, 101597, 101596, 101595, 101719, 101720, 101721, 101722, 101723, 101724, 101725,
          101726, 101727},
         false, 101597, 2},
        {rm_Asteroids_2, {101733, 101734, 101735, 101736, 101737, 101738, 101739, 101740}, true, 101733, 1},
        {rm_Asteroids_4,
         {101824, 101829, 101825, 101828, 101827, 101826, 101950, 101951, 101952, 101953, 101954, 101955, 101956,
          101957, 101958},
         false, 101828, 2},
    };
    std::map<int32_t, GateRead> reads;
    Tour tour;
    for (const GateRoom& r : rooms) tour.rooms.push_back(r.room);
    tour.read = [&](int32_t room, int) {
        GateRead& g = reads[room];
        for (const GateRoom& r : rooms) {
            if (r.room != room) continue;
            for (double gate : r.route) {
                Value inst = gate;
                g.next[gate] = Value(of(inst)[next_Gate]).Real();
                g.live[gate] = Value(of(inst)[gate_On]).Real();
                g.first[gate] = Value(of(inst)[first_Gate]).Real();
                g.last[gate] = Value(of(inst)[last_Gate]).Real();
            }
        }
        g.arrow = Value(global.nearest_objective_id).Real();
        g.fireOn = Value(of(global.control_panel)[hud_Fire_ON]).Real();
        g.msgPtr = Value(of(global.msg_Handler)[msg_ptr]).Real();
        g.velocity = Value(of(obj_Player_Info)[velocity_Limit]).Real();
        g.victory = Value(of(global.objective_controller)[victory_Check]).Real();
        Value queue = of(global.msg_Handler)[message_Queue];
        if (!ds_priority_empty(queue).Int()) {
            Value newest = ds_priority_find_max(queue);
            g.newestPage = Value(newest[array_length_1d(newest).Int() - 1]).Text();
        }
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    ASSERT_EQ(tour.visited.size(), rooms.size()) << console.substr(0, 3000);

    double lastPtr = 0;
    for (const GateRoom& r : rooms) {
        const GateRead& g = reads.at(r.room);
        for (size_t i = 0; i < r.route.size(); ++i) {
            double gate = r.route[i];
            double next = i + 1 < r.route.size() ? r.route[i + 1] : (r.loop ? r.route[0] : 0);
            EXPECT_EQ(g.next.at(gate), next) << r.room << " " << gate;
            EXPECT_EQ(g.live.at(gate), i == 0 ? 1 : 0) << r.room << " " << gate;
            EXPECT_EQ(g.first.at(gate), i == 0 ? 1 : 0) << r.room << " " << gate;
            EXPECT_EQ(g.last.at(gate), i + 1 == r.route.size() ? 1 : 0) << r.room << " " << gate;
        }
        // The arrow at the gate nearest (864, 1696), not at the live first gate (but in the looped race).
        EXPECT_EQ(g.arrow, r.arrow) << r.room;
        EXPECT_EQ(g.victory, 1) << r.room;
        // The hud buttons switched off in the looped race, the turret hidden in the others.
        EXPECT_EQ(g.fireOn, 0) << r.room;
        // Each post counts the handler's pointer on: a later room's tips never jump ahead of older ones.
        EXPECT_EQ(g.msgPtr - lastPtr, r.posts) << r.room;
        lastPtr = g.msgPtr;
        EXPECT_EQ(g.newestPage, r.room == rm_Asteroids_2
                                    ? "Don't get hit in the face by an asteroid, otherwise you might asphyxiate in the "
                                      "depths of space."
                                    : "Huzzah, the message handler is working.")
            << r.room;
        // The looped race leaves the profile's speed limit as the earlier rooms set it.
        EXPECT_EQ(g.velocity, 190) << r.room;
    }
    EXPECT_NE(console.find("Starting level Asteroids 1\n"), std::string::npos);
    ExpectNoRuntimeErrors(console);
}

// The sliding gates, the gates held turned and the asteroid emitters, as the codes set them over the
// objects' defaults; the small gate of the sliding race is the only one of its object.
TEST_F(GateRaces, TheSlidingTurnedGatesAndTheEmittersKeepTheirCodesSettings)
{
    Tour tour;
    tour.rooms = {rm_Asteroids_1, rm_Asteroids_2};
    tour.read = [&](int32_t room, int) {
        if (room == rm_Asteroids_1) {
            ExpectSettings({TRIAL_EXPECT(101596, move_speed, 1), TRIAL_EXPECT(101596, move_dist, 6),
                            TRIAL_EXPECT(101721, move_speed, 1), TRIAL_EXPECT(101721, move_dist, 14),
                            TRIAL_EXPECT(101723, move_speed, 2), TRIAL_EXPECT(101723, move_dist, 7),
                            TRIAL_EXPECT(101724, move_speed, 2), TRIAL_EXPECT(101724, move_dist, 7),
                            TRIAL_EXPECT(101726, move_speed, 3), TRIAL_EXPECT(101726, move_dist, 14),
                            TRIAL_EXPECT(101593, move_speed, 0), TRIAL_EXPECT(101727, move_dist, 0)},
                           "rm_Asteroids_1");
            EXPECT_EQ(instance_number(obj_Gate_Small).Int(), 1);
            EXPECT_EQ(Value(of(101598)[object_index]).Real(), obj_Gate_Small);
            EXPECT_EQ(instance_number(obj_Gate).Int(), 14);
        } else {
            std::vector<Expect> table;
            for (double gate : {101733, 101734, 101735, 101737, 101738}) table.push_back(TRIAL_EXPECT(gate, start_Rotation, 90));
            for (double gate : {101736, 101739, 101740}) table.push_back(TRIAL_EXPECT(gate, start_Rotation, 0));
            const double emitters[5][5] = {{101766, 90, 40, 50, 4}, {101767, 180, 30, 50, 4}, {101768, 340, 70, 70, 4},
                                           {101769, 260, 90, 40, 2}, {101770, 180, 80, 50, 3}};
            for (const auto& e : emitters) {
                table.push_back(TRIAL_EXPECT(e[0], emitter_Direction, e[1]));
                table.push_back(TRIAL_EXPECT(e[0], emitter_Arc, e[2]));
                table.push_back(TRIAL_EXPECT(e[0], spawn_Limit, e[3]));
                table.push_back(TRIAL_EXPECT(e[0], big_Rock, e[4]));
            }
            ExpectSettings(table, "rm_Asteroids_2");
        }
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    ASSERT_EQ(tour.visited.size(), 2u) << console.substr(0, 3000);
    ExpectNoRuntimeErrors(console);
}

// Flown gate by gate: each pass makes the gate the chain names live, and in the looped race the finish
// hands the live state back to the start.
TEST_F(GateRaces, FlyingTheLoopedRaceHandsTheLiveGateOnAndBackToTheStart)
{
    const std::vector<double> route = {101733, 101734, 101735, 101736, 101737, 101738, 101739, 101740};
    std::vector<double> live;
    double arrow = -100;
    Tour tour;
    tour.rooms = {rm_Asteroids_2};
    tour.frames = 6 * int(route.size()) + 2; // a read every sixth frame from the second, nine in all
    tour.read = [&](int32_t, int frame) {
        if (frame < 2 || frame % 6 != 2) return;
        double on = -1;
        int count = 0;
        for (double gate : route)
            if (Value(of(Value(gate))[gate_On]).Real() > 0.5) {
                on = gate;
                ++count;
            }
        EXPECT_LE(count, 1) << frame; // one live gate at a time
        if (live.empty()) arrow = Value(global.nearest_objective_id).Real();
        live.push_back(on);
        if (on < 0 || live.size() > route.size()) return;
        Value gate = on;
        WITH(obj_Player)
        {
            phy_position_x = of(gate)[x];
            phy_position_y = of(gate)[y];
            phy_speed_x = 0;
            phy_speed_y = 0;
        }
    };
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    ASSERT_EQ(tour.visited.size(), 1u) << console.substr(0, 3000);

    std::vector<double> expected = route;
    expected.push_back(route[0]);
    EXPECT_EQ(live, expected);
    EXPECT_EQ(arrow, route[0]); // the room code's nearest gate, here the start

    ExpectNoRuntimeErrors(console);
}
