// The room's collision outlines as the ship meets them, from the Box2D fixtures of its physics world.
#include "tests/game/missions/BodyOutlines.h"

#include "runner/instance/Instance.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pilot {

namespace {

// Projects p on the line through a and b, with t the fraction of the way from a to b. Clamping t
// makes a point past either end measure to that end, and a segment of no length takes t = 0, which
// measures to a without dividing by zero. For p (3,4), a (0,0), b (10,0), t is 0.3 and the
// distance 4.
double SegmentDistance(Point p, Point a, Point b)
{
    double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool ShipMeets(b2Fixture* fixture, b2Body* shipBody)
{
    if (fixture->IsSensor()) return false;
    PhysicsCategoryFilter filter;
    for (b2Fixture* own = shipBody->GetFixtureList(); own; own = own->GetNext())
        if (filter.ShouldCollide(own, fixture)) return true;
    return false;
}

} // namespace

std::vector<BodyOutline> ReadBodyOutlines(b2Body* shipBody)
{
    std::vector<BodyOutline> out;
    CPhysicsWorld* world = PhysicsWorld();
    if (!world || !shipBody) return out;
    const double ppm = world->PixelsPerMetre();
    for (b2Body* body = world->Library()->GetBodyList(); body; body = body->GetNext()) {
        // Static and kinematic bodies pass; dynamic ones, which forces push about, do not.
        if (body == shipBody || body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        const b2Transform& at = body->GetTransform();
        const auto* owner = reinterpret_cast<const CInstance*>(body->GetUserData().pointer);
        auto world_point = [&](const b2Vec2& local) {
            b2Vec2 p = b2Mul(at, local);
            return Point{p.x * ppm, p.y * ppm};
        };
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (!ShipMeets(fixture, shipBody)) continue;
            BodyOutline outline;
            outline.owner = owner ? owner->id : -4;
            const b2Shape* shape = fixture->GetShape();
            switch (shape->GetType()) {
            case b2Shape::e_circle: {
                auto* circle = static_cast<const b2CircleShape*>(shape);
                outline.points.push_back(world_point(circle->m_p));
                // A radius above 0 is how OutlineDistance tells a circle from a single point, so
                // it is set for this shape alone.
                outline.radius = circle->m_radius * ppm;
                break;
            }
            case b2Shape::e_polygon: {
                auto* polygon = static_cast<const b2PolygonShape*>(shape);
                for (int32 i = 0; i < polygon->m_count; ++i) outline.points.push_back(world_point(polygon->m_vertices[i]));
                break;
            }
            case b2Shape::e_edge: {
                auto* edge = static_cast<const b2EdgeShape*>(shape);
                outline.points = {world_point(edge->m_vertex1), world_point(edge->m_vertex2)};
                outline.closed = false;
                break;
            }
            case b2Shape::e_chain: {
                auto* chain = static_cast<const b2ChainShape*>(shape);
                // Box2D repeats the first vertex at the end of a looped chain, so the open walk
                // still covers its last side.
                for (int32 i = 0; i < chain->m_count; ++i) outline.points.push_back(world_point(chain->m_vertices[i]));
                outline.closed = false;
                break;
            }
            // This continues the fixture loop, not the switch, so an outline without points is
            // never added for another shape.
            default: continue;
            }
            if (!outline.points.empty()) out.push_back(std::move(outline));
        }
    }
    return out;
}

double OutlineDistance(Point p, const BodyOutline& outline)
{
    const std::vector<Point>& points = outline.points;
    if (points.empty()) return std::numeric_limits<double>::max();
    if (outline.radius > 0) return std::max(0.0, Distance(p, points[0]) - outline.radius);
    const bool closed = outline.closed;
    double best = std::numeric_limits<double>::max();
    bool inside = closed && points.size() >= 3;
    double turn = 0;
    // A closed outline of 4 points has 4 sides, the modulo joining the last point to the first; an
    // open one has 3.
    for (size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
        Point a = points[i], b = points[(i + 1) % points.size()];
        best = std::min(best, SegmentDistance(p, a, b));
        double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // The sign of the cross product tells which side of the edge p lies on, and the first
        // non-zero one sets the side to keep, so either winding works. In the square (0,0),
        // (10,0), (10,10), (0,10), the point (15,5) gives 50, then -50: it is outside, 5 from the
        // nearest side.
        if (turn == 0) turn = cross;
        if (cross * turn < 0) inside = false;
    }
    if (points.size() == 1) best = Distance(p, points[0]);
    return inside ? 0 : best;
}

Box OutlineBox(const BodyOutline& outline)
{
    // The box starts inside out so that the first point sets all four sides; an outline with no
    // points returns it that way.
    Box box{1e300, 1e300, -1e300, -1e300};
    for (Point p : outline.points) {
        box.left = std::min(box.left, p.x - outline.radius), box.right = std::max(box.right, p.x + outline.radius);
        box.top = std::min(box.top, p.y - outline.radius), box.bottom = std::max(box.bottom, p.y + outline.radius);
    }
    return box;
}

} // namespace pilot
