// The marines' ferry (region 9): each carrier the spawn point puts out lifted from its bay and set down on the
// drop-off of a ledge, from where it drives into its tunnel to the stop at the end, and the spawn puts out
// the next; while the first and the second drive, the power node of the next tunnel's guard post is shot,
// which drops the barrier across that tunnel.
#include "tests/game/missions/MissionPlan.h"

#include "runner/instance/Instance.h"

namespace {

// The carrier the spawn point has put out (once the one before has reached its stop) carried to the
// drop-off at the point.
class FerryTask : public pilot::Task {
public:
    explicit FerryTask(pilot::Point dropAt) : dropAt_(dropAt) {}
    std::string Name() const override { return carry_ ? carry_->Name() : "ferry a carrier to the drop-off at " + std::to_string(int64_t(dropAt_.x)); }
    pilot::Status Run(pilot::Pilot& p) override
    {
        if (!carry_) {
            CInstance* drop = pilot::Nearest(assets::obj_APC_Drop_Off, dropAt_);
            if (!drop || pilot::Distance(pilot::At(drop), dropAt_) > 64) return pilot::Status::Done;
            CInstance* carrier = pilot::First(assets::obj_Marine_APC);
            if (!carrier) return p.Hover(p.ShipAt()), pilot::Status::Running;
            carry_ = pilot::Carry(carrier->id, drop->id);
        }
        return carry_->Run(p);
    }

private:
    pilot::Point dropAt_;
    pilot::TaskPtr carry_;
};

} // namespace

MISSION_PLAN(rm_Cer_6_a)
{
    const double secondNode = 108530, thirdNode = 108531, firstStop = 108617, secondStop = 108618;
    plan.Expect(rm_Cer_6_a, {{"obj_APC_Complete", 3}, {"obj_APC_Drop_Off", 3}});
    plan.In(rm_Cer_6_a)
        .Then(std::make_unique<FerryTask>(Point{1490, 1528}))
        .Then(Destroy(secondNode))
        .Then(WaitUntil("the first carrier at its stop", [=] { return !Listed(firstStop); }))
        .Then(std::make_unique<FerryTask>(Point{1430, 2040}))
        .Then(Destroy(thirdNode))
        .Then(WaitUntil("the second carrier at its stop", [=] { return !Listed(secondStop); }))
        .Then(std::make_unique<FerryTask>(Point{1240, 2678}))
        .Then(WaitUntil("the third carrier at its stop", [] { return !Listed(108622); }));
}
