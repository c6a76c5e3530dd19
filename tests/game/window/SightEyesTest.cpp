// The sight pilot's eyes on the health bars: a gun's green part is seen where it is drawn, however short;
// a drained bar (its red alone) and the other greens on the screen (the objective pointer's, a tutorial
// message's) are not taken for one. The ship's own bar, which shows where a machine's body hides the hull,
// puts the ship under it; the machines' lamps and a pad's landing mark, in the same green, do not. The ship is
// seen through a power vault's see-through housing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/game/window/PaintedPicture.h"
#include "tests/game/window/SightEyes.h"
#include "tools/gamedata/ArtPalette.h"

namespace {

WindowPicture Sky() { return PlainPicture(10, 10, 30); }

struct BarCase {
    const char* what;
    int green;            // pixels of the 42-pixel bar left green
    int r, g, b;          // the bar's green (or what stands in for it)
    bool seen;
};

TEST(SightEyes, AGunsHealthBarIsSeenByItsGreenAndNothingElseIsTakenForOne)
{
    const BarCase cases[] = {
        {"a full bar", 42, 0, 255, 0, true},
        {"a bar near its end", 3, 0, 255, 0, true},
        {"a drained bar", 0, 0, 255, 0, false},
        {"the objective pointer's green", 42, 60, 255, 120, false},
        {"a tutorial message's green", 42, 20, 215, 20, false},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.what);
        WindowPicture p = Sky();
        // The bar's red under it, its green over the left part: as a gun draws it.
        PaintBox(p, 600, 294, 642, 300, 255, 0, 0);
        PaintBox(p, 600, 294, 600 + c.green, 300, c.r, c.g, c.b);
        PilotSight s = Pilot_See(p);
        ASSERT_EQ(s.bars.size(), c.seen ? 1u : 0u);
        if (c.seen) {
            EXPECT_LT(std::fabs(s.bars[0].first - (600 + c.green / 2.0)), 3);
            EXPECT_LT(std::fabs(s.bars[0].second - 297), 3);
        }
    }
}

struct ShipBarCase {
    const char* what;
    int x1, y1, x2, y2; // the green painted
    bool segments;       // in 5-pixel segments a pixel apart, as the ship's bar is drawn
    bool seen;
};

TEST(SightEyes, TheShipsOwnHealthBarPutsTheShipUnderItAndNoLampIsTakenForOne)
{
    const ShipBarCase cases[] = {
        {"a full bar", 537, 343, 617, 350, true, true},
        {"a bar after some hits", 537, 343, 573, 350, true, true},
        {"a lamp", 560, 338, 576, 354, false, false},
        {"a pad's landing mark", 537, 343, 561, 346, false, false},
        {"a bar too short to tell from a lamp", 537, 343, 555, 350, true, false},
    };
    for (const ShipBarCase& c : cases) {
        SCOPED_TRACE(c.what);
        WindowPicture p = Sky();
        PaintBox(p, 536, 342, 619, 351, 20, 20, 24); // the bar's dark frame
        for (int x = c.x1; x < c.x2; x += c.segments ? 6 : c.x2 - c.x1)
            PaintBox(p, x, c.y1, std::min(c.x2, x + (c.segments ? 5 : c.x2 - c.x1)), c.y2, 40, 235, 80);
        PilotSight s = Pilot_See(p);
        EXPECT_FALSE(s.ship);
        ASSERT_EQ(s.shipBar, c.seen);
        if (c.seen) {
            EXPECT_LT(std::fabs(s.barShipX - 577), 3);
            EXPECT_LT(std::fabs(s.barShipY - 390), 3);
        }
    }
}

// The ship (a hull with its nose ahead) on the sky, with a power vault's see-through housing drawn over it
// or not: the ship is seen either way, its heading the nose's.
TEST(SightEyes, TheShipIsSeenThroughAPowerVaultsHousing)
{
    for (bool glass : {false, true}) {
        SCOPED_TRACE(glass ? "behind the housing" : "in the open");
        WindowPicture p = Sky();
        const gamedata::ArtColour hull = gamedata::kShipHull, nose = gamedata::kShipNose, over = gamedata::kVaultGlass;
        PaintBox(p, 560, 300, 592, 330, hull.r, hull.g, hull.b);
        PaintBox(p, 570, 290, 582, 300, nose.r, nose.g, nose.b);
        if (glass)
            for (size_t k = 0; k < p.bgrx.size(); k += 4) {
                size_t px = k / 4;
                int x = int(px % size_t(p.width)), y = int(px / size_t(p.width));
                if (x < 540 || x >= 610 || y < 270 || y >= 378) continue;
                for (int c = 0; c < 3; ++c) {
                    int glassChannel = c == 0 ? over.b : c == 1 ? over.g : over.r;
                    p.bgrx[k + size_t(c)] = uint8_t(std::lround(p.bgrx[k + size_t(c)] + (glassChannel - p.bgrx[k + size_t(c)]) * over.a / 255.0));
                }
            }
        PilotSight s = Pilot_See(p);
        ASSERT_TRUE(s.ship);
        EXPECT_LT(std::fabs(s.shipX - 576), 4);
        EXPECT_LT(s.headingY, -0.9);
    }
}

} // namespace
