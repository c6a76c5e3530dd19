// Coins: the placed coins' values to money and score when the ship touches them, their spin counters, the
// bronze coin's companion left behind; the dropped coin's kinds, its fading out and its collection.
#include "tests/game/cargo/CargoFixture.h"
#include "tests/game/objects/PlayerShipFixture.h"

using namespace kit;

TEST_F(PlayerShipTest, ACoinTheShipTouchesAddsItsValueToMoneyAndScore)
{
    struct Case {
        int object;
        double value;
    } cases[] = {{obj_BronzeCoin, 1}, {obj_SilverCoin, 5}, {obj_GoldCoin, 10}};
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        double money = 0, gained = 0, coins = 1, companions = 0;
        int step = 0;
        OnCreate([&] {
            MakeShip(0, 0, 0, 640, 360);
            of(obj_Player_Info)[kit::vars::money] = 100;
            score = 0;
            instance_create(640, 360, c.object);
            instance_create(640, 360, c.object); // two in one step both count
        });
        OnStep([&] {
            if (++step != 4) return;
            money = Value(of(obj_Player_Info)[kit::vars::money]).Real() - 100;
            gained = Value(score).Real();
            coins = instance_number(c.object).Real();
            companions = instance_number(obj_CoinCollect).Real();
        });
        RunCatalogue(5);
        EXPECT_EQ(money, 2 * c.value) << c.object;
        EXPECT_EQ(gained, 2 * c.value);
        EXPECT_EQ(coins, 0);
        EXPECT_EQ(companions, c.object == obj_BronzeCoin ? 2 : 0); // left behind, invisible
    }
}

// The frames each coin draws, Draw by Draw: bronze holds each for 4 Draws and runs 0..8 (8 drawn as 0);
// silver shows the halved, rounded number; gold from 16 holds frame 0 for 3 Draws, then starts again at 0.
TEST_F(CargoTest, ACoinDrawsItsFramesFromItsOwnCounters)
{
    struct Case {
        int object;
        double start;
        std::vector<double> frames;
    } cases[] = {
        {obj_BronzeCoin, 0, {0, 0, 0, 0, 1, 1, 1, 1, 2}},
        {obj_SilverCoin, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2}}, // round(0.5) is 0, round(1.5) is 2
        {obj_GoldCoin, 16, {16, 16, 16, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        std::vector<double> frames;
        SpyOn("draw_sprite", [&] {});
        int step = 0;
        OnCreate([&] {
            Stands();
            Value coin = instance_create(300, 300, c.object);
            if (c.object == obj_GoldCoin) of(coin)[sprite_frame] = c.start;
        });
        OnStep([&] { ++step; });
        Drawing();
        RunCatalogue(int(c.frames.size()));
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == "draw_sprite") frames.push_back(std::stod(call.args[1]));
        EXPECT_EQ(frames, c.frames) << c.object;
    }
}

TEST_F(CargoTest, ADroppedCoinRollsItsKindFromTheTable)
{
    PhysicsWorld(10);
    struct Kind {
        double value, life, limit, colour, force;
        int sprite, sound;
    };
    auto kindOf = [](int roll) -> Kind {
        if (roll <= 4) return {1, 2000, 50, 4235519, 0.9, spr_Drop_Coin_Bronxe, snd_Coin_2};
        if (roll <= 7) return {2, 1000, 35, 12632256, 1.1, spr_Drop_Coin_Silver, snd_Coin_1};
        if (roll <= 9) return {5, 500, 15, 65535, 1.3, spr_Drop_Coin_Gold, snd_Coin_4};
        return {10, 250, 5, 16776960, 1.5, spr_Drop_Coin_Blue, snd_Coin_3};
    };
    std::vector<std::vector<double>> seen;
    OnCreate([&] {
        Stands();
        for (int i = 0; i < 40; ++i) {
            Value coin = instance_create(300 + i * 10, 300, obj_Drop_Coin);
            seen.push_back({Real(of(coin)[coin_value]), Real(of(coin)[lifeTime]), Real(of(coin)[death_Count_Limit]),
                            Real(of(coin)[spark_Colour]), Real(of(coin)[coin_force_multiplier]),
                            Real(of(coin)[sprite_index]), Real(of(coin)[collect_sound]), Real(of(coin)[kit::vars::alarm][0]),
                            Real(of(coin)[phy_fixed_rotation])});
        }
    });
    RunCatalogue(1);
    std::vector<int> rolls;
    const std::string line = "Creating coin: ";
    for (size_t at = console.find(line); at != std::string::npos; at = console.find(line, at + 1))
        rolls.push_back(std::stoi(console.substr(at + line.size(), 3)));
    ASSERT_EQ(rolls.size(), seen.size());
    for (size_t i = 0; i < rolls.size(); ++i) {
        Kind k = kindOf(rolls[i]);
        EXPECT_EQ(seen[i][0], k.value) << rolls[i];
        EXPECT_EQ(seen[i][1], k.life);
        EXPECT_EQ(seen[i][2], k.limit);
        EXPECT_EQ(seen[i][3], k.colour);
        EXPECT_DOUBLE_EQ(seen[i][4], k.force);
        EXPECT_EQ(seen[i][5], k.sprite);
        EXPECT_EQ(seen[i][6], k.sound);
        EXPECT_EQ(seen[i][7], k.life);
        EXPECT_EQ(seen[i][8], 1);
    }
}

// Its time up, a dropped coin sparkles for its limit of steps and goes with a ring and no money; caught
// while dying it still pays in full and plays its sound.
TEST_F(PlayerShipTest, ADroppedCoinFadesOutUnlessTheShipCatchesItEvenWhileDying)
{
    for (bool caught : {false, true}) {
        harness::The() = harness::State{};
        console.clear();
        SpyOn("effect_create_below");
        SpyOn("effect_create_above");
        SpyOn("audio_play_sound");
        Value coin;
        double limit = 0, value = 0, money = -1, goneAt = 0;
        int step = 0;
        OnCreate([&] {
            MakeShip(0, 0, 0, 640, 360);
            of(obj_Player_Info)[kit::vars::money] = 0;
            coin = instance_create(200, 200, obj_Drop_Coin);
            of(coin)[kit::vars::alarm][0] = 3;
            limit = Real(of(coin)[death_Count_Limit]);
            value = Real(of(coin)[coin_value]);
        });
        OnStep([&] {
            ++step;
            if (caught && step == 5) {
                of(coin)[phy_position_x] = 640;
                of(coin)[phy_position_y] = 360;
            }
            if (!goneAt && !instance_exists(coin)) goneAt = step, money = Value(of(obj_Player_Info)[kit::vars::money]).Real();
        });
        RunCatalogue(70);
        size_t sparks = 0, rings = 0, sounds = 0;
        for (const harness::SpiedCall& call : SpiedCalls()) {
            if (call.name == "effect_create_below" && call.args[0] == "7") ++sparks;
            if (call.name == "effect_create_above" && call.args[0] == "1") ++rings;
            if (call.name == "audio_play_sound") ++sounds;
        }
        EXPECT_EQ(rings, 1u) << caught;
        if (caught) {
            EXPECT_EQ(money, value);
            EXPECT_EQ(sounds, 1u);
            EXPECT_LT(goneAt, 3 + limit + 2);
        } else {
            EXPECT_EQ(money, 0);
            EXPECT_EQ(sounds, 0u);
            EXPECT_EQ(sparks, size_t(limit));
            EXPECT_NEAR(goneAt, 2 + limit, 1); // a spark a step from its alarm on, gone on the last
        }
    }
}
