// The defence against the artillery: each of the four centaur artillery pieces shelling the Zuvaz sits under
// the shield of an emitter that a power node in the cave below keeps up, behind a door or a barrier that a
// lever there works. Cave by cave, east to west (the east pieces shell the Zuvaz's more battered half): the
// lever tipped (the west one right, which opens the piston door; the others left, out of the on zones that
// hold the barriers up), the node shot down, then the piece its shield no longer covers.
#include "tests/game/missions/LeverPushTask.h"
#include "tests/game/missions/MissionPlan.h"

namespace {

// A node shot down behind a way its lever opens: the lever tipped again whenever the way has shut (the
// movers that crowd a cave knock a lever back over).
class GatedNodeTask : public pilot::Task {
public:
    GatedNodeTask(pilot::Point lever, bool right, std::function<bool()> open, double node)
        : lever_(lever), right_(right), open_(std::move(open)), destroy_(pilot::Destroy(node))
    {
    }
    std::string Name() const override { return tip_ ? tip_->Name() : destroy_->Name(); }
    pilot::Status Run(pilot::Pilot& p) override
    {
        if (!tip_ && !open_()) tip_ = pilot::TipLever(lever_, right_);
        if (tip_) {
            if (tip_->Run(p) == pilot::Status::Done && open_()) tip_.reset();
            return pilot::Status::Running;
        }
        return destroy_->Run(p);
    }

private:
    pilot::Point lever_;
    bool right_;
    std::function<bool()> open_;
    pilot::TaskPtr destroy_, tip_;
};

pilot::TaskPtr GatedNode(pilot::Point lever, bool right, std::function<bool()> open, double node)
{
    return std::make_unique<GatedNodeTask>(lever, right, std::move(open), node);
}

} // namespace

MISSION_PLAN(rm_Cer_12_g)
{
    plan.Expect(rm_Cer_12_g, {{"obj_Centaur_Artillery", 4}});
    auto open = [](double door) { return [door] { return Real(Find(door), "STATE") > 0.5; }; };
    auto down = [](double barrier) { return [barrier] { return Real(Find(barrier), "STATE") < 0.5; }; };
    plan.In(rm_Cer_12_g)
        .Then(GatedNode({2088, 2152}, false, down(111846), 111855))
        .Then(Destroy(111841))
        .Then(GatedNode({2088, 2152}, false, down(111847), 111858))
        .Then(Destroy(111840))
        .Then(GatedNode({1251, 2152}, false, down(111857), 111869))
        .Then(Destroy(111839))
        .Then(GatedNode({448, 2152}, true, open(111842), 111856))
        .Then(Destroy(111838));
}
