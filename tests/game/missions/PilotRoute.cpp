// The pilot's room map: fixture outlines from the physics world turned into grid clearances, and A* routes.
#include "tests/game/missions/PilotRoute.h"

#include "game/assets/AssetIndex.h"

#include "tests/game/missions/BodyOutlines.h"
#include "tests/game/missions/WheelSweep.h"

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

// With a cargo hanging under it, the room the ship has is counted as the least of the hull's and the cargo's
// (the cargo's under the ship and a cell to either side: it swings, and trails behind a ship on the move, and a
// ship that turned down past a ledge as soon as its hull was by would drag it over the ledge's edge), each with
// what it needs taken off: with the berth a ship with cargo keeps (52), the hull keeps 24 px clear and the cargo
// 30. A low passage is then flown near its roof, where the cargo hangs clear of the floor, and a narrow shaft
// down its middle. Where the hull has less than its reach and some, its own clearance is all: the cargo swinging
// under it pulls the ship about, and one routed along the rock at its hull's reach and a pixel or two was pressed
// against a corner there and rocked in place under the guns.
constexpr float kHullAllowance = 28;
constexpr float kCargoAllowance = 22;
constexpr float kHullOnly = float(kHullReach + 6);

int32_t HangCells(double hang) { return hang > 0 ? int32_t(std::lround(hang / RoomMap::kCell)) : 0; }

// The pieces that doors, pistons and trap doors move (their leaves, panels and rams).
bool IsDoorPiece(double owner)
{
    using namespace assets;
    for (int32_t piece : {obj_Anim_Col_Door, obj_Anim_Door_Col_Large, obj_Anim_Col_Trap_Door, obj_Anim_Col_Piston_Large,
                          obj_Anim_Col_Piston_Thin})
        if (InstanceOf(owner, piece)) return true;
    return false;
}

bool IsUnit(double owner)
{
    using namespace assets;
    // The objective buildings (headquarters, observation posts) stand on their ground for good: walls; so do
    // the spawn hatches and drills, set into the rock (a ship flown at one pushes against it for good).
    if (InstanceOf(owner, obj_Objective_Miners_HQ) || InstanceOf(owner, obj_New_Ai_Spawner)) return false;
    return InstanceOf(owner, obj_Ai_Parent) || InstanceOf(owner, obj_Anim_Col_Ai_Shield);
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
    doorless_ = clearance_;
    outlines_.clear();
    if (!world || !ship || !ship->physics || !ship->physics->body) return;
    std::vector<BodyOutline> bodies = ReadBodyOutlines(ship->physics->body);
    for (BodyOutline& sweep : WheelSweeps()) bodies.push_back(std::move(sweep));
    for (const BodyOutline& body : bodies) {
        // The enemy units and a unit's shield are no walls: the guns deal with them.
        if (IsUnit(body.owner)) continue;
        Box box = OutlineBox(body);
        const bool door = IsDoorPiece(body.owner);
        int32_t x0 = std::max(0, int32_t((box.left - kFar) / kCell)), x1 = std::min(width_ - 1, int32_t((box.right + kFar) / kCell));
        int32_t y0 = std::max(0, int32_t((box.top - kFar) / kCell)), y1 = std::min(height_ - 1, int32_t((box.bottom + kFar) / kCell));
        for (int32_t cy = y0; cy <= y1; ++cy)
            for (int32_t cx = x0; cx <= x1; ++cx) {
                float d = float(OutlineDistance(CentreOf(cx, cy), body));
                float& cell = clearance_[size_t(Index(cx, cy))];
                cell = std::min(cell, d);
                if (!door) doorless_[size_t(Index(cx, cy))] = std::min(doorless_[size_t(Index(cx, cy))], d);
            }
        std::vector<Point> outline = body.points;
        if (body.radius > 0) {
            Point c = outline[0];
            outline.clear();
            for (int k = 0; k < 16; ++k)
                outline.push_back({c.x + body.radius * std::cos(k * M_PI / 8), c.y + body.radius * std::sin(k * M_PI / 8)});
        }
        outlines_.push_back(std::move(outline));
    }
    // The room's edges bound it as walls do.
    for (int32_t cy = 0; cy < height_; ++cy)
        for (int32_t cx = 0; cx < width_; ++cx) {
            Point c = CentreOf(cx, cy);
            double edge = std::min({c.x, c.y, RoomWidth() - c.x, RoomHeight() - c.y});
            float& cell = clearance_[size_t(Index(cx, cy))];
            cell = std::min(cell, float(std::max(0.0, edge)));
            float& open = doorless_[size_t(Index(cx, cy))];
            open = std::min(open, float(std::max(0.0, edge)));
        }
}

double RoomMap::Clearance(Point p) const { return ClearanceIn(clearance_, p); }
bool RoomMap::Clear(Point a, Point b, double radius, double hang) const { return ClearIn(clearance_, a, b, radius, HangCells(hang)); }
Point RoomMap::Free(Point p, double radius, double within) const { return FreeIn(clearance_, p, radius, within); }

float RoomMap::RoomAt(const std::vector<float>& grid, int32_t cx, int32_t cy, int32_t hang) const
{
    float hull = grid[size_t(Index(cx, cy))];
    if (hang <= 0 || hull < kHullOnly) return hull;
    if (cy + hang >= height_) return std::min(hull + kHullAllowance, kCargoAllowance);
    float cargo = float(kFar);
    for (int32_t x = cx - 1; x <= cx + 1; ++x)
        if (Inside(x, cy + hang)) cargo = std::min(cargo, grid[size_t(Index(x, cy + hang))]);
    return std::min(hull + kHullAllowance, cargo + kCargoAllowance);
}

double RoomMap::ClearanceIn(const std::vector<float>& grid, Point p, int32_t hang) const
{
    int32_t cx = int32_t(std::floor(p.x / kCell)), cy = int32_t(std::floor(p.y / kCell));
    if (!Inside(cx, cy)) return 0;
    return RoomAt(grid, cx, cy, hang);
}

bool RoomMap::ClearIn(const std::vector<float>& grid, Point a, Point b, double radius, int32_t hang) const
{
    double d = Distance(a, b);
    int steps = std::max(1, int(d / (kCell / 2)));
    // The first point is where the ship is: a ship against a wall may still fly away from it.
    for (int k = 1; k <= steps; ++k) {
        double t = double(k) / steps;
        if (ClearanceIn(grid, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, hang) < radius) return false;
    }
    return true;
}

Point RoomMap::FreeIn(const std::vector<float>& grid, Point p, double radius, double within, int32_t hang) const
{
    if (ClearanceIn(grid, p, hang) >= radius) return p;
    Point best = p;
    double near = 1e300;
    int32_t reach = int32_t(within / kCell);
    int32_t px = int32_t(std::floor(p.x / kCell)), py = int32_t(std::floor(p.y / kCell));
    for (int32_t cy = py - reach; cy <= py + reach; ++cy)
        for (int32_t cx = px - reach; cx <= px + reach; ++cx) {
            if (!Inside(cx, cy) || RoomAt(grid, cx, cy, hang) < radius) continue;
            double d = Distance(CentreOf(cx, cy), p);
            if (d < near) near = d, best = CentreOf(cx, cy);
        }
    return best;
}

std::vector<Point> RoomMap::Route(Point from, Point to, double radius, bool throughDoors, double hang) const
{
    if (!Built()) return {to};
    const std::vector<float>& grid = throughDoors ? doorless_ : clearance_;
    const int32_t below = HangCells(hang);
    Point start = FreeIn(grid, from, radius, 320, below), goal = FreeIn(grid, to, radius, 320, below);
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
                float room = RoomAt(grid, nx, ny, below);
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
        while (far + 1 < cells.size() && ClearIn(grid, here, cells[far + 1], radius, below)) ++far;
        route.push_back(cells[far]);
        here = cells[far];
        i = far + 1;
    }
    return route;
}

} // namespace pilot
