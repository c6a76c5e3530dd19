// The mission tasks: destroy, touch, land, fly to, wait, and the objective list worked through by kind.
#include "tests/game/missions/MissionTasks.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"

#include <algorithm>
#include <cmath>

namespace pilot {

std::vector<double> ListedObjectives()
{
    CInstance* controller = First(assets::obj_Objective_Controller);
    return controller ? ListOf(Var(controller, "objective_monitor_list")) : std::vector<double>{};
}

bool Listed(double objective)
{
    std::vector<double> listed = ListedObjectives();
    return std::find(listed.begin(), listed.end(), objective) != listed.end();
}

Need NeedOf(double objective)
{
    using namespace assets;
    CInstance* o = Find(objective);
    if (!o) return Need::Unknown;
    if (IsA(o, obj_Objective_Touch) || IsA(o, obj_Objective_Silent) || IsA(o, obj_Gate) || IsA(o, obj_Gate_Small))
        return Need::Touch;
    if (IsA(o, obj_Hack_Base)) return Need::Hack;
    if (IsA(o, obj_Check_Base) || IsA(o, obj_Objective_Uranium_Dispenser) || IsA(o, obj_Base)) return Need::Land;
    for (int32_t zone : {obj_Object_Drop, obj_Objective_Reactor, obj_Power_Vault, obj_Chip_Store, obj_Bomb_Target,
                         obj_APC_Drop_Off, obj_APC_Return, obj_APC_Complete, obj_Powered_Drill})
        if (IsA(o, zone)) return Need::Deliver;
    if (IsA(o, obj_Carried_Parent)) return Need::Cargo;
    for (int32_t signalled : {obj_Objective_Monitor, obj_Obj_Hover, obj_Piston_Door, ocj_Objective_Computer,
                              obj_Objective_Miners_Databank, obj_Rock_Dropper})
        if (IsA(o, signalled)) return Need::Signalled;
    if (Has(o, "my_damage") && Has(o, "my_health")) return Need::Destroy;
    return Need::Unknown;
}

const char* NeedName(Need need)
{
    switch (need) {
    case Need::Destroy: return "destroy";
    case Need::Touch: return "touch";
    case Need::Land: return "land";
    case Need::Hack: return "hack";
    case Need::Cargo: return "cargo";
    case Need::Deliver: return "delivery";
    case Need::Signalled: return "signalled";
    default: return "unknown";
    }
}

namespace {

// The point a shot or a landing aims at: the middle of the instance's box.
Point CentreOf(const CInstance* instance) { return BoxOf(instance).Centre(); }

class DestroyTask : public Task {
public:
    DestroyTask(double id, bool secondary) : id_(id), secondary_(secondary) {}
    std::string Name() const override { return "destroy " + NameOf(id_) + " " + std::to_string(int64_t(id_)); }

    Status Run(Pilot& p) override
    {
        CInstance* target = Find(id_);
        if (!target) return p.Fire(false), Status::Done;
        Point at = CentreOf(target), ship = p.ShipAt();
        if (p.framesInRoom() - chosenAt_ >= 20 || !p.map.Built()) Choose(p, target), chosenAt_ = p.framesInRoom();
        double range = Distance(ship, at);
        bool clear = range < kReach && p.LineOfFire(ship, target);
        p.Aim(at);
        p.Fire(clear, clear && secondary_);
        if (Distance(ship, spot_) < 48) p.Hover(spot_);
        else p.GoTo(spot_);
        return Status::Running;
    }

private:
    static constexpr double kReach = 330, kRing = 190;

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
        if (done_ ? done_() : (!pad || !Listed(pad_))) return Status::Done;
        if (!pad) return Status::Done;
        Box deck = BoxOf(pad);
        Box hull = BoxOf(p.Ship());
        double below = hull.bottom - p.ShipAt().y; // from the ship's origin down to its underside
        Point over{(deck.left + deck.right) / 2, deck.top - below - 70};
        Point ship = p.ShipAt();
        bool above = std::fabs(ship.x - over.x) < 14 && ship.y < deck.top && ship.y > over.y - 40;
        if (!above && !settling_) {
            if (Distance(ship, over) < 40) p.Hover(over);
            else p.GoTo(over);
            return Status::Running;
        }
        // Straight down, slower the nearer the deck, and the engine off once on it.
        double height = deck.top - (ship.y + below);
        settling_ = height < 30;
        if (settling_ && std::fabs(p.ShipBody().velocity.y) < 40 && height < 6) {
            p.flight.Rest(p.hands, p.Ship());
            return Status::Running;
        }
        double down = std::clamp(height * 1.5, 25.0, 90.0);
        double across = std::clamp((over.x - ship.x) * 2.5, -60.0, 60.0);
        p.flight.Follow(p.hands, p.Ship(), {across, down}, {120, 25, 200});
        return Status::Running;
    }

private:
    double pad_;
    std::function<bool()> done_;
    bool settling_ = false;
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
        p.Hover(hold_);
        return Status::Running;
    }

private:
    std::string what_;
    std::function<bool()> condition_;
    Point hold_;
    bool holding_ = false;
};

// The objective list worked through: the HUD arrow's objective when it is listed, else the nearest that
// can be done now; each by a task of its kind, made afresh when the objective changes.
class ObjectivesTask : public Task {
public:
    std::string Name() const override { return current_ ? "objectives: " + current_->Name() : "objectives"; }
    Status Run(Pilot& p) override
    {
        std::vector<double> listed = ListedObjectives();
        if (listed.empty()) return p.Fire(false), Status::Done;
        double pick = Pick(p, listed);
        if (pick != on_ || !current_) {
            on_ = pick;
            current_ = For(pick);
            p.Fire(false);
        }
        if (current_ && current_->Run(p) == Status::Done) current_.reset();
        return Status::Running;
    }

private:
    // Whether the objective can be done now: a zone whose trigger is off waits for what switches it on.
    static bool Ready(double o)
    {
        CInstance* i = Find(o);
        if (!i) return false;
        if (Has(i, "CAN_TRIGGER") && Real(i, "CAN_TRIGGER") < 0.5) return false;
        // A base takes a landing once it is made an objective of its own.
        if (IsA(i, assets::obj_Base) && Real(i, "AM_OBJ") < 0.5) return false;
        return NeedOf(o) != Need::Signalled && NeedOf(o) != Need::Unknown;
    }

    static double Pick(Pilot& p, const std::vector<double>& listed)
    {
        double arrow = GlobalReal("nearest_objective_id", -4);
        if (std::find(listed.begin(), listed.end(), arrow) != listed.end() && Ready(arrow)) return arrow;
        double best = -4, near = 1e300;
        for (double o : listed)
            if (Ready(o))
                if (double d = Distance(p.ShipAt(), CentreOf(Find(o))); d < near) near = d, best = o;
        return best >= 0 ? best : listed.front();
    }

    static TaskPtr For(double o)
    {
        switch (NeedOf(o)) {
        case Need::Destroy: return Destroy(o);
        case Need::Touch: return Touch(o);
        case Need::Land: return Land(o);
        default: return WaitUntil(NameOf(o) + " " + std::to_string(int64_t(o)), [o] { return !Listed(o); });
        }
    }

    double on_ = -4;
    TaskPtr current_;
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
TaskPtr Objectives() { return std::make_unique<ObjectivesTask>(); }

} // namespace pilot
