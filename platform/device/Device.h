// The GPU device: one OpenGL 3.3 core context that behaves like the fixed-function device the runner draws with.
//
// Coordinates follow the runner's conventions: pixel centres on integer positions (the runner's half-pixel
// projection offset lands quads exactly on pixels), depth 0..1, texture row 0 at the top, and render targets
// that read back top row first. Values of states use the runner's device numbering (blend factors 1..17,
// comparisons 1..8, stencil operations 1..8, cull 1 none / 2 clockwise / 3 counter-clockwise).
#pragma once
#include <cstddef>
#include <cstdint>
#include <climits>

#include "platform/device/VertexSemantics.h"

struct SDL_Window;
struct DevTexture;
struct DevVertexBuffer;
struct DevDeclaration;

// Device render states; the runner's state cache sends converted values through Device_SetRenderState.
enum DevRenderState : int {
    DevRS_ZEnable, DevRS_FillMode, DevRS_ShadeMode, DevRS_ZWriteEnable, DevRS_AlphaTestEnable,
    DevRS_SrcBlend, DevRS_DestBlend, DevRS_CullMode, DevRS_ZFunc, DevRS_AlphaRef, DevRS_AlphaFunc,
    DevRS_AlphaBlendEnable, DevRS_FogEnable, DevRS_FogColor, DevRS_FogTableMode, DevRS_FogStart,
    DevRS_FogEnd, DevRS_RangeFogEnable, DevRS_Lighting, DevRS_FogVertexMode, DevRS_ColorWriteEnable,
    DevRS_StencilEnable, DevRS_StencilFail, DevRS_StencilZFail, DevRS_StencilPass, DevRS_StencilFunc,
    DevRS_StencilRef, DevRS_StencilMask, DevRS_StencilWriteMask, DevRS_NormalizeNormals,
    DevRS_Count
};
// Sampler states per stage: filters take 1 point / 2 linear, addresses 1 wrap / 3 clamp.
enum DevSamplerState : int { DevSamp_MagFilter, DevSamp_MinFilter, DevSamp_AddressU, DevSamp_AddressV };
enum : int { DevFilter_Point = 1, DevFilter_Linear = 2, DevAddress_Wrap = 1, DevAddress_Clamp = 3 };
enum : int { DevMaxStages = 8 };

// Texture formats the device can hold.
enum class DevFormat { ARGB8, ARGB4, R16F, R32F, D32, D24S8 };
// Pools: default textures are lost with the device (and made again by the runner), managed ones are kept.
enum class DevPool { Default, Managed, SystemMem };

// Primitive types: 1 point list, 2 line list, 3 line strip, 4 triangle list, 5 strip, 6 fan, and 7 a quad
// list: four corners a quad, drawn as the triangles (0, 1, 2) and (2, 3, 0); its primitive count counts
// triangles, two a quad.
enum : int { DevPrim_PointList = 1, DevPrim_LineList, DevPrim_LineStrip, DevPrim_TriangleList,
             DevPrim_TriangleStrip, DevPrim_TriangleFan, DevPrim_QuadList };
// Vertex layout bits (a subset of the flexible vertex codes the runner uses, and DevFVF_XY: a position of two
// values, its z 0).
enum : uint32_t { DevFVF_XYZ = 0x002, DevFVF_XYZRHW = 0x004, DevFVF_Normal = 0x010, DevFVF_Diffuse = 0x040,
                  DevFVF_Tex1 = 0x100, DevFVF_XY = 0x4000 };
// Lock flags for vertex buffers.
enum : uint32_t { DevLock_Discard = 0x2000, DevLock_NoOverwrite = 0x1000 };

struct DevCaps {
    int  maxTextureWidth  = 0;
    int  maxTextureHeight = 0;
    bool fogTable         = true;
    bool fogVertex        = true;
    int  vertexShaderMajor = 3;
    int  pixelShaderMajor  = 3;
    int  renderTargetSlots = 1;
};

// ---- context ----
// Makes the context on an SDL window that was made with SDL_WINDOW_OPENGL; false (and a reason) on failure.
bool        Device_Create(SDL_Window* window, int backWidth, int backHeight, bool vsync, const char** reason);
void        Device_Destroy();
bool        Device_Exists();
const DevCaps& Device_GetCaps();
// Back-buffer size and swap interval change; the window itself is sized by the window layer.
bool        Device_Reset(int backWidth, int backHeight, bool vsync);
void        Device_GetBackBufferSize(int* width, int* height);
// Multisampling of the back buffer: the most samples the driver offers (0 without a device), and the count
// in use. 0 or 1 draws into the window's own buffer; more draws into a multisampled buffer of the back-buffer
// size that each present resolves onto the window. False (and single-sampled) when the driver refuses it.
int         Device_MaxSamples();
bool        Device_SetBackBufferSamples(int samples);
int         Device_BackBufferSamples();
// Colour textures made afterwards (not render targets) take the driver's compressed format; false, and
// nothing changes, when the driver lists no compressed formats.
bool        Device_SetCompressedTextures(bool on);
// 0 while usable, 1 lost (not yet resettable), 2 lost and ready for Device_Reset.
int         Device_TestCooperativeLevel();
// Test trigger: drops every default-pool texture as a lost device would, until the next Device_Reset.
void        Device_SimulateLost();
// Counts Device_SimulateLost losses and Device_Reset calls (tests read them).
int         Device_ResetCount();

// ---- frame ----
void        Device_Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil);  // flags 1 colour 2 depth 4 stencil
// Swaps the back buffer to the window, unless the frame is the same clears and copies of unchanged textures as
// the last frame shown (and vsync is off and the window reported no expose or resize since): that frame is
// left out, since the window already shows it.
bool        Device_Present();
// The window's picture was exposed, restored or resized: the next present swaps.
void        Device_WindowExposed();
// Presents left out since the context was made (tests read it).
int         Device_PresentsLeftOut();
// Clears of the window's depth or stencil left out because nothing tested them before the present (tests
// read it).
int         Device_DepthClearsLeftOut();
// Copies onto the window made as block transfers since the context was made (tests read it).
int         Device_CopiesBlitted();
// Copies onto the window that found the picture drawn there already (a target drawn in the window), and
// pictures of such targets moved into their textures because something needed them there, and such pictures
// read back before a swap (where the swap is not known to keep the back buffer), since the context was made
// (tests read them).
int         Device_CopiesInPlace();
int         Device_HeldMoves();
int         Device_HeldReadBacks();
// Triangle lists drawn on their distinct vertices through an index list since the context was made (tests
// read it).
int         Device_SharedDraws();
// Draws of a texture times white vertices that ran the program of the texel alone since the context was made
// (tests read it).
int         Device_TexelAloneDraws();
// Draws left out because every vertex lay beyond one edge of the view, since the context was made, and the
// switch of that test (on with every context; tests switch it off to draw the same frame both ways).
int         Device_OffViewDraws();
void        Device_SetOffViewCullingTestSeam(bool on);
// Whether positions of two values through a world-view-projection that only scales and moves them are placed
// by that scale and offset (on with every context; tests switch it off to draw the same frame both ways), and
// the draws that were since the context was made.
void        Device_SetFlatPositionsTestSeam(bool on);
int         Device_FlatDraws();
void        Device_SetViewport(int x, int y, int width, int height, float minZ, float maxZ);
// Reads a rectangle of the current target as 0xAARRGGBB pixels, top row first; false outside the target.
bool        Device_ReadPixels(int x, int y, int width, int height, uint32_t* out);
// Draw calls since the last Device_ResetDrawCalls.
int         Device_DrawCalls();
void        Device_ResetDrawCalls();

// ---- states ----
void        Device_SetRenderState(DevRenderState state, uint32_t value);
void        Device_SetSamplerState(int stage, DevSamplerState kind, int value);
// Stage 0 colour and alpha: modulate texture and vertex colour (true) or the texture alone (false).
void        Device_SetTextureBlending(bool modulate);
// Transforms: 0 view, 1 projection, 2 world; 16 floats, row-major, points as row vectors.
void        Device_SetTransform(int slot, const float* matrix);

// ---- textures ----
DevTexture* Device_CreateTexture(int width, int height, int levels, DevFormat format, DevPool pool,
                                 bool renderTarget);
void        Device_ReleaseTexture(DevTexture* texture);
// Copies rows into a rectangle of a level; pitch in bytes between source rows.
bool        Device_UpdateTexture(DevTexture* texture, int level, int x, int y, int width, int height,
                                 const void* pixels, int pitch);
void        Device_SetTexture(int stage, DevTexture* texture);
// Whether the texture's device object is gone (a lost default-pool texture).
bool        Device_TextureLost(const DevTexture* texture);
// Makes the device object of a lost texture again: a plain texture of 32-bit texels with one level gets the
// pixels it held, a render target's contents are undefined until drawn.
bool        Device_RestoreTexture(DevTexture* texture);
// Reads a rectangle of a plain texture's level 0 (not a render target) as 0xAARRGGBB pixels, top row first;
// false outside it.
bool        Device_ReadTexture(DevTexture* texture, int x, int y, int width, int height, uint32_t* out);
void        Device_GetTextureSize(const DevTexture* texture, int* width, int* height);
// Copies a render target's colour whole onto another of the same size and format as a block transfer; false,
// with nothing done, for anything else and while either is drawn in the window.
bool        Device_CopyTarget(DevTexture* from, DevTexture* to);
// Whether a render target has its depth and stencil buffer yet: it gets one with the first draw that tests
// them (tests read it).
bool        Device_TargetHasDepth(const DevTexture* texture);
// Render targets: null selects the back buffer.
bool        Device_SetRenderTarget(DevTexture* target);
DevTexture* Device_GetRenderTarget();

// ---- vertices ----
DevVertexBuffer* Device_CreateVertexBuffer(size_t bytes, bool dynamic);
void        Device_ReleaseVertexBuffer(DevVertexBuffer* buffer);
void*       Device_LockVertexBuffer(DevVertexBuffer* buffer, size_t offset, size_t bytes, uint32_t flags);
// Sends the first `written` bytes of the locked range (all of it by default) and unlocks.
void        Device_UnlockVertexBuffer(DevVertexBuffer* buffer, size_t written = SIZE_MAX);
void        Device_SetFVF(uint32_t fvf);
void        Device_SetStreamSource(DevVertexBuffer* buffer, size_t offset, int stride);
// Draws from the stream source: start vertex and primitive count.
void        Device_DrawPrimitive(int type, int startVertex, int primitiveCount);
// Draws from memory with the current FVF.
void        Device_DrawPrimitiveUP(int type, int primitiveCount, const void* vertices, int stride);
// Draws a texture over a quad with the current transforms, viewport, sampler of stage 0 and fragment states,
// but as a plain copy: the texels as they are, with no vertex colour, alpha test or fog (what the
// fixed-function program gives for an opaque white quad with those off). Corners in world space, top-left
// then clockwise, with their texture coordinates; false when it cannot draw (the caller draws the quad instead).
bool        Device_DrawTextureQuad(DevTexture* texture, const float corners[4][3], const float uv[4][2]);
// Whether draws reach the driver (on by default); benchmarks switch it off to time the runner's side alone,
// since the software rasteriser does on the CPU what a GPU does elsewhere. Vertices are still sent.
void        Device_SetSubmitDraws(bool submit);
// Vertex size of a layout code.
int         Device_FVFSize(uint32_t fvf);

// ---- declared vertex layouts ----
// Element types of a declaration: 1 to 4 floats, a 0xAARRGGBB colour (read as 0..1), four unsigned bytes.
enum : int { DevDecl_Float1, DevDecl_Float2, DevDecl_Float3, DevDecl_Float4, DevDecl_Color, DevDecl_UByte4 };
struct DevDeclElement {
    int      offset = 0;
    int      type = DevDecl_Float1;
    DevUsage usage = DevUsage::Position;
    int      usageIndex = 0;
};
// A layout of stream 0; each element feeds the attribute location of its usage (VertexSemantics.h), and
// elements no location carries are left out. Null for a count below 1.
DevDeclaration* Device_CreateDeclaration(const DevDeclElement* elements, int count);
void        Device_ReleaseDeclaration(DevDeclaration* declaration);
// Selects the layout for the next draws in place of the FVF; Device_SetFVF selects a code again.
void        Device_SetDeclaration(DevDeclaration* declaration);

// ---- fixed-function lighting ----
// Colours are r, g, b, a in 0..1. Lighting applies while DevRS_Lighting is on and positions are not pre-transformed:
// colour = emissive + ambient material x (global ambient + sum of light ambients) + sum over enabled lights of
// attenuation x diffuse (the vertex colour) x light diffuse x max(N . L, 0); alpha is the vertex colour's.
enum : int { DevMaxLights = 8, DevLight_Point = 1, DevLight_Directional = 3 };
struct DevLight {
    int   type = DevLight_Directional;
    float diffuse[4] = {}, ambient[4] = {};
    float position[3] = {}, direction[3] = {};
    float range = 0.0f, attenuation0 = 0.0f, attenuation1 = 0.0f, attenuation2 = 0.0f;
};
struct DevMaterial {
    float diffuse[4] = {1, 1, 1, 1}, ambient[4] = {1, 1, 1, 1}, specular[4] = {1, 1, 1, 1}, emissive[4] = {};
    float power = 1.0f;
};
// Light index is taken & 7.
void        Device_SetLight(int index, const DevLight& light);
void        Device_GetLight(int index, DevLight* light);
void        Device_EnableLight(int index, bool on);
bool        Device_LightEnabled(int index);
void        Device_SetMaterial(const DevMaterial& material);
// The global ambient colour, 0xAARRGGBB.
void        Device_SetAmbient(uint32_t argb);
uint32_t    Device_GetAmbient();
