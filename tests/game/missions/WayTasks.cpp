// The door-and-trip task and the tasks on instances found by place.
#include "tests/game/missions/WayTasks.h"

#include "tests/game/missions/DoorState.h"
#include "tests/game/missions/MissionPilot.h"

namespace pilot {

namespace {

class ThroughTask : public Task {
public:
    ThroughTask(Point trip, double door, Point beyond) : trip_(trip), door_(door), beyond_(beyond) {}
    std::string Name() const override { return "through " + NameOf(door_) + " " + std::to_string(int64_t(door_)); }
    Status Run(Pilot& p) override
    {
        if (Distance(p.ShipAt(), beyond_) < kThere) return Status::Done;
        // Shut again while the ship was on its way (its trip's other half, a target passing the red
        // beam): back to the trip.
        if (DoorOpen(door_)) p.GoTo(beyond_);
        else if (p.GoTo(trip_) < kInBeam) p.Hover(trip_);
        return Status::Running;
    }

private:
    static constexpr double kThere = 40, kInBeam = 12;
    Point trip_;
    double door_;
    Point beyond_;
};

class RestartTask : public Task {
public:
    RestartTask(double clock, double door, double trigger) : clock_(clock), door_(door), trigger_(trigger) {}
    std::string Name() const override { return "restart " + NameOf(clock_) + " " + std::to_string(int64_t(clock_)); }
    Status Run(Pilot& p) override
    {
        // The signals that stop the clock and open the door take a few frames to pass: judged once they have.
        if (++waited_ <= kSettle) return p.Hover(p.ShipAt()), Status::Running;
        CInstance* clock = Find(clock_);
        CInstance* trigger = Find(trigger_);
        CInstance* door = Find(door_);
        if (!clock || !trigger || !door || Real(clock, "AM_ON") > 0.5 || Real(door, "STATE") > 0.5) return Status::Done;
        Point at = At(trigger);
        if (p.GoTo(at) < kNear) p.Hover(at);
        return Status::Running;
    }

private:
    static constexpr double kNear = 60;
    static constexpr int32_t kSettle = 6;
    double clock_, door_, trigger_;
    int32_t waited_ = 0;
};

// A task on the instance of an object placed nearest a point (by where the room put it: a moving target swung
// close by is not the one meant), found once the task begins; none placed within reach of the point (the one
// there already gone, shot in passing) and the task is done.
class NearTask : public Task {
public:
    NearTask(int32_t object, Point near, std::function<TaskPtr(double)> make)
        : object_(object), near_(near), make_(std::move(make))
    {
    }
    std::string Name() const override { return step_ ? step_->Name() : "the nearest " + std::to_string(object_); }
    Status Run(Pilot& p) override
    {
        if (!step_) {
            CInstance* found = nullptr;
            double nearest = kReach;
            for (CInstance* i : All(object_))
                if (double d = Distance(Point{i->xstart, i->ystart}, near_); d <= nearest) nearest = d, found = i;
            if (!found) return Status::Done;
            step_ = make_(IdOf(found));
        }
        return step_->Run(p);
    }

private:
    static constexpr double kReach = 48;
    int32_t object_;
    Point near_;
    std::function<TaskPtr(double)> make_;
    TaskPtr step_;
};

} // namespace

TaskPtr Through(Point trip, double door, Point beyond) { return std::make_unique<ThroughTask>(trip, door, beyond); }
TaskPtr Restart(double clock, double door, double trigger) { return std::make_unique<RestartTask>(clock, door, trigger); }

TaskPtr DestroyNear(int32_t object, Point near)
{
    return std::make_unique<NearTask>(object, near, [](double id) { return Destroy(id); });
}

TaskPtr CarryNear(int32_t object, Point near, double drop)
{
    return std::make_unique<NearTask>(object, near, [drop](double id) { return Carry(id, drop); });
}

} // namespace pilot
