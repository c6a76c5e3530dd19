// Colour, alpha, blend and draw-state built-ins, and the settings they keep for other drawing code.
#pragma once
#include "runner/graphics/GraphicsState.h"

#include <cstdint>

void DrawState_RegisterBuiltins();

// What make_colour_rgb and draw_set_blend_mode do, for compiled code to call without the call gate.
int32_t Builtin_MakeColourRgb(int32_t r, int32_t g, int32_t b);
void Builtin_DrawSetBlendMode(int32_t mode);
