// The placement, door and standing checks over a layout read from its room, and all of them at once.
#include "tests/game/levels/LayoutChecks.h"

#include "tests/game/levels/LayoutReach.h"
#include "tests/game/levels/LevelVisit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace levels {

namespace {

// Judges a Layout that was read beforehand, reporting what is wrong as Fault records and changing
// nothing in it. CheckPlacement and CheckStanding compare positions and outlines directly, while
// CheckDoors floods the room from the spawn with different doors shut and compares what stays
// reachable. CheckLayout runs these together with CheckBuried and CheckSealed and joins their
// lists. The helpers pass around pointers into the layout's own list of placed things, so the
// layout must stay alive and unaltered during a check.
std::string Round(double v) { return std::to_string(int64_t(std::lround(v))); }
std::string PointText(Point p) { return "(" + Round(p.x) + ", " + Round(p.y) + ")"; }

// Ids are matched by exact equality, which suits them because they are copied around and not
// computed.
bool Has(const std::vector<double>& ids, double id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Names at most six things to keep the message short: eight things give six entries and " and 2
// more".
std::string Listed(const std::vector<const Placed*>& things)
{
    std::string out;
    for (size_t i = 0; i < things.size() && i < 6; ++i)
        out += (i ? ", " : "") + Round(things[i]->id) + " " + things[i]->name + " " + PointText(things[i]->at);
    if (things.size() > 6) out += " and " + std::to_string(things.size() - 6) + " more";
    return out;
}

// What a door can close off: everything placed but the rock and the relays, whose place means nothing.
// Whether the ship comes near the thing: its origin, or the top of its box (a machine standing on its floor
// has its origin at its feet, inside its own body, where only its top can be come near).
bool Near(const LayoutReach& reach, const std::vector<uint8_t>& reached, const Placed& thing)
{
    // A thing whose box is a bare point or line has no usable top, so only its origin is tried.
    bool boxed = thing.box.right > thing.box.left && thing.box.bottom > thing.box.top;
    return reach.Reaches(reached, thing.at) || (boxed && reach.Reaches(reached, {thing.box.Centre().x, thing.box.top}));
}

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
    case Check::Buried: return "burial";
    case Check::Sealed: return "reach";
    }
    return "?";
}

std::string Describe(const Fault& fault)
{
    // A negative id, such as Fault's default of -4, marks a fault of the whole room, which has no
    // object or place to print.
    std::string who = fault.id >= 0 ? Round(fault.id) + " " + fault.object + " at " + PointText(fault.at) : "the room";
    return who + ": " + fault.what;
}

std::vector<Fault> CheckPlacement(const Layout& layout, const std::vector<double>& atOriginByDesign)
{
    std::vector<Fault> out;
    const std::string size = Round(layout.width) + " x " + Round(layout.height);
    if (!layout.hasSpawn) out.push_back({Check::Placement, -4, "", {}, "has no spawn point for the ship"});
    for (const Placed& p : layout.placed) {
        // The half pixel allows for fractional positions. The continue gives a thing at the origin
        // one fault at most.
        if (std::fabs(p.at.x) < 0.5 && std::fabs(p.at.y) < 0.5 && !Has(atOriginByDesign, p.id)) {
            out.push_back({Check::Placement, p.id, p.name, p.at, "stands at the origin"});
            continue;
        }
        // Rock counts as outside only when its whole box is, so walls may straddle the edge. In a
        // room 1024 wide, rock whose left side is at 1024 is outside, but another thing with its
        // origin at x 1024 is still inside.
        bool outside = p.kind == ThingKind::Rock
                           ? p.box.right <= 0 || p.box.bottom <= 0 || p.box.left >= layout.width || p.box.top >= layout.height
                           : p.at.x < 0 || p.at.y < 0 || p.at.x > layout.width || p.at.y > layout.height;
        if (outside) out.push_back({Check::Placement, p.id, p.name, p.at, "stands outside the room (" + size + ")"});
    }
    return out;
}

std::vector<Fault> CheckDoors(const Layout& layout, const std::vector<DoorsHeldShut>& held)
{
    std::vector<Fault> out;
    // Without a spawn nothing is reachable and every door would seem to close nothing off;
    // CheckPlacement already reports the missing spawn.
    if (!layout.hasSpawn || layout.doors.empty()) return out;
    LayoutReach narrow(layout, kShipNarrow), turning(layout, kShipTurning);
    const size_t n = layout.doors.size();
    const std::vector<uint8_t> openNarrow = narrow.From(std::vector<bool>(n, false));
    // Not one reached cell, even at the narrow size with all doors open, means the ship cannot
    // start. One fault for the room replaces a misleading one for each door.
    if (std::find(openNarrow.begin(), openNarrow.end(), 1) == openNarrow.end()) {
        out.push_back({Check::Doors, -4, "", {}, "the spawn at " + PointText(layout.spawn) + " has no room for the ship"});
        return out;
    }
    // Gives n, one past the last door, when the id belongs to no door; callers must test for that
    // before indexing.
    auto indexOf = [&](double id) {
        for (size_t d = 0; d < n; ++d)
            if (layout.doors[d].id == id) return d;
        return n;
    };
    // The doors one signal moves together: each door's fellows in a signaller's target queue.
    std::vector<std::vector<size_t>> fellows(n);
    for (const Link& a : layout.links) {
        size_t d = indexOf(a.to);
        if (!a.signal || d == n) continue;
        // If one sender signals doors 10 and 11, each becomes the other's fellow. A door may be
        // listed twice, which only sets the same shut flag again.
        for (const Link& b : layout.links)
            if (b.signal && b.from == a.from && b.to != a.to && indexOf(b.to) < n) fellows[d].push_back(indexOf(b.to));
    }
    // Reaches by the doors shut, each worked out once.
    std::map<std::vector<bool>, std::vector<uint8_t>> narrowBy, turningBy;
    auto reach = [](std::map<std::vector<bool>, std::vector<uint8_t>>& by, const LayoutReach& r, const std::vector<bool>& shut)
        -> const std::vector<uint8_t>& {
        auto found = by.find(shut);
        // References into a std::map survive later insertions, so `opened` and `openedTurning`
        // below stay valid while cutBy adds further floods.
        return found != by.end() ? found->second : by.emplace(shut, r.From(shut)).first->second;
    };
    const std::vector<const Placed*> things = Reachable(layout);
    const std::string frames = std::to_string(LevelVisit::kRestFrames);
    for (size_t d = 0; d < n; ++d) {
        const Door& door = layout.doors[d];
        auto fault = [&](const std::string& what) { out.push_back({Check::Doors, door.id, door.name, door.at, what}); };
        if (!door.shutSettled) fault("did not come to rest shut within " + frames + " frames (read as it stood)");
        if (!door.openSettled) fault("did not come to rest open within " + frames + " frames (read as it stood)");
        // The doors kept shut in both the open and the shut case, so that the comparison shows the
        // effect of this door alone.
        std::vector<bool> base(n, false);
        for (const DoorsHeldShut& h : held)
            if (Has(h.doors, door.id)) {
                for (double other : h.heldShut)
                    if (size_t o = indexOf(other); o < n && o != d) base[o] = true;
                // The door under check must itself stay open in the base, or there would be no
                // difference left to measure.
                if (h.allOthers) base.assign(n, true), base[d] = false;
            }
        const bool holding = std::find(base.begin(), base.end(), true) != base.end();
        const std::vector<uint8_t>& opened = reach(narrowBy, narrow, base);
        const std::vector<uint8_t>& openedTurning = reach(turningBy, turning, base);
        // What shutting the door (and, where it alone closes nothing, its fellows) takes out of reach.
        auto cutBy = [&](const std::vector<size_t>& shutting) {
            std::vector<bool> shut = base;
            for (size_t s : shutting) shut[s] = true;
            const std::vector<uint8_t>& reached = reach(narrowBy, narrow, shut);
            std::vector<const Placed*> cut;
            for (const Placed* t : things) {
                bool piece = false;
                // A shutting door's own pieces don't count as cut off, otherwise a door could pass
                // by hiding only itself.
                for (size_t s : shutting) piece = piece || Has(layout.doors[s].pieces, t->id);
                if (!piece && Near(narrow, opened, *t) && !Near(narrow, reached, *t)) cut.push_back(t);
            }
            return cut;
        };
        std::vector<const Placed*> cut = cutBy({d});
        // Fellows are tried only when the door alone cuts nothing, as with one half of a double
        // door whose other half leaves a gap.
        if (cut.empty() && !fellows[d].empty()) {
            std::vector<size_t> together = fellows[d];
            together.push_back(d);
            cut = cutBy(together);
        }
        std::vector<const Placed*> tooNarrow;
        // These were reached at the narrow size with the door open, but not at the turning size. A
        // gap 30 pixels wide does this: it admits the 27 of the narrow ship but not the 37 of the
        // turning one.
        for (const Placed* t : cut)
            if (!Near(turning, openedTurning, *t)) tooNarrow.push_back(t);
        if (cut.empty())
            fault(std::string("closes nothing off: shut, with every other door open") +
                  (holding ? " but those the room holds shut for it" : "") +
                  ", the ship still reaches all it reaches with it open");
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
        // The down direction turned a quarter, running along the base: down (0, 1) gives side (1,
        // 0).
        const Point side{s.down.y, -s.down.x};
        // Wider than the furthest probe below, which goes kStandGap along and 0.6 of the half
        // width across, so the box test can discard distant bodies cheaply.
        const double reach = kStandGap + s.halfWidth + 4;
        std::vector<const BodyOutline*> near;
        for (const BodyOutline& body : layout.rock) {
            // The machine's own body and parts lie at its base and would otherwise hold it up.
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

std::vector<Fault> CheckLayout(const Layout& layout, const std::vector<double>& atOriginByDesign,
                               const std::vector<DoorsHeldShut>& held, const std::vector<double>& mounted)
{
    std::vector<Fault> out = CheckPlacement(layout, atOriginByDesign);
    // The order here is the order of the result, and LayoutFixtureTest compares the whole list in
    // sequence, so moving a check changes what it expects.
    for (std::vector<Fault> more : {CheckDoors(layout, held), CheckStanding(layout), CheckBuried(layout, mounted), CheckSealed(layout)})
        out.insert(out.end(), more.begin(), more.end());
    return out;
}

} // namespace levels
