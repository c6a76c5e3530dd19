// The pilot's room map: fixture outlines from the physics world turned into grid clearances, and A* routes.
#include "tests/game/missions/PilotRoute.h"

#include "runner/instance/Instance.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>
#include <queue>

namespace pilot {

namespace {

double SegmentDistance(Point p, Point a, Point b)
{
    double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Distance from the point to a closed outline: 0 inside it (the outlines are convex, as the library keeps
// its polygons), else to its nearest edge.
double OutlineDistance(Point p, const std::vector<Point>& outline, bool closed)
{
    double best = std::numeric_limits<double>::max();
    bool inside = closed && outline.size() >= 3;
    double turn = 0;
    for (size_t i = 0; i + (closed ? 0 : 1) < outline.size(); ++i) {
        Point a = outline[i], b = outline[(i + 1) % outline.size()];
        best = std::min(best, SegmentDistance(p, a, b));
        double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (turn == 0) turn = cross;
        if (cross * turn < 0) inside = false;
    }
    return inside ? 0 : best;
}

bool Counts(b2Fixture* fixture, b2Body* shipBody)
{
    if (fixture->IsSensor()) return false;
    PhysicsCategoryFilter filter;
    for (b2Fixture* own = shipBody->GetFixtureList(); own; own = own->GetNext())
        if (filter.ShouldCollide(own, fixture)) return true;
    return false;
}

// A fingerprint of where the room's fixed and driven bodies stand, and how many there are.
uint64_t Standing(b2World* world, int32_t width, int32_t height)
{
    uint64_t h = uint64_t(width) * 1000003u + uint64_t(height);
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) continue;
        float p[4] = {body->GetPosition().x, body->GetPosition().y, body->GetAngle(), body->IsEnabled() ? 1.0f : 0.0f};
        uint64_t w[2];
        std::memcpy(w, p, sizeof p);
        h = ((h ^ w[0]) * 1099511628211ull ^ w[1]) * 1099511628211ull;
    }
    return h;
}

} // namespace

void RoomMap::Build(CInstance* ship)
{
    CPhysicsWorld* world = PhysicsWorld();
    int32_t width = int32_t(std::ceil(RoomWidth() / kCell)), height = int32_t(std::ceil(RoomHeight() / kCell));
    uint64_t standing = world ? Standing(world->Library(), width, height) : 0;
    if (Built() && standing == standing_) return;
    standing_ = standing;
    width_ = width;
    height_ = height;
    clearance_.assign(size_t(std::max(0, width_ * height_)), float(kFar));
    outlines_.clear();
    if (!world || !ship || !ship->physics || !ship->physics->body) return;
    b2Body* shipBody = ship->physics->body;
    const double ppm = world->PixelsPerMetre();
    for (b2Body* body = world->Library()->GetBodyList(); body; body = body->GetNext()) {
        if (body == shipBody || body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        const b2Transform& at = body->GetTransform();
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (!Counts(fixture, shipBody)) continue;
            std::vector<Point> outline;
            bool closed = true;
            double radius = 0;
            const b2Shape* shape = fixture->GetShape();
            auto world_point = [&](const b2Vec2& local) {
                b2Vec2 p = b2Mul(at, local);
                return Point{p.x * ppm, p.y * ppm};
            };
            switch (shape->GetType()) {
            case b2Shape::e_circle: {
                auto* circle = static_cast<const b2CircleShape*>(shape);
                outline.push_back(world_point(circle->m_p));
                radius = circle->m_radius * ppm;
                break;
            }
            case b2Shape::e_polygon: {
                auto* polygon = static_cast<const b2PolygonShape*>(shape);
                for (int32 i = 0; i < polygon->m_count; ++i) outline.push_back(world_point(polygon->m_vertices[i]));
                break;
            }
            case b2Shape::e_edge: {
                auto* edge = static_cast<const b2EdgeShape*>(shape);
                outline = {world_point(edge->m_vertex1), world_point(edge->m_vertex2)};
                closed = false;
                break;
            }
            case b2Shape::e_chain: {
                auto* chain = static_cast<const b2ChainShape*>(shape);
                for (int32 i = 0; i < chain->m_count; ++i) outline.push_back(world_point(chain->m_vertices[i]));
                closed = false;
                break;
            }
            default: continue;
            }
            if (outline.empty()) continue;
            double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
            for (Point p : outline)
                left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            left -= radius + kFar, top -= radius + kFar, right += radius + kFar, bottom += radius + kFar;
            int32_t x0 = std::max(0, int32_t(left / kCell)), x1 = std::min(width_ - 1, int32_t(right / kCell));
            int32_t y0 = std::max(0, int32_t(top / kCell)), y1 = std::min(height_ - 1, int32_t(bottom / kCell));
            for (int32_t cy = y0; cy <= y1; ++cy)
                for (int32_t cx = x0; cx <= x1; ++cx) {
                    Point c = CentreOf(cx, cy);
                    double d = radius > 0 ? std::max(0.0, Distance(c, outline[0]) - radius) : OutlineDistance(c, outline, closed);
                    float& cell = clearance_[size_t(Index(cx, cy))];
                    cell = std::min(cell, float(d));
                }
            if (radius > 0) {
                Point c = outline[0];
                outline.clear();
                for (int k = 0; k < 16; ++k)
                    outline.push_back({c.x + radius * std::cos(k * M_PI / 8), c.y + radius * std::sin(k * M_PI / 8)});
            }
            outlines_.push_back(std::move(outline));
        }
    }
    // The room's edges bound it as walls do.
    for (int32_t cy = 0; cy < height_; ++cy)
        for (int32_t cx = 0; cx < width_; ++cx) {
            Point c = CentreOf(cx, cy);
            double edge = std::min({c.x, c.y, RoomWidth() - c.x, RoomHeight() - c.y});
            float& cell = clearance_[size_t(Index(cx, cy))];
            cell = std::min(cell, float(std::max(0.0, edge)));
        }
}

double RoomMap::Clearance(Point p) const
{
    int32_t cx = int32_t(std::floor(p.x / kCell)), cy = int32_t(std::floor(p.y / kCell));
    if (!Inside(cx, cy)) return 0;
    return clearance_[size_t(Index(cx, cy))];
}

bool RoomMap::Clear(Point a, Point b, double radius) const
{
    double d = Distance(a, b);
    int steps = std::max(1, int(d / (kCell / 2)));
    // The first point is where the ship is: a ship against a wall may still fly away from it.
    for (int k = 1; k <= steps; ++k) {
        double t = double(k) / steps;
        if (Clearance({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}) < radius) return false;
    }
    return true;
}

Point RoomMap::Free(Point p, double radius, double within) const
{
    if (Clearance(p) >= radius) return p;
    Point best = p;
    double near = 1e300;
    int32_t reach = int32_t(within / kCell);
    int32_t px = int32_t(std::floor(p.x / kCell)), py = int32_t(std::floor(p.y / kCell));
    for (int32_t cy = py - reach; cy <= py + reach; ++cy)
        for (int32_t cx = px - reach; cx <= px + reach; ++cx) {
            if (!Inside(cx, cy) || clearance_[size_t(Index(cx, cy))] < radius) continue;
            double d = Distance(CentreOf(cx, cy), p);
            if (d < near) near = d, best = CentreOf(cx, cy);
        }
    return best;
}

std::vector<Point> RoomMap::Route(Point from, Point to, double radius) const
{
    if (!Built()) return {to};
    Point start = Free(from, radius), goal = Free(to, radius);
    auto cell = [](Point p) { return std::pair<int32_t, int32_t>{int32_t(std::floor(p.x / kCell)), int32_t(std::floor(p.y / kCell))}; };
    auto [sx, sy] = cell(start);
    auto [gx, gy] = cell(goal);
    if (!Inside(sx, sy) || !Inside(gx, gy)) return {};
    const size_t n = clearance_.size();
    std::vector<float> cost(n, std::numeric_limits<float>::max());
    std::vector<int32_t> from_cell(n, -1);
    using Entry = std::pair<float, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    auto h = [&](int32_t cx, int32_t cy) { return float(std::hypot(cx - gx, cy - gy)); };
    int32_t s = Index(sx, sy), g = Index(gx, gy);
    cost[size_t(s)] = 0;
    open.push({h(sx, sy), s});
    const double roomy = radius * 2.5; // clearance the route prefers where it can have it
    while (!open.empty()) {
        auto [f, at] = open.top();
        open.pop();
        if (at == g) break;
        int32_t cx = at % width_, cy = at / width_;
        if (f - h(cx, cy) > cost[size_t(at)] + 1e-3f) continue;
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy) continue;
                int32_t nx = cx + dx, ny = cy + dy;
                if (!Inside(nx, ny)) continue;
                int32_t next = Index(nx, ny);
                float room = clearance_[size_t(next)];
                if (room < radius && next != g) continue;
                float step = (dx && dy ? 1.41421f : 1.0f) * float(1 + 3 * std::max(0.0, (roomy - room) / roomy));
                float c = cost[size_t(at)] + step;
                if (c >= cost[size_t(next)]) continue;
                cost[size_t(next)] = c;
                from_cell[size_t(next)] = at;
                open.push({c + h(nx, ny), next});
            }
    }
    if (from_cell[size_t(g)] < 0 && g != s) return {};
    std::vector<Point> cells;
    for (int32_t at = g; at != s && at >= 0; at = from_cell[size_t(at)]) cells.push_back(CentreOf(at % width_, at / width_));
    std::reverse(cells.begin(), cells.end());
    if (!cells.empty()) cells.back() = goal;
    else cells.push_back(goal);
    // Straightened: from each point on, the furthest later one in clear view.
    std::vector<Point> route;
    Point here = start;
    size_t i = 0;
    while (i < cells.size()) {
        size_t far = i;
        while (far + 1 < cells.size() && Clear(here, cells[far + 1], radius)) ++far;
        route.push_back(cells[far]);
        here = cells[far];
        i = far + 1;
    }
    return route;
}

} // namespace pilot
