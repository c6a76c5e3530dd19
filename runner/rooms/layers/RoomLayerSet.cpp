// A room's layers over its life: the running copy, room start and end, clearing, and the per-step advance.
#include "runner/rooms/layers/RoomLayerSet.h"

#include "runner/assets/Sprite.h"
#include "runner/core/Timing.h"
#include "runner/instance/Instance.h"
#include "runner/instance/RoomInstances.h"
#include "runner/effects/Particles.h"
#include "runner/core/CoreState.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/layers/TileSet.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

namespace {

// Carries a room's layers from the loaded room to the running one and through start, steps and
// end. Room_CopyLayers fills the running room with unbound copies, Room_PrepareLayers binds them
// and starts their clocks, Room_AdvanceLayers moves them on, and Room_UnbindLayers undoes the
// binding. Layers and elements come from the pools and go back through Room_ClearLayers. Preparing
// and advancing do nothing while the frame clock is off.
CLayerElement* CopyElement(const CLayerElement& from)
{
    // A background or legacy tile element without its data is dropped from the copy; the caller
    // skips the null.
    if (from.kind == LAYER_BACKGROUND && !from.hasBackground) return nullptr;
    if (from.kind == LAYER_LEGACY_TILES && !from.hasSource) return nullptr;
    CLayerElement* copy = Layer_TakeElement(from.kind);
    const int32_t kind = copy->kind;
    *copy = from;
    copy->kind = kind;
    // The assignment above also copied the links and bindings of the loaded element. They are cut
    // here, or the copy would point into the other room's list.
    copy->layer = nullptr;
    copy->next = copy->prev = nullptr;
    copy->instance = nullptr;
    copy->bound = false;
    copy->tiles.clear();
    if (kind == LAYER_TILEMAP) copy->frame = 0, copy->mask = 0x7FFFFFFF;
    return copy;
}

void ForEachElement(CRoom* room, void (*action)(CRoom*, CLayer*, CLayerElement*))
{
    if (!room || !room->layers) return;
    for (CLayer* layer = room->layers->head; layer; layer = layer->next)
        for (CLayerElement* element = layer->head; element;) {
            // Read before the action runs, so the action may unlink or release the element.
            CLayerElement* next = element->next;
            action(room, layer, element);
            element = next;
        }
}

} // namespace

// Empties the room but keeps its RoomLayers record for reuse; Room_FreeLayers deletes that as
// well.
void Room_ClearLayers(CRoom* room)
{
    if (!room || !room->layers) return;
    RoomLayers* layers = room->layers;
    while (CLayer* layer = layers->head) {
        while (CLayerElement* element = layer->head) Layer_RemoveElement(room, layer, element);
        // The head has to move on before the release, because the pool resets the record and its
        // next link with it.
        layers->head = layer->next;
        if (layers->head) layers->head->prev = nullptr;
        Layer_ReleaseLayer(layer);
    }
    layers->tail = nullptr;
    layers->count = 0;
    layers->layers.Clear();
    layers->elements.Clear();
    // Would otherwise point at a layer already back in the pool.
    layers->lastFound = nullptr;
}

// The running room is cleared even when there is nothing to copy, so a room without layers starts
// empty.
void Room_CopyLayers(CRoom* running, CRoom* loaded)
{
    Room_ClearLayers(running);
    if (!running || !loaded || !loaded->layers) return;
    RoomLayers* into = Room_Layers(running);
    for (CLayer* from = loaded->layers->head; from; from = from->next) {
        CLayer* layer = Layer_TakeLayer();
        layer->id = from->id, layer->depth = from->depth;
        layer->x = from->x, layer->y = from->y, layer->hspeed = from->hspeed, layer->vspeed = from->vspeed;
        layer->visible = from->visible;
        layer->hasName = from->hasName, layer->name = from->name;
        layer->beginScript = from->beginScript, layer->endScript = from->endScript, layer->shader = from->shader;
        // Appends at the tail, which keeps the loaded order, and fills the list, count and hash by
        // hand.
        layer->prev = into->tail;
        (into->tail ? into->tail->next : into->head) = layer;
        into->tail = layer;
        ++into->count;
        into->layers.Insert(layer->id, layer);
        for (const CLayerElement* element = from->head; element; element = element->next)
            if (CLayerElement* copy = CopyElement(*element)) Layer_AttachElement(running, layer, copy);
    }
}

void Room_PrepareLayers(CRoom* room)
{
    if (!room || !g_Core.game.frameClockOn) return;
    if (room->layers) {
        // One reading serves all layers, so their tile animations start in step.
        int64_t now = Timing_Now();
        for (CLayer* layer = room->layers->head; layer; layer = layer->next) layer->clockStart = layer->clockLast = now;
    }
    // Elements are bound first, then both active and inactive instances are placed on the layers.
    ForEachElement(room, [](CRoom* r, CLayer* layer, CLayerElement* element) { Layer_BindElement(r, layer, element); });
    for (InstanceList* list : {&room->Active(), &room->Inactive()})
        for (CInstance* instance = list->head; instance; instance = instance->next) Layer_PlaceInstance(room, instance);
    // Made once and kept until Room_UnbindLayers resets it; a second call reuses it.
    if (!g_Rooms.layers.scriptInstance) g_Rooms.layers.scriptInstance.reset(new CInstance(0.0f, 0.0f, 0, -1, false));
    ParticleSystem_AttachLayerElements();
}

void Room_UnbindLayers(CRoom* room)
{
    // Particle elements are detached before the general unbinding, and just for the current room.
    if (room && room == Room_Current()) ParticleSystem_DetachLayerElements();
    ForEachElement(room, [](CRoom*, CLayer*, CLayerElement* element) { Layer_UnbindElement(element); });
    g_Rooms.layers.scriptInstance.reset();
}

void Room_AdvanceLayers(CRoom* room)
{
    if (!room || !room->layers || !g_Core.game.frameClockOn) return;
    int64_t now = Timing_Now();
    for (CLayer* layer = room->layers->head; layer; layer = layer->next) {
        int64_t delta = now - layer->clockLast;
        layer->clockLast = now;
        // Steps per second from the microseconds since the last step: 20000 gives 50, so an image
        // speed of 10 adds 0.2. Without elapsed time 30 is assumed, which avoids dividing by zero.
        double rate = delta > 0 ? 1000000.0 / double(delta) : 30.0;
        // Scrolling is per step and does not scale with elapsed time.
        layer->x += layer->hspeed;
        layer->y += layer->vspeed;
        for (CLayerElement* element = layer->head; element; element = element->next) {
            if (element->kind == LAYER_BACKGROUND && element->hasBackground)
                element->background.imageIndex += float(element->background.imageSpeed / rate);
            else if (element->kind == LAYER_SPRITE)
                element->imageIndex += float(element->imageSpeed / rate);
            else if (element->kind == LAYER_TILEMAP) {
                TileSetInfo set;
                if (!TileSet_Get(element->tileset, &set)) continue;
                // Worked out from the layer's start rather than summed up, so it does not drift:
                // after 550000 microseconds, with 100000 per frame and 4 frames, 5 % 4 gives frame
                // 1.
                element->frame = set.frameTime > 0 && set.framesPerTile > 0
                                     ? int32_t(((now - layer->clockStart) / set.frameTime) % set.framesPerTile)
                                     : 0;
            }
        }
    }
}
