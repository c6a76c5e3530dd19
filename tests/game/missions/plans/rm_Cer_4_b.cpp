// The fleet-reserve raid (region 8): the three Command Centres shot down on the way down from the landing
// base. Each stands behind a shield that its power source drops: the first's power source in the pocket under
// its hall, the second's two shields' sources west of the junction and under the labyrinth, the third's in the
// middle caves above its shaft; each source is shot on the way to the Command Centre it uncovers.
#include "tests/game/missions/MissionPlan.h"

namespace rm_Cer_4_b_plan {

using namespace pilot;

// A Command Centre shot from above at its body. Its sprite gives the collision pass no size of its own, so
// the box the pass keeps for it lies below its base, inside the floor it stands on, where no line of fire
// reaches: the guns aim at the body the shots strike.
class ShootDown : public Task {
public:
    explicit ShootDown(double id) : id_(id) {}
    std::string Name() const override { return "shoot down " + NameOf(id_) + " " + std::to_string(int64_t(id_)); }
    Status Run(Pilot& p) override
    {
        CInstance* target = Find(id_);
        if (!target || !Listed(id_)) return p.Fire(false), Status::Done;
        Box body = BodyBox(target);
        Point at = body.Centre(), top{at.x, body.top - 4};
        if (!chosen_) chosen_ = Over(p, top, &over_);
        bool near = chosen_ && Distance(p.ShipAt(), over_) < 60;
        p.Aim(at);
        p.Fire(near);
        if (near) p.Hover(over_);
        else p.GoTo(chosen_ ? over_ : top);
        return Status::Running;
    }

private:
    // The nearest point above the body, or beside it above, with room for the ship and a clear shot down.
    static bool Over(Pilot& p, Point top, Point* over)
    {
        for (double up = 80; up <= 400; up += 16)
            for (double side : {0.0, -48.0, 48.0, -96.0, 96.0}) {
                Point c{top.x + side, top.y - up};
                if (p.map.Clearance(c) >= p.Radius() + 8 && p.map.Clear(c, top, 3)) return *over = c, true;
            }
        return false;
    }

    double id_;
    bool chosen_ = false;
    Point over_;
};

TaskPtr ShootDownNow(double id) { return std::make_unique<ShootDown>(id); }

} // namespace rm_Cer_4_b_plan

MISSION_PLAN(rm_Cer_4_b)
{
    using rm_Cer_4_b_plan::ShootDownNow;
    plan.Expect(rm_Cer_4_b, {{"obj_Objective_Miners_HQ", 3}});
    plan.In(rm_Cer_4_b)
        .Then(Destroy(116105)).Then(ShootDownNow(116078))
        .Then(Destroy(116052)).Then(Destroy(116103)).Then(ShootDownNow(115998))
        .Then(Destroy(116037)).Then(ShootDownNow(115995));
}
