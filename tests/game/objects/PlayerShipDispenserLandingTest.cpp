// The real ship set down softly on each dispenser's landing area, its engine off: its springy hull, met by
// the deck slower than the world's bounce threshold, stays down, and its body is then at exactly the same
// place from step to step, so each dispenser serves it, also those that take the ship's place as it is,
// with no rounding to whole pixels. The landing pad painted on the roof is the place that serves: a ship
// whose hull touches it is served, one set down beside it on the roof is not.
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

// The power dispenser's roof as a player sees it (its green landing pad and the striped cargo bay beside it)
// and where a ship set down on it is served: every landing whose hull touches the pad, none whose hull
// lies beside it, on the bay.
TEST_F(PlayerShipTest, ADispensersPaintedLandingPadIsWhereItServes)
{
    DrawingFilled();
    PhysicsWorld(10);
    struct Landing {
        double along; // the ship's x from the dispenser's origin
        bool served;
    };
    const Landing landings[] = {{-22, true}, {-8, true}, {6, true}, {14, true}, {24, false}, {40, false}};
    int padLeft = 1000, padRight = -1000;
    for (const Landing& l : landings) {
        Value ship, dispenser;
        int step = 0;
        double asked = 0;
        OnCreate([&] {
            dispenser = instance_create(400, 500, obj_Power_dispenser);
            of(dispenser)[AM_ON] = 1;
            ship = MakeShip(0, 0, 0, 400 + l.along, 500 - 41 - 11.5);
        });
        OnStep([&] {
            ++step;
            if (Value(of(dispenser)[STATE]).Real() == 1) asked = 1;
            if (step != 2 || l.along != landings[0].along) return;
            // The pad's green along the roof's top rows, drawn alone.
            Value s = surface_create(600, 600);
            surface_set_target(s);
            draw_clear(0);
            WITH(dispenser) { draw_self(); }
            surface_reset_target();
            for (int px = 300; px < 500; ++px)
                for (int py = 500 - 41; py < 500 - 41 + 6; ++py) {
                    int32_t c = Value(surface_getpixel(s, px, py)).Int();
                    int r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
                    if (g > 200 && r < 100 && b < 120) padLeft = std::min(padLeft, px - 400), padRight = std::max(padRight, px - 400);
                }
            surface_free(s);
        });
        RunCatalogue(40);
        EXPECT_EQ(asked, l.served ? 1 : 0) << "a ship set down " << l.along << " pixels along";
    }
    // The pad is the roof over the landing area the dispenser looks in: from the roof's left end to its origin.
    EXPECT_LE(padLeft, -25);
    EXPECT_GE(padRight, -2);
    EXPECT_LE(padRight, 0);
}
