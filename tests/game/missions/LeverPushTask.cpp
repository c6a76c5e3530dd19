// Tipping a lever: the ship set beside the lever's top on the far side, then flown at it until it is over.
#include "tests/game/missions/LeverPushTask.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"

namespace pilot {

namespace {

class TipLeverTask : public Task {
public:
    TipLeverTask(Point base, bool toRight) : base_(base), dir_(toRight ? 1 : -1) {}
    std::string Name() const override
    {
        return std::string("tip the lever at ") + std::to_string(int64_t(base_.x)) + "," + std::to_string(int64_t(base_.y)) + (dir_ > 0 ? " right" : " left") +
               (pushing_ ? ": push" : "");
    }
    Status Run(Pilot& p) override
    {
        CInstance* base = Nearest(assets::obj_Lever_Base, base_);
        CInstance* lever = base ? Find(Real(base, "lever", -4)) : nullptr;
        if (!lever) return Status::Done;
        // The lever's origin is its top end; over on a side it stands 20 degrees from upright, its top some
        // 24 pixels across from the pin.
        bool over = (lever->x - base->x) * dir_ > 15;
        held_ = over ? held_ + 1 : 0;
        Point top{lever->x, lever->y};
        Point behind{top.x - dir_ * 40, top.y + 12};
        if (over) {
            // Backed off until the lever has settled, never across its top: the way it came, clear of the
            // zones beside the top; or, where the push carried the ship over the top, up on the far side.
            if ((p.ShipAt().x - top.x) * dir_ > 0) p.Hover({top.x + dir_ * 40, top.y - 40});
            else p.Hover(behind);
            return held_ > kSettled ? Status::Done : Status::Running;
        }
        if (!pushing_) {
            // Down beside the top from above it: the lever often stands close to a wall on that side, where
            // the routes' margin leaves no way in.
            Point above{behind.x, behind.y - 64};
            pushedFor_ = 0;
            if (Distance(p.ShipAt(), above) > 48 && Distance(p.ShipAt(), behind) > 48) p.GoTo(above);
            else pushing_ = p.Hover(behind) < 10;
            return Status::Running;
        }
        // Flown at the top's upper part, across: the ship's nose meets it and turns the lever on its pin. A
        // push that has not tipped it in a while (the ship slid over the top and sits on the far side, or
        // the lever came back after it) goes round again from above.
        p.Hover({top.x + dir_ * 40, top.y + 12});
        if (Distance(p.ShipAt(), top) > 120 || ++pushedFor_ > kPushFor) pushing_ = false;
        return Status::Running;
    }

private:
    static constexpr int kSettled = 20; // steps the lever stays over before it is left
    static constexpr int kPushFor = 150; // steps a push is kept up without the lever over
    Point base_;
    double dir_;
    bool pushing_ = false;
    int held_ = 0;
    int pushedFor_ = 0;
};

} // namespace

TaskPtr TipLever(Point base, bool toRight) { return std::make_unique<TipLeverTask>(base, toRight); }

} // namespace pilot
