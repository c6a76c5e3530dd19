// Drawing the room through one view: the clear, Draw Begin, the legacy backgrounds, tiles, instances and
// particle systems merged by depth, Draw End; and the draw-event walks the whole pass uses.
#include "runner/core/CoreState.h"
#include "runner/shell/draw/DrawPass.h"

#include "runner/assets/AssetDraw.h"
#include "runner/assets/SkeletonDrawing.h"
#include "runner/assets/SpriteTable.h"
#include "runner/effects/Particles.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Object.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/shell/draw/KeptLayers.h"
#include "runner/shell/draw/LayerDraw.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws one view of the current room from back to front and carries draw events to its instances.
// The pass sets the view rectangle, clears and runs Draw Begin. A room with layers then goes to
// the layer walk; one without gets its backgrounds, a merge of tiles, instances and particle
// systems by falling depth, and its foregrounds. Draw End closes both paths. Instances are walked
// from the list's tail through their previous links, and the depth is set before the draw it
// applies to.
constexpr double kNoParticles = -1e9;
// Caps the depth handed to the device for tiles and merged items, not the depth they are sorted
// by. A tile at 15000 is still merged as 15000 but drawn at 11000, which keeps it in front of the
// backgrounds set at 12000.
constexpr float kDepthLimit = 11000.0f;

void SetViewRect(const ViewRect& rect)
{
    g_Graphics.view.viewLeft = rect.left;
    g_Graphics.view.viewTop = rect.top;
    g_Graphics.view.viewRight = rect.right;
    g_Graphics.view.viewBottom = rect.bottom;
    GR_MarkViewCullDirty();
}

bool Drawable(const CInstance* instance) { return instance->IsLive() && instance->visible; }

bool HasEvent(const CInstance* instance, int32_t type, int32_t subtype)
{
    return instance->object && instance->object->FindEventInherited(type, subtype) != nullptr;
}

// The next drawable instance at or before `from`, walking towards lower depths.
CInstance* DrawableFrom(CInstance* from)
{
    while (from && !Drawable(from)) from = from->previous;
    return from;
}

double ParticleMaxDepth() { return ParticleSystem_MaxDepth(); }
double ParticleBelow(double depth) { return ParticleSystem_NextDepthBelow(depth); }
void DrawParticles(double depth) { ParticleSystem_DrawAtDepth(depth); }

bool TileVisibleIn(const RoomTile& tile, const ViewRect& rect)
{
    // A negative scale puts the far edge before the near one, hence the min and max below: x 100,
    // width 32 and xscale -1 span 68 to 100. The comparisons are strict, so a tile that only
    // touches the view's edge still counts as visible.
    float x0 = tile.x, x1 = tile.x + float(tile.width) * tile.xscale;
    float y0 = tile.y, y1 = tile.y + float(tile.height) * tile.yscale;
    float minX = std::min(x0, x1), maxX = std::max(x0, x1), minY = std::min(y0, y1), maxY = std::max(y0, y1);
    return !(float(rect.right) < minX || float(rect.bottom) < minY || float(rect.left) > maxX || float(rect.top) > maxY);
}

void DrawTile(const RoomTile& tile, const ViewRect& rect)
{
    // Set before the view test, so a tile outside the view still leaves its depth behind.
    // LeadingTilesDepth relies on this when it looks only at the visible flag.
    GR_SetDepth(std::min(tile.depth, kDepthLimit));
    if (!TileVisibleIn(tile, rect)) return;
    if (g_DrawPassTestSeam.drawTile) {
        g_DrawPassTestSeam.drawTile(tile);
        return;
    }
    Background_DrawPartIndexed(tile.background, float(tile.left), float(tile.top), float(tile.width),
                               float(tile.height), tile.x, tile.y, tile.xscale, tile.yscale, uint32_t(tile.blend),
                               tile.alpha);
}

void DrawBackgrounds(const CRoom& room, const ViewRect& rect, bool foregrounds)
{
    for (const RoomBackgroundSlot& slot : room.backgrounds) {
        if (!slot.visible || slot.foreground != foregrounds) continue;
        Background_DrawTiledIndexed(slot.index, slot.x, slot.y, slot.xscale, slot.yscale, slot.htiled, slot.vtiled,
                                    float(rect.left), float(rect.top), float(rect.right - rect.left),
                                    float(rect.bottom - rect.top), uint32_t(slot.blend), slot.alpha);
    }
}

// The merge of instances, tiles (when given, from `firstTile` on) and particle systems in decreasing depth.
void LegacyMerge(const ViewRect& rect, const std::vector<RoomTile>* tiles, bool alwaysSetDepth, size_t firstTile = 0)
{
    CRoom* room = Room_Current();
    if (!room) return;
    CInstance* instance = DrawableFrom(room->Active().tail);
    size_t tileIndex = firstTile;
    // Peeks at the front tile: hidden ones are skipped for good, but the one returned stays until
    // the tile branch below steps past it. Only this front tile is compared, so the list must
    // already run from deep to shallow.
    auto nextTile = [&]() -> const RoomTile* {
        if (!tiles) return nullptr;
        while (tileIndex < tiles->size() && !(*tiles)[tileIndex].visible) ++tileIndex;
        return tileIndex < tiles->size() ? &(*tiles)[tileIndex] : nullptr;
    };
    double particle = ParticleMaxDepth();
    bool setDepth = alwaysSetDepth || g_Graphics.stateFlags.mode3D;
    for (;;) {
        const RoomTile* tile = nextTile();
        // A particle depth of -1e8 or less means that no system is left to draw. The walk ends
        // once all three kinds have run out.
        if (!instance && !tile && !(particle > -1e8)) break;
        // A kind that has run out gets minus infinity, so it loses to whatever remains.
        double instanceDepth = instance ? instance->depth : -HUGE_VAL;
        double tileDepth = tile ? tile->depth : -HUGE_VAL;
        // Ties are settled here: an instance goes before a particle system of equal depth, and
        // either goes before a tile. With all three at 100, the instance is drawn first, then the
        // particles, then the tile, which ends up on top.
        if (particle > -1e8 && particle > instanceDepth && particle >= tileDepth) {
            if (setDepth) GR_SetDepth(std::min(float(particle), kDepthLimit));
            DrawParticles(particle);
            particle = ParticleBelow(particle);
        } else if (instance && !(tile && tileDepth > instanceDepth)) {
            if (setDepth) GR_SetDepth(std::min(instance->depth, kDepthLimit));
            DrawRoom_DrawInstance(instance, false);
            instance = DrawableFrom(instance->previous);
        } else {
            // Tiles are only merged by the all-kinds walk, which always sets the depth.
            DrawTile(*tile, rect);
            ++tileIndex;
        }
    }
}

// The leading tiles, deeper than every instance and particle system, as the merge draws them; the depth they
// leave set.
void DrawLeadingTiles(const CRoom& room, const ViewRect& rect, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (room.tiles[i].visible) DrawTile(room.tiles[i], rect);
}

float LeadingTilesDepth(const CRoom& room, size_t count, float before)
{
    // Runs backwards to the last visible leading tile, since that one would have set the depth
    // last. With no visible tile among them, the caller's depth stands.
    for (size_t i = count; i-- > 0;)
        if (room.tiles[i].visible) return std::min(room.tiles[i].depth, kDepthLimit);
    return before;
}

} // namespace

// An instance whose object has or inherits a Draw event is drawn by that event alone; the sprite
// is drawn only when there is none. The drawable test is repeated here because the layer walk
// passes instances in unfiltered.
void DrawRoom_DrawInstance(CInstance* instance, bool truncateImage)
{
    if (!instance || !Drawable(instance) || !instance->object) return;
    if (HasEvent(instance, EVENT_DRAW, DRAW_NORMAL)) {
        PerformEvent(instance, instance, EVENT_DRAW, DRAW_NORMAL);
        return;
    }
    if (!Sprite_Exists(instance->sprite_index)) return;
    SkeletonDrawingScope drawing(instance);
    bool simple = instance->image_xscale == 1 && instance->image_yscale == 1 && instance->image_angle == 0 &&
                  instance->image_blend == 0xFFFFFF && instance->image_alpha == 1;
    if (simple) {
        // The two roundings differ only below zero: an image_index of -0.5 gives 0 when truncated
        // and -1 when floored. Only the instances-only walk asks for truncation.
        float image = truncateImage ? std::trunc(instance->image_index) : std::floor(instance->image_index);
        Sprite_DrawSimpleIndexed(instance->sprite_index, int32_t(image), instance->x, instance->y);
    } else {
        Sprite_DrawIndexed(instance->sprite_index, int32_t(instance->image_index), instance->x, instance->y,
                           instance->image_xscale, instance->image_yscale, instance->image_angle,
                           instance->image_blend, instance->image_alpha);
    }
}

// With clear set, the window is cleared just before the first instance that performs the event,
// and the result tells whether that happened. If no instance has the event, nothing is cleared and
// the caller gets false.
bool DrawRoom_PerformEventChecked(const ViewRect& rect, int32_t type, int32_t subtype, bool clear)
{
    SetViewRect(rect);
    CRoom* room = Room_Current();
    if (!room) return false;
    if (Room_HasLayers(room)) return LayerDraw_PerformEvent(room, type, subtype, clear);
    bool cleared = false;
    // Back to front: the walk goes from the highest depth down, as the drawing does.
    for (CInstance* instance = room->Active().tail; instance;) {
        // Read before the event runs, because the event may change this instance's place in the
        // list.
        CInstance* previous = instance->previous;
        if (Drawable(instance) && HasEvent(instance, type, subtype)) {
            if (clear && !cleared) {
                GR_D3D_Clear(g_WindowBackend.colour, 1.0f, 0, GR_Clear_All);
                cleared = true;
            }
            PerformEvent(instance, instance, type, subtype);
        }
        instance = previous;
    }
    return cleared;
}

void DrawRoom_PerformEvent(const ViewRect& rect, int32_t type, int32_t subtype)
{
    DrawRoom_PerformEventChecked(rect, type, subtype, false);
}

void DrawRoom_LegacyAll(const ViewRect& rect, size_t firstTile)
{
    CRoom* room = Room_Current();
    LegacyMerge(rect, room ? &room->tiles : nullptr, true, firstTile);
}

void DrawRoom_LegacyNoTiles(const ViewRect& rect) { LegacyMerge(rect, nullptr, false); }

void DrawRoom_LegacyInstancesOnly()
{
    CRoom* room = Room_Current();
    if (!room) return;
    for (CInstance* instance = room->Active().tail; instance;) {
        CInstance* previous = instance->previous;
        if (Drawable(instance)) {
            if (g_Graphics.stateFlags.mode3D) GR_SetDepth(instance->depth);
            DrawRoom_DrawInstance(instance, true);
        }
        instance = previous;
    }
}

void DrawTheRoom(const ViewRect& rect)
{
    CRoom* room = Room_Current();
    if (!room) return;
    SetViewRect(rect);
    uint32_t flags = (g_Graphics.stateFlags.mode3D || g_Core.game.frameClockOn) ? GR_Clear_Depth : 0u;
    if (room->showColour) flags |= GR_Clear_Colour;
    // While the clear, the backgrounds behind and the leading tiles draw what they drew in the last frame, the
    // picture kept of them stands for them (the clear's depth and stencil still run).
    const KeptLayers layers = KeptLayers_Of(*room, rect, flags);
    // Must come before the clear, which then leaves out the colour bit so as not to wipe the
    // picture just put back. Layers are not kept when a Draw Begin event would run, so nothing is
    // drawn between the picture and the merge.
    const bool putBack = layers.kept && KeptPicture_Put(layers.key);
    const uint32_t cleared = putBack ? flags & ~uint32_t(GR_Clear_Colour) : flags;
    // Any flag at all brings the depth and stencil clear with it; with no flag, the target keeps
    // what it held.
    if (flags) GR_D3D_Clear(room->colour | 0xFF000000u, 1.0f, 0, cleared | GR_Clear_Depth | GR_Clear_Stencil);
    DrawRoom_PerformEvent(rect, EVENT_DRAW, DRAW_BEGIN);
    if (Room_HasLayers(room)) {
        DrawRoom_Layers(rect);
        DrawRoom_PerformEvent(rect, EVENT_DRAW, DRAW_END);
        return;
    }
    GR_SetDepth(12000.0f);
    if (putBack) {
        // Leaves the depth as drawing the leading tiles would have left it, because the merge may
        // not set one for each item.
        GR_SetDepth(LeadingTilesDepth(*room, layers.tiles, 12000.0f));
    } else {
        DrawBackgrounds(*room, rect, false);
        DrawLeadingTiles(*room, rect, layers.tiles);
        if (layers.kept) KeptPicture_Drawn(layers.key);
    }
    bool anyTile = !room->tiles.empty();
    bool anyInstance = room->Active().count != 0;
    // Picks the cheapest walk that covers what the room holds. Leading tiles are already on the
    // target, so the merge starts after them; with 5 of them it begins at index 5. The last case,
    // with neither tiles nor instances, still runs the full merge for particle systems.
    if (anyTile) DrawRoom_LegacyAll(rect, layers.tiles);
    else if (anyInstance && ParticleMaxDepth() > kNoParticles) DrawRoom_LegacyNoTiles(rect);
    else if (anyInstance) DrawRoom_LegacyInstancesOnly();
    else DrawRoom_LegacyAll(rect);
    GR_SetDepth(-12000.0f);
    DrawBackgrounds(*room, rect, true);
    GR_SetDepth(-13000.0f);
    DrawRoom_PerformEvent(rect, EVENT_DRAW, DRAW_END);
}
