// The defence point and its move markers: the free space measured at room start, the slots handed to pods
// asking in turn, the heading turned towards the player, and the jump to the marker nearest the player.
#include "tests/game/levellogic/LevelLogicRoom.h"

#include <cmath>

using namespace kit;

namespace {
constexpr double kX = 600, kY = 400;
// A large square whose left edge lies the given distance right of the point (none for a negative one).
void SquareAt(double distance)
{
    // The player ship keeps its position in these globals; here it is far to the right.
    global.player_pos_x = kX + 1000;
    global.player_pos_y = kY;
    if (distance >= 0) instance_create(kX + distance + 32, kY, obj_Blockout_LargeSquare);
}
} // namespace

TEST_F(LevelLogicTest, ThePointAndItsMarkerMeasureTheFreeSpaceAroundThem)
{
    struct Case {
        double distance;
        double radius, speed, clamp;
        double markerRadius, markerClamp;
    };
    for (const Case& c : {Case{20, 0, 0.0005 * std::pow(2.1, 8), 2.5, -24, 2.6875},
                          Case{124, 96, 0.0005 * std::pow(2.1, 5), 1.75, 72, 1.9375},
                          Case{-1, 256, 0.0005, 0.5, 256, 0.5}}) {
        Fresh();
        Value point, marker;
        double radius = 0, speed = 0, clamp = 0, markerRadius = 0, markerClamp = 0;
        OnCreate([&] {
            SquareAt(c.distance);
            point = instance_create(kX, kY, obj_Ai_Defend_Point);
            marker = instance_create(kX, kY, obj_Defend_Move);
        });
        OnStep([&] {
            if (++step > 1) return;
            radius = Real(of(point)[defend_radius]), speed = Real(of(point)[rot_speed]), clamp = Real(of(point)[rot_clamp]);
            markerRadius = Real(of(marker)[defend_radius]), markerClamp = Real(of(marker)[rot_clamp]);
        });
        EXPECT_EQ(RunCatalogue(2), 0) << console;
        EXPECT_EQ(radius, c.radius) << "square at " << c.distance;
        EXPECT_NEAR(speed, c.speed, 1e-9);
        EXPECT_DOUBLE_EQ(clamp, c.clamp);
        EXPECT_EQ(markerRadius, c.markerRadius);
        EXPECT_DOUBLE_EQ(markerClamp, c.markerClamp);
        EXPECT_EQ(Times(console, "Def point(1) at x:600 y:400 radius:" + std::to_string(int(c.radius)) + " speed:"), 1u);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// Pods ask one after another, as the pods do: the next asks once the point has no waiting instance. The
// first ten get the slots from 0 up; the eleventh finds none (and keeps waiting), unless a holder has gone,
// whose slot the search frees.
TEST_F(LevelLogicTest, ElevenPodsAskingInTurnFillTheTenSlots)
{
    for (bool holderGone : {false, true}) {
        Fresh();
        Value point;
        std::vector<Value> pods;
        size_t asked = 0;
        std::vector<double> slots;
        double full = -1, waiting = 0, slotThree = 0;
        OnCreate([&] {
            SquareAt(-1);
            point = instance_create(kX, kY, obj_Ai_Defend_Point);
            for (int i = 0; i < 11; ++i) {
                pods.push_back(Receiver());
                of(pods.back())[formation_position] = -1;
            }
        });
        OnStep([&] {
            ++step;
            if (holderGone && asked == 10 && instance_exists(pods[3])) Destroy(pods[3]);
            if (asked < pods.size() && !(of(point)[waiting_ai] > 0.5)) {
                Value pod = pods[asked++];
                SignalAlarm(point, 10, 1);
                SignalAlarm(point, 11, 2);
                of(point)[waiting_ai] = pod;
            }
            full = Real(of(point)[FORMATION_FULL]), waiting = Real(of(point)[waiting_ai]);
            slotThree = Real(of(point)[slot_id][3]);
            if (step == 40) {
                slots.clear();
                for (size_t i = 0; i < 11; ++i)
                    if (!holderGone || i != 3) slots.push_back(Real(of(pods[i])[formation_position]));
            }
        });
        EXPECT_EQ(RunCatalogue(40), 0) << console;
        ASSERT_EQ(asked, 11u);
        if (holderGone) {
            EXPECT_EQ(slots, (std::vector<double>{0, 1, 2, 4, 5, 6, 7, 8, 9, 3}));
            EXPECT_EQ(full, 0);
            EXPECT_EQ(waiting, -1);
            EXPECT_EQ(slotThree, pods[10].Real());
        } else {
            EXPECT_EQ(slots, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1}));
            EXPECT_EQ(full, 1);
            EXPECT_EQ(waiting, pods[10].Real());
            EXPECT_EQ(Times(console, "Slot set to (-4)"), 1u);
        }
        EXPECT_EQ(Times(console, "Assigning slot to waiting ai("), holderGone ? 11u : 10u);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// One step of turning from a heading towards the player's bearing: the short way round, by the gain, no
// more than the limit; not at all with the player within 32 pixels, where the slots still follow.
TEST_F(LevelLogicTest, TheFormationTurnsTheShortWayTowardsThePlayer)
{
    struct Case {
        double square, heading, bearing, distance;
        double turned;
    };
    for (const Case& c : {Case{-1, 350, 10, 1000, 350.01}, Case{20, 350, 10, 1000, 352.5}, Case{20, 10, 350, 1000, 7.5},
                          Case{124, 90, 0, 1000, 88.25}, Case{20, 350, 10, 40, 350}}) {
        Fresh();
        Value point;
        double heading = 0, slotX = 0, slotY = 0;
        OnCreate([&] {
            SquareAt(c.square);
            point = instance_create(kX, kY, obj_Ai_Defend_Point);
            global.player_pos_x = kX + lengthdir_x(c.distance, c.bearing);
            global.player_pos_y = kY + lengthdir_y(c.distance, c.bearing);
        });
        OnStep([&] {
            if (++step == 2) of(point)[angle_to_player] = c.heading;
            if (step == 3) {
                heading = Real(of(point)[angle_to_player]);
                slotX = Real(of(point)[form_pos][1][0]), slotY = Real(of(point)[form_pos][1][1]);
            }
        });
        EXPECT_EQ(RunCatalogue(3), 0) << console;
        EXPECT_NEAR(heading, c.turned, 1e-4) << "heading " << c.heading << " bearing " << c.bearing;
        // Slot 1 of formation 1: 90 degrees off the heading, at the radius.
        double radius = c.square < 0 ? 256 : c.square == 20 ? 0 : 96;
        double a = (heading + 90) * M_PI / 180;
        EXPECT_NEAR(slotX, kX + radius * std::cos(a), 1e-3);
        EXPECT_NEAR(slotY, kY - radius * std::sin(a), 1e-3);
    }
}

// Formation 3 set by placement code wins over the first step's formation 1.
TEST_F(LevelLogicTest, APlacedFormationIsTheOneThatStays)
{
    Value point;
    std::vector<double> angles, distances;
    OnCreate([&] {
        SquareAt(124);
        point = instance_create(kX, kY, obj_Ai_Defend_Point);
        of(point)[formation] = 3;
    });
    OnStep([&] {
        if (++step != 1) return;
        for (int i = 0; i < 10; ++i) {
            angles.push_back(Real(of(point)[form_setting][i][0]));
            distances.push_back(Real(of(point)[form_setting][i][1]));
        }
    });
    EXPECT_EQ(RunCatalogue(1), 0) << console;
    EXPECT_EQ(angles, (std::vector<double>{180, 105, 225, 75, 225, 135, 285, 45, 315, 180}));
    std::vector<double> expected{48, 48, 48, 76.8, 76.8, 96, 96, 96, 96, 96};
    ASSERT_EQ(distances.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(distances[i], expected[i], 1e-9) << "slot " << i;
}

// At step 10 the point jumps to the marker nearest the player, the first of two equally near, taking its
// radius and turning limit, and the formation is laid out anew in the next step; pod tunnels are told and pods set to state 0.
// With no marker it stays, and still tells them.
TEST_F(LevelLogicTest, EveryTenStepsThePointJumpsToTheMarkerNearestThePlayer)
{
    for (bool markers : {true, false}) {
        Fresh();
        StandIn(obj_Pod_Tunnel, {{7, 10}});
        StandIn(obj_Miner_Pod, {});
        int told = 0;
        OnStandIn([&] {
            if (Value(object_index) == obj_Pod_Tunnel) ++told;
        });
        Value point, near, tied, far, pod;
        double x9 = 0, x10 = 0, y10 = 0, radius = 0, clamp = 0, where = -1, state = -1, slot = 0;
        OnCreate([&] {
            SquareAt(-1);
            point = instance_create(kX, kY, obj_Ai_Defend_Point);
            far = instance_create(100, 100, obj_Defend_Move);
            near = instance_create(1000, 300, obj_Defend_Move);
            tied = instance_create(1000, 500, obj_Defend_Move);
            instance_create(1000 + 20 + 32, 300, obj_Blockout_LargeSquare);
            if (markers)
                for (const Value& m : {far, near, tied}) ds_list_add(of(point)[move_points], m);
            instance_create(0, 0, obj_Pod_Tunnel);
            pod = instance_create(0, 0, obj_Miner_Pod);
            of(pod)[STATE] = 3;
            global.player_pos_x = 1200;
            global.player_pos_y = 400;
        });
        OnStep([&] {
            ++step;
            if (step == 9) x9 = Real(of(point)[x]);
            if (step != 11) return;
            x10 = Real(of(point)[x]), y10 = Real(of(point)[y]), radius = Real(of(point)[defend_radius]);
            clamp = Real(of(point)[rot_clamp]), where = Real(of(point)[position]), state = Real(of(pod)[STATE]);
            slot = Real(of(point)[form_setting][0][1]);
        });
        EXPECT_EQ(RunCatalogue(11), 0) << console;
        EXPECT_EQ(x9, kX);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(state, 0);
        if (markers) {
            EXPECT_EQ(x10, 1000);
            EXPECT_EQ(y10, 300);
            EXPECT_EQ(radius, -24);
            EXPECT_DOUBLE_EQ(clamp, 2.6875);
            EXPECT_EQ(where, 1);
            EXPECT_EQ(slot, -24); // slot 0 of formation 1 at the radius: mirrored through the point
        } else {
            EXPECT_EQ(x10, kX);
            EXPECT_EQ(y10, kY);
            EXPECT_EQ(where, 0);
        }
        EXPECT_TRUE(NoErrors()) << console;
    }
}
