// The miner spider: its animations by the request in NEXT_ANIM (wake, walk, a trigger move, death and the
// fade-out), the gun switched off at room start, its probes and turn about, the trigger reactions, the
// ship's measures, the damage counted in every End Step, and the gun's shots 90 steps apart.
#include "tests/game/miners/MinerRoom.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace kit;

namespace {
// Blockout squares whose tops are at `top`, from x0 to x1.
void SpiderFloor(double x0, double x1, double top)
{
    for (double fx = x0; fx <= x1; fx += 32) instance_create(fx, top + 16, obj_Blockout_Col_Parent);
}

// An awake spider (as its "wake" end leaves it) at (px, py), facing left or right.
Value AwakeSpider(double px, double py, bool left)
{
    Value s = instance_create(px, py, obj_Miner_Spider);
    of(s)[ALIVE] = 1;
    of(s)[MOVE_LEFT] = left ? 1 : 0;
    return s;
}
} // namespace

TEST_F(MinerTest, SpiderAnimationsFollowTheRequests)
{
    Drawing();
    RoomSize(1600, 800);
    struct Case {
        const char* name;
        std::function<void(const Value&, int)> play; // at each harness step
        std::vector<std::string> looks;
        Value spider;
    };
    auto request = [](int at, double code) {
        return [at, code](const Value& s, int n) {
            if (n == at) of(s)[NEXT_ANIM] = code;
        };
    };
    std::vector<Case> cases = {
        {"sleeps", request(-1, 0), {}, {}},
        {"walks", request(1, 2), {}, {}},
        {"jumps from a walk", [](const Value& s, int n) {
             if (n == 1) of(s)[NEXT_ANIM] = 2;
             if (n == 100) of(s)[NEXT_ANIM] = 3;
         }, {}, {}},
        {"unarmed stands", request(1, 1), {}, {}},
        {"dies", request(1, 6), {}, {}},
        {"drops after a trigger's stop", [](const Value& s, int n) {
             if (n == 1) of(s)[NEXT_ANIM] = 1;
             if (n == 70) {
                 of(s)[NEXT_ANIM] = 4;
                 WITH(s) { skeleton_animation_set("walk_stop"); }
             }
         }, {}, {}},
        {"killed in a jump", [](const Value& s, int n) {
             if (n == 1) of(s)[NEXT_ANIM] = 3;
             if (n == 70) of(s)[my_damage] = 30;
         }, {}, {}},
    };
    const int kSpiderSteps = 185;
    bool checked = false;
    Value fading;
    int fadedAt = 0;
    std::vector<std::pair<double, double>> skips; // the sleeper's frame skip and base point x after a skip
    OnCreate([&] {
        Level();
        for (size_t i = 0; i < cases.size(); ++i) {
            cases[i].spider = instance_create(100 + 200 * double(i), 300, obj_Miner_Spider);
            // As a placed spider's creation code would, before Room Start.
            if (std::string(cases[i].name) == "unarmed stands") of(cases[i].spider)[WILL_ATTACK] = 0;
        }
        fading = instance_create(800, 650, obj_Miner_Spider);
        of(fading)[DESTROY] = 1;
    });
    OnStep([&] {
        ++step;
        for (Case& c : cases) {
            c.play(c.spider, step);
            std::string now = Track(c.spider, 0);
            if (c.looks.empty() || c.looks.back() != now) {
                c.looks.push_back(now);
            }
        }
        // A skipped pose keeps the base point the spider has; the next one reads it again.
        Value sleeper = cases[0].spider;
        if (step >= 11 && step <= 12) skips.push_back({of(sleeper)[FRAME_SKIP].Real(), of(sleeper)[foot_X].Real()});
        if (step == 10) {
            of(sleeper)[foot_X] = 7;
            of(sleeper)[FRAME_SKIP] = 1;
        }
        if (fadedAt == 0 && !instance_exists(fading)) fadedAt = step;
        if (step != kSpiderSteps) return;
        checked = true;
        auto of_case = [&](const char* name) {
            return std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return std::string(c.name) == name; })->spider;
        };
        // Awake from the end of "wake"; a trigger move's end asks for standing while alive, not once dead.
        EXPECT_EQ(of(of_case("sleeps"))[ALIVE].Real(), 0);
        EXPECT_EQ(of(of_case("walks"))[ALIVE].Real(), 1);
        EXPECT_EQ(of(of_case("jumps from a walk"))[NEXT_ANIM].Real(), 1);
        EXPECT_EQ(of(of_case("drops after a trigger's stop"))[NEXT_ANIM].Real(), 1);
        EXPECT_EQ(of(of_case("killed in a jump"))[NEXT_ANIM].Real(), 3);
        EXPECT_EQ(of(of_case("killed in a jump"))[STATE].Real(), 5);
        // Unarmed from room start.
        Value unarmed = of_case("unarmed stands");
        EXPECT_EQ(of(unarmed)[GUN_ON].Real(), 0);
        EXPECT_EQ(of(unarmed)[GUN_READY].Real(), 0);
        EXPECT_EQ(of(unarmed)[anim_post].String(), "_goff");
        // The end of "dead" starts the fade.
        Value dying = of_case("dies");
        EXPECT_EQ(of(dying)[ALIVE].Real(), 0);
        EXPECT_EQ(of(dying)[DESTROY].Real(), 1);
        EXPECT_LT(of(dying)[image_alpha].Real(), 1);
        // Every spider's eight pieces stay, also those of the one that faded out.
        EXPECT_EQ(instance_number(obj_Anim_Leg_Col).Real() + instance_number(obj_Anim_Foot_Col).Real(),
                  8.0 * double(cases.size() + 1));
    });
    ASSERT_EQ(RunCatalogue(kSpiderSteps), 0) << console;
    EXPECT_TRUE(checked);
    std::map<std::string, std::vector<std::string>> want = {
        {"sleeps", {"sleep"}},
        {"walks", {"sleep", "wake_gon", "walkstart_gon", "walk_gon"}},
        {"jumps from a walk", {"sleep", "wake_gon", "walkstart_gon", "walk_gon", "walkstop_gon", "jump_gon", "idle_gon"}},
        {"unarmed stands", {"sleep", "wake_goff", "idle_goff"}},
        {"dies", {"sleep", "wake_gon", "die", "dead"}},
        {"drops after a trigger's stop", {"sleep", "wake_gon", "idle_gon", "walk_stop", "walkstop_gon", "drop_gon", "idle_gon"}},
        {"killed in a jump", {"sleep", "wake_gon", "jump_gon"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.looks, want[c.name]) << c.name;
    EXPECT_EQ(skips, (std::vector<std::pair<double, double>>{{0, 7}, {0, 100}}));
    // A fading spider is gone after about a hundred drawn frames.
    EXPECT_GE(fadedAt, 101);
    EXPECT_LE(fadedAt, 102);
    EXPECT_EQ(Lines(console, "Current state: 2 finished anim sleep"), 2u);
    EXPECT_TRUE(NoErrors()) << console;
}

// The probes on the side the spider faces, against blockout squares whose tops are at y 400; the spider's
// box spans x - 76 to x + 73 and y - 58 to y. Read after the first Begin Step.
TEST_F(MinerTest, SpiderProbesTheWayAheadAndTurnsAboutOnEverySecondBlockedStep)
{
    Drawing();
    RoomSize(2400, 800);
    struct Case {
        const char* name;
        double x;
        bool left;
        std::function<void(double)> terrain; // given the spider's x
        double roadClear, onGround, canMove, state;
        Value spider;
    };
    std::vector<Case> cases = {
        {"open floor, left", 200, true, [](double sx) { SpiderFloor(sx - 120, sx + 100, 400); }, 1, 1, 1, 2, {}},
        {"open floor, right", 500, false, [](double sx) { SpiderFloor(sx - 100, sx + 120, 400); }, 1, 1, 1, 2, {}},
        // The box rests on the floor but the origin stands over a gap.
        {"gap at the origin, right", 800, false, [](double sx) {
             SpiderFloor(sx - 96, sx - 32, 400);
             SpiderFloor(sx + 32, sx + 96, 400);
         }, 1, 0, 0, 1, {}},
        {"gap at the origin, left", 1100, true, [](double sx) {
             SpiderFloor(sx - 96, sx - 32, 400);
             SpiderFloor(sx + 32, sx + 96, 400);
         }, 1, 1, 1, 2, {}},
        {"walls on both sides", 1400, true, [](double sx) {
             SpiderFloor(sx - 120, sx + 100, 400);
             instance_create(sx - 76 - 16 - 4, 370, obj_Blockout_Col_Parent);
             instance_create(sx + 73 + 16 + 4, 370, obj_Blockout_Col_Parent);
         }, 0, 1, 0, 1, {}},
        {"ledge ahead", 1700, true, [](double sx) { SpiderFloor(sx - 40, sx + 100, 400); }, 1, 0, 0, 1, {}},
        {"a machine ahead", 2150, true, [](double sx) {
             SpiderFloor(sx - 120, sx + 100, 400);
             instance_create(sx - 76 - 73 - 5, 400, obj_Miner_Spider); // asleep, its box just ahead
         }, 0, 1, 0, 1, {}},
    };
    std::vector<std::vector<double>> turns; // the walled-in spider's MOVE_LEFT and COL_HIT, steps 1 to 4
    std::vector<std::vector<double>> got;
    OnCreate([&] {
        Level();
        for (Case& c : cases) {
            c.terrain(c.x);
            c.spider = instance_create(c.x, 400, obj_Miner_Spider);
            of(c.spider)[ALIVE] = 1;
            of(c.spider)[MOVE_LEFT] = c.left ? 1 : 0;
            // Not chasing the ship, but willing to walk: the facing stays as set.
            of(c.spider)[ATTACK_PLAYER] = 0;
            of(c.spider)[MOVE_TO_PLAYER] = 1;
        }
    });
    OnStep([&] {
        ++step;
        if (step == 1)
            for (Case& c : cases)
                got.push_back({of(c.spider)[ROAD_CLEAR].Real(), of(c.spider)[ON_GROUND].Real(), of(c.spider)[CAN_MOVE].Real(),
                               of(c.spider)[STATE].Real()});
        Value wall = cases[4].spider;
        turns.push_back({of(wall)[MOVE_LEFT].Real(), of(wall)[COL_HIT].Real()});
    });
    ASSERT_EQ(RunCatalogue(4), 0) << console;
    ASSERT_EQ(got.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(got[i], (std::vector<double>{c.roadClear, c.onGround, c.canMove, c.state})) << c.name;
    }
    // Blocked both ways: the first step only marks the turn, the second turns, and so on.
    EXPECT_EQ(turns, (std::vector<std::vector<double>>{{1, 1}, {0, 0}, {0, 1}, {1, 0}}));
    EXPECT_TRUE(NoErrors()) << console;
}

// Move triggers just ahead of awake spiders walking left: taken once when pointing their way, refused
// (and the latch opened) when not, and passed over while that move is under way.
TEST_F(MinerTest, SpiderTakesAMoveTriggerPointingItsWay)
{
    Drawing();
    RoomSize(1600, 800);
    Value jumper, hopper, drifter, dropper;
    OnCreate([&] {
        Level();
        auto spider = [](double sx) {
            SpiderFloor(sx - 120, sx + 100, 400);
            Value s = AwakeSpider(sx, 400, true);
            of(s)[ATTACK_PLAYER] = 0;
            of(s)[MOVE_TO_PLAYER] = 1;
            return s;
        };
        jumper = spider(200);
        instance_create(200 - 76 - 20, 350, obj_Trigger_Jump);
        hopper = spider(550);
        of(hopper)[HOP_END] = 1;
        Value hop = instance_create(550 - 76 - 4, 370, obj_Trigger_Hop);
        of(hop)[FACE_LEFT] = 0;
        drifter = spider(900);
        of(drifter)[JUMPING] = 1;
        instance_create(900 - 76 - 20, 350, obj_Trigger_Jump);
        dropper = spider(1250);
        // Low enough to find the floor below its right edge at room start, so it points left.
        instance_create(1250 - 76 - 4, 385, obj_Trigger_Drop);
    });
    std::vector<std::vector<double>> got;
    std::string jumperLook;
    OnStep([&] {
        ++step;
        if (step != 3) return;
        for (const Value& s : {jumper, hopper, drifter, dropper})
            got.push_back({of(s)[NEXT_ANIM].Real(), of(s)[LOCK_ANIM].Real(), of(s)[JUMPING].Real(), of(s)[JUMP_END].Real(),
                           of(s)[HOPPING].Real(), of(s)[HOP_END].Real(), of(s)[DROPPING].Real(), of(s)[DROP_END].Real()});
        jumperLook = Track(jumper, 0);
    });
    ASSERT_EQ(RunCatalogue(3), 0) << console;
    EXPECT_EQ(got, (std::vector<std::vector<double>>{
                       {3, 1, 1, 1, 0, 0, 0, 0}, // took the jump
                       {0, 0, 0, 0, 0, 0, 0, 0}, // refused the hop: the latch opened
                       {0, 0, 1, 0, 0, 0, 0, 0}, // already jumping: passed over
                       {4, 1, 0, 0, 0, 0, 1, 1}, // took the drop
                   }));
    EXPECT_EQ(jumperLook, "walk_stop");
    // Three Begin Steps: the jumper reports once and then no longer looks; the drifter reports its find
    // each step and nothing more; the hopper is told each step and turns it down.
    EXPECT_EQ(Lines(console, "Has hit trigger: obj_Trigger_Jump\n"), 4u);
    EXPECT_EQ(Lines(console, "Hit jump col FACE_LEFT(TRUE) MOVE_LEFT(TRUE)\n"), 1u);
    EXPECT_EQ(Lines(console, "*** JUMPING***\n"), 1u);
    EXPECT_EQ(Lines(console, "Hit hop col FACE_LEFT(FALSE) MOVE_LEFT(TRUE)\n"), 3u);
    EXPECT_EQ(Lines(console, "*** HOPPING***"), 0u);
    EXPECT_EQ(Lines(console, "Hit drop col| Drop_col FACE_LEFT(TRUE) MOVE_LEFT(TRUE) \n"), 1u);
    EXPECT_EQ(Lines(console, "*** DROPPING***\n"), 1u);
    EXPECT_TRUE(NoErrors()) << console;
}

// The ship's measures from the spider's box (x 564 to 713, y 342 to 400 for a spider at (640, 400)), one
// ship place a step. The facing is checked where the spider chases the ship (-1 where it does not, and
// so turns about on the floor it stands on).
TEST_F(MinerTest, SpiderMeasuresTheShipFromItsBox)
{
    Drawing();
    struct Place {
        double px, py;
        double inRange, nearBy, above, toPlayer, left;
    };
    const double rad = std::acos(-1.0) / 180;
    auto at = [&](double degrees, double r) { return std::pair(640 + r * std::cos(degrees * rad), 400 - r * std::sin(degrees * rad)); };
    std::vector<Place> places = {
        {564 - 200, 371, 1, 0, 0, 1, 1},       // exactly fire_range from the box: in range
        {564 - 200.5, 371, 0, 0, 0, 1, 1},
        {564 - 100, 371, 1, 1, 0, 0, -1},      // exactly ATTACK_RANGE: near, so not chased
        {564 - 100.5, 371, 1, 0, 0, 1, 1},
        {713 + 150, 371, 1, 0, 0, 1, 0},       // to the right: faces right
        {640, 371, 1, 1, 1, 0, -1},            // inside the box: distance 0; above
        {at(70, 400).first, at(70, 400).second, 0, 0, 0, 1, 0},
        {at(71, 400).first, at(71, 400).second, 0, 0, 1, 0, -1},
        {at(111, 400).first, at(111, 400).second, 0, 0, 0, 1, 1},
        {at(109, 400).first, at(109, 400).second, 0, 0, 1, 0, -1},
    };
    Value spider, ship;
    std::vector<std::vector<double>> got;
    OnCreate([&] {
        Level();
        SpiderFloor(500, 780, 400);
        spider = AwakeSpider(640, 400, true);
        of(spider)[WILL_ATTACK] = 0; // the gun stays off from room start
        ship = Ship(places[0].px, places[0].py);
    });
    OnStep([&] {
        ++step;
        if (step <= int(places.size()))
            got.push_back({of(spider)[PLAYER_IN_RANGE].Real(), of(spider)[PLAYER_NEAR].Real(), of(spider)[PLAYER_ABOVE].Real(),
                           of(spider)[MOVE_TO_PLAYER].Real(), of(spider)[MOVE_LEFT].Real()});
        if (step < int(places.size())) MoveShip(ship, places[size_t(step)].px, places[size_t(step)].py);
    });
    ASSERT_EQ(RunCatalogue(int(places.size())), 0) << console;
    ASSERT_EQ(got.size(), places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        std::vector<double> seen = got[i];
        if (p.left < 0) seen[4] = -1;
        EXPECT_EQ(seen, (std::vector<double>{p.inRange, p.nearBy, p.above, p.toPlayer, p.left})) << "place " << i;
    }
    EXPECT_TRUE(NoErrors()) << console;
}

// All the damage taken so far counts again in every End Step while the spider is awake, and none while it
// sleeps; each End Step that counts it tints the next drawing red.
TEST_F(MinerTest, SpiderCountsItsDamageInEveryEndStepWhileAwake)
{
    Drawing();
    Value awake, sleeper;
    double state = -1;
    std::string look;
    std::vector<std::vector<double>> seen; // per step: the awake one's health, blend, ALIVE; the sleeper's health
    OnCreate([&] {
        Level();
        awake = AwakeSpider(300, 400, true);
        of(awake)[my_damage] = 10;
        sleeper = instance_create(800, 400, obj_Miner_Spider);
        of(sleeper)[my_damage] = 10;
    });
    OnStep([&] {
        ++step;
        seen.push_back({of(awake)[my_health].Real(), of(awake)[image_blend].Real(), of(awake)[ALIVE].Real(),
                        of(sleeper)[my_health].Real()});
        if (step == 2) of(sleeper)[ALIVE] = 1; // woken: the damage it kept now counts
        if (step == 6) {
            state = of(awake)[STATE].Real();
            look = Track(awake, 0);
        }
    });
    ASSERT_EQ(RunCatalogue(6), 0) << console;
    const double red = 255, white = 16777215;
    EXPECT_EQ(seen, (std::vector<std::vector<double>>{
                        {30, white, 1, 30}, // the first End Step comes after the first Step
                        {20, red, 1, 30},
                        {10, red, 1, 20},
                        {0, red, 0, 10},   // dead in the third End Step
                        {0, white, 0, 0},  // no more damage once dead
                        {0, white, 0, 0},
                    }));
    EXPECT_EQ(state, 5);
    // Death leaves the animation running.
    EXPECT_EQ(look, "sleep");
    EXPECT_TRUE(NoErrors()) << console;
}

// An armed spider with the ship exactly fire_range from its box fires in the next step and then every 90
// steps, a plasma shot from its gun tip turned and pushed towards the ship; one disarmed after room start
// keeps its gun switched on but never fires.
TEST_F(MinerTest, SpiderFiresEveryNinetyStepsAtAShipInRange)
{
    Drawing();
    Value armed, late;
    std::vector<int> shots;
    double ready = 1, lateReady = 1, lateGun = -1;
    std::string lateLook, fireTrack;
    std::vector<double> shot; // rotation + direction, tweaks, bullet flag, speed along x three steps on
    Value bullet;
    OnCreate([&] {
        Level();
        armed = AwakeSpider(640, 400, true);
        Ship(564 - 200, 371);
    });
    OnStep([&] {
        ++step;
        if (step == 1) {
            late = AwakeSpider(100, 400, false); // its box ends 191 pixels short of the ship
            of(late)[WILL_ATTACK] = 0;
        }
        double now = of(armed)[GUN_READY].Real();
        if (ready == 1 && now == 0) shots.push_back(step);
        ready = now;
        if (step == 2) {
            bullet = of(armed)[new_bullet];
            fireTrack = Track(armed, 1);
            shot = {of(bullet)[phy_rotation].Real() + of(bullet)[bullet_direction].Real(), of(bullet)[tweak_x].Real(),
                    of(bullet)[tweak_y].Real(), of(bullet)[phy_bullet].Real()};
        }
        if (step == 5 && instance_exists(bullet)) shot.push_back(of(bullet)[phy_speed_x].Real());
        if (step > 1) lateReady = std::min(lateReady, of(late)[GUN_READY].Real());
        if (step == 94) {
            lateGun = of(late)[GUN_ON].Real();
            lateLook = of(late)[anim_post].String();
        }
    });
    ASSERT_EQ(RunCatalogue(94), 0) << console;
    EXPECT_EQ(shots, (std::vector<int>{2, 92}));
    EXPECT_EQ(fireTrack, "fire");
    ASSERT_EQ(shot.size(), 5u) << console;
    EXPECT_NEAR(shot[0], 90, 1e-3);
    for (double tweak : {shot[1], shot[2]}) {
        EXPECT_EQ(tweak, std::round(tweak));
        EXPECT_LE(std::fabs(tweak), 20);
    }
    EXPECT_EQ(shot[3], 1);
    EXPECT_LT(shot[4], 0); // flying left, towards the ship
    EXPECT_EQ(lateReady, 1);
    EXPECT_EQ(lateGun, 1);
    EXPECT_EQ(lateLook, "_gon");
    EXPECT_TRUE(NoErrors()) << console;
}
