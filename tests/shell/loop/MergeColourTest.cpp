// merge_colour in a run: each channel blended by the amount, rounded, and only its low 8 bits kept, so an
// amount outside 0..1 extrapolates and wraps rather than stopping at 0 or 255.
#include "tests/shell/loop/LoopGame.h"

#include "tests/core/CallByName.h"

namespace {

TEST_F(LoopGame, MergeColourKeepsTheLowEightBitsOfEachChannel)
{
    struct Case {
        double c1, c2, amount, merged;
    };
    const Case cases[] = {
        {100, 250, 2, 144},                      // red 400
        {0xFA0000, 0x640000, 2, 0xCE0000},       // blue -50
        {0x00C800, 0x00FA00, 2, 0x002C00},       // green 300
        {0x640000, 0xFA0000, 3, 0x260000},       // blue 550
        {0x000000, 0xFFFFFF, 0.5, 0x808080},     // 127.5, ties to even
        {0x102030, 0x405060, 0, 0x102030},
    };
    std::vector<double> merged;
    int32_t create = Code([&](CInstance* self, CInstance*) {
        for (const Case& c : cases)
            merged.push_back(RealResult(CallBuiltinByName("merge_colour", {N(c.c1), N(c.c2), N(c.amount)}, self)));
        Builtin_GameEnd();
    });
    AddRoom("rm", {Placed(AddObject("obj_Painter", {{kCreate, 0, create}}), 100001)});
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(merged.size(), std::size(cases));
    for (size_t i = 0; i < merged.size(); ++i) EXPECT_EQ(merged[i], cases[i].merged) << "case " << i;
}

} // namespace
