// 3D mode and state, primitive, vertex and shape built-ins of the older data format.
#include "runner/graphics/builtins/Builtins3D.h"

#include "runner/core/ArgFetch.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/shapes3d/Primitive3D.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <cmath>

namespace {

// Exposes the older 3D mode, primitive, vertex and shape functions to scripts. Each handler
// converts its arguments by position with the four short helpers and makes one call into the
// drawing layer, where the mode and the open primitive are kept. Scripts send vertices between a
// primitive begin and its end. The argument counts in the table have to cover the highest index a
// handler reads, because the handlers do not check argc.
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }
bool B(const ScriptValue* args, int i) { return Arg_GetBool(args, i); }
// Reinterprets the signed integer as unsigned, so -1 becomes 4294967295 and the colour bits stay
// the same.
uint32_t C(const ScriptValue* args, int i) { return uint32_t(Arg_GetInt32(args, i)); }
// Accepts a pointer or an integer and widens it to 64 bits, so a texture argument of either form
// fits.
int64_t T(const ScriptValue* args, int i) { return int64_t(Arg_GetPtrOrInt(args, i)); }

// The outcome of the mode switch goes back to the script as 1 or 0; the d3d_set_ handlers below
// leave the result alone.
GFX_BUILTIN(F_D3DStart) { Value_SetReal(&result, GR_Set3DMode(true) ? 1 : 0); }
GFX_BUILTIN(F_D3DEnd) { Value_SetReal(&result, GR_Set3DMode(false) ? 1 : 0); }
GFX_BUILTIN(F_D3DSetPerspective) { GR_SetPerspective(B(args, 0)); }
GFX_BUILTIN(F_D3DSetHidden) { GR_SetHidden(B(args, 0)); }
GFX_BUILTIN(F_D3DSetDepth) { GR_SetDepth(F(args, 0)); }
GFX_BUILTIN(F_D3DSetShading) { GR_SetShading(B(args, 0)); }
GFX_BUILTIN(F_D3DSetCulling) { GR_SetCulling(B(args, 0)); }
GFX_BUILTIN(F_D3DSetZWriteEnable) { GR_SetZWriteEnable(B(args, 0)); }

GFX_BUILTIN(F_D3DSetFog)
{
    // The colour is a real rounded to the nearest integer; start and end arrive as 32-bit integers.
    double colour = Arg_GetReal(args, 1);
    // NaN and infinity have no integer value to round to, so they become 0. Going through int64_t
    // makes a negative colour wrap: 254.6 gives 255, and -1 gives 4294967295.
    uint32_t rgb = std::isfinite(colour) ? uint32_t(int64_t(std::llround(colour))) : 0;
    GR_SetFog(B(args, 0), rgb, double(Arg_GetInt32(args, 2)), double(Arg_GetInt32(args, 3)));
}

// The -1 stands where the textured variant passes its texture, so this primitive starts without
// one.
GFX_BUILTIN(F_D3DPrimitiveBegin) { GR_PrimitiveBegin3D(Arg_GetInt32(args, 0), -1); }
GFX_BUILTIN(F_D3DPrimitiveBeginTexture) { GR_PrimitiveBegin3D(Arg_GetInt32(args, 0), T(args, 1)); }
GFX_BUILTIN(F_D3DPrimitiveEnd) { GR_PrimitiveEnd3D(); }
GFX_BUILTIN(F_D3DVertex) { GR_Vertex3D(F(args, 0), F(args, 1), F(args, 2)); }
// The colour sits between floats and needs the integer helper; reading it as a float would lose
// low bits of large values.
GFX_BUILTIN(F_D3DVertexColour) { GR_Vertex3DColour(F(args, 0), F(args, 1), F(args, 2), C(args, 3), F(args, 4)); }
GFX_BUILTIN(F_D3DVertexTexture) { GR_Vertex3DTexture(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4)); }

GFX_BUILTIN(F_D3DVertexTextureColour)
{
    // Texture coordinates come before the colour, so the colour is argument 5 here but argument 3
    // in the untextured form.
    GR_Vertex3DTextureColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), C(args, 5), F(args, 6));
}

GFX_BUILTIN(F_D3DVertexNormal)
{
    GR_Vertex3DNormal(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5));
}

GFX_BUILTIN(F_D3DVertexNormalColour)
{
    // Three position values and three normal values come first, which moves the colour to argument
    // 6 and alpha to 7.
    GR_Vertex3DNormalColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), C(args, 6),
                            F(args, 7));
}

GFX_BUILTIN(F_D3DVertexNormalTexture)
{
    GR_Vertex3DNormalTexture(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                             F(args, 7));
}

GFX_BUILTIN(F_D3DVertexNormalTextureColour)
{
    // The longest vertex form: position, normal, texture coordinates, colour at 8 and alpha at 9.
    // The shorter forms keep this order and leave groups out.
    GR_Vertex3DNormalTextureColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                                   F(args, 7), C(args, 8), F(args, 9));
}

GFX_BUILTIN(F_D3DDrawBlock)
{
    // The shape handlers share a layout: six floats for the extent, the texture at 6, then two
    // floats at 7 and 8. A new shape should follow it to stay consistent for scripts.
    GR_DrawBlock(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), T(args, 6), F(args, 7),
                 F(args, 8));
}

GFX_BUILTIN(F_D3DDrawCylinder)
{
    // Two arguments follow the shared nine: a flag at 9 and an integer at 10. The cone takes the
    // same list.
    GR_DrawCylinder(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), T(args, 6), F(args, 7),
                    F(args, 8), B(args, 9), Arg_GetInt32(args, 10));
}

GFX_BUILTIN(F_D3DDrawCone)
{
    GR_DrawCone(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), T(args, 6), F(args, 7),
                F(args, 8), B(args, 9), Arg_GetInt32(args, 10));
}

GFX_BUILTIN(F_D3DDrawEllipsoid)
{
    // There is no flag here, so the integer moves up to argument 9 and the count in the table is
    // 10, not 11.
    GR_DrawEllipsoid(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), T(args, 6), F(args, 7),
                     F(args, 8), Arg_GetInt32(args, 9));
}

GFX_BUILTIN(F_D3DDrawWall)
{
    GR_DrawWall(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), T(args, 6), F(args, 7),
                F(args, 8));
}

GFX_BUILTIN(F_D3DDrawFloor)
{
    GR_DrawFloor(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), T(args, 6), F(args, 7),
                 F(args, 8));
}

// The color and colour spellings are separate entries with the same handler and count, so a change
// to one entry of a pair has to be made to the other. For each handler the count is its highest
// argument index plus one: the cylinder reads up to index 10 and is registered with 11.
const BuiltinRegistration kModeBuiltins[] = {
    {"d3d_start", F_D3DStart, 0, 0},
    {"d3d_end", F_D3DEnd, 0, 0},
    {"d3d_set_perspective", F_D3DSetPerspective, 1, 0},
    {"d3d_set_hidden", F_D3DSetHidden, 1, 0},
    {"d3d_set_depth", F_D3DSetDepth, 1, 0},
    {"d3d_set_shading", F_D3DSetShading, 1, 0},
    {"d3d_set_culling", F_D3DSetCulling, 1, 0},
    {"d3d_set_zwriteenable", F_D3DSetZWriteEnable, 1, 0},
    {"d3d_set_fog", F_D3DSetFog, 4, 0},
    {"d3d_primitive_begin", F_D3DPrimitiveBegin, 1, 0},
    {"d3d_primitive_begin_texture", F_D3DPrimitiveBeginTexture, 2, 0},
    {"d3d_primitive_end", F_D3DPrimitiveEnd, 0, 0},
    {"d3d_vertex", F_D3DVertex, 3, 0},
    {"d3d_vertex_color", F_D3DVertexColour, 5, 0},
    {"d3d_vertex_colour", F_D3DVertexColour, 5, 0},
    {"d3d_vertex_texture", F_D3DVertexTexture, 5, 0},
    {"d3d_vertex_texture_color", F_D3DVertexTextureColour, 7, 0},
    {"d3d_vertex_texture_colour", F_D3DVertexTextureColour, 7, 0},
    {"d3d_vertex_normal", F_D3DVertexNormal, 6, 0},
    {"d3d_vertex_normal_color", F_D3DVertexNormalColour, 8, 0},
    {"d3d_vertex_normal_colour", F_D3DVertexNormalColour, 8, 0},
    {"d3d_vertex_normal_texture", F_D3DVertexNormalTexture, 8, 0},
    {"d3d_vertex_normal_texture_color", F_D3DVertexNormalTextureColour, 10, 0},
    {"d3d_vertex_normal_texture_colour", F_D3DVertexNormalTextureColour, 10, 0},
    {"d3d_draw_block", F_D3DDrawBlock, 9, 0},
    {"d3d_draw_cylinder", F_D3DDrawCylinder, 11, 0},
    {"d3d_draw_cone", F_D3DDrawCone, 11, 0},
    {"d3d_draw_ellipsoid", F_D3DDrawEllipsoid, 10, 0},
    {"d3d_draw_wall", F_D3DDrawWall, 9, 0},
    {"d3d_draw_floor", F_D3DDrawFloor, 9, 0},
};

} // namespace

// Init3DFunctions runs this only when the frame clock flag is clear, so these names are not
// registered by it for the newer data format.
void Mode3D_RegisterOlderBuiltins() { Code_Function_AddTable(kModeBuiltins); }
