// The walking missile: a mine walker without a gun that walks at the ship and, in range or killed, goes
// off in a bomb blast instead of shooting or playing its dying animations.
#include "tests/game/miners/MinerRoom.h"

#include <set>

using namespace kit;

// Out of range it heads for the ship whichever side it is on; in range, or killed, it goes off once.
TEST_F(MinerTest, AWalkingMissileHeadsForTheShipAndGoesOffInRangeOrWhenKilled)
{
    struct Case {
        const char* name;
        double shipX;   // the ship's x, level with the missile at 640
        int killAt;     // the step whose damage kills it, 0 for none
        bool goesOff;   // by the end of the run
    } cases[] = {
        {"ship far to the right", 1000, 0, false},
        {"ship far to the left", 300, 0, false},
        {"ship in range", 560, 0, true},
        {"killed out of range", 1000, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Drawing();
        Value missile, hitPoint;
        std::set<int32_t> blasts;
        double left = -1, plasma = 0;
        bool gone = false, hitPointGone = false;
        OnCreate([&] {
            Level();
            for (int fx = 0; fx < 1400; fx += 32) instance_create(fx, 416, obj_Blockout_Col_Parent);
            missile = instance_create(640, 400, obj_Spider_Missile);
            hitPoint = of(missile)[hit_point];
            global.player_pos_x = c.shipX; // only the ship's position: the blast's own hit is not tried here
            global.player_pos_y = 400;
        });
        OnStep([&] {
            ++step;
            if (c.killAt && step == c.killAt) of(missile)[child_damage] = 7;
            WITH(obj_BombExplo) { blasts.insert(Value(id).Int()); }
            plasma += instance_number(obj_Ai_Bullet_Plasma).Real();
            gone = !instance_exists(missile);
            hitPointGone = !instance_exists(hitPoint);
            if (!gone) left = of(missile)[MOVE_LEFT].Real();
        });
        ASSERT_EQ(RunCatalogue(150), 0) << console;
        EXPECT_EQ(plasma, 0); // it has no gun
        EXPECT_EQ(gone, c.goesOff);
        EXPECT_EQ(blasts.size(), c.goesOff ? 1u : 0u);
        if (c.goesOff) {
            EXPECT_TRUE(hitPointGone);
        } else {
            EXPECT_EQ(left, c.shipX < 640 ? 1 : 0);
        }
        EXPECT_TRUE(NoErrors()) << console;
    }
}
