// The graphics library's state in one record, `g_Graphics`: the pass's part (`GraphicsPass`: the settings a
// game sets, the texture-page entries of the last file, the primitives left half built, the vertex-buffer
// method and the next surface id), assigned fresh in one assignment by the library's reset, and beside it the
// device, its caches and the library's tables, each put back as noted at its field.
//
// Graphics_Reset assigns the pass's part fresh; its fields are taken in turn, and the vertex-buffer method
// flushes the batch as it takes its fresh value.
//
// Code names most parts by constant references (`g_Batch`, `g_GraphicsDevice`, ...), defined after the
// record: the compiler folds each to the record's own address, so a part costs what a global does. A part's
// own header includes this one at its end, so that the part's name comes with its type.
// Outside the record: the up-call table `g_GraphicsHooks` (filled by the wiring step), the constant
// render-state table, and the caches the process keeps (the PNG reader's buffers, the built-in image table).
#pragma once
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/VertexBufferD3D.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/draw/UserPrimitive.h"
#include "runner/graphics/overlay/DebugOverlay.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/graphics/shapes3d/Primitive3D.h"
#include "runner/graphics/surface/KeptPicture.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/texture/TexturePageTable.h"
#include "runner/graphics/vertexbuffer/VertexFormat.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"
#include "runner/graphics/view/ViewMouse.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Model3D;
struct VertexBuffer;

// The owners of the game's models and vertex buffers: a model lets go of its commands and its recorders (their
// device buffers released), a vertex buffer of its bytes and its static device buffer.
struct Model3DRelease {
    void operator()(Model3D* model) const;
};
struct VertexBufferRelease {
    void operator()(VertexBuffer* buffer) const;
};
// Ids index the tables; an empty slot is a free id. A fresh table lets the old one's entries go from the first.
using ModelTable = std::vector<std::unique_ptr<Model3D, Model3DRelease>>;
using VertexBufferTable = std::vector<std::unique_ptr<VertexBuffer, VertexBufferRelease>>;

enum : int { GR_WorldStackSize = 51 };

// The drawing colour and alpha, and the circle precision with its unit-circle tables (put back at the game's
// end too, GR_ResetDrawState).
struct DrawState {
    uint32_t colour = 0xFF000000u;  // device order, alpha in the top byte
    uint32_t alpha = 255;
    int      circlePrecision = 24;
    // The circle's points at the precision, the last repeating the first (the rest unused).
    float    cosTable[65], sinTable[65];
    DrawState();  // the tables for the precision
    bool operator==(const DrawState&) const = default;
};

// The 2D view area, the cull rectangle, the viewport, the 2D depth and the world-transform stack.
struct ViewState {
    // The 2D view area as last set (angle in degrees).
    float areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0, areaAngle = 0;
    // The room-space rectangle bounding the view area.
    int   viewLeft = 0, viewTop = 0, viewRight = 0, viewBottom = 0;
    // The view rectangle seen through the inverse world matrix.
    int   cullMinX = 0, cullMinY = 0, cullMaxX = 0, cullMaxY = 0;
    bool  cullDirty = true;
    // On after an orthographic projection set by game code, off after the perspective ones; while it is on,
    // sprites are drawn without the cull test. Room views draw with it off, so their sprites are culled.
    bool  orthoView = false;
    int   viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    float depth = 0;  // z of 2D drawing
    float worldStack[GR_WorldStackSize][16] = {};
    int   worldTop = -1;
    bool operator==(const ViewState&) const = default;
};

// The flags kept beside the state cache: the 3D mode, the projection, filtering, repeat and fog.
struct GraphicsStateFlags {
    bool  mode3D = false, perspective = true, hidden = true;
    bool  linear[8] = {true, true, true, true, true, true, true, true};
    bool  repeat[8] = {};
    bool  fogOn = false;
    uint32_t fogColour = 0;  // device colour
    float fogStart = 0.0f, fogEnd = 1.0f;
    bool  orthographic = true;
    float nearPlane = 0.0f, farPlane = 1.0f;
    bool operator==(const GraphicsStateFlags&) const = default;
};

// The light set: eight lights, the ambient colour and the lighting switch, as the light built-ins fill them;
// the device mirrors it (model/LightSet.h).
enum : int { LightSet_Count = 8, Light_Directional = 0, Light_Point = 1 };

struct LightRecord {
    int32_t kind = Light_Directional;
    float   direction[4] = {};
    float   positionRange[4] = {};  // x, y, z, range
    float   colour[4] = {};         // r, g, b, a in 0..1
    float   enabled = 0.0f;
    bool operator==(const LightRecord&) const = default;
};

struct LightSet {
    LightRecord lights[LightSet_Count];
    uint32_t    ambient = 0xFFFFFFFFu;  // script colour: red in the lowest byte, alpha in the highest
    uint8_t     lighting = 0;
    bool operator==(const LightSet&) const = default;
};
struct VectorSpriteAA {
    bool  enabled = false;  // draw_enable_swf_aa
    float level = 1.0f;     // draw_set_swf_aa_level, 0..1
    bool operator==(const VectorSpriteAA&) const = default;
};

// The settings a game sets (Graphics_Reset assigns them fresh with the rest of the pass's part).
struct GraphicsSettings {
    DrawState draw;
    // The view state (the data format it follows is core's running-game fact, `g_Core.game.frameClockOn`).
    ViewState view;
    // The state cache's flags; the device's start-up and reset put them back but the 3D mode.
    GraphicsStateFlags stateFlags;
    int textureGlobalScale = 1;  // texture_global_scale
    // The game's lights; the next device's start-up sends the fresh set.
    LightSet lights;
    VectorSpriteAA vectorSpriteAA;
    // shader_enable_corner_id: tags each quad corner in the low bits of blue (bit 0) and red (bit 16).
    bool cornerIdEnabled = false;
    // A run without a device said once that it makes no textures.
    bool saidNoDevice = false;
    // draw_enable_drawevent: the draw events run (the shell's step and frame end read it; saved games keep it).
    bool drawEventsEnabled = true;
    // The matrix_stack_ built-ins' stack, an identity matrix at its empty top (its registration empties it
    // too), and the planes frustum_update took from the view and projection, which frustum_test_sphere reads.
    float matrixStack[GR_WorldStackSize][16] = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    int matrixTop = 0;
    float frustum[6][4] = {};
    bool operator==(const GraphicsSettings&) const = default;
};

// What the pass reset puts back, in one assignment: the settings, then the rest in their order here.
struct GraphicsPass : GraphicsSettings {
    // The texture-page entries of the last file (TexturePage_Reset empties them too).
    PageTable pages;
    // A 2D primitive being built (dropped by GR_ResetDrawState, at the game's end too) and a 3D one, whose
    // texture-page entries may be the last file's (the 3D one's recorder is set only while a model draws).
    UserPrimitive    primitive;
    Primitive3DState primitive3D;
    // vertex_buffer_method: a fresh one flushes the batch and forgets its buffer (VertexBatch.h).
    VertexBufferMethod vertexBufferMethod;
    // The id the next surface tries first: a new game's first surface is 0 again.
    int nextSurfaceId = 0;
};

// The record compares as its settings: the parts beside them hold devices' objects.
struct GraphicsState : GraphicsPass {
    // Made by the graphics start-up and put back by its shut-down: the device, the state cache (also reset at
    // the game's end, with its flags but the 3D mode) and the batch.
    GraphicsDevice   device;
    CGPUStateManager states;
    BatchState       batch;
    // The device's vertex buffers, each leaving the list as it is destroyed; the frame counter, which font
    // glyph slots compare with, runs for the whole process.
    VertexBufferList deviceVertexBuffers;
    // The texture settings of this pass's options and file; the device textures (a list, freed with the device)
    // and the texture table (emptied by the graphics shut-down).
    DeviceTextureSettings textureSettings;
    DeviceTexture*        deviceTextures = nullptr;
    std::vector<std::unique_ptr<Texture>> textures;
    // Assigned fresh by the graphics shut-down, while the device stands: the models, the game's vertex buffers
    // and the vertex formats with the format being built.
    ModelTable        models;  // capacity grows by 16
    VertexBufferTable vertexBuffers;
    VertexFormatTable          vertexFormats;
    // The load reset (Shader_FreeAll): the shaders with the shader state, assigned fresh.
    ShaderStateData shaders;
    // The surfaces: the application surface (made by the graphics start-up, freed by its shut-down), the
    // table (the surfaces' shut-down step), the levels saved by target
    // switches and the device's target stack (both emptied with the surfaces by the graphics shut-down).
    ApplicationSurface appSurface;
    SurfaceTable       surfaces;
    SurfaceTargets     surfaceTargets;
    TargetStack        targets;
    // The kept picture of a frame's first draws (the room's unmoving layers): freed with the surfaces.
    KeptPictureState   keptPicture;
    // The debug overlay's open sections and font, put back by the graphics shut-down (its frame-rate
    // statistics run for the whole process), and its option word, which each graphics start-up takes from
    // the options ("-debug", the "Debug" option, "-audiodebug") and the debug built-ins change.
    DebugOverlayState debugOverlay;
    uint32_t          debugOverlayOptions = 0;
    // The start-up column (the graphics row): the application surface's switches, the view scale, the GUI
    // projection and the recorded screen size (AppSurface_ResetState) and the views' mouse records
    // (ViewMouse_ClearAll); the cameras with the default camera's id, cleared by the subsystems' start-up.
    AppViewState    appView;
    ViewMouseRecord viewMouse[VIEW_MOUSE_RECORDS];
    CCameraManager  cameras;
    // The start-up column (the window row): the window back-end (Window_ResetState).
    WindowBackendState windowBackend;

    // At the program's end the device layer's record may already be gone (it is another library's, and the
    // order of the two ends is not fixed): models and vertex buffers the shut-down has not freed are left to
    // the process with their device buffers, as the device's other objects are, not released into it.
    ~GraphicsState();
};
extern GraphicsState g_Graphics;

// The parts by the names the library's code uses.
inline constexpr GraphicsDevice&        g_GraphicsDevice = g_Graphics.device;
inline constexpr CGPUStateManager&      g_States = g_Graphics.states;
inline constexpr BatchState&            g_Batch = g_Graphics.batch;
inline constexpr VertexBufferList&      g_VertexBuffers = g_Graphics.deviceVertexBuffers;
inline constexpr DeviceTextureSettings& g_TextureSettings = g_Graphics.textureSettings;
inline constexpr Primitive3DState&      g_Primitive3D = g_Graphics.primitive3D;
inline constexpr VertexFormatTable&     g_VertexFormats = g_Graphics.vertexFormats;
inline constexpr ShaderStateData&       g_ShaderState = g_Graphics.shaders;
inline constexpr ApplicationSurface&    g_AppSurface = g_Graphics.appSurface;
inline constexpr DebugOverlayState&     g_DebugOverlay = g_Graphics.debugOverlay;
inline constexpr uint32_t&              g_DebugOverlayOptions = g_Graphics.debugOverlayOptions;
inline constexpr AppViewState&          g_AppView = g_Graphics.appView;
inline constexpr auto&                  g_ViewMouse = g_Graphics.viewMouse;
inline constexpr CCameraManager&        g_CameraManager = g_Graphics.cameras;
inline constexpr WindowBackendState&    g_WindowBackend = g_Graphics.windowBackend;
