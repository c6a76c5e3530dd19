// Layers and their elements: the records, the per-room layer list with its hashes, and the operations on
// them (ids, depth order, adding, binding, moving and removing elements, creating, re-ordering and
// destroying layers). Records come from pools and go back to them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/rooms/layers/IntHash.h"
#include "runner/rooms/RoomRecords.h"
#include "runner/rooms/RoomsState.h"

class CInstance;
class CRoom;
struct CLayer;

enum LayerElementKind : int32_t {
    LAYER_BACKGROUND = 1,
    LAYER_INSTANCE = 2,
    LAYER_LEGACY_TILES = 3,
    LAYER_SPRITE = 4,
    LAYER_TILEMAP = 5,
    LAYER_PARTICLES = 6,
    LAYER_TILE = 7,
};

struct LayerBackgroundInfo {
    bool visible = false, foreground = false;
    int32_t sprite = 0;
    bool htiled = false, vtiled = false;
    float xscale = 0, yscale = 0;
    int32_t blend = 0;
    float alpha = 0, imageIndex = 0, imageSpeed = 0;
};

// One element; the fields after the header serve the kinds named beside them.
struct CLayerElement {
    int32_t kind = 0;
    int32_t id = -1;
    bool bound = false;
    std::string name;
    CLayer* layer = nullptr;
    CLayerElement *next = nullptr, *prev = nullptr;

    bool hasBackground = false;     // background
    LayerBackgroundInfo background;
    int32_t instanceId = -1;        // instance
    CInstance* instance = nullptr;
    bool hasSource = false;         // legacy tiles: the records and, while bound, the tiles made of them
    std::vector<RoomTileRecord> source;
    std::vector<RoomTile> tiles;
    int32_t sprite = -1;            // sprite, tile
    float imageIndex = 0, imageSpeed = 1;
    float xscale = 1, yscale = 1, angle = 0;
    uint32_t blend = 0xFFFFFFFF;
    float alpha = 1;
    float x = 0, y = 0;             // sprite, tile map, tile
    int32_t tileset = -1;           // tile map
    int32_t width = 0, height = 0;  // tile map (cells), tile (pixels)
    int32_t frame = 0;
    std::vector<uint32_t> cells;    // width x height words, row by row
    uint32_t mask = 0x7FFFFFFF;
    int32_t system = -1;            // particle system
    bool visible = true;            // tile
    int32_t left = 0, top = 0;
};

struct CLayer {
    int32_t id = -1;
    int32_t depth = 0;
    float x = 0, y = 0, hspeed = 0, vspeed = 0;
    bool visible = true;
    bool dynamic = false;
    bool hasName = false;
    std::string name;
    int32_t beginScript = -1, endScript = -1, shader = -1;
    int64_t clockStart = 0;         // the layer's clock, in microseconds, when it last restarted
    int64_t clockLast = 0;          // and at its last advance
    CLayerElement *head = nullptr, *tail = nullptr;
    int32_t count = 0;
    CLayer *next = nullptr, *prev = nullptr;
};

// A room's layers: the list in ascending depth, the layers and the elements by id, the element found last.
struct RoomLayers {
    CLayer *head = nullptr, *tail = nullptr;
    int32_t count = 0;
    CIntHash layers, elements;
    CLayerElement* lastFound = nullptr;
};

// The layers' state (g_Rooms.layers) back to its start.
void Layer_ResetPass();

// Records from the pools, reset to their pool values; released ones go back.
CLayer* Layer_TakeLayer();
void Layer_ReleaseLayer(CLayer* layer);
CLayerElement* Layer_TakeElement(int32_t kind);
void Layer_ReleaseElement(CLayerElement* element);
CLayerElement* Layer_NewParticleElement();

// The room's layer record, made when first asked for (null for a null room); Has: without making it.
RoomLayers* Room_Layers(CRoom* room);
bool Room_HasLayers(const CRoom* room);
// Every element and layer released; the record freed (rooms call it as they are cleared).
void Room_FreeLayers(CRoom* room);

CLayer* Layer_GetByID(CRoom* room, int32_t id);
CLayer* Layer_FindByName(CRoom* room, const char* name);
CLayer* Layer_FindAtDepth(CRoom* room, int32_t depth, bool dynamicOnly);
int32_t Layer_FindInstanceLayer(CRoom* room, int32_t instanceId);
CLayer* Layer_Create(CRoom* room, int32_t depth, const char* name);
CLayer* Layer_CreateDynamic(CRoom* room, int32_t depth);
void Room_InsertLayer(CRoom* room, CLayer* layer);
void Layer_SetDepth(CRoom* room, CLayer* layer, int32_t depth, bool merge);
void Layer_Destroy(CRoom* room, int32_t id);

CLayerElement* Layer_FindElement(CRoom* room, int32_t id, CLayer** layerOut);
CLayerElement* Layer_FindElementByName(CLayer* layer, const char* name);
CLayerElement* Layer_FindElementInLayer(CLayer* layer, int32_t id);
void Layer_AttachElement(CRoom* room, CLayer* layer, CLayerElement* element);
int32_t Layer_AddElement(CRoom* room, CLayer* layer, CLayerElement* element, bool bind);
int32_t Layer_AddElementAtDepth(CRoom* room, int32_t depth, CLayerElement* element, bool bind, bool dynamicOnly);
void Layer_BindElement(CRoom* room, CLayer* layer, CLayerElement* element);
void Layer_UnbindElement(CLayerElement* element);
void Layer_RemoveElement(CRoom* room, CLayer* layer, CLayerElement* element);
void Layer_RemoveElementByID(CRoom* room, int32_t id, bool destroyEmptyDynamic);
void Layer_MoveElement(CRoom* room, CLayerElement* element, CLayer* layer);
// Unlinks an element from its layer's list only (its hash entry stays).
void Layer_UnlinkElement(CLayerElement* element);

// Instances on layers.
CLayerElement* Layer_AddInstance(CRoom* room, CLayer* layer, CInstance* instance);
void Layer_PlaceInstance(CRoom* room, CInstance* instance);
int32_t Layer_RemoveInstanceFrom(CRoom* room, CLayer* layer, CInstance* instance);
void Layer_RemoveInstanceByID(CRoom* room, CLayer* layer, int32_t instanceId);
void Layer_RemoveInstance(CRoom* room, CInstance* instance);
void Layer_InstanceDepthChanged(CRoom* room, CInstance* instance);
