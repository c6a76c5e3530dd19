// The script-object collector: roots through instances (active, deactivated, purged), ds_lists, accessor
// references and stored iterators; unreachable cycles are freed.
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSStack.h"
#include "runner/ds/DSState.h"
#include "runner/scriptobj/Functions.h"
#include "runner/scriptobj/GarbageCollector.h"
#include "runner/scriptobj/InternalProperties.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/PropertyIterator.h"
#include "runner/scriptobj/VariableList.h"
#include "tests/instance/InstanceTestSupport.h"

#include <string>
#include <vector>

namespace {

// Fixture built on InstanceWorld. A test makes script objects that nothing holds, hangs some of
// them on a root, then asks the collector about them. VM_CollectGarbage is used in two ways: given
// an object it answers whether that object is unreachable, and given nullptr it runs the whole
// collection. A tableIndex of -1 afterwards marks an object that was freed; 0 or more means it
// still has its place in the object table.
class GarbageCollectorTest : public InstanceWorld {
protected:
    void SetUp() override
    {
        // The base world comes first, then empty data structures, then the object model, and the
        // built-in objects last, since they are themselves script objects. TearDown undoes this in
        // the opposite order.
        InstanceWorld::SetUp();
        DS_Reset();
        ObjectModel_Start();
        JS_InitBuiltinObjects();
        AddObject(0);
    }
    void TearDown() override
    {
        // One test calls ObjectModel_Reset itself, so this call can be the second in a row and
        // must cope with an already reset model.
        ObjectModel_Reset();
        DS_Reset();
        InstanceWorld::TearDown();
    }
    // The local ScriptValue is no root for the collector, so the returned object counts as
    // unreachable until a test stores it somewhere.
    static QZObjectBase* NewObject()
    {
        ScriptValue v = Value_MakeUndefined();
        JS_CreateObject(&v);
        return v.obj;
    }
    // Releases the old content, then writes the fields by hand, which lets a caller pick the kind.
    // VALUE_ACCESSOR stores a getter reference, and nullptr with VALUE_UNDEFINED drops whatever
    // the slot held.
    static void Hold(ScriptValue* slot, QZObjectBase* o, uint32_t kind = VALUE_OBJECT)
    {
        Value_Release(slot);
        slot->kind = kind;
        slot->flags = 0;
        slot->obj = o;
    }
    // Unreachable objects answer true before the sweep.
    static bool Unreachable(QZObjectBase* o) { return VM_CollectGarbage(o); }
};

TEST_F(GarbageCollectorTest, InstancesKeepWhatTheyHoldUntilPurged)
{
    CInstance* active = Create(0);
    CInstance* resting = Create(0);
    CInstance* doomed = Create(0);
    QZObjectBase* a = NewObject();
    QZObjectBase* b = NewObject();
    QZObjectBase* c = NewObject();
    Hold(active->GetVariableSlot(2), a);
    // The second instance holds its object through a named list entry instead of a numbered slot,
    // so both kinds of instance storage are covered.
    Hold(&JS_ListOf(resting)->Insert(CVariableList_NewNode("held"))->value, b);
    Hold(doomed->GetVariableSlot(3), c);
    // The deactivation is a request that ApplyStepChanges carries out. The assert then makes sure
    // that b really hangs on an inactive instance before reachability is judged.
    RoomList_SetActive(resting, false);
    RoomList_ApplyStepChanges();
    ASSERT_EQ(RoomList_Inactive().count, 1);

    EXPECT_FALSE(Unreachable(a));
    EXPECT_FALSE(Unreachable(b));
    EXPECT_FALSE(Unreachable(c));
    // The purge removes the marked instance, and c loses its single holder with it. The other two
    // instances stay in their lists and go on holding a and b.
    doomed->marked = true;
    RoomList_PurgeDestroyed();
    EXPECT_TRUE(Unreachable(c));
    // The index has to be read before the collection, because a freed object's tableIndex turns to
    // -1 and could no longer be used to look up its old place.
    int32_t cIndex = c->tableIndex;
    VM_CollectGarbage(nullptr);
    EXPECT_NE(ObjectTable_Get(cIndex), c);
    EXPECT_GE(a->tableIndex, 0);
    EXPECT_GE(b->tableIndex, 0);
}

TEST_F(GarbageCollectorTest, InstanceVariablesInTheSlotArrayKeepWhatTheyHold)
{
    // The count must be set before Create so that the new instance gets its own slot array. Slot 1
    // lies below the count of 4 and therefore lands in that array.
    Instance_SetSlotCount(4);
    CInstance* holder = Create(0);
    QZObjectBase* held = NewObject();
    Hold(holder->GetVariableSlot(1), held);
    ASSERT_NE(holder->dense, nullptr); // below the slot count: the instance's own array
    EXPECT_FALSE(Unreachable(held));
    VM_CollectGarbage(nullptr);
    EXPECT_GE(held->tableIndex, 0);
    // The count is set without naming an instance, so it goes back to 0 here to keep it from
    // carrying over into other tests.
    Instance_SetSlotCount(0);
}

TEST_F(GarbageCollectorTest, AnUnreachableCycleIsFreedAndSharedPrototypesStay)
{
    QZObjectBase* x = NewObject();
    QZObjectBase* y = NewObject();
    // Each object is held by the other, so counting references would never free them. They go
    // because no root leads into the cycle.
    JS_AddObject(x, "other", y, 7);
    JS_AddObject(y, "other", x, 7);
    EXPECT_TRUE(Unreachable(x));
    EXPECT_TRUE(Unreachable(y));
    VM_CollectGarbage(nullptr);
    EXPECT_EQ(x->tableIndex, -1);
    EXPECT_EQ(y->tableIndex, -1);
    // No test object refers to the built-in prototypes at this point, so they must count as
    // reachable on their own account.
    EXPECT_FALSE(Unreachable(JS_ObjectPrototype()));
    EXPECT_FALSE(Unreachable(JS_FunctionPrototype()));
}

TEST_F(GarbageCollectorTest, AnObjectHeldOnlyAsAPrototypeStaysWithItsHolder)
{
    CInstance* holder = Create(0);
    QZObjectBase* child = NewObject();
    QZObjectBase* parent = NewObject();
    QZObjectBase* grandparent = NewObject();
    Hold(holder->GetVariableSlot(2), child);
    // The chain is holder, child, parent, grandparent. With two prototype links in a row, the
    // marker has to follow the link again from an object it reached through one.
    Value_SetObject(JS_FindInternal(child, "[[Prototype]]"), parent);
    Value_SetObject(JS_FindInternal(parent, "[[Prototype]]"), grandparent);
    VM_CollectGarbage(nullptr);
    ASSERT_GE(grandparent->tableIndex, 0);
    EXPECT_EQ(JS_PrototypeOf(JS_PrototypeOf(child)), grandparent);
    // Reading the class shows that the grandparent still has its internal properties, beyond
    // merely keeping its table index.
    EXPECT_TRUE(JS_HasClass(grandparent, "Object"));

    // Clearing the one slot that led into the chain makes all of it unreachable, from the child up
    // to the grandparent.
    Hold(holder->GetVariableSlot(2), nullptr, VALUE_UNDEFINED);
    VM_CollectGarbage(nullptr);
    EXPECT_EQ(child->tableIndex, -1);
    EXPECT_EQ(grandparent->tableIndex, -1);
}

TEST_F(GarbageCollectorTest, AnInstanceKeepsThePlainObjectsInternalPropertiesInItsListAndTheyHoldTheirObjects)
{
    CInstance* probe = Create(0);
    for (const char* name : {"[[Prototype]]", "[[Class]]", "[[Extensible]]", "[[GetOwnProperty]]", "[[Delete]]",
                             "[[DefineOwnProperty]]"}) {
        EXPECT_EQ(JS_FindInternal(probe, name), nullptr) << name;
        // JS_SlotByName creates the entry on first use, while JS_FindInternal just looks. After
        // the first call both must return the address of the same list entry, or writes through
        // one would be missed by the other.
        ScriptValue* made = JS_SlotByName(probe, name);
        ASSERT_NE(made, nullptr) << name;
        CVariableListNode* entry = JS_ListOf(probe)->FindByName(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(made, &entry->value) << name;
        EXPECT_EQ(JS_FindInternal(probe, name), made) << name;
        EXPECT_EQ(JS_SlotByName(probe, name), made) << name;
    }
    // Instances have no cells for internal properties. Even the call that would make one answers
    // null for every index, which is why these names end up in the list.
    for (int32_t c = 0; c < JS_CELL_COUNT; ++c) {
        EXPECT_EQ(probe->InternalCell(c), nullptr);
        EXPECT_EQ(probe->MakeInternalCell(c), nullptr);
    }

    // A made entry is real 0 (as a made cell is): the probe is no longer extensible, so values go on another.
    EXPECT_FALSE(JS_IsExtensible(probe));

    CInstance* inst = Create(0);
    QZObjectBase* prototype = NewObject();
    // The list entry is the prototype's single holder, so its survival below shows that the marker
    // follows internal names in an instance's list.
    JS_AddObject(inst, "[[Prototype]]", prototype, 0);
    JS_AddString(inst, "[[Class]]", "Holder", 0);
    EXPECT_EQ(JS_PrototypeOf(inst), prototype);
    EXPECT_TRUE(JS_HasClass(inst, "Holder"));
    VM_CollectGarbage(nullptr);
    EXPECT_GE(prototype->tableIndex, 0);
    // With no [[Extensible]] entry an instance counts as extensible. Adding the entry as false
    // turns that off, and the next add leaves no trace in the list.
    EXPECT_TRUE(JS_IsExtensible(inst));
    JS_AddBool(inst, "[[Extensible]]", false, 0);
    EXPECT_FALSE(JS_IsExtensible(inst));
    JS_AddNull(inst, "refused", 0);
    EXPECT_EQ(JS_ListOf(inst)->FindByName("refused"), nullptr);
}

TEST_F(GarbageCollectorTest, ListsAccessorReferencesAndIteratorsMarkTheirObjects)
{
    QZObjectBase* listed = NewObject();
    int32_t index = DS_AllocListSlot();
    DS_StoreList(index, new CDS_List);
    ScriptValue v = Value_MakeUndefined();
    Hold(&v, listed);
    DS_GetList(index)->Add(&v);

    QZObjectBase* getter = NewObject();
    QZObjectBase* pair = JS_NewAccessorPair();
    // The getter is stored with kind VALUE_ACCESSOR instead of VALUE_OBJECT. The path to it is
    // global object, pair, getter, so the marker must follow this kind too.
    Hold(pair->GetVariableSlot(0), getter, VALUE_ACCESSOR);
    QZObjectBase* global = Variable_GlobalObject();
    Hold(global->GetVariableSlot(1), pair);

    QZObjectBase* iterated = NewObject();
    auto* it = new PropertyIterator;
    it->Init(iterated, 0);
    ScriptValue* stored = global->GetVariableSlot(2);
    Value_Release(stored);
    // Hold writes an object pointer, so a slot that keeps an iterator is filled by hand. The
    // iterated object is then reachable through the iterator alone.
    stored->kind = VALUE_ITERATOR;
    stored->flags = 0;
    stored->ptr = it;

    EXPECT_FALSE(Unreachable(listed));
    EXPECT_FALSE(Unreachable(pair));
    EXPECT_FALSE(Unreachable(getter));
    EXPECT_FALSE(Unreachable(iterated));
    VM_CollectGarbage(nullptr);
    EXPECT_GE(getter->tableIndex, 0);
    EXPECT_GE(iterated->tableIndex, 0);
    *stored = Value_MakeUndefined();
    // The slot was set to undefined just before, so the global object, which outlives this test's
    // locals, is not left with a pointer to the deleted iterator.
    delete it;
}

TEST_F(GarbageCollectorTest, EveryKindOfDataStructureKeepsTheObjectsItHolds)
{
    // One object per way a structure holds a value; a queue keeps only what lies between head and tail.
    struct Held {
        const char* where;
        QZObjectBase* object;
        bool kept;
    };
    std::vector<Held> held;
    // Makes an object, records it with its expected fate, and returns the value to be put into a
    // structure. The name given in where identifies the failing case in the last loop.
    auto value = [&](const char* where, bool kept) {
        ScriptValue v = Value_MakeUndefined();
        Hold(&v, NewObject());
        held.push_back({where, v.obj, kept});
        return v;
    };
    auto map = new CDS_Map;
    int32_t mapIndex = DS_AllocMapSlot();
    DS_StoreMap(mapIndex, map);
    ScriptValue key = value("map key", true), mapped = value("map value", true);
    map->Add(&key, &mapped);
    ScriptValue pushed = value("stack", true);
    DS_GetStack(DS_AllocStackSlot())->Push(&pushed);
    CDS_Queue* queue = DS_GetQueue(DS_AllocQueueSlot());
    ScriptValue gone = value("dequeued", false), waiting = value("queue", true);
    // The first value in is the first out, so Dequeue takes gone and leaves waiting between head
    // and tail.
    queue->Enqueue(&gone);
    queue->Enqueue(&waiting);
    queue->Dequeue();
    ScriptValue item = value("priority value", true), priority = value("priority", true);
    DS_GetPriority(DS_AllocPrioritySlot())->Add(&item, &priority);
    ScriptValue cell = value("grid cell", true);
    // Cell (2, 1) is the far corner of a 3 by 2 grid, so a marker that stopped short of the last
    // cell would fail here.
    DS_GetGrid(DS_AllocGridSlot(3, 2))->SetCell(2, 1, &cell);

    for (const Held& h : held) EXPECT_EQ(Unreachable(h.object), !h.kept) << h.where;
}

TEST_F(GarbageCollectorTest, ManyHoldersSharingObjectsKeepAllTheyReachAndOnlyThat)
{
    // Enough objects that the marker's work list runs long, held from a ds_list and an instance's list; each
    // holder has a private child (reached only through it), and all share one prototype and one object.
    struct Case {
        const char* holders;
        int count;
    };
    const Case cases[] = {{"ds_list", 300}, {"instance list", 120}, {"unreachable", 150}};
    QZObjectBase* sharedPrototype = NewObject();
    QZObjectBase* sharedObject = NewObject();
    int32_t listIndex = DS_AllocListSlot();
    DS_StoreList(listIndex, new CDS_List);
    CInstance* holder = Create(0);
    std::vector<std::pair<QZObjectBase*, bool>> made; // object, whether it is reachable
    // The three cases make 300 + 120 + 150 = 570 holders, each with a child, so made ends with
    // 1140 entries, of which 840 are reachable.
    for (const Case& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            QZObjectBase* o = NewObject();
            QZObjectBase* child = NewObject();
            Value_SetObject(JS_FindInternal(o, "[[Prototype]]"), sharedPrototype);
            // The unreachable group refers to the shared object and prototype as well. Freeing
            // that group must not take them along, because the other holders still need them.
            JS_AddObject(o, "shared", sharedObject, 7);
            JS_AddObject(o, "own", child, 7);
            JS_AddObject(child, "back", o, 7); // a cycle through the holder
            bool reachable = std::string(c.holders) != "unreachable";
            made.push_back({o, reachable});
            made.push_back({child, reachable});
            if (std::string(c.holders) == "ds_list") {
                ScriptValue v = Value_MakeUndefined();
                Hold(&v, o);
                DS_GetList(listIndex)->Add(&v);
            } else if (reachable) {
                // The names run from h0 to h119, so every holder gets a list entry of its own.
                Hold(&JS_ListOf(holder)->Insert(CVariableList_NewNode(("h" + std::to_string(i)).c_str()))->value, o);
            }
        }
    }
    VM_CollectGarbage(nullptr);
    EXPECT_GE(sharedPrototype->tableIndex, 0);
    EXPECT_GE(sharedObject->tableIndex, 0);
    // Mismatches are counted and checked once, so a broken marker gives one failure instead of up
    // to 1140.
    size_t wrong = 0;
    for (const auto& [object, reachable] : made)
        if ((object->tableIndex >= 0) != reachable) ++wrong;
    EXPECT_EQ(wrong, 0u);
}

TEST_F(GarbageCollectorTest, AFreedObjectsListComesBackEmptyToTheNextObject)
{
    QZObjectBase* dead = NewObject();
    JS_AddString(dead, "left", "behind", 7);
    VM_CollectGarbage(nullptr);
    ASSERT_EQ(dead->tableIndex, -1);
    // The next objects take the freed list (and maybe the freed object): nothing of the dead one shows.
    for (int i = 0; i < 4; ++i) {
        QZObjectBase* fresh = NewObject();
        EXPECT_EQ(JS_FindOwnValue(fresh, "left"), nullptr);
        // The list must be empty although the object has a class and a prototype, which the two
        // checks below read back.
        EXPECT_EQ(JS_ListOf(fresh)->count, 0); // a plain object's internal properties are kept on the object
        EXPECT_EQ(JS_PrototypeOf(fresh), JS_ObjectPrototype());
        EXPECT_TRUE(JS_HasClass(fresh, "Object"));
    }
}

TEST_F(GarbageCollectorTest, ThePassResetFreesScriptObjectsAndTheCollectorThenDoesNothing)
{
    CInstance* holder = Create(0);
    QZObjectBase* held = NewObject();
    Hold(holder->GetVariableSlot(2), held);
    // This object has no holder at all, so the reset is tried on a held and an unheld object
    // alike.
    NewObject();
    ObjectModel_Reset();
    // Every script object went with the reset, whatever held it; the instance is the room's.
    for (int32_t i = 0; i < ObjectTable_Capacity(); ++i) {
        QZObjectBase* o = ObjectTable_Get(i);
        if (o) {
            EXPECT_TRUE(o->objectKind == OBJECT_KIND_INSTANCE || o == Variable_GlobalObject());
        }
    }
    // The instance's slot still names the freed object. It is overwritten by plain assignment
    // next, because Hold would first call Value_Release on the stale value.
    EXPECT_GE(holder->tableIndex, 0);
    *holder->GetVariableSlot(2) = Value_MakeUndefined();

    // Nothing holds this object, yet after the reset the collector neither reports it as
    // unreachable nor frees it. That is why the test has to free it by hand.
    QZObjectBase* lone = QZObjectBase_Alloc(2, VALUE_UNSET, false);
    EXPECT_FALSE(VM_CollectGarbage(lone));
    VM_CollectGarbage(nullptr);
    EXPECT_GE(lone->tableIndex, 0);
    QZObjectBase_Free(lone);
}

} // namespace
