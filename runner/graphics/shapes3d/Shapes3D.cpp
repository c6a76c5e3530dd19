// Ready-made 3D shapes: block, cylinder, cone, ellipsoid, wall and floor, built on the primitive builder.
#include "runner/graphics/shapes3d/Primitive3D.h"

#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/VertexBatch.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds each shape from vertices with normals and texture coordinates and passes them through V
// to the primitive builder, in the current draw colour. Every shape opens a ShapeScope first, so
// its vertices are flushed with texture repeat on and the earlier setting comes back afterwards.
// The round shapes take their outline from a Ring, a table of points on the ellipse that fits the
// rectangle x1, y1 to x2, y2. Each begin is matched by an end before the next one, as the builder
// holds a single primitive.
constexpr float kPi = 3.1415927f;

// Flushes the batch and turns texture repeat on for the shape; the destructor flushes and restores it.
struct ShapeScope {
    bool repeat;
    ShapeScope() : repeat(GR_GetTextureRepeat())
    {
        // What is already batched has to be drawn with the old repeat setting, so the flush comes
        // before the change.
        GraphicsFlush();
        GR_SetTextureRepeat(true);
    }
    ~ShapeScope()
    {
        // The shape's batched vertices still need repeat on, so they are flushed before the old
        // setting returns.
        GraphicsFlush();
        GR_SetTextureRepeat(repeat);
    }
};

void V(float x, float y, float z, float nx, float ny, float nz, float u, float v)
{
    GR_Vertex3DNormalTexture(x, y, z, nx, ny, nz, u, v);
}

// The sines and cosines of steps + 1 points around the ellipse. The clamp to 128 steps keeps the
// last index, 128, inside the tables of 129; the lower limit of 3 is the fewest that enclose an
// area.
struct Ring {
    int   steps;
    float cosTable[129], sinTable[129];
    float cx, cy, rx, ry;
    Ring(int requested, float x1, float y1, float x2, float y2)
        : steps(std::clamp(requested, 3, 128)), cx((x1 + x2) / 2), cy((y1 + y2) / 2), rx((x2 - x1) / 2),
          ry((y2 - y1) / 2)
    {
        // The extra entry at i == steps is the full turn, which lands on the first point again and
        // closes the outline. Four steps give 0, 90, 180, 270 and 360 degrees.
        for (int i = 0; i <= steps; ++i) {
            float angle = float(i) * 2.0f * kPi / float(steps);
            cosTable[i] = std::cos(angle);
            sinTable[i] = std::sin(angle);
        }
    }
    float X(int i) const { return cx + cosTable[i] * rx; }
    float Y(int i) const { return cy + sinTable[i] * ry; }
};

// Walks the rim backwards, against the direction of the cylinder's top cap, so that the winding
// agrees with the downward normal. The fan has steps + 2 vertices, at most 130, so it is never
// split.
void BottomFan(const Ring& r, float z1, int64_t texture)
{
    GR_PrimitiveBegin3D(PR_TRIANGLEFAN, texture);
    V(r.cx, r.cy, z1, 0, 0, -1, 0, 0);
    for (int i = r.steps; i >= 0; --i) V(r.X(i), r.Y(i), z1, 0, 0, -1, 0, 0);
    GR_PrimitiveEnd3D();
}

} // namespace

void GR_DrawBlock(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                  float vrepeat)
{
    ShapeScope scope;
    float h = hrepeat, v = vrepeat;
    // Six faces of two triangles make 36 vertices, well under the capacity of a triangle list.
    GR_PrimitiveBegin3D(PR_TRIANGLELIST, texture);
    // Each face: four corners with their texture coordinates, as triangles 1-2-3 and 3-4-1.
    auto face = [&](const float (&c)[4][3], float nx, float ny, float nz) {
        const float uv[4][2] = {{0, 0}, {0, v}, {h, v}, {h, 0}};
        const int order[6] = {0, 1, 2, 2, 3, 0};
        for (int k : order) V(c[k][0], c[k][1], c[k][2], nx, ny, nz, uv[k][0], uv[k][1]);
    };
    // For a face whose corners run round the other way, where the fixed coordinates of `face`
    // would swap the two repeats.
    auto faceUV = [&](const float (&c)[4][3], const float (&uv)[4][2], float nx, float ny, float nz) {
        const int order[6] = {0, 1, 2, 2, 3, 0};
        for (int k : order) V(c[k][0], c[k][1], c[k][2], nx, ny, nz, uv[k][0], uv[k][1]);
    };
    face({{x1, y1, z1}, {x1, y2, z1}, {x2, y2, z1}, {x2, y1, z1}}, 0, 0, -1);
    // The top runs x first, then y, to wind opposite to the bottom; its own coordinates keep
    // hrepeat along x and vrepeat along y, as on the bottom.
    faceUV({{x1, y1, z2}, {x2, y1, z2}, {x2, y2, z2}, {x1, y2, z2}}, {{0, 0}, {h, 0}, {h, v}, {0, v}}, 0, 0, 1);
    face({{x1, y2, z1}, {x1, y2, z2}, {x2, y2, z2}, {x2, y2, z1}}, 0, 1, 0);
    face({{x2, y2, z1}, {x2, y2, z2}, {x2, y1, z2}, {x2, y1, z1}}, 1, 0, 0);
    face({{x2, y1, z1}, {x2, y1, z2}, {x1, y1, z2}, {x1, y1, z1}}, 0, -1, 0);
    face({{x1, y1, z1}, {x1, y1, z2}, {x1, y2, z2}, {x1, y2, z1}}, -1, 0, 0);
    GR_PrimitiveEnd3D();
}

void GR_DrawCylinder(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                     float vrepeat, bool closed, int steps)
{
    ShapeScope scope;
    Ring r(steps, x1, y1, x2, y2);
    if (closed) {
        GR_PrimitiveBegin3D(PR_TRIANGLEFAN, texture);
        V(r.cx, r.cy, z2, 0, 0, 1, 0, vrepeat);
        // The whole cap uses one texture coordinate, so the texture is not spread over it.
        for (int i = 0; i <= r.steps; ++i) V(r.X(i), r.Y(i), z2, 0, 0, 1, 0, vrepeat);
        GR_PrimitiveEnd3D();
    }
    GR_PrimitiveBegin3D(PR_TRIANGLESTRIP, texture);
    for (int i = 0; i <= r.steps; ++i) {
        // Runs from 0 to hrepeat around the side: with 24 steps and hrepeat 2, i = 12 gives 1. The
        // last column repeats the first point but needs its own u, hence steps + 1 columns.
        float u = float(i) * hrepeat / float(r.steps);
        V(r.X(i), r.Y(i), z2, r.cosTable[i], r.sinTable[i], 0, u, vrepeat);
        V(r.X(i), r.Y(i), z1, r.cosTable[i], r.sinTable[i], 0, u, 0);
    }
    GR_PrimitiveEnd3D();
    if (closed) BottomFan(r, z1, texture);
}

void GR_DrawCone(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                 float vrepeat, bool closed, int steps)
{
    ShapeScope scope;
    Ring r(steps, x1, y1, x2, y2);
    GR_PrimitiveBegin3D(PR_TRIANGLESTRIP, texture);
    for (int i = 0; i <= r.steps; ++i) {
        float u = float(i) * hrepeat / float(r.steps);
        // The apex is sent again for every column so that each gets its own u. Every other
        // triangle of the strip therefore has two corners at the apex and no area.
        V(r.cx, r.cy, z2, 0, 0, 1, u, vrepeat);
        V(r.X(i), r.Y(i), z1, r.cosTable[i], r.sinTable[i], 0, u, 0);
    }
    GR_PrimitiveEnd3D();
    if (closed) BottomFan(r, z1, texture);
}

void GR_DrawEllipsoid(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                      float vrepeat, int steps)
{
    ShapeScope scope;
    Ring r(steps, x1, y1, x2, y2);
    float rz = (z2 - z1) / 2, cz = (z1 + z2) / 2;
    // Half as many bands as steps, rounded up, gives both directions about the same angle: 24
    // steps make 12 bands, 15 degrees each way.
    int bands = (r.steps + 1) / 2;
    // phi runs from 0 at z2 to pi at z1, and its sine shrinks the ring towards the poles. The
    // normal is the direction on a unit sphere, without the radii.
    auto vertex = [&](int i, float phi, float v) {
        float s = std::sin(phi), c = std::cos(phi);
        V(r.cx + r.cosTable[i] * s * r.rx, r.cy + r.sinTable[i] * s * r.ry, cz + c * rz, r.cosTable[i] * s,
          r.sinTable[i] * s, c, float(i) * hrepeat / float(r.steps), v);
    };
    for (int k = 0; k < bands; ++k) {
        // The lower edge of a band is computed by the same expression as the upper edge of the
        // next, so neighbouring strips meet without gaps.
        float phi0 = float(k) * kPi / float(bands), phi1 = float(k + 1) * kPi / float(bands);
        float v0 = float(k) * vrepeat / float(bands), v1 = float(k + 1) * vrepeat / float(bands);
        GR_PrimitiveBegin3D(PR_TRIANGLESTRIP, texture);
        for (int i = 0; i <= r.steps; ++i) {
            vertex(i, phi0, v0);
            vertex(i, phi1, v1);
        }
        GR_PrimitiveEnd3D();
    }
}

void GR_DrawWall(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                 float vrepeat)
{
    ShapeScope scope;
    float length = std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
    // Without a horizontal extent there is no normal to divide out; the scope still restores the
    // repeat setting on this return.
    if (length == 0) return;
    // The horizontal direction turned by a right angle: from (0, 0) to (3, 4) the length is 5 and
    // the normal (0.8, -0.6, 0).
    float nx = (y2 - y1) / length, ny = -(x2 - x1) / length;
    GR_PrimitiveBegin3D(PR_TRIANGLEFAN, texture);
    V(x1, y1, z1, nx, ny, 0, 0, 0);
    V(x2, y2, z1, nx, ny, 0, hrepeat, 0);
    V(x2, y2, z2, nx, ny, 0, hrepeat, vrepeat);
    V(x1, y1, z2, nx, ny, 0, 0, vrepeat);
    GR_PrimitiveEnd3D();
}

void GR_DrawFloor(float x1, float y1, float z1, float x2, float y2, float z2, int64_t texture, float hrepeat,
                  float vrepeat)
{
    ShapeScope scope;
    float length = std::sqrt((z2 - z1) * (z2 - z1) + (x2 - x1) * (x2 - x1));
    if (length == 0) return;
    // The floor slopes along x only, so the normal has no y part: x from 0 to 4 with z from 0 to 3
    // gives (-0.6, 0, 0.8), and a level floor with x2 above x1 gives (0, 0, 1).
    float nx = -(z2 - z1) / length, nz = (x2 - x1) / length;
    GR_PrimitiveBegin3D(PR_TRIANGLEFAN, texture);
    V(x1, y1, z1, nx, 0, nz, 0, 0);
    V(x1, y2, z1, nx, 0, nz, 0, vrepeat);
    V(x2, y2, z2, nx, 0, nz, hrepeat, vrepeat);
    V(x2, y1, z2, nx, 0, nz, hrepeat, 0);
    GR_PrimitiveEnd3D();
}
