// Surfaces: off-screen render targets game code draws into between Surface_SetTarget and
// Surface_ResetTarget and then draws like textures. The table is keyed by id; the device's targets are
// switched through a stack of saved targets, with the viewport and view area saved around each switch.
#pragma once
#include <cstdint>
#include <list>
#include <vector>

struct DeviceTexture;

struct Surface {
    int id = -1;
    int textureId = -1;
    int width = 0, height = 0;
};

// The id an absent application surface reads (the bit pattern 0xFEEEDEAD).
constexpr int kNoApplicationSurface = -17899859;
// The application surface's id and size (the draw pass owns the rest of its state).
struct ApplicationSurface {
    int id = kNoApplicationSurface;
    int width = -1, height = -1;
};

enum : int { GR_RenderTargetSlots = 4, GR_RenderTargetLevels = 8, GR_SurfaceStateLevels = 36 };

// The surfaces' tables: the surfaces by id, the levels saved by each switch of target and the device's stack
// of bound targets.
enum : int { GR_SurfaceBuckets = 128 };

struct SurfaceTable {
    std::list<Surface> buckets[GR_SurfaceBuckets];  // keyed by id
    int count = 0;
};

// One saved level of Surface_SetTarget on slot 0.
struct StateLevel {
    int   viewport[4];
    int   area[4];  // truncated
    float angle;
    bool  orthoView;
    int   slots[GR_RenderTargetSlots];
};
// The surface targets: the levels saved by Surface_SetTarget and the surface set on each slot.
struct SurfaceTargets {
    std::vector<StateLevel> levels;
    int slotIds[GR_RenderTargetSlots] = {-1, -1, -1, -1};
};

// The device side: the texture bound to each colour slot and the saved levels.
struct TargetLevel {
    DeviceTexture* textures[GR_RenderTargetSlots] = {};
};
struct TargetStack {
    TargetLevel    levels[GR_RenderTargetLevels];
    int            depth = 0;
    DeviceTexture* current[GR_RenderTargetSlots] = {};
};

// Table. A negative id asks for a new id; an existing id reuses its entry (-1 when it has none).
int      Surface_Create(int width, int height, int id);
int      Surface_CreateSpecial(int width, int height, int id, int kind);
Surface* Surface_Find(int id);
// Walks the table bucket by bucket; start with bucket 0 and node null. Null at the end.
struct SurfaceIterator {
    int   bucket = 0;
    void* node = nullptr;
};
Surface* Surface_IterateNext(SurfaceIterator* it);
bool     Surface_Exists(int id);
// The application surface is freed only when forced.
void     Surface_Free(int id, bool force);
bool     Surface_Resize(int id, int width, int height);
int      Surface_GetWidth(int id);
int      Surface_GetHeight(int id);
int      Surface_GetTexture(int id);
void     Surface_Release(int id);
// Frees every surface; the ids go on from the last one (a device reset frees them while the game runs).
void     Surface_FreeAll();
int      Surface_Count();
// The rectangle's pixels (0xAARRGGBB, top row first) or false (no device, no surface, empty rectangle).
bool     Surface_ReadPixels(int id, int x, int y, int width, int height, std::vector<uint32_t>* out);

// Targets.
bool Surface_SetTarget(int slot, int id);
bool Surface_ResetTarget();
// The surface id bound to a slot (-1 none).
int  Surface_GetTarget(int slot);
// Levels saved by Surface_SetTarget on slot 0 and not yet reset.
int  Surface_StackDepth();
// The draw pass's check after Post-Draw: false, with "Unbalanced surface stack. You MUST use
// surface_reset_target() for each set." shown (not fatal), when a set has no matching reset.
bool Surface_CheckStackBalanced();
// Empties the saved target levels without restoring anything (restart and tests).
void Surface_ClearStack();

bool GR_D3D_PushRenderTargets();
bool GR_D3D_PopRenderTargets();
void GR_D3D_PopAllRenderTargets();
// A freed texture record leaves every level of the render-target stack.
void GR_RenderTargets_Forget(DeviceTexture* record);
bool GR_D3D_SetRenderTarget(int slot, DeviceTexture* texture);
// The frame end's reduction of the stack to its base level.
void GR_RenderTargets_ReduceToBase();

// Drawing (a missing surface draws nothing). Angles in degrees; colours are script colours.
bool Surface_Draw(int id, float x, float y);
bool Surface_DrawExt(int id, float x, float y, float xScale, float yScale, float angle, uint32_t colour, float alpha);
bool Surface_DrawStretched(int id, float x, float y, float width, float height, uint32_t colour, float alpha);
bool Surface_DrawPart(int id, float left, float top, float width, float height, float x, float y, float xScale,
                      float yScale, uint32_t colour, float alpha);
bool Surface_DrawGeneral(int id, float left, float top, float width, float height, float x, float y, float xScale,
                         float yScale, float angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, float alpha);
bool Surface_DrawTiled(int id, float x, float y, float xScale, float yScale, bool tileX, bool tileY, float viewX,
                       float viewY, float viewWidth, float viewHeight, uint32_t colour, float alpha);

// `g_AppSurface`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
