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
    return controller ? ListOf(Variable(controller, "objective_monitor_list")) : std::vector<double>{};
}

bool Listed(double objective)
{
    std::vector<double> listed = ListedObjectives();
    return std::find(listed.begin(), listed.end(), objective) != listed.end();
}

Need ObjectiveNeed(double objective)
{
    using namespace assets;
    CInstance* o = Find(objective);
    if (!o) return Need::Unknown;
    if (InstanceOf(o, obj_Objective_Touch) || InstanceOf(o, obj_Objective_Silent) || InstanceOf(o, obj_Gate) || InstanceOf(o, obj_Gate_Small))
        return Need::Touch;
    if (InstanceOf(o, obj_Hack_Base)) return Need::Hack;
    if (InstanceOf(o, obj_Check_Base) || InstanceOf(o, obj_Objective_Uranium_Dispenser) || InstanceOf(o, obj_Base)) return Need::Land;
    for (int32_t zone : {obj_Object_Drop, obj_Objective_Reactor, obj_Power_Vault, obj_Chip_Store, obj_Bomb_Target,
                         obj_APC_Drop_Off, obj_APC_Return, obj_APC_Complete, obj_Powered_Drill})
        if (InstanceOf(o, zone)) return Need::Deliver;
    if (InstanceOf(o, obj_Carried_Parent)) return Need::Cargo;
    for (int32_t signalled : {obj_Objective_Monitor, obj_Obj_Hover, obj_Piston_Door, ocj_Objective_Computer,
                              obj_Objective_Miners_Databank, obj_Rock_Dropper})
        if (InstanceOf(o, signalled)) return Need::Signalled;
    if (Has(o, "my_damage") && Has(o, "my_health")) return Need::Destroy;
    return Need::Unknown;
}

const char* NeedLabel(Need need)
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
        if (height < -6 || (!down_ && (std::fabs(off) > 12 || height > 90)) || std::fabs(off) > 40) {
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
        // engine off once on the deck and still.
        if (height < 3 && std::fabs(off) < 10 && std::hypot(p.ShipBody().velocity.x, p.ShipBody().velocity.y) < 30) {
            p.flight.Rest(p.hands, p.Ship());
            return Status::Running;
        }
        double fall = std::fabs(off) > 8 ? 0 : std::clamp(height * 1.2, 20.0, 80.0);
        double across = std::clamp(off * 3, -50.0, 50.0);
        p.flight.Follow(p.hands, p.Ship(), {across, fall}, {120, 25, 200});
        return Status::Running;
    }

private:
    double pad_;
    std::function<bool()> done_;
    bool down_ = false;
};

// The hook's point above a cargo: where the top of the ship's chain lets the chain down.
Point HookPointOf(const CInstance* cargo)
{
    double id = IdOf(cargo);
    for (CInstance* point : All(assets::obj_HookPoint))
        if (Real(point, "parent_id") == id) return At(point);
    return {cargo->x, cargo->y - 21};
}

// A drop-off that takes its cargo at a point of its own (where its code looks for the cargo), and the
// cargo it takes.
struct Socket {
    int32_t zone, cargo;
    double dx, dy; // from the zone's origin
};
const Socket kSockets[] = {
    {assets::obj_Chip_Store, assets::obj_Memory_Collect, 32, -48},
    {assets::obj_Power_Vault, assets::obj_Power_Unit, 0, -24},
    {assets::obj_Powered_Drill, assets::obj_Power_Unit, -45, -35},
};

const Socket* SocketOf(const CInstance* zone)
{
    for (const Socket& socket : kSockets)
        if (InstanceOf(zone, socket.zone)) return &socket;
    return nullptr;
}

// Where a cargo goes: a listed drop-off that takes it, else the nearest landing base that does.
double DropFor(const CInstance* cargo)
{
    double best = -4, near = 1e300;
    for (double o : ListedObjectives())
        if (CInstance* zone = Find(o); zone && SocketOf(zone) && InstanceOf(cargo, SocketOf(zone)->cargo))
            if (double d = Distance(At(zone), At(cargo)); d < near) near = d, best = o;
    if (best >= 0) return best;
    bool always = Real(cargo, "ALWAYS_DROP") > 0.5;
    for (CInstance* base : All(assets::obj_Base))
        if (always || Real(base, "CAN_DROP") > 0.5)
            if (double d = Distance(At(base), At(cargo)); d < near) near = d, best = base->id;
    return best;
}

// The cargo nearest a drop-off that it takes, or -4.
double CargoFor(const CInstance* zone)
{
    const Socket* socket = SocketOf(zone);
    CInstance* cargo = socket ? Nearest(socket->cargo, At(zone)) : nullptr;
    return cargo ? cargo->id : -4;
}

// Whether a dispenser takes a landing now: switched on, its pad clear of what it put out before.
bool DispenserOpen(const CInstance* dispenser)
{
    return std::trunc(Real(dispenser, "AM_ON")) >= 1 && Real(dispenser, "HAS_URANIUM") < 0.5;
}

// The nearest open dispenser that puts out the cargo a drop-off takes, or -4.
double DispenserFor(const CInstance* zone)
{
    const Socket* socket = SocketOf(zone);
    double best = -4, near = 1e300;
    if (socket)
        for (CInstance* d : All(assets::obj_Objective_Uranium_Dispenser))
            if (Real(d, "spawn_object", -1) == socket->cargo && DispenserOpen(d))
                if (double dist = Distance(At(d), At(zone)); dist < near) near = dist, best = d->id;
    return best;
}

class CarryTask : public Task {
public:
    CarryTask(double cargo, double drop) : cargo_(cargo), drop_(drop) {}
    std::string Name() const override
    {
        return std::string(phase_ == Phase::Hook ? "hook " : "carry ") + NameOf(cargo_) + " " + std::to_string(int64_t(cargo_));
    }
    Status Run(Pilot& p) override
    {
        CInstance* cargo = Find(cargo_);
        if (!cargo) return Status::Done;
        double held = GlobalReal("carried_object_id");
        if (held != cargo_) return Hook(p, cargo, held);
        double drop = drop_ >= 0 ? drop_ : DropFor(cargo);
        CInstance* base = Find(drop);
        if (!base) return p.Hover(p.ShipAt()), Status::Running;
        // Taken up here from the ground; a cargo already on the hook when the task begins is on its way.
        if (phase_ == Phase::Start) phase_ = Phase::Travel;
        if (phase_ == Phase::Hook) phase_ = Phase::Lift, liftFrom_ = p.ShipAt();
        const FlightLimits gentle{230, 45, 160};
        if (phase_ == Phase::Lift) {
            // Straight up off the ground first, so that the cargo is not dragged along it.
            if (p.Hover({liftFrom_.x, liftFrom_.y - 90}, gentle) < 20) phase_ = Phase::Travel;
            return Status::Running;
        }
        if (const Socket* socket = SocketOf(base)) {
            // The cargo's middle brought to the drop-off's point and held there.
            Point at{base->x + socket->dx, base->y + socket->dy}, middle = BodyBox(cargo).Centre(), ship = p.ShipAt();
            Point hold{at.x - (middle.x - ship.x), at.y - (middle.y - ship.y)};
            if (phase_ == Phase::Travel) {
                if (p.GoTo({hold.x, hold.y - 60}, gentle) < 24) phase_ = Phase::Lower;
                return Status::Running;
            }
            p.Hover(hold, {60, 20, 60});
            return Status::Running;
        }
        // Over the deck, then down until the cargo under the ship meets it.
        Box deck = BodyBox(base);
        double hang = BodyBox(cargo).bottom - p.ShipAt().y; // from the ship down to the cargo's underside
        Point over{(deck.left + deck.right) / 2, deck.top - hang - 60};
        if (phase_ == Phase::Travel) {
            if (p.GoTo(over, gentle) < 24) phase_ = Phase::Lower;
            return Status::Running;
        }
        p.Hover({over.x, deck.top - hang + 8}, {90, 25, 80});
        return Status::Running;
    }

private:
    enum class Phase { Start, Hook, Lift, Travel, Lower };

    // Down over the hook point until the chain comes down and its hook takes the cargo; a chain that
    // hangs empty, or holds something else, is let go first.
    Status Hook(Pilot& p, CInstance* cargo, double held)
    {
        phase_ = Phase::Hook;
        if (held > 0.5 && Exists(held)) return p.Release(), Status::Running;
        Point point = HookPointOf(cargo);
        Point above{point.x, point.y - 90}, on{point.x, point.y - 19};
        ++tries_;
        if (tries_ > 240) {
            // No hold after eight seconds: up and round again, the chain let go.
            if (GlobalReal("hook_target") > 0.5) p.Release();
            if (p.Hover(above) < 16 || tries_ > 360) tries_ = 0;
            return Status::Running;
        }
        Point ship = p.ShipAt();
        if (std::fabs(ship.x - point.x) > 20 || ship.y > point.y) {
            if (Distance(ship, above) < 40) p.Hover(above);
            else p.GoTo(above);
            return Status::Running;
        }
        p.Hover(on, {80, 25, 80});
        return Status::Running;
    }

    double cargo_, drop_;
    Phase phase_ = Phase::Start;
    Point liftFrom_;
    int32_t tries_ = 0;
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
        // A base takes a landing once it is made an objective of its own; a dispenser once it is switched on
        // and its pad is clear.
        if (InstanceOf(i, assets::obj_Base) && Real(i, "AM_OBJ") < 0.5) return false;
        if (InstanceOf(i, assets::obj_Objective_Uranium_Dispenser) && !DispenserOpen(i)) return false;
        // A drop-off waits for a cargo it takes, or a dispenser that puts one out.
        if (ObjectiveNeed(o) == Need::Deliver) return CargoFor(i) >= 0 || DispenserFor(i) >= 0;
        return ObjectiveNeed(o) != Need::Signalled && ObjectiveNeed(o) != Need::Unknown;
    }

    static double Pick(Pilot& p, const std::vector<double>& listed)
    {
        // A cargo on the hook stays the objective until it is delivered: itself where it is listed, else
        // the drop-off it goes to.
        if (CInstance* held = Find(GlobalReal("carried_object_id"))) {
            if (std::find(listed.begin(), listed.end(), held->id) != listed.end()) return held->id;
            double drop = DropFor(held);
            if (std::find(listed.begin(), listed.end(), drop) != listed.end()) return drop;
        }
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
        switch (ObjectiveNeed(o)) {
        case Need::Destroy: return Destroy(o);
        case Need::Touch: return Touch(o);
        case Need::Land:
        case Need::Hack: return Land(o); // a hacking pad's hack plays through while the ship keeps still on it
        case Need::Cargo: return Carry(o);
        case Need::Deliver:
            if (double cargo = CargoFor(Find(o)); cargo >= 0) return Carry(cargo, o);
            if (double dispenser = DispenserFor(Find(o)); dispenser >= 0) {
                CInstance* zone = Find(o);
                return Land(dispenser, [zone] { return CargoFor(zone) >= 0; });
            }
            break;
        default: break;
        }
        return WaitUntil(NameOf(o) + " " + std::to_string(int64_t(o)), [o] { return !Listed(o); });
    }

    double on_ = -4;
    TaskPtr current_;
};

} // namespace

TaskPtr Destroy(double id, bool secondary) { return std::make_unique<DestroyTask>(id, secondary); }
TaskPtr Touch(double zone) { return std::make_unique<TouchTask>(zone); }
TaskPtr Land(double pad, std::function<bool()> done) { return std::make_unique<LandTask>(pad, std::move(done)); }
TaskPtr Carry(double cargo, double drop) { return std::make_unique<CarryTask>(cargo, drop); }
TaskPtr FlyTo(Point to, double within) { return std::make_unique<FlyToTask>(to, within); }
TaskPtr WaitUntil(std::string what, std::function<bool()> condition)
{
    return std::make_unique<WaitTask>(std::move(what), std::move(condition));
}
TaskPtr Objectives() { return std::make_unique<ObjectivesTask>(); }

} // namespace pilot
