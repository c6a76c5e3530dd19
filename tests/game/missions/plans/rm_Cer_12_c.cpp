// The processing plant (region 19): the lever in the hall tipped to the right, into its on zone, which opens
// the two doors down to the first reactor (tipped left, as it starts, it holds them shut); the on zone by the
// see-saw in the cave east of the corridor flown into, which opens the hatch over the second reactor; then a
// uranium canister from a dispenser (landed on for each) let down onto each of the three reactors, the lever
// tipped over again whenever the doors shut.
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

// Flown into a zone that stands close beside a solid block, where the routes keep the ship further off than
// the zone reaches: along a route until near it, then straight in, and held there until `done` holds.
class IntoZone : public pilot::Task {
public:
    IntoZone(pilot::Point at, std::string what, std::function<bool()> done)
        : at_(at), what_(std::move(what)), done_(std::move(done))
    {
    }
    std::string Name() const override { return "fly into " + what_; }
    pilot::Status Run(pilot::Pilot& p) override
    {
        if (done_()) return pilot::Status::Done;
        if (p.GoTo(at_) < kNear) p.Hover(at_);
        return pilot::Status::Running;
    }

private:
    static constexpr double kNear = 60;
    pilot::Point at_;
    std::string what_;
    std::function<bool()> done_;
};

} // namespace

MISSION_PLAN(rm_Cer_12_c)
{
    const double doors = kDoors, hatch = 110624;
    plan.Expect(rm_Cer_12_c, {{"obj_Objective_Reactor", 3}});
    // The hatch's on zone (110638 at 2512, 1944) lies beside the see-saw's contact block, its off zone under
    // it over the see-saw's power cradle: the ship comes down into the on zone east of the block.
    plan.In(rm_Cer_12_c)
        .Then(TipLever(kLever, true))
        .Then(WaitUntil("the doors to the first reactor open", [=] { return Real(Find(doors), "STATE") > 0.5; }))
        .Then(std::make_unique<IntoZone>(pilot::Point{2522, 1942}, "the on zone of the hatch over the second reactor",
                                         [=] { return Real(Find(hatch), "STATE") > 0.5; }))
        .Then(std::make_unique<DoorsKeptOpen>());
}
