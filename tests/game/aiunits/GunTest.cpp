// The armed layer on the pod kind: when a firing cycle starts, the shots of a burst, the power shot after
// its side-step, the range edge, and no cycle while the game is paused.
#include "tests/game/aiunits/AiUnitRoom.h"

#include <vector>

namespace {

class Gun : public AiUnitRoom {
protected:
    // Inside the Create: a pod at (1000, 1000) guarding an area there, with the ship `distance` to its right.
    static Value Pod(double distance)
    {
        Units(1000 + distance, 1000);
        Area(1000, 1000);
        return instance_create(1000, 1000, obj_Ai_New_Pod);
    }
    // Inside a Step: the frames in which new instances of the object appeared.
    static void NoteNew(int32_t object, int frame, std::vector<int>& frames, std::vector<double>& seen)
    {
        WITH(object)
        {
            if (Value(object_index) != object) continue;
            double key = Value(id).Real();
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
            seen.push_back(key);
            frames.push_back(frame);
        }
    }
    static void Pin(const Value& unit)
    {
        WITH(unit)
        {
            path_end();
            phy_position_x = 1000;
            phy_position_y = 1000;
        }
    }
};

// A cycle that starts in the first step's Step fires its three shots 1, 7 and 13 steps later at 30 steps
// a second; paused, no cycle starts.
TEST_F(Gun, ABurstFiresThreeShotsSixStepsApartAndNothingStartsWhilePaused)
{
    for (bool paused : {false, true}) {
        harness::The() = harness::State{};
        Value pod;
        int frame = 0;
        std::vector<int> frames;
        std::vector<double> seen;
        double gunOn = -1;
        OnCreate([&] {
            pod = Pod(200);
            global.PAUSED = paused ? 1 : 0;
        });
        OnStep([&] {
            ++frame;
            NoteNew(obj_Ai_Bullet, frame, frames, seen);
            if (frame == 1) gunOn = Of(pod, GUN_ON);
            Pin(pod);
        });
        EXPECT_EQ(RunRoom(40), 0) << console;
        if (paused) {
            EXPECT_TRUE(frames.empty());
            EXPECT_EQ(gunOn, 1);
        } else {
            EXPECT_EQ(frames, (std::vector<int>{2, 8, 14})) << console;
            EXPECT_EQ(gunOn, 0);
        }
    }
}

// With power_chance 0 every cycle is a power shot: the side-step alarm one step after the start, the shot
// a second after that alarm. The runner counts an alarm set in a lower alarm's event down in the same
// pass, so the shot leaves room_speed steps after the side-step alarm's step less one: at step 31.
TEST_F(Gun, APowerShotLeavesASecondAfterItsSideStep)
{
    Value pod;
    int frame = 0;
    std::vector<int> power, normal;
    std::vector<double> seenPower, seenNormal;
    double charging = 0;
    OnCreate([&] {
        pod = Pod(200);
        of(pod)[CAN_POWER_SHOT] = 1;
        of(pod)[power_chance] = 0;
    });
    OnStep([&] {
        ++frame;
        NoteNew(obj_Power_Bullet, frame, power, seenPower);
        NoteNew(obj_Ai_Bullet, frame, normal, seenNormal);
        if (frame == 10) charging = Of(pod, POWER_SHOT);
        Pin(pod);
    });
    EXPECT_EQ(RunRoom(40), 0) << console;
    EXPECT_EQ(power, (std::vector<int>{31})) << console;
    EXPECT_TRUE(normal.empty());
    EXPECT_EQ(charging, 1);
}

// A ship exactly at fire_range is in range; a hair beyond is not. The pod is told where the ship is, as
// its own sight ends at the same 500 pixels.
TEST_F(Gun, TheFireRangeIsInclusive)
{
    struct Case {
        double distance, started;
    } cases[] = {{500, 1}, {500.5, 0}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        Value pod;
        double gunOn = -1;
        OnCreate([&] {
            pod = Pod(c.distance);
            of(pod)[PLAYER_POSITION_KNOWN] = 1;
        });
        OnStep([&] {
            gunOn = Of(pod, GUN_ON);
            Pin(pod);
        });
        EXPECT_EQ(RunRoom(1), 0) << console;
        EXPECT_EQ(gunOn, 1 - c.started) << c.distance;
    }
}

} // namespace
