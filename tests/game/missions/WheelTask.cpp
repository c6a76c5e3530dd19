// The switch wheel turned a quarter at a time by the ship sitting in its left-hand cradle.
#include "tests/game/missions/WheelTask.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"

namespace pilot {

namespace {

class WheelTask : public Task {
public:
    WheelTask(std::string what, std::function<bool()> done) : what_(std::move(what)), done_(std::move(done)) {}
    std::string Name() const override { return "turn the wheel until " + what_ + (landing_ ? ": " + landing_->Name() : ""); }
    Status Run(Pilot& p) override
    {
        if (done_()) return Status::Done;
        CInstance* wheel = First(assets::obj_Switch_Wheel);
        if (!wheel) return Status::Done;
        // A cradle on the wheel's left: the ship's weight there turns the wheel until the cradle has come
        // round under the hub, a quarter turn on; then the one that has come up on the left in its place.
        Point hub = At(wheel);
        CInstance* cradle = Find(cradle_);
        if (!cradle || !landing_ || cradle->x > hub.x - 35) {
            CInstance* left = nullptr;
            for (CInstance* c : All(assets::obj_Switch_Cradle))
                if (c->y < hub.y + 20 && (!left || c->x < left->x)) left = c;
            if (!left) return Status::Done;
            cradle_ = left->id;
            landing_ = Land(cradle_, done_);
        }
        if (landing_->Run(p) == Status::Done) landing_.reset();
        return Status::Running;
    }

private:
    std::string what_;
    std::function<bool()> done_;
    TaskPtr landing_;
    double cradle_ = -4;
};

} // namespace

TaskPtr TurnWheel(std::string what, std::function<bool()> done)
{
    return std::make_unique<WheelTask>(std::move(what), std::move(done));
}

} // namespace pilot
