// Drawing by asset index, the form the room draw pass calls: a missing sprite or background draws nothing.
#pragma once
#include <cstdint>

void Sprite_DrawIndexed(int32_t sprite, int32_t image, float x, float y, float xscale, float yscale, float angle,
                        uint32_t colour, float alpha);
void Sprite_DrawSimpleIndexed(int32_t sprite, int32_t image, float x, float y);
void Background_DrawTiledIndexed(int32_t background, float x, float y, float xscale, float yscale, bool tileX, bool tileY,
                                 float left, float top, float width, float height, uint32_t colour, float alpha);
void Background_DrawPartIndexed(int32_t background, float left, float top, float width, float height, float x, float y,
                                float xscale, float yscale, uint32_t colour, float alpha);
