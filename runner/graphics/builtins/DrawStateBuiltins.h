// Colour, alpha, blend and draw-state built-ins, and the settings they keep for other drawing code.
#pragma once

struct VectorSpriteAA {
    bool  enabled = false;  // draw_enable_swf_aa
    float level = 1.0f;     // draw_set_swf_aa_level, 0..1
};
extern VectorSpriteAA g_VectorSpriteAA;

void DrawState_RegisterBuiltins();
