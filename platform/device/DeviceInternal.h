// What the device layer's files share: their record (DeviceState.h) and the calls between them.
#pragma once
#include "platform/device/Device.h"
#include "platform/device/DeviceState.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>


// The framebuffer that draws on the bound target (or the window's).
inline GLuint DeviceGL_TargetFramebuffer()
{
    if (g_Device.targetInWindow) return 0;
    return g_Device.target ? g_Device.target->framebuffer : g_Device.backFramebuffer;
}

// A draw on the bound target, counted; apart when its states let it write depth or stencil (a draw without a
// depth test or a stencil test writes neither).
inline void Device_CountDraw()
{
    ++g_Device.drawCalls;
    const uint32_t* states = g_Device.renderStates;
    if ((states[DevRS_ZEnable] && states[DevRS_ZWriteEnable]) || states[DevRS_StencilEnable]) ++g_Device.depthDraws;
}

// Whether the `count` vertices at `vertices` (the bytes the draw reads) all lie beyond one and the same edge of
// the view, by the fixed-function program's transforms: the draw then reaches no pixel and is counted but not
// run (DeviceOffView.cpp).
bool DeviceOffView_Beyond(const uint8_t* vertices, int count, int stride);

// Shader program of the fixed-function pipeline (its record assigned fresh); the destroy deletes the GL
// programs of the device's end, whose fresh record puts their slots back.
bool DeviceShader_Create();
void DeviceShader_Destroy();
// The copy program's GL objects (made on first use) go with its context.
void DeviceCopy_Destroy();
// Uploads matrices, the pixel-centre and flip adjustment and the fragment states before a draw of the
// primitive type.
void DeviceShader_Prepare(int type);
// The position adjustment of a draw of the primitive type, in clip units: x 1, or -1 for a flipped render
// target; y, z the shift onto GL's pixel centres.
void DeviceGL_PositionAdjust(int type, float adjust[3]);
// One stage compiled from its source pieces, or 0 with the driver's log; a vertex and a fragment stage linked
// into a program (both stages deleted), or 0 with the log (DeviceCompile.cpp).
GLuint DeviceGL_CompileStage(GLenum kind, const char* const* sources, int count, std::string* log);
// out = a x b for row-major 4 x 4 matrices, in the order the fixed-function program's world-view-projection
// takes its products, so every program places a vertex on the same pixel.
void DeviceGL_MultiplyMatrices(const float* a, const float* b, float* out);
GLuint DeviceGL_LinkProgram(GLuint vertex, GLuint fragment, std::string* log);
// Render-target contents: forgotten when the texture is written or made again; the bound target's draws are
// counted before it changes; a clear returns the flags still needed (none when the target already holds it).
// A new way of writing a target must forget its contents or count as a draw.
// Each change gives the texture a new generation.
void     DeviceContents_Forget(DevTexture* texture);
void     DeviceContents_TargetChanging();
uint32_t DeviceContents_Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil);
// The bound target is known to hold only this colour (its draws counted first).
bool     DeviceContents_Holds(uint32_t argb);

// A render target's depth and stencil buffer (DeviceTargetDepth.cpp): made with the values its clears recorded;
// Clear says which of a clear's flags still need running on the bound target (a whole clear of a target without
// the buffer is only recorded), Drawing makes the buffer before a draw on the bound target that tests depth or
// stencil.
void     DeviceTargetDepth_Make(DevTexture* texture);
uint32_t DeviceTargetDepth_Clear(uint32_t flags, const int viewport[4]);
void     DeviceTargetDepth_Drawing();
// Clears the viewport rectangle (GL coordinates) of the bound target, write masks ignored (DeviceContext.cpp).
void DeviceClear_Run(uint32_t flags, uint32_t argb, float z, uint32_t stencil, const int viewport[4]);
void DeviceCopy_Draw(const float transforms[3][16], const int viewport[4], const float corners[4][3],
                     const float uv[4][2]);
// The same copy onto the window as a block transfer of the source's framebuffer, when the draw would give each
// pixel exactly its texel: the whole source on the whole viewport, one texel a pixel, point sampling, and
// states that let the texel through as it is. False (nothing done) otherwise. Blittable says whether it would be.
bool DeviceCopy_Blittable(const DevTexture* source, const float transforms[3][16], const int viewport[4],
                          const float corners[4][3], const float uv[4][2], const uint32_t states[DevRS_Count],
                          const int sampler[4]);
// Whether the copy writes every pixel of the viewport with its texel whatever the pixel held before (a
// clear of the viewport under it then changes nothing): no blending, all channels, no depth or stencil test,
// not culled, and its corners around the whole viewport.
bool DeviceCopy_Covers(const float transforms[3][16], const int viewport[4], const float corners[4][3],
                       const uint32_t states[DevRS_Count]);
bool DeviceCopy_Blit(const DevTexture* source, const float transforms[3][16], const int viewport[4],
                     const float corners[4][3], const float uv[4][2], const uint32_t states[DevRS_Count],
                     const int sampler[4]);

// The window's frame (DeviceWindowFrame.cpp). Clears of the back buffer and copies onto it are recorded, not
// run (the Record calls return false when they cannot be, and the caller runs them); anything else that needs
// the back buffer runs them first: DeviceWindow_Drawing before any other draw on it, DeviceWindow_Run before a
// read of it, a switch to another target, a reset or a loss, DeviceWindow_SourceChanging before a texture is
// written or dropped. DeviceWindow_Present says whether the frame must be swapped: not when it is made of the
// same recorded operations as the last frame shown, on unchanged sources, with no expose or resize since.
bool DeviceWindow_RecordClear(uint32_t flags, uint32_t argb, float z, uint32_t stencil);
bool DeviceWindow_RecordCopy(DevTexture* texture, const float corners[4][3], const float uv[4][2]);
void DeviceWindow_Drawing();
void DeviceWindow_Run();
// A clear of the back buffer's depth or stencil waits for a draw that tests them (or for this call, before
// the back buffer changes), and is left out at the present.
void DeviceWindow_RunDepthClear();
void DeviceWindow_SourceChanging(DevTexture* texture);
bool DeviceWindow_Present();
// A new context: nothing recorded, nothing shown.
void DeviceWindow_Forget();
// Nothing recorded for the window or drawn on it since the last present.
bool DeviceWindow_Untouched();

// A render target drawn in the window (DeviceWindowTarget.cpp). Bound after the bound target changed; Clear
// before a clear of the bound target (true when it did the clear); Drawing before any draw, on a target or
// the window (`samples`: it may read the bound textures; a clear does not); Copy before a recorded copy onto
// the window runs (true when nothing is left to do), Copied after one ran as a block transfer; Need before a
// texture is read or written other than by a draw (nothing when it is not held); NeedAll before the window's
// buffers change; WindowChanging before anything is drawn on the window (a picture left in its back buffer
// goes to its texture); Presenting and Presented before and after the present (`swapped`: the frame was
// swapped, not left out); Forget when a texture's storage goes; Reset with the context.
void DeviceHeld_Bound();
bool DeviceHeld_Clear(uint32_t flags, uint32_t argb, float z, uint32_t stencil);
void DeviceHeld_Drawing(bool samples = true);
bool DeviceHeld_Copy(DevTexture* source, const int viewport[4], bool blittable);
void DeviceHeld_Copied(DevTexture* source, const int viewport[4]);
void DeviceHeld_Need(DevTexture* texture);
void DeviceHeld_NeedAll();
void DeviceHeld_Presenting();
// Just before the swap (the probe of whether it keeps the back buffer reads the window here).
void DeviceHeld_Swapping();
void DeviceHeld_WindowChanging();
void DeviceHeld_Presented(bool swapped);
void DeviceHeld_Forget(const DevTexture* texture);
void DeviceHeld_Reset();
// Reads a plain texture's pixels before a loss drops its objects, for Device_RestoreTexture to give them back.
void DeviceTextures_KeepThroughLoss(DevTexture* texture);
// Sends one sampler state of a stage (-1: GL's default).
void DeviceStates_SendSampler(int stage, int kind, int value);

// User programs (DeviceProgram.cpp): makes the bound user program or `fixedProgram` current and sends the
// register copies; false when drawing goes through the fixed-function program.
bool DeviceProgram_Prepare(GLuint fixedProgram, int type);
// Every user program's GL object and the register blocks go with the context (the device's end then assigns
// the list fresh; the runner's records stay, with no GL object).
void DeviceProgram_DestroyAll();
// Start values of every render state (a new context).
void DeviceStates_SetDefaults();
// Sends every render state again (after context creation and reset).
void DeviceStates_ApplyAll();
// Sends the colour, depth and stencil write masks again (a clear overrides them).
void DeviceStates_ApplyWriteMasks();
// Front-face winding follows the target's flip.
void DeviceStates_ApplyCull();

// A triangle list whose neighbouring triangles repeat vertices, as its distinct vertices bound as the array
// buffer and its indices (16 bits) bound as the element buffer; the index count, or 0 (nothing bound) when
// the list is short or shares too little for the indexed form to save work (DeviceSharedVertices.cpp).
int DeviceShared_Upload(const uint8_t* vertices, int vertexCount, int stride);

// The most quads one draw of the quad index list covers (their corners fit 16-bit indices).
constexpr int DevQuadsPerDraw = 16384;
// Binds the quad lists' index list as the element buffer, making it on first use (DeviceQuads.cpp).
void DeviceQuads_BindIndices();

// Declared layouts (DeviceDeclarations.cpp): binds the selected declaration's attributes to the bound array
// buffer at the offset and stride; false when a layout code is selected instead.
bool DeviceDeclarations_Bind(size_t offset, int stride);
// Switches off the locations past the built-in layout's that the last declaration enabled (a code layout
// is about to draw).
void DeviceDeclarations_ResetExtra();
// Fixed-function lighting (DeviceLights.cpp): the GLSL of the lighting function, the uniform lookup after
// linking and the upload before a lit draw. Each program of the fixed-function pipeline keeps its own
// locations and the light values it was last sent.
extern const char* const kDeviceLightingSource;
void DeviceLights_Locate(GLuint program, DevLightUniforms* uniforms);
void DeviceLights_Prepare(DevLightUniforms* uniforms);

// The back buffer (DeviceBackBuffer.cpp): its framebuffer (0 for the window's own), made again at each reset
// for the new size, resolved onto the window before a swap and for reads.
void DeviceBack_Resize();
void DeviceBack_Destroy();
void DeviceBack_Resolve();
// Reads a rectangle (GL rows from the bottom) of a multisampled back buffer through a resolve.
void DeviceBack_ReadPixels(int x, int glY, int width, int height, uint32_t* out);
