// Reading a room's layer list from its ROOM record: every offset, count and cell block is checked against
// the file before it is read.
#include "runner/rooms/layers/RoomLayerSet.h"

#include <algorithm>

#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/instance/ChunkWords.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/Room.h"

namespace {

// Turns the layer list of a ROOM record into layers and elements taken from the shared pools and
// hung on the loaded room. Room_LoadLayers checks the list, builds a layer from each record,
// inserts it, then hands the words after the common part to the loader for its type. Reader tests
// offsets against the file before values are read through them. A loader returns false at a bad
// range, which ends the whole load; layers inserted before that stay in the room. Instance and
// sprite elements take their ids from the process-wide counter in g_Rooms.layers.
constexpr uint32_t kLayerWords = 9;       // the common part of a layer record
constexpr uint32_t kBackgroundWords = 9;  // type 1 after it
// The furthest reads below, t + 44 and s + 36, are the last words these counts cover, so reading a
// further field needs a larger count.
constexpr uint32_t kTileWords = 12, kSpriteWords = 10;

struct Reader {
    const ChunkWords& words;
    // Reports no failure to the caller, so the range has to pass Fits beforehand.
    int32_t I(size_t at) const
    {
        int32_t v = 0;
        words.I32(at, &v);
        return v;
    }
    float F(size_t at) const
    {
        float v = 0;
        words.F32(at, &v);
        return v;
    }
    // A list of record offsets at `list` (0: empty), each record `recordWords` long; false when any part
    // lies outside the file.
    bool List(uint32_t list, uint32_t recordWords, std::vector<uint32_t>* out) const
    {
        out->clear();
        if (list == 0) return true;
        uint32_t count;
        // The offsets are checked as one block before the loop, so a count too large for the file
        // is refused without walking it.
        if (!words.U32(list, &count) || !words.Fits(size_t(list) + 4, count)) return false;
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t record = uint32_t(I(size_t(list) + 4 + 4 * size_t(i)));
            // A zero entry is refused, unlike a zero `list`, which means empty. On false, out can
            // still hold the records before the bad one.
            if (record == 0 || !words.Fits(record, recordWords)) return false;
            out->push_back(record);
        }
        return true;
    }
    bool Text(size_t at, std::string* out, bool* present) const
    {
        uint32_t offset = uint32_t(I(at));
        const char* text = words.Text(offset);
        // A non-zero offset that gives no text fails, and out keeps its old value.
        if (offset != 0 && !text) return false;
        *out = text ? text : "";
        // Keeps a missing text apart from an empty one, as out is "" for both.
        if (present) *present = text != nullptr;
        return true;
    }
};

// A colour word holds the blend in its low 24 bits and the alpha in its top byte: 0x80123456 gives
// blend 0x123456 and alpha 128 / 255, about 0.5.
int32_t BlendOf(uint32_t colour) { return int32_t(colour & 0xFFFFFF); }
float AlphaOf(uint32_t colour) { return float(colour >> 24) / 255.0f; }

// Makes the layer's single background element, named after the layer. The range is checked before
// an element is taken, so a refusal leaves the pool untouched.
bool LoadBackground(CRoom* room, CLayer* layer, const Reader& r, size_t at)
{
    if (!r.words.Fits(at, kBackgroundWords)) return false;
    CLayerElement* element = Layer_TakeElement(LAYER_BACKGROUND);
    LayerBackgroundInfo& info = element->background;
    element->hasBackground = true;
    element->name = layer->name;
    info.visible = r.I(at) != 0, info.foreground = r.I(at + 4) != 0, info.sprite = r.I(at + 8);
    info.htiled = r.I(at + 12) != 0, info.vtiled = r.I(at + 16) != 0;
    info.xscale = info.yscale = 1;
    uint32_t colour = uint32_t(r.I(at + 24));
    info.blend = BlendOf(colour), info.alpha = AlphaOf(colour);
    info.imageIndex = r.F(at + 28), info.imageSpeed = r.F(at + 32);
    // The word at 20 asks for stretching; without it, or without a sprite, both scales stay 1.
    CSprite* sprite = r.I(at + 20) != 0 ? Sprite_Get(info.sprite) : nullptr;
    if (sprite) {
        // A room 1024 wide with a sprite 256 wide gets xscale 4. A zero size keeps 1 and avoids
        // the division.
        if (sprite->Shape().width > 0) info.xscale = float(double(room->width) / double(sprite->Shape().width));
        if (sprite->Shape().height > 0) info.yscale = float(double(room->height) / double(sprite->Shape().height));
    }
    Layer_AddElement(room, layer, element, false);
    return true;
}

// Stores instance ids, not instances: the elements are bound later, by Room_PrepareLayers.
bool LoadInstances(CRoom* room, CLayer* layer, const Reader& r, size_t at)
{
    uint32_t count;
    if (!r.words.U32(at, &count) || !r.words.Fits(at + 4, count)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        CLayerElement* element = Layer_TakeElement(LAYER_INSTANCE);
        element->instanceId = r.I(at + 4 + 4 * size_t(i));
        // The id is set before attaching, from the counter shared by all rooms.
        element->id = g_Rooms.layers.nextElementId++;
        Layer_AttachElement(room, layer, element);
    }
    return true;
}

// Both lists are checked in full before the first element is made, so a bad sprite offset adds no
// tiles either.
bool LoadAssets(CRoom* room, CLayer* layer, const Reader& r, size_t at)
{
    std::vector<uint32_t> tiles, sprites;
    if (!r.words.Fits(at, 2) || !r.List(uint32_t(r.I(at)), kTileWords, &tiles) ||
        !r.List(uint32_t(r.I(at + 4)), kSpriteWords, &sprites))
        return false;
    for (uint32_t t : tiles) {
        CLayerElement* element = Layer_TakeElement(LAYER_TILE);
        element->x = float(r.I(t)), element->y = float(r.I(t + 4));
        element->sprite = r.I(t + 8);
        element->left = r.I(t + 12), element->top = r.I(t + 16);
        element->width = r.I(t + 20), element->height = r.I(t + 24);
        element->xscale = r.F(t + 36), element->yscale = r.F(t + 40);
        uint32_t colour = uint32_t(r.I(t + 44));
        element->blend = uint32_t(BlendOf(colour)), element->alpha = AlphaOf(colour);
        element->visible = true;
        Layer_AddElement(room, layer, element, false);
    }
    for (uint32_t s : sprites) {
        std::string name;
        // The name is read before the element is taken, so a bad text leaves no element outside
        // both pool and layer.
        if (!r.Text(s, &name, nullptr)) return false;
        CLayerElement* element = Layer_TakeElement(LAYER_SPRITE);
        element->name = name;
        element->sprite = r.I(s + 4);
        element->x = float(r.I(s + 8)), element->y = float(r.I(s + 12));
        element->xscale = r.F(s + 16), element->yscale = r.F(s + 20);
        uint32_t colour = uint32_t(r.I(s + 24));
        element->blend = uint32_t(BlendOf(colour)), element->alpha = AlphaOf(colour);
        element->imageSpeed = r.F(s + 28), element->imageIndex = r.F(s + 32), element->angle = r.F(s + 36);
        element->id = g_Rooms.layers.nextElementId++;
        Layer_AttachElement(room, layer, element);
    }
    return true;
}

// The element takes the layer's name, which is how layer_tilemap_get_id finds it.
bool LoadTilemap(CRoom* room, CLayer* layer, const Reader& r, size_t at)
{
    if (!r.words.Fits(at, 3)) return false;
    int32_t width = r.I(at + 4), height = r.I(at + 8);
    if (width < 0 || height < 0) return false;
    // Multiplied in 64 bits, as two large 32-bit sizes would overflow. A 40 x 30 map needs 1200
    // words from at + 12.
    uint64_t cells = uint64_t(width) * uint64_t(height);
    if (!r.words.Fits(at + 12, cells)) return false;
    CLayerElement* element = Layer_TakeElement(LAYER_TILEMAP);
    element->name = layer->name;
    element->tileset = r.I(at);
    element->width = width, element->height = height;
    element->cells.resize(size_t(cells));
    for (size_t i = 0; i < cells; ++i) element->cells[i] = uint32_t(r.I(at + 12 + 4 * i));
    Layer_AddElement(room, layer, element, false);
    return true;
}

} // namespace

bool Room_LoadLayers(CRoom* room, const ChunkWords& words, uint32_t listOffset)
{
    Reader r{words};
    std::vector<uint32_t> records;
    if (!r.List(listOffset, kLayerWords, &records)) return false;
    for (uint32_t at : records) {
        CLayer* layer = Layer_TakeLayer();
        // The result is held while the other fields are read, so a bad name and a bad id share one
        // release path.
        bool ok = r.Text(at, &layer->name, &layer->hasName);
        layer->id = r.I(at + 4);
        int32_t type = r.I(at + 8);
        layer->depth = r.I(at + 12);
        layer->x = r.F(at + 16), layer->y = r.F(at + 20);
        layer->hspeed = r.F(at + 24), layer->vspeed = r.F(at + 28);
        layer->visible = r.I(at + 32) != 0;
        // A layer id already in the room would leave one of the two out of the hash: the record is refused.
        ok = ok && layer->id != -1 && !Layer_GetByID(room, layer->id);
        if (!ok) {
            Layer_ReleaseLayer(layer);
            return false;
        }
        // The layer joins the room before its contents load, as the loaders attach elements to a
        // layer of that room.
        Room_InsertLayer(room, layer);
        g_Rooms.layers.highestLoadedLayerId = std::max(g_Rooms.layers.highestLoadedLayerId, layer->id);
        // Skips the 9 common words, 36 bytes; it must change together with kLayerWords.
        size_t data = size_t(at) + 36;
        // A layer of another type is kept without elements and does not fail the load.
        if (type == 1) ok = LoadBackground(room, layer, r, data);
        else if (type == 2) ok = LoadInstances(room, layer, r, data);
        else if (type == 3) ok = LoadAssets(room, layer, r, data);
        else if (type == 4) ok = LoadTilemap(room, layer, r, data);
        if (!ok) return false;
    }
    return true;
}
