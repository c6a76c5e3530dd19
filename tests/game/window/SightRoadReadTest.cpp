// The road between missions read from pictures like the screens it meets: a result screen is clicked only
// on its title card, and never while the light grey map (whose grey is the result screen's too) shows; the
// launch buttons are the lit blue faces, not the dark blue-grey report panel that slides in over the map.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/game/window/PaintedPicture.h"
#include "tests/game/window/SightRoad.h"
#include "tools/gamedata/PlaceholderArt.h"

namespace {

// The map as the placeholder art draws it: light grey, the two first regions' boxes, the report panel.
WindowPicture Map()
{
    WindowPicture p = PlainPicture(192, 192, 192);
    PaintBox(p, 547, 311, 641, 414, 200, 80, 80);
    PaintBox(p, 612, 324, 752, 424, 70, 200, 100);
    PaintBox(p, 1028, 80, 1280, 690, 32, 34, 44);
    return p;
}

// The success screen: its title card's see-through fill over the grey.
WindowPicture Success()
{
    WindowPicture p = PlainPicture(192, 192, 192);
    uint8_t rgb[3];
    gamedata::PlaceholderArt_Colour("spr_MissionAccomplished", rgb);
    auto over = [](int c) { return (c * gamedata::kPlaceholderFillAlpha + 192 * (255 - gamedata::kPlaceholderFillAlpha)) / 255; };
    PaintBox(p, 344, 134, 936, 250, over(rgb[0]), over(rgb[1]), over(rgb[2]));
    return p;
}

bool InRegion(const RoadAct& act, int x1, int y1, int x2, int y2) { return act.x >= x1 && act.x < x2 && act.y >= y1 && act.y < y2; }

} // namespace

TEST(SightRoadRead, TheResultScreenIsClickedOnItsCardAndTheMapNeverAsIfItWereOne)
{
    SightRoad road(SightRoad::kSecondRegionX, SightRoad::kSecondRegionY);
    RoadAct onCard = road.Look(Success(), 0);
    ASSERT_TRUE(onCard.click);
    EXPECT_TRUE(InRegion(onCard, 344, 134, 936, 250)) << onCard.x << "," << onCard.y;
    // Where the map has nothing: not on a region, not on the report panel.
    EXPECT_FALSE(InRegion(onCard, 547, 311, 752, 424));
    EXPECT_FALSE(InRegion(onCard, 1028, 80, 1280, 690));
    // The map comes: no click until the road has moved on to it, then the second region, inside its box and
    // clear of the first region's.
    WindowPicture map = Map();
    RoadAct act;
    int looks = 0;
    for (; looks < 10 && !act.click; ++looks) act = road.Look(map, 1 + looks);
    ASSERT_TRUE(act.click) << road.Status();
    EXPECT_TRUE(InRegion(act, 547, 311, 612, 414)) << act.x << "," << act.y;
    EXPECT_FALSE(act.space) << "Space with no lesson up";
}

TEST(SightRoadRead, TheLaunchButtonsAreTheLitBlueFacesNotTheReportPanel)
{
    WindowPicture map = Map();
    EXPECT_FALSE(Road_PopUpLaunch(map).found);
    EXPECT_FALSE(Road_HangarButton(map).found);
    // A pop-up's launch button (its place depends on the window's size).
    WindowPicture popUp = Map();
    PaintBox(popUp, 510, 516, 760, 572, 30, 90, 170);
    RoadButton launch = Road_PopUpLaunch(popUp);
    ASSERT_TRUE(launch.found);
    EXPECT_NEAR(launch.x, 635, 2);
    EXPECT_NEAR(launch.y, 544, 2);
    EXPECT_FALSE(Road_HangarButton(popUp).found);
    // The hangar's, in its lower right corner.
    WindowPicture hangar = PlainPicture(40, 40, 40);
    PaintBox(hangar, 1000, 625, 1273, 720, 30, 90, 170);
    RoadButton face = Road_HangarButton(hangar);
    ASSERT_TRUE(face.found);
    EXPECT_NEAR(face.x, 1136, 2);
    EXPECT_NEAR(face.y, 672, 2);
}
