// Instance slots: instances made in a row lie one slot apart with their hot fields in one cache line, a freed
// slot is handed out again, and slots of a growing pool never overlap.
#include "tests/instance/InstanceTestSupport.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "runner/instance/InstancePool.h"

namespace {

uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

} // namespace

TEST_F(InstanceWorld, InstancesMadeInARowLieOneSlotApartWithTheirHotFieldsInOneLine)
{
    if (!InstancePool_Pooled()) GTEST_SKIP() << "sanitizer build: plain heap objects";
    std::vector<CInstance*> made;
    for (int i = 0; i < 20; ++i) made.push_back(new CInstance(0, 0, i, -1, false));
    const uintptr_t step = Address(made[1]) - Address(made[0]);
    EXPECT_GE(step, sizeof(CInstance));
    for (size_t i = 0; i < made.size(); ++i) {
        CInstance* in = made[i];
        EXPECT_EQ(Address(in) % 64, 0u) << i;
        // What every pass reads, from the variable fields to the speeds.
        EXPECT_EQ(Address(&in->denseCount) / 64, (Address(&in->vspeed) + sizeof(float) - 1) / 64) << i;
        if (i > 0 && Address(made[i]) - Address(made[i - 1]) != step) ADD_FAILURE() << "not one slot on at " << i;
    }
    for (CInstance* in : made) delete in;
}

TEST_F(InstanceWorld, FreedSlotsAreHandedOutAgainAndNeverOverlap)
{
    if (!InstancePool_Pooled()) GTEST_SKIP() << "sanitizer build: plain heap objects";
    CInstance* keep = new CInstance(0, 0, 1, -1, false); // the pool never empties in this test
    CInstance* a = new CInstance(0, 0, 2, -1, false);
    void* slot = a;
    delete a;
    CInstance* b = new CInstance(0, 0, 3, -1, false);
    EXPECT_EQ(static_cast<void*>(b), slot);
    EXPECT_EQ(b->id, 3);
    delete b;

    // Enough for several blocks, freed and made again in a mixed order.
    std::vector<CInstance*> made;
    for (int i = 0; i < 3000; ++i) made.push_back(new CInstance(0, 0, i, -1, false));
    for (size_t i = 0; i < made.size(); i += 3) delete made[i], made[i] = nullptr;
    for (size_t i = 0; i < made.size(); i += 3) made[i] = new CInstance(0, 0, int32_t(i), -1, false);
    std::vector<uintptr_t> at;
    for (CInstance* in : made) at.push_back(Address(in));
    at.push_back(Address(keep));
    std::sort(at.begin(), at.end());
    for (size_t i = 1; i < at.size(); ++i) ASSERT_GE(at[i] - at[i - 1], sizeof(CInstance)) << i;
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->id, int32_t(i)) << i;
    for (CInstance* in : made) delete in;
    delete keep;
}
