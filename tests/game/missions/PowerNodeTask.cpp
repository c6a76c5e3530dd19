// Powering a power node: dispenser, hook, node, until the node has power.
#include "tests/game/missions/PowerNodeTask.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "tests/game/missions/CargoRules.h"

#include <algorithm>
#include <cmath>

namespace pilot {

namespace {

// The open dispenser of power units nearest the node, or -4.
double PowerDispenserFor(const CInstance* node)
{
    double best = -4, near = 1e300;
    for (CInstance* d : All(assets::obj_Objective_Uranium_Dispenser))
        if (Real(d, "spawn_object", -1) == assets::obj_Power_Unit && DispenserOpen(d))
            if (double dist = Distance(At(d), At(node)); dist < near) near = dist, best = d->id;
    return best;
}

class PowerNodeTask : public Task {
public:
    explicit PowerNodeTask(double node) : node_(node) {}
    std::string Name() const override
    {
        return "power node " + std::to_string(int64_t(node_)) + (step_ ? ": " + step_->Name() : "");
    }
    Status Run(Pilot& p) override
    {
        CInstance* node = Find(node_);
        if (!node || Real(node, "HAS_POWER") > 0.5) return Status::Done;
        CInstance* unit = Nearest(assets::obj_Power_Unit, p.ShipAt());
        double on = unit ? IdOf(unit) : PowerDispenserFor(node);
        if (on != on_ || !step_) {
            on_ = on;
            if (unit) step_ = Carry(on, node_);
            else if (on >= 0) step_ = Land(on, [] { return First(assets::obj_Power_Unit) != nullptr; });
            else step_ = WaitUntil("a power unit for node " + std::to_string(int64_t(node_)), [] { return false; });
        }
        // Over the node with the unit on the hook, the unit is let down onto the node's top only while it hangs
        // over it (a node is a small mark on the floor: a unit lowered as it swings lands beside it).
        bool hooked = unit && GlobalReal("carried_object_id") == IdOf(unit) && First(assets::obj_Hook);
        Box top = BodyBox(node), hanging = unit ? BodyBox(unit) : Box{};
        Point middle = hanging.Centre(), at{(top.left + top.right) / 2, top.top};
        if (hooked && std::fabs(middle.x - at.x) < 80 && middle.y < at.y && at.y - hanging.bottom < 120) {
            // The ship held over the node while the swing dies down, and let down while the unit passes over it.
            double across = std::clamp((at.x - p.ShipAt().x) * 2.5, -40.0, 40.0);
            p.flight.Follow(p.hands, p.Ship(), {across, std::fabs(at.x - middle.x) < 10 ? 25.0 : -5.0}, {90, 20, 80});
            return Status::Running;
        }
        if (step_->Run(p) == Status::Done) step_.reset();
        return Status::Running;
    }

private:
    double node_;
    double on_ = -4;
    TaskPtr step_;
};

} // namespace

TaskPtr PowerNode(double node) { return std::make_unique<PowerNodeTask>(node); }

} // namespace pilot
