// The processing plant (region 19): the lever in the hall tipped to the right, into its on zone, which opens
// the two doors down to the first reactor (tipped left, as it starts, it holds them shut); the on zone in the
// alcove east of the corridor flown into, which opens the hatch over the second reactor; then a uranium
// canister from a dispenser (landed on for each) let down onto each of the three reactors, the lever tipped
// over again whenever the doors shut.
#include "tests/game/missions/LeverPushTask.h"
#include "tests/game/missions/MissionPlan.h"

namespace {

constexpr double kDoors = 110613, kFirstReactor = 110622;
constexpr pilot::Point kLever{1415, 1896};

// The objectives, the doors to the first reactor kept open: a new ship sets off from the base east of the lever,
// and one that flies through its top tips it back, which shuts them with a canister behind them or on its way
// there. While the first reactor still wants uranium, the lever is tipped over again, nothing on the hook.
class DoorsKeptOpen : public pilot::Task {
public:
    std::string Name() const override { return lever_ ? lever_->Name() : objectives_->Name(); }
    pilot::Status Run(pilot::Pilot& p) override
    {
        using namespace pilot;
        if (lever_) {
            if (lever_->Run(p) == Status::Done) lever_.reset();
            return Status::Running;
        }
        if (Real(Find(kDoors), "STATE") < 0.5 && !p.Carrying() && Listed(kFirstReactor)) {
            p.Fire(false);
            lever_ = TipLever(kLever, true);
            return Status::Running;
        }
        return objectives_->Run(p);
    }

private:
    pilot::TaskPtr objectives_ = pilot::Objectives(), lever_;
};

} // namespace

MISSION_PLAN(rm_Cer_12_c)
{
    const double doors = kDoors, hatch = 110624;
    plan.Expect(rm_Cer_12_c, {{"obj_Objective_Reactor", 3}});
    // The hatch's on zone (110638 at 2512, 1944) lies over the alcove's floor, its off zone in the floor.
    plan.In(rm_Cer_12_c)
        .Then(TipLever(kLever, true))
        .Then(WaitUntil("the doors to the first reactor open", [=] { return Real(Find(doors), "STATE") > 0.5; }))
        .Then(FlyTo({2512, 1936}, 24))
        .Then(WaitUntil("the hatch over the second reactor open", [=] { return Real(Find(hatch), "STATE") > 0.5; }))
        .Then(std::make_unique<DoorsKeptOpen>());
}
