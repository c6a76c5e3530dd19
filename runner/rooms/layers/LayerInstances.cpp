// Instances on layers: joining a layer, placement by layer id or depth, leaving a layer and following a
// depth change.
#include "runner/rooms/layers/Layer.h"

#include <cmath>

#include "runner/instance/Instance.h"
#include "runner/core/CoreState.h"
#include "runner/rooms/Room.h"

namespace {

// Puts instances on layers and takes them off, keeping the element that holds an instance in step
// with the instance's own layerId and onLayer. Placement uses a set layer id first and otherwise a
// dynamic layer at the instance's depth, made if needed. A depth change either moves the whole
// layer or takes the instance off and places it again.
CLayerElement* ElementHolding(CLayer* layer, const CInstance* instance)
{
    for (CLayerElement* element = layer ? layer->head : nullptr; element; element = element->next)
        if (element->kind == LAYER_INSTANCE && element->instance == instance) return element;
    return nullptr;
}

} // namespace

CLayerElement* Layer_AddInstance(CRoom* room, CLayer* layer, CInstance* instance)
{
    if (!room || !layer || !instance || instance->onLayer) return nullptr;
    CLayerElement* element = Layer_TakeElement(LAYER_INSTANCE);
    element->instanceId = instance->id;
    element->instance = instance;
    // Already tied to its instance, so a later Layer_BindElement returns at once.
    element->bound = true;
    instance->layerId = layer->id;
    instance->onLayer = true;
    Layer_AttachElement(room, layer, element);
    return element;
}

void Layer_PlaceInstance(CRoom* room, CInstance* instance)
{
    if (!room || !instance || instance->onLayer || !g_Core.game.frameClockOn) return;
    // A set layer id wins over depth; if that layer doesn't exist, the instance stays off any
    // layer.
    if (instance->layerId != -1) {
        Layer_AddInstance(room, Layer_GetByID(room, instance->layerId), instance);
        return;
    }
    // Rounds toward zero: 3.7 gives 3 and -3.7 gives -3.
    int32_t depth = int32_t(std::trunc(instance->depth));
    CLayer* layer = Layer_FindAtDepth(room, depth, true);
    if (!layer) layer = Layer_CreateDynamic(room, depth);
    Layer_AddInstance(room, layer, instance);
}

int32_t Layer_RemoveInstanceFrom(CRoom* room, CLayer* layer, CInstance* instance)
{
    if (!room || !layer || !instance || !instance->onLayer) return 0;
    CLayerElement* element = ElementHolding(layer, instance);
    if (!element) return 0;
    RoomLayers* layers = room->layers;
    if (layers->elements.Find(element->id) == element) layers->elements.Remove(element->id);
    if (layers->lastFound == element) layers->lastFound = nullptr;
    Layer_UnlinkElement(element);
    Layer_ReleaseElement(element);
    instance->onLayer = false;
    instance->layerId = -1;
    // May release the layer, so callers must not use it after a return of 1.
    if (layer->dynamic && layer->count == 0) Layer_Destroy(room, layer->id);
    return 1;
}

void Layer_RemoveInstanceByID(CRoom* room, CLayer* layer, int32_t instanceId)
{
    if (!room || !layer) return;
    for (CLayerElement* element = layer->head; element; element = element->next) {
        if (element->kind != LAYER_INSTANCE || element->instanceId != instanceId) continue;
        Layer_RemoveElement(room, layer, element);
        // The element has been released, so the walk has to stop here.
        return;
    }
}

void Layer_RemoveInstance(CRoom* room, CInstance* instance)
{
    if (!instance || !instance->onLayer) return;
    CLayer* layer = Layer_GetByID(room, instance->layerId);
    if (layer && Layer_RemoveInstanceFrom(room, layer, instance)) return;
    // Reached when the layer or its element can't be found; the instance is still marked as off.
    instance->onLayer = false;
    instance->layerId = -1;
}

void Layer_InstanceDepthChanged(CRoom* room, CInstance* instance)
{
    if (!instance || !instance->onLayer) return;
    CLayer* layer = Layer_GetByID(room, instance->layerId);
    if (!layer) return;
    int32_t depth = int32_t(std::trunc(instance->depth));
    if (depth == layer->depth) return;
    // Alone on its layer, the instance takes the layer with it; with merge set, that layer may
    // fold into another dynamic one at the new depth.
    if (layer->count == 1) {
        if (layer->head->kind == LAYER_INSTANCE && layer->head->instance == instance) Layer_SetDepth(room, layer, depth, true);
        return;
    }
    Layer_RemoveInstance(room, instance);
    // With -1 here, Layer_PlaceInstance goes by depth.
    instance->layerId = -1;
    Layer_PlaceInstance(room, instance);
}
