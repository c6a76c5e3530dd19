// The miners' repair station (region 17): the power dispenser landed on until it puts out a power unit, the
// unit carried down onto the unpowered node beside the hatch over the computer room, which opens the
// hatch, and the hacking base below held until its hack completes the miners' computer.
#include "tests/game/missions/MissionPlan.h"

#include "runner/instance/Instance.h"

namespace {

// A power unit the dispenser has put out carried onto the node until the node has power.
class PowerTheNodeTask : public pilot::Task {
public:
    explicit PowerTheNodeTask(double node) : node_(node) {}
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

MISSION_PLAN(rm_Cer_12_a)
{
    const double dispenser = 109643, node = 109652;
    plan.Expect(rm_Cer_12_a, {{"obj_Power_dispenser", 1}, {"ocj_Objective_Computer", 1}});
    plan.In(rm_Cer_12_a)
        .Then(Land(dispenser, [] { return First(obj_Power_Unit) != nullptr; }))
        .Then(std::make_unique<PowerTheNodeTask>(node));
}
