// Sprite drawing: frame choice, culling against the view's cull rectangle, and the hand-over of a bitmap
// frame to the textured-quad primitives (through its page entry, or its own texture). Angles in degrees.
#pragma once
#include <cstdint>

class CSprite;

void SpriteDraw(CSprite* sprite, int32_t frame, float x, float y, float xscale, float yscale, float angle, uint32_t colour,
                float alpha);
void SpriteDrawSimple(CSprite* sprite, int32_t frame, float x, float y);
void Sprite_DrawStretched(CSprite* sprite, int32_t frame, float x, float y, float width, float height, uint32_t colour,
                          float alpha);
void Sprite_DrawPart(CSprite* sprite, int32_t frame, float left, float top, float width, float height, float x, float y,
                     float xscale, float yscale, uint32_t colour, float alpha);
// Colours: top-left, top-right, bottom-right, bottom-left.
void Sprite_DrawGeneral(CSprite* sprite, int32_t frame, float left, float top, float width, float height, float x, float y,
                        float xscale, float yscale, float angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                        float alpha);
// Corners: top-left, top-right, bottom-right, bottom-left.
void Sprite_DrawPos(CSprite* sprite, int32_t frame, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                    float y4, uint32_t colour, float alpha);
void Sprite_DrawTiled(CSprite* sprite, int32_t frame, float x, float y, float xscale, float yscale, bool tileX, bool tileY,
                      float areaLeft, float areaTop, float areaWidth, float areaHeight, uint32_t colour, float alpha);

// Whether a sprite of this radius at x, y (scaled by e) lies within the cull rectangle; the view's rule.
bool Sprite_InCullRect(float x, float y, float extent);
