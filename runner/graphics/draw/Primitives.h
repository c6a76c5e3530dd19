// 2D drawing primitives and the draw state: the draw colour and alpha, clearing, points, lines, wide lines,
// triangles, rectangles, circles and ellipses by a tessellation of adjustable precision, rounded rectangles,
// arrows, buttons, health bars and user primitives collected vertex by vertex. Colours are script colours
// 0x00BBGGRR unless named argb.
#pragma once
#include "runner/graphics/GraphicsState.h"

#include <cstdint>

#include "runner/graphics/draw/UserPrimitive.h"

// Back to the start-up state (colour opaque black, precision 24).
void     GR_ResetDrawState();
void     GR_InitCirclePrecision();
void     GR_SetColour(uint32_t colour);
void     GR_SetAlpha(float alpha);
// Script colour with the alpha byte in bits 24..31.
uint32_t GR_GetColour();
float    GR_GetAlpha();
void     GR_DrawClear(uint32_t colour);
void     GR_DrawClearAlpha(uint32_t colour, float alpha);
void     GR_DrawPoint(float x, float y);
void     GR_DrawPointColour(float x, float y, uint32_t colour);
void     GR_DrawLine(float x1, float y1, float x2, float y2);
void     GR_DrawLineColour(float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2);
void     GR_DrawLineWidth(float x1, float y1, float x2, float y2, float width);
void     GR_DrawLineWidthColour(float x1, float y1, float x2, float y2, float width, uint32_t c1, uint32_t c2);
void     GR_DrawTriangle(float x1, float y1, float x2, float y2, float x3, float y3, bool outline);
void     GR_DrawTriangleColour(float x1, float y1, float x2, float y2, float x3, float y3, uint32_t c1, uint32_t c2,
                               uint32_t c3, bool outline);
void     GR_DrawRectangle(float x1, float y1, float x2, float y2, bool outline);
void     GR_DrawRectangleColour(float x1, float y1, float x2, float y2, uint32_t c1, uint32_t c2, uint32_t c3,
                                uint32_t c4, bool outline);
void     GR_SetCirclePrecision(int precision);
void     GR_DrawCircle(float x, float y, float radius, bool outline);
void     GR_DrawCircleColour(float x, float y, float radius, uint32_t centre, uint32_t edge, bool outline);
void     GR_DrawEllipse(float x1, float y1, float x2, float y2, bool outline);
void     GR_DrawEllipseColour(float x1, float y1, float x2, float y2, uint32_t centre, uint32_t edge, bool outline);
void     GR_DrawRoundRect(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight, bool outline);
void     GR_DrawRoundRectColour(float x1, float y1, float x2, float y2, float cornerWidth, float cornerHeight,
                                uint32_t centre, uint32_t edge, bool outline);
void     GR_DrawArrow(float x1, float y1, float x2, float y2, float headSize);
void     GR_DrawButton(float x1, float y1, float x2, float y2, bool up);
void     GR_DrawHealthbar(float x1, float y1, float x2, float y2, float amount, uint32_t back, uint32_t minColour,
                          uint32_t midColour, uint32_t maxColour, int direction, bool showBack, bool showBorder);
// texture: -1 untextured, a texture id, or a texture-page entry handle; any other value is the fatal
// "Illegal texture supplied.".
void     GR_PrimitiveBegin(int type, int64_t texture);
void     GR_PrimitiveVertex(float x, float y);
void     GR_PrimitiveVertexColour(float x, float y, uint32_t colour, float alpha);
void     GR_PrimitiveVertexTexture(float x, float y, float u, float v);
void     GR_PrimitiveVertexTextureColour(float x, float y, float u, float v, uint32_t colour, float alpha);
void     GR_PrimitiveEnd();
