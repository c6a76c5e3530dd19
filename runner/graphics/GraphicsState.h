// The graphics library's drawing settings, matrix stack and frustum that a game sets, and its once-told note,
// assigned fresh by its reset.
//
// Graphics_Reset empties the texture-page entries of the last file, then assigns `g_Graphics` fresh.
#pragma once
#include "runner/graphics/transform/ViewTransform.h"

// The library's other state stays beside the code that keeps it (tools/globals/list_globals.py lists it).
// The device, the surfaces, the views and cameras, the batches and the shaders are made by the graphics
// start-up of each pass and put back by its shut-down step. Kept by the process: the window back-end, the
// light set, the PNG reader's buffers and the debug overlay's option word.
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
