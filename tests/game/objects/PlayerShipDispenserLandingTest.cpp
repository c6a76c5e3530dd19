// The real ship set down softly on each dispenser's landing area, its engine off: its springy hull, met by
// the deck slower than the world's bounce threshold, stays down, and its body is then at exactly the same
// place from step to step, so each dispenser serves it, also those that take the ship's place as it is,
// with no rounding to whole pixels.
#include "tests/game/objects/PlayerShipFixture.h"

using namespace kit;

namespace {

struct DeckCase {
    int32_t dispenser;
    double deck; // the top of its body, above its origin
    const char* name;
};

class ShipOnDispenser : public PlayerShipTest, public ::testing::WithParamInterface<DeckCase> {};

} // namespace

TEST_P(ShipOnDispenser, IsServedOnceSetDownSoftly)
{
    const DeckCase c = GetParam();
    PhysicsWorld(10);
    Value ship, dispenser;
    int step = 0, asked = 0, still = 0;
    double lastX = 0, lastY = 0;
    OnCreate([&] {
        dispenser = instance_create(400, 500, c.dispenser);
        of(dispenser)[AM_ON] = 1;
        // A third of a pixel over the deck (the Wasp's hull reaches 11 pixels below its origin).
        ship = MakeShip(0, 0, 0, 400 - 16, 500 - c.deck - 11.5);
    });
    OnStep([&] {
        ++step;
        double px = Value(of(ship)[x]).Real(), py = Value(of(ship)[y]).Real();
        if (px != lastX || py != lastY) still = 0;
        else if (!still) still = step;
        lastX = px, lastY = py;
        if (!asked && Value(of(dispenser)[STATE]).Real() == 1) asked = step;
    });
    RunCatalogue(30);
    ASSERT_GT(still, 0) << "the hull never came to rest";
    EXPECT_GT(asked, 0) << "never served";
    // Two sightings after the hull came to rest.
    EXPECT_LE(asked, still + 2);
    EXPECT_TRUE(ConsoleClean()) << console.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(Dispensers, ShipOnDispenser,
                         ::testing::Values(DeckCase{obj_Objective_Uranium_Dispenser, 42, "Uranium"}, DeckCase{obj_Power_dispenser, 41, "Power"},
                                           DeckCase{obj_Objective_Explosives_Dispenser, 41, "Explosives"}),
                         [](const ::testing::TestParamInfo<DeckCase>& info) { return std::string(info.param.name); });
