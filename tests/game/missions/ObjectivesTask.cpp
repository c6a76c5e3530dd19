// The objective controller's list read, each objective's need, and the task that works through the list.
#include "tests/game/missions/MissionTasks.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "tests/game/missions/CargoRules.h"
#include "tests/game/missions/HeadTask.h"
#include "tests/game/missions/SignalSources.h"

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
        // A cargo for the drop-off worked on that the hook took up on the way (one given up, met again over a
        // dispenser) is carried on.
        CInstance* held = Find(GlobalReal("carried_object_id"));
        CInstance* zone = pick == on_ && ObjectiveNeed(on_) == Need::Deliver ? Find(on_) : nullptr;
        bool other = held && zone && held->id != cargo_ && Takes(zone, held);
        if (pick != on_ || !current_ || other) {
            on_ = pick;
            cargo_ = -4;
            current_ = For(pick);
            p.Fire(false);
        }
        if (current_ && current_->Run(p) == Status::Done) {
            // A cargo still lying, not on the hook, for a drop-off still listed was given up there: the next
            // one comes from a dispenser.
            if (Find(cargo_) && GlobalReal("carried_object_id") != cargo_ && Listed(on_)) passed_.push_back(cargo_);
            current_.reset();
        }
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
        // A signalled objective waits for what signals it, unless that is a hacking base the ship can land on.
        if (ObjectiveNeed(o) == Need::Signalled) return HackBaseFor(o) >= 0;
        return ObjectiveNeed(o) != Need::Unknown;
    }

    static double Pick(Pilot& p, const std::vector<double>& listed)
    {
        // A cargo on the hook stays the objective until it is delivered: itself where it is listed, else
        // the drop-off it goes to.
        if (CInstance* held = Find(GlobalReal("carried_object_id"))) {
            if (std::find(listed.begin(), listed.end(), held->id) != listed.end()) return held->id;
            double drop = DropOffFor(held);
            if (std::find(listed.begin(), listed.end(), drop) != listed.end()) return drop;
        }
        double arrow = GlobalReal("nearest_objective_id", -4);
        if (std::find(listed.begin(), listed.end(), arrow) != listed.end() && Ready(arrow)) return arrow;
        double best = -4, near = 1e300;
        for (double o : listed)
            if (Ready(o))
                if (double d = Distance(p.ShipAt(), BoxOf(Find(o)).Centre()); d < near) near = d, best = o;
        return best >= 0 ? best : listed.front();
    }

    TaskPtr For(double o)
    {
        // An objective the room keeps deactivated while the ship is far off wakes once it comes near.
        if (CInstance* asleep = FindAsleep(o); asleep && !Find(o)) return FlyTo({asleep->x, asleep->y}, 300);
        switch (ObjectiveNeed(o)) {
        case Need::Destroy: return HurtByHead(Find(o)) ? DestroyByHead(o) : Destroy(o);
        case Need::Touch: return Touch(o);
        case Need::Land:
        case Need::Hack: return Land(o); // a hacking pad's hack plays through while the ship keeps still on it
        case Need::Cargo: return Carry(o);
        case Need::Deliver:
        {
            // A cargo given up is taken again only where no other can be had.
            CInstance* zone = Find(o);
            double held = GlobalReal("carried_object_id");
            if (CInstance* cargo = Find(held); cargo && Takes(zone, cargo)) {
                passed_.erase(std::remove(passed_.begin(), passed_.end(), held), passed_.end());
                return Carry(cargo_ = held, o, true);
            }
            double cargo = CargoFor(zone, passed_), dispenser = DispenserFor(zone);
            if (cargo < 0 && dispenser < 0) cargo = CargoFor(zone);
            if (cargo >= 0) return Carry(cargo_ = cargo, o, true);
            if (dispenser >= 0) return Land(dispenser, [zone, passed = passed_] { return CargoFor(zone, passed) >= 0; });
            break;
        }
        case Need::Signalled:
            // Held on the base until its hack has signalled (the base is off then) or the objective is done.
            if (double base = HackBaseFor(o); base >= 0) return Land(base, [o] { return !Listed(o) || HackBaseFor(o) < 0; });
            break;
        default: break;
        }
        // Waited on until it is done, or until it can be done (a cargo put out for it): then it is taken up.
        return WaitUntil(NameOf(o) + " " + std::to_string(int64_t(o)), [o] { return !Listed(o) || Ready(o); });
    }

    double on_ = -4;
    TaskPtr current_;
    double cargo_ = -4;          // the cargo the current task hooks or carries for a drop-off
    std::vector<double> passed_; // cargo given up where it lies
};

} // namespace

TaskPtr Objectives() { return std::make_unique<ObjectivesTask>(); }

} // namespace pilot
