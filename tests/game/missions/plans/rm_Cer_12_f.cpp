// The mine expansion (region 15): a power unit from the dispenser above the carrier carried down into the
// unpowered node on the floor, which opens the doors and sets the carrier driving to its pick-up zone;
// there it shows its hook point and is lifted (the objective list's only entry, which a carried carrier
// leaves: the room is won as it comes off the ground).
#include "tests/game/missions/MissionPlan.h"

#include "runner/instance/Instance.h"

namespace {

// The power unit a dispenser has put out carried into the node (its body touched by the unit).
class PowerNodeTask : public pilot::Task {
public:
    explicit PowerNodeTask(double node) : node_(node) {}
    std::string Name() const override { return carry_ ? carry_->Name() : "power node " + std::to_string(int64_t(node_)); }
    pilot::Status Run(pilot::Pilot& p) override
    {
        if (pilot::Real(pilot::Find(node_), "HAS_POWER") > 0.5) return pilot::Status::Done;
        if (!carry_) {
            CInstance* unit = pilot::Nearest(assets::obj_Power_Unit, p.ShipAt());
            if (!unit) return p.Hover(p.ShipAt()), pilot::Status::Running;
            carry_ = pilot::Carry(unit->id, node_);
        }
        if (carry_->Run(p) == pilot::Status::Done) carry_.reset();
        return pilot::Status::Running;
    }

private:
    double node_;
    pilot::TaskPtr carry_;
};

} // namespace

MISSION_PLAN(rm_Cer_12_f)
{
    const double carrier = 111549, dispenser = 111555, node = 111554;
    plan.Expect(rm_Cer_12_f, {{"obj_Marine_APC", 1}});
    plan.In(rm_Cer_12_f)
        .Then(Land(dispenser, [] { return First(obj_Power_Unit) != nullptr; }))
        .Then(std::make_unique<PowerNodeTask>(node))
        .Then(WaitUntil("the carrier at its pick-up", [=] {
            CInstance* apc = Find(carrier);
            return !apc || (apc->x > 1300 && Real(apc, "HAS_HOOK") > 0.5 && Real(apc, "DRIVE") < 0.5);
        }));
}
