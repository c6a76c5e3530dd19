// Elements on layers: look-ups by id (the last-found cache, then the hash) and by name, adding, binding,
// unbinding, moving and removing.
#include "runner/rooms/layers/Layer.h"

#include <strings.h>

#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/rooms/Room.h"

namespace {

// Keeps elements reachable in two ways: in order on their layer's doubly linked list, and by id in
// the room's hash, with the last element found kept as a shortcut. Adding assigns an id, links,
// hashes and optionally binds; binding ties an element to its live instance or builds its tiles.
// Removal clears the hash and shortcut first, then the binding, then the list link, then releases
// the element.
void LinkAtTail(CLayer* layer, CLayerElement* element)
{
    element->layer = layer;
    element->next = nullptr;
    element->prev = layer->tail;
    (layer->tail ? layer->tail->next : layer->head) = element;
    layer->tail = element;
    ++layer->count;
}

// Drops the id only if it still leads to this element, so another element filed under the same id
// stays findable. The shortcut must go too: Layer_FindElement reads lastFound->id, which would
// otherwise touch a released element.
void ForgetInHash(RoomLayers* layers, CLayerElement* element)
{
    if (!layers) return;
    if (layers->elements.Find(element->id) == element) layers->elements.Remove(element->id);
    if (layers->lastFound == element) layers->lastFound = nullptr;
}

RoomTile TileOf(const RoomTileRecord& record)
{
    RoomTile tile;
    tile.x = float(record.x), tile.y = float(record.y);
    tile.background = record.background;
    tile.left = record.left, tile.top = record.top, tile.width = record.width, tile.height = record.height;
    tile.depth = float(record.depth);
    tile.id = record.id;
    tile.xscale = record.xscale, tile.yscale = record.yscale;
    // The low 24 bits are the blend, the top byte the alpha: 0x40FF8000 gives blend 0xFF8000 and
    // alpha 64/255, about 0.25.
    tile.blend = int32_t(record.colour & 0xFFFFFF);
    tile.alpha = float(record.colour >> 24) / 255.0f;
    tile.visible = true;
    return tile;
}

} // namespace

// Takes the element off the list only; its hash entry stays. A null or already unlinked element is
// left alone, so a second call does nothing.
void Layer_UnlinkElement(CLayerElement* element)
{
    CLayer* layer = element ? element->layer : nullptr;
    if (!layer) return;
    (element->prev ? element->prev->next : layer->head) = element->next;
    (element->next ? element->next->prev : layer->tail) = element->prev;
    element->next = element->prev = nullptr;
    element->layer = nullptr;
    --layer->count;
}

// A hit updates the shortcut, a miss leaves it. layerOut is set to null on a miss but isn't
// touched when the room has no layers, so callers should initialise it.
CLayerElement* Layer_FindElement(CRoom* room, int32_t id, CLayer** layerOut)
{
    RoomLayers* layers = Room_Layers(room);
    if (!layers) return nullptr;
    CLayerElement* element = layers->lastFound && layers->lastFound->id == id
                                 ? layers->lastFound
                                 : static_cast<CLayerElement*>(layers->elements.Find(id));
    if (element) layers->lastFound = element;
    if (layerOut) *layerOut = element ? element->layer : nullptr;
    return element;
}

// Case is ignored and the first match from the head wins. Unnamed elements are skipped, so an
// empty name finds nothing.
CLayerElement* Layer_FindElementByName(CLayer* layer, const char* name)
{
    if (!layer || !name) return nullptr;
    for (CLayerElement* element = layer->head; element; element = element->next)
        if (!element->name.empty() && strcasecmp(element->name.c_str(), name) == 0) return element;
    return nullptr;
}

CLayerElement* Layer_FindElementInLayer(CLayer* layer, int32_t id)
{
    if (!layer) return nullptr;
    for (CLayerElement* element = layer->head; element; element = element->next)
        if (element->id == id) return element;
    return nullptr;
}

// Files the element under the id it holds now, so the id must stay fixed while it is attached.
void Layer_AttachElement(CRoom* room, CLayer* layer, CLayerElement* element)
{
    RoomLayers* layers = Room_Layers(room);
    if (!layers || !layer || !element) return;
    LinkAtTail(layer, element);
    layers->elements.Insert(element->id, element);
}

int32_t Layer_AddElement(CRoom* room, CLayer* layer, CLayerElement* element, bool bind)
{
    if (!room || !layer || !element) return -1;
    // The counter is in g_Rooms, not in the room, so ids don't restart from room to room.
    element->id = g_Rooms.layers.nextElementId++;
    Layer_AttachElement(room, layer, element);
    if (bind) Layer_BindElement(room, layer, element);
    return element->id;
}

int32_t Layer_AddElementAtDepth(CRoom* room, int32_t depth, CLayerElement* element, bool bind, bool dynamicOnly)
{
    if (!room || !element) return -1;
    CLayer* layer = Layer_FindAtDepth(room, depth, dynamicOnly);
    // Only a dynamicOnly request makes a missing layer; otherwise no layer at that depth means -1.
    if (!layer && dynamicOnly) layer = Layer_CreateDynamic(room, depth);
    return layer ? Layer_AddElement(room, layer, element, bind) : -1;
}

void Layer_BindElement(CRoom* room, CLayer* layer, CLayerElement* element)
{
    if (!element || element->bound || element->kind < 1 || element->kind > 7) return;
    if (element->kind == LAYER_INSTANCE) {
        CInstance* instance = element->instanceId >= 0 ? Instance_FindById(element->instanceId) : nullptr;
        // bound stays false here, so a later call can try again.
        if (!instance) return;
        if (instance->onLayer) {
            // It leaves the element that holds it elsewhere; that layer stays, even empty.
            CLayer* other = Layer_GetByID(room, instance->layerId);
            for (CLayerElement* e = other ? other->head : nullptr; e; e = e->next) {
                if (e == element || e->kind != LAYER_INSTANCE || e->instance != instance) continue;
                ForgetInHash(Room_Layers(room), e);
                Layer_UnlinkElement(e);
                Layer_ReleaseElement(e);
                // e has been released, so the loop must not go on to read e->next.
                break;
            }
        }
        element->instance = instance;
        instance->layerId = layer ? layer->id : -1;
        instance->onLayer = true;
    } else if (element->kind == LAYER_LEGACY_TILES) {
        // Tiles are rebuilt from the source records; clearing first keeps old ones from doubling
        // up.
        element->tiles.clear();
        for (const RoomTileRecord& record : element->source) element->tiles.push_back(TileOf(record));
    }
    element->bound = true;
}

// Keeps instanceId and source, which lets Layer_BindElement tie the element up again later.
void Layer_UnbindElement(CLayerElement* element)
{
    if (!element) return;
    if (element->kind == LAYER_INSTANCE) {
        CInstance* instance = element->instance;
        if (instance) {
            instance->onLayer = false;
            instance->layerId = -1;
        }
        element->instance = nullptr;
    } else if (element->kind == LAYER_LEGACY_TILES) {
        element->tiles.clear();
    }
    element->bound = false;
}

void Layer_RemoveElement(CRoom* room, CLayer* layer, CLayerElement* element)
{
    if (!element) return;
    ForgetInHash(room ? room->layers : nullptr, element);
    Layer_UnbindElement(element);
    if (layer == element->layer) Layer_UnlinkElement(element);
    Layer_ReleaseElement(element);
}

void Layer_RemoveElementByID(CRoom* room, int32_t id, bool destroyEmptyDynamic)
{
    CLayer* layer = nullptr;
    // Fetches the layer now because removal unlinks and releases the element, yet the layer's
    // count is tested afterwards.
    CLayerElement* element = Layer_FindElement(room, id, &layer);
    if (!element) return;
    Layer_RemoveElement(room, layer, element);
    if (destroyEmptyDynamic && layer && layer->dynamic && layer->count == 0) Layer_Destroy(room, layer->id);
}

// The element goes to the tail of the new layer, and a held instance gets the new layer id. The
// hash needs no change because the element's id is the same. Moving to its own layer changes
// nothing, not even its place.
void Layer_MoveElement(CRoom* room, CLayerElement* element, CLayer* layer)
{
    if (!room || !element || !layer || element->layer == layer) return;
    Layer_UnlinkElement(element);
    if (element->kind == LAYER_INSTANCE && element->instance) {
        element->instance->layerId = layer->id;
        element->instance->onLayer = true;
    }
    LinkAtTail(layer, element);
}
