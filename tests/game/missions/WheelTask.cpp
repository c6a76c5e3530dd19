// The switch wheel turned by the ship's weight, one cradle after another.
#include "tests/game/missions/WheelTask.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pilot {

namespace {

constexpr double kDisc = 140;  // from the hub, what a cradle sweeps and the ship's half-width beyond it
constexpr double kAside = 175; // how far beside the hub the ship flies past the wheel
constexpr double kAbove = 150; // how far over the hub the ship crosses the wheel
constexpr double kLean = 40;   // degrees the nose leans to keep up with a plate that runs out from under it

class WheelTask : public Task {
public:
    WheelTask(std::string what, std::function<bool()> done) : what_(std::move(what)), done_(std::move(done)) {}
    std::string Name() const override
    {
        static const char* const kStages[] = {"come round to", "land in", "ride", "leave"};
        return "turn the wheel until " + what_ + ": " + kStages[int(stage_)] + " obj_Switch_Cradle " + std::to_string(int64_t(cradle_));
    }
    Status Run(Pilot& p) override
    {
        CInstance* wheel = First(assets::obj_Switch_Wheel);
        if (!wheel) return Status::Done;
        Point hub = At(wheel), ship = p.ShipAt();
        // Done, once out of the wheel's round (the routes keep out of it, and a ship on a route from inside
        // would knock the cradles about).
        if (done_()) {
            if (Distance(ship, hub) >= kDisc) return Status::Done;
            if (stage_ != Stage::Leave) Leave(p, hub);
        }
        CInstance* cradle = Find(cradle_);
        if (!cradle && stage_ != Stage::Leave) Leave(p, hub);
        switch (stage_) {
        case Stage::Approach:
            // Round the wheel's sweep (the cradles are none of the map's walls), to beside it on its left,
            // level with the cradle's landing.
            if (Distance(ship, way_.front()) < 30) {
                way_.erase(way_.begin());
                if (way_.empty()) {
                    stage_ = Stage::Land;
                    return Status::Running;
                }
                if (way_.size() == 1) way_.front().y = Over(p, cradle).y;
            }
            p.GoTo(p.map.Free(way_.front(), p.Radius()));
            return Status::Running;
        case Stage::Land:
            // A cradle that has gone on down well past its level gives the ship's weight little to turn.
            if (cradle->y > hub.y + 60 || Height(p, cradle) < -8) return Leave(p, hub), Status::Running;
            if (Height(p, cradle) < 3 && Across(p, cradle)) return stage_ = Stage::Ride, air_ = 0, Status::Running;
            Descend(p, cradle);
            return Status::Running;
        case Stage::Ride:
            // Ridden down until the cradle has come round under the hub and on: the trigger point has then
            // gone a quarter turn on, into the next trigger. A hull that bounces off the plate comes down
            // again; one that has slid off its end or fallen past it leaves.
            if (cradle->x > hub.x + 5 || !Across(p, cradle) || Height(p, cradle) < -8) return Leave(p, hub), Status::Running;
            air_ = Height(p, cradle) > 8 ? air_ + 1 : 0;
            if (air_ > 10) return stage_ = Stage::Land, Status::Running;
            Ride(p, cradle);
            return Status::Running;
        case Stage::Leave:
            if (Distance(ship, hub) < kDisc) {
                // Straight out, inside the round, where the routes do not go.
                p.Hover(exit_, {200, 35, 260});
                return Status::Running;
            }
            if (done_()) return Status::Done;
            cradle_ = Next(hub);
            cradle = Find(cradle_);
            if (!cradle) return p.Hover(ship), Status::Running;
            // Round the wheel's far side over its top; on its near side up or down its left.
            way_.clear();
            if (ship.x >= hub.x) {
                if (ship.y > hub.y - kAbove + 20) way_.push_back({std::max(ship.x, hub.x + kAside), hub.y - kAbove});
                way_.push_back({hub.x - kAside, hub.y - kAbove});
            } else if (ship.x > hub.x - kAside + 20) {
                way_.push_back({hub.x - kAside, ship.y});
            }
            way_.push_back({hub.x - kAside, Over(p, cradle).y});
            stage_ = Stage::Approach;
            return Status::Running;
        }
        return Status::Running;
    }

private:
    enum class Stage { Approach, Land, Ride, Leave };

    // Out of the wheel's round, level: to the left from under the hub or its left, else to the right.
    void Leave(Pilot& p, Point hub)
    {
        stage_ = Stage::Leave;
        Point ship = p.ShipAt();
        // Left under the wheel from its lower half (the cradle coming down on the left hangs above the way).
        exit_ = {hub.x + (ship.x < hub.x - 40 || ship.y > hub.y + 40 ? -kAside : kAside), ship.y};
    }

    // The cradle on the wheel's left that the ship's weight turns furthest: the highest one not far above
    // the hub's level.
    static double Next(Point hub)
    {
        CInstance* best = nullptr;
        for (CInstance* c : All(assets::obj_Switch_Cradle))
            if (c->x < hub.x - 20 && c->y > hub.y - 70 && c->y < hub.y + 60 && (!best || c->y < best->y)) best = c;
        return best ? best->id : -4;
    }
    // Where the ship comes down on the plate from: over its middle and a little right of it, since the
    // plate swings on from under a ship that sits on it.
    static Point Over(Pilot& p, CInstance* cradle)
    {
        Box plate = BodyBox(cradle);
        return {(plate.left + plate.right) / 2 + 6, plate.top - p.Underside() - 60};
    }
    static double Height(Pilot& p, CInstance* cradle) { return BodyBox(cradle).top - (p.ShipAt().y + p.Underside()); }
    static bool Across(Pilot& p, CInstance* cradle)
    {
        Box plate = BodyBox(cradle);
        return p.ShipAt().x > plate.left - 6 && p.ShipAt().x < plate.right + 6;
    }

    // Over the plate, then down onto it at the plate's own fall and a little more, met slowly enough that
    // the springy hull does not bounce off.
    void Descend(Pilot& p, CInstance* cradle)
    {
        Body plate;
        if (!BodyOf(cradle, &plate)) return;
        Point over = Over(p, cradle), ship = p.ShipAt();
        double off = over.x - ship.x, height = Height(p, cradle);
        if (std::fabs(off) > 30 || (height > 70 && std::fabs(off) > 8)) {
            // Inside the wheel's round, where the routes do not go, straight on from beside the wheel.
            if (Distance(ship, over) > 220) p.GoTo(over);
            else p.Hover(over, {140, 35, 160});
            return;
        }
        if (height < 4) return p.flight.Rest(p.hands, p.Ship());
        double fall = plate.velocity.y + std::clamp(height * 1.5, 8.0, 80.0);
        p.flight.Follow(p.hands, p.Ship(), {plate.velocity.x + std::clamp(off * 3, -50.0, 50.0), fall}, {160, 30, 200});
    }

    // Sat on the plate with the engine off; where the plate runs out from under the hull (the wheel swings
    // it faster than the hull's grip lets the ship follow), the nose leant its way and a touch of thrust
    // keeps the ship over it.
    void Ride(Pilot& p, CInstance* cradle)
    {
        Body plate, ship = p.ShipBody();
        if (!BodyOf(cradle, &plate)) return p.flight.Rest(p.hands, p.Ship());
        Box box = BodyBox(cradle);
        double want = plate.velocity.x + 2 * ((box.left + box.right) / 2 - ship.at.x);
        double need = want - ship.velocity.x;
        if (std::fabs(need) < 12) {
            duty_ = 0;
            return p.flight.Rest(p.hands, p.Ship());
        }
        double lean = need > 0 ? kLean : -kLean;
        double error = std::remainder(lean - ship.rotation, 360.0);
        p.hands.Hold(key::kRight, error > 3);
        p.hands.Hold(key::kLeft, error < -3);
        // The push along the nose that gives the ship the plate's pace in about a third of a second.
        double push = std::min(400.0, 3 * std::fabs(need)) / std::sin(kLean * M_PI / 180);
        duty_ += std::fabs(error) < 15 ? push / 600 : 0;
        bool thrust = duty_ >= 1;
        if (thrust) duty_ -= 1;
        p.hands.Hold(key::kUp, thrust);
    }

    std::string what_;
    std::function<bool()> done_;
    Stage stage_ = Stage::Leave;
    std::vector<Point> way_;
    Point exit_;
    double cradle_ = -4;
    double duty_ = 0;
    int air_ = 0;
};

} // namespace

TaskPtr TurnWheel(std::string what, std::function<bool()> done)
{
    return std::make_unique<WheelTask>(std::move(what), std::move(done));
}

} // namespace pilot
