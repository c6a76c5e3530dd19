// Surface built-ins: the table, targets, drawing, pixels, copies and the PNG savers.
#include "runner/graphics/builtins/SurfaceBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/display/PixelTransfer.h"
#include "runner/graphics/draw/PngWriter.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/AppSurface.h"

#include <algorithm>
#include <vector>

namespace {

// Lets scripts create, resize, target, draw, read, copy and save surfaces. Scripts hold integer
// ids, and each handler looks its surface up anew, so no pointer outlives a call. The drawing,
// pixel and surface-saving handlers go through Named, which reports a bad id and returns null, and
// they then skip their work. Pixels read from the device carry red above blue, the reverse of
// script colours and of the PNG writer's byte order, so they are swapped on the way out.
// Surface_RegisterBuiltins publishes the table.
int I(const ScriptValue* args, int i) { return Arg_GetInt32(args, i); }
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }
uint32_t C(const ScriptValue* args, int i) { return uint32_t(Arg_GetInt32(args, i)); }
void Real(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// The surface named by argument i, or null after the missing-surface report.
Surface* Named(const ScriptValue* args, int i)
{
    Surface* s = Surface_Find(I(args, i));
    if (!s) Error_ReportRuntime("Trying to use non-existing surface.", false);
    return s;
}

// Accepts null, so the result of Surface_Find can be passed straight in, as the resize handler
// does.
DeviceTexture* TextureOf(const Surface* s) { return s ? Texture_GetDeviceTexture(s->textureId) : nullptr; }

// A surface entry can exist without a device texture behind it. The script gets the id only when
// both are there; otherwise the entry is freed and the script sees -1.
int CreateChecked(int id)
{
    Surface* s = Surface_Find(id);
    if (s && TextureOf(s)) return id;
    Surface_Free(id, true);  // the id is not handed out again: the counter has moved past it
    return -1;
}

GFX_BUILTIN(F_SurfaceCreate) { Real(result, CreateChecked(Surface_Create(I(args, 0), I(args, 1), -1))); }
GFX_BUILTIN(F_SurfaceCreateSpecial) { Real(result, CreateChecked(Surface_CreateSpecial(I(args, 0), I(args, 1), -1, I(args, 2)))); }

GFX_BUILTIN(F_SurfaceCreateExt)
{
    // The built-in stays registered so that a script calling it gets this report and -1, the same
    // value as a failed creation.
    Error_ReportRuntime("surface_create_ext() not supported", false);
    Real(result, -1);
}

GFX_BUILTIN(F_SurfaceResize)
{
    int id = I(args, 0), w = I(args, 1), h = I(args, 2);
    // The size is checked before the id, so the limits hold for the application surface too. 8192
    // is still accepted, 8193 is reported.
    if (w < 0 || h <= 0 || w > 8192 || h > 8192) {
        Error_ReportRuntime("Invalid surface dimensions", false);
        return;
    }
    // The application surface is not resized on the spot: the request is handed over and answered
    // with 1 at once.
    if (id == g_AppSurface.id) {
        AppSurface_RequestResize(w, h);
        Real(result, 1);
        return;
    }
    if (!Surface_Exists(id)) {
        Error_ReportRuntime("Surface does not exist", false);
        return;
    }
    // The order matters: the texture is looked up after the resize, because it is the newly made
    // one that has to exist.
    if (Surface_Resize(id, w, h) && TextureOf(Surface_Find(id))) {
        Real(result, 1);
        return;
    }
    Surface_Free(id, true);  // the texture could not be made again: the surface is gone
}

GFX_BUILTIN(F_SurfaceExists) { Real(result, Surface_Exists(I(args, 0)) ? 1 : 0); }
GFX_BUILTIN(F_SurfaceFree) { Surface_Free(I(args, 0), false); }
GFX_BUILTIN(F_SurfaceGetWidth) { Real(result, Surface_GetWidth(I(args, 0))); }
GFX_BUILTIN(F_SurfaceGetHeight) { Real(result, Surface_GetHeight(I(args, 0))); }

GFX_BUILTIN(F_SurfaceGetTexture)
{
    // A texture id carried as a pointer value (the texture built-ins take either).
    Value_Free(&result);
    // These fields are overwritten directly, which is why the old value was released first. The
    // pointer is only a carrier for the id and must not be dereferenced.
    result.ptr = reinterpret_cast<void*>(intptr_t(Surface_GetTexture(I(args, 0))));
    result.flags = 0;
    result.kind = VALUE_PTR;
}

GFX_BUILTIN(F_SurfaceSetTarget) { Real(result, Builtin_SurfaceSetTarget(I(args, 0)) ? 1 : 0); }

GFX_BUILTIN(F_SurfaceSetTargetExt)
{
    int slot = I(args, 0);
    // The slot is tested first, so a slot of -1 or 4 gives 0 without Surface_SetTarget being
    // called.
    Real(result, slot >= 0 && slot <= 3 && Surface_SetTarget(slot, I(args, 1)) ? 1 : 0);
}

GFX_BUILTIN(F_SurfaceResetTarget) { Real(result, Surface_ResetTarget() ? 1 : 0); }

GFX_BUILTIN(F_DrawSurface)
{
    if (Surface* s = Named(args, 0)) Surface_Draw(s->id, F(args, 1), F(args, 2));
}

GFX_BUILTIN(F_DrawSurfaceExt)
{
    if (Surface* s = Named(args, 0))
        Surface_DrawExt(s->id, F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), C(args, 6), F(args, 7));
}

GFX_BUILTIN(F_DrawSurfaceStretched)
{
    // The short forms take no colour or alpha: they pass white and the current draw alpha, while
    // the _ext forms read both from the script.
    if (Surface* s = Named(args, 0))
        Surface_DrawStretched(s->id, F(args, 1), F(args, 2), F(args, 3), F(args, 4), 0xFFFFFF, GR_GetAlpha());
}

GFX_BUILTIN(F_DrawSurfaceStretchedExt)
{
    if (Surface* s = Named(args, 0))
        Surface_DrawStretched(s->id, F(args, 1), F(args, 2), F(args, 3), F(args, 4), C(args, 5), F(args, 6));
}

GFX_BUILTIN(F_DrawSurfacePart)
{
    // The two 1s are the scales, which only the _ext form takes from the script.
    if (Surface* s = Named(args, 0))
        Surface_DrawPart(s->id, F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), 1, 1, 0xFFFFFF,
                         GR_GetAlpha());
}

GFX_BUILTIN(F_DrawSurfacePartExt)
{
    if (Surface* s = Named(args, 0))
        Surface_DrawPart(s->id, F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
                         F(args, 8), C(args, 9), F(args, 10));
}

GFX_BUILTIN(F_DrawSurfaceGeneral)
{
    // Four separate colours sit at indices 10 to 13, followed by one alpha for the whole quad at
    // 14.
    if (Surface* s = Named(args, 0))
        Surface_DrawGeneral(s->id, F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
                            F(args, 8), F(args, 9), C(args, 10), C(args, 11), C(args, 12), C(args, 13), F(args, 14));
}

// Passes the current view rectangle as the area to fill, read at the time of the call. A view from
// 320 to 960 gives a left of 320 and a width of 640.
void DrawTiled(Surface* s, float x, float y, float xScale, float yScale, uint32_t colour, float alpha)
{
    const ViewState& v = g_Graphics.view;
    Surface_DrawTiled(s->id, x, y, xScale, yScale, true, true, float(v.viewLeft), float(v.viewTop),
                      float(v.viewRight - v.viewLeft), float(v.viewBottom - v.viewTop), colour, alpha);
}

GFX_BUILTIN(F_DrawSurfaceTiled)
{
    if (Surface* s = Named(args, 0)) DrawTiled(s, F(args, 1), F(args, 2), 1, 1, 0xFFFFFF, GR_GetAlpha());
}

GFX_BUILTIN(F_DrawSurfaceTiledExt)
{
    if (Surface* s = Named(args, 0)) DrawTiled(s, F(args, 1), F(args, 2), F(args, 3), F(args, 4), C(args, 5), F(args, 6));
}

// The pixel as alpha over the script colour; 0 outside the texture.
double SurfacePixel(Surface* s, int x, int y)
{
    // Negative coordinates are pulled to the edge, so (-5, 3) reads the pixel at (0, 3); only
    // coordinates past the right or bottom edge give 0.
    x = std::max(x, 0);
    y = std::max(y, 0);
    DeviceTexture* texture = TextureOf(s);
    std::vector<uint32_t> pixel;
    // The read comes last in the chain, so it runs only with a texture and a position inside it.
    // If it fails, the function leaves before pixel[0] is touched.
    if (!texture || x >= s->width || y >= s->height || !GR_D3D_ReadTextureRect(texture, x, y, 1, 1, &pixel)) return 0;
    uint32_t argb = pixel[0];
    // Alpha and green stay in place while red and blue trade places: half-transparent red,
    // 0x80FF0000, becomes 0x800000FF, returned as 2147483903. A double holds every 32-bit value
    // exactly.
    return double((argb & 0xFF00FF00u) | ((argb & 0xFF) << 16) | ((argb >> 16) & 0xFF));
}

GFX_BUILTIN(F_SurfaceGetPixelExt)
{
    if (Surface* s = Named(args, 0)) Real(result, SurfacePixel(s, I(args, 1), I(args, 2)));
}

GFX_BUILTIN(F_SurfaceGetPixel)
{
    Surface* s = Named(args, 0);
    // The mask drops the alpha byte, so 0x800000FF comes back as 255. A missing surface gives 0
    // here, whereas the _ext form leaves result untouched.
    Real(result, s ? double(uint32_t(SurfacePixel(s, I(args, 1), I(args, 2))) & 0xFFFFFF) : 0);
}

// Serves both copy built-ins. Both surfaces are looked up before anything is copied, and one
// missing surface is enough to stop with a report.
void Copy(const ScriptValue* args, bool part)
{
    Surface* dest = Surface_Find(I(args, 0));
    Surface* src = Surface_Find(I(args, 3));
    if (!dest || !src) {
        Error_ReportRuntime("Trying to use non-existing surface.", false);
        return;
    }
    // Indices 4 to 7 are read only for the part form; surface_copy has just four arguments and
    // takes the whole source from (0, 0).
    int sx = part ? I(args, 4) : 0, sy = part ? I(args, 5) : 0;
    int w = part ? I(args, 6) : src->width, h = part ? I(args, 7) : src->height;
    GR_D3D_CopyTextureRect(TextureOf(dest), I(args, 1), I(args, 2), TextureOf(src), sx, sy, w, h);
}

GFX_BUILTIN(F_SurfaceCopy) { Copy(args, false); }
GFX_BUILTIN(F_SurfaceCopyPart) { Copy(args, true); }

void SaveSurface(Surface* s, const char* name, int x, int y, int w, int h)
{
    x = std::max(x, 0);
    y = std::max(y, 0);
    // The rectangle is cut at the surface's edge: on a surface 64 wide, x = 60 and w = 10 leave 4
    // columns. With x = 70 the width becomes -6 and nothing is written.
    w = std::min(w, s->width - x);
    h = std::min(h, s->height - y);
    std::vector<uint32_t> pixels;
    if (!name || w <= 0 || h <= 0 || !GR_D3D_ReadTextureRect(TextureOf(s), x, y, w, h, &pixels)) return;
    // The writer gets raw bytes. 0xFF112233 turns into 0xFF332211, which lies in little-endian
    // memory as 11 22 33 FF: red, green, blue, alpha. Alpha is kept, so transparent parts stay
    // transparent in the file.
    Pixels_SwapRedBlue(pixels.data(), pixels.size());
    write_png_file(name, reinterpret_cast<const uint8_t*>(pixels.data()), w, h);
}

GFX_BUILTIN(F_SurfaceSave)
{
    if (Surface* s = Named(args, 0)) SaveSurface(s, Arg_GetString(args, 1), 0, 0, s->width, s->height);
}

GFX_BUILTIN(F_SurfaceSavePart)
{
    if (Surface* s = Named(args, 0)) SaveSurface(s, Arg_GetString(args, 1), I(args, 2), I(args, 3), I(args, 4), I(args, 5));
}

void SaveScreen(const char* name, int x, int y, int w, int h)
{
    const GraphicsDevice& d = g_GraphicsDevice;
    // The part left of the screen is taken off the width: x = -10 with w = 100 becomes x = 0 with
    // w = 90. The width has to be adjusted before x is reset.
    if (x < 0) w += x, x = 0;
    if (y < 0) h += y, y = 0;
    w = std::min(w, d.clientWidth - x);
    h = std::min(h, d.clientHeight - y);
    if (!name || w <= 0 || h <= 0) return;
    // The reader is told the size of what is being drawn to: the surface in target slot 0 if there
    // is one, otherwise the back buffer.
    int targetW = d.backWidth, targetH = d.backHeight;
    if (Surface* target = Surface_Find(Surface_GetTarget(0))) targetW = target->width, targetH = target->height;
    std::vector<uint32_t> pixels;
    // Width and height go in by pointer, so the file must be written with the values they hold
    // after this call.
    if (!GR_D3D_ReadScreenRect(targetW, targetH, x, y, &w, &h, &pixels)) return;
    Pixels_SwapRedBlue(pixels.data(), pixels.size());
    // Unlike a saved surface, a screenshot gets full alpha, so whatever alpha drawing left behind
    // does not show in the PNG.
    Pixels_SetOpaque(pixels.data(), pixels.size());
    write_png_file(name, reinterpret_cast<const uint8_t*>(pixels.data()), w, h);
}

GFX_BUILTIN(F_ScreenSave)
{
    SaveScreen(Arg_GetString(args, 0), 0, 0, g_GraphicsDevice.clientWidth, g_GraphicsDevice.clientHeight);
}

GFX_BUILTIN(F_ScreenSavePart) { SaveScreen(Arg_GetString(args, 0), I(args, 1), I(args, 2), I(args, 3), I(args, 4)); }

// Each count must cover the highest index the handler reads: F_DrawSurfaceGeneral reads args[14],
// so its row says 15.
const BuiltinRegistration kSurfaceBuiltins[] = {
    {"surface_create", F_SurfaceCreate, 2, 0},
    {"surface_create_special", F_SurfaceCreateSpecial, 3, 0},
    {"surface_create_ext", F_SurfaceCreateExt, 3, 0},
    {"surface_resize", F_SurfaceResize, 3, 0},
    {"surface_exists", F_SurfaceExists, 1, 0},
    {"surface_free", F_SurfaceFree, 1, 0},
    {"surface_get_width", F_SurfaceGetWidth, 1, 0},
    {"surface_get_height", F_SurfaceGetHeight, 1, 0},
    {"surface_get_texture", F_SurfaceGetTexture, 1, 0},
    {"surface_set_target", F_SurfaceSetTarget, 1, 0},
    {"surface_set_target_ext", F_SurfaceSetTargetExt, 2, 0},
    {"surface_reset_target", F_SurfaceResetTarget, 0, 0},
    {"draw_surface", F_DrawSurface, 3, 0},
    {"draw_surface_ext", F_DrawSurfaceExt, 8, 0},
    {"draw_surface_stretched", F_DrawSurfaceStretched, 5, 0},
    {"draw_surface_stretched_ext", F_DrawSurfaceStretchedExt, 7, 0},
    {"draw_surface_part", F_DrawSurfacePart, 7, 0},
    {"draw_surface_part_ext", F_DrawSurfacePartExt, 11, 0},
    {"draw_surface_general", F_DrawSurfaceGeneral, 15, 0},
    {"draw_surface_tiled", F_DrawSurfaceTiled, 3, 0},
    {"draw_surface_tiled_ext", F_DrawSurfaceTiledExt, 7, 0},
    {"surface_getpixel_ext", F_SurfaceGetPixelExt, 3, 0},
    {"surface_getpixel", F_SurfaceGetPixel, 3, 0},
    {"surface_copy", F_SurfaceCopy, 4, 0},
    {"surface_copy_part", F_SurfaceCopyPart, 8, 0},
    {"surface_save", F_SurfaceSave, 2, 0},
    {"surface_save_part", F_SurfaceSavePart, 6, 0},
    {"screen_save", F_ScreenSave, 1, 0},
    {"screen_save_part", F_ScreenSavePart, 5, 0},
};

} // namespace

// Works in place and is its own inverse, so a second call restores the original. With a count of 0
// the pointer is never touched.
void Pixels_SwapRedBlue(uint32_t* pixels, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = pixels[i];
        pixels[i] = (p & 0xFF00FF00u) | ((p & 0xFF) << 16) | ((p >> 16) & 0xFF);
    }
}

void Pixels_SetOpaque(uint32_t* pixels, size_t count)
{
    for (size_t i = 0; i < count; ++i) pixels[i] |= 0xFF000000u;
}

// The entry for C++ callers. It reports a null or empty name itself, since SaveScreen returns
// silently on null.
void Command_SaveScreen(const char* fileName)
{
    if (!fileName || !*fileName) {
        Error_ReportRuntime("Trying to save screen to empty image file name.", false);
        return;
    }
    SaveScreen(fileName, 0, 0, g_GraphicsDevice.clientWidth, g_GraphicsDevice.clientHeight);
}

// Slot 0 is the target that SaveScreen also asks for, so screenshots follow the surface set here.
bool Builtin_SurfaceSetTarget(int id) { return Surface_SetTarget(0, id); }

void Surface_RegisterBuiltins() { Code_Function_AddTable(kSurfaceBuiltins); }
