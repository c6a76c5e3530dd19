// The objective controller's list read, each objective's need, and the task that works through the list.
#include "tests/game/missions/MissionTasks.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "tests/game/missions/CargoRules.h"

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

TaskPtr Objectives() { return std::make_unique<ObjectivesTask>(); }

} // namespace pilot
