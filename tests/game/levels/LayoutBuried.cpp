// The burial check (how deep in the rock each placed thing stands, read off a grid of the rock alone) and
// the reach check (what the ship cannot come near with every door open).
#include "tests/game/levels/LayoutChecks.h"

#include "game/assets/AssetIndex.h"
#include "tests/game/levels/LayoutReach.h"
#include "tests/game/levels/ReachGrid.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace levels {

namespace {

std::string Round(double v) { return std::to_string(int64_t(std::lround(v))); }

constexpr double kDeepest = 400; // depths beyond it read as this far

// The cells whose centre lies in a rock body (a wall's, not a machine's or a door's).
class RockGrid {
public:
    explicit RockGrid(const Layout& layout) : grid_(layout.width, layout.height)
    {
        closed_.assign(size_t(grid_.Width()) * size_t(grid_.Height()), 0);
        for (const Placed& p : layout.placed) kinds_[p.id] = p.kind;
        for (const BodyOutline& body : layout.rock)
            if (IsRock(body.owner)) ReachGrid::Close(closed_, grid_.Near(body, 0));
    }

    // Whether the body's owner is a wall.
    bool IsRock(double owner) const
    {
        auto kind = kinds_.find(owner);
        return kind != kinds_.end() && kind->second == ThingKind::Rock;
    }

    // How far the point lies from open space: 0 in the open (or outside the room).
    double Depth(Point p) const
    {
        int32_t cell = grid_.CellOf(p);
        if (cell < 0 || !closed_[size_t(cell)]) return 0;
        int32_t open = grid_.NearestOpen(closed_, p, kDeepest);
        return open < 0 ? kDeepest : pilot::Distance(grid_.CentreOf(open), p);
    }

    // Whether some open cell's centre lies in the box.
    bool OpenIn(const Box& box) const
    {
        for (double y = box.top; y <= box.bottom; y += ReachGrid::kCell)
            for (double x = box.left; x <= box.right; x += ReachGrid::kCell)
                if (int32_t cell = grid_.CellOf({x, y}); cell >= 0 && !closed_[size_t(cell)]) return true;
        return false;
    }

private:
    ReachGrid grid_;
    std::vector<uint8_t> closed_;
    std::map<double, ThingKind> kinds_;
};

bool Boxed(const Box& box) { return box.right > box.left && box.bottom > box.top; }

// What the rock may hide: the rock itself, the relays (whose place nothing reads) and the activation zones,
// which wake what they list by the ship's distance from their place, whatever stands round it. What stands
// at the origin is the placement check's.
bool Hideable(const Placed& p)
{
    const bool atOrigin = std::fabs(p.at.x) < 0.5 && std::fabs(p.at.y) < 0.5;
    return atOrigin || p.kind == ThingKind::Rock || p.kind == ThingKind::Relay || p.object == assets::obj_Ai_Activate;
}

} // namespace

std::vector<Fault> CheckBuried(const Layout& layout, const std::vector<double>& mountedByDesign)
{
    std::vector<Fault> out;
    const RockGrid rock(layout);
    for (const Placed& p : layout.placed) {
        if (Hideable(p)) continue;
        auto fault = [&](const std::string& what) { out.push_back({Check::Buried, p.id, p.name, p.at, what}); };
        const bool boxed = Boxed(p.box);
        if (std::find(mountedByDesign.begin(), mountedByDesign.end(), p.id) != mountedByDesign.end()) {
            // Set in a wall: some of it must still face the open.
            Box around{p.box.left - kBuryDepth, p.box.top - kBuryDepth, p.box.right + kBuryDepth, p.box.bottom + kBuryDepth};
            if (boxed ? !rock.OpenIn(around) : rock.Depth(p.at) > kBuryDepth)
                fault("is sealed in the rock: no side of it meets open space");
            continue;
        }
        if (p.drawn && boxed) {
            const Point middle = p.box.Centre();
            if (double depth = rock.Depth(middle); depth > kBuryDepth)
                fault("is drawn " + Round(depth) + " pixels deep in the rock (the middle of its picture at (" +
                      Round(middle.x) + ", " + Round(middle.y) + "))");
        } else if (boxed) {
            if (!rock.OpenIn(p.box)) fault("lies wholly in the rock");
        } else if (double depth = rock.Depth(p.at); depth > kBuryDepth) {
            fault("stands " + Round(depth) + " pixels deep in the rock");
        }
    }
    return out;
}

std::vector<Fault> CheckSealed(const Layout& layout)
{
    std::vector<Fault> out;
    if (!layout.hasSpawn) return out;
    const std::vector<bool> allOpen(layout.doors.size(), false);
    auto reaches = [](const LayoutReach& reach, const std::vector<uint8_t>& reached, const Placed& p) {
        return reach.Reaches(reached, p.at) || (Boxed(p.box) && reach.Reaches(reached, p.box.Centre()));
    };
    const LayoutReach narrow(layout, kShipNarrow);
    const std::vector<uint8_t> reached = narrow.From(allOpen);
    const RockGrid rock(layout);
    for (const Placed& p : layout.placed) {
        if (Hideable(p) || reaches(narrow, reached, p)) continue;
        // A machine's own bodies (or those of the machine a marker sits on) keep the ship off its middle: the
        // ship need only come up to it.
        Layout without = layout;
        std::erase_if(without.rock, [&](const BodyOutline& body) {
            if (body.owner == p.id) return true;
            if (rock.IsRock(body.owner)) return false;
            const Box b = pilot::OutlineBox(body);
            const bool overlaps = Boxed(p.box) && b.left < p.box.right && b.right > p.box.left && b.top < p.box.bottom &&
                                  b.bottom > p.box.top;
            return overlaps || pilot::OutlineDistance(p.at, body) <= 0;
        });
        const LayoutReach beside(without, kShipNarrow);
        if (without.rock.size() < layout.rock.size() && reaches(beside, beside.From(allOpen), p)) continue;
        out.push_back({Check::Sealed, p.id, p.name, p.at, "is out of the ship's reach with every door open: sealed off"});
    }
    return out;
}

} // namespace levels
