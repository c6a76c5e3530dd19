// Text built-ins: the current font and alignment, measuring, and the draw_text family; and the typed entry
// point compiled code calls for draw_set_font.
#pragma once
#include <cstdint>

// Registers them (with the sprite and background drawing built-ins).
void Text_RegisterBuiltins();

void Builtin_DrawSetFont(int32_t font);
