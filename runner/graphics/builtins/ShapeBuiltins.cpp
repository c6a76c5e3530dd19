// Shape and primitive drawing built-ins.
#include "runner/graphics/builtins/ShapeBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/display/ColourHSV.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/instance/Path.h"

#include <cmath>

namespace {

// Gives scripts the 2D shape calls by unpacking their arguments and passing them to the GR_
// drawing functions. Colours are read as integers and reinterpreted as unsigned, coordinates as
// floats and switches as bools. Most handlers are a single forward; the health bar derives a
// middle colour, and paths are sampled into a line strip by Path_DrawAt. User primitives are
// spread over several script calls, begin, then vertices, then end, so their state lives behind
// the GR_Primitive functions and not here. Shape_RegisterBuiltins makes the table known.
uint32_t C(const ScriptValue* args, int i) { return uint32_t(Arg_GetInt32(args, i)); }
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }
bool B(const ScriptValue* args, int i) { return Arg_GetBool(args, i); }

GFX_BUILTIN(F_DrawPoint) { GR_DrawPoint(F(args, 0), F(args, 1)); }
GFX_BUILTIN(F_DrawPointColour) { GR_DrawPointColour(F(args, 0), F(args, 1), C(args, 2)); }
GFX_BUILTIN(F_DrawLine) { GR_DrawLine(F(args, 0), F(args, 1), F(args, 2), F(args, 3)); }
// The two colours follow the four coordinates, one for each end of the line.
GFX_BUILTIN(F_DrawLineColour) { GR_DrawLineColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), C(args, 4), C(args, 5)); }
GFX_BUILTIN(F_DrawLineWidth) { GR_DrawLineWidth(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4)); }

GFX_BUILTIN(F_DrawLineWidthColour)
{
    // The width at index 4 pushes the colours to 5 and 6, one place later than in
    // draw_line_colour.
    GR_DrawLineWidthColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), C(args, 5), C(args, 6));
}

GFX_BUILTIN(F_DrawRectangle) { GR_DrawRectangle(F(args, 0), F(args, 1), F(args, 2), F(args, 3), B(args, 4)); }

GFX_BUILTIN(F_DrawRectangleColour)
{
    // Four colours come before the outline switch, which therefore moves from index 4 to index 8.
    GR_DrawRectangleColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), C(args, 4), C(args, 5), C(args, 6),
                           C(args, 7), B(args, 8));
}

// The plain form has no radius arguments, so both radii are fixed at 10; draw_roundrect_colour
// uses the same pair.
GFX_BUILTIN(F_DrawRoundRect) { GR_DrawRoundRect(F(args, 0), F(args, 1), F(args, 2), F(args, 3), 10, 10, B(args, 4)); }

GFX_BUILTIN(F_DrawRoundRectExt)
{
    GR_DrawRoundRect(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6) > 0);
}

GFX_BUILTIN(F_DrawRoundRectColour)
{
    GR_DrawRoundRectColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), 10, 10, C(args, 4), C(args, 5), B(args, 6));
}

GFX_BUILTIN(F_DrawRoundRectColourExt)
{
    GR_DrawRoundRectColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), C(args, 6),
                           C(args, 7), F(args, 8) > 0);
}

GFX_BUILTIN(F_DrawTriangle)
{
    // The switch is read as a float and compared with zero: 0.3 or 1 turns it on, 0 or -1 leaves
    // it off.
    GR_DrawTriangle(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6) > 0);
}

GFX_BUILTIN(F_DrawTriangleColour)
{
    GR_DrawTriangleColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), C(args, 6),
                          C(args, 7), C(args, 8), B(args, 9));
}

GFX_BUILTIN(F_DrawCircle) { GR_DrawCircle(F(args, 0), F(args, 1), F(args, 2), B(args, 3)); }
GFX_BUILTIN(F_DrawCircleColour) { GR_DrawCircleColour(F(args, 0), F(args, 1), F(args, 2), C(args, 3), C(args, 4), B(args, 5)); }
GFX_BUILTIN(F_DrawEllipse) { GR_DrawEllipse(F(args, 0), F(args, 1), F(args, 2), F(args, 3), B(args, 4)); }

GFX_BUILTIN(F_DrawEllipseColour)
{
    GR_DrawEllipseColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), C(args, 4), C(args, 5), B(args, 6));
}

// This draws nothing; it changes a setting held by the primitives code.
GFX_BUILTIN(F_DrawSetCirclePrecision) { GR_SetCirclePrecision(Arg_GetInt32(args, 0)); }
GFX_BUILTIN(F_DrawArrow) { GR_DrawArrow(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4)); }
GFX_BUILTIN(F_DrawButton) { GR_DrawButton(F(args, 0), F(args, 1), F(args, 2), F(args, 3), B(args, 4)); }

GFX_BUILTIN(F_DrawHealthbar)
{
    // Both end colours are kept in locals because each is used twice, once as itself and once in
    // the blend.
    uint32_t minColour = C(args, 6), maxColour = C(args, 7);
    // The script names only the two end colours; the one between them is their even mix, at weight
    // 0.5. Index 5 is a separate colour, passed ahead of these three.
    GR_DrawHealthbar(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), C(args, 5), minColour,
                     GR_MergeColour(minColour, maxColour, 0.5), maxColour, Arg_GetInt32(args, 8), B(args, 9),
                     B(args, 10));
}

GFX_BUILTIN(F_DrawPath) { Path_DrawAt(Arg_GetInt32(args, 0), F(args, 1), F(args, 2), B(args, 3)); }
// The -1 stands where the textured form passes its texture, so this primitive has none.
GFX_BUILTIN(F_DrawPrimitiveBegin) { GR_PrimitiveBegin(Arg_GetInt32(args, 0), -1); }
// The texture may be a pointer value, as surface_get_texture returns it, or a plain number.
GFX_BUILTIN(F_DrawPrimitiveBeginTexture) { GR_PrimitiveBegin(Arg_GetInt32(args, 0), Arg_GetPtrOrInt(args, 1)); }
GFX_BUILTIN(F_DrawVertex) { GR_PrimitiveVertex(F(args, 0), F(args, 1)); }
GFX_BUILTIN(F_DrawVertexColour) { GR_PrimitiveVertexColour(F(args, 0), F(args, 1), C(args, 2), F(args, 3)); }
GFX_BUILTIN(F_DrawVertexTexture) { GR_PrimitiveVertexTexture(F(args, 0), F(args, 1), F(args, 2), F(args, 3)); }

GFX_BUILTIN(F_DrawVertexTextureColour)
{
    GR_PrimitiveVertexTextureColour(F(args, 0), F(args, 1), F(args, 2), F(args, 3), C(args, 4), F(args, 5));
}

// Takes no arguments: it closes whatever primitive the earlier begin call opened.
GFX_BUILTIN(F_DrawPrimitiveEnd) { GR_PrimitiveEnd(); }

// Each color and colour pair points at one handler, so a change to a row's count belongs in both
// spellings.
const BuiltinRegistration kShapeBuiltins[] = {
    {"draw_point", F_DrawPoint, 2, 0},
    {"draw_point_color", F_DrawPointColour, 3, 0},
    {"draw_point_colour", F_DrawPointColour, 3, 0},
    {"draw_line", F_DrawLine, 4, 0},
    {"draw_line_color", F_DrawLineColour, 6, 0},
    {"draw_line_colour", F_DrawLineColour, 6, 0},
    {"draw_line_width", F_DrawLineWidth, 5, 0},
    {"draw_line_width_color", F_DrawLineWidthColour, 7, 0},
    {"draw_line_width_colour", F_DrawLineWidthColour, 7, 0},
    {"draw_rectangle", F_DrawRectangle, 5, 0},
    {"draw_rectangle_color", F_DrawRectangleColour, 9, 0},
    {"draw_rectangle_colour", F_DrawRectangleColour, 9, 0},
    {"draw_roundrect", F_DrawRoundRect, 5, 0},
    {"draw_roundrect_ext", F_DrawRoundRectExt, 5, 0},
    {"draw_roundrect_color", F_DrawRoundRectColour, 7, 0},
    {"draw_roundrect_colour", F_DrawRoundRectColour, 7, 0},
    {"draw_roundrect_color_ext", F_DrawRoundRectColourExt, 7, 0},
    {"draw_roundrect_colour_ext", F_DrawRoundRectColourExt, 7, 0},
    {"draw_triangle", F_DrawTriangle, 7, 0},
    {"draw_triangle_color", F_DrawTriangleColour, 10, 0},
    {"draw_triangle_colour", F_DrawTriangleColour, 10, 0},
    {"draw_circle", F_DrawCircle, 4, 0},
    {"draw_circle_color", F_DrawCircleColour, 6, 0},
    {"draw_circle_colour", F_DrawCircleColour, 6, 0},
    {"draw_ellipse", F_DrawEllipse, 5, 0},
    {"draw_ellipse_color", F_DrawEllipseColour, 7, 0},
    {"draw_ellipse_colour", F_DrawEllipseColour, 7, 0},
    {"draw_set_circle_precision", F_DrawSetCirclePrecision, 1, 0},
    {"draw_arrow", F_DrawArrow, 5, 0},
    {"draw_button", F_DrawButton, 5, 0},
    {"draw_healthbar", F_DrawHealthbar, 11, 0},
    {"draw_path", F_DrawPath, 4, 0},
    {"draw_primitive_begin", F_DrawPrimitiveBegin, 1, 0},
    {"draw_primitive_begin_texture", F_DrawPrimitiveBeginTexture, 2, 0},
    {"draw_vertex", F_DrawVertex, 2, 0},
    {"draw_vertex_color", F_DrawVertexColour, 4, 0},
    {"draw_vertex_colour", F_DrawVertexColour, 4, 0},
    {"draw_vertex_texture", F_DrawVertexTexture, 4, 0},
    {"draw_vertex_texture_color", F_DrawVertexTextureColour, 6, 0},
    {"draw_vertex_texture_colour", F_DrawVertexTextureColour, 6, 0},
    {"draw_primitive_end", F_DrawPrimitiveEnd, 0, 0},
};

} // namespace

// Samples the path at even steps of its 0 to 1 position and joins the samples with straight lines.
// It is also callable from other C++ code, so it checks the index itself.
void Path_DrawAt(int index, float x, float y, bool absolute)
{
    const CPath* path = Path_Data(index);
    if (!path) {
        Error_ReportRuntime("Trying to drawn non-existing path.", false);
        return;
    }
    // One segment is used for about every four units of length: a path of length 100 gives 25
    // segments and 26 vertices.
    int count = int(std::lround(double(path->Length()) / 4.0));
    // Lengths below 2 round to zero segments and draw nothing. Leaving here also keeps the
    // division by count below from dividing by zero.
    if (count <= 0) return;
    float dx = 0, dy = 0;
    if (!absolute) {
        // The offset carries the path's first point onto x, y. With a start at (100, 50) and a
        // target of (300, 80), every sample moves by (200, 30).
        PathPoint start = path->PositionAt(0);
        dx = x - start.x;
        dy = y - start.y;
    }
    GR_PrimitiveBegin(PR_LINESTRIP, -1);
    // The bound is inclusive so that the last sample falls at position 1, the end of the path;
    // with < the final segment would be missing.
    for (int i = 0; i <= count; ++i) {
        PathPoint p = path->PositionAt(float(i) / float(count));
        GR_PrimitiveVertex(p.x + dx, p.y + dy);
    }
    // The strip has to be closed here, since the early returns all lie before the begin call.
    GR_PrimitiveEnd();
}

void Shape_RegisterBuiltins() { Code_Function_AddTable(kShapeBuiltins); }
