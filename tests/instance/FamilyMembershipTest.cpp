// Which family lists hold an instance, and in what order, as it is made, changes object, is deactivated
// and activated, destroyed, outlives a change of its object's parent or its parent object itself.
#include "tests/instance/InstanceTestSupport.h"

#include <vector>

namespace {

// Objects: 0 the root; 1 and 2 children of 0; 3 a child of 1; 4 on its own.
class FamilyMembership : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        AddObject(0);
        AddObject(1, 0);
        AddObject(2, 0);
        AddObject(3, 1);
        AddObject(4);
    }

    // An object's family list front to back, checked against the backward links and the count.
    std::vector<CInstance*> Family(int32_t objectIndex)
    {
        const FamilyInstanceList& of = Object_Get(objectIndex)->familyInstances;
        std::vector<CInstance*> out, back;
        for (const FamilyNode* node = of.head; node; node = node->next) out.push_back(node->value);
        for (const FamilyNode* node = of.tail; node; node = node->previous) back.insert(back.begin(), node->value);
        EXPECT_EQ(out, back) << "the backward links of object " << objectIndex << " disagree";
        EXPECT_EQ(size_t(of.count), out.size());
        return out;
    }
    using List = std::vector<CInstance*>;
};

TEST_F(FamilyMembership, AnInstanceJoinsEveryListOfItsChainInOrderOfCreation)
{
    CInstance* a = Create(3);
    CInstance* b = Create(2);
    CInstance* c = Create(1);
    CInstance* d = Create(3);
    EXPECT_EQ(Family(0), (List{a, b, c, d}));
    EXPECT_EQ(Family(1), (List{a, c, d}));
    EXPECT_EQ(Family(2), (List{b}));
    EXPECT_EQ(Family(3), (List{a, d}));
    EXPECT_TRUE(Family(4).empty());
    EXPECT_EQ(a->familyNodes.Linked(), 3);

    // Destroyed at the purge: each list joins the neighbours of the ones that went.
    a->marked = true;
    c->marked = true;
    RoomList_PurgeDestroyed();
    EXPECT_EQ(Family(0), (List{b, d}));
    EXPECT_EQ(Family(1), (List{d}));
    EXPECT_EQ(Family(3), (List{d}));
}

// An object change leaves every list of the old chain, also the ones the new chain shares, and joins the
// new chain's lists at their tails once the step's changes are applied.
TEST_F(FamilyMembership, ObjectChangeMovesTheInstanceBetweenChains)
{
    CInstance* a = Create(3);
    CInstance* b = Create(2);
    CInstance* c = Create(3);
    a->ChangeObject(2);
    EXPECT_EQ(Family(3), (List{a, c})) << "the change waits for the step's end";
    RoomList_ApplyStepChanges();
    EXPECT_EQ(Family(0), (List{b, c, a}));
    EXPECT_EQ(Family(1), (List{c}));
    EXPECT_EQ(Family(2), (List{b, a}));
    EXPECT_EQ(Family(3), (List{c}));
    b->ChangeObject(4);
    RoomList_ApplyStepChanges();
    EXPECT_EQ(Family(0), (List{c, a}));
    EXPECT_EQ(Family(2), (List{a}));
    EXPECT_EQ(Family(4), (List{b}));
    EXPECT_EQ(b->familyNodes.Linked(), 1);
}

TEST_F(FamilyMembership, DeactivatedInstanceLeavesEveryListAndRejoinsAtTheTails)
{
    CInstance* a = Create(3);
    CInstance* b = Create(1);
    CInstance* c = Create(3);
    RoomList_SetActive(a, false);
    EXPECT_EQ(Family(0), (List{b, c}));
    EXPECT_EQ(Family(3), (List{c}));
    EXPECT_EQ(a->familyNodes.Linked(), 0);
    RoomList_SetActive(a, false); // already out: nothing changes
    RoomList_SetActive(a, true);
    EXPECT_EQ(Family(0), (List{b, c, a}));
    EXPECT_EQ(Family(1), (List{b, c, a}));
    EXPECT_EQ(Family(3), (List{c, a}));
    // Destroyed while deactivated, it is in no list to leave.
    RoomList_SetActive(b, false);
    b->marked = true;
    RoomList_PurgeDestroyed();
    EXPECT_EQ(Family(0), (List{c, a}));
}

// The lists an instance joined are the ones it leaves, whatever its object's chain is by then: a parent
// set or cleared meanwhile must not leave it listed (and dangling once freed) in the old parent's list.
TEST_F(FamilyMembership, ParentChangedMeanwhileTheInstanceLeavesTheListsItJoined)
{
    CInstance* a = Create(3);
    CInstance* b = Create(3);
    CObject* three = Object_Get(3);
    three->parentIndex = 4;
    three->parent = Object_Get(4);
    a->marked = true;
    RoomList_PurgeDestroyed();
    EXPECT_EQ(Family(0), (List{b}));
    EXPECT_EQ(Family(1), (List{b}));
    EXPECT_TRUE(Family(4).empty());
    CInstance* c = Create(3);
    EXPECT_EQ(Family(4), (List{c}));
    EXPECT_EQ(Family(0), (List{b}));
    b->marked = c->marked = true;
    RoomList_PurgeDestroyed();
    for (int32_t object = 0; object <= 4; ++object) EXPECT_TRUE(Family(object).empty()) << object;
}

// A parent object deleted while its descendants' instances live: its list goes with it, the instances
// stay in their other lists and leave them later without touching the freed one.
TEST_F(FamilyMembership, DeletedParentObjectTakesItsListAlong)
{
    CInstance* a = Create(3);
    CInstance* b = Create(3);
    EXPECT_TRUE(Object_Delete(1));
    EXPECT_EQ(Object_Get(1), nullptr);
    EXPECT_EQ(Family(0), (List{a, b}));
    EXPECT_EQ(Family(3), (List{a, b}));
    EXPECT_EQ(a->familyNodes.Linked(), 2);
    a->marked = true;
    RoomList_PurgeDestroyed();
    EXPECT_EQ(Family(0), (List{b}));
    EXPECT_EQ(Family(3), (List{b}));
    CInstance* c = Create(3);
    EXPECT_EQ(Family(3), (List{b, c}));
    EXPECT_EQ(Family(0), (List{b})) << "the chain of 3 ends at it now";
}

// Clearing every object's lists (a saved game being read) unlinks all the instances, which can join
// again and be freed afterwards.
TEST_F(FamilyMembership, ClearedListsLetTheInstancesJoinAgain)
{
    CInstance* a = Create(3);
    CInstance* b = Create(2);
    Object_ClearAllInstanceLists();
    for (int32_t object = 0; object <= 4; ++object) EXPECT_TRUE(Family(object).empty()) << object;
    EXPECT_EQ(a->familyNodes.Linked(), 0);
    b->object->AddInstance(b);
    a->object->AddInstance(a);
    EXPECT_EQ(Family(0), (List{b, a}));
    EXPECT_EQ(Family(1), (List{a}));
    a->marked = true;
    RoomList_PurgeDestroyed();
    EXPECT_EQ(Family(0), (List{b}));
}

// The purge frees the destroyed instances in list order, active list first, however many lie between
// the ones that stay (more than the purge holds back at once), and leaves every list linked.
TEST_F(FamilyMembership, PurgeFreesInListOrderAndKeepsEveryListLinked)
{
    static std::vector<int32_t> leftLayers;
    leftLayers.clear();
    g_InstanceHooks.variables.layerRemoveInstance = [](CInstance* instance) { leftLayers.push_back(instance->id); };
    struct Case {
        const char* name;
        int32_t made, every; // every n-th instance destroyed
    };
    for (const Case& c : {Case{"one in two", 100, 2}, Case{"one in a hundred", 300, 100}, Case{"all", 40, 1}}) {
        SCOPED_TRACE(c.name);
        leftLayers.clear();
        std::vector<CInstance*> made;
        for (int32_t n = 0; n < c.made; ++n) made.push_back(Create(n % 3 == 0 ? 3 : 2));
        std::vector<int32_t> expectLayers, stayIds;
        List stay0, stay3;
        for (int32_t n = 0; n < c.made; ++n) {
            CInstance* instance = made[size_t(n)];
            instance->onLayer = true;
            if (n % c.every == 0) {
                instance->marked = true;
                if (n % 7 == 0) RoomList_SetActive(instance, false); // waits in the inactive list
                else expectLayers.push_back(instance->id);
                continue;
            }
            stayIds.push_back(instance->id);
            stay0.push_back(instance);
            if (n % 3 == 0) stay3.push_back(instance);
        }
        RoomList_ApplyStepChanges();
        for (int32_t n = 0; n < c.made; n += 7)
            if (n % c.every == 0) expectLayers.push_back(made[size_t(n)]->id);
        RoomList_PurgeDestroyed();
        EXPECT_EQ(leftLayers, expectLayers);
        EXPECT_EQ(Family(0), stay0);
        EXPECT_EQ(Family(3), stay3);
        std::vector<int32_t> listed, back;
        for (CInstance* i = RoomList_Active().head; i; i = i->next) listed.push_back(i->id);
        for (CInstance* i = RoomList_Active().tail; i; i = i->previous) back.insert(back.begin(), i->id);
        EXPECT_EQ(listed, stayIds);
        EXPECT_EQ(back, stayIds);
        EXPECT_EQ(RoomList_Inactive().head, nullptr);
        for (int32_t id : stayIds) EXPECT_NE(Instance_FindById(id), nullptr) << id;
        for (int32_t id : expectLayers) EXPECT_EQ(Instance_FindById(id), nullptr) << id;
        for (CInstance* i : stay0) i->marked = true;
        RoomList_PurgeDestroyed();
        EXPECT_TRUE(Family(0).empty());
    }
}

// Deleting an object leaves no instance pointing at it: one waiting to change away from it keeps its new
// object, one waiting to change to it and a deactivated one of it are left with none; applying the changes
// and activating afterwards touch only live objects.
TEST_F(FamilyMembership, DeletedObjectIsForgottenByWaitingAndDeactivatedInstances)
{
    CInstance* leaving = Create(4);
    leaving->ChangeObject(2);
    CInstance* coming = Create(2);
    coming->ChangeObject(4);
    CInstance* asleep = Create(4);
    RoomList_SetActive(asleep, false);
    ASSERT_TRUE(Object_Delete(4));

    EXPECT_EQ(leaving->object, Object_Get(2));
    EXPECT_EQ(leaving->previousObject, nullptr);
    EXPECT_EQ(coming->object, nullptr);
    EXPECT_EQ(coming->previousObject, Object_Get(2));
    EXPECT_EQ(asleep->object, nullptr);
    RoomList_ApplyStepChanges();
    EXPECT_EQ(Family(2), (List{leaving}));
    EXPECT_EQ(Family(0), (List{leaving}));
    EXPECT_EQ(coming->familyNodes.Linked(), 0);
    RoomList_SetActive(asleep, true);
    RoomList_ApplyStepChanges();
    EXPECT_EQ(asleep->familyNodes.Linked(), 0);
    EXPECT_EQ(Family(0), (List{leaving}));
}

} // namespace
