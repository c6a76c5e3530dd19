// The physics hazards: asteroid emitters and asteroids, ice geysers and lumps, the barricade, acid, the
// rock wall, the volcano and the floating pieces, in small rooms of the catalogue harness.
#include "tests/game/machinery/MachineRoom.h"

#include <cmath>
#include <map>
#include <set>

using namespace kit;

namespace {
size_t CallsOf(const std::vector<harness::SpiedCall>& calls, const std::string& name, size_t arg = 0, const std::string& value = "")
{
    size_t n = 0;
    for (const harness::SpiedCall& call : calls)
        n += call.name == name && (value.empty() || (call.args.size() > arg && call.args[arg] == value));
    return n;
}
std::string Text(double v) { return Value(v).String(); }

// When each instance of an object was first and last seen by the harness's Step.
struct Lives {
    std::map<double, std::pair<int, int>> seen;
    void Look(int32_t object, int step)
    {
        WITH(object)
        {
            auto [at, fresh] = seen.try_emplace(Value(id).Real(), step, step);
            if (!fresh) at->second.second = step;
        }
    }
    std::vector<int> Firsts() const
    {
        std::vector<int> firsts;
        for (const auto& [who, when] : seen) firsts.push_back(when.first);
        return firsts;
    }
};
} // namespace

class HazardTest : public MachineTest {};

// An emitter launches its first asteroid 10 steps after the room starts and then one every spawn_Limit
// steps, each marked as its own and thrown along a whole-degree direction of its fan; one made during the
// room never launches.
TEST_F(HazardTest, AnEmitterLaunchesAsteroidsFromRoomStartOnAlongItsFan)
{
    struct Case {
        double direction, arc, limit;
        bool late;
        std::vector<int> firsts;
    };
    for (const Case& c : {Case{0, 0, 40, false, {10, 50, 90}}, Case{270, 90, 40, false, {10, 50, 90}},
                          Case{0, 0, 40, true, {}}}) {
        Fresh();
        Value emitter;
        Lives lives;
        std::vector<std::string> wrong;
        auto make = [&] {
            emitter = instance_create(640, 360, obj_Asteroid_Emitter);
            of(emitter)[emitter_Direction] = c.direction;
            of(emitter)[emitter_Arc] = c.arc;
            of(emitter)[spawn_Limit] = c.limit;
        };
        OnCreate([&] {
            Level();
            if (!c.late) make();
        });
        OnStep([&] {
            ++step;
            if (c.late && step == 2) make();
            size_t before = lives.seen.size();
            lives.Look(obj_Little_Asteroid, step);
            if (lives.seen.size() == before) return;
            Value rock = lives.seen.rbegin()->first;
            for (const auto& [who, when] : lives.seen)
                if (when.first == step) rock = who;
            if (of(rock)[my_parent] != emitter) wrong.push_back("parent");
            double fx = Real(of(rock)[xt]), fy = Real(of(rock)[yt]);
            double turn = std::atan2(-fy, fx) * 180 / M_PI;
            if (turn < 0) turn += 360;
            if (std::abs(std::hypot(fx, fy) - 250) > 1e-4) wrong.push_back("force " + std::to_string(std::hypot(fx, fy)));
            if (std::abs(turn - std::round(turn)) > 1e-4 || turn < c.direction - c.arc / 2 - 1e-4 || turn > c.direction + c.arc / 2 + 1e-4)
                wrong.push_back("direction " + std::to_string(turn));
        });
        ASSERT_EQ(RunCatalogue(95), 0) << console;
        EXPECT_EQ(lives.Firsts(), c.firsts);
        EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// big_Rock 0 launches only little asteroids, 1 both sizes.
TEST_F(HazardTest, AnEmittersBigRockSetsTheShareOfMediumAsteroids)
{
    for (double big : {0.0, 1.0}) {
        Fresh();
        Lives little, medium;
        Value emitter;
        OnCreate([&] {
            Level();
            emitter = instance_create(640, 360, obj_Asteroid_Emitter);
            of(emitter)[spawn_Limit] = 3;
            of(emitter)[big_Rock] = big;
        });
        OnStep([&] {
            ++step;
            // The emitter's own, not the little ones of a medium asteroid's break-up.
            WITH(obj_Little_Asteroid)
            {
                if (my_parent == emitter) little.seen.try_emplace(Value(id).Real(), step, step);
            }
            medium.Look(obj_Medium_Asteroid, step);
        });
        ASSERT_EQ(RunCatalogue(70), 0) << console;
        EXPECT_EQ(little.seen.size() + medium.seen.size(), 21u);
        EXPECT_TRUE(big == 0 ? medium.seen.empty() : !medium.seen.empty() && !little.seen.empty());
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// An asteroid falling on a solid piece loses a hit per contact and is destroyed in the Step after the contact
// that takes its last hit (never seen alive with no hits left); a broken medium asteroid leaves exactly
// three fresh little ones and only its own explosion sound.
TEST_F(HazardTest, AnAsteroidBreaksInTheStepAfterItsLastContact)
{
    for (int32_t object : {obj_Little_Asteroid, obj_Medium_Asteroid}) {
        Fresh();
        PhysicsWorld(10);
        SpyOn("audio_play_sound");
        Value rock;
        std::vector<double> hitsSeen;
        int goneAt = -1;
        double littles = -1;
        std::set<double> littleHits;
        std::vector<harness::SpiedCall> soundsAtBreak;
        OnCreate([&] {
            Level();
            instance_create(640, 500, obj_Anim_Col_Door);
            rock = instance_create(640, 440, object);
        });
        OnStep([&] {
            ++step;
            if (instance_exists(rock) > 0.5) {
                double h = Real(of(rock)[hits]);
                if (hitsSeen.empty() || hitsSeen.back() != h) hitsSeen.push_back(h);
            } else if (goneAt < 0) {
                goneAt = step;
                soundsAtBreak = SpiedCalls();
                littles = Real(instance_number(obj_Little_Asteroid));
                WITH(obj_Little_Asteroid) { littleHits.insert(Real(hits)); }
            }
        });
        ASSERT_EQ(RunCatalogue(240), 0) << console;
        bool little = object == obj_Little_Asteroid;
        EXPECT_EQ(hitsSeen, little ? (std::vector<double>{3, 2, 1}) : (std::vector<double>{5, 4, 3, 2, 1}));
        EXPECT_GT(goneAt, 0);
        EXPECT_EQ(littles, little ? 0 : 3);
        if (!little) {
            EXPECT_EQ(littleHits, (std::set<double>{3}));
        }
        EXPECT_EQ(CallsOf(soundsAtBreak, "audio_play_sound", 0, Text(little ? snd_Explosion_1 : snd_Explosion_2)), 1u);
        EXPECT_EQ(CallsOf(soundsAtBreak, "audio_play_sound"), 1u);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A resting asteroid stays put while the player is more than 600 pixels away and is nudged in its next step
// once the player is that near; two asteroids that touch lose their hits alike, an ice lump costs none.
TEST_F(HazardTest, AnAsteroidDriftsOnlyOnceThePlayerIsNearAndCountsOnlyAsteroidContacts)
{
    for (double distance : {601.0, 600.0}) {
        Fresh();
        Value rock;
        double moved = -1;
        OnCreate([&] {
            Level();
            rock = instance_create(300, 360, obj_Little_Asteroid);
            global.player_pos_x = 300 + distance;
            global.player_pos_y = 360;
        });
        OnStep([&] {
            ++step;
            if (step == 5) moved = std::hypot(Real(of(rock)[x]) - 300, Real(of(rock)[y]) - 360);
        });
        ASSERT_EQ(RunCatalogue(5), 0) << console;
        EXPECT_TRUE(distance > 600 ? moved == 0 : moved > 0) << distance << " " << moved;
    }
    Fresh();
    Value a, b, lump;
    double hitsA = 0, hitsB = 0, hitsLumped = 0;
    OnCreate([&] {
        Level();
        a = instance_create(300, 360, obj_Little_Asteroid);
        b = instance_create(315, 360, obj_Little_Asteroid);
        Value c = instance_create(600, 360, obj_Medium_Asteroid);
        lump = instance_create(620, 360, obj_Ice_Lump);
        of(lump)[kit::vars::alarm][0] = -1;
    });
    OnStep([&] {
        ++step;
        if (step == 3) {
            hitsA = Real(of(a)[hits]);
            hitsB = Real(of(b)[hits]);
            WITH(obj_Medium_Asteroid) { hitsLumped = Real(hits); }
        }
    });
    ASSERT_EQ(RunCatalogue(3), 0) << console;
    // Each performed contact event costs both the same hit; the lump's cost the medium asteroid nothing.
    EXPECT_LT(hitsA, 3);
    EXPECT_EQ(hitsA, hitsB);
    EXPECT_EQ(hitsLumped, 5);
    EXPECT_TRUE(NoErrors()) << console;
}

// More than a thousand asteroids, packed closely and all nudged at once, run in one world: their contacts
// are counted and every one that breaks runs its Destroy.
TEST_F(HazardTest, AThousandAsteroidsShareOneWorld)
{
    PhysicsWorld();
    RoomSize(1400, 800);
    SpyOn("audio_play_sound");
    double first = 0, later = 0, touched = 0;
    OnCreate([&] {
        Level();
        for (int row = 0; row < 30; ++row)
            for (int col = 0; col < 38; ++col) instance_create(100 + 30 * col, 100 + 20 * row, obj_Little_Asteroid);
        global.player_pos_x = 700;
        global.player_pos_y = 400;
    });
    OnStep([&] {
        ++step;
        if (step == 1) first = Real(instance_number(obj_Little_Asteroid));
        if (step == 20) {
            later = Real(instance_number(obj_Little_Asteroid));
            WITH(obj_Little_Asteroid) { touched += hits < 3; }
        }
    });
    ASSERT_EQ(RunCatalogue(20), 0) << console;
    EXPECT_EQ(first, 1140);
    EXPECT_LT(later, first);
    EXPECT_GT(touched, 0);
    EXPECT_EQ(CallsOf(SpiedCalls(), "audio_play_sound"), size_t(first - later));
    EXPECT_TRUE(NoErrors()) << console;
}

// A geyser turned upwards throws its lumps from 32 pixels above its origin at 90, 97, 104, 111 and then 201
// steps, each shattering exactly 30 steps after it was made, with its sound played at its last place.
TEST_F(HazardTest, AGeyserEruptsInBurstsOfFourLumpsThatLastThirtySteps)
{
    PlaceObject(obj_Ice_Geyser, 400, 600, 90);
    SpyOn("audio_play_sound_at");
    SpyOn("effect_create_above");
    Lives lives;
    std::vector<std::string> wrong;
    OnCreate([&] { Level(); });
    OnStep([&] {
        ++step;
        size_t before = lives.seen.size();
        lives.Look(obj_Ice_Lump_Small, step);
        lives.Look(obj_Ice_Lump, step);
        if (lives.seen.size() == before) return;
        WITH(obj_Ice_Lump_Small)
        {
            if (lives.seen[Value(id).Real()].first != step) continue;
            if (std::abs(Real(x) - 400) > 1e-3 || std::abs(Real(y) - 568) > 1e-3)
                wrong.push_back("made at " + std::to_string(Real(x)) + "," + std::to_string(Real(y)));
            if (ice_Sprite < 0 || ice_Sprite > 3) wrong.push_back("frame");
        }
    });
    ASSERT_EQ(RunCatalogue(235), 0) << console;
    std::vector<int> firsts = lives.Firsts();
    EXPECT_EQ(firsts, (std::vector<int>{90, 97, 104, 111, 201, 208, 215, 222}));
    for (const auto& [who, when] : lives.seen) {
        if (when.first < 200) {
            EXPECT_EQ(when.second, when.first + 29) << when.first;
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
    // The shatters of steps 120, 127, 134, 141 and 231.
    EXPECT_EQ(CallsOf(SpiedCalls(), "audio_play_sound_at", 0, Text(snd_Explosion_1)), 5u);
    // A cyan puff with each lump, a white firework with each shatter.
    EXPECT_EQ(CallsOf(SpiedCalls(), "effect_create_above", 4, Text(16776960)), 8u);
    EXPECT_EQ(CallsOf(SpiedCalls(), "effect_create_above", 4, Text(16777215)), 5u);
    EXPECT_TRUE(NoErrors()) << console;
}

// What the lumps' shatter leans on: freeing an emitter stops the sounds that play on it, while a sound played
// at a point plays on.
TEST_F(HazardTest, FreeingAnEmitterStopsItsSoundsButNotOnesPlayedAtAPoint)
{
    double onEmitter = -1, atPoint = -1, onEmitterBefore = -1;
    Value voiceOn, voiceAt;
    OnCreate([&] { Level(); });
    OnStep([&] {
        ++step;
        if (step == 1) {
            Value e = audio_emitter_create();
            voiceOn = audio_play_sound_on(e, snd_Grinder, 1, 1);
            voiceAt = audio_play_sound_at(snd_Grinder, 0, 0, 0, 100, 100000, 1, 1, 1);
            onEmitterBefore = Real(audio_is_playing(voiceOn));
            audio_emitter_free(e);
        }
        if (step == 4) {
            onEmitter = Real(audio_is_playing(voiceOn));
            atPoint = Real(audio_is_playing(voiceAt));
        }
    });
    ASSERT_EQ(RunCatalogue(4), 0) << console;
    EXPECT_EQ(onEmitterBefore, 1);
    EXPECT_EQ(onEmitter, 0);
    EXPECT_EQ(atPoint, 1);
}

// Damage steps the barricade's stage down one per step to the whole number of hit points left, with two
// bursts of sparks of the hit's damage + 20; hits of one step count as one. A broken barricade fades for 33
// drawings, then goes and frees its cells of the path grid.
TEST_F(HazardTest, ABarricadeStepsDownItsDamageStagesAndFadesWhenBroken)
{
    struct Case {
        std::vector<double> hits;
        std::vector<double> levels; // at steps 5 to 9
        double health, alive;
        std::string count;
    };
    for (const Case& c : {Case{{2.5}, {10, 9, 8, 7, 7}, 7.5, 1, "22"}, Case{{1, 1.5}, {10, 9, 8, 7, 7}, 7.5, 1, "22"},
                          Case{{12}, {10, 9, 8, 7, 6}, -2, 0, "32"}}) {
        Fresh();
        // The fading happens in the drawings.
        if (c.alive == 0) Drawing();
        SpyOn("part_emitter_burst");
        Value barricade;
        std::vector<double> levels;
        double health = 0, alive = -1, blocked = 0, cellAtEnd = -2, goneAt = -1, level15 = -1;
        std::string look, damageLook;
        OnCreate([&] {
            Level();
            global.part_Spark_2 = part_type_create();
            barricade = instance_create(400, 300, obj_Baracade);
        });
        OnStep([&] {
            ++step;
            if (step == 1) blocked = Cell(400, 300);
            if (step == 5)
                for (double h : c.hits) of(barricade)[my_damage] += h;
            bool there = instance_exists(barricade) > 0.5;
            if (step >= 5 && step <= 9) levels.push_back(Real(of(barricade)[damage_level]));
            if (step == 6) {
                health = Real(of(barricade)[my_health]);
                alive = Real(of(barricade)[ALIVE]);
            }
            if (step == 15) level15 = Real(of(barricade)[damage_level]);
            if (step == 45 && there) damageLook = Animation(barricade);
            if (step == 100 && there) look = Animation(barricade);
            if (!there && goneAt < 0) goneAt = step;
            cellAtEnd = Cell(400, 300);
        });
        ASSERT_EQ(RunCatalogue(100), 0) << console;
        EXPECT_EQ(blocked, -1);
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(health, c.health);
        EXPECT_EQ(alive, c.alive);
        EXPECT_EQ(CallsOf(SpiedCalls(), "part_emitter_burst", 3, c.count), 2u);
        EXPECT_EQ(CallsOf(SpiedCalls(), "part_emitter_burst"), 2u);
        if (c.alive == 1) {
            // Three drops before the first animation end: only the newest stage's damage animation plays.
            EXPECT_EQ(damageLook, "damage_7");
            EXPECT_EQ(look, "idle_7");
            EXPECT_EQ(cellAtEnd, -1);
            EXPECT_EQ(goneAt, -1);
        } else {
            EXPECT_EQ(level15, 0);
            // Broken in step 6's Step: 33 more drawings (steps 6 to 38), gone in the 34th.
            EXPECT_EQ(goneAt, 40);
            EXPECT_EQ(cellAtEnd, 0);
        }
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// An acid drop that meets the ship takes its 7 points from the shield and any overflow from the hull, or all
// from the hull without a shield, and splashes; with no ship known it only splashes.
TEST_F(HazardTest, AnAcidDropBurnsTheShieldThenTheHullAndSplashes)
{
    struct Case {
        double shield;
        bool known;
        double shieldAfter, countAfter, health;
    };
    for (const Case& c : {Case{3, true, -4, 10, 96}, Case{10, true, 3, 10, 100}, Case{0, true, 0, 0, 93},
                          Case{-2, true, -2, 0, 93}, Case{10, false, 10, 0, 100}}) {
        Fresh();
        Value ship, drop;
        double shieldAfter = 0, countAfter = 0, hull = 0, splashes = -1, dropGone = 0, splashX = 0;
        OnCreate([&] {
            Level();
            ship = instance_create(400, 300, obj_Player);
            of(ship)[shield_current] = c.shield;
            of(ship)[shield_count] = 0;
            global.g_player_id = c.known ? ship : Value(-4);
            health = 100;
            drop = instance_create(400, 300, obj_Acid_Drop);
        });
        OnStep([&] {
            ++step;
            if (step == 3) {
                shieldAfter = Real(of(ship)[shield_current]);
                countAfter = Real(of(ship)[shield_count]);
                hull = Real(health);
                splashes = Real(instance_number(obj_Acid_Splash));
                dropGone = instance_exists(drop) < 0.5;
                WITH(obj_Acid_Splash) { splashX = Real(x); }
            }
        });
        ASSERT_EQ(RunCatalogue(3), 0) << console;
        EXPECT_EQ(shieldAfter, c.shieldAfter) << c.shield;
        EXPECT_EQ(countAfter, c.countAfter) << c.shield;
        EXPECT_EQ(hull, c.health) << c.shield;
        EXPECT_EQ(splashes, 1);
        EXPECT_EQ(dropGone, 1);
        // Where the drop ended, pushed off the ship's middle by the contact.
        EXPECT_NEAR(splashX, 400, 16);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A stalactite whose count starts at 90 drips in its 21st step, one at 0 in its 111th; the drip lets its
// drop fall at the end of its ten frames; a shot drop splashes in its next step, one on a level shape at once.
TEST_F(HazardTest, AStalactiteDripsAtItsCountAndItsDropsSplashWhereTheyEnd)
{
    for (double start : {90.0, 0.0}) {
        Fresh();
        Lives drips, drops;
        OnCreate([&] {
            Level();
            Value stalag = instance_create(400, 100, obj_Acid_Stalag);
            of(stalag)[acid_count] = start;
        });
        OnStep([&] {
            ++step;
            drips.Look(obj_Acid_Drip, step);
            drops.Look(obj_Acid_Drop, step);
        });
        ASSERT_EQ(RunCatalogue(start == 90 ? 40 : 125), 0) << console;
        int drip = start == 90 ? 21 : 111;
        ASSERT_EQ(drips.Firsts(), std::vector<int>{drip});
        EXPECT_EQ(drips.seen.begin()->second.second, drip + 9);
        EXPECT_EQ(drops.Firsts(), std::vector<int>{drip + 10});
        EXPECT_TRUE(NoErrors()) << console;
    }
    Fresh();
    PhysicsWorld(10);
    Value shot, falling;
    int shotGone = -1, fallingGone = -1;
    double splashesAtShot = -1;
    OnCreate([&] {
        Level();
        shot = instance_create(200, 100, obj_Acid_Drop);
        falling = instance_create(600, 100, obj_Acid_Drop);
        instance_create(600, 200, obj_Anim_Col_Box);
    });
    OnStep([&] {
        ++step;
        if (step == 3) of(shot)[my_health] = 0;
        if (shotGone < 0 && instance_exists(shot) < 0.5) {
            shotGone = step;
            splashesAtShot = Real(instance_number(obj_Acid_Splash));
        }
        if (fallingGone < 0 && instance_exists(falling) < 0.5) fallingGone = step;
    });
    ASSERT_EQ(RunCatalogue(60), 0) << console;
    EXPECT_EQ(shotGone, 4);
    EXPECT_EQ(splashesAtShot, 1);
    EXPECT_GT(fallingGone, 4);
    EXPECT_TRUE(NoErrors()) << console;
}

// The rock wall takes a step's damage in one sum at its end step and goes one end step after its health.
TEST_F(HazardTest, TheRockWallGoesOneEndStepAfterItsHealth)
{
    struct Case {
        std::vector<double> hits;
        int goneAt; // -1: stands
    };
    for (const Case& c : {Case{{15}, 7}, Case{{5, 5, 5}, 7}, Case{{14}, -1}, Case{{20}, 7}}) {
        Fresh();
        Value wall;
        int goneAt = -1;
        double healthAt6 = 0;
        OnCreate([&] {
            Level();
            wall = instance_create(400, 300, obj_Destrucable_Wall_Rocks);
        });
        OnStep([&] {
            ++step;
            if (step == 5)
                for (double h : c.hits) of(wall)[my_damage] += h;
            if (step == 6) healthAt6 = Real(of(wall)[my_health]);
            if (goneAt < 0 && instance_exists(wall) < 0.5) goneAt = step;
        });
        ASSERT_EQ(RunCatalogue(10), 0) << console;
        double sum = 0;
        for (double h : c.hits) sum += h;
        EXPECT_EQ(healthAt6, 15 - sum);
        EXPECT_EQ(goneAt, c.goneAt);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The volcano puffs grey smoke every 2nd step, red smoke every 3rd and a flare every 7th, and leaves its
// damage zone 16 pixels above where it started when it falls.
TEST_F(HazardTest, TheVolcanoPuffsOnItsThreeRhythmsAboveAZoneItLeavesBehind)
{
    PhysicsWorld(10);
    SpyOn("effect_create_below");
    SpyOn("effect_create_above");
    Value volcano;
    double zoneX = 0, zoneY = 0, zoneDamage = 0, fell = 0;
    std::vector<size_t> above;
    OnCreate([&] {
        Level();
        volcano = instance_create(400, 200, obj_Volcanoe);
    });
    OnStep([&] {
        ++step;
        above.push_back(CallsOf(SpiedCalls(), "effect_create_above"));
        if (step == 42) {
            WITH(obj_DamageZone)
            {
                zoneX = Real(x);
                zoneY = Real(y);
                zoneDamage = Real(player_Damage);
            }
            fell = Real(of(volcano)[y]) - 200;
        }
    });
    ASSERT_EQ(RunCatalogue(42), 0) << console;
    EXPECT_EQ(CallsOf(SpiedCalls(), "effect_create_below"), 21u);
    EXPECT_EQ(CallsOf(SpiedCalls(), "effect_create_below", 4, Text(8421504)), 21u);
    EXPECT_EQ(CallsOf(SpiedCalls(), "effect_create_above", 4, Text(255)), 14u);
    EXPECT_EQ(CallsOf(SpiedCalls(), "effect_create_above", 4, Text(65535)), 6u);
    // The 6th step: red smoke; the 7th: a flare; the 14th: a flare; the 42nd: both.
    EXPECT_EQ(above[5] - above[4], 1u);
    EXPECT_EQ(above[6] - above[5], 1u);
    EXPECT_EQ(above[41] - above[40], 2u);
    EXPECT_EQ(zoneX, 400);
    EXPECT_EQ(zoneY, 184);
    EXPECT_EQ(zoneDamage, 10);
    EXPECT_GT(fell, 10);
    EXPECT_TRUE(NoErrors()) << console;
}

// A floating piece comes to rest on water where the push meets its weight (its top edge 8.8 pixels below
// water_y for the 8.4 kg of a small block under gravity 7); out of water its tilt is still held within 70 degrees either way.
TEST_F(HazardTest, AFloatingPieceRestsOnTheWaterAndKeepsItsTiltWithinSeventyDegrees)
{
    PhysicsWorld(7);
    Value piece, dry;
    double inWater = -1, depth = 0, tiltHigh = 0, tiltLow = 0, waterLine = 0;
    OnCreate([&] {
        Level();
        instance_create(640, 400, obj_Water);
        piece = instance_create(640, 386, obj_Ice_Block_1);
        dry = instance_create(200, 100, obj_Tree_Trunk_3);
    });
    OnStep([&] {
        ++step;
        if (step == 2) of(dry)[phy_rotation] = 80;
        if (step == 3) {
            tiltHigh = Real(of(dry)[phy_rotation]);
            of(dry)[phy_rotation] = -85;
        }
        if (step == 4) tiltLow = Real(of(dry)[phy_rotation]);
        if (step == 600) {
            inWater = Real(of(piece)[in_water]);
            waterLine = Real(of(piece)[water_y]);
            depth = Real(of(piece)[y]) - waterLine;
        }
    });
    ASSERT_EQ(RunCatalogue(600), 0) << console;
    EXPECT_NEAR(tiltHigh, 70, 1e-3);
    EXPECT_NEAR(tiltLow, -70, 1e-3);
    EXPECT_EQ(inWater, 1);
    EXPECT_EQ(waterLine, 368);
    EXPECT_NEAR(depth, 8.8, 0.05);
    EXPECT_TRUE(NoErrors()) << console;
}
