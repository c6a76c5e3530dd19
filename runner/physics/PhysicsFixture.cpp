// Fixture records: shape setters, points, the convexity rule and the build of the library shape.
#include "runner/physics/PhysicsFixture.h"

#include "runner/core/ErrorReport.h"
#include "runner/core/RuntimeError.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/physics/PhysicsState.h"
#include "runner/physics/ShapeCheck.h"

#include <cstdio>
#include <map>
#include <memory>

namespace {
// Keeps reusable shape records by id and builds a Box2D shape from one when it is bound to an
// instance. A Set call picks the kind and wipes the old geometry, AddPoint then extends polygons
// and chains, and FinaliseShape checks the numbers before handing them to the library. The build
// leaves the record unchanged, so it can serve many bindings. The table in g_Physics owns the
// records, and callers get plain pointers.
const char* ObjectName(const CInstance* instance)
{
    return instance ? Object_GetName(instance->object_index) : "<undefined>";
}

// Always returns false, so a failed check can report and leave FinaliseShape in one statement.
bool Refuse(const CInstance* instance, const char* reason)
{
    char message[512];
    snprintf(message, sizeof message, "Unusable physics shape for %s: %s", ObjectName(instance), reason);
    Error_ReportRuntime(message, false);
    return false;
}
}

CPhysicsFixture::CPhysicsFixture(int32_t fixtureId) : id(fixtureId) {}

// Resets geometry only: material, damping, filter and chainLoop keep their values when the shape
// is cleared.
void CPhysicsFixture::ClearShape()
{
    shape = FixtureShape::None;
    radius = halfWidth = halfHeight = 0;
    points.clear();
    points.shrink_to_fit();
    pointCapacity = 0;
}

void CPhysicsFixture::SetCircleShape(float r)
{
    ClearShape();
    shape = FixtureShape::Circle;
    radius = r;
}

void CPhysicsFixture::SetBoxShape(float hx, float hy)
{
    ClearShape();
    shape = FixtureShape::Box;
    halfWidth = hx;
    halfHeight = hy;
}

void CPhysicsFixture::SetEdgeShape(float x1, float y1, float x2, float y2)
{
    ClearShape();
    shape = FixtureShape::Edge;
    // An edge is complete at once: AddPoint refuses more, and FinaliseShape relies on these two
    // points being there.
    points = {{x1, y1}, {x2, y2}};
    pointCapacity = 2;
}

void CPhysicsFixture::SetPolygonShape()
{
    ClearShape();
    shape = FixtureShape::Polygon;
    pointCapacity = b2_maxPolygonVertices;
}

void CPhysicsFixture::SetChainShape(bool loop)
{
    ClearShape();
    shape = FixtureShape::Chain;
    chainLoop = loop;
    pointCapacity = 8;
}

bool CPhysicsFixture::AddPoint(float x, float y)
{
    if (shape == FixtureShape::Polygon) {
        if (static_cast<int32_t>(points.size()) >= b2_maxPolygonVertices) return false;
        points.push_back({x, y});
        return CheckConvex(); // the point stays even when the check fails
    }
    if (shape == FixtureShape::Chain) {
        int32_t count = static_cast<int32_t>(points.size());
        // Grows by half from the 8 set by SetChainShape: 8, 12, 18, 27. The vector manages its own
        // memory; this figure is kept for PointCapacity.
        if (count >= pointCapacity) pointCapacity = count * 3 / 2;
        points.push_back({x, y});
        return true;
    }
    return false;
}

bool CPhysicsFixture::CheckConvex()
{
    size_t n = points.size();
    // Two points form no polygon yet, so the first AddPoint calls pass.
    if (n <= 2) return true;
    for (size_t i = 0; i < n; ++i) {
        b2Vec2 a = points[i], b = points[(i + 1) % n];
        for (size_t j = 0; j < n; ++j) {
            if (j == i || j == (i + 1) % n) continue;
            // Cross product of the edge with the line to the point. For the edge (0,0) to (1,0),
            // the point (1,1) gives 1 and passes, while (0.5,-1) gives -1 and fails. The small
            // tolerance lets collinear points through.
            float c = (points[j].y - a.y) * (b.x - a.x) - (points[j].x - a.x) * (b.y - a.y);
            if (c <= -0.00001f) {
                Code_RuntimeError("ERROR: The polygon shape for fixture %d is concave or ordered anti-clockwise", id);
                return false;
            }
        }
    }
    return true;
}

bool CPhysicsFixture::FinaliseShape(CInstance* instance, FixtureShapeStorage* out) const
{
    // Set again only once the checks have passed, so a false result always leaves a null shape.
    out->shape = nullptr;
    const int32_t count = static_cast<int32_t>(points.size());
    const char* reason = nullptr;
    switch (shape) {
    case FixtureShape::None:
        return false; // the caller reports the missing shape
    case FixtureShape::Circle:
        if ((reason = Shape_CheckCircle(radius))) return Refuse(instance, reason);
        out->circle.m_radius = radius;
        out->circle.m_p.SetZero();
        out->shape = &out->circle;
        return true;
    case FixtureShape::Box: {
        // Made only for the check; SetAsBox works out its own corners.
        b2Vec2 corners[4] = {{-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {halfWidth, halfHeight}, {-halfWidth, halfHeight}};
        if ((reason = Shape_CheckPolygon(corners, 4))) return Refuse(instance, reason);
        out->polygon.SetAsBox(halfWidth, halfHeight);
        out->shape = &out->polygon;
        return true;
    }
    case FixtureShape::Polygon:
        if (count < 3) {
            char message[512];
            snprintf(message, sizeof message, "Too few vertices in polygon shape fixture for %s", ObjectName(instance));
            Error_ReportRuntime(message, true);
            return false;
        }
        if ((reason = Shape_CheckPolygon(points.data(), count))) return Refuse(instance, reason);
        // Box2D works out mass only for a positive density, so a fixture without density skips
        // this check.
        if (density > 0 && (reason = Shape_CheckPolygonMass(points.data(), count))) return Refuse(instance, reason);
        out->polygon.Set(points.data(), count);
        out->shape = &out->polygon;
        return true;
    case FixtureShape::Chain:
        if ((reason = Shape_CheckChain(points.data(), count, chainLoop))) return Refuse(instance, reason);
        // Box2D's create calls expect an empty chain, so vertices left from an earlier build into
        // the same storage go first.
        out->chain.Clear();
        // An open chain passes its own end points as the neighbours beyond each end.
        if (chainLoop) out->chain.CreateLoop(points.data(), count);
        else out->chain.CreateChain(points.data(), count, points.front(), points.back());
        out->shape = &out->chain;
        return true;
    case FixtureShape::Edge:
        if ((reason = Shape_CheckEdge(points[0], points[1]))) return Refuse(instance, reason);
        out->edge.SetTwoSided(points[0], points[1]);
        out->shape = &out->edge;
        return true;
    }
    return false;
}

CPhysicsFixture* PhysicsFixture_Create()
{
    int32_t id = ++g_Physics.fixtures.lastId;
    auto& slot = g_Physics.fixtures.records[id];
    slot = std::make_unique<CPhysicsFixture>(id);
    return slot.get();
}

CPhysicsFixture* PhysicsFixture_Find(int32_t id)
{
    auto it = g_Physics.fixtures.records.find(id);
    return it == g_Physics.fixtures.records.end() ? nullptr : it->second.get();
}

// Frees the record, so pointers to it from Create or Find end here.
bool PhysicsFixture_Delete(int32_t id) { return g_Physics.fixtures.records.erase(id) > 0; }

