// The graphics library's drawing settings, matrix stack and frustum that a game sets, and its once-told note,
// assigned fresh by its reset.
//
// Graphics_Reset empties the texture-page entries of the last file, then assigns `g_Graphics` fresh.
#pragma once
#include "runner/graphics/transform/ViewTransform.h"

// The library's other state stays beside the code that keeps it (tools/globals/list_globals.py lists it):
// - put back by Graphics_Reset too: the texture global scale (`g_TextureSettings.globalScale`), the drawing
//   colour, alpha and circle precision (`g_Draw`, GR_ResetDrawState, also at the game's end), the view state
//   (`g_View`, GR_ResetViewState; its data-format flag is taken from each file at start-up), the
//   vertex-buffer method (`g_Batch.method`) and the state cache's flags with the 3D mode (`g_StateFlags`);
// - taken from this pass's options and file: the other texture settings (`g_TextureSettings`);
// - made by the graphics start-up of each pass and put back by its shut-down step: the device
//   (`g_GraphicsDevice`), the state cache (`g_States`, also reset at the game's end, with its flags but the
//   3D mode), the rest of the batch and the device's vertex buffers (`g_Batch`, `g_BatchFrame`, their list
//   and counts), the device textures and the texture table, the surfaces, the application surface and the
//   render targets, the cameras (`g_CameraManager`, `g_DefaultCamera`), the views' mouse records, the
//   application surface's switches with the view scale, the GUI size and the recorded screen size
//   (AppSurface_ResetState), the debug overlay's open sections and font (its frame-rate statistics are the
//   process's), the models and vertex buffers, the vertex formats and the format being built
//   (`g_VertexFormatBuilder`);
// - emptied by the load reset: the shaders and the shader state (Shader_FreeAll);
// - put back by the start-up column: the window back-end (`g_WindowBackend`, Window_ResetState);
// - held only while a call runs: a 2D or 3D primitive being built (`g_Primitive3D`, and its recorder while
//   a model draws);
// - the up-call table `g_GraphicsHooks` (filled by the wiring step) and the constant render-state table;
// - kept by the process: the light set, the PNG reader's buffers, the built-in image table and the debug
//   overlay's option word.
struct VectorSpriteAA {
    bool  enabled = false;  // draw_enable_swf_aa
    float level = 1.0f;     // draw_set_swf_aa_level, 0..1
    bool operator==(const VectorSpriteAA&) const = default;
};

struct GraphicsState {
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
