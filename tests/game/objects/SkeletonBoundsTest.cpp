// The authored skeletons' bounding boxes: a skeleton sprite collides, in precise tests, over the frame of
// its sprite's size about its origin, where its region is drawn, and nowhere outside it.
#include "tests/game/objects/PlayerShipFixture.h"

using namespace kit;

TEST_F(PlayerShipTest, AnAuthoredSkeletonCollidesOverItsSpritesFrameAndNotOutsideIt)
{
    const struct {
        int32_t object;
        int width, height, originX, originY; // the sprite's
    } cases[] = {{obj_Player, 29, 33, 13, 18}, {obj_Miner_Crab_Old, 150, 63, 75, 62}, {obj_Wall_Climber, 114, 55, 113, 27}};
    for (const auto& c : cases) StandIn(c.object, {}); // the records (sprite, mask, body) without the events
    struct Seen {
        double corners = 0, outside = 0, rectangle = 0, rectangleBeside = 0, left = 0, top = 0, right = 0, bottom = 0;
    };
    std::vector<Seen> seen;
    OnCreate([&] {
        for (const auto& c : cases) {
            Value made = instance_create(400, 300, c.object);
            const double left = 400 - c.originX, top = 300 - c.originY;
            const double right = left + c.width - 1, bottom = top + c.height - 1; // the sprite's box, inclusive
            auto at = [&](double px, double py) { return Value(collision_point(px, py, c.object, true, false) == made).Real(); };
            Seen s;
            s.corners = at(left + 2, top + 2) + at(right - 2, top + 2) + at(left + 2, bottom - 2) + at(right - 2, bottom - 2);
            s.outside = at(left - 3, 300) + at(right + 3, 300) + at(400 - c.originX + 4, top - 3) +
                        at(400 - c.originX + 4, bottom + 3);
            s.rectangle = Value(collision_rectangle(right - 4, top + 4, right + 20, top + 8, c.object, true, false) == made).Real();
            s.rectangleBeside =
                Value(collision_rectangle(right + 3, top + 4, right + 20, top + 8, c.object, true, false) == made).Real();
            s.left = Value(of(made)[bbox_left]).Real() - left;
            s.top = Value(of(made)[bbox_top]).Real() - top;
            s.right = Value(of(made)[bbox_right]).Real() - right;
            s.bottom = Value(of(made)[bbox_bottom]).Real() - bottom;
            seen.push_back(s);
            WITH(made) { instance_destroy(); }
        }
    });
    EXPECT_EQ(RunCatalogue(1), 0) << console;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(cases[i].object);
        EXPECT_EQ(seen[i].corners, 4);
        EXPECT_EQ(seen[i].outside, 0);
        EXPECT_EQ(seen[i].rectangle, 1);
        EXPECT_EQ(seen[i].rectangleBeside, 0);
        // The box of the posed skeleton is the sprite's own.
        for (double edge : {seen[i].left, seen[i].top, seen[i].right, seen[i].bottom}) EXPECT_EQ(edge, 0);
    }
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}
