// The text state, the default font, and block layout: lines aligned and stepped by the separation.
#include "runner/assets/Text.h"

#include "runner/assets/AssetsState.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/assets/Font.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/TextLayout.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/overlay/DebugOverlay.h"

#include <cmath>


namespace {

// Built from the debug image's glyph rectangles. Without a usable image an empty font is still
// installed, so Text_FontInUse has something to return and does not try again on the next call.
void MakeDefaultFont()
{
    TextState& t = g_Assets.text;
    t.debugImage = BuiltinImage_Get(BuiltinImage_DebugFont);
    const BuiltinImage* image = t.debugImage;
    // The font covers codes 32 to 136, which takes 136 - 32 + 1 = 105 rectangles.
    if (!image || !image->rectangles || image->rectangleCount < 105) {
        t.defaultFont.reset(new CFontKV()); // no image: a font without glyphs
        return;
    }
    int32_t texture = Texture_Create(256, 128, image->png, image->pngSize);
    t.defaultFont.reset(new CFontKV(image->rectangles, 32, 136, texture));
}

// One layout at a time (main thread): its buffers are kept between calls.
TStringList g_Lines; // kept: held only while a text is drawn or measured

// The lines member refers to the shared g_Lines, so a second layout overwrites the lines of the
// first and only one Block can be in use at a time. The font and separation hold nothing usable
// until Lay has run.
struct Block {
    CFontKV* font;
    TStringList& lines = g_Lines;
    int32_t separation;
};

void Lay(Block* b, const char* text, int32_t separation, int32_t wrapWidth)
{
    b->font = Text_FontInUse();
    Text_BreakLines(b->font, text, wrapWidth, &b->lines);
    // Only a negative value asks for the line height; 0 is kept and puts the lines on top of one
    // another.
    b->separation = separation < 0 ? b->font->LineHeight() : separation;
}

// The start of a line for the horizontal alignment (the width halved toward zero); left alignment does not
// measure the line.
float AlignedX(float x, CFontKV* font, const uint16_t* line)
{
    if (g_Assets.text.halign == 1) return x - float(font->TextWidth(line) / 2);
    if (g_Assets.text.halign == 2) return x - float(font->TextWidth(line));
    return x;
}

// Counts a full separation for the last line too, unlike Text_Height: 3 lines at separation 20
// make 60, so middle alignment moves the block up by 30.
float BlockTop(float y, const Block& b)
{
    int32_t height = b.separation * b.lines.Count();
    if (g_Assets.text.valign == 1) return y - float(height / 2);
    if (g_Assets.text.valign == 2) return y - float(height);
    return y;
}

// Calls draw(line, x, y) for each non-empty line of a rotated block.
template <typename F>
void EachTransformedLine(Block& b, float x, float y, float xscale, float yscale, float radians, F draw)
{
    float c = std::cos(radians), s = std::sin(radians);
    // The step to the next line, turned with the text. With y growing downward and yscale 1, it is
    // (0, separation) at 0 degrees and (separation, 0) at 90.
    float stepX = s * yscale * float(b.separation), stepY = c * yscale * float(b.separation);
    int32_t n = b.lines.Count();
    float lines = g_Assets.text.valign == 1 ? float(n) * 0.5f : g_Assets.text.valign == 2 ? float(n) : 0.0f;
    // Moves back along that same step, so the block is aligned in its own rotated frame.
    x -= stepX * lines;
    y -= stepY * lines;
    for (int32_t i = 0; i < n; ++i) {
        const uint16_t* line = b.lines.Line(i);
        if (*line) {
            float width = float(b.font->TextWidth(line)) * xscale;
            float shift = g_Assets.text.halign == 1 ? -(width * 0.5f) : g_Assets.text.halign == 2 ? -width : 0.0f;
            // The shift runs along the line's direction (c, -s). The width is already scaled by
            // xscale, as the drawn line is, so alignment holds at other scales.
            draw(line, x + shift * c, y - shift * s);
        }
        // Stepped outside the test, so an empty line still takes its height.
        x += stepX;
        y += stepY;
    }
}

constexpr float kDegrees = float(M_PI / 180.0);

} // namespace

void Text_SetFont(int32_t font)
{
    if (Font_Exists(font)) {
        g_Assets.text.currentFont = font;
        return;
    }
    if (!g_Assets.text.defaultFont) MakeDefaultFont();
    g_Assets.text.currentFont = -1;
}

void Text_SetHAlign(int32_t align) { g_Assets.text.halign = align == 1 || align == 2 ? align : 0; }
void Text_SetVAlign(int32_t align) { g_Assets.text.valign = align == 1 || align == 2 ? align : 0; }

// Leaves the default font loaded; only the settings change.
void Text_ResetState()
{
    g_Assets.text.currentFont = -1;
    g_Assets.text.halign = g_Assets.text.valign = 0;
    GR_SetColour(0);
    GR_SetAlpha(1.0f);
}

void FontDelete::operator()(CFontKV* font) const { delete font; }

void Text_Shutdown()
{
    // This assignment deletes the old default font, through FontDelete.
    g_Assets.text = TextState{};
    Text_ResetState();
}

// Looks currentFont up on each call and leaves it as it is, so a font deleted after Text_SetFont
// gives way to the default one.
CFontKV* Text_FontInUse()
{
    if (CFontKV* font = Font_Get(g_Assets.text.currentFont)) return font;
    if (!g_Assets.text.defaultFont) MakeDefaultFont();
    return g_Assets.text.defaultFont.get();
}

// Breaks the text into g_Lines, so the result of an earlier layout is lost. Gives 0 when there are
// no lines.
int32_t Text_Width(const char* text, int32_t wrapWidth)
{
    CFontKV* font = Text_FontInUse();
    TStringList& lines = g_Lines;
    Text_BreakLines(font, text, wrapWidth, &lines);
    int32_t widest = 0;
    for (int32_t i = 0; i < lines.Count(); ++i) widest = std::max(widest, font->TextWidth(lines.Line(i)));
    return widest;
}

// The last line counts its line height, not the separation: 3 lines with line height 16 and
// separation 20 give 16 + 20 * 2 = 56.
int32_t Text_Height(const char* text, int32_t separation, int32_t wrapWidth)
{
    Block b;
    Lay(&b, text, separation, wrapWidth);
    int32_t n = b.lines.Count();
    return n == 0 ? 0 : b.font->LineHeight() + b.separation * (n - 1);
}

void Text_Draw(float x, float y, const char* text, int32_t separation, int32_t wrapWidth)
{
    DebugOverlayScope section(0x00FFFF00u, "Text");
    Block b;
    Lay(&b, text, separation, wrapWidth);
    y = BlockTop(y, b);
    for (int32_t i = 0; i < b.lines.Count(); ++i, y += float(b.separation)) {
        const uint16_t* line = b.lines.Line(i);
        if (*line) b.font->Draw(AlignedX(x, b.font, line), y, line);
    }
}

void Text_DrawTransformed(float x, float y, const char* text, int32_t separation, int32_t wrapWidth, float xscale,
                          float yscale, float angle)
{
    DebugOverlayScope section(0x00FFFF00u, "Text");
    Block b;
    Lay(&b, text, separation, wrapWidth);
    // One conversion serves both the placing of the lines and the drawing of their glyphs, which
    // must turn by the same angle.
    float radians = angle * kDegrees;
    EachTransformedLine(b, x, y, xscale, yscale, radians, [&](const uint16_t* line, float lx, float ly) {
        b.font->DrawTransformed(lx, ly, line, xscale, yscale, radians);
    });
}

void Text_DrawColour(float x, float y, const char* text, int32_t separation, int32_t wrapWidth, uint32_t c1,
                     uint32_t c2, uint32_t c3, uint32_t c4, float alpha)
{
    Block b;
    Lay(&b, text, separation, wrapWidth);
    y = BlockTop(y, b);
    for (int32_t i = 0; i < b.lines.Count(); ++i, y += float(b.separation)) {
        const uint16_t* line = b.lines.Line(i);
        if (*line) b.font->DrawColour(AlignedX(x, b.font, line), y, line, c1, c2, c3, c4, alpha);
    }
}

void Text_DrawTransformedColour(float x, float y, const char* text, int32_t separation, int32_t wrapWidth, float xscale,
                                float yscale, float angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                                float alpha)
{
    Block b;
    Lay(&b, text, separation, wrapWidth);
    float radians = angle * kDegrees;
    // The callback runs while b.lines is being walked, so it must not lay out another text.
    EachTransformedLine(b, x, y, xscale, yscale, radians, [&](const uint16_t* line, float lx, float ly) {
        b.font->DrawTransformedColour(lx, ly, line, xscale, yscale, radians, c1, c2, c3, c4, alpha);
    });
}
