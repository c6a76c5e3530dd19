// Texture built-ins: the textures and page coordinates behind sprites and backgrounds, texture queries, and
// filtering, addressing, blending and the global texture scale.
#pragma once
#include <cstdint>

void Texture_RegisterBuiltins();
// The 8 (or 4) UV values of a texture value: a page-entry handle gives its rectangle on the page; -1 and
// texture ids give 0, 0, 1, 1 (and 0, 0, 1, 1).
void Texture_UVs(int64_t texture, double out[8]);
