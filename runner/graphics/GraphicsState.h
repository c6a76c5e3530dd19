// The graphics library's settings that a game sets and its once-told note, assigned fresh by its reset.
//
// They are the drawing and view states, the state cache's flags, the texture global scale, the lights, the
// matrix stack and the frustum.
//
// Graphics_Reset empties the texture-page entries of the last file, then assigns `g_Graphics` fresh (it keeps
// the view's data-format flag, which the graphics start-up takes from each file).
#pragma once
#include <cstdint>

enum : int { GR_WorldStackSize = 51 };

// The library's other states stay beside the code that keeps them, most gathered into one struct per area
// (tools/filestate/filestate.py lists them), here by what puts each back:
// - Graphics_Reset too: the vertex-buffer method (`g_Batch.method`), a 2D primitive left half built (drawing,
//   with the drawing state at the game's end, GR_ResetDrawState) and a 3D one (`g_Primitive3D`, assigned
//   fresh; its recorder is set only while a model draws), the texture pages (TexturePage_Reset), the next
//   surface id (Surface_ResetIds);
// - this pass's options and file: the other texture settings (`g_TextureSettings`);
// - the start-up column (the graphics row): the application surface's switches, the view scale, the GUI
//   projection and the recorded screen size (`g_AppView`, AppSurface_ResetState) and the views' mouse records
//   (`g_ViewMouse`, ViewMouse_ClearAll); the subsystems' start-up: the cameras with the default camera's id
//   (`g_CameraManager`, cleared);
// - made by the graphics start-up and put back by its shut-down step: the device (`g_GraphicsDevice`), the
//   state cache (`g_States`, also reset at the game's end, with its flags but the 3D mode), the rest of the
//   batch (`g_Batch`), the device's vertex buffers (`g_VertexBuffers`, each leaving as it is destroyed), the
//   device textures and the texture table, the surfaces with their targets and the application surface
//   (`g_AppSurface`), the render targets, the debug overlay's open sections and font (`g_DebugOverlay`; its
//   frame-rate statistics are the process's), the models and vertex buffers, the vertex formats with the
//   format being built (`g_VertexFormats`, assigned fresh);
// - the load reset: the shaders with the shader state (`g_ShaderState`, Shader_FreeAll, assigned fresh);
// - the start-up column (the window row): the window back-end (`g_WindowBackend`, Window_ResetState);
// - the up-call table `g_GraphicsHooks` (filled by the wiring step) and the constant render-state table;
// - kept by the process: the batch's frame counter (`g_VertexBuffers.frame`, which font glyph slots compare
//   with), the PNG reader's buffers, the built-in image table and the debug overlay's option word (taken from
//   the options at each graphics start-up).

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
    // The newer data format: depth values are kept in 2D and views draw through cameras.
    bool  newerFormat = false;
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

struct GraphicsState {
    DrawState draw;
    // The view state; the graphics start-up takes its data-format flag from each file, and the reset keeps it.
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
    // The matrix_stack_ built-ins' stack, an identity matrix at its empty top (its registration empties it
    // too), and the planes frustum_update took from the view and projection, which frustum_test_sphere reads.
    float matrixStack[GR_WorldStackSize][16] = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    int matrixTop = 0;
    float frustum[6][4] = {};
    bool operator==(const GraphicsState&) const = default;
};
extern GraphicsState g_Graphics;
