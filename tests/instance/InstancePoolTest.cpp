// Instance slots: instances made in a row lie one slot apart with their hot group and the first cells of
// their slot's variable room in one cache line, a freed slot is handed out again, slots of a growing pool never overlap, and an instance's variable block lies in
// its own slot when the slot has room for it.
#include "tests/instance/InstanceTestSupport.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "runner/instance/InstancePool.h"

#include "runner/instance/RoomInstances.h"
#include "runner/instance/VariableLayout.h"

namespace {

uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// Whether the instance's variable block lies in the room its slot carries.
bool BlockInSlot(const CInstance* in)
{
    const uintptr_t room = Address(in) + INSTANCE_VARIABLE_SPACE_AT;
    return in->dense && Address(in->dense) == room && in->DenseHead()->inSlot &&
           Address(in->DenseHead()) + QZObjectBase::DENSE_HEADER_BYTES <= room + in->variableSpace;
}

} // namespace

TEST_F(InstanceWorld, InstancesMadeInARowLieOneSlotApartWithTheirHotGroupAndFirstCellsInOneLine)
{
    if (!InstancePool_Pooled()) GTEST_SKIP() << "sanitizer build: plain heap objects";
    Instance_SetSlotCount(8);
    AddObject(0);
    Value_SetReal(Create(0)->GetVariableRef(3), 1); // the object's layout has a place: its next slots have room
    std::vector<CInstance*> made;
    for (int i = 0; i < 20; ++i) made.push_back(Create(0));
    const uintptr_t step = Address(made[1]) - Address(made[0]);
    EXPECT_GE(step, sizeof(CInstance));
    for (size_t i = 0; i < made.size(); ++i) {
        CInstance* in = made[i];
        Value_SetReal(in->GetVariableRef(3), 2);
        ASSERT_TRUE(BlockInSlot(in)) << i;
        // What every pass reads, from the visit word to the speeds, and the array's first two cells.
        const uintptr_t line = Address(&in->bboxDirty) / 64;
        EXPECT_EQ(Address(&in->bboxDirty) % 64, 0u) << i;
        EXPECT_EQ((Address(&in->vspeed) + sizeof(float) - 1) / 64, line) << i;
        EXPECT_EQ((Address(in->dense + 2) - 1) / 64, line) << i;
        // What the collision pass reads for every instance: the line before.
        EXPECT_EQ(Address(&in->bboxLeft) / 64, line - 1) << i;
        EXPECT_EQ((Address(&in->objectNext) + sizeof(CInstance*) - 1) / 64, line - 1) << i;
        EXPECT_EQ((Address(&in->skeleton) + sizeof(CInstance*) - 1) / 64, line - 1) << i;
        if (i > 0 && Address(made[i]) - Address(made[i - 1]) != step) ADD_FAILURE() << "not one slot on at " << i;
    }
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

TEST_F(InstanceWorld, AnInstanceKeepsItsVariableBlockInItsSlotWhenTheSlotHasRoom)
{
    Instance_SetSlotCount(600);
    AddObject(0);
    AddObject(1);
    // The object's first instance finds no places yet: no room, a block of its own.
    CInstance* first = Create(0);
    EXPECT_EQ(first->variableSpace, 0u);
    Value_SetReal(first->GetVariableRef(7), 1);
    EXPECT_FALSE(first->DenseHead()->inSlot);

    struct Case {
        const char* what;
        std::vector<int32_t> keysBefore; // placed by the first instance before the one under test is made
        std::vector<int32_t> keysAfter;  // placed once it is made, before its first access
        bool inSlot;
    };
    const Case cases[] = {
        {"the keys its object uses", {}, {}, true},
        {"past the eight spare cells of the array", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}, {}, true},
        {"a few more placed after it was made, within the array's spare cells", {}, {30, 31}, true},
        {"more placed after it was made than its room holds", {}, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113}, false},
    };
    std::vector<CInstance*> made;
    for (const Case& c : cases) {
        for (int32_t key : c.keysBefore) Value_SetReal(first->GetVariableRef(key), key);
        CInstance* in = Create(0);
        made.push_back(in);
        EXPECT_GT(in->variableSpace, 0u) << c.what;
        for (int32_t key : c.keysAfter) Value_SetReal(first->GetVariableRef(key), key);
        Value_SetReal(in->GetVariableRef(7), 2);
        EXPECT_EQ(BlockInSlot(in), c.inSlot) << c.what;
        if (!c.inSlot) {
            EXPECT_FALSE(in->DenseHead()->inSlot) << c.what;
        }
        // Every key reads and writes as before, wherever the block lies.
        for (int32_t key = 0; key < 60; ++key) Value_SetReal(in->GetVariableRef(key), key + 0.25);
        for (int32_t key = 0; key < 60; ++key) EXPECT_EQ(in->GetVariableRef(key)->real, key + 0.25) << c.what << " " << key;
    }
    // A copy, a block released and made again, an instance of another object and one made plainly.
    CInstance* copy = Create(0);
    copy->CopyFrom(*made[1], true);
    EXPECT_TRUE(BlockInSlot(copy));
    for (int32_t key = 0; key < 60; ++key) EXPECT_EQ(copy->GetVariableRef(key)->real, key + 0.25) << key;
    copy->ReleaseDense();
    EXPECT_EQ(copy->GetVariableRef(7)->Kind(), VALUE_UNSET);
    EXPECT_TRUE(BlockInSlot(copy));
    CInstance* other = Create(1);
    EXPECT_EQ(other->variableSpace, 0u) << "object 1 has no places yet";
    auto* plain = new CInstance(0, 0, 9, 0, false);
    EXPECT_EQ(plain->variableSpace, 0u);
    Value_SetReal(plain->GetVariableRef(7), 3);
    EXPECT_FALSE(plain->DenseHead()->inSlot);
    delete plain;
}

TEST_F(InstanceWorld, SlotsOfEverySizeAreHandedOutAgainAndNeverOverlap)
{
    if (!InstancePool_Pooled()) GTEST_SKIP() << "sanitizer build: plain heap objects";
    Instance_SetSlotCount(600);
    for (int32_t object = 0; object < 3; ++object) AddObject(object);
    // Object n's layout: 8n + 1 places, so its instances' slots carry rooms of three sizes.
    for (int32_t object = 0; object < 3; ++object) {
        CInstance* first = Create(object);
        for (int32_t key = 0; key <= 8 * object * 3; ++key) Value_SetReal(first->GetVariableRef(key), key);
    }
    // Enough of object 0 for its blocks to reach the size made of large pages.
    std::vector<CInstance*> made;
    for (int i = 0; i < 900; ++i) made.push_back(Create(i % 3));
    for (int i = 0; i < 4500; ++i) made.push_back(Create(0));
    for (size_t i = 0; i < 900; i += 2) {
        void* slot = made[i];
        const int32_t object = made[i]->object_index;
        made[i]->marked = true;
        RoomList_PurgeDestroyed();
        made[i] = Create(object);
        EXPECT_EQ(static_cast<void*>(made[i]), slot) << "a freed slot of the size goes out again first, " << i;
    }
    std::vector<std::pair<uintptr_t, uintptr_t>> spans;
    for (CInstance* in : made) {
        Value_SetReal(in->GetVariableRef(0), in->id);
        EXPECT_TRUE(BlockInSlot(in)) << in->id;
        spans.emplace_back(Address(in), Address(in) + INSTANCE_VARIABLE_SPACE_AT + in->variableSpace);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) ASSERT_LE(spans[i - 1].second, spans[i].first) << i;
    for (CInstance* in : made) EXPECT_EQ(in->GetVariableRef(0)->real, in->id);
}
