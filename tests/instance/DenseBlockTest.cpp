// Dense blocks: an instance of an object with a block keeps its place, speeds and the block's variables in its
// row, and every reader (the fields, the variable look-ups and walks, saves, copies, the box) finds them
// there; the values go back to the instance when it leaves; rows follow the list's order and close up; the
// block is ready for the dense step only while every listed instance may take it.
#include "tests/instance/InstanceTestSupport.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "runner/core/SaveStream.h"
#include "runner/instance/DenseBlock.h"
#include "runner/instance/ObjectInstanceList.h"

namespace {

// The block's variables of the tests (the world has four slots): 1 and 3; 0 and 2 stay in the array.
const std::vector<int32_t> kRowSlots = {1, 3};

bool InRow(const CInstance* instance, const ScriptValue* cell)
{
    const DenseRowPlace place = instance->RowPlace();
    const char* start = reinterpret_cast<const char*>(place.chunk);
    const char* at = reinterpret_cast<const char*>(cell);
    return at >= start && at < start + DenseChunk_Bytes(kRowSlots.size());
}

std::vector<std::pair<int32_t, double>> Visible(const CInstance* instance)
{
    std::vector<std::pair<int32_t, double>> seen;
    ForEachVariable(instance, VariableCells::Visible, [&](int32_t key, const ScriptValue* cell) {
        if (cell->Kind() == VALUE_REAL) seen.emplace_back(key, cell->real);
    });
    return seen;
}

class DenseBlockWorld : public InstanceWorld {
protected:
    CObject* DenseObject(int32_t index)
    {
        CObject* object = AddObject(index);
        object->instances.dense = std::make_unique<DenseBlock>(index, kRowSlots);
        return object;
    }
    static void SetMotion(CInstance* instance, float x, float y, float h, float v)
    {
        instance->x = x, instance->y = y, instance->hspeed = h, instance->vspeed = v;
    }
    static std::vector<float> Motion(const CInstance* instance)
    {
        return {instance->x, instance->y, instance->hspeed, instance->vspeed};
    }
};

} // namespace

TEST_F(DenseBlockWorld, ARowHoldsThePlaceSpeedsAndTheBlocksVariablesAndGivesThemBack)
{
    CObject* object = DenseObject(0);
    CInstance* instance = Create(0, 5, 6);
    ASSERT_TRUE(instance->HasRow());
    SetMotion(instance, 1.5f, -2, 3, 4);
    EXPECT_EQ(Motion(instance), (std::vector<float>{1.5f, -2, 3, 4}));
    const DenseRowPlace place = instance->RowPlace();
    EXPECT_EQ(DenseChunk_Motion(place.chunk, 0)[place.row], 1.5f) << "x is the row's";
    EXPECT_EQ(DenseChunk_Motion(place.chunk, 3)[place.row], 4) << "vspeed is the row's";

    Value_SetReal(instance->GetVariableRef(1), 10);
    Value_SetReal(instance->GetVariableRef(2), 20);
    Value_SetString(instance->GetVariableRef(3), "thirty");
    EXPECT_TRUE(InRow(instance, instance->GetVariableRef(1)));
    EXPECT_TRUE(InRow(instance, instance->GetVariableRef(3)));
    EXPECT_FALSE(InRow(instance, instance->GetVariableRef(2))) << "a variable the block does not keep";
    EXPECT_EQ(instance->FindVariableSlot(1), instance->GetVariableRef(1));
    EXPECT_EQ(Visible(instance), (std::vector<std::pair<int32_t, double>>{{1, 10}, {2, 20}}));
    std::vector<int32_t> owned;
    ForEachVariable(instance, VariableCells::Owned, [&](int32_t key, const ScriptValue* cell) {
        if (cell->Kind() != VALUE_UNSET) owned.push_back(key);
    });
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(owned, (std::vector<int32_t>{1, 2, 3})) << "the row's cells and the array's";

    // An array the row's cell owns: written in place after its cell moves out with the instance.
    ScriptValue* arrayCell = instance->GetVariableRef(1);
    Value_Free(arrayCell);
    RefArray* array = RefArray_Create(arrayCell);
    arrayCell->kind = VALUE_ARRAY, arrayCell->arr = array;
    RefString* text = instance->GetVariableRef(3)->str;
    const int32_t references = text->refCount;

    object->instances.Remove(instance);
    EXPECT_FALSE(instance->HasRow());
    EXPECT_EQ(Motion(instance), (std::vector<float>{1.5f, -2, 3, 4}));
    EXPECT_EQ(instance->GetVariableRef(2)->real, 20);
    EXPECT_EQ(instance->GetVariableRef(3)->str, text);
    EXPECT_EQ(text->refCount, references);
    EXPECT_EQ(instance->GetVariableRef(1)->arr, array);
    EXPECT_EQ(array->owner, instance->GetVariableRef(1)) << "the array's owner is the cell it moved to";

    // Back in: the values move into a row again.
    object->instances.Append(instance);
    ASSERT_TRUE(instance->HasRow());
    EXPECT_EQ(Motion(instance), (std::vector<float>{1.5f, -2, 3, 4}));
    EXPECT_TRUE(InRow(instance, instance->GetVariableRef(3)));
    EXPECT_STREQ(Value_GetStringText(instance->GetVariableRef(3)), "thirty");
    EXPECT_EQ(array->owner, instance->GetVariableRef(1));
}

TEST_F(DenseBlockWorld, RowsFollowTheListAndCloseUpOverTheOnesThatLeft)
{
    CObject* object = DenseObject(0);
    std::vector<CInstance*> made;
    for (int i = 0; i < 300; ++i) {
        made.push_back(Create(0));
        SetMotion(made.back(), float(i), float(i) + 0.5f, -float(i), 1);
        Value_SetReal(made.back()->GetVariableRef(1), i);
    }
    // Every third one goes: destroyed ones by the purge, one deactivated, one to another object.
    AddObject(1);
    for (int i = 0; i < 300; i += 3) made[size_t(i)]->marked = true;
    RoomList_SetActive(made[4], false);
    made[7]->ChangeObject(1);
    EXPECT_FALSE(made[7]->HasRow()) << "an instance changing object gives its row up at once";
    RoomList_PurgeDestroyed();
    RoomList_ApplyStepChanges();
    EXPECT_TRUE(object->instances.dense->Ready(object->instances, g_Instance.passNumber));
    size_t at = 0;
    for (CInstance* instance = object->instances.head; instance; instance = instance->objectNext, ++at) {
        EXPECT_EQ(instance->RowPlace().index, at);
        const int i = int(instance->GetVariableRef(1)->real);
        EXPECT_EQ(Motion(instance), (std::vector<float>{float(i), float(i) + 0.5f, -float(i), 1})) << i;
    }
    EXPECT_EQ(at, object->instances.dense->Rows());
    EXPECT_EQ(at, 300u - 100u - 2u);
    EXPECT_EQ(made[7]->x, 7) << "the changed instance keeps its values";
    EXPECT_EQ(made[4]->GetVariableRef(1)->real, 4) << "and so does the deactivated one";
}

// A block is ready only while each listed instance holds its row, is live, active and of the object, and
// took its row before the pass began.
TEST_F(DenseBlockWorld, ABlockIsReadyOnlyWhileEveryListedInstanceMayTakeTheStep)
{
    struct Case {
        const char* what;
        void (*change)(CInstance* first, CObject* other);
        bool readyBefore, readyAfter; // before and after the runner applies the step's changes
    };
    const Case cases[] = {
        {"destroyed", [](CInstance* i, CObject*) { i->marked = true; DenseBlock_NoteVisitChange(i); }, false, true},
        {"deactivated (it leaves the list)", [](CInstance* i, CObject*) { RoomList_SetActive(i, false); }, true, true},
        {"changing object (listed, its row given up)", [](CInstance* i, CObject* o) { i->ChangeObject(o->index); },
         false, true},
        {"joined with another object's variables", [](CInstance*, CObject* o) {
             CInstance* stranger = RoomList_CreateInstance(0, 0, o->index);
             Value_SetReal(stranger->GetVariableRef(0), 1);
             stranger->ChangeObject(0);
         }, true, false},
    };
    for (const Case& c : cases) {
        Instance_ResetPass();
        Instance_SetSlotCount(kSlots);
        CObject* object = DenseObject(0);
        CObject* other = AddObject(1);
        const uint64_t pass = g_Instance.passNumber;
        CInstance* first = Create(0);
        Create(0);
        EXPECT_TRUE(object->instances.dense->Ready(object->instances, pass)) << c.what;
        c.change(first, other);
        EXPECT_EQ(object->instances.dense->Ready(object->instances, pass), c.readyBefore) << c.what;
        RoomList_PurgeDestroyed();
        RoomList_ApplyStepChanges();
        EXPECT_EQ(object->instances.dense->Ready(object->instances, pass), c.readyAfter) << c.what;
    }

    // One made during the pass waits for the next.
    const uint64_t pass = g_Instance.passNumber++;
    CObject* object = Object_Get(0);
    object->instances.Clear();
    Create(0);
    EXPECT_FALSE(object->instances.dense->Ready(object->instances, pass));
    EXPECT_TRUE(object->instances.dense->Ready(object->instances, pass + 1));
}

TEST_F(DenseBlockWorld, SavesCopiesAndTheBoxReadTheRow)
{
    DenseObject(0);
    AddObject(1);
    TestSprites()[0] = MakeSprite(10, 10, 0, 0);
    CInstance* dense = Create(0);
    dense->sprite_index = 0;
    CInstance* plain = Create(1);
    plain->sprite_index = 0;
    for (CInstance* instance : {dense, plain}) {
        SetMotion(instance, 7, 8, 0.25f, -1);
        Value_SetReal(instance->GetVariableRef(1), 11);
        Value_SetString(instance->GetVariableRef(3), "kept");
        Value_SetReal(instance->GetVariableRef(2), 12);
    }
    // The same save from a row as from an instance's own fields (the id and object index aside).
    SaveWriter fromRow, fromOwn;
    dense->WriteToBuffer(fromRow);
    std::swap(plain->id, dense->id);
    plain->object_index = 0;
    plain->WriteToBuffer(fromOwn);
    plain->object_index = 1;
    std::swap(plain->id, dense->id);
    EXPECT_EQ(fromRow.Bytes(), fromOwn.Bytes());

    // Read back into an instance that joins the block.
    auto* loaded = new CInstance(0, 0, 9, 0, false);
    SaveReader in(fromOwn.Bytes().data(), fromOwn.Bytes().size());
    ASSERT_TRUE(loaded->ReadFromBuffer(in, true));
    ASSERT_TRUE(loaded->HasRow());
    EXPECT_EQ(Motion(loaded), (std::vector<float>{7, 8, 0.25f, -1}));
    EXPECT_TRUE(InRow(loaded, loaded->GetVariableRef(1)));
    EXPECT_STREQ(Value_GetStringText(loaded->GetVariableRef(3)), "kept");
    EXPECT_EQ(loaded->GetVariableRef(2)->real, 12);

    // A copy takes the source's object: a copy of a row's instance takes a row, one of another gives it up.
    CInstance* copy = Create(1);
    copy->CopyFrom(*dense, true);
    ASSERT_TRUE(copy->HasRow());
    EXPECT_EQ(Motion(copy), Motion(dense));
    EXPECT_EQ(copy->GetVariableRef(1)->real, 11);
    EXPECT_TRUE(InRow(copy, copy->GetVariableRef(1)));
    CInstance* outOfRow = Create(0);
    Value_SetReal(outOfRow->GetVariableRef(3), 99);
    outOfRow->CopyFrom(*plain, true);
    EXPECT_FALSE(outOfRow->HasRow());
    EXPECT_EQ(Motion(outOfRow), Motion(plain));
    EXPECT_STREQ(Value_GetStringText(outOfRow->GetVariableRef(3)), "kept");

    // A move the dense step makes marks the row's box stale; the box is made from the row's place.
    dense->EnsureBoundingBox();
    EXPECT_FALSE(dense->BoxStale());
    const DenseRowPlace place = dense->RowPlace();
    DenseChunk_Motion(place.chunk, 0)[place.row] = 40;
    DenseChunk_Stale(place.chunk)[place.row] = true;
    EXPECT_TRUE(dense->BoxStale());
    dense->EnsureBoundingBox();
    EXPECT_FALSE(dense->BoxStale());
    EXPECT_EQ(dense->bboxLeft, 40);
    delete loaded;
}
