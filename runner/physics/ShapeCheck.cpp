// Shape checks: the library's welding and hull steps redone here, with margins, so a shape it would
// reject (and abort on) is refused first.
#include "runner/physics/ShapeCheck.h"

#include <cmath>

namespace {
constexpr float kWeldDistanceSq = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
constexpr float kMinArea = 1e-5f;          // square metres; far above the library's epsilon
constexpr double kMinRelativeInertia = 1e-5; // centroidal inertia against mass x |centroid|^2

bool PointUsable(b2Vec2 p)
{
    return Shape_Finite(p.x) && Shape_Finite(p.y) && std::fabs(p.x) <= PHYSICS_MAX_COORDINATE &&
           std::fabs(p.y) <= PHYSICS_MAX_COORDINATE;
}

// The library's welding then gift wrapping; the hull's size, or 0 when its walk would not close.
int32_t Hull(const b2Vec2* points, int32_t count, b2Vec2* hullOut)
{
    b2Vec2 ps[b2_maxPolygonVertices];
    int32_t n = 0;
    for (int32_t i = 0; i < count && i < b2_maxPolygonVertices; ++i) {
        bool unique = true;
        for (int32_t j = 0; j < n && unique; ++j) unique = b2DistanceSquared(points[i], ps[j]) >= kWeldDistanceSq;
        if (unique) ps[n++] = points[i];
    }
    if (n < 3) return 0;
    int32_t i0 = 0;
    float x0 = ps[0].x;
    for (int32_t i = 1; i < n; ++i) {
        float x = ps[i].x;
        if (x > x0 || (x == x0 && ps[i].y < ps[i0].y)) i0 = i, x0 = x;
    }
    int32_t hull[b2_maxPolygonVertices];
    int32_t m = 0, ih = i0;
    for (;;) {
        if (m >= b2_maxPolygonVertices) return 0;
        hull[m] = ih;
        int32_t ie = 0;
        for (int32_t j = 1; j < n; ++j) {
            if (ie == ih) {
                ie = j;
                continue;
            }
            b2Vec2 r = ps[ie] - ps[hull[m]];
            b2Vec2 v = ps[j] - ps[hull[m]];
            float c = b2Cross(r, v);
            if (c < 0.0f) ie = j;
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0) break;
    }
    for (int32_t i = 0; i < m; ++i) hullOut[i] = ps[hull[i]];
    return m;
}

// The area as the library sums it when it takes the polygon: in single precision, triangles from the first
// point. Far from the origin a thin polygon's area is lost to rounding there that the sum in double keeps.
float LibraryArea(const b2Vec2* v, int32_t m)
{
    float area = 0.0f;
    const b2Vec2 s = v[0];
    for (int32_t k = 0; k < m; ++k) {
        b2Vec2 p1 = v[0] - s, p2 = v[k] - s, p3 = (k + 1 < m ? v[k + 1] : v[0]) - s;
        area += 0.5f * b2Cross(p2 - p1, p3 - p1);
    }
    return area;
}

// Area, centroid and centroidal polar moment per unit density of a convex polygon, in double.
void PolygonMass(const b2Vec2* v, int32_t m, double* area, double* cx, double* cy, double* inertia)
{
    double a = 0, sx = 0, sy = 0, i = 0;
    for (int32_t k = 0; k < m; ++k) {
        double x1 = v[k].x, y1 = v[k].y, x2 = v[(k + 1) % m].x, y2 = v[(k + 1) % m].y;
        double cross = x1 * y2 - x2 * y1;
        a += cross;
        sx += (x1 + x2) * cross;
        sy += (y1 + y2) * cross;
        i += cross * (x1 * x1 + x1 * x2 + x2 * x2 + y1 * y1 + y1 * y2 + y2 * y2);
    }
    a *= 0.5;
    *area = a;
    *cx = a != 0 ? sx / (6 * a) : 0;
    *cy = a != 0 ? sy / (6 * a) : 0;
    double origin = i / 12.0; // polar moment about the origin
    *inertia = origin - a * (*cx * *cx + *cy * *cy);
}
}

bool Shape_Finite(float v) { return std::isfinite(v); }

const char* Shape_CheckCircle(float radius)
{
    if (!Shape_Finite(radius) || radius <= 0.0f) return "the radius is not a positive number";
    if (radius > PHYSICS_MAX_COORDINATE) return "the radius is too large";
    return nullptr;
}

const char* Shape_CheckPolygon(const b2Vec2* points, int32_t count)
{
    if (count < 3) return "a polygon needs 3 points";
    if (count > b2_maxPolygonVertices) return "a polygon takes at most 8 points";
    for (int32_t i = 0; i < count; ++i)
        if (!PointUsable(points[i])) return "a point is not a usable number";
    b2Vec2 hull[b2_maxPolygonVertices];
    int32_t m = Hull(points, count, hull);
    if (m < 3) return "the points are coincident or collinear";
    for (int32_t i = 0; i < m; ++i)
        if (b2DistanceSquared(hull[i], hull[(i + 1) % m]) < kWeldDistanceSq) return "two points nearly coincide";
    double area, cx, cy, inertia;
    PolygonMass(hull, m, &area, &cx, &cy, &inertia);
    if (!(std::fabs(area) >= kMinArea) || !(LibraryArea(hull, m) >= kMinArea)) return "the polygon's area is too small";
    return nullptr;
}

const char* Shape_CheckPolygonMass(const b2Vec2* points, int32_t count)
{
    b2Vec2 hull[b2_maxPolygonVertices];
    int32_t m = Hull(points, count, hull);
    if (m < 3) return "the points are coincident or collinear";
    double area, cx, cy, inertia;
    PolygonMass(hull, m, &area, &cx, &cy, &inertia);
    double offset = std::fabs(area) * (cx * cx + cy * cy);
    if (!(std::fabs(inertia) > kMinRelativeInertia * offset)) return "the shape is too thin for its distance from the body";
    return nullptr;
}

const char* Shape_CheckEdge(b2Vec2 a, b2Vec2 b)
{
    if (!PointUsable(a) || !PointUsable(b)) return "a point is not a usable number";
    if (b2DistanceSquared(a, b) <= 4.0f * b2_linearSlop * b2_linearSlop) return "the edge is too short";
    return nullptr;
}

const char* Shape_CheckChain(const b2Vec2* points, int32_t count, bool loop)
{
    if (count < (loop ? 3 : 2)) return loop ? "a loop needs 3 points" : "a chain needs 2 points";
    for (int32_t i = 0; i < count; ++i)
        if (!PointUsable(points[i])) return "a point is not a usable number";
    int32_t edges = loop ? count : count - 1;
    for (int32_t i = 0; i < edges; ++i)
        if (b2DistanceSquared(points[i], points[(i + 1) % count]) <= 4.0f * b2_linearSlop * b2_linearSlop)
            return "two neighbouring points nearly coincide";
    return nullptr;
}

const char* Shape_CheckMassData(float mass, float centreX, float centreY, float inertia)
{
    if (!Shape_Finite(mass) || !Shape_Finite(centreX) || !Shape_Finite(centreY) || !Shape_Finite(inertia))
        return "a value is not a usable number";
    if (std::fabs(centreX) > PHYSICS_MAX_COORDINATE || std::fabs(centreY) > PHYSICS_MAX_COORDINATE)
        return "the centre is too far away";
    if (inertia <= 0.0f) return nullptr; // the library then keeps no rotational inertia
    float m = mass > 0.0f ? mass : 1.0f;
    float shifted = inertia - m * (centreX * centreX + centreY * centreY);
    if (!(shifted > 1e-6f * inertia)) return "the inertia must exceed mass x distance of the centre squared";
    return nullptr;
}
