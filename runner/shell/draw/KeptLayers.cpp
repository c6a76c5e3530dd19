// Which of a legacy room's first draws a kept picture may stand for, and the key of what they draw.
#include "runner/shell/draw/KeptLayers.h"

#include "runner/assets/Background.h"
#include "runner/assets/BackgroundTable.h"
#include "runner/effects/Particles.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/OpaqueDraw.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventLists.h"
#include "runner/instance/Object.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/shell/draw/DrawPass.h"

#include <algorithm>
#include <cmath>

namespace {

bool Drawable(const CInstance* instance) { return instance->IsLive() && instance->visible; }

// Some drawable instance runs a Draw Begin event, which draws between the clear and the backgrounds.
bool DrawBeginRuns(CRoom& room)
{
    if (Event_ObjectList(EVENT_DRAW, DRAW_BEGIN).count == 0) return false;
    for (CInstance* i = room.Active().tail; i; i = i->previous)
        if (Drawable(i) && i->object && i->object->FindEventInherited(EVENT_DRAW, DRAW_BEGIN)) return true;
    return false;
}

// The depth above which tiles are drawn before any instance or particle system: the deepest of those.
double DeepestOther(CRoom& room)
{
    double deepest = -HUGE_VAL;
    for (CInstance* i = room.Active().tail; i; i = i->previous)
        if (Drawable(i)) {
            deepest = i->depth;
            break;
        }
    const double particles = ParticleSystem_MaxDepth();
    if (particles > -1e8) deepest = std::max(deepest, particles);
    return deepest;
}

// The states under which a draw writes every pixel it covers with no regard to what the pixel held, but for
// blending, which the caller judges: no alpha, depth or stencil test, every channel written, solid triangles,
// none culled, the device's own program.
bool WritesWhatItCovers()
{
    // The state cache's fill modes 1 and 2 are points and lines, its cull modes 1 and 2 the two windings.
    const int fill = g_States.GetRenderState(GPURS_FillMode), cull = g_States.GetRenderState(GPURS_CullMode);
    return !g_States.GetRenderState(GPURS_AlphaTestEnable) && !g_States.GetRenderState(GPURS_ZEnable) &&
           !g_States.GetRenderState(GPURS_StencilEnable) && (g_States.GetRenderState(GPURS_ColorWriteEnable) & 15) == 15 &&
           fill != 1 && fill != 2 && cull != 1 && cull != 2 && !g_ShaderState.requested;
}

// The first background behind replaces every pixel of the view: tiled both ways from a page entry, opaque
// (drawn unblended, or of opaque texels under the normal blend mode), covering the view without a gap.
bool BackdropCovers(const CRoom& room, const ViewRect& rect)
{
    const RoomBackgroundSlot* first = nullptr;
    for (const RoomBackgroundSlot& slot : room.backgrounds)
        if (slot.visible && !slot.foreground) {
            first = &slot;
            break;
        }
    const ViewState& v = g_Graphics.view;
    if (!first || !first->htiled || !first->vtiled || !(first->alpha >= 1.0f) || v.areaAngle != 0 || v.areaWidth <= 0 ||
        v.areaHeight <= 0 || !WritesWhatItCovers())
        return false;
    const CBackground* b = Background_Get(first->index);
    if (!b || !b->entry) return false;
    const bool blended = g_States.GetRenderState(GPURS_AlphaBlendEnable) != 0;
    if (blended && !OpaqueDraw_Qualifies(OpaqueDraw_Entry(b->entry), 0xFF000000u)) return false;
    const TiledArea area{v.areaX, v.areaY, v.areaWidth, v.areaHeight, double(v.viewportWidth) / v.areaWidth,
                         double(v.viewportHeight) / v.areaHeight};
    return TexturePageEntry_TiledCovers(b->entry, first->x, first->y, first->xscale, first->yscale, float(rect.left),
                                        float(rect.top), float(rect.right - rect.left), float(rect.bottom - rect.top), area);
}

// A background's image: its page entry and page, or its own texture.
void AddBackground(KeptKey& key, int32_t index)
{
    const CBackground* b = Background_Get(index);
    key.Add(b);
    if (!b) return;
    key.Add(b->entry);
    key.Add(b->texture);
    key.AddTexture(b->entry ? Texture_GetDeviceTexture(b->entry->texture) : Texture_GetDeviceTexture(b->texture));
}

void AddSlot(KeptKey& key, const RoomBackgroundSlot& s)
{
    key.Add(s.visible), key.Add(s.foreground), key.Add(s.htiled), key.Add(s.vtiled), key.Add(s.index), key.Add(s.blend);
    key.Add(s.x), key.Add(s.y), key.Add(s.xscale), key.Add(s.yscale), key.Add(s.alpha);
    if (s.visible && !s.foreground) AddBackground(key, s.index);
}

void AddTile(KeptKey& key, const RoomTile& t)
{
    key.Add(t.x), key.Add(t.y), key.Add(t.background), key.Add(t.left), key.Add(t.top), key.Add(t.width);
    key.Add(t.height), key.Add(t.depth), key.Add(t.xscale), key.Add(t.yscale), key.Add(t.blend), key.Add(t.alpha);
    key.Add(t.visible);
    if (t.visible) AddBackground(key, t.background);
}

} // namespace

KeptLayers KeptLayers_Of(CRoom& room, const ViewRect& rect, uint32_t clearFlags)
{
    KeptLayers layers;
    if (Room_HasLayers(&room) || g_DrawPassTestSeam.drawTile || !KeptPicture_BoundTarget() || DrawBeginRuns(room)) return layers;
    if (!(clearFlags & GR_Clear_Colour) && !BackdropCovers(room, rect)) return layers;
    const double deepest = DeepestOther(room);
    while (layers.tiles < room.tiles.size() && room.tiles[layers.tiles].depth > deepest) ++layers.tiles;
    // A clear alone costs less than the copy that would stand for it.
    bool anyBackground = false;
    for (const RoomBackgroundSlot& slot : room.backgrounds) anyBackground = anyBackground || (slot.visible && !slot.foreground);
    if (!anyBackground && layers.tiles == 0) return layers;
    KeptKey& key = layers.key;
    key.Add(&room);
    key.Add(rect.left), key.Add(rect.top), key.Add(rect.right), key.Add(rect.bottom);
    key.Add(clearFlags), key.Add(room.colour);
    for (const RoomBackgroundSlot& slot : room.backgrounds) AddSlot(key, slot);
    key.Add(layers.tiles);
    for (size_t i = 0; i < layers.tiles; ++i) AddTile(key, room.tiles[i]);
    key.AddDrawingState();
    layers.kept = true;
    return layers;
}
