// The surface table (128 buckets keyed by id), surface targets with their saved state levels, and the
// drawing of surfaces as textures.
#include "runner/graphics/surface/Surface.h"
#include "runner/core/CoreState.h"

#include "platform/device/Device.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/surface/KeptPicture.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"

#include <cmath>
#include <list>

namespace {

// Keeps surfaces in lists hashed by id, where an entry holds a size and the id of the texture that
// carries its pixels. Creating, resizing and freeing act on the entry and its texture together,
// and the draw calls look the entry up and pass its texture on to the texture drawing functions.
// Setting a target on slot 0 saves the viewport, view area and slot ids as a level and pushes the
// device's own stack; a reset pops both, so the two must move in step. The application surface's
// size is mirrored in g_AppSurface, which create and resize keep current.
constexpr int kBuckets = GR_SurfaceBuckets;

// The mask works as a modulo because kBuckets is a power of two: id 130 lands in bucket 2. It also
// keeps a negative id in range, so looking one up is harmless: -1 lands in bucket 127.
std::list<Surface>& Bucket(int id) { return g_Graphics.surfaces.buckets[id & (kBuckets - 1)]; }

float Radians(float degrees) { return float(double(degrees) * 3.14159265358979323846 / 180.0); }

void SetArea(float x, float y, float w, float h, float angle)
{
    // The newer data format points the default camera at the area instead of setting the view area.
    if (g_Core.game.frameClockOn)
        Camera_SetDefaultView(x, y, w, h, angle);
    else
        GR_SetViewArea(x, y, w, h, angle);
}

void Remove(int id)
{
    // Ids are unique in the table, so the walk stops at the first match. The count drops only when
    // an entry really goes.
    std::list<Surface>& bucket = Bucket(id);
    for (auto it = bucket.begin(); it != bucket.end(); ++it)
        if (it->id == id) {
            bucket.erase(it);
            --g_Graphics.surfaces.count;
            return;
        }
}

int CreateWith(int width, int height, int id, bool depth, int kind)
{
    Surface* s = nullptr;
    // A negative id takes the next unused number, stepping over ids still in the table. A given id
    // must already have an entry; it is never added here.
    if (id < 0) {
        while (Surface_Find(g_Graphics.nextSurfaceId)) ++g_Graphics.nextSurfaceId;
        id = g_Graphics.nextSurfaceId++;
        Bucket(id).push_back(Surface{id, -1, 0, 0});
        ++g_Graphics.surfaces.count;
        // The pointer stays good while other surfaces come and go, since list nodes do not move.
        s = &Bucket(id).back();
    } else if (!(s = Surface_Find(id))) {
        return -1;
    }
    // The entry's previous texture id is overwritten, not deleted, so a caller that reuses an
    // entry releases it first, as Surface_Resize does.
    s->textureId = Texture_CreateBlank(width, height, true, depth, kind);
    s->width = width;
    s->height = height;
    if (id == g_AppSurface.id) {
        g_AppSurface.width = width;
        g_AppSurface.height = height;
    }
    return id;
}

bool BoundAnywhere(int id)
{
    for (int slotId : g_Graphics.surfaceTargets.slotIds)
        if (slotId == id) return true;
    return false;
}

} // namespace

int Surface_Create(int width, int height, int id) { return CreateWith(width, height, id, false, 0); }
int Surface_CreateSpecial(int width, int height, int id, int kind) { return CreateWith(width, height, id, true, kind); }

Surface* Surface_Find(int id)
{
    for (Surface& s : Bucket(id))
        if (s.id == id) return &s;
    return nullptr;
}

// The saved node is only compared by address, never read. If the surface just returned has been
// removed, the search runs off the end of its bucket and the walk goes on with the next bucket,
// leaving out the rest of this one; step on before freeing a surface.
Surface* Surface_IterateNext(SurfaceIterator* it)
{
    if (!it || it->bucket < 0) return nullptr;
    while (it->bucket < kBuckets) {
        std::list<Surface>& bucket = g_Graphics.surfaces.buckets[it->bucket];
        auto at = bucket.begin();
        if (it->node) {
            while (at != bucket.end() && &*at != it->node) ++at;
            if (at != bucket.end()) ++at;
        }
        if (at != bucket.end()) {
            it->node = &*at;
            return &*at;
        }
        ++it->bucket;
        it->node = nullptr;
    }
    // A bucket of -1 marks the walk as finished, so further calls keep returning null.
    it->bucket = -1;
    it->node = nullptr;
    return nullptr;
}

bool Surface_Exists(int id) { return Surface_Find(id) != nullptr; }

// Deletes the texture but leaves the entry in the table with its old texture id. The caller must
// then remove the entry, as Surface_Free does, or give it a new texture, as Surface_Resize does.
void Surface_Release(int id)
{
    Surface* s = Surface_Find(id);
    if (!s) return;
    // A surface bound to one of the slots is unbound through a reset before its texture goes,
    // which also restores the viewport and view area saved with that level.
    if (BoundAnywhere(id)) Surface_ResetTarget();
    if ((s = Surface_Find(id))) Texture_Delete(s->textureId);
}

void Surface_Free(int id, bool force)
{
    if (!Surface_Exists(id) || (id == g_AppSurface.id && !force)) return;
    // Flushed while the texture still exists, because batched drawing may refer to it.
    GraphicsFlush();
    Surface_Release(id);
    Remove(id);
}

bool Surface_Resize(int id, int width, int height)
{
    Surface* s = Surface_Find(id);
    if (!s) return false;
    GraphicsFlush();
    Surface_Release(id);
    // The pointer found above is still valid, as the release keeps the entry. Clearing the fields
    // means the entry names no deleted texture while the new one is made.
    s->textureId = -1;
    s->width = s->height = 0;
    // The application surface reads as 1 by 1 until Surface_Create stores the new size.
    if (id == g_AppSurface.id) g_AppSurface.width = g_AppSurface.height = 1;
    return Surface_Create(width, height, id) >= 0;
}

int Surface_GetWidth(int id)
{
    if (id == g_AppSurface.id && Surface_Exists(id)) return g_AppSurface.width;
    Surface* s = Surface_Find(id);
    return s ? s->width : -1;
}

int Surface_GetHeight(int id)
{
    if (id == g_AppSurface.id && Surface_Exists(id)) return g_AppSurface.height;
    Surface* s = Surface_Find(id);
    return s ? s->height : -1;
}

int Surface_GetTexture(int id)
{
    Surface* s = Surface_Find(id);
    return s ? s->textureId : -1;
}

void Surface_FreeAll()
{
    KeptPicture_Forget();
    // Two passes are needed: Surface_Release finds entries by id and must not change the lists
    // being walked, so they are emptied only afterwards.
    for (std::list<Surface>& bucket : g_Graphics.surfaces.buckets)
        for (Surface& s : bucket) Surface_Release(s.id);
    for (std::list<Surface>& bucket : g_Graphics.surfaces.buckets) bucket.clear();
    g_Graphics.surfaces.count = 0;
    g_AppSurface.id = kNoApplicationSurface;
}

int Surface_Count() { return g_Graphics.surfaces.count; }

bool Surface_ReadPixels(int id, int x, int y, int width, int height, std::vector<uint32_t>* out)
{
    Surface* s = Surface_Find(id);
    DeviceTexture* record = s ? Texture_GetDeviceTexture(s->textureId) : nullptr;
    if (!g_GraphicsDevice.exists || !record || !out || width <= 0 || height <= 0) return false;
    GraphicsFlush();
    // From here the device's target is switched directly, past the saved levels, so this function
    // has to put back both the target and the viewport itself.
    GR_D3D_EnsureTexture(record);
    DevTexture* previous = Device_GetRenderTarget();
    if (!Device_SetRenderTarget(record->texture)) return false;
    // Sized as size_t so that a large rectangle does not overflow int; a 3 by 2 read gives 6
    // zeroed pixels to fill. The earlier failure returns leave the caller's vector untouched.
    out->assign(size_t(width) * height, 0);
    bool ok = Device_ReadPixels(x, y, width, height, out->data());
    Device_SetRenderTarget(previous);
    const ViewState& view = g_Graphics.view;
    GR_D3D_SetViewport(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    return ok;
}

bool Surface_SetTarget(int slot, int id)
{
    Surface* s = Surface_Find(id);
    DeviceTexture* record = s ? Texture_GetDeviceTexture(s->textureId) : nullptr;
    if (slot < 0 || slot > 3 || !g_GraphicsDevice.exists || !record) return false;
    GraphicsFlush();
    // Limits the saved levels to 36: with 35 held, 35 * 14 = 490 passes and one more is added,
    // while 36 * 14 = 504 is refused. The test also applies to slots 1 to 3, though they add no
    // level.
    if (g_Graphics.surfaceTargets.levels.size() * 14 > 496) return false;
    // The other slots save no level of their own. Their ids are part of the level that the next
    // set on slot 0 saves, and a reset puts back the ids as they stood before its matching set.
    if (slot != 0) {
        if (!GR_D3D_SetRenderTarget(slot, record)) return false;
        g_Graphics.surfaceTargets.slotIds[slot] = id;
        return true;
    }
    StateLevel level;
    const ViewState& v = g_Graphics.view;
    level.viewport[0] = v.viewportX;
    level.viewport[1] = v.viewportY;
    level.viewport[2] = v.viewportWidth;
    level.viewport[3] = v.viewportHeight;
    // The area loses its fraction here, so an areaX of 10.75 comes back from the reset as 10.
    level.area[0] = int(v.areaX);
    level.area[1] = int(v.areaY);
    level.area[2] = int(v.areaWidth);
    level.area[3] = int(v.areaHeight);
    level.angle = v.areaAngle;
    level.orthoView = v.orthoView;
    // Copied before slot 0 takes the new id, so the level describes the targets to return to.
    for (int i = 0; i < GR_RenderTargetSlots; ++i) level.slots[i] = g_Graphics.surfaceTargets.slotIds[i];
    g_Graphics.surfaceTargets.levels.push_back(level);
    if (!GR_D3D_PushRenderTargets()) {
        Error_Show("surface stack is full - ensure surface_reset_target() is called for each surface_set_target().",
                   false);
        // The two stacks stay in step: the state level of a failed set goes again.
        g_Graphics.surfaceTargets.levels.pop_back();
        return false;
    }
    // When the bind fails, both pushes are undone, leaving the stacks at the depth they had before
    // the call.
    if (!GR_D3D_SetRenderTarget(0, record)) {
        GR_D3D_PopRenderTargets();
        g_Graphics.surfaceTargets.levels.pop_back();
        return false;
    }
    // Viewport and area both span the whole surface from 0, 0, so one unit of drawing is one pixel
    // of the surface.
    GR_SetViewport(0, 0, s->width, s->height);
    SetArea(0, 0, float(s->width), float(s->height), 0);
    g_Graphics.surfaceTargets.slotIds[0] = id;
    GR_MarkViewCullDirty();
    return true;
}

bool Surface_ResetTarget()
{
    if (!g_GraphicsDevice.exists) return false;
    GraphicsFlush();
    // The device's stack is popped first; if that fails, the saved levels and slot ids stay as
    // they are.
    if (!GR_D3D_PopRenderTargets()) return false;
    if (g_Graphics.surfaceTargets.levels.empty()) {
        g_Graphics.surfaceTargets.slotIds[0] = -1;
        return false;
    }
    // Taken by value, because pop_back destroys the stored level before its fields are used.
    StateLevel level = g_Graphics.surfaceTargets.levels.back();
    g_Graphics.surfaceTargets.levels.pop_back();
    for (int i = 0; i < GR_RenderTargetSlots; ++i) g_Graphics.surfaceTargets.slotIds[i] = level.slots[i];
    g_Graphics.view.orthoView = level.orthoView;
    // During GUI drawing the projection is set up afresh, and the level's saved viewport and area
    // are not used.
    if (g_AppView.gui.drawing) {
        GR_SetupGUIProjection();
    } else {
        GR_SetViewport(level.viewport[0], level.viewport[1], level.viewport[2], level.viewport[3]);
        SetArea(float(level.area[0]), float(level.area[1]), float(level.area[2]), float(level.area[3]), level.angle);
    }
    GR_MarkViewCullDirty();
    return true;
}

int Surface_GetTarget(int slot) { return slot >= 0 && slot < GR_RenderTargetSlots ? g_Graphics.surfaceTargets.slotIds[slot] : -1; }
int Surface_StackDepth() { return int(g_Graphics.surfaceTargets.levels.size()); }

bool Surface_CheckStackBalanced()
{
    // Only reports: the leftover levels stay in place for the caller to deal with.
    if (g_Graphics.surfaceTargets.levels.empty()) return true;
    Error_Show("Unbalanced surface stack. You MUST use surface_reset_target() for each set.", false);
    return false;
}

void Surface_ClearStack()
{
    // The slot ids go back to -1 along with the levels. The device's own target stack is not
    // popped here.
    g_Graphics.surfaceTargets = SurfaceTargets{};
}

bool Surface_Draw(int id, float x, float y)
{
    Surface* s = Surface_Find(id);
    return s && Texture_DrawSimple(s->textureId, x, y);
}

bool Surface_DrawExt(int id, float x, float y, float xScale, float yScale, float angle, uint32_t colour, float alpha)
{
    Surface* s = Surface_Find(id);
    return s && Texture_DrawExt(s->textureId, 0, 0, x, y, xScale, yScale, Radians(angle), colour, alpha);
}

bool Surface_DrawStretched(int id, float x, float y, float width, float height, uint32_t colour, float alpha)
{
    Surface* s = Surface_Find(id);
    // The surface's own size is checked because it divides below: a surface 320 wide drawn 480
    // wide gets a scale of 1.5. An empty or negative target size draws nothing.
    if (!s || width <= 0 || height <= 0 || s->width <= 0 || s->height <= 0) return false;
    return Texture_DrawExt(s->textureId, 0, 0, x, y, width / s->width, height / s->height, 0, colour, alpha);
}

bool Surface_DrawPart(int id, float left, float top, float width, float height, float x, float y, float xScale,
                      float yScale, uint32_t colour, float alpha)
{
    Surface* s = Surface_Find(id);
    // Unlike the other draw functions here, which just return false, this one also reports a
    // missing surface.
    if (!s) {
        Error_ReportRuntime("Trying to use non-existing surface.", false);
        return false;
    }
    return Texture_DrawPart(s->textureId, left, top, width, height, x, y, xScale, yScale, 0, colour, alpha);
}

bool Surface_DrawGeneral(int id, float left, float top, float width, float height, float x, float y, float xScale,
                         float yScale, float angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, float alpha)
{
    Surface* s = Surface_Find(id);
    // The && keeps the texture call from running without an entry, so a missing surface simply
    // gives false.
    return s && Texture_DrawGeneral(s->textureId, left, top, width, height, x, y, xScale, yScale, Radians(angle), c1,
                                    c2, c3, c4, alpha);
}

bool Surface_DrawTiled(int id, float x, float y, float xScale, float yScale, bool tileX, bool tileY, float viewX,
                       float viewY, float viewWidth, float viewHeight, uint32_t colour, float alpha)
{
    Surface* s = Surface_Find(id);
    return s && Texture_DrawTiled(s->textureId, 0, 0, x, y, xScale, yScale, tileX, tileY, viewX, viewY, viewWidth,
                                  viewHeight, colour, alpha);
}
