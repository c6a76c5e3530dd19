// The stowing check: a retractable door's panel, once open, lies in the rock, so nothing of it stands out
// where the ship, or the cargo under it, would catch on it.
#include "tests/game/levels/LayoutChecks.h"

#include "tests/game/levels/LayoutReach.h"
#include "tests/game/levels/ReachGrid.h"

#include <cmath>
#include <map>

namespace levels {

namespace {

std::string Round(double v) { return std::to_string(int64_t(std::lround(v))); }

// The doors whose opening slides their panel along its length into the wall it closes against. (A piston
// draws its ram back into its own housing, which stands in the wall as the burial check asks; the trap door
// swings on its hinge; the other kinds open otherwise.)
bool Retracts(const std::string& object) { return object == "obj_Retractable_Door_Left" || object == "obj_Retractable_Door"; }

} // namespace

std::vector<Fault> CheckStowed(const Layout& layout)
{
    std::vector<Fault> out;
    if (!layout.hasSpawn) return out;
    std::map<double, ThingKind> kinds;
    for (const Placed& p : layout.placed) kinds[p.id] = p.kind;
    const LayoutReach narrow(layout, kShipNarrow);
    const ReachGrid& grid = narrow.Grid();
    const std::vector<uint8_t> reached = narrow.From(std::vector<bool>(layout.doors.size(), false));
    // 0 in a wall's cells, 1 elsewhere: read so, the grid's nearest "open" cell to a point is the nearest rock.
    std::vector<uint8_t> outside(size_t(grid.Width()) * size_t(grid.Height()), 1);
    for (const BodyOutline& body : layout.rock)
        if (auto kind = kinds.find(body.owner); kind != kinds.end() && kind->second == ThingKind::Rock)
            for (int32_t cell : grid.Near(body, 0)) outside[size_t(cell)] = 0;
    for (const Door& door : layout.doors) {
        if (!Retracts(door.name)) continue;
        // The panel's furthest point out of the rock, where the ship comes up to it.
        double furthest = 0;
        Point where;
        for (const BodyOutline& body : door.open) {
            for (int32_t cell : grid.Near(body, 0)) {
                if (!outside[size_t(cell)]) continue;
                const Point c = grid.CentreOf(cell);
                if (!grid.Reached(reached, c, kShipNarrow + 2 * ReachGrid::kCell)) continue;
                int32_t rock = grid.NearestOpen(outside, c, 400);
                double standsOut = rock < 0 ? 400 : pilot::Distance(grid.CentreOf(rock), c);
                if (standsOut > furthest) furthest = standsOut, where = c;
            }
        }
        if (furthest > kStowGap)
            out.push_back({Check::Stowed, door.id, door.name, door.at,
                           "open, its panel stands " + Round(furthest) + " pixels out of the rock at (" + Round(where.x) +
                               ", " + Round(where.y) + "), in the ship's way"});
    }
    return out;
}

} // namespace levels
