// The sight pilot's eyes on a gun's health bar: its green part is seen where it is drawn, however short;
// a drained bar (its red alone) and the other greens on the screen (the objective pointer's, a tutorial
// message's) are not taken for one.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/window/PaintedPicture.h"
#include "tests/game/window/SightEyes.h"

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

} // namespace
