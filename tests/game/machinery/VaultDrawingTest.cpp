// The power vault is drawn in front of everything, the ship among them: where a ship hovers over it to lower
// a cell, or flies past in front of it, the ship shows through its housing.
#include "tests/game/machinery/MachineRoom.h"

#include "tools/gamedata/ArtPalette.h"

#include <cstdlib>

using namespace kit;

// A block of the ship's hull colour drawn where the ship's hull would be, then the vault drawn over it as
// the room draws it: the hull's pixels that still read as the hull (each channel within 40 of it), against
// all the block's pixels, at the socket's mouth (the ship low over it with a cell hanging in the socket)
// and in front of the housing's middle.
TEST_F(MachineTest, AShipBehindAPowerVaultShowsThroughIt)
{
    DrawingFilled();
    Value vault;
    std::vector<double> seen;
    OnCreate([&] {
        Level();
        vault = instance_create(200, 200, obj_Power_Vault);
    });
    auto hullSeen = [&](double cy) {
        constexpr gamedata::ArtColour hull = gamedata::kShipHull;
        Value s = surface_create(400, 400);
        surface_set_target(s);
        draw_clear(0);
        draw_set_colour(make_colour_rgb(hull.r, hull.g, hull.b));
        draw_rectangle(200 - 16, cy - 14, 200 + 16, cy + 14, false);
        WITH(vault) { draw_self(); }
        surface_reset_target();
        int all = 0, hullLike = 0;
        for (int px = 200 - 14; px <= 200 + 14; px += 2)
            for (int py = int(cy) - 12; py <= int(cy) + 12; py += 2) {
                int32_t c = int32_t(Real(surface_getpixel(s, px, py)));
                int r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
                ++all;
                hullLike += std::abs(r - hull.r) <= 40 && std::abs(g - hull.g) <= 40 && std::abs(b - hull.b) <= 40;
            }
        surface_free(s);
        return double(hullLike) / all;
    };
    OnStep([&] {
        if (++step == 3) seen = {hullSeen(200 - 40), hullSeen(200 + 10)};
    });
    ASSERT_EQ(RunCatalogue(4), 0) << console;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[0], 0.8) << "at the socket's mouth";
    EXPECT_GT(seen[1], 0.8) << "in front of the housing";
}
