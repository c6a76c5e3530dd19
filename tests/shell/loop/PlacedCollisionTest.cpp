// Instances placed by the room data take part in the collision pass from the first step, with the
// collision tree on as with it off: the room adds them to the collision structures as it makes them.
#include "tests/shell/loop/LoopGame.h"

namespace {

constexpr uint32_t kInstanceTreeOption = 0x4000000;

TEST_F(LoopGame, PlacedInstancesThatOverlapCollideInTheFirstStep)
{
    for (bool tree : {false, true}) {
        SCOPED_TRACE(tree ? "collision tree" : "object pairs");
        objects.clear();
        rooms.clear();
        general.roomOrder.clear();
        log.clear();
        optionsChunk = datafile::OptionsDef{};
        if (tree) optionsChunk->flags |= kInstanceTreeOption;
        else optionsChunk->flags &= ~kInstanceTreeOption;
        datafile::SpriteDef box;
        box.name = "spr_Box";
        box.width = box.height = 16;
        box.bboxRight = box.bboxBottom = 15;
        box.frames = {datafile::FrameRef::none()};
        sprites = {box};
        loopgame::RunState::frameLimit = 2;
        int32_t step = Code([this](CInstance*, CInstance*) { log.push_back("step"); });
        // Object 1 is the one object 0 collides with.
        int32_t hit = Code([this](CInstance* self, CInstance* other) {
            log.push_back("collision " + std::to_string(self->id) + " with " + std::to_string(other->id));
        });
        datafile::ObjectDef a, b;
        a.name = "obj_A";
        a.sprite = b.sprite = 0;
        a.events = {{kStep, kStepNormal, step}, {kCollision, 1, hit}};
        b.name = "obj_B";
        objects = {a, b};
        AddRoom("rm", {Placed(0, 100001, -1, 100, 100), Placed(1, 100002, -1, 108, 108),
                       Placed(1, 100003, -1, 300, 300)});
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(log, (std::vector<std::string>{"step", "collision 100001 with 100002", "step",
                                                 "collision 100001 with 100002"}));
    }
}

} // namespace
