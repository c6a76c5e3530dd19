// The layers of the running room drawn from the tail of the list (highest depth first), each element by its
// kind, with the layer's begin and end scripts around them; and the draw events walked layer by layer.
#include "runner/shell/draw/LayerDraw.h"

#include <algorithm>

#include "runner/assets/AssetDraw.h"
#include "runner/assets/SpriteDraw.h"
#include "runner/assets/SpriteTable.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/Script.h"
#include "runner/effects/Particles.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

namespace {

// Draws the current room's layers and walks its draw events through them. Drawing goes from the
// list's tail to its head, the event walk from head to tail, and both skip hidden layers. In each,
// a layer's shader is set first, then its begin script, elements and end script run, and the
// shader is reset. Drawing sends each element to the draw for its kind, while the event walk looks
// only at instance elements.
bool TileInView(float x, float y, float w, float h, const ViewRect& rect)
{
    const float minX = std::min(x, x + w), maxX = std::max(x, x + w), minY = std::min(y, y + h), maxY = std::max(y, y + h);
    return !(float(rect.right) < minX || float(rect.bottom) < minY || float(rect.left) > maxX || float(rect.top) > maxY);
}

// A background without a sprite fills the view with its colour.
void FillView(const ViewRect& rect, uint32_t blend, float alpha)
{
    struct Vertex {
        float x, y, z;
        uint32_t colour;
        float u, v;
    };
    // Room for two triangles in the vertex batch; when none is given, the fill is skipped.
    auto* v = static_cast<Vertex*>(GR_AllocVerts(PR_TRIANGLELIST, nullptr, int(sizeof(Vertex)), 6));
    if (!v) return;
    const uint32_t c = GR_ColourWithAlpha(blend & 0xFFFFFF, alpha);
    // The far edges lie one unit past the rectangle: a view from 0,0 to 640,480 is filled to
    // 641,481.
    const float l = float(rect.left), t = float(rect.top), r = float(rect.right + 1), b = float(rect.bottom + 1);
    const float z = g_Graphics.view.depth;
    v[0] = {l, t, z, c, 0, 0}, v[1] = {r, t, z, c, 1, 0}, v[2] = {l, b, z, c, 0, 1};
    // The second triangle shares the diagonal from top right to bottom left, so the two meet
    // without a gap.
    v[3] = v[2], v[4] = v[1], v[5] = {r, b, z, c, 1, 1};
}

void DrawBackground(const ViewRect& rect, const CLayer& layer, const CLayerElement& e)
{
    if (!e.hasBackground || !e.background.visible) return;
    const LayerBackgroundInfo& b = e.background;
    if (CSprite* sprite = Sprite_Get(b.sprite)) {
        Sprite_DrawTiled(sprite, int32_t(b.imageIndex), layer.x, layer.y, b.xscale, b.yscale, b.htiled, b.vtiled,
                         float(rect.left), float(rect.top), float(rect.right - rect.left), float(rect.bottom - rect.top),
                         uint32_t(b.blend), b.alpha);
    } else {
        FillView(rect, uint32_t(b.blend), b.alpha);
    }
}

// The offset is the layer's position, added to the tile's own when drawing. The sprite comes as a
// separate argument because legacy tiles name it in their background field, while single tile
// elements hold it themselves.
void DrawTile(const ViewRect& rect, float ox, float oy, int32_t spriteIndex, const RoomTile& t)
{
    CSprite* sprite = Sprite_Get(spriteIndex);
    if (!t.visible || !sprite || !TileInView(t.x, t.y, float(t.width) * t.xscale, float(t.height) * t.yscale, rect)) return;
    Sprite_DrawPart(sprite, 0, float(t.left), float(t.top), float(t.width), float(t.height), ox + t.x, oy + t.y, t.xscale,
                    t.yscale, uint32_t(t.blend), t.alpha);
}

// Lets a single tile element share DrawTile with the legacy tiles. Background and depth are not
// filled in, so DrawTile must not come to depend on them.
RoomTile TileOf(const CLayerElement& e)
{
    RoomTile t;
    t.x = e.x, t.y = e.y, t.left = e.left, t.top = e.top, t.width = e.width, t.height = e.height;
    t.xscale = e.xscale, t.yscale = e.yscale, t.blend = int32_t(e.blend), t.alpha = e.alpha, t.visible = e.visible;
    return t;
}

void DrawElement(const ViewRect& rect, const CLayer& layer, const CLayerElement& e)
{
    switch (e.kind) {
    case LAYER_BACKGROUND: DrawBackground(rect, layer, e); break;
    case LAYER_INSTANCE: DrawRoom_DrawInstance(e.instance, false); break;
    case LAYER_LEGACY_TILES:
        for (const RoomTile& tile : e.tiles) DrawTile(rect, layer.x, layer.y, tile.background, tile);
        break;
    case LAYER_SPRITE:
        // Unlike a background, a sprite element whose sprite is gone draws nothing.
        if (Sprite_Exists(e.sprite))
            Sprite_DrawIndexed(e.sprite, int32_t(e.imageIndex), layer.x + e.x, layer.y + e.y, e.xscale, e.yscale, e.angle,
                               e.blend, e.alpha);
        break;
    case LAYER_TILEMAP: Tilemap_Draw(rect, &layer, &e, 0, 0, 0); break;
    case LAYER_PARTICLES:
        ParticleSystem_DrawIfAutomatic(e.system);
        break;
    case LAYER_TILE: DrawTile(rect, layer.x, layer.y, e.sprite, TileOf(e)); break;
    default: break;
    }
}

// Accepts null, as the instance pointer of an element is passed in unchecked.
bool Performs(const CInstance* instance, int32_t type, int32_t subtype)
{
    return instance && instance->IsLive() && instance->visible && instance->object &&
           instance->object->FindEventInherited(type, subtype) != nullptr;
}

} // namespace

// Runs a layer's begin or end script as though it were an event of the given type, on the shared
// script instance. Does nothing for script -1 or before that instance exists.
void Layer_RunScript(int32_t layerId, int32_t script, int32_t type, int32_t subtype)
{
    if (script == -1 || !g_Rooms.layers.scriptInstance) return;
    // event_object, event_type and event_number read the execution record; the current event follows it.
    const CurrentEvent saved = g_CurrentEvent;
    const int32_t savedObject = g_Core.execution.objectIndex, savedType = g_Core.execution.eventType,
                  savedNumber = g_Core.execution.eventNumber;
    // The layer's id takes the object's place in both records, so event_object gives the script
    // the id of the layer it runs for.
    g_CurrentEvent.object = g_Core.execution.objectIndex = layerId;
    g_CurrentEvent.type = g_Core.execution.eventType = type;
    g_CurrentEvent.number = g_Core.execution.eventNumber = subtype;
    ScriptValue result = Value_MakeReal(0);
    CInstance* self = g_Rooms.layers.scriptInstance.get();
    Script_Perform(script, self, self, 0, &result, nullptr);
    Value_Release(&result);
    // Both records go back to their earlier values, so an event that was under way still reads its
    // own object, type and number.
    g_CurrentEvent.object = saved.object, g_CurrentEvent.type = saved.type, g_CurrentEvent.number = saved.number;
    g_Core.execution.objectIndex = savedObject, g_Core.execution.eventType = savedType, g_Core.execution.eventNumber = savedNumber;
}

namespace {

// A layer that names a shader draws under it; the shader is reset after every layer.
void SetLayerShader(const CLayer& layer)
{
    Shader* shader = layer.shader != -1 ? Shader_Get(layer.shader) : nullptr;
    if (!shader) return;
    // Vertices batched so far belong to the previous shader and must go out before the switch.
    GraphicsFlush();
    Shader_Request(shader);
    if (g_ShaderState.pending) Shader_Apply();
}

void ResetLayerShader()
{
    // Sends out the layer's own vertices while its shader is still active; without this they would
    // be drawn under the default one.
    GraphicsFlush();
    Shader_Request(nullptr);
    if (g_ShaderState.pending) Shader_Apply();
}

} // namespace

void DrawRoom_Layers(const ViewRect& rect)
{
    CRoom* room = Room_Current();
    if (!room || !room->layers) return;
    for (CLayer* layer = room->layers->tail; layer; layer = layer->prev) {
        if (!layer->visible) continue;
        // A forced depth replaces the one given to the device, but the order of the layers stays
        // that of the list.
        GR_SetDepth(float(g_Rooms.layers.forceDepth ? g_Rooms.layers.forcedDepth : layer->depth));
        SetLayerShader(*layer);
        Layer_RunScript(layer->id, layer->beginScript, EVENT_DRAW, DRAW_NORMAL);
        for (CLayerElement* element = layer->head; element; element = element->next) DrawElement(rect, *layer, *element);
        Layer_RunScript(layer->id, layer->endScript, EVENT_DRAW, DRAW_NORMAL);
        ResetLayerShader();
    }
    GraphicsFlush();
}

bool LayerDraw_PerformEvent(CRoom* room, int32_t type, int32_t subtype, bool clear)
{
    bool cleared = false;
    // Starts at the head, the opposite end from DrawRoom_Layers, so events run on the shallowest
    // layer first. A null room or one without layers gives an empty walk and false.
    for (CLayer* layer = room && room->layers ? room->layers->head : nullptr; layer; layer = layer->next) {
        if (!layer->visible) continue;
        SetLayerShader(*layer);
        // The scripts run for each visible layer with the event's type and subtype, even if none
        // of its instances has that event.
        Layer_RunScript(layer->id, layer->beginScript, type, subtype);
        for (CLayerElement* element = layer->head; element; element = element->next) {
            if (element->kind != LAYER_INSTANCE || !Performs(element->instance, type, subtype)) continue;
            // Cleared at most once, just before the first instance that performs the event,
            // whichever layer it is on.
            if (clear && !cleared) {
                GR_D3D_Clear(g_WindowBackend.colour, 1.0f, 0, GR_Clear_All);
                cleared = true;
            }
            PerformEvent(element->instance, element->instance, type, subtype);
        }
        Layer_RunScript(layer->id, layer->endScript, type, subtype);
        ResetLayerShader();
    }
    return cleared;
}
