// Transform, matrix and frustum built-ins.
#include "runner/graphics/builtins/MatrixBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ValueConversion.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/transform/Matrix.h"
#include "runner/graphics/transform/ViewTransform.h"

#include <cmath>
#include <cstring>

namespace {

// Implements the matrix, frustum, projection and transform built-ins on top of the device
// transforms and the shared matrix stack. Script matrices are arrays whose first row holds 16
// numbers; GfxBuiltin_ReadMatrix turns them into floats and GfxBuiltin_SetRealRow turns results
// back into such rows. The device matrices feed frustum_build, which stores six planes that
// frustum_test_sphere reads later, so the build has to run first and again after the matrices
// change. Registration is split into three tables, and registering the stack table also resets the
// stack.
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }

// Reads the matrix slot from the first argument and accepts 0 to 2. It raises the error itself, so
// callers just return on false.
bool SlotArg(const ScriptValue* args, int* slot)
{
    *slot = Arg_GetInt32(args, 0);
    if (*slot >= 0 && *slot <= 2) return true;
    Code_RuntimeError("Illegal matrix type");
    return false;
}

GFX_BUILTIN(F_MatrixGet)
{
    int slot;
    if (!SlotArg(args, &slot)) return;
    float m[16];
    GR_D3D_GetTransform(slot, m);
    GfxBuiltin_SetRealRow(result, m, 16);
}

GFX_BUILTIN(F_MatrixSet)
{
    int slot;
    if (!SlotArg(args, &slot)) return;
    float m[16];
    // The argument count is tested first so that args[1] is not touched when it was not passed. A
    // failed read leaves the device transform as it was.
    if (argc < 2 || !GfxBuiltin_ReadMatrix(args[1], m)) {
        Code_RuntimeError("Illegal matrix");
        return;
    }
    GR_D3D_SetTransform(slot, m);
    // Done for each of the slots, after the new matrix is in place, so that culling data derived
    // from the old one is not reused.
    GR_MarkViewCullDirty();
}

GFX_BUILTIN(F_MatrixBuildIdentity)
{
    float m[16];
    Matrix_Identity(m);
    GfxBuiltin_SetRealRow(result, m, 16);
}

// Builds a transform from position (0..2), rotation in degrees (3..5) and scale (6..8). The
// rotation part is the product of the Y, X and Z rotations in that order. Each scale factor
// multiplies a whole column of that product, and the translation fills the last row unscaled.
GFX_BUILTIN(F_MatrixBuild)
{
    if (argc != 9) {
        Code_RuntimeError("Illegal argument count or type");
        return;
    }
    for (int i = 0; i < 9; ++i)
        if (args[i].kind != VALUE_REAL) {
            Code_RuntimeError("Illegal argument type");
            return;
        }
    // The angles are negated as well as converted to radians, which sets the turning direction.
    float a = float(-args[3].real * kDegToRad), b = float(-args[4].real * kDegToRad), c = float(-args[5].real * kDegToRad);
    float sx = float(std::sin(double(a))), cx = float(std::cos(double(a)));
    float sy = float(std::sin(double(b))), cy = float(std::cos(double(b)));
    float sz = float(std::sin(double(c))), cz = float(std::cos(double(c)));
    float Sx = float(args[6].real), Sy = float(args[7].real), Sz = float(args[8].real);
    // With a z angle of 90, no other rotation and unit scale, sz is -1 and cz about 0, so the
    // first row is about (0, -1, 0, 0) and the second (1, 0, 0, 0).
    const float m[16] = {(cz * cy - sy * sx * sz) * Sx, (sz * cy + sy * sx * cz) * Sy, -sy * cx * Sz, 0,
                         -sz * cx * Sx, cz * cx * Sy, sx * Sz, 0,
                         (cz * sy + sx * sz * cy) * Sx, (sz * sy - sx * cz * cy) * Sy, cy * cx * Sz, 0,
                         float(args[0].real), float(args[1].real), float(args[2].real), 1};
    GfxBuiltin_SetRealRow(result, m, 16);
}

GFX_BUILTIN(F_MatrixBuildLookAt)
{
    float m[16];
    // The nine arguments are used as three consecutive triples, 0..2, 3..5 and 6..8.
    Matrix_BuildLookAt(m, {F(args, 0), F(args, 1), F(args, 2)}, {F(args, 3), F(args, 4), F(args, 5)},
                       {F(args, 6), F(args, 7), F(args, 8)});
    GfxBuiltin_SetRealRow(result, m, 16);
}

GFX_BUILTIN(F_MatrixBuildOrtho)
{
    float m[16];
    Matrix_BuildOrtho(m, F(args, 0), F(args, 1), F(args, 2), F(args, 3));
    GfxBuiltin_SetRealRow(result, m, 16);
}

GFX_BUILTIN(F_MatrixBuildPerspective)
{
    float w = F(args, 0), h = F(args, 1);
    // A perspective matrix divides by width and height, so zero is stopped before it can put
    // infinities in the result.
    if (w == 0 || h == 0) {
        Code_RuntimeError("matrix_build_projection_perspective() - can't have width or height of zero");
        return;
    }
    float m[16];
    Matrix_BuildPerspective(m, w, h, F(args, 2), F(args, 3));
    GfxBuiltin_SetRealRow(result, m, 16);
}

GFX_BUILTIN(F_MatrixBuildPerspectiveFov)
{
    float fov = F(args, 0), aspect = F(args, 1);
    // The aspect and the tangent of half the angle end up as divisors, so zero in either is
    // refused.
    if (fov == 0 || aspect == 0) {
        Code_RuntimeError("matrix_build_projection_perspective_fov() - can't have fov or aspect of zero");
        return;
    }
    float m[16];
    // Scripts give the angle in degrees; the builder gets radians.
    Matrix_BuildPerspectiveFOV(m, float(fov * kDegToRad), aspect, F(args, 2), F(args, 3));
    GfxBuiltin_SetRealRow(result, m, 16);
}

GFX_BUILTIN(F_MatrixMultiply)
{
    if (argc != 2) {
        Code_RuntimeError("Illegal argument count");
        return;
    }
    // Separates a wrong type from an array of the wrong shape, which the read below reports as an
    // illegal matrix.
    if (args[0].Kind() != VALUE_ARRAY || args[1].Kind() != VALUE_ARRAY) {
        Code_RuntimeError("Illegal argument type");
        return;
    }
    float a[16], b[16], m[16];
    if (!GfxBuiltin_ReadMatrix(args[0], a) || !GfxBuiltin_ReadMatrix(args[1], b)) {
        Code_RuntimeError("Illegal matrix");
        return;
    }
    // The first argument is the left operand. Matrix products do not commute, so swapping the two
    // gives a different transform.
    Matrix_Multiply(m, a, b);
    GfxBuiltin_SetRealRow(result, m, 16);
}

GFX_BUILTIN(F_MatrixTransformVertex)
{
    if (argc < 1 || args[0].Kind() != VALUE_ARRAY) {
        Code_RuntimeError("Illegal argument type");
        return;
    }
    float m[16];
    if (!GfxBuiltin_ReadMatrix(args[0], m)) {
        Code_RuntimeError("Illegal matrix");
        return;
    }
    // The point is transformed in place, and the three coordinates are returned as a three-element
    // row.
    float p[3] = {F(args, 1), F(args, 2), F(args, 3)};
    Matrix_TransformPoint(m, &p[0], &p[1], &p[2]);
    GfxBuiltin_SetRealRow(result, p, 3);
}

// Derives the six planes of the view volume from view times projection and stores them in
// g_Graphics.frustum. With row vectors, a clip coordinate is the dot product of the point and a
// matrix column, so sums and differences of columns give the planes.
GFX_BUILTIN(F_FrustumBuild)
{
    const GraphicsDevice& d = g_GraphicsDevice;
    float m[16];
    Matrix_Multiply(m, d.view, d.projection);
    auto column = [&](int j, float* out) {
        // The matrix is stored row by row, so one column takes every fourth element: column 3 is
        // m[3], m[7], m[11], m[15].
        for (int r = 0; r < 4; ++r) out[r] = m[r * 4 + j];
    };
    float c[4][4];
    for (int j = 0; j < 4; ++j) column(j, c[j]);
    for (int k = 0; k < 4; ++k) {
        // A point is inside on the left when clip w + x is not negative, hence column 3 plus
        // column 0. The other planes follow the same pattern, with positive values inside.
        g_Graphics.frustum[0][k] = c[3][k] + c[0][k];  // left
        g_Graphics.frustum[1][k] = c[3][k] - c[0][k];  // right
        g_Graphics.frustum[2][k] = c[3][k] - c[1][k];  // top
        g_Graphics.frustum[3][k] = c[3][k] + c[1][k];  // bottom
        // Clip depth runs from 0 to w, so the near plane is column 2 alone, not a sum with column
        // 3.
        g_Graphics.frustum[4][k] = c[2][k];            // near
        g_Graphics.frustum[5][k] = c[3][k] - c[2][k];  // far
    }
    for (float* plane : g_Graphics.frustum) {
        // Only the first three coefficients form the normal, but the fourth is divided too. A
        // plane (0, 0, 2, 4) becomes (0, 0, 1, 2), and the plane equation then yields a true
        // distance that a radius can be compared with.
        float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        if (length == 0) continue;  // a degenerate plane keeps its coefficients
        for (int k = 0; k < 4; ++k) plane[k] /= length;
    }
    Value_SetReal(&result, 0);
}

// Returns 0 as soon as the sphere lies wholly behind one stored plane, otherwise 1. The test errs
// towards visible: a sphere beyond a corner can pass each plane separately and still be outside
// the volume.
GFX_BUILTIN(F_FrustumTestSphere)
{
    float x = F(args, 0), y = F(args, 1), z = F(args, 2), r = F(args, 3);
    for (const float* p : g_Graphics.frustum) {
        float s = p[0] * x + p[1] * y + p[2] * z;
        s = s + p[3];
        // For a plane (1, 0, 0, 0), a sphere at x = -3 with radius 2 gives -1 and is rejected,
        // while radius 4 gives 1 and passes.
        s = s + r;
        if (s < 0) {
            Value_SetReal(&result, 0);
            return;
        }
    }
    Value_SetReal(&result, 1);
}

// ---- the older projection and world-transform built-ins ----

GFX_BUILTIN(F_D3DSetProjection)
{
    GR_SetProjection(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6), F(args, 7),
                     F(args, 8));
}

GFX_BUILTIN(F_D3DSetProjectionExt)
{
    GR_SetProjectionExt(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                        F(args, 7), F(args, 8), F(args, 9), F(args, 10), F(args, 11), F(args, 12));
}

GFX_BUILTIN(F_D3DSetProjectionOrtho) { GR_SetProjectionOrtho(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4)); }

GFX_BUILTIN(F_D3DSetProjectionPerspective)
{
    GR_SetProjectionPerspective(F(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4));
}

GFX_BUILTIN(F_TransformSetIdentity) { GR_TransformSetIdentity(); }
GFX_BUILTIN(F_TransformSetTranslation) { GR_TransformSetTranslation(F(args, 0), F(args, 1), F(args, 2)); }
GFX_BUILTIN(F_TransformSetScaling) { GR_TransformSetScaling(F(args, 0), F(args, 1), F(args, 2)); }
GFX_BUILTIN(F_TransformSetRotationX) { GR_TransformSetRotationX(F(args, 0)); }
GFX_BUILTIN(F_TransformSetRotationY) { GR_TransformSetRotationY(F(args, 0)); }
GFX_BUILTIN(F_TransformSetRotationZ) { GR_TransformSetRotationZ(F(args, 0)); }
GFX_BUILTIN(F_TransformSetRotationAxis) { GR_TransformSetRotationAxis(F(args, 0), F(args, 1), F(args, 2), F(args, 3)); }
GFX_BUILTIN(F_TransformAddTranslation) { GR_TransformAddTranslation(F(args, 0), F(args, 1), F(args, 2)); }
GFX_BUILTIN(F_TransformAddScaling) { GR_TransformAddScaling(F(args, 0), F(args, 1), F(args, 2)); }
GFX_BUILTIN(F_TransformAddRotationX) { GR_TransformAddRotationX(F(args, 0)); }
GFX_BUILTIN(F_TransformAddRotationY) { GR_TransformAddRotationY(F(args, 0)); }
GFX_BUILTIN(F_TransformAddRotationZ) { GR_TransformAddRotationZ(F(args, 0)); }
GFX_BUILTIN(F_TransformAddRotationAxis) { GR_TransformAddRotationAxis(F(args, 0), F(args, 1), F(args, 2), F(args, 3)); }
GFX_BUILTIN(F_TransformStackClear) { GR_TransformStackClear(); }
GFX_BUILTIN(F_TransformStackEmpty) { Value_SetReal(&result, GR_TransformStackEmpty() ? 1 : 0); }
// The bool from the stack call becomes 1 or 0 for the script, as in the neighbouring stack
// handlers.
GFX_BUILTIN(F_TransformStackPush) { Value_SetReal(&result, GR_TransformStackPush() ? 1 : 0); }
GFX_BUILTIN(F_TransformStackPop) { Value_SetReal(&result, GR_TransformStackPop() ? 1 : 0); }
GFX_BUILTIN(F_TransformStackTop) { Value_SetReal(&result, GR_TransformStackTop() ? 1 : 0); }
GFX_BUILTIN(F_TransformStackDiscard) { Value_SetReal(&result, GR_TransformStackDiscard() ? 1 : 0); }

GFX_BUILTIN(F_TransformVertex)
{
    float p[3] = {F(args, 0), F(args, 1), F(args, 2)};
    GR_TransformVertex(&p[0], &p[1], &p[2]);
    GfxBuiltin_SetRealRow(result, p, 3);
}

// ---- the matrix stack of the newer data format ----

GFX_BUILTIN(F_MatrixStackPush)
{
    // A push writes to the slot above the top, so the last index counts as full: with a size of 4,
    // a push at top 3 is refused.
    if (g_Graphics.matrixTop >= GR_WorldStackSize - 1) {
        Code_RuntimeError("matrix_stack_push() - stack is full");
        return;
    }
    float m[16];
    if (argc == 0) {
        // Without an argument the current top is duplicated, so later changes can be undone by a
        // pop.
        std::memcpy(g_Graphics.matrixStack[g_Graphics.matrixTop + 1], g_Graphics.matrixStack[g_Graphics.matrixTop],
                    sizeof m);
    } else if (argc == 1 && GfxBuiltin_ReadMatrix(args[0], m)) {
        // The stack accumulates: the new entry is the old top times the argument, not the argument
        // alone.
        Matrix_Multiply(g_Graphics.matrixStack[g_Graphics.matrixTop + 1], g_Graphics.matrixStack[g_Graphics.matrixTop],
                        m);
    } else if (argc == 1 && args[0].Kind() != VALUE_ARRAY) {
        Error_ReportRuntime("matrix_stack_push() - argument must be matrix", false);
        return;
    } else {
        // Reached by an array of the wrong shape and by more than one argument.
        Code_RuntimeError("matrix_stack_multiply() - matrix not valid");
        return;
    }
    // The top moves only after its new slot is filled, so the error paths above leave the stack
    // unchanged.
    ++g_Graphics.matrixTop;
}

GFX_BUILTIN(F_MatrixStackPop)
{
    // Popping at the base takes the top to -1, which is put back to 0 with an identity matrix. An
    // extra pop therefore resets the base instead of failing.
    if (--g_Graphics.matrixTop < 0) {
        g_Graphics.matrixTop = 0;
        Matrix_Identity(g_Graphics.matrixStack[0]);
    }
}

GFX_BUILTIN(F_MatrixStackSet)
{
    if (argc != 1 || args[0].Kind() != VALUE_ARRAY) {
        Error_ReportRuntime("matrix_stack_set() - expects matrix", false);
        return;
    }
    // Reads straight into the top entry. This cannot leave it half written, because the reader
    // checks the array's shape before storing its first value.
    if (!GfxBuiltin_ReadMatrix(args[0], g_Graphics.matrixStack[g_Graphics.matrixTop]))
        Code_RuntimeError("matrix_stack_set() - Illegal matrix");
}

GFX_BUILTIN(F_MatrixStackClear)
{
    g_Graphics.matrixTop = 0;
    Matrix_Identity(g_Graphics.matrixStack[0]);
}

GFX_BUILTIN(F_MatrixStackTop) { GfxBuiltin_SetRealRow(result, g_Graphics.matrixStack[g_Graphics.matrixTop], 16); }
// The base entry is not counted, so a stack whose base was changed by matrix_stack_set still
// reports empty.
GFX_BUILTIN(F_MatrixStackIsEmpty) { Value_SetReal(&result, g_Graphics.matrixTop == 0 ? 1 : 0); }

const BuiltinRegistration kMatrixBuiltins[] = {
    {"matrix_get", F_MatrixGet, 1, 0},
    {"matrix_set", F_MatrixSet, 2, 0},
    {"matrix_build_identity", F_MatrixBuildIdentity, 0, 0},
    {"matrix_build", F_MatrixBuild, 9, 0},
    {"matrix_build_lookat", F_MatrixBuildLookAt, 9, 0},
    {"matrix_build_projection_ortho", F_MatrixBuildOrtho, 4, 0},
    {"matrix_build_projection_perspective", F_MatrixBuildPerspective, 4, 0},
    {"matrix_build_projection_perspective_fov", F_MatrixBuildPerspectiveFov, 4, 0},
    {"matrix_multiply", F_MatrixMultiply, 2, 0},
    {"matrix_transform_vertex", F_MatrixTransformVertex, 4, 0},
    {"frustum_build", F_FrustumBuild, 0, 0},
    {"frustum_test_sphere", F_FrustumTestSphere, 4, 0},
};

const BuiltinRegistration kOlderTransformBuiltins[] = {
    {"d3d_set_projection", F_D3DSetProjection, 9, 0},
    {"d3d_set_projection_ext", F_D3DSetProjectionExt, 13, 0},
    {"d3d_set_projection_ortho", F_D3DSetProjectionOrtho, 5, 0},
    {"d3d_set_projection_perspective", F_D3DSetProjectionPerspective, 5, 0},
    {"d3d_transform_set_identity", F_TransformSetIdentity, 0, 0},
    {"d3d_transform_set_translation", F_TransformSetTranslation, 3, 0},
    {"d3d_transform_set_scaling", F_TransformSetScaling, 3, 0},
    {"d3d_transform_set_rotation_x", F_TransformSetRotationX, 1, 0},
    {"d3d_transform_set_rotation_y", F_TransformSetRotationY, 1, 0},
    {"d3d_transform_set_rotation_z", F_TransformSetRotationZ, 1, 0},
    {"d3d_transform_set_rotation_axis", F_TransformSetRotationAxis, 4, 0},
    {"d3d_transform_add_translation", F_TransformAddTranslation, 3, 0},
    {"d3d_transform_add_scaling", F_TransformAddScaling, 3, 0},
    {"d3d_transform_add_rotation_x", F_TransformAddRotationX, 1, 0},
    {"d3d_transform_add_rotation_y", F_TransformAddRotationY, 1, 0},
    {"d3d_transform_add_rotation_z", F_TransformAddRotationZ, 1, 0},
    {"d3d_transform_add_rotation_axis", F_TransformAddRotationAxis, 4, 0},
    {"d3d_transform_stack_clear", F_TransformStackClear, 0, 0},
    {"d3d_transform_stack_empty", F_TransformStackEmpty, 0, 0},
    {"d3d_transform_stack_push", F_TransformStackPush, 0, 0},
    {"d3d_transform_stack_pop", F_TransformStackPop, 0, 0},
    {"d3d_transform_stack_top", F_TransformStackTop, 0, 0},
    {"d3d_transform_stack_discard", F_TransformStackDiscard, 0, 0},
    {"d3d_transform_vertex", F_TransformVertex, 3, 0},
};

const BuiltinRegistration kMatrixStackBuiltins[] = {
    {"matrix_stack_push", F_MatrixStackPush, 0, 0},
    {"matrix_stack_pop", F_MatrixStackPop, 0, 0},
    {"matrix_stack_set", F_MatrixStackSet, 1, 0},
    {"matrix_stack_clear", F_MatrixStackClear, 0, 0},
    {"matrix_stack_top", F_MatrixStackTop, 0, 0},
    {"matrix_stack_is_empty", F_MatrixStackIsEmpty, 0, 0},
};

} // namespace

void GfxBuiltin_SetRealRow(ScriptValue& result, const float* values, int n)
{
    // The old value is released first, so the elements are stored into a fresh array and not into
    // whatever the result held before.
    Value_Free(&result);
    for (int i = n - 1; i >= 0; --i) {  // the last element first: the row is sized once
        ScriptValue v = Value_MakeReal(values[i]);
        Value_SetIndexed(&result, &v, i);
    }
}

// Keeps double precision, which the packed colour of draw_light_get needs: 4278222847 passed as a
// float would become 4278222848.
void GfxBuiltin_SetRealRowD(ScriptValue& result, const double* values, int n)
{
    Value_Free(&result);
    for (int i = n - 1; i >= 0; --i) {
        ScriptValue v = Value_MakeReal(values[i]);
        Value_SetIndexed(&result, &v, i);
    }
}

// Checks the shape completely before writing, so out is untouched on failure. Rows after the first
// are ignored.
bool GfxBuiltin_ReadMatrix(const ScriptValue& value, float* out)
{
    if (value.Kind() != VALUE_ARRAY || !value.arr || value.arr->rowCount < 1 || !value.arr->rows) return false;
    const RefArrayRow& row = value.arr->rows[0];
    // Exactly 16 elements are required; a longer row is refused too, not cut short.
    if (row.length != 16 || !row.items) return false;
    // Value_ToReal takes a non-const pointer, hence the cast on an element of a const value.
    for (int i = 0; i < 16; ++i) out[i] = float(Value_ToReal(const_cast<ScriptValue*>(&row.items[i])));
    return true;
}

void Matrix_RegisterBuiltins() { Code_Function_AddTable(kMatrixBuiltins); }
void Transform_RegisterOlderBuiltins() { Code_Function_AddTable(kOlderTransformBuiltins); }

void MatrixStack_RegisterBuiltins()
{
    Code_Function_AddTable(kMatrixStackBuiltins);
    // The stack handlers use the top entry without checking that one exists, so the base has to be
    // in place before a script can call them.
    g_Graphics.matrixTop = 0;
    Matrix_Identity(g_Graphics.matrixStack[0]);
}
