// The particle systems and types of the level set-up read back from the particle records: looks and
// motions, lifetimes at the room speed of the run, the step types, and the per-body dirt colours.
#include <set>
#include <sstream>

#include "tests/game/harness/GameHarness.h"

#include "game/kit/Kit.h"
#include "runner/effects/EffectsState.h"

namespace {

// The names are looked up as globals at run time, so each must match its variable exactly. The
// list drives the read-back, the search for missing records and the test that the indexes differ;
// a type left out of it is also shown as a bare number wherever another type emits it.
const char* const kTypeNames[] = {
    "part_Thrust_Player",
    "part_Thrust_Player_2",
    "part_Puff_Smoke",
    "part_Player_Damage",
    "part_Thrust_Zuvaz",
    "part_Water_Plume",
    "part_Water_Plume_Small",
    "part_Uranium_Plume",
    "part_Uranium_Plume_Small",
    "part_Spark",
    "part_Wall_Bit",
    "part_Spark_Y",
    "part_Shell_Casing",
    "part_Spark_2",
    "part_Spark_3",
    "part_Smoke",
    "part_Smoke_light",
    "part_Smoke_Small",
    "part_Smoke_2",
    "part_Smoke_Explo",
    "part_Dirt",
    "part_Dirt_Bit",
    "part_Dirt_Bit2",
    "part_Dirt_Drop",
    "part_Sparkle",
    "part_Sparkle_Big",
    "part_Space_Dust",
    "part_Bullet_Trail",
    "part_Plasma_Trail",
    "part_Shrapnel_Water",
    "part_Shrapnel_Uranium",
    "part_Shrapnel_Power",
    "part_Shrapnel_Bullet",
    "part_Shrapnel_Ship",
    "part_Building",
    "part_Star",
    "part_Disc",
    "part_Boost",
    "part_Tracer",
    "part_Smoke_Block",
    "part_Smoke_Block_2",
    "part_Fire_Star",
    "part_Explosion_Bit",
    "part_Plasma_Bit",
    "part_Thrust_Col",
    "part_Hos_Blood",
    "part_DS_Rock",
    "part_DS_Crystal",
};

// The records are turned into text while the Create event is still running, and the tests compare
// the text after the run, so no test depends on a record outliving it.
class ParticleTypes : public GameHarness {
protected:
    // Every type global's value, by name, as the set-up left them.
    std::map<std::string, int> types;
    // Filled with one text per type. Looking up a name that was never read back gives an empty
    // string, which fails the comparison with any expected text.
    std::map<std::string, std::string> described;

    using GameHarness::SetUp;
    // Runs setup_Particle_Systems at the room speed, then `after`, and reads back every type.
    void SetUp(double speed, const std::function<void()>& after = {})
    {
        // This overload is called from a test body, after GoogleTest has already run the base
        // SetUp() without arguments. The using declaration above keeps that one visible, which the
        // overload would otherwise hide.
        OnCreate([&, speed] {
            // The speed has to be set before the script runs, because the script works out the
            // lifetimes from it as it creates the types.
            room_speed = speed;
            CallScript("setup_Particle_Systems");
            // Runs before the read-back, so whatever it changes, such as new colours or a second
            // set-up, is what the tests see in `types` and `described`.
            if (after) after();
            for (const char* name : kTypeNames) types[name] = static_cast<int>(Global(name).Real());
            types["part_Rock_Bits"] = static_cast<int>(Value(global.part_Rock_Bits).Real());
            // This is a second pass on purpose: Describe names the step type by searching `types`,
            // so the map must be complete first. In a single pass, a type emitting one not yet
            // read would show a number instead of a name.
            for (const auto& [name, index] : types) described[name] = Describe(index);
        });
        EXPECT_EQ(Run(), 0) << console;
    }

    // Searches backwards from index to name. An index that is not in the map comes back as a
    // number, which makes a reference to an unexpected type visible in the text.
    std::string NameOf(int index) const
    {
        for (const auto& [name, i] : types)
            if (i == index) return name;
        return std::to_string(index);
    }

    // sprite and flags | speed | direction | orientation | life | colour mode and colours | alpha | gravity | step
    std::string Describe(int index) const
    {
        // A lookup without a record becomes the word "missing", so the failure shows up in the
        // comparison instead of ending the run.
        const ParticleType* t = ParticleType_Get(index);
        if (!t) return "missing";
        std::ostringstream s;
        // The three flags are printed without spaces, in the order animate, stretch, random frame:
        // "101" means animated, not stretched, with a random first frame. The colour mode is
        // written before the switch to hex, so it stays decimal.
        s << t->sprite << " " << t->animate << t->stretch << t->randomFrame << " | " << t->speedMin << " " << t->speedMax
          << " " << t->speedIncrement << " | " << t->directionMin << " " << t->directionMax << " | " << t->orientationMin << " "
          << t->orientationMax << " " << t->orientationIncrement << " " << t->orientationWiggle << " " << t->orientationRelative
          << " | " << t->lifeMin << " " << t->lifeMax << " | " << t->colourMode << std::hex;
        // Only the colour slots that the mode uses are printed. Mode 3 has six numbers, and the
        // others have one more than their mode: mode 0 prints one colour and mode 2 prints three,
        // as in "2 ffff ff 404040". Unused slots stay out of the comparison.
        int used = t->colourMode == 3 ? 6 : t->colourMode + 1;
        for (int i = 0; i < used; ++i) s << " " << t->colour[i];
        // Hex stays in force on a stream, so decimal is restored before the remaining numbers.
        // With a step count of 0 the type is shown as "-", since whatever index the record holds
        // then has no effect.
        s << std::dec << " | " << t->alphaStart << " " << t->alphaMiddle << " " << t->alphaEnd << " | " << t->gravityAmount
          << " " << t->gravityDirection << " | " << t->stepCount << " " << (t->stepCount ? NameOf(t->stepType) : "-");
        return s.str();
    }
};

// Every type but part_Dirt (read back by the body scripts' test) at room speed 60; colours 0xBBGGRR.
TEST_F(ParticleTypes, TypesReadBackWithTheirLooksAndMotions)
{
    // At 60 steps a second the expected lifetimes are easy to convert: 12 to 60 steps is 0.2 to 1
    // second.
    SetUp(60);
    // Each text covers the whole record apart from its size. For part_Shrapnel_Water it reads:
    // sprite 751 with a random frame, speed 4 to 7 falling by 0.05 a step, direction 0 to 180, no
    // turning, 180 to 360 steps of life, one colour, alpha fading from 1 through 0.5 to 0, gravity
    // 0.1 downwards, and three small water plumes emitted each step.
    const std::pair<const char*, std::string> cases[] = {
        {"part_Thrust_Player", "460 000 | 0.5 1.2 0 | 0 360 | 0 0 0 0 0 | 12 60 | 2 ffff ff 404040 | 1 0.5 0 | 0 270 | 0 -"},
        {"part_Thrust_Player_2", "467 000 | 0.5 1.2 0 | 0 360 | 0 0 0 0 0 | 12 60 | 2 ffff ff 404040 | 1 0.5 0 | 0 270 | 0 -"},
        {"part_Puff_Smoke", "468 001 | 1 2 0 | 0 360 | 0 0 0 0 0 | 24 48 | 0 ffffff | 1 1 0 | 0 270 | 0 -"},
        {"part_Player_Damage", "460 000 | 1 2 -0.5 | 0 360 | 0 0 0 0 0 | 12 60 | 2 ff 80 404040 | 1 1 0 | 0 270 | 0 -"},
        {"part_Thrust_Zuvaz", "460 000 | 0.5 1.2 0 | 260 280 | 0 0 0 0 0 | 12 60 | 2 ffff ff 404040 | 1 0.5 0 | 0 270 | 0 -"},
        {"part_Uranium_Plume", "460 000 | 0.7 1 0 | 0 360 | 0 0 0 0 0 | 24 42 | 1 ff00 8000 | 1 0.3 0 | 0 270 | 0 -"},
        {"part_Uranium_Plume_Small", "460 000 | 0.7 1 0 | 0 360 | 0 0 0 0 0 | 12 30 | 1 ff00 8000 | 1 0.7 0 | 0 270 | 0 -"},
        {"part_Wall_Bit", "751 000 | 1 2 0 | 0 360 | 0 0 0 0 0 | 60 150 | 3 59 a6 35 75 2e 54 | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Shell_Casing", "469 000 | 2 3 0 | 0 360 | 0 0 12 0 0 | 90 120 | 0 ffffff | 1 0.95 0 | 0.1 270 | 0 -"},
        {"part_Spark_3", "751 000 | 2 2 0 | 0 360 | 0 0 0 0 0 | 60 120 | 1 ffff 40a0ff | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Smoke_2", "751 101 | 0.5 0.8 0 | 90 90 | 0 0 0 0 0 | 60 180 | 2 40a0ff c0c0c0 404040 | 1 0.5 0 | 0 270 | 0 -"},
        {"part_Smoke_Explo", "750 101 | 1 2 0 | 0 360 | 0 0 0 0 0 | 60 120 | 1 c0c0c0 404040 | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Dirt_Drop", "751 000 | 0 0 0 | 0 0 | 0 0 0 0 0 | 240 360 | 0 404040 | 1 1 1 | 0.1 270 | 0 -"},
        {"part_Space_Dust", "751 001 | 0.5 0.75 0 | 0 360 | 0 360 3 0 0 | 3600 7200 | 3 7d 9e 74 97 68 83 | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Shrapnel_Water", "751 001 | 4 7 -0.05 | 0 180 | 0 0 0 0 0 | 180 360 | 0 c0c0c0 | 1 0.5 0 | 0.1 270 | 3 part_Water_Plume_Small"},
        {"part_Shrapnel_Uranium", "751 001 | 4 7 -0.05 | 0 180 | 0 0 0 0 0 | 180 360 | 0 c0c0c0 | 1 0.5 0 | 0.1 270 | 3 part_Uranium_Plume_Small"},
        {"part_Shrapnel_Ship", "470 001 | 3 6 0 | 0 360 | 0 0 0 0 0 | 60 90 | 0 c0c0c0 | 1 0.8 0 | 0 270 | 1 part_Smoke_Explo"},
        {"part_Star", "751 000 | 4 4 0 | 0 180 | 0 360 0 0 1 | 120 120 | 0 ffff | 1 0.8 0 | 0 270 | 1 part_Spark_2"},
        {"part_Tracer", "751 000 | 0 0 0 | 0 0 | 0 0 0 0 0 | 60 60 | 0 ff00 | 1 0.5 0 | 0 270 | 0 -"},
        {"part_Fire_Star", "456 110 | 0.5 1.2 0 | 0 360 | 0 360 10 1 0 | 26 26 | 0 ffffff | 1 1 0 | 0 270 | 0 -"},
        {"part_Explosion_Bit", "258 111 | 2 3 0 | 0 360 | 0 0 0 0 0 | 24 24 | 0 ffffff | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Hos_Blood", "458 110 | 0.5 1 0 | 0 0 | 180 180 10 1 0 | 18 18 | 0 ffffff | 1 0.8 0 | 0.1 270 | 0 -"},
        {"part_DS_Crystal", "784 001 | 3 9 0 | 0 360 | 0 360 3 1 0 | 120 180 | 0 ffffff | 1 0.95 0 | 0.25 270 | 0 -"},
        {"part_Water_Plume", "460 000 | 0.7 1 0 | 0 360 | 0 0 0 0 0 | 24 42 | 1 ffff00 808000 | 1 0.7 0 | 0 270 | 0 -"},
        {"part_Water_Plume_Small", "460 000 | 0.7 1 0 | 0 360 | 0 0 0 0 0 | 12 30 | 1 ffff00 808000 | 1 0.7 0 | 0 270 | 0 -"},
        {"part_Spark", "751 000 | 1 2 0 | 0 360 | 0 0 0 0 0 | 60 150 | 1 ffffff ffff00 | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Spark_Y", "751 000 | 1 2 0 | 0 360 | 0 0 0 0 0 | 60 150 | 1 ffffff ffff | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Spark_2", "751 000 | 2 6 0 | 0 360 | 0 0 0 0 0 | 12 24 | 1 ffff 40a0ff | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Smoke", "751 101 | 0.5 0.8 0 | 90 90 | 0 0 0 0 0 | 60 180 | 1 c0c0c0 404040 | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Smoke_light", "751 101 | 0.5 0.8 0 | 90 90 | 0 0 0 0 0 | 60 156 | 1 ffffff 404040 | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Smoke_Small", "751 101 | 0.5 0.8 0 | 90 90 | 0 0 0 0 0 | 60 180 | 1 c0c0c0 404040 | 1 0.5 0 | 0 270 | 0 -"},
        {"part_Dirt_Bit", "751 001 | 3 4 0 | 90 90 | 0 360 3 0 0 | 120 150 | 0 c0c0c0 | 1 0.8 0 | 0.2 270 | 0 -"},
        {"part_Dirt_Bit2", "751 001 | 2 3 0 | 90 90 | 0 360 3 0 0 | 120 150 | 0 c0c0c0 | 1 0.8 0 | 0.2 270 | 0 -"},
        {"part_Sparkle", "751 101 | 0.5 0.8 0 | 0 360 | 0 0 0 0 0 | 60 180 | 0 ffff | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Sparkle_Big", "751 101 | 0.5 0.8 0 | 0 360 | 0 0 0 0 0 | 60 180 | 0 ffff | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Bullet_Trail", "750 000 | 0 0 0 | 0 360 | 0 0 0 0 0 | 12 24 | 0 ffff | 1 0.5 0 | 0 270 | 0 -"},
        {"part_Plasma_Trail", "751 000 | 0 0 0 | 0 360 | 0 0 0 0 0 | 12 36 | 0 ff00 | 1 0.5 0 | 0 270 | 0 -"},
        {"part_Shrapnel_Power", "751 001 | 4 7 -0.05 | 0 180 | 0 0 0 0 0 | 60 120 | 0 c0c0c0 | 1 0.5 0 | 0.1 270 | 1 part_Spark_2"},
        {"part_Shrapnel_Bullet", "751 001 | 2 4 0 | 0 360 | 0 0 0 0 0 | 15 30 | 0 ffff | 1 0.9 0 | 0 270 | 0 -"},
        {"part_Building", "751 001 | 3 6 0 | 0 360 | 0 0 0 0 0 | 60 120 | 0 c0c0c0 | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Disc", "751 000 | 4 4 0 | 0 180 | 0 0 0 0 0 | 120 120 | 0 ffff | 1 0.8 0 | 0 270 | 1 part_Spark_2"},
        {"part_Boost", "751 000 | 8 8 0 | 0 180 | 0 360 0 0 1 | 120 120 | 0 ffff | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Smoke_Block", "750 101 | 0.5 0.8 0 | 90 90 | 0 0 0 0 0 | 60 156 | 1 ffffff 404040 | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Smoke_Block_2", "750 101 | 0.5 0.8 0 | 90 90 | 0 0 0 0 0 | 60 180 | 2 40a0ff c0c0c0 404040 | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Plasma_Bit", std::to_string(spr_Plasma_Particle) + " 111 | 2 3 0 | 0 360 | 0 0 0 0 0 | 24 24 | 0 ffffff | 1 0.8 0 | 0 270 | 0 -"},
        {"part_Thrust_Col", std::to_string(spr_Part_Thrust_2) + " 110 | 0.5 1 0 | 0 360 | 0 0 0 0 0 | 18 18 | 0 ffffff | 1 0.8 0 | 0 270 | 0 -"},
        {"part_DS_Rock", "784 001 | 3 9 0 | 0 360 | 0 360 3 1 0 | 120 180 | 0 ffffff | 1 0.95 0 | 0.25 270 | 0 -"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(described[name], expected) << name;
    // Some types, such as part_DS_Rock and part_DS_Crystal, have identical descriptions, so the
    // text cannot show that they are separate. The set can: two names sharing an index would make
    // it smaller than the list.
    std::set<int> distinct;
    for (const char* name : kTypeNames) {
        EXPECT_NE(described[name], "missing") << name;
        distinct.insert(types[name]);
    }
    EXPECT_EQ(distinct.size(), std::size(kTypeNames));
}

TEST_F(ParticleTypes, LifetimesFollowTheRoomSpeedAndTruncate)
{
    // At 45 the lifetimes no longer come out whole: 0.25 and 0.5 seconds are 11.25 and 22.5 steps,
    // stored as 11 and 22. The bars in the searched text make it match the complete lifetime field
    // and not part of another number.
    SetUp(45);
    EXPECT_NE(described["part_Thrust_Player"].find("| 9 45 |"), std::string::npos) << described["part_Thrust_Player"];
    EXPECT_NE(described["part_Shrapnel_Bullet"].find("| 11 22 |"), std::string::npos) << described["part_Shrapnel_Bullet"]; // 11.25 steps
    EXPECT_NE(described["part_Fire_Star"].find("| 26 26 |"), std::string::npos) << described["part_Fire_Star"]; // fixed in steps
}

TEST_F(ParticleTypes, SystemsRocksAndSpritesOfTheSetUp)
{
    std::vector<float> depths;
    Value main, small;
    std::vector<float> size;
    SetUp(60, [&] {
        // Sizes are not part of the description, so they are read here. Without a record the
        // vector stays empty and the comparison below fails.
        if (const ParticleType* rock = ParticleType_Get(static_cast<int>(Value(global.part_Rock_Bits).Real())))
            size = {rock->sizeMin, rock->sizeMax, rock->sizeIncrement, rock->sizeWiggle};
        for (const Value& system : {Value(global.parsys_above), Value(global.parsys_below), Value(global.parsys_high),
                                    Value(global.parsys_deep), Value(global.parsys_pod)}) {
            const ParticleSystem* s = ParticleSystem_Get(static_cast<int>(system.Real()));
            // A system that is not found counts as depth -1, which none of the expected depths
            // equals, so it cannot pass unnoticed.
            depths.push_back(s ? s->depth : -1);
        }
        // These are variables of the instance that ran the script, so they are copied while its
        // event is still running.
        main = main_sprite;
        small = small_sprite;
    });
    // The order is that of the loop: above, below, high, deep, pod. A lower depth is drawn in
    // front, so the high system at -5000 covers the one above at -1000, and the deep one at 5000
    // lies behind them all.
    EXPECT_EQ(depths, (std::vector<float>{-1000, 1000, -5000, 5000, 0}));
    EXPECT_EQ(main.Real(), 751); // spr_Part_5cube
    EXPECT_EQ(small.Real(), 750); // spr_Part_3cube
    // With a room speed of 60 the lifetime of 180 to 300 steps is 3 to 5 seconds.
    EXPECT_EQ(described["part_Rock_Bits"], "748 001 | 0.7 1.3 -0.1 | 0 180 | 0 359 0 0 0 | 180 300 | 0 ffffff | 1 1 1 | 0.5 270 | 0 -");
    EXPECT_EQ(size, (std::vector<float>{0.8f, 1.2f, -0.05f, 0}));
}

TEST_F(ParticleTypes, ASecondSetUpMakesNewTypesAndKeepsTheOld)
{
    int firstSpark = -1, firstSystem = -1, secondSystem = -1;
    bool oldKept = false;
    SetUp(60, [&] {
        // SetUp has already run the script once at this point. The first indexes must be saved
        // before the second call, which points the globals at new records.
        firstSpark = static_cast<int>(Value(global.part_Spark).Real());
        firstSystem = static_cast<int>(Value(global.parsys_pod).Real());
        CallScript("setup_Particle_Systems");
        secondSystem = static_cast<int>(Value(global.parsys_pod).Real());
        // Both lookups use the saved indexes, so they show that the earlier type and system still
        // exist after the globals have moved on.
        oldKept = ParticleType_Get(firstSpark) && ParticleSystem_Get(firstSystem);
    });
    EXPECT_NE(types["part_Spark"], firstSpark);
    EXPECT_NE(secondSystem, firstSystem);
    EXPECT_TRUE(oldKept);
    // From the last bar on, the text is the step field alone. The map holds only the indexes of
    // the second set-up, so a step type still pointing at the first one would appear here as a
    // number instead of part_Spark_2.
    EXPECT_EQ(described["part_Shrapnel_Power"].substr(described["part_Shrapnel_Power"].rfind('|')), "| 1 part_Spark_2");
}

TEST_F(ParticleTypes, BodyScriptsRecolourAndWeighBothDirtTypes)
{
    // Colours are in hex with blue first, as above, and the second number is the strength of the
    // gravity.
    const struct {
        const char* script;
        const char* dirt; // colour, gravity
    } cases[] = {
        {"set_Moon_Particles", "998f85 0.1"},
        {"set_Asteroid_Particles", "74848c 0"},
        {"set_Ceres_Particles", "90a4b7 1"},
        {"set_Mars_Particles", "3776cc 1"},
    };
    std::vector<std::string> got;
    SetUp(60, [&] {
        // The scripts run one after another on the same two types, so each must overwrite what the
        // last one set. The asteroid script, for one, has to bring the gravity from the moon's 0.1
        // back to 0.
        for (const auto& c : cases) {
            CallScript(c.script);
            for (const char* dirt : {"part_Dirt_Bit", "part_Dirt_Bit2"}) {
                const ParticleType* t = ParticleType_Get(static_cast<int>(Global(dirt).Real()));
                std::ostringstream s;
                // Without a record nothing is written, and the empty string fails the comparison
                // below.
                if (t) s << std::hex << t->colour[0] << std::dec << " " << t->gravityAmount << " " << t->gravityDirection << " "
                         << t->colourMode;
                got.push_back(s.str());
            }
        }
    });
    ASSERT_EQ(got.size(), 2 * std::size(cases));
    // Every script adds two results, one for each dirt type, so i / 2 finds its case: results 4
    // and 5 belong to case 2, Ceres. The added "270 0" is the direction of the gravity, which
    // stays downwards even at strength 0, and the mode with a single colour.
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], std::string(cases[i / 2].dirt) + " 270 0") << cases[i / 2].script;
    // This text was taken after all four scripts had run. It still shows colour 404040 and gravity
    // 0.1, not the 3776cc and 1 that the last script gave the other two types.
    EXPECT_EQ(described["part_Dirt"], "751 101 | 0.5 0.8 0 | 90 90 | 0 0 0 0 0 | 6 12 | 0 404040 | 1 0.8 0 | 0.1 270 | 0 -");
}

} // namespace
