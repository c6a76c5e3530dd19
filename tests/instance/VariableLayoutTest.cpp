// Instance variables laid out per object: an instance's array holds the keys its object uses, whatever the
// game's slot count; keys placed later live in extra cells that keep their place; walks and saves see keys.
#include "tests/instance/InstanceTestSupport.h"

#include "runner/core/SaveStream.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kGameSlots = 3000;

std::vector<std::pair<int32_t, double>> VisibleReals(const CInstance* instance)
{
    std::vector<std::pair<int32_t, double>> seen;
    ForEachVariable(instance, VariableCells::Visible, [&](int32_t key, const ScriptValue* cell) {
        if (cell->Kind() == VALUE_REAL) seen.emplace_back(key, cell->real);
    });
    return seen;
}

} // namespace

TEST_F(InstanceWorld, AnInstanceArrayHoldsTheKeysItsObjectUsesAndLaterKeysKeepTheirCells)
{
    Instance_SetSlotCount(kGameSlots);
    AddObject(0);
    AddObject(1);
    CInstance* first = Create(0);
    // Made at the first key: the keys placed so far and a few spare, not the game's 3,000 slots.
    Value_SetReal(first->GetVariableRef(2999), 1);
    ASSERT_NE(first->dense, nullptr);
    EXPECT_EQ(first->DenseSize(), VariableLayout_ArraySize(1));
    EXPECT_LT(first->DenseSize(), 32);
    // Keys past the array's spare cells go to extra cells; each keeps its address as more are placed.
    std::vector<int32_t> keys = {5, 1500, 0, 2998, 17, 2000, 9, 10};
    for (int32_t key = 700; key < 720; ++key) keys.push_back(key);
    std::vector<ScriptValue*> cells;
    for (int32_t key : keys) {
        cells.push_back(first->GetVariableRef(key));
        Value_SetReal(cells.back(), key + 0.5);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(first->GetVariableRef(keys[i]), cells[i]) << keys[i];
        EXPECT_EQ(cells[i]->real, keys[i] + 0.5) << keys[i];
    }
    EXPECT_EQ(first->GetVariableRef(2999)->real, 1);
    EXPECT_EQ(first->GetVariableRef(1)->Kind(), VALUE_UNSET) << "a new key reads unset";

    // The next instance of the object gets every key in its array; another object has a layout of its own.
    CInstance* second = Create(0);
    Value_SetReal(second->GetVariableRef(1500), 3);
    EXPECT_EQ(second->DenseSize(), VariableLayout_ArraySize(int32_t(keys.size()) + 2));
    EXPECT_EQ(second->GetVariableRef(700), second->dense + second->denseLocal[700]);
    CInstance* other = Create(1);
    Value_SetReal(other->GetVariableRef(1500), 4);
    EXPECT_EQ(other->DenseSize(), VariableLayout_ArraySize(1));
    EXPECT_EQ(second->GetVariableRef(1500)->real, 3);

    // The walk gives the keys in order, wherever the cells lie; the walk over owned cells reaches them all.
    std::vector<std::pair<int32_t, double>> expected = {{2999, 1}};
    for (int32_t key : keys) expected.emplace_back(key, key + 0.5);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(VisibleReals(first), expected);
    int32_t owned = 0;
    ForEachVariable(first, VariableCells::Owned, [&](int32_t, const ScriptValue* cell) { owned += cell->Kind() == VALUE_REAL; });
    EXPECT_EQ(owned, int32_t(expected.size()));

    // A copy takes every key, in cells of its own.
    CInstance* copy = Create(1);
    copy->CopyFrom(*first, true);
    EXPECT_EQ(VisibleReals(copy), expected);
    EXPECT_NE(copy->GetVariableRef(2000), first->GetVariableRef(2000));
}

TEST_F(InstanceWorld, AnInstanceSaveRoundTripsItsKeysAndPlacesNoUnsetOnes)
{
    Instance_SetSlotCount(kGameSlots);
    AddObject(0);
    CInstance* saved = Create(0);
    Value_SetReal(saved->GetVariableRef(12), 12);
    Value_SetString(saved->GetVariableRef(2500), "kept");
    SaveWriter out;
    saved->WriteToBuffer(out);

    auto* loaded = new CInstance(0, 0, 1, 0, false);
    SaveReader in(out.Bytes().data(), out.Bytes().size());
    ASSERT_TRUE(loaded->ReadFromBuffer(in, false));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(loaded->GetVariableRef(12)->real, 12);
    EXPECT_STREQ(Value_GetStringText(loaded->GetVariableRef(2500)), "kept");
    // Writing and reading 3,000 keys placed only the two that hold values.
    EXPECT_EQ(loaded->DenseHead()->layout->placed, 2);
    EXPECT_EQ(loaded->FindVariableSlot(13), nullptr);

    // A key the save leaves unset is cleared in an instance that had it.
    auto* reused = new CInstance(0, 0, 2, 0, false);
    Value_SetReal(reused->GetVariableRef(40), 40);
    SaveReader again(out.Bytes().data(), out.Bytes().size());
    ASSERT_TRUE(reused->ReadFromBuffer(again, false));
    EXPECT_EQ(reused->GetVariableRef(40)->Kind(), VALUE_UNSET);
    EXPECT_EQ(reused->GetVariableRef(12)->real, 12);
    delete loaded;
    delete reused;
}

// An object index that names no object (a save's, say) shares the layout of instances of no object instead
// of growing the registry to that index.
TEST_F(InstanceWorld, AnIndexThatNamesNoObjectSharesTheLayoutOfNoObject)
{
    AddObject(0);
    VariableLayout* none = VariableLayout_For(-1, kGameSlots);
    VariableLayout* own = VariableLayout_For(0, kGameSlots);
    for (int32_t index : {1, 4096, 2147483646}) {
        VariableLayout* stray = VariableLayout_For(index, kGameSlots);
        EXPECT_EQ(stray, none) << index;
        VariableLayout_Release(stray);
    }
    EXPECT_NE(own, none);
    VariableLayout_Release(own);
    VariableLayout_Release(none);
}
