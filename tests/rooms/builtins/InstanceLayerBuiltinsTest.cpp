// instance_create_layer through the call gate: by layer id and by name, its Create event, and the
// missing-layer and missing-object answers.
#include "runner/rooms/layers/Layer.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/rooms/builtins/InstanceLayerBuiltins.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "tests/instance/builtins/GameBuiltinTestSupport.h"

namespace {

// Each test gets a fresh running room with a single layer, and this variable holds that layer's
// id, which is known only once Layer_Create has returned. The tests call instance_create_layer by
// name through Real and read its numeric answer: the id of a new instance, or -1 when the layer or
// the object cannot be found.
int32_t kLayer = -1; // the running room's only layer, named "Instances"

class LayerCreation : public GameBuiltins {
protected:
    static void SetUpTestSuite()
    {
        GameBuiltins::SetUpTestSuite();
        InitInstanceLayerFunctions();
    }
    void SetUp() override
    {
        GameBuiltins::SetUp();
        Room_FreeAll();
        auto* room = new CRoom();
        Room_SetRunning(0, room);
        Room_SetCurrent(0, room);
        kLayer = Layer_Create(room, 0, "Instances")->id;
        AddObject(0);
    }
    void TearDown() override
    {
        // The rooms go before the base fixture tears down the rest.
        Room_FreeAll();
        GameBuiltins::TearDown();
    }
};

TEST_F(LayerCreation, ByIdOrNameWithItsCreateEvent)
{
    std::vector<int32_t> created;
    // The handler records layerId while the Create event runs, so the test fails if the layer is
    // assigned only afterwards.
    On(Object_Get(0), EVENT_CREATE, 0, [&](CInstance* self, CInstance*) { created.push_back(self->layerId); });
    // The lists are built after the handler is attached, so that they include it.
    Object_BuildEventLists();
    double byId = Real("instance_create_layer", nullptr, {Num(4), Num(5), Num(kLayer), Num(0)});
    double byName = Real("instance_create_layer", nullptr, {Num(6), Num(7), Str("Instances"), Num(0)});
    CInstance* a = Instance_FindById(static_cast<int32_t>(byId));
    CInstance* b = Instance_FindById(static_cast<int32_t>(byName));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->x, 4);
    EXPECT_EQ(b->y, 7);
    EXPECT_TRUE(a->onLayer && a->createPerformed && b->createPerformed);
    EXPECT_EQ(created, (std::vector<int32_t>{kLayer, kLayer}));
}

TEST_F(LayerCreation, MissingLayerOrObjectMakesNothing)
{
    ErrorCapture errors;
    EXPECT_EQ(Real("instance_create_layer", nullptr, {Num(0), Num(0), Num(kLayer + 1), Num(0)}), -1);
    EXPECT_EQ(Real("instance_create_layer", nullptr, {Num(0), Num(0), Str("Background"), Num(0)}), -1);
    EXPECT_NE(errors.text().find("Specified layer does not exist"), std::string::npos);
    // Clearing the text keeps the layer reports out of the next search.
    errors.reset();
    EXPECT_EQ(Real("instance_create_layer", nullptr, {Num(0), Num(0), Num(kLayer), Num(12)}), -1);
    EXPECT_NE(errors.text().find("Creating instance for non-existing object: 12"), std::string::npos);
    // None of the three failed calls may leave an instance in the active list.
    EXPECT_EQ(RoomList_Active().count, 0);
}

} // namespace
