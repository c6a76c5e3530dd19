// The three layout checks over a layout read from its room.
#include "tests/game/levels/LayoutChecks.h"

#include "tests/game/levels/LayoutReach.h"
#include "tests/game/levels/LevelVisit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace levels {

namespace {

std::string Round(double v) { return std::to_string(int64_t(std::lround(v))); }
std::string PointText(Point p) { return "(" + Round(p.x) + ", " + Round(p.y) + ")"; }

bool Has(const std::vector<double>& ids, double id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::string Listed(const std::vector<const Placed*>& things)
{
    std::string out;
    for (size_t i = 0; i < things.size() && i < 6; ++i)
        out += (i ? ", " : "") + Round(things[i]->id) + " " + things[i]->name + " " + PointText(things[i]->at);
    if (things.size() > 6) out += " and " + std::to_string(things.size() - 6) + " more";
    return out;
}

// What a door can close off: everything placed but the rock and the relays, whose place means nothing.
std::vector<const Placed*> Reachable(const Layout& layout)
{
    std::vector<const Placed*> out;
    for (const Placed& p : layout.placed)
        if (p.kind != ThingKind::Rock && p.kind != ThingKind::Relay) out.push_back(&p);
    return out;
}

} // namespace

const char* CheckName(Check check)
{
    switch (check) {
    case Check::Placement: return "placement";
    case Check::Doors: return "doors";
    case Check::Standing: return "standing";
    }
    return "?";
}

std::string Describe(const Fault& fault)
{
    std::string who = fault.id >= 0 ? Round(fault.id) + " " + fault.object + " at " + PointText(fault.at) : "the room";
    return who + ": " + fault.what;
}

std::vector<Fault> CheckPlacement(const Layout& layout, const std::vector<double>& atOriginByDesign)
{
    std::vector<Fault> out;
    const std::string size = Round(layout.width) + " x " + Round(layout.height);
    if (!layout.hasSpawn) out.push_back({Check::Placement, -4, "", {}, "has no spawn point for the ship"});
    for (const Placed& p : layout.placed) {
        if (std::fabs(p.at.x) < 0.5 && std::fabs(p.at.y) < 0.5 && !Has(atOriginByDesign, p.id)) {
            out.push_back({Check::Placement, p.id, p.name, p.at, "stands at the origin"});
            continue;
        }
        bool outside = p.kind == ThingKind::Rock
                           ? p.box.right <= 0 || p.box.bottom <= 0 || p.box.left >= layout.width || p.box.top >= layout.height
                           : p.at.x < 0 || p.at.y < 0 || p.at.x > layout.width || p.at.y > layout.height;
        if (outside) out.push_back({Check::Placement, p.id, p.name, p.at, "stands outside the room (" + size + ")"});
    }
    return out;
}

std::vector<Fault> CheckDoors(const Layout& layout)
{
    std::vector<Fault> out;
    if (!layout.hasSpawn || layout.doors.empty()) return out;
    LayoutReach narrow(layout, kShipNarrow), turning(layout, kShipTurning);
    const std::vector<bool> allOpen(layout.doors.size(), false);
    const std::vector<uint8_t> openNarrow = narrow.From(allOpen), openTurning = turning.From(allOpen);
    if (std::find(openNarrow.begin(), openNarrow.end(), 1) == openNarrow.end()) {
        out.push_back({Check::Doors, -4, "", {}, "the spawn at " + PointText(layout.spawn) + " has no room for the ship"});
        return out;
    }
    const std::vector<const Placed*> things = Reachable(layout);
    std::vector<bool> reachedOpen(things.size());
    for (size_t t = 0; t < things.size(); ++t) reachedOpen[t] = narrow.Reaches(openNarrow, things[t]->at);
    const std::string frames = std::to_string(LevelVisit::kRestFrames);
    for (size_t d = 0; d < layout.doors.size(); ++d) {
        const Door& door = layout.doors[d];
        auto fault = [&](const std::string& what) { out.push_back({Check::Doors, door.id, door.name, door.at, what}); };
        if (!door.shutSettled) fault("did not come to rest shut within " + frames + " frames (read as it stood)");
        if (!door.openSettled) fault("did not come to rest open within " + frames + " frames (read as it stood)");
        std::vector<bool> shut(layout.doors.size(), false);
        shut[d] = true;
        const std::vector<uint8_t> reached = narrow.From(shut);
        std::vector<const Placed*> cut, tooNarrow;
        for (size_t t = 0; t < things.size(); ++t) {
            if (!reachedOpen[t] || Has(door.pieces, things[t]->id) || narrow.Reaches(reached, things[t]->at)) continue;
            cut.push_back(things[t]);
            if (!turning.Reaches(openTurning, things[t]->at)) tooNarrow.push_back(things[t]);
        }
        if (cut.empty())
            fault("closes nothing off: shut, with every other door open, the ship still reaches all it reaches with them open");
        else if (!tooNarrow.empty())
            fault("open, it lets the ship by only side-on (no way " + Round(2 * kShipTurning) + " pixels wide) to " +
                  Listed(tooNarrow));
    }
    return out;
}

std::vector<Fault> CheckStanding(const Layout& layout)
{
    std::vector<Fault> out;
    for (const Stander& s : layout.standers) {
        const Point side{s.down.y, -s.down.x};
        const double reach = kStandGap + s.halfWidth + 4;
        std::vector<const BodyOutline*> near;
        for (const BodyOutline& body : layout.rock) {
            if (body.owner == s.id || Has(s.own, body.owner)) continue;
            Box box = pilot::OutlineBox(body);
            if (box.Holds(s.base, reach)) near.push_back(&body);
        }
        bool stands = false;
        for (double across : {0.0, -0.6 * s.halfWidth, 0.6 * s.halfWidth})
            for (double along = -2; along <= kStandGap && !stands; along += 1) {
                Point probe{s.base.x + side.x * across + s.down.x * along, s.base.y + side.y * across + s.down.y * along};
                for (const BodyOutline* body : near)
                    if (pilot::OutlineDistance(probe, *body) <= 0.5) {
                        stands = true;
                        break;
                    }
            }
        if (!stands)
            out.push_back({Check::Standing, s.id, s.name, s.at,
                           "stands in the air: nothing solid within " + Round(kStandGap) + " pixels under its base at " +
                               PointText(s.base)});
    }
    return out;
}

std::vector<Fault> CheckLayout(const Layout& layout, const std::vector<double>& atOriginByDesign)
{
    std::vector<Fault> out = CheckPlacement(layout, atOriginByDesign);
    for (std::vector<Fault> more : {CheckDoors(layout), CheckStanding(layout)}) out.insert(out.end(), more.begin(), more.end());
    return out;
}

} // namespace levels
