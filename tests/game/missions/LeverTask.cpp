// The lever pulled over on the hook's chain and let go once what it switches has answered.
#include "tests/game/missions/LeverTask.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "tests/game/missions/CargoRules.h"

#include <cmath>

namespace pilot {

namespace {

class LeverTask : public Task {
public:
    LeverTask(double base, int side, std::string what, std::function<bool()> done)
        : base_(base), side_(side), what_(std::move(what)), done_(std::move(done))
    {
    }
    std::string Name() const override { return "pull lever " + std::to_string(int64_t(base_)) + " until " + what_; }
    Status Run(Pilot& p) override
    {
        CInstance* base = base_ >= 0 ? Find(base_) : First(assets::obj_Lever_Base);
        CInstance* lever = base ? Find(Real(base, "lever", -4)) : nullptr;
        if (!lever) return Status::Done;
        bool held = GlobalReal("carried_object_id") == lever->id && First(assets::obj_Hook);
        Point point = HookPointOf(lever);
        // Over on its side: the lever's top (its trigger point) past the pin by most of its swing.
        CInstance* tip = Find(Real(lever, "trigger_point", -4));
        bool over = tip && side_ * (tip->x - base->x) > 18;
        if (over && done_()) {
            // Let go, and up clear of the lever before the task is done.
            if (held || GlobalReal("player_carrying") > 0.5) p.Release();
            if (!held && p.ShipAt().y < point.y - 70) return Status::Done;
            p.Hover({point.x, point.y - 100});
            return Status::Running;
        }
        if (!held) {
            // Anything else on the chain is let go first; then down over the lever's top until the chain
            // takes it, round again after a while without a hold.
            if (GlobalReal("player_carrying") > 0.5) return p.Release(), Status::Running;
            Point above{point.x, point.y - 90}, on{point.x, point.y - 19};
            Point ship = p.ShipAt();
            if (std::fabs(ship.x - point.x) > 20 || ship.y > point.y) {
                tries_ = 0;
                if (Distance(ship, above) < 40) p.Hover(above);
                else p.GoTo(above);
                return Status::Running;
            }
            if (++tries_ > 240) {
                if (GlobalReal("hook_target") > 0.5) p.Release();
                if (p.Hover(above) < 16) tries_ = 0;
                return Status::Running;
            }
            p.Hover(on, {80, 25, 80});
            return Status::Running;
        }
        // Held: the ship drawn off to the side, a little above the top, which tips the lever over.
        p.Hover({base->x + side_ * 120.0, point.y - 50}, {120, 30, 80});
        return Status::Running;
    }

private:
    double base_;
    int side_;
    std::string what_;
    std::function<bool()> done_;
    int32_t tries_ = 0;
};

} // namespace

TaskPtr PullLever(double base, int side, std::string what, std::function<bool()> done)
{
    return std::make_unique<LeverTask>(base, side, std::move(what), std::move(done));
}

} // namespace pilot
