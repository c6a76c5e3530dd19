// The overlay's drawing: the device state around it, rectangles, the timing bars and text in the debug font.
#include "runner/graphics/overlay/DebugOverlay.h"

#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtinimages/BuiltinImageTable.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/view/AppSurface.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Setup and restore pair these with savedStates by index, so both the order and the length of four
// must stay in step with that array.
constexpr int kSavedStates[4] = {GPURS_ZEnable, GPURS_CullMode, GPURS_Lighting, GPURS_FogEnable};
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// 0xAABBGGRR to the device's 0xAARRGGBB.
uint32_t DeviceColour(uint32_t c) { return (c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu); }

// The projection carries the overlay's own pixel offset (in its view): set without the device's half pixel.
void SetProjectionAsIs(const float* matrix)
{
    GraphicsDevice& d = g_GraphicsDevice;
    // The flag is borrowed for one call and put back at its former value, so later projections are
    // set as before.
    bool halfPixel = d.halfPixel;
    d.halfPixel = false;
    GR_D3D_SetTransform(1, matrix);
    d.halfPixel = halfPixel;
}

// The table starts at the space, so 'A' (65) is entry 33. The four bytes are used as left, top,
// width and height in the font image. Null means no font or no such entry, and callers must check
// for it.
const uint8_t* Glyph(unsigned char c)
{
    const BuiltinImage* font = BuiltinImage_Get(BuiltinImage_DebugFont);
    int i = int(c) - 32;
    return font && i >= 0 && i < font->rectangleCount ? font->rectangles[i] : nullptr;
}

// A recorded screen width takes precedence; the back buffer's is used when that is zero or less.
float ScreenWidth()
{
    return float(g_AppView.recordedScreen.width > 0 ? g_AppView.recordedScreen.width : g_GraphicsDevice.backWidth);
}

} // namespace

// Must be paired with DebugOverlay_RestoreState and not nested, because there is one set of saved
// values and a second setup would overwrite it.
void DebugOverlay_SetupState()
{
    DebugOverlayState& o = g_DebugOverlay;
    GraphicsDevice& d = g_GraphicsDevice;
    // Vertices batched earlier must be drawn under the state they were meant for, so the flush
    // comes before any change.
    GraphicsFlush();
    for (int i = 0; i < 4; ++i) o.savedStates[i] = g_States.GetRenderState(kSavedStates[i]);
    GR_D3D_GetTransform(0, o.savedView);
    GR_D3D_GetTransform(1, o.savedProjection);
    // At least 1, since both sizes are divided by below.
    float w = float(d.backWidth > 0 ? d.backWidth : 1), h = float(d.backHeight > 0 ? d.backHeight : 1);
    float view[16], projection[16];
    // Moves pixel (0, 0) from the centre of the view to its corner; a width of 1366 gives -683
    // less 1/1366. The depth of 16000 puts the overlay well between the planes at 1 and 32000.
    Matrix_BuildTranslation(view, float(int(w / -2)) - 1 / w, float(int(h / -2)) + 1 / h, 16000.0f);
    // The negative height turns y downwards, so the overlay can be laid out from the top left.
    Matrix_BuildOrtho(projection, w, -h, 1.0f, 32000.0f);
    GR_D3D_SetTransform(0, view);
    SetProjectionAsIs(projection);
    // With the depth test off, whatever is drawn later covers what came before; the text shadows
    // and nested bars depend on that.
    for (int id : kSavedStates) g_States.SetRenderState(id, 0);
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
    GR_D3D_SetTransform(2, kIdentity);
}

void DebugOverlay_RestoreState()
{
    DebugOverlayState& o = g_DebugOverlay;
    // Draws the overlay's own batched vertices while its matrices and states still apply.
    GraphicsFlush();
    for (int i = 0; i < 4; ++i) g_States.SetRenderState(kSavedStates[i], o.savedStates[i]);
    // Blending isn't among the saved states: it is left on whatever it was before the overlay.
    g_States.SetRenderState(GPURS_AlphaBlendEnable, 1);
    SetProjectionAsIs(o.savedProjection);
    GR_D3D_SetTransform(0, o.savedView);
}

void DebugOverlay_DrawRect(float x, float y, float width, float height, uint32_t colour)
{
    auto* v = static_cast<BatchVertex*>(GR_AllocVerts(PR_TRIANGLESTRIP, nullptr, 24, 4));
    if (!v) return;
    // Swaps red and blue: the "Total" section's 0xFF000080 becomes 0xFF800000.
    uint32_t c = DeviceColour(colour);
    // Strip order is top left, top right, bottom left, bottom right, so the two triangles share a
    // diagonal and fill the rectangle.
    v[0] = {x, y, 0, c, 0, 0};
    v[1] = {x + width, y, 0, c, 0, 0};
    v[2] = {x, y + height, 0, c, 0, 0};
    v[3] = {x + width, y + height, 0, c, 0, 0};
}

// Sections are drawn in the order they began, so a nested section lies over the one around it. At
// the default scale a section of 16667 microseconds covers a quarter of the screen: 320 pixels of
// 1280.
void DebugOverlay_DrawBars()
{
    const DebugOverlayState& o = g_DebugOverlay;
    float s = ScreenWidth();
    if (o.sectionCount > 0) {
        // One allocation serves all the sections, six vertices each. If it fails, the loop doesn't
        // run and the ticks are still tried.
        auto* v = static_cast<BatchVertex*>(GR_AllocVerts(PR_TRIANGLELIST, nullptr, 24, 6 * o.sectionCount));
        for (int32_t i = 0; v && i < o.sectionCount; ++i, v += 6) {
            const DebugOverlaySection& section = o.sections[i];
            // The subtraction is done in 64-bit integers before the conversion, as a float
            // couldn't hold a large clock value to the microsecond.
            float x0 = float(section.start - o.frameStart) / o.scale * s;
            float x1 = float(section.end - o.frameStart) / o.scale * s;
            uint32_t c = DeviceColour(section.colour);
            const float corners[6][2] = {{x0, 10}, {x1, 10}, {x1, 20}, {x1, 20}, {x0, 20}, {x0, 10}};
            for (int k = 0; k < 6; ++k) v[k] = {corners[k][0], corners[k][1], 0.5f, c, 0, 0};
        }
    }
    auto* line = static_cast<BatchVertex*>(GR_AllocVerts(PR_LINELIST, nullptr, 24, 10));
    if (!line) return;
    // Whole-pixel spacing: a width of 1366 gives 341, with ticks at 0, 341, 682, 1023 and 1364.
    // They start two pixels above the bars.
    int q = int(s) / 4;
    for (int i = 0; i < 5; ++i) {
        float x = float(i * q);
        line[2 * i] = {x, 8, 0.4f, 0xFFFFFFFFu, 0, 0};
        line[2 * i + 1] = {x, 20, 0.4f, 0xFFFFFFFFu, 0, 0};
    }
}

// Codes without a glyph (below 32 but the tab, or above 136) are neither drawn nor advance.
float DebugOverlay_DrawText(float x, float y, float xScale, float yScale, uint32_t colour, const char* text,
                            int maxCharacters)
{
    if (!text || maxCharacters <= 0) return 0;
    // The limit counts bytes, and the text needs no terminator within it.
    int length = int(strnlen(text, size_t(maxCharacters)));
    if (length == 0) return 0;
    DeviceTexture* font = Texture_GetDeviceTexture(g_DebugOverlay.fontTexture);
    // Room for a quad per character, the most that can be needed; the surplus is given back at the
    // end.
    auto* v = static_cast<BatchVertex*>(GR_AllocVerts(PR_TRIANGLELIST, font, 24, 6 * length));
    float px = float(int(x)), py = float(int(y));
    uint32_t c = DeviceColour(colour);
    int used = 0;
    for (int i = 0; i < length; ++i) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        if (ch == '\t') {
            // Tab stops are every 64 pixels of the window, not of the text: 70 moves to 128, while
            // 64 stays at 64, so a second tab in a row adds nothing.
            px = float(int((px + 63) / 64) * 64);
            continue;
        }
        const uint8_t* g = Glyph(ch);
        if (!g) continue;
        float w = float(g[2]) * xScale;
        // A space only advances. Without vertices the loop still runs, so the returned advance
        // stays right.
        if (ch != ' ' && v) {
            float x1 = px + w, y1 = py + float(g[3]) * yScale;
            float u0 = float(g[0]) / 256, v0 = float(g[1]) / 128;
            float u1 = float(g[0] + g[2]) / 256, v1 = float(g[1] + g[3]) / 128;
            // Counting written quads, not characters, keeps them packed at the front and leaves
            // the unused vertices together at the end.
            BatchVertex* q = v + 6 * used++;
            q[0] = {px, py, 0.7f, c, u0, v0};
            q[1] = {x1, py, 0.7f, c, u1, v0};
            q[2] = {x1, y1, 0.7f, c, u1, v1};
            q[3] = {x1, y1, 0.7f, c, u1, v1};
            q[4] = {px, y1, 0.7f, c, u0, v1};
            q[5] = {px, py, 0.7f, c, u0, v0};
        }
        px += w;
    }
    if (v && used < length) GR_UnallocVerts(6 * (length - used));
    // Measured from the x passed in, not the truncated start: from 10.7 with 8 pixels of glyphs
    // the result is 7.3, so x plus the advance is the true end.
    return px - x;
}

namespace {

// Formats once, because a va_list can't be walked again, then draws the same buffer up to five
// times. Longer output is cut at 2047 characters.
float DrawFormatted(float x, float y, uint32_t shadow, uint32_t colour, bool shadowed, const char* format, va_list args)
{
    char text[2048];
    vsnprintf(text, sizeof text, format, args);
    if (shadowed) {
        const float offsets[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        // The four diagonal copies go first so that the coloured text ends up on top.
        for (const auto& d : offsets) DebugOverlay_DrawText(x + d[0], y + d[1], 1, 1, shadow, text, int(sizeof text));
    }
    return DebugOverlay_DrawText(x, y, 1, 1, colour, text, int(sizeof text));
}

} // namespace

float DebugOverlay_Printf(float x, float y, uint32_t shadow, uint32_t colour, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    float advance = DrawFormatted(x, y, shadow, colour, true, format, args);
    va_end(args);
    return advance + 2;
}

void DebugOverlay_PrintAt(float x, float y, uint32_t colour, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    DrawFormatted(x, y, 0, colour, false, format, args);
    va_end(args);
}

void DebugOverlay_PrintCentred(float y, float width, uint32_t colour, const char* format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // For a width of 200 and text 51 wide, x is 75. The measured width holds because the text is
    // drawn at scale 1.
    float x = (width + 1 - DebugOverlay_TextWidth(text, int(sizeof text))) / 2;
    DebugOverlay_DrawText(x, y, 1, 1, colour, text, int(sizeof text));
}

// Unscaled sum of glyph widths. A tab has no glyph and adds nothing here, although
// DebugOverlay_DrawText moves to a tab stop for it. Null text measures 0.
float DebugOverlay_TextWidth(const char* text, int maxCharacters)
{
    float width = 0;
    for (int i = 0; text && i < maxCharacters && text[i]; ++i)
        if (const uint8_t* g = Glyph(static_cast<unsigned char>(text[i]))) width += float(g[2]);
    return width;
}
