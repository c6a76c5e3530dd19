// The 2D view area, projections, the world transform and its stack, the viewport and the cull rectangle.
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/core/CoreState.h"

#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/transform/Matrix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Sets the view, projection and world matrices, keeps a stack of saved world matrices, and works
// out which part of the world the view rectangle covers. Matrices go out through SetView,
// SetProjection and SetWorld as transforms 0, 1 and 2, and each of these marks the cull rectangle
// dirty. GR_UpdateViewCullRect does the work later, so the cull fields are current only after it
// has run. The Set functions replace the world matrix, while the Add functions multiply onto the
// one in g_GraphicsDevice.world.
constexpr float kFarZ = 32000.0f, kNearZ = 1.0f, kEyeZ = -16000.0f;

void SetView(const float* m)
{
    GR_D3D_SetTransform(0, m);
    GR_MarkViewCullDirty();
}

// The projection and its kind (read by the fog range), then the fog range again.
void SetProjection(const float* m, bool orthographic, float nearZ, float farZ)
{
    g_Graphics.stateFlags.orthographic = orthographic;
    g_Graphics.stateFlags.nearPlane = nearZ;
    g_Graphics.stateFlags.farPlane = farZ;
    GR_D3D_SetTransform(1, m);
    GR_UpdateFogRange();
    GR_MarkViewCullDirty();
}

void SetWorld(const float* m)
{
    GR_D3D_SetTransform(2, m);
    GR_MarkViewCullDirty();
}

// The new matrix goes on the right, so it acts after the present world: a translation followed by
// an added scaling scales the translation too. The product needs its own array, as Matrix_Multiply
// cannot write over an input.
void AddWorld(const float* m)
{
    float out[16];
    Matrix_Multiply(out, g_GraphicsDevice.world, m);
    SetWorld(out);
}

// A look-at from (cx, cy, eyeZ) towards (cx, cy, 0) with the up vector of the angle.
void LookDown(float cx, float cy, float eyeZ, float angle)
{
    float r = Matrix_DegToRad(-angle);
    float m[16];
    Matrix_BuildLookAt(m, {cx, cy, eyeZ}, {cx, cy, 0.0f}, {float(std::sin(r)), float(std::cos(r)), 0.0f});
    SetView(m);
}

// The angle is negated because the axis builder turns the opposite way. Rotation about (0, 0, 1)
// therefore agrees with GR_TransformSetRotationZ.
void AxisRotation(float* m, float x, float y, float z, float angle)
{
    Vec3 axis{x, y, z};
    Matrix_BuildRotationAxis(m, &axis, -double(angle));
}

} // namespace

// Puts the whole ViewState back to its defaults. The state flags and the matrices already set on
// the device are not touched.
void GR_ResetViewState()
{
    g_Graphics.view = ViewState{};
}

bool GR_Set3DMode(bool on)
{
    if (g_Graphics.stateFlags.mode3D != on) {
        // Flushed before the flags change, so that vertices already batched are drawn under the
        // old mode.
        GraphicsFlush();
        g_Graphics.stateFlags.mode3D = on;
        // Perspective follows the mode only when the mode changes; repeating the current mode
        // keeps what GR_SetPerspective chose.
        g_Graphics.stateFlags.perspective = on;
        GR_SetHidden(on);
    }
    return true;
}

// Changes no matrix by itself. GR_SetViewArea reads the flag when it next builds a projection, and
// only in 3D mode.
void GR_SetPerspective(bool on) { g_Graphics.stateFlags.perspective = on; }

void GR_SetDepth(float z)
{
    const bool keepsDepth = g_Graphics.stateFlags.mode3D || g_Core.game.frameClockOn;
    // A depth of 20000 becomes 16000. With neither 3D mode nor the frame clock on, any depth
    // becomes 0.
    g_Graphics.view.depth = keepsDepth ? std::clamp(z, -16000.0f, 16000.0f) : 0.0f;
}

// Changes the view matrix only; the projection and its near and far planes stay as they were.
void GR_SetProjection(float fx, float fy, float fz, float tx, float ty, float tz, float ux, float uy, float uz)
{
    float m[16];
    Matrix_BuildLookAt(m, {fx, fy, fz}, {tx, ty, tz}, {ux, uy, uz});
    SetView(m);
}

// The angle is the field of view in degrees. If it or the aspect is 0, or nearZ equals farZ, the
// projection is the identity.
void GR_SetProjectionExt(float fx, float fy, float fz, float tx, float ty, float tz, float ux, float uy, float uz,
                         float angle, float aspect, float nearZ, float farZ)
{
    GR_SetProjection(fx, fy, fz, tx, ty, tz, ux, uy, uz);
    float m[16];
    Matrix_BuildPerspectiveFOV(m, Matrix_DegToRad(angle), aspect, nearZ, farZ);
    SetProjection(m, false, nearZ, farZ);
    g_Graphics.view.orthoView = false;
}

void GR_SetProjectionOrtho(float x, float y, float w, float h, float angle)
{
    LookDown(x + w / 2, y + h / 2, kEyeZ, angle);
    float m[16];
    // The look-at has y pointing up, so the negative height turns it over and larger y lies lower
    // on the screen. From the eye at -16000, z = 0 falls at about half of the depth range.
    Matrix_BuildOrtho(m, w, -h, kNearZ, kFarZ);
    SetProjection(m, true, kNearZ, kFarZ);
    g_Graphics.view.orthoView = true;
}

void GR_SetProjectionPerspective(float x, float y, float w, float h, float angle)
{
    // The eye stands w in front of z = 0, which makes the area fill the view exactly there. For
    // 640 by 480 the x scale is 2, and x = 320 at distance 640 gives 2 * 320 / 640 = 1.
    LookDown(x + w / 2, y + h / 2, -w, angle);
    float m[16];
    Matrix_BuildPerspective(m, 1.0f, h / w, kNearZ, kFarZ);
    SetProjection(m, false, kNearZ, kFarZ);
    g_Graphics.view.orthoView = false;
}

void GR_TransformSetIdentity()
{
    float m[16];
    Matrix_Identity(m);
    SetWorld(m);
}

void GR_TransformSetTranslation(float x, float y, float z)
{
    float m[16];
    Matrix_BuildTranslation(m, x, y, z);
    SetWorld(m);
}

void GR_TransformSetScaling(float x, float y, float z)
{
    float m[16];
    Matrix_BuildScaling(m, x, y, z);
    SetWorld(m);
}

void GR_TransformSetRotationX(float angle)
{
    float m[16];
    Matrix_BuildRotationX(m, angle);
    SetWorld(m);
}

void GR_TransformSetRotationY(float angle)
{
    float m[16];
    Matrix_BuildRotationY(m, angle);
    SetWorld(m);
}

void GR_TransformSetRotationZ(float angle)
{
    float m[16];
    Matrix_BuildRotationZ(m, angle);
    SetWorld(m);
}

void GR_TransformSetRotationAxis(float x, float y, float z, float angle)
{
    float m[16];
    AxisRotation(m, x, y, z, angle);
    SetWorld(m);
}

void GR_TransformAddTranslation(float x, float y, float z)
{
    float m[16];
    Matrix_BuildTranslation(m, x, y, z);
    AddWorld(m);
}

void GR_TransformAddScaling(float x, float y, float z)
{
    float m[16];
    Matrix_BuildScaling(m, x, y, z);
    AddWorld(m);
}

void GR_TransformAddRotationX(float angle)
{
    float m[16];
    Matrix_BuildRotationX(m, angle);
    AddWorld(m);
}

void GR_TransformAddRotationY(float angle)
{
    float m[16];
    Matrix_BuildRotationY(m, angle);
    AddWorld(m);
}

void GR_TransformAddRotationZ(float angle)
{
    float m[16];
    Matrix_BuildRotationZ(m, angle);
    AddWorld(m);
}

void GR_TransformAddRotationAxis(float x, float y, float z, float angle)
{
    float m[16];
    AxisRotation(m, x, y, z, angle);
    AddWorld(m);
}

// worldTop is the index of the last saved matrix, and -1 means empty. Clearing leaves the current
// world in place.
void GR_TransformStackClear() { g_Graphics.view.worldTop = -1; }
bool GR_TransformStackEmpty() { return g_Graphics.view.worldTop < 0; }

// Saves a copy of the world without changing it. Returns false, with nothing saved, when the stack
// is full.
bool GR_TransformStackPush()
{
    if (g_Graphics.view.worldTop >= GR_WorldStackSize - 1) return false;
    ++g_Graphics.view.worldTop;
    std::memcpy(g_Graphics.view.worldStack[g_Graphics.view.worldTop], g_GraphicsDevice.world, 16 * sizeof(float));
    return true;
}

// Makes the last saved matrix the world again and drops it from the stack. On an empty stack it
// returns false and the world stays.
bool GR_TransformStackPop()
{
    if (g_Graphics.view.worldTop < 0) return false;
    SetWorld(g_Graphics.view.worldStack[g_Graphics.view.worldTop]);
    --g_Graphics.view.worldTop;
    return true;
}

// Restores the saved matrix but keeps it on the stack, so it can be restored again.
bool GR_TransformStackTop()
{
    if (g_Graphics.view.worldTop < 0) return false;
    SetWorld(g_Graphics.view.worldStack[g_Graphics.view.worldTop]);
    return true;
}

// Drops the saved matrix without restoring it; the current world stays.
bool GR_TransformStackDiscard()
{
    if (g_Graphics.view.worldTop < 0) return false;
    --g_Graphics.view.worldTop;
    return true;
}

void GR_TransformVertex(float* x, float* y, float* z) { Matrix_TransformPoint(g_GraphicsDevice.world, x, y, z); }

void GR_SetViewport(int x, int y, int width, int height)
{
    // Without a device even the stored viewport fields keep their old values.
    if (!g_GraphicsDevice.exists) return;
    // Batched vertices belong to the old viewport, so they go out before it changes.
    GraphicsFlush();
    g_Graphics.view.viewportX = x;
    g_Graphics.view.viewportY = y;
    g_Graphics.view.viewportWidth = width;
    g_Graphics.view.viewportHeight = height;
    GR_D3D_SetViewport(x, y, width, height);
}

void GR_SetViewRectFromArea(float x, float y, float w, float h, float angle)
{
    ViewState& v = g_Graphics.view;
    if (std::fabs(angle) < 0.001f) {
        // The 0.999 widens the rectangle to whole pixels on both sides: x = 10.5 with w = 100
        // gives 9 to 111.
        v.viewLeft = int(x - 0.999f);
        v.viewTop = int(y - 0.999f);
        v.viewRight = int(x + w + 0.999f);
        v.viewBottom = int(y + h + 0.999f);
    } else {
        float r = Matrix_DegToRad(angle);
        float s = std::fabs(std::sin(r)), c = std::fabs(std::cos(r));
        // Size of the upright box around the turned area, which is then centred on the same
        // middle. A 640 by 480 area at (0, 0) turned by 90 degrees spans about 80 to 560 across
        // and -80 to 560 down.
        float W = c * w + s * h, H = s * w + c * h;
        v.viewLeft = int(x + (w - W) / 2);
        v.viewTop = int(y + (h - H) / 2);
        v.viewRight = int(x + (W + w) / 2);
        v.viewBottom = int(y + (H + h) / 2);
    }
    GR_MarkViewCullDirty();
}

void GR_SetViewArea(float x, float y, float w, float h, float angle)
{
    ViewState& v = g_Graphics.view;
    v.areaX = x;
    v.areaY = y;
    v.areaWidth = w;
    v.areaHeight = h;
    v.areaAngle = angle;
    GR_SetViewRectFromArea(x, y, w, h, angle);
    float m[16];
    if (g_Graphics.stateFlags.mode3D && g_Graphics.stateFlags.perspective) {
        LookDown(x + w / 2, y + h / 2, -w, angle);
        Matrix_BuildPerspective(m, 1.0f, h / w, kNearZ, kFarZ);
        SetProjection(m, false, kNearZ, kFarZ);
    } else {
        LookDown(x + w / 2, y + h / 2, kEyeZ, angle);
        // The height is negated only outside 3D mode, so in 3D mode larger y points up, as it does
        // in the perspective branch.
        Matrix_BuildOrtho(m, w, g_Graphics.stateFlags.mode3D ? h : -h, kNearZ, kFarZ);
        SetProjection(m, true, kNearZ, kFarZ);
    }
}

void GR_MarkViewCullDirty() { g_Graphics.view.cullDirty = true; }

void GR_UpdateViewCullRect()
{
    ViewState& v = g_Graphics.view;
    if (!v.cullDirty) return;
    float inv[16];
    // Matrix_Inverse leaves inv alone when the world has no inverse, for example after scaling by
    // 0. The identity then stands in, and the view rectangle is used as it is.
    Matrix_Identity(inv);
    Matrix_Inverse(g_GraphicsDevice.world, inv);
    const float corners[4][2] = {{float(v.viewLeft), float(v.viewTop)},
                                 {float(v.viewRight), float(v.viewTop)},
                                 {float(v.viewRight), float(v.viewBottom)},
                                 {float(v.viewLeft), float(v.viewBottom)}};
    // Takes the four view corners at z = 0 back through the world matrix and keeps their bounds.
    // All four are needed because a rotated world can put the extremes at any of them.
    for (int i = 0; i < 4; ++i) {
        float px = corners[i][0], py = corners[i][1];
        int x = int(px * inv[0] + py * inv[4] + inv[12]);
        int y = int(px * inv[1] + py * inv[5] + inv[13]);
        // The first corner overwrites the bounds of the previous run; the others can only widen
        // them.
        if (i == 0 || x < v.cullMinX) v.cullMinX = x;
        if (i == 0 || y < v.cullMinY) v.cullMinY = y;
        if (i == 0 || x > v.cullMaxX) v.cullMaxX = x;
        if (i == 0 || y > v.cullMaxY) v.cullMaxY = y;
    }
    v.cullDirty = false;
}
