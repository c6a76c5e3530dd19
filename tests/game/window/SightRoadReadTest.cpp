// The road between missions read from pictures like the screens it meets: a result screen is clicked only
// on its title card, and never while the light grey map (whose grey is the result screen's too) shows; the
// launch buttons are the lit blue faces, not the dark blue-grey report panel that slides in over the map.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/game/window/SightRoad.h"
#include "tools/gamedata/PlaceholderArt.h"

namespace {

WindowPicture Screen(int r, int g, int b)
{
    WindowPicture p;
    p.width = 1280, p.height = 720;
    p.bgrx.assign(size_t(p.width) * size_t(p.height) * 4, 0);
    for (size_t k = 0; k < p.bgrx.size(); k += 4) p.bgrx[k] = uint8_t(b), p.bgrx[k + 1] = uint8_t(g), p.bgrx[k + 2] = uint8_t(r);
    return p;
}

void Paint(WindowPicture& p, int x1, int y1, int x2, int y2, int r, int g, int b)
{
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            uint8_t* px = &p.bgrx[(size_t(y) * size_t(p.width) + size_t(x)) * 4];
            px[0] = uint8_t(b), px[1] = uint8_t(g), px[2] = uint8_t(r);
        }
}

// The map as the placeholder art draws it: light grey, the two first regions' boxes, the report panel.
WindowPicture Map()
{
    WindowPicture p = Screen(192, 192, 192);
    Paint(p, 547, 311, 641, 414, 200, 80, 80);
    Paint(p, 612, 324, 752, 424, 70, 200, 100);
    Paint(p, 1028, 80, 1280, 690, 32, 34, 44);
    return p;
}

// The success screen: its title card's see-through fill over the grey.
WindowPicture Success()
{
    WindowPicture p = Screen(192, 192, 192);
    uint8_t rgb[3];
    gamedata::PlaceholderArt_Colour("spr_MissionAccomplished", rgb);
    auto over = [](int c) { return (c * gamedata::kPlaceholderFillAlpha + 192 * (255 - gamedata::kPlaceholderFillAlpha)) / 255; };
    Paint(p, 344, 134, 936, 250, over(rgb[0]), over(rgb[1]), over(rgb[2]));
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
    Paint(popUp, 510, 516, 760, 572, 30, 90, 170);
    RoadButton launch = Road_PopUpLaunch(popUp);
    ASSERT_TRUE(launch.found);
    EXPECT_NEAR(launch.x, 635, 2);
    EXPECT_NEAR(launch.y, 544, 2);
    EXPECT_FALSE(Road_HangarButton(popUp).found);
    // The hangar's, in its lower right corner.
    WindowPicture hangar = Screen(40, 40, 40);
    Paint(hangar, 1000, 625, 1273, 720, 30, 90, 170);
    RoadButton face = Road_HangarButton(hangar);
    ASSERT_TRUE(face.found);
    EXPECT_NEAR(face.x, 1136, 2);
    EXPECT_NEAR(face.y, 672, 2);
}
