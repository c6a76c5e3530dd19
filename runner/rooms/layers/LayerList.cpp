// The room's layer list: look-ups, ids, creation, insertion by depth, depth changes with merging, and
// destroying a layer.
#include "runner/rooms/layers/Layer.h"

#include <strings.h>

#include <algorithm>

#include "runner/instance/Instance.h"
#include "runner/rooms/Room.h"

namespace {

// Keeps a room's layers in a doubly linked list sorted by rising depth, plus a hash from id to
// layer. Creation, insertion and destruction update both, while a depth change relinks the layer
// or merges two dynamic layers into one. Layer_SetDepth and Layer_Destroy can thus release a
// layer, after which pointers to it are invalid.
void Unlink(RoomLayers* layers, CLayer* layer)
{
    (layer->prev ? layer->prev->next : layers->head) = layer->next;
    (layer->next ? layer->next->prev : layers->tail) = layer->prev;
    layer->next = layer->prev = nullptr;
    --layers->count;
}

// Links a layer after `after` (null: at the head).
void LinkAfter(RoomLayers* layers, CLayer* layer, CLayer* after)
{
    layer->prev = after;
    layer->next = after ? after->next : layers->head;
    (layer->next ? layer->next->prev : layers->tail) = layer;
    (after ? after->next : layers->head) = layer;
    ++layers->count;
}

CLayer* NewLayer(CRoom* room, int32_t depth)
{
    CLayer* layer = Layer_TakeLayer();
    // Goes above both marks: with highestLayerId at 12 and highestLoadedLayerId at 40 the new id
    // is 41, and the next is 42.
    layer->id = std::max(g_Rooms.layers.highestLayerId, g_Rooms.layers.highestLoadedLayerId) + 1;
    g_Rooms.layers.highestLayerId = layer->id;
    layer->depth = depth;
    // Insertion needs the id for the hash and the depth for the position, so both are set first.
    Room_InsertLayer(room, layer);
    return layer;
}

// A dynamic layer folds into another of the same depth: its elements follow the other's, and it goes.
void Merge(CRoom* room, CLayer* from, CLayer* into)
{
    while (CLayerElement* element = from->head) {
        Layer_UnlinkElement(element);
        // Unlinking has cleared next, so the element is ready to be the tail. Its id and hash
        // entry don't change.
        element->layer = into;
        element->prev = into->tail;
        (into->tail ? into->tail->next : into->head) = element;
        into->tail = element;
        ++into->count;
        if (element->kind == LAYER_INSTANCE && element->instance) element->instance->layerId = into->id;
    }
    RoomLayers* layers = Room_Layers(room);
    Unlink(layers, from);
    layers->layers.Remove(from->id);
    Layer_ReleaseLayer(from);
}

} // namespace

CLayer* Layer_GetByID(CRoom* room, int32_t id)
{
    if (!room || !room->layers) return nullptr;
    return static_cast<CLayer*>(room->layers->layers.Find(id));
}

CLayer* Layer_FindByName(CRoom* room, const char* name)
{
    if (!room || !room->layers || !name) return nullptr;
    for (CLayer* layer = room->layers->head; layer; layer = layer->next)
        if (layer->hasName && strcasecmp(layer->name.c_str(), name) == 0) return layer;
    return nullptr;
}

CLayer* Layer_FindAtDepth(CRoom* room, int32_t depth, bool dynamicOnly)
{
    if (!room || !room->layers) return nullptr;
    for (CLayer* layer = room->layers->head; layer; layer = layer->next)
        if (layer->depth == depth && (!dynamicOnly || layer->dynamic)) return layer;
    return nullptr;
}

// Matches on instanceId, so elements not yet bound to an instance count too. Returns -1 if none
// matches.
int32_t Layer_FindInstanceLayer(CRoom* room, int32_t instanceId)
{
    if (!room || !room->layers) return -1;
    for (CLayer* layer = room->layers->head; layer; layer = layer->next)
        for (CLayerElement* element = layer->head; element; element = element->next)
            if (element->kind == LAYER_INSTANCE && element->instanceId == instanceId) return layer->id;
    return -1;
}

CLayer* Layer_Create(CRoom* room, int32_t depth, const char* name)
{
    if (!room) return nullptr;
    CLayer* layer = NewLayer(room, depth);
    if (name) {
        // An empty string still counts as a name; only null leaves the layer nameless.
        layer->hasName = true;
        layer->name = name;
    }
    return layer;
}

CLayer* Layer_CreateDynamic(CRoom* room, int32_t depth)
{
    if (!room) return nullptr;
    CLayer* layer = NewLayer(room, depth);
    layer->dynamic = true;
    return layer;
}

void Room_InsertLayer(CRoom* room, CLayer* layer)
{
    RoomLayers* layers = Room_Layers(room);
    if (!layers || !layer) return;
    // Equal depths are passed over, so a new layer lands after its equals: 100 put into 0, 100,
    // 200 goes just before 200. With no deeper layer it goes to the tail.
    CLayer* before = layers->head;
    while (before && before->depth <= layer->depth) before = before->next;
    LinkAfter(layers, layer, before ? before->prev : layers->tail);
    layers->layers.Insert(layer->id, layer);
}

void Layer_SetDepth(CRoom* room, CLayer* layer, int32_t depth, bool merge)
{
    RoomLayers* layers = Room_Layers(room);
    if (!layers || !layer || layer->depth == depth) return;
    int32_t old = layer->depth;
    layer->depth = depth;
    if (depth < old) {
        // Walks back past equal depths, so the layer lands before them: in 0, 100, 200, moving 200
        // to 100 puts it right after 0. merge isn't used on this path.
        CLayer* below = layer->prev;
        while (below && below->depth >= depth) below = below->prev;
        if (below == layer->prev) return;
        Unlink(layers, layer);
        LinkAfter(layers, layer, below);
        return;
    }
    for (CLayer* other = layer->next; other; other = other->next) {
        if (other->depth > depth) {
            // Already in the right place, as its next neighbour is deeper.
            if (other == layer->next) return;
            Unlink(layers, layer);
            LinkAfter(layers, layer, other->prev);
            return;
        }
        // Both layers must be dynamic. The merge releases layer, so nothing may use it afterwards.
        if (other->depth == depth && merge && layer->dynamic && other->dynamic) {
            Merge(room, layer, other);
            return;
        }
    }
    if (layers->tail == layer) return;
    // Nothing further on is deeper, so the layer becomes the tail.
    Unlink(layers, layer);
    LinkAfter(layers, layer, layers->tail);
}

// Elements go through Layer_RemoveElement, so held instances are unbound and marked as off any
// layer. The id is passed by value, which lets callers hand over layer->id although the layer is
// released here.
void Layer_Destroy(CRoom* room, int32_t id)
{
    CLayer* layer = Layer_GetByID(room, id);
    if (!layer) return;
    while (CLayerElement* element = layer->head) Layer_RemoveElement(room, layer, element);
    RoomLayers* layers = room->layers;
    Unlink(layers, layer);
    layers->layers.Remove(id);
    Layer_ReleaseLayer(layer);
}
