// The boosters on the real ship: flying in gives the booster's thrust (300, then 450 from a super booster,
// replacing it), with one burst of two particles and one boost sound per entry.
#include "tests/game/objects/PlayerShipFixture.h"
#include "tests/game/switches/SwitchesRoom.h"

using namespace kit;

TEST_F(PlayerShipTest, BoostersGiveTheShipTheirThrustOncePerEntry)
{
    SpyOn("part_emitter_burst");
    SpyOn("audio_play_sound_on");
    Value ship, plain, super;
    std::vector<double> thrust;
    int step = 0;
    OnCreate([&] {
        ship = MakeShip(0, 0, 0, 200, 360);
        plain = instance_create(500, 360, obj_Booster);
        super = instance_create(800, 360, obj_Booster_Super);
    });
    OnStep([&] {
        ++step;
        if (step == 3) of(ship)[phy_position_x] = 500, of(ship)[phy_position_y] = 360;
        if (step == 8) of(ship)[phy_position_x] = 800, of(ship)[phy_position_y] = 360;
        thrust.push_back(Value(of(ship)[boost_thrust]).Real());
    });
    RunCatalogue(14);
    ASSERT_EQ(thrust.size(), 14u);
    EXPECT_EQ(thrust[1], 0);
    EXPECT_EQ(thrust[5], 300);
    EXPECT_EQ(thrust[12], 450);
    size_t bursts = 0, boosts = 0;
    for (const harness::SpiedCall& call : SpiedCalls()) {
        if (call.name == "part_emitter_burst" && (call.self == plain.Int() || call.self == super.Int())) ++bursts;
        if (call.name == "audio_play_sound_on" && std::stod(call.args[1]) == snd_Boost) ++boosts;
    }
    EXPECT_EQ(bursts, 4u);
    EXPECT_EQ(boosts, 2u);
    EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
}
