// The layer and element pools: free lists that grow in doubling batches and live for the process, the
// rooms' layer records, and the process-wide layer state with its reset.
#include "runner/rooms/layers/Layer.h"

#include "runner/instance/Instance.h"
#include "runner/rooms/layers/RoomLayerSet.h"
#include "runner/rooms/Room.h"

#include <memory>

namespace {

template <class T>
class Pool {
public:
    explicit Pool(size_t grow) : grow_(grow) {}
    T* Take()
    {
        if (free_.empty()) {
            blocks_.push_back(std::make_unique<T[]>(grow_));
            for (size_t i = 0; i < grow_; ++i) free_.push_back(&blocks_.back()[i]);
            grow_ *= 2;
        }
        T* record = free_.back();
        free_.pop_back();
        return record;
    }
    void Give(T* record)
    {
        *record = T{};
        free_.push_back(record);
    }

private:
    size_t grow_;
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::vector<T*> free_;
};

Pool<CLayer>& Layers()
{
    static Pool<CLayer> pool(32); // kept: a cache of spare layers for the process, as the elements'
    return pool;
}

// One pool per kind, with the first batch each kind starts with.
Pool<CLayerElement>& Elements(int32_t kind)
{
    // kept: a cache of spare elements for the process; a pass's elements go back to it when freed
    static Pool<CLayerElement> pools[8] = {Pool<CLayerElement>(32), Pool<CLayerElement>(32),  Pool<CLayerElement>(256),
                                           Pool<CLayerElement>(32), Pool<CLayerElement>(64),  Pool<CLayerElement>(32),
                                           Pool<CLayerElement>(32), Pool<CLayerElement>(1024)};
    return pools[kind >= 1 && kind <= 7 ? kind : 0];
}

} // namespace

CLayer* Layer_TakeLayer() { return Layers().Take(); }

void Layer_ReleaseLayer(CLayer* layer)
{
    if (layer) Layers().Give(layer);
}

CLayerElement* Layer_TakeElement(int32_t kind)
{
    CLayerElement* element = Elements(kind).Take();
    element->kind = kind;
    return element;
}

void Layer_ReleaseElement(CLayerElement* element)
{
    if (element) Elements(element->kind).Give(element);
}

CLayerElement* Layer_NewParticleElement() { return Layer_TakeElement(LAYER_PARTICLES); }

RoomLayers* Room_Layers(CRoom* room)
{
    if (!room) return nullptr;
    if (!room->layers) room->layers = new RoomLayers();
    return room->layers;
}

bool Room_HasLayers(const CRoom* room) { return room && room->layers && room->layers->count > 0; }

void Room_FreeLayers(CRoom* room)
{
    if (!room || !room->layers) return;
    Room_ClearLayers(room);
    delete room->layers;
    room->layers = nullptr;
}

void LayerInstanceDelete::operator()(CInstance* instance) const { delete instance; }

void Layer_ResetPass() { g_Rooms.layers = LayerState{}; }
