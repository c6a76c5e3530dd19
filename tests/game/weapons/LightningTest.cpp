// The lightning pair: the lead ball's arc of arc_num points from itself toward its partner, one more point
// every 10 steps after the first 30, each enemy a segment crosses hurt in every step; the partner makes
// no arc; a ball has no life countdown.
#include "tests/game/weapons/WeaponRoom.h"

namespace {

class Lightning : public WeaponRoom {};

TEST_F(Lightning, TheLeadBallsArcHurtsWhatItCrossesAndGainsPoints)
{
    Value lead, partner, drone;
    std::vector<double> points, partnerPoints, damage;
    double firstX = 0, firstY = 0, maxBend = 0;
    int frame = 0;
    OnCreate([&] {
        NewMission();
        partner = instance_create(1600, 1500, obj_Lightning_Bullet);
        lead = instance_create(1500, 1500, obj_Lightning_Bullet);
        of(lead)[child] = partner;
        of(lead)[PLOT_ARC] = 1;
        // A drone on the lead ball: the first segment starts in it. The ball passes through drones.
        drone = instance_create(1500, 1500, obj_Brain_Drone);
    });
    OnStep([&] {
        ++frame;
        points.push_back(Value(array_length_1d(of(lead)[arc_list_x])).Real());
        partnerPoints.push_back(Value(array_length_1d(of(partner)[arc_list_x])).Real());
        damage.push_back(Value(of(drone)[my_damage]).Real());
        if (frame == 1) {
            firstX = Value(of(lead)[arc_list_x][0]).Real() - Value(of(lead)[x]).Real();
            firstY = Value(of(lead)[arc_list_y][0]).Real() - Value(of(lead)[y]).Real();
            // Point 1 lies one segment (a fifth of the way) on, bent by at most 32.5 degrees per axis.
            double seg = 100.0 / 5;
            double px = Value(of(lead)[arc_list_x][1]).Real() - 1500, py = Value(of(lead)[arc_list_y][1]).Real() - 1500;
            maxBend = std::max(std::abs(px - seg), std::abs(py)) / seg;
        }
    });
    EXPECT_EQ(RunRoom(45), 0) << console;
    ASSERT_EQ(points.size(), 45u);
    EXPECT_EQ(firstX, 0);
    EXPECT_EQ(firstY, 0);
    EXPECT_LE(maxBend, 0.6);
    EXPECT_EQ(points[0], 5);
    EXPECT_EQ(points[28], 5);
    EXPECT_EQ(points[31], 6);
    EXPECT_EQ(points[41], 7);
    EXPECT_EQ(partnerPoints.back(), 1);
    // While the lead ball is still on the drone, at least the first segment hits it in every step, for
    // the ball's 1 each time.
    for (size_t i = 1; i < 5; ++i) EXPECT_GE(damage[i] - damage[i - 1], 1) << i;
}

TEST_F(Lightning, ABallThatTouchesNothingNeverEnds)
{
    double alive = -1;
    Value ball;
    OnCreate([&] {
        NewMission();
        ball = instance_create(1500, 1500, obj_Lightning_Bullet);
    });
    OnStep([&] { alive = Value(instance_exists(ball)).Real(); });
    EXPECT_EQ(RunRoom(120), 0) << console;
    EXPECT_EQ(alive, 1);
}

TEST_F(Lightning, WhenThePartnerEndsTheLeadKeepsTestingItsLastPoints)
{
    Value lead, partner, drone;
    std::vector<double> damage;
    int frame = 0;
    OnCreate([&] {
        NewMission();
        partner = instance_create(1600, 1500, obj_Lightning_Bullet);
        lead = instance_create(1500, 1500, obj_Lightning_Bullet);
        of(lead)[child] = partner;
        of(lead)[PLOT_ARC] = 1;
    });
    OnStep([&] {
        ++frame;
        if (frame == 2) {
            WITH(partner) { instance_destroy(); }
            // A drone on the arc's first fixed point from now on.
            drone = instance_create(Value(of(lead)[arc_list_x][0]).Real(), Value(of(lead)[arc_list_y][0]).Real(), obj_Brain_Drone);
        }
        if (frame > 2) damage.push_back(Value(of(drone)[my_damage]).Real());
    });
    EXPECT_EQ(RunRoom(6), 0) << console;
    ASSERT_FALSE(damage.empty());
    EXPECT_GE(damage.back(), 3);
}

} // namespace
