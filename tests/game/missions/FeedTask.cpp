// Feeding a drop-off the objective list does not name: dispenser, hook, drop-off, until it is fed.
#include "tests/game/missions/FeedTask.h"

#include "tests/game/missions/CargoRules.h"

namespace pilot {

namespace {

class FeedTask : public Task {
public:
    FeedTask(double dropOff, std::function<bool()> fed) : dropOff_(dropOff), fed_(std::move(fed)) {}
    std::string Name() const override
    {
        return "feed " + NameOf(dropOff_) + " " + std::to_string(int64_t(dropOff_)) + (step_ ? ": " + step_->Name() : "");
    }
    Status Run(Pilot& p) override
    {
        if (fed_()) return p.Fire(false), Status::Done;
        CInstance* zone = Find(dropOff_);
        // One the room keeps deactivated while the ship is far off wakes once it comes near.
        if (CInstance* asleep = zone ? nullptr : FindAsleep(dropOff_)) return p.GoTo({asleep->x, asleep->y}), Status::Running;
        if (!zone) return Status::Done;
        // A cargo it takes is carried to it; without one, the dispenser that puts one out is landed on.
        double cargo = CargoFor(zone), dispenser = cargo >= 0 ? -4 : DispenserFor(zone);
        double on = cargo >= 0 ? cargo : dispenser;
        if (on != on_ || !step_) {
            on_ = on;
            if (cargo >= 0) step_ = Carry(cargo, dropOff_);
            else if (dispenser >= 0) step_ = Land(dispenser, [zone] { return CargoFor(zone) >= 0; });
            else step_ = WaitUntil("a cargo for " + NameOf(dropOff_), [zone] { return CargoFor(zone) >= 0 || DispenserFor(zone) >= 0; });
        }
        if (step_->Run(p) == Status::Done) step_.reset();
        return Status::Running;
    }

private:
    double dropOff_;
    std::function<bool()> fed_;
    double on_ = -4;
    TaskPtr step_;
};

} // namespace

TaskPtr Feed(double dropOff, std::function<bool()> fed) { return std::make_unique<FeedTask>(dropOff, std::move(fed)); }

} // namespace pilot
