// The storage-facility raid (region 12): the hacking base held until its hack opens the databank, the memory
// chip it puts out carried to a base that takes it, the landing base set down on, and the six touch zones.
// One touch zone lies above the hatch that the lower hall's hacking base opens, two behind the piston doors
// the vault opens (a power unit from the dispenser carried to it): the lower hall's zones first, with the
// hatch's, then the vault fed and the zones behind its doors and the western cavern's, then the databank's
// chip to the landing base (the pilot waits at the databank for it, rather than flying off to land first).
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/MissionPlan.h"

namespace rm_Cer_8_b_plan {

using namespace pilot;

// The touch zones have no ids of their own in the catalogue: each is found by where it stands.
class TouchAt : public Task {
public:
    explicit TouchAt(Point at) : at_(at) {}
    std::string Name() const override { return step_ ? step_->Name() : "touch the zone nearest the point"; }
    Status Run(Pilot& p) override
    {
        if (!step_) {
            CInstance* zone = Nearest(assets::obj_Objective_Touch, at_);
            if (!zone) return Status::Done;
            step_ = Touch(IdOf(zone));
        }
        return step_->Run(p);
    }

private:
    Point at_;
    TaskPtr step_;
};

TaskPtr TouchNear(Point at) { return std::make_unique<TouchAt>(at); }

} // namespace rm_Cer_8_b_plan

MISSION_PLAN(rm_Cer_8_b)
{
    using rm_Cer_8_b_plan::TouchNear;
    plan.Expect(rm_Cer_8_b, {{"obj_Base", 1}, {"obj_Hack_Base", 1}, {"obj_Objective_Miners_Databank", 1}, {"obj_Objective_Touch", 6}});
    auto powered = [](double vault) { return [vault] { return Real(Find(vault), "AM_ON") > 0.5; }; };
    auto hacked = [](double base) { return [base] { return Real(Find(base), "HACK_ON", 1) < 0.5; }; };
    plan.In(rm_Cer_8_b)
        .Then(TouchNear({1913, 1025})).Then(TouchNear({2112, 1728}))
        .Then(Land(118572, hacked(118572))).Then(TouchNear({2879, 1308}))
        .Then(Feed(118643, powered(118643)))
        .Then(TouchNear({832, 1888})).Then(TouchNear({1312, 1280})).Then(TouchNear({608, 960}))
        .Then(Land(118521, hacked(118521)))
        .Then(WaitUntil("the memory chip out", [] { return First(obj_Memory_Collect) != nullptr; }));
}
