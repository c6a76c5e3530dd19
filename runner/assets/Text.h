// Text state and the text operations game code reaches: the current font and alignment, measuring, and
// drawing whole blocks of lines (plain, transformed and in four corner colours). Main thread only.
#pragma once
#include <cstdint>
#include <memory>

class CFontKV;
struct BuiltinImage;

// Deletes a font where its type is whole (Text.cpp), so that the state can hold one as an owner.
struct FontDelete {
    void operator()(CFontKV* font) const;
};

struct TextState {
    int32_t currentFont = -1; // -1: the built-in default font
    int32_t halign = 0;       // 0 left, 1 centre, 2 right
    int32_t valign = 0;       // 0 top, 1 middle, 2 bottom
    std::unique_ptr<CFontKV, FontDelete> defaultFont; // made on first need, let go by Text_Shutdown
    const BuiltinImage* debugImage = nullptr; // the image the default font was made from
};

// The font becomes current when it exists; otherwise the current font is the default font.
void Text_SetFont(int32_t font);
// 1 and 2 as in TextState; any other value is 0.
void Text_SetHAlign(int32_t align);
void Text_SetVAlign(int32_t align);
// Game end: the default font, left and top, and the draw colour opaque black.
void Text_ResetState();
// Shut-down: the text state assigned fresh (the default font let go), then the reset above.
void Text_Shutdown();
// The current font when it exists, else the default font (made when missing).
CFontKV* Text_FontInUse();

// Widest line; a negative wrap width means no wrapping.
int32_t Text_Width(const char* text, int32_t wrapWidth);
// 0 for no lines, else line height + separation x (lines - 1); a negative separation is the line height.
int32_t Text_Height(const char* text, int32_t separation, int32_t wrapWidth);

void Text_Draw(float x, float y, const char* text, int32_t separation, int32_t wrapWidth);
// Angle in degrees.
void Text_DrawTransformed(float x, float y, const char* text, int32_t separation, int32_t wrapWidth, float xscale,
                          float yscale, float angle);
// Colours (script colours): top-left, top-right, bottom-right, bottom-left of every line.
void Text_DrawColour(float x, float y, const char* text, int32_t separation, int32_t wrapWidth, uint32_t c1,
                     uint32_t c2, uint32_t c3, uint32_t c4, float alpha);
void Text_DrawTransformedColour(float x, float y, const char* text, int32_t separation, int32_t wrapWidth, float xscale,
                                float yscale, float angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                                float alpha);
