// Colour, alpha, blend and draw-state built-ins, and the settings they keep for other drawing code.
#pragma once

struct VectorSpriteAA {
    bool  enabled = false;  // draw_enable_swf_aa
    float level = 1.0f;     // draw_set_swf_aa_level, 0..1
};
extern VectorSpriteAA g_VectorSpriteAA;

// What these built-ins reach outside the graphics library; null hooks do nothing.
struct DrawStateHooks {
    void (*setDrawEvents)(bool on) = nullptr;  // draw_enable_drawevent
};
extern DrawStateHooks g_DrawStateHooks;

void DrawState_RegisterBuiltins();
