// A skeleton instance has one box in a run: once drawn (posed), the box of its posed bounding polygons is
// what bbox_* answer, what place_meeting tests and what the collision pass meets, whatever its mask, and it
// follows the animation from frame to frame without the instance moving.
#include "tests/shell/loop/LoopGame.h"

#include "tests/core/CallByName.h"
#include "tools/datafile/ImageWriter.h"

#include <png.h>

#include <cmath>

namespace {

// Bones root and arm; the arm carries an 8 x 8 bounding box about itself and moves 1 pixel right a frame
// (30 over the one-second animation, at 30 steps a second).
const char* kJson = R"({
"skeleton": { "hash": "box", "spine": "2.1.27" },
"bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ],
"slots": [
  { "name": "body", "bone": "root", "attachment": "body" },
  { "name": "hit", "bone": "arm", "attachment": "hit" }
],
"skins": { "default": {
  "body": { "body": { "width": 8, "height": 8 } },
  "hit": { "hit": { "type": "boundingbox", "vertices": [ -4, -4, 4, -4, 4, 4, -4, 4 ] } }
} },
"animations": { "slide": { "bones": { "arm": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 30, "y": 0 } ] } } } }
})";

const char* kAtlas = "\npage.png\nsize: 8,8\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\n"
                     "body\n  rotate: false\n  xy: 0, 0\n  size: 8, 8\n  orig: 8, 8\n  offset: 0, 0\n  index: -1\n";

TEST_F(LoopGame, ASkeletonInstanceHasOneBoxThatFollowsItsPose)
{
    windowed = true;
    general.width = general.height = 64;
    loopgame::RunState::frameLimit = 24;
    datafile::SpriteDef skeleton;
    skeleton.name = "spr_Slide";
    skeleton.extended = true;
    skeleton.kind = 2;
    skeleton.skeletonJson = kJson;
    skeleton.skeletonAtlas = kAtlas;
    skeleton.skeletonTexture = datafile::EncodePng(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255), PNG_FORMAT_RGBA);
    skeleton.skeletonTextureWidth = skeleton.skeletonTextureHeight = 8;
    datafile::SpriteDef square;
    square.name = "spr_Square";
    square.width = square.height = 4;
    square.bboxRight = square.bboxBottom = 3;
    square.frames = {datafile::FrameRef::none()};
    sprites = {skeleton, square};

    struct Seen {
        int frame;
        double left, right, top, bottom, meets;
        bool collided = false;
    };
    std::vector<Seen> steps;
    int32_t step = Code([&](CInstance* self, CInstance*) {
        double meets = RealResult(CallBuiltinByName("place_meeting", {N(self->x), N(self->y), N(1)}, self));
        auto box = [self](const char* side) { return RealResult(loopgame::BuiltinValue(self, side)); };
        steps.push_back({int(std::floor(self->image_index)), box("bbox_left"), box("bbox_right"), box("bbox_top"),
                         box("bbox_bottom"), meets});
    });
    int32_t hit = Code([&](CInstance*, CInstance*) {
        if (!steps.empty()) steps.back().collided = true;
    });
    // The skeleton carries a small square mask, which its posed box stands in for.
    datafile::ObjectDef slider, block;
    slider.name = "obj_Slider";
    slider.sprite = 0;
    slider.mask = 1;
    slider.events = {{kStep, kStepNormal, step}, {kCollision, 1, hit}};
    block.name = "obj_Block";
    block.sprite = 1;
    objects = {slider, block};
    datafile::RoomDef room;
    room.name = "rm";
    room.width = room.height = 64;
    room.instances = {Placed(0, 100001, -1, 20, 20), Placed(1, 100002, -1, 40, 18)};
    rooms = {room};
    general.roomOrder = {0};
    EXPECT_EQ(Run(), 0);

    ASSERT_EQ(steps.size(), 24u);
    bool met = false;
    // From the second step on, the instance has been drawn: its box is the arm's square, 4 pixels about the
    // arm at (20 + frame, 20); the block's box (40..43, 18..21) is met once the right edge reaches 40.
    for (size_t i = 1; i < steps.size(); ++i) {
        const Seen& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ", frame " + std::to_string(s.frame));
        EXPECT_EQ(s.left, 16 + s.frame);
        EXPECT_EQ(s.right, 24 + s.frame);
        EXPECT_EQ(s.top, 16);
        EXPECT_EQ(s.bottom, 24);
        const bool overlaps = 24 + s.frame >= 40;
        EXPECT_EQ(s.meets, overlaps ? 1 : 0);
        EXPECT_EQ(s.collided, overlaps);
        met = met || overlaps;
    }
    EXPECT_TRUE(met);
}

} // namespace
