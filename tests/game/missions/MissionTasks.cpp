// The flying tasks: destroy, touch, land, fly to and wait.
#include "tests/game/missions/MissionTasks.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"

#include <algorithm>
#include <cmath>


namespace pilot {

namespace {

// The point a shot or a landing aims at.
Point CentreOf(const CInstance* instance) { return SightBox(instance).Centre(); }

class DestroyTask : public Task {
public:
    DestroyTask(double id, bool secondary) : id_(id), secondary_(secondary) {}
    std::string Name() const override { return "destroy " + NameOf(id_) + " " + std::to_string(int64_t(id_)); }

    Status Run(Pilot& p) override
    {
        CInstance* target = Find(id_);
        // Done once gone, or dead where its wreck stays (a power node smokes on).
        if (!target || Real(target, "IS_DEAD") > 0.5) return p.Fire(false), Status::Done;
        Point at = CentreOf(target), ship = p.ShipAt();
        // A cargo the hook took up on the way (flown low over it) is let go: it weighs the ship down and
        // keeps it from the narrow ways.
        if (p.Carrying()) p.Release();
        if (p.framesInRoom() - chosenAt_ >= 20 || !p.map.Built()) Choose(p, target), chosenAt_ = p.framesInRoom();
        double range = Distance(ship, at);
        bool clear = range < kReach && p.LineOfFire(ship, target);
        p.Aim(AimPoint(target));
        p.Fire(clear, clear && secondary_);
        if (Distance(ship, spot_) < 48) p.Hover(spot_);
        else p.GoTo(spot_);
        return Status::Running;
    }

private:
    static constexpr double kReach = 330, kRing = 190;

    // Where the shots go: a target that takes its damage through a hit point of its own (a power node's, above
    // its middle) is shot at that; shot at its middle from low down, the shots meet the floor it stands on.
    static Point AimPoint(CInstance* target)
    {
        CInstance* point = Find(Real(target, "hit_point", -4));
        return point ? CentreOf(point) : CentreOf(target);
    }

    // A spot on a ring round the target with room for the ship and a clear shot, near the ship, above
    // rather than below.
    void Choose(Pilot& p, CInstance* target)
    {
        Point at = CentreOf(target), ship = p.ShipAt();
        double best = 1e300;
        spot_ = p.map.Free({at.x, at.y - kRing}, p.Radius() + 8);
        for (double ring : {kRing, kRing * 0.7, kRing * 1.35})
            for (int k = 0; k < 16; ++k) {
                double a = k * M_PI / 8;
                Point c{at.x + ring * std::cos(a), at.y + ring * std::sin(a)};
                if (p.map.Clearance(c) < p.Radius() + 8 || !p.LineOfFire(c, target)) continue;
                double cost = Distance(c, ship) + std::max(0.0, c.y - at.y) * 1.5 + std::fabs(ring - kRing);
                if (cost < best) best = cost, spot_ = c;
            }
    }

    double id_;
    bool secondary_;
    Point spot_;
    int32_t chosenAt_ = -1000;
};

class TouchTask : public Task {
public:
    explicit TouchTask(double zone) : zone_(zone) {}
    std::string Name() const override { return "touch " + NameOf(zone_) + " " + std::to_string(int64_t(zone_)); }
    Status Run(Pilot& p) override
    {
        CInstance* zone = Find(zone_);
        if (!zone || !Listed(zone_)) return Status::Done;
        Point at = CentreOf(zone);
        if (Distance(p.ShipAt(), at) < 60) p.Hover(at);
        else p.GoTo(at);
        return Status::Running;
    }

private:
    double zone_;
};

class LandTask : public Task {
public:
    LandTask(double pad, std::function<bool()> done) : pad_(pad), done_(std::move(done)) {}
    std::string Name() const override { return "land on " + NameOf(pad_) + " " + std::to_string(int64_t(pad_)); }
    Status Run(Pilot& p) override
    {
        CInstance* pad = Find(pad_);
        if (!pad) return Status::Done;
        // A dispenser is done with once it has put out its cargo.
        bool dispenser = InstanceOf(pad, assets::obj_Objective_Uranium_Dispenser);
        if (done_ ? done_() : (!Listed(pad_) || (dispenser && Real(pad, "HAS_URANIUM") > 0.5))) return Status::Done;
        // The deck is the top of the pad's body; the ship comes down on its middle, or on a dispenser where
        // it looks for a landing (the part left of its origin).
        Box deck = BodyBox(pad);
        double below = p.Underside();
        Point ship = p.ShipAt();
        double middle = dispenser ? pad->x - 16 : (deck.left + deck.right) / 2;
        Point over{middle, deck.top - below - 70};
        double height = deck.top - (ship.y + below);
        double off = middle - ship.x;
        // A dispenser that has taken the landing opens whether the ship keeps still or not: while it does,
        // and on the way down to its deck until just above it, the guns answer whatever closes in (their
        // push is flown off in the air, not on the deck).
        bool taken = dispenser && Real(pad, "STATE") > 0.5;
        if (dispenser && (taken || !down_ || height > kQuietAbove)) p.ShootBack();
        // Nor does it need the ship on its deck any more: the ship lifts off at once and waits over the place
        // the cargo comes out, where the hook takes it as soon as it is there.
        if (taken) return p.Hover({pad->x + Real(pad, "s_off_x"), over.y}), Status::Running;
        // A loose rock come to rest on a dispenser's spot (one a blast sent down) keeps the ship off it, and
        // hurts a hull that sits on it: pushed off the deck's end from the side, the ship low over the deck.
        if (CInstance* rock = dispenser ? RockOn(middle, deck.top) : nullptr) {
            Box r = BodyBox(rock);
            Point side{r.right + 34, deck.top - below - 10}, high{side.x, side.y - 60};
            down_ = false;
            if (ship.x < r.right + 40 && ship.y > r.top - 10 && ship.x > r.left) pushing_ = true;
            // Risen over it, or come past its far side (a rock that gave way under the push): behind it again first.
            if (pushing_ && (ship.y < r.top - 20 || ship.x <= r.left)) pushing_ = false;
            if (pushing_) p.flight.Follow(p.hands, p.Ship(), {-90, (side.y - ship.y) * 2}, {120, 25, 200});
            else if (Distance(ship, side) < 12) pushing_ = true;
            else if (Distance(ship, high) < 24 || (std::fabs(ship.x - side.x) < 16 && ship.y > high.y)) p.Hover(side, {80, 25, 120});
            else if (Distance(ship, high) < 48) p.Hover(high);
            else p.GoTo(high);
            return Status::Running;
        }
        pushing_ = false;
        // A hull that keeps bouncing on a deck that has not taken the landing (one that wants the ship
        // dead still, met a little too fast) goes back up and comes down again.
        if (bouncing_ > kBounceSteps) lifting_ = true, bouncing_ = 0;
        if (lifting_ && Distance(ship, over) < 40) lifting_ = false;
        // The descent steers the ship across onto the spot before it lets it fall, so over a dispenser it
        // begins as soon as the ship is that near the spot: settling over it first only keeps the ship
        // longer where the pods that guard the dispensers reach it. Over other pads the ship settles first:
        // a wheel's cradle, which sinks under it, stalled a mission with the earlier start.
        double near = dispenser ? kNearDispenser : 12;
        if (lifting_ || height < -6 || (!down_ && (std::fabs(off) > near || height > 90)) || std::fabs(off) > 40) {
            // Not over the deck (or fallen past it, or pushed well aside): back above it first.
            down_ = false;
            if (Distance(ship, over) < 40) {
                p.Hover(over, {140, 35, 160});
                down_ = std::fabs(off) < 8 && std::fabs(p.ShipBody().velocity.x) < 20;
            } else
                p.GoTo(over);
            return Status::Running;
        }
        down_ = true;
        // Straight down, slower the nearer the deck, held level while the ship drifts off the spot; the
        // engine off once on the deck and still. A springy hull bounces on a hard deck for ever once it
        // meets it fast enough: a touch of thrust on each fall lets it meet the deck softly and stay. The
        // fall is the ship's against the deck: a deck that sinks under its weight (a wheel's cradle) is
        // ridden down, engine off.
        Point v = p.ShipBody().velocity;
        Body deckBody;
        double sinking = BodyOf(pad, &deckBody) ? std::max(0.0, deckBody.velocity.y) : 0;
        if (height < 3 && std::fabs(off) < 10 && std::hypot(v.x, v.y) < 30) {
            ++bouncing_;
            if (v.y - sinking > 4) p.flight.Follow(p.hands, p.Ship(), {0, 2}, {120, 25, 200});
            else p.flight.Rest(p.hands, p.Ship());
            return Status::Running;
        }
        bouncing_ = 0;
        double fall = std::fabs(off) > 8 ? 0 : std::clamp(height * 1.2, 20.0, 80.0);
        double across = std::clamp(off * 3, -50.0, 50.0);
        p.flight.Follow(p.hands, p.Ship(), {across, fall}, {120, 25, 200});
        return Status::Running;
    }

private:
    // A loose rock lying on the deck over the spot (`middle` across, the deck's top at `deck`), or null.
    static CInstance* RockOn(double middle, double deck)
    {
        for (CInstance* rock : All(assets::obj_Boulder)) {
            Box r = BodyBox(rock);
            if (r.right >= middle - 24 && r.left <= middle + 24 && r.bottom >= deck - 12 && r.top < deck && r.bottom < deck + 24)
                return rock;
        }
        return nullptr;
    }

    double pad_;
    bool pushing_ = false; // a rock on the deck pushed off it
    // Pixels over a dispenser's deck where the guns go quiet: their push held a ship that fired down to 20 at
    // about 27, neither down nor away, under the fire it answered.
    static constexpr double kQuietAbove = 40;
    static constexpr int kBounceSteps = 150;  // steps on a deck that has not taken the landing
    static constexpr double kNearDispenser = 30; // pixels across from a dispenser's spot where the descent begins
    std::function<bool()> done_;
    bool down_ = false, lifting_ = false;
    int bouncing_ = 0; // steps on the deck since the ship came down on it
};

class FlyToTask : public Task {
public:
    FlyToTask(Point to, double within) : to_(to), within_(within) {}
    std::string Name() const override
    {
        return "fly to " + std::to_string(int64_t(to_.x)) + "," + std::to_string(int64_t(to_.y));
    }
    Status Run(Pilot& p) override { return p.GoTo(to_) < within_ ? Status::Done : Status::Running; }

private:
    Point to_;
    double within_;
};

class WaitTask : public Task {
public:
    WaitTask(std::string what, std::function<bool()> condition) : what_(std::move(what)), condition_(std::move(condition)) {}
    std::string Name() const override { return "wait for " + what_; }
    Status Run(Pilot& p) override
    {
        if (condition_()) return Status::Done;
        if (!holding_) hold_ = p.ShipAt(), holding_ = true;
        // Held in the air, where the guns' push is flown off: they answer whatever closes in.
        p.ShootBack();
        p.Hover(hold_);
        return Status::Running;
    }

private:
    std::string what_;
    std::function<bool()> condition_;
    Point hold_;
    bool holding_ = false;
};

} // namespace

TaskPtr Destroy(double id, bool secondary) { return std::make_unique<DestroyTask>(id, secondary); }
TaskPtr Touch(double zone) { return std::make_unique<TouchTask>(zone); }
TaskPtr Land(double pad, std::function<bool()> done) { return std::make_unique<LandTask>(pad, std::move(done)); }
TaskPtr FlyTo(Point to, double within) { return std::make_unique<FlyToTask>(to, within); }
TaskPtr WaitUntil(std::string what, std::function<bool()> condition)
{
    return std::make_unique<WaitTask>(std::move(what), std::move(condition));
}

} // namespace pilot
