// The databank raid (region 5): the hacking base landed on and held still until its hack plays through,
// which opens the databank; the memory chip it puts out carried back to the upper base. The way down crosses
// the laser trip, whose ambush shuts the door the ship came down by; the hack lowers the shield of the
// Centurion's lair and wakes it: shot down, it leaves a power unit, which the vault in its lair takes, and the
// vault opens the door up the central shaft, the way home with the chip.
#include "tests/game/missions/FeedTask.h"
#include "tests/game/missions/HeadTask.h"
#include "tests/game/missions/MissionPlan.h"

namespace rm_Cer_4_a_plan {

using namespace pilot;

// The Centurion shot at its head until it falls and leaves its power unit (it is no objective here, so the
// objective list does not say when it is done).
class ShootCenturion : public Task {
public:
    explicit ShootCenturion(double id) : id_(id) {}
    std::string Name() const override { return "shoot the Centurion " + std::to_string(int64_t(id_)); }
    Status Run(Pilot& p) override
    {
        if (First(assets::obj_Power_Unit)) return p.Fire(false), Status::Done;
        CInstance* body = Find(id_);
        if (!body) return p.Fire(false), Status::Done;
        double head = Real(body, "hit_point", -4);
        if (!Find(head)) return p.Fire(false), p.GoTo({body->x, body->y - 160}), Status::Running; // between heads
        if (!shoot_ || head != head_) shoot_ = Destroy(head), head_ = head;
        shoot_->Run(p);
        return Status::Running;
    }

private:
    double id_, head_ = -4;
    TaskPtr shoot_;
};

} // namespace rm_Cer_4_a_plan

MISSION_PLAN(rm_Cer_4_a)
{
    plan.Expect(rm_Cer_4_a, {{"obj_Hack_Base", 1}, {"obj_Objective_Miners_Databank", 1}});
    auto hacked = [](double base) { return [base] { return Real(Find(base), "HACK_ON", 1) < 0.5; }; };
    auto on = [](double vault) { return [vault] { return Real(Find(vault), "AM_ON") > 0.5; }; };
    plan.In(rm_Cer_4_a)
        .Then(Land(115438, hacked(115438)))
        .Then(std::make_unique<rm_Cer_4_a_plan::ShootCenturion>(115464))
        .Then(Feed(115608, on(115608)));
}
