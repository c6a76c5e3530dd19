// Instance creation, change and destruction built-ins through the call gate: Create and Destroy events,
// bad objects, copies, destruction inside a with, and deactivation and reactivation by object and region.
#include <algorithm>

#include "runner/instance/RoomInstances.h"
#include "runner/instance/With.h"
#include "tests/instance/builtins/GameBuiltinTestSupport.h"

namespace {

// Objects 0 and 1 (child of 0) and 2, all 16 x 16 boxes; events are logged as "<event> <id>".
class Creation : public GameBuiltins {
protected:
    void SetUp() override
    {
        GameBuiltins::SetUp();
        AddBoxSprite(16);
        for (int32_t i = 0; i < 3; ++i) objects[i] = AddObject(i, i == 1 ? 0 : -1, 0, kBox);
    }
    void Log(int32_t object, int32_t type, const std::string& what)
    {
        On(objects[object], type, 0, [this, what](CInstance* self, CInstance*) { log.push_back(what + " " + std::to_string(self->id)); });
    }
    size_t PendingActivations(CInstance* inst)
    {
        auto& list = RoomList_StepChanges().activationChanged;
        return static_cast<size_t>(std::count(list.begin(), list.end(), inst));
    }
    CObject* objects[3] = {};
    std::vector<std::string> log;
};

TEST_F(Creation, CreateRunsTheCreateEventBeforeReturning)
{
    double seenInside = 0;
    On(objects[0], EVENT_CREATE, 0, [&](CInstance* self, CInstance* other) {
        EXPECT_EQ(self, other);
        seenInside = Real("instance_exists", nullptr, {Num(self->id)});
        self->SetPosition(self->x + 1, self->y);
    });
    Object_BuildEventLists();
    double id = Real("instance_create", nullptr, {Num(10), Num(20), Num(0)});
    CInstance* inst = Instance_FindById(static_cast<int32_t>(id));
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(seenInside, 1);
    EXPECT_EQ(inst->x, 11);
    EXPECT_TRUE(inst->createPerformed);
    EXPECT_EQ(Builtin_InstanceCreate(0, 0, 2), id + 1);
    double deep = Real("instance_create_depth", nullptr, {Num(0), Num(0), Num(-50), Num(2)});
    EXPECT_EQ(Instance_FindById(static_cast<int32_t>(deep))->depth, -50);
}

TEST_F(Creation, CreateOfAMissingObjectIsReportedAndMakesNothing)
{
    ErrorCapture errors;
    EXPECT_EQ(Real("instance_create", nullptr, {Num(0), Num(0), Num(42)}), -1);
    EXPECT_NE(errors.text().find("Creating instance for non-existing object: 42"), std::string::npos);
    errors.reset();
    EXPECT_EQ(Real("instance_create_depth", nullptr, {Num(0), Num(0), Num(0), Num(-1)}), -1);
    EXPECT_NE(errors.text().find("Creating instance for non-existing object: -1"), std::string::npos);
    EXPECT_EQ(RoomList_Active().count, 0);
    EXPECT_EQ(Builtin_InstanceCreate(0, 0, 42), -1);
}

TEST_F(Creation, InstanceCreateExistsOnlyForTheOlderFormat)
{
    Code_Function_Free();
    InitInstanceGameFunctions(true);
    int32_t number = -1;
    EXPECT_FALSE(Code_Function_Find("instance_create", &number));
    EXPECT_TRUE(Code_Function_Find("instance_create_depth", &number));
    Code_Function_Free();
    InitInstanceGameFunctions(false);
    EXPECT_TRUE(Code_Function_Find("instance_create", &number));
}

TEST_F(Creation, DestroyRunsItsEventOnceEvenFromItsOwnDestroyEvent)
{
    On(objects[0], EVENT_DESTROY, 0, [this](CInstance* self, CInstance*) {
        log.push_back("destroy");
        Call("instance_destroy", self, {});
    });
    Object_BuildEventLists();
    CInstance* inst = Create(0);
    Call("instance_destroy", inst, {});
    Call("instance_destroy", inst, {});
    Builtin_InstanceDestroy(inst);
    EXPECT_EQ(log, std::vector<std::string>{"destroy"});
    EXPECT_TRUE(inst->marked);
    EXPECT_EQ(g_Instance.destroyedCount, 1);
    EXPECT_EQ(RoomList_Active().count, 1); // stays until the purge
}

TEST_F(Creation, DestroyInsideAWithVisitsEveryInstance)
{
    Log(0, EVENT_DESTROY, "destroy");
    Object_BuildEventLists();
    CInstance* a = Create(0);
    CInstance* b = Create(1);
    CInstance* c = Create(0);
    CInstance* self = nullptr;
    CInstance* other = nullptr;
    WithIterator it;
    int visits = 0;
    if (With_Begin(&it, &self, &other, 0) > 0) {
        do {
            ++visits;
            Call("instance_destroy", self, {});
            EXPECT_EQ(Real("instance_number", self, {Num(-1)}), 0);
        } while (With_Next(&it, &self));
    }
    With_End(&it, &self, &other);
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_TRUE(a->marked && b->marked && c->marked);
    EXPECT_EQ(Real("instance_number", nullptr, {Num(0)}), 0);
}

TEST_F(Creation, ChangeAndSprite)
{
    Log(0, EVENT_DESTROY, "destroy");
    Log(2, EVENT_CREATE, "create2");
    Object_BuildEventLists();
    CInstance* inst = Create(0);
    log.clear();
    Call("instance_change", inst, {Num(0), Num(1)});
    EXPECT_TRUE(log.empty()); // its own object: nothing happens
    Call("instance_change", inst, {Num(2), Num(1)});
    const std::string id = std::to_string(inst->id);
    EXPECT_EQ(log, (std::vector<std::string>{"destroy " + id, "create2 " + id}));
    EXPECT_EQ(inst->object_index, 2);
    EXPECT_FALSE(inst->destroyPerformed);
    ErrorCapture errors;
    Call("instance_change", inst, {Num(77), Num(1)});
    EXPECT_NE(errors.text().find("Asking to change into non-existing object: 77"), std::string::npos);
    errors.reset();
    Call("instance_sprite", inst, {Num(9)});
    EXPECT_NE(errors.text().find("Setting instance to non-existing sprite: 9"), std::string::npos);
    EXPECT_EQ(inst->sprite_index, kBox);
}

TEST_F(Creation, CopyTakesTheStateAndANewId)
{
    Log(0, EVENT_CREATE, "create");
    Object_BuildEventLists();
    CInstance* self = Create(0, 30, 40);
    self->SetHSpeed(3);
    self->depth = 7;
    log.clear();
    double quiet = Real("instance_copy", self, {Num(0)});
    CInstance* copy = Instance_FindById(static_cast<int32_t>(quiet));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, self);
    EXPECT_EQ(copy->id, quiet);
    EXPECT_EQ(copy->x, 30);
    EXPECT_EQ(copy->hspeed, 3);
    EXPECT_EQ(copy->depth, 7);
    EXPECT_FALSE(copy->createPerformed);
    EXPECT_TRUE(log.empty());
    auto& depthChanged = RoomList_StepChanges().depthChanged;
    EXPECT_NE(std::find(depthChanged.begin(), depthChanged.end(), copy), depthChanged.end());
    EXPECT_EQ(Real("instance_number", nullptr, {Num(0)}), 2);
    double loud = Real("instance_copy", self, {Num(1)});
    EXPECT_EQ(log, std::vector<std::string>{"create " + std::to_string(static_cast<int32_t>(loud))});
    EXPECT_TRUE(Instance_FindById(static_cast<int32_t>(loud))->createPerformed);
}

TEST_F(Creation, PositionDestroyAndChange)
{
    Log(0, EVENT_DESTROY, "destroy");
    Object_BuildEventLists();
    CInstance* a = Create(0, 0, 0);
    CInstance* b = Create(2, 100, 0);
    Call("position_destroy", nullptr, {Num(5), Num(5)});
    EXPECT_TRUE(a->marked);
    EXPECT_FALSE(b->marked);
    Call("position_change", nullptr, {Num(105), Num(5), Num(1), Num(0)});
    EXPECT_EQ(b->object_index, 1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Creation, DeactivateAllAndObject)
{
    CInstance* self = Create(0);
    CInstance* b = Create(1);
    CInstance* c = Create(2);
    Call("instance_deactivate_all", self, {Num(1)});
    EXPECT_FALSE(self->deactivated);
    EXPECT_TRUE(b->deactivated && c->deactivated);
    EXPECT_EQ(Real("instance_number", nullptr, {Num(-3)}), 1);
    Call("instance_activate_all", nullptr, {});
    EXPECT_FALSE(b->deactivated || c->deactivated);
    Call("instance_deactivate_object", self, {Num(0)}); // the object and its descendants
    EXPECT_TRUE(self->deactivated && b->deactivated);
    EXPECT_FALSE(c->deactivated);
    Call("instance_activate_object", nullptr, {Num(1)});
    EXPECT_FALSE(b->deactivated);
    EXPECT_TRUE(self->deactivated);
    Call("instance_activate_object", nullptr, {Num(self->id)});
    EXPECT_FALSE(self->deactivated);
    Call("instance_deactivate_object", nullptr, {Num(c->id)});
    EXPECT_TRUE(c->deactivated);
    RoomList_ApplyStepChanges();
    EXPECT_EQ(RoomList_Inactive().count, 1);
    Call("instance_activate_object", nullptr, {Num(-3)});
    EXPECT_FALSE(c->deactivated);
    // Self is deactivated even when already destroyed; a destroyed instance is never reactivated.
    Call("instance_destroy", self, {});
    Call("instance_deactivate_object", self, {Num(-1)});
    EXPECT_TRUE(self->deactivated);
    Call("instance_activate_object", self, {Num(-1)});
    Call("instance_activate_all", nullptr, {});
    EXPECT_TRUE(self->deactivated);
}

TEST_F(Creation, ToggledTwiceInOnePassIsPendingOnceAndActive)
{
    CInstance* a = Create(0);
    Call("instance_deactivate_object", nullptr, {Num(a->id)});
    Call("instance_activate_object", nullptr, {Num(a->id)});
    Call("instance_deactivate_object", nullptr, {Num(a->id)});
    Call("instance_activate_object", nullptr, {Num(0)});
    EXPECT_FALSE(a->deactivated);
    EXPECT_EQ(PendingActivations(a), 1u);
    RoomList_ApplyStepChanges();
    EXPECT_EQ(RoomList_Active().count, 1);
}

TEST_F(Creation, DeactivateAndActivateByRegion)
{
    CInstance* self = Create(2, 500, 500);
    CInstance* touching = Create(0, 100, 0); // box 100..115 touches the region's left edge at 115
    CInstance* inside = Create(0, 150, 50);
    CInstance* outside = Create(0, 300, 0);
    TestSprites()[kBox + 1] = MakeSprite(1, 1, 0, 0);
    CInstance* point = Create(1, 200, 100); // no sprite: its position decides
    point->SetSpriteIndex(-1);
    point->SetMaskIndex(-1);
    Call("instance_deactivate_region", self, {Num(115), Num(0), Num(85), Num(100), Num(1), Num(1)});
    EXPECT_TRUE(touching->deactivated);
    EXPECT_TRUE(inside->deactivated);
    EXPECT_TRUE(point->deactivated); // on the corner (200, 100)
    EXPECT_FALSE(outside->deactivated);
    EXPECT_FALSE(self->deactivated);
    Call("instance_activate_region", nullptr, {Num(140), Num(40), Num(20), Num(20), Num(1)});
    EXPECT_FALSE(inside->deactivated);
    EXPECT_TRUE(touching->deactivated);
    Call("instance_activate_all", nullptr, {});
    // inside false: everything outside the region, self too unless notme.
    Call("instance_deactivate_region", self, {Num(0), Num(0), Num(200), Num(200), Num(0), Num(0)});
    EXPECT_TRUE(outside->deactivated);
    EXPECT_TRUE(self->deactivated);
    EXPECT_FALSE(inside->deactivated || touching->deactivated || point->deactivated);
    Call("instance_activate_region", nullptr, {Num(250), Num(0), Num(100), Num(100), Num(0)});
    EXPECT_TRUE(outside->deactivated);
    EXPECT_FALSE(self->deactivated);
}

} // namespace
