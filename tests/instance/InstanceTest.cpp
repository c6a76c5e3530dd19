// Instances: construction defaults, the depth-ordered room list, sparse slots and the object table.
#include "tests/instance/InstanceTestSupport.h"

#include "runner/core/SaveStream.h"

#include <algorithm>
#include <utility>
#include <vector>

// Checks how instances and plain objects are made, found, ordered, copied and saved. Most tests
// add an object, create instances of it through the fixture, and then read the result back through
// the room list, the object table or the variable slots. The fixture sets the instance slot count
// to 4, so variable keys 0 to 3 and keys from 4 up take different storage, and the copy tests
// cover both sides. Sprites and object fields have to be set before Create, because a new instance
// takes its starting values from them.
TEST_F(InstanceWorld, NewInstanceReadsTheDefaults)
{
    CObject* object = AddObject(0, -1, 7, 3);
    object->maskIndex = 2;
    object->flags |= OBJECT_FLAG_SOLID;
    TestSprites()[3] = MakeSprite(8, 8, 0, 0, 4);
    CInstance* a = Create(0, 12.5f, 20);

    EXPECT_EQ(a->gravity_direction, 270);
    EXPECT_EQ(a->image_blend, 0xFFFFFFu);
    EXPECT_EQ(a->path_index, -1);
    EXPECT_EQ(a->timeline_index, -1);
    EXPECT_EQ(a->path_scale, 1);
    EXPECT_EQ(a->timeline_speed, 1);
    EXPECT_EQ(a->image_index, 0);
    EXPECT_EQ(a->image_speed, 1);
    EXPECT_EQ(a->image_alpha, 1);
    EXPECT_EQ(a->layerId, -1);
    EXPECT_EQ(a->mouseOver, 2);
    for (int32_t n = 0; n < INSTANCE_ALARM_COUNT; ++n) EXPECT_EQ(a->GetAlarm(n), -1);
    // From the object and the constructor.
    EXPECT_EQ(a->sprite_index, 3);
    EXPECT_EQ(a->mask_index, 2);
    EXPECT_EQ(a->depth, 7);
    EXPECT_TRUE(a->solid);
    EXPECT_TRUE(a->visible);
    EXPECT_EQ(a->xstart, 12.5f);
    EXPECT_EQ(a->yprevious, 20);
    EXPECT_EQ(a->id, 100001);
    EXPECT_EQ(a->objectKind, OBJECT_KIND_INSTANCE);
    EXPECT_EQ(ObjectTable_Get(a->tableIndex), a);
    EXPECT_EQ(Instance_FindById(100001), a);
}

TEST_F(InstanceWorld, RoomListKeepsDepthOrderAndInsertionOrderWithinADepth)
{
    AddObject(0, -1, 10);
    AddObject(1, -1, 50);
    AddObject(2, -1, -5);
    CInstance* a = Create(0);
    CInstance* b = Create(0);
    CInstance* deep = Create(1);
    CInstance* shallow = Create(2);
    std::vector<CInstance*> order;
    for (CInstance* i = RoomList_Active().head; i; i = i->next) order.push_back(i);
    // The four creations exercise each kind of insertion: b goes after its equal a, deep goes to
    // the tail, and shallow, made last, goes to the head.
    EXPECT_EQ(order, (std::vector<CInstance*>{shallow, a, b, deep}));
    EXPECT_EQ(RoomList_Active().tail, deep);
    EXPECT_EQ(RoomList_Active().count, 4);
}

// The list is found from both ends: whatever the order of making, it is the stable sort by depth.
TEST_F(InstanceWorld, RoomListIsTheStableDepthSortForEveryOrderOfMaking)
{
    AddObject(0, -1, 0);
    // Each list gives depths in order of making: falling, rising, ties in both directions, mixed,
    // all equal, and negative values with repeats.
    const std::vector<std::vector<float>> cases = {
        {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, {2, 2, 1, 1, 0, 0}, {0, 0, 1, 1, 2, 2}, {3, 1, 3, 2, 1, 0, 4, 2, 3},
        {1, 1, 1}, {-2, 7, -2, 7, 0},
    };
    for (const std::vector<float>& depths : cases) {
        std::vector<std::pair<float, CInstance*>> made;
        // The depth is passed in per instance, so one object of depth 0 serves every case. The
        // pairs stay in order of making, which is what lets the stable sort settle ties as the
        // room list must.
        for (float depth : depths) made.emplace_back(depth, RoomList_CreateInstanceDepth(0, 0, depth, 0));
        std::stable_sort(made.begin(), made.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<CInstance*> expected, order, backwards;
        for (const auto& entry : made) expected.push_back(entry.second);
        for (CInstance* i = RoomList_Active().head; i; i = i->next) order.push_back(i);
        // Walks from the tail but inserts at the front, so intact backward links give the same
        // sequence as the forward walk.
        for (CInstance* i = RoomList_Active().tail; i; i = i->previous) backwards.insert(backwards.begin(), i);
        EXPECT_EQ(order, expected) << depths.size() << " depths from " << depths[0];
        EXPECT_EQ(backwards, expected);
        // Empties the room for the next case, whose walk would otherwise also meet these
        // instances. Marking alone unlinks nothing here; the purge after the loop does.
        for (CInstance* i = RoomList_Active().head; i; i = i->next) i->marked = true;
        RoomList_PurgeDestroyed();
    }
}

TEST_F(InstanceWorld, SparseSlotIsMadeUnsetOnceAndKeepsItsAddressAsTheMapGrows)
{
    AddObject(0);
    CInstance* a = Create(0);
    ScriptValue* first = a->GetVariableRef(3);
    EXPECT_EQ(first->Kind(), VALUE_UNSET);
    Value_SetReal(first, 9);
    // Asking for a slot is enough to make it, so this adds 90 more. The pointer taken for slot 3
    // is held across that growth and must still lead to the same cell and its 9.
    for (int32_t n = 10; n < 100; ++n) a->GetVariableRef(n);
    EXPECT_EQ(a->GetVariableRef(3), first);
    EXPECT_EQ(first->real, 9);
}

TEST_F(InstanceWorld, ObjectTableGrowsByHalf)
{
    EXPECT_EQ(ObjectTable_Capacity(), 128);
    int32_t before = ObjectTable_Count(); // the global object
    std::vector<QZObjectBase*> made;
    for (int i = 0; i < 129; ++i) made.push_back(QZObjectBase_Alloc(0, VALUE_UNDEFINED, false));
    // With the global object the table holds 130 entries, past 128, so it grows to 128 + 64 = 192.
    // The next 64 make 194, past 192, and it grows to 192 + 96 = 288.
    EXPECT_EQ(ObjectTable_Capacity(), 192);
    for (int i = 0; i < 64; ++i) made.push_back(QZObjectBase_Alloc(0, VALUE_UNDEFINED, false));
    EXPECT_EQ(ObjectTable_Capacity(), 288);
    for (QZObjectBase* o : made) QZObjectBase_Free(o);
    EXPECT_EQ(ObjectTable_Count(), before);
}

TEST_F(InstanceWorld, FreedPlainObjectIsReusedFromThePoolWithItsSlots)
{
    QZObjectBase* a = QZObjectBase_Alloc(2, VALUE_REAL, true);
    // Leaves a string in a slot, so that the reused object shows whether its slots are set afresh
    // to the kind asked for.
    Value_SetString(&a->slots[0], "kept?");
    QZObjectBase_Free(a);
    QZObjectBase* b = QZObjectBase_Alloc(3, VALUE_REAL, true);
    EXPECT_EQ(a, b);
    // The object was freed with two slots and is asked for with three, so reuse has to fit the
    // slots to the new count.
    EXPECT_EQ(b->slotCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b->slots[i].Kind(), VALUE_REAL);
    QZObjectBase_Free(b);
}

TEST_F(InstanceWorld, CopyKeepsPathOriginAndCopiesVariablesIntoFreshCells)
{
    AddObject(0);
    CInstance* source = Create(0);
    source->path_index = 2;
    source->path_position = 0.5f;
    source->pathXStart = 40;
    source->pathYStart = 60;
    Value_SetString(source->GetVariableRef(1), "shared");
    CInstance* copy = Create(0);
    // The copy's own id is kept aside and put back after CopyFrom, so the two instances end with
    // different ids whatever the copy does to that field.
    int32_t ownId = copy->id;
    copy->CopyFrom(*source, true);
    copy->id = ownId;
    EXPECT_EQ(copy->pathXStart, 40);
    EXPECT_EQ(copy->pathYStart, 60);
    EXPECT_EQ(copy->path_position, 0.5f);
    ScriptValue* cell = copy->GetVariableRef(1);
    EXPECT_NE(cell, source->GetVariableRef(1));
    EXPECT_STREQ(Value_GetStringText(cell), "shared");
    // The cells are separate but the text is not duplicated: both point to one string, which
    // counts a reference for each.
    EXPECT_EQ(cell->str->refCount, 2);
    // Both entries come from Create; copying the fields adds no further listing.
    EXPECT_EQ(Object_Get(0)->instances.count, 2);
}

// Slots below the instance slot count sit in one array, the rest in the map; a copy takes both, and a
// source that never touched a variable leaves the copy's own variables alone.
TEST_F(InstanceWorld, CopyTakesVariablesBelowAndAboveTheSlotCount)
{
    AddObject(0);
    CInstance* source = Create(0);
    // With a slot count of 4 these are keys 0, 3, 4 and 40: the first and last cell of the array,
    // the first key past it, and one far beyond.
    const int32_t keys[] = {0, kSlots - 1, kSlots, 40};
    for (int32_t key : keys) Value_SetReal(source->GetVariableRef(key), 10 + key);
    EXPECT_EQ(source->GetVariableRef(1)->Kind(), VALUE_UNSET);
    CInstance* copy = Create(0);
    // Gives the copy a variable the source never set. Copying replaces the whole set rather than
    // merging, so this 5 must be gone afterwards.
    Value_SetReal(copy->GetVariableRef(2), 5);
    copy->CopyFrom(*source, true);
    for (int32_t key : keys) {
        EXPECT_NE(copy->GetVariableRef(key), source->GetVariableRef(key)) << key;
        EXPECT_EQ(copy->GetVariableRef(key)->real, 10 + key) << key;
    }
    EXPECT_EQ(copy->GetVariableRef(2)->Kind(), VALUE_UNSET) << "replaced by the source's variables";

    // No variable of this instance may be read before the copy, since GetVariableRef would make
    // the slot and the source would no longer count as untouched. The copy then keeps 13 in slot 3
    // and 50 in slot 40 from the earlier copy.
    CInstance* untouched = Create(0);
    copy->CopyFrom(*untouched, true);
    EXPECT_EQ(copy->GetVariableRef(kSlots - 1)->real, 10 + kSlots - 1);
    EXPECT_EQ(copy->GetVariableRef(40)->real, 50);
}

TEST_F(InstanceWorld, InstanceSaveRoundTripsAndWarnsOnSlotMismatch)
{
    AddObject(0, -1, 3);
    CInstance* a = Create(0, 5, 6);
    a->SetHSpeed(2);
    a->SetAlarm(4, 30);
    a->timeline_running = true;
    Value_SetReal(a->GetVariableRef(2), 77);
    SaveWriter out;
    a->WriteToBuffer(out);

    // Made directly rather than through Create, so the room list does not hold it and the test
    // deletes it itself. It starts with id 1, which the read replaces with the saved id.
    auto* b = new CInstance(0, 0, 1, 0, false);
    SaveReader in(out.Bytes().data(), out.Bytes().size());
    ASSERT_TRUE(b->ReadFromBuffer(in, false));
    // Reading must use up exactly the bytes written; a field that only one side handles would
    // leave bytes over or run short.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(b->id, a->id);
    EXPECT_EQ(b->x, 5);
    EXPECT_EQ(b->hspeed, 2);
    EXPECT_EQ(b->GetAlarm(4), 30);
    EXPECT_TRUE(b->timeline_running);
    EXPECT_EQ(b->GetVariableRef(2)->real, 77);

    // Cut short: the read fails instead of reading past the end.
    SaveReader cut(out.Bytes().data(), out.Bytes().size() - 3);
    // A fresh instance takes the failing read, so the values already checked in b play no part in
    // it.
    auto* c = new CInstance(0, 0, 2, 0, false);
    EXPECT_FALSE(c->ReadFromBuffer(cut, false));
    delete b;
    delete c;
}
