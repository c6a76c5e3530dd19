// Layers of rooms: the int-keyed hash across growth, depth order and merging, instances joining and leaving
// layers, and a room's layer list read from its record, copied and bound at room start, unbound at its end.
#include "tests/rooms/RoomTestSupport.h"
#include "runner/core/CoreState.h"

#include <map>
#include <random>

#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/effects/EffectsState.h"
#include "runner/effects/EffectsUpCalls.h"
#include "runner/effects/Particles.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/physics/RoomWorld.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/layers/RoomLayerSet.h"
#include "runner/shell/ShellState.h"
#include "runner/shell/Wiring.h"

namespace {

// Checks the int-keyed hash against a std::map taken as the truth, then layer calls on a bare
// room, then layers loaded from a built room record. The Layers fixture makes an empty CRoom
// current and calls the Layer functions on it; LayersOfARoom loads records into the room table,
// and one of its tests enters a running copy. Room_PrepareLayers puts instances and particle
// systems on layers, and Room_UnbindLayers takes them off again. Tests that need dynamic layers
// run with frameClockOn set, and both fixtures clear it at the end.
TEST(IntHash, RandomInsertsAndRemovalsKeepEveryKeyAndTheCount)
{
    CIntHash hash;
    std::map<int32_t, intptr_t> model;
    std::mt19937 random(7);
    // 604 possible keys over 1000 steps make repeated inserts and successful removals common, and
    // the range takes in -1, the key that Insert must refuse.
    std::uniform_int_distribution<int32_t> keys(-3, 600);
    for (int i = 0; i < 1000; ++i) {
        int32_t key = keys(random);
        // Remove must report whether the key was there, as erase does; for -1 it has to be false,
        // since the model never holds it.
        if (random() % 3 == 0) {
            EXPECT_EQ(hash.Remove(key), model.erase(key) == 1) << key;
        } else {
            // Values start at 1, so no stored pointer is null and a null from Find can only mean a
            // missing key.
            bool stored = hash.Insert(key, reinterpret_cast<void*>(intptr_t(i + 1)));
            EXPECT_EQ(stored, key != -1);
            if (stored) model[key] = i + 1;
        }
        ASSERT_EQ(hash.Count(), model.size());
    }
    EXPECT_GT(hash.Capacity(), 128u); // it grew
    for (auto [key, value] : model) EXPECT_EQ(hash.Find(key), reinterpret_cast<void*>(value)) << key;
    EXPECT_EQ(hash.Find(-1), nullptr);
    // Keys of equal hashes are told apart by the key: 0x7FFFFFFF shares -1's empty mark, INT32_MIN 0's hash.
    CIntHash small;
    small.Insert(0, &model);
    small.Insert(0x7FFFFFFF, &hash);
    EXPECT_EQ(small.Find(0x7FFFFFFF), &hash);
    EXPECT_EQ(small.Find(INT32_MIN), nullptr);
    EXPECT_EQ(small.Find(0), &model);
}

class Layers : public RoomWorld {
protected:
    void SetUp() override
    {
        // The base goes first because it frees the rooms and resets g_Core.game. Ids are expected
        // to start afresh in each test, with the first layer at 1 and the first element at 0.
        RoomWorld::SetUp();
        Layer_ResetPass();
        room_ = new CRoom();
        Room_SetRunning(0, room_);
        Room_SetCurrent(0, room_);
        AddObject(0);
    }
    void TearDown() override
    {
        g_Core.game.frameClockOn = false;
        RoomWorld::TearDown();
        Sprite_FreeAll();
    }
    // Lists layer ids from head to tail, which is from the smallest depth to the largest; a room
    // that has no layer list yet gives an empty result.
    std::vector<int32_t> Order() const
    {
        std::vector<int32_t> ids;
        for (CLayer* l = room_->layers ? room_->layers->head : nullptr; l; l = l->next) ids.push_back(l->id);
        return ids;
    }
    CInstance* Make(float depth)
    {
        CInstance* instance = room_->CreateInstanceDepth(0, 0, depth, 0);
        return instance;
    }
    CRoom* room_ = nullptr;
};

TEST_F(Layers, EqualDepthsKeepMakingOrderAndMovesGoAroundTheirDepth)
{
    CLayer* a = Layer_Create(room_, 10, "a");
    CLayer* b = Layer_Create(room_, 10, "b");
    CLayer* c = Layer_Create(room_, 20, "c");
    CLayer* d = Layer_Create(room_, 0, nullptr);
    EXPECT_EQ(a->id, 1); // the first layer of a game without layer data
    EXPECT_EQ(Order(), (std::vector<int32_t>{d->id, a->id, b->id, c->id})); // b after a: drawn first
    Layer_SetDepth(room_, c, 10, true); // down onto 10: before all of that depth
    EXPECT_EQ(Order(), (std::vector<int32_t>{d->id, c->id, a->id, b->id}));
    Layer_SetDepth(room_, d, 10, true); // up onto 10: after all of it (neither is dynamic: no merge)
    EXPECT_EQ(Order(), (std::vector<int32_t>{c->id, a->id, b->id, d->id}));
    Layer_SetDepth(room_, a, 30, false);
    EXPECT_EQ(room_->layers->tail, a);
}

TEST_F(Layers, DynamicLayersMergeMovingUpOnlyAndDestroyingALayerFreesItsInstances)
{
    g_Core.game.frameClockOn = true;
    // Depths are cut toward zero: -10.7 and -10.2 both give -10 and share a layer, where rounding
    // to the nearest would part them into -11 and -10.
    CInstance* first = Make(-10.7f);
    CInstance* second = Make(-10.2f);
    CInstance* deep = Make(5);
    ASSERT_TRUE(first->onLayer && second->onLayer);
    EXPECT_EQ(first->layerId, second->layerId); // one dynamic layer of depth -10
    CLayer* shallow = Layer_GetByID(room_, first->layerId);
    CLayer* lower = Layer_GetByID(room_, deep->layerId);
    EXPECT_TRUE(shallow->dynamic && shallow->depth == -10);

    // From here on shallow must not be used, since the merge releases it. Its two instances follow
    // deep in lower, which makes three elements.
    Layer_SetDepth(room_, shallow, 5, true); // up onto the other dynamic layer: merged and released
    EXPECT_EQ(first->layerId, lower->id);
    EXPECT_EQ(room_->layers->count, 1);
    EXPECT_EQ(lower->count, 3);
    EXPECT_EQ(lower->head->instance, deep); // its own elements first

    CLayer* other = Layer_CreateDynamic(room_, 9);
    Layer_SetDepth(room_, other, 5, true); // down: never merges
    EXPECT_EQ(room_->layers->count, 2);

    // The instances are read after the call, so destroying a layer must unlink them and not delete
    // them.
    Layer_Destroy(room_, lower->id);
    for (CInstance* i : {first, second, deep}) {
        EXPECT_EQ(i->layerId, -1);
        EXPECT_FALSE(i->onLayer);
    }
}

TEST_F(Layers, TheOnlyInstanceMovesItsLayerAndLeavingDestroysIt)
{
    g_Core.game.frameClockOn = true;
    CInstance* alone = Make(3);
    CInstance* pair1 = Make(8);
    CInstance* pair2 = Make(8);
    int32_t layer = alone->layerId;
    // Writing depth moves nothing by itself; Layer_InstanceDepthChanged must follow. As alone has
    // its layer to itself, the layer goes from 3 to -4 and keeps its id.
    alone->depth = -4;
    Layer_InstanceDepthChanged(room_, alone);
    EXPECT_EQ(alone->layerId, layer);
    EXPECT_EQ(Layer_GetByID(room_, layer)->depth, -4);

    pair1->depth = 3; // not alone: leaves for a layer of its new depth
    Layer_InstanceDepthChanged(room_, pair1);
    EXPECT_NE(pair1->layerId, pair2->layerId);
    EXPECT_EQ(Layer_GetByID(room_, pair1->layerId)->depth, 3);

    // The last element leaves with the instance, and a dynamic layer left empty is destroyed.
    room_->DeleteInstance(alone);
    EXPECT_EQ(Layer_GetByID(room_, layer), nullptr);
}

TEST_F(Layers, ParticleSystemsAndNewInstancesLiveOnDynamicLayersOfTheirDepth)
{
    g_Core.game.frameClockOn = true;
    Runner_WireUpCalls();
    int32_t system = ParticleSystem_Create();
    CLayer* layer = Layer_FindAtDepth(room_, 0, true);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->head->kind, LAYER_PARTICLES);
    EXPECT_EQ(layer->head->system, system);
    ParticleSystem_SetDepth(system, 40);
    EXPECT_EQ(Layer_FindAtDepth(room_, 0, true), nullptr); // left empty: gone
    ASSERT_NE(Layer_FindAtDepth(room_, 40, true), nullptr);
    ParticleSystem_Delete(system);
    EXPECT_EQ(room_->layers->count, 0);
    // An instance made by the instance library is placed by its depth too.
    EXPECT_TRUE(RoomList_CreateInstanceDepth(0, 0, 7, 0)->onLayer);
    EXPECT_NE(Layer_FindAtDepth(room_, 7, true), nullptr);
    // The up calls are global and would outlive this test, so they are emptied before the
    // particles are reset.
    g_EffectsUpCalls = EffectsUpCalls{};
    Particle_ResetAll();
}

// A system outlives its room: it leaves the ending room's layers and joins the next room's at its depth.
TEST_F(Layers, ParticleSystemsLeaveAtRoomEndAndJoinTheNextRoom)
{
    g_Core.game.frameClockOn = true;
    Runner_WireUpCalls();
    int32_t system = ParticleSystem_Create();
    ParticleSystem_SetDepth(system, 25);
    ASSERT_NE(Layer_FindAtDepth(room_, 25, true), nullptr);
    // Only the link is undone: the system still exists afterwards, with layerElement at -1 and its
    // depth of 25 kept for the next room.
    Room_UnbindLayers(room_);
    EXPECT_EQ(Layer_FindAtDepth(room_, 25, true), nullptr);
    EXPECT_EQ(ParticleSystem_Get(system)->layerElement, -1);

    auto* next = new CRoom();
    Room_SetRunning(1, next);
    Room_SetCurrent(1, next);
    Room_PrepareLayers(next);
    CLayer* layer = Layer_FindAtDepth(next, 25, true);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->head->kind, LAYER_PARTICLES);
    EXPECT_EQ(layer->head->system, system);
    int32_t element = ParticleSystem_Get(system)->layerElement;
    Room_PrepareLayers(next); // already on a layer: nothing more
    EXPECT_EQ(ParticleSystem_Get(system)->layerElement, element);
    EXPECT_EQ(layer->count, 1);
    Room_UnbindLayers(next);

    // The older data format keeps systems off the layers.
    g_Core.game.frameClockOn = false;
    Room_PrepareLayers(next);
    EXPECT_EQ(ParticleSystem_Get(system)->layerElement, -1);
    g_EffectsUpCalls = EffectsUpCalls{};
    Particle_ResetAll();
}

TEST_F(Layers, RemovingTheElementFoundLastForgetsIt)
{
    CLayer* layer = Layer_Create(room_, 0, "l");
    int32_t id = Layer_AddElement(room_, layer, Layer_TakeElement(LAYER_SPRITE), true);
    EXPECT_EQ(id, 0); // the first element ever added
    // This lookup is needed: it makes the element the one found last, so a remembered pointer left
    // behind by the removal would show up in the next lookup.
    ASSERT_NE(Layer_FindElement(room_, id, nullptr), nullptr);
    Layer_RemoveElementByID(room_, id, false);
    EXPECT_EQ(Layer_FindElement(room_, id, nullptr), nullptr);
}

class LayersOfARoom : public RoomWorld {
protected:
    void SetUp() override
    {
        RoomWorld::SetUp();
        Layer_ResetPass();
        // Set after the base SetUp, which resets g_Core.game and would undo it.
        g_Core.game.frameClockOn = true;
        AddObject(0);
    }
    void TearDown() override
    {
        // Instances leave their layers while the room and its instances still exist; the base
        // TearDown then frees them.
        Room_UnbindLayers(Room_Current());
        g_Core.game.frameClockOn = false;
        RoomWorld::TearDown();
        Sprite_FreeAll();
    }
    static datafile::RoomDef Layered(std::vector<datafile::RoomLayerDef> layers)
    {
        datafile::RoomDef def = Def("rm_Layers");
        def.flags = 2u << 16;
        def.layers = std::move(layers);
        return def;
    }
};

TEST_F(LayersOfARoom, StretchedBackgroundScalesToTheRoom)
{
    int32_t sprite = Sprite_AddEmpty();
    Sprite_Get(sprite)->Shape().width = 64, Sprite_Get(sprite)->Shape().height = 32;
    datafile::RoomDef def = Layered({});
    def.width = 1280, def.height = 720;
    datafile::RoomLayerDef bg;
    bg.name = "Background", bg.type = 1, bg.sprite = sprite, bg.stretch = true, bg.colour = 0x80FF0000;
    def.layers = {bg};
    ASSERT_TRUE(Load({def}));
    // The name matches without regard to case. The scales are worked out at load, as the room is
    // never entered here.
    CLayer* layer = Layer_FindByName(Room_Data(0), "BACKGROUND");
    ASSERT_NE(layer, nullptr);
    const LayerBackgroundInfo& info = layer->head->background;
    // 1280 / 64 = 20 across and 720 / 32 = 22.5 down.
    EXPECT_FLOAT_EQ(info.xscale, 20.0f);
    EXPECT_FLOAT_EQ(info.yscale, 22.5f);
    // The colour 0x80FF0000 splits into alpha in the top byte, 0x80 = 128 of 255, and the blend in
    // the low 24 bits.
    EXPECT_EQ(info.blend, 0xFF0000);
    EXPECT_NEAR(info.alpha, 128 / 255.0, 1e-6);
}

TEST_F(LayersOfARoom, PlacedInstancesJoinTheirLayerAtRoomStartAndLeaveAtRoomEnd)
{
    datafile::RoomLayerDef instances;
    instances.name = "Instances", instances.id = 5, instances.depth = 100, instances.instances = {100002};
    datafile::RoomDef def = Layered({instances});
    def.instances = {{10, 10, 0, 100001}, {20, 20, 0, 100002}};
    ASSERT_TRUE(Load({def}));
    CRoom* room = Enter(0);
    Room_PrepareLayers(room);
    CInstance* listed = Instance_FindById(100002);
    CInstance* other = Instance_FindById(100001);
    ASSERT_TRUE(listed && other);
    EXPECT_EQ(listed->layerId, 5);
    EXPECT_TRUE(listed->onLayer);
    EXPECT_TRUE(other->onLayer); // by its depth, on a dynamic layer
    EXPECT_TRUE(Layer_GetByID(room, other->layerId)->dynamic);
    // The room as loaded is untouched.
    EXPECT_EQ(Layer_GetByID(Room_Data(0), 5)->head->instance, nullptr);

    Room_UnbindLayers(room);
    for (CInstance* i : {listed, other}) {
        EXPECT_EQ(i->layerId, -1);
        EXPECT_FALSE(i->onLayer);
    }
    // The element itself stays on the layer; only its instance pointer is cleared.
    EXPECT_EQ(Layer_GetByID(room, 5)->head->instance, nullptr);
}

TEST_F(LayersOfARoom, LayerListsOutsideTheFileAreRefused)
{
    datafile::RoomLayerDef map;
    map.name = "Tiles", map.type = 4, map.width = 4, map.height = 2, map.cells = std::vector<uint32_t>(8, 1);
    // A valid 4 by 2 map with 8 cells loads first, so the refusals below come from what each case
    // changes.
    ASSERT_TRUE(Load({Layered({map})}));
    EXPECT_EQ(Layer_FindByName(Room_Data(0), "Tiles")->head->cells.size(), 8u);

    struct Case {
        const char* what;
        int32_t width, height;
        size_t cells;
    };
    // 0x10000 * 0x10001 is 4295032832, which 32 bits would wrap to 65536, while the record carries
    // 8 cells.
    const Case cases[] = {
        {"a size whose product overflows 32 bits", 0x10000, 0x10001, 8},
        {"a negative size", -1, 4, 0},
    };
    for (const Case& c : cases) {
        map.width = c.width, map.height = c.height, map.cells.assign(c.cells, 1);
        bytes_.clear();
        EXPECT_FALSE(Load({Layered({map})})) << c.what;
    }
    datafile::RoomLayerDef twin;
    // Neither twin sets an id, so both carry the same default.
    twin.name = "twin";
    EXPECT_FALSE(Load({Layered({twin, twin})})) << "two layers of one id";
}

} // namespace
