// Sprite and background drawing built-ins, and the typed entry points compiled code calls without the
// built-in table.
#pragma once
#include <cstdint>

class CInstance;

void SpriteDraw_RegisterBuiltins();

// draw_self: the instance's sprite at its frame, position, scales, angle, blend and alpha; a missing sprite is
// reported.
void Builtin_DrawSelf(CInstance* self);
// The forms compiled code may call directly instead of draw_sprite, draw_sprite_ext and draw_sprite_part
// through the call gate (kept uncalled: this game's kit calls every built-in through the gate): a negative
// subimg is the instance's image_index truncated toward zero; an index that names no sprite draws nothing.
void Builtin_DrawSprite(CInstance* self, int32_t sprite, int32_t subimg, float x, float y);
void Builtin_DrawSpriteExt(CInstance* self, int32_t sprite, int32_t subimg, float x, float y, float xscale, float yscale,
                           float rot, uint32_t colour, float alpha);
void Builtin_DrawSpritePart(CInstance* self, int32_t sprite, int32_t subimg, float left, float top, float w, float h,
                            float x, float y);
