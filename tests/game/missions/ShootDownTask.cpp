// Shooting a target down from above, aimed at its body.
#include "tests/game/missions/ShootDownTask.h"

#include <algorithm>
#include <cmath>

namespace pilot {

namespace {

class ShootDownTask : public Task {
public:
    explicit ShootDownTask(double id) : id_(id) {}
    std::string Name() const override { return "shoot down " + NameOf(id_) + " " + std::to_string(int64_t(id_)); }
    Status Run(Pilot& p) override
    {
        CInstance* target = Find(id_);
        if (!target || Real(target, "my_health", 1) <= 0) return p.Fire(false), Status::Done;
        Box body = BodyBox(target);
        Point at = body.Centre();
        // Chosen again now and then: a door that opens may swing its panel into the spot chosen.
        if (!chosen_ || p.framesInRoom() - chosenAt_ >= 30) chosen_ = Spot(p, body, &spot_), chosenAt_ = p.framesInRoom();
        bool near = chosen_ && Distance(p.ShipAt(), spot_) < 60;
        p.Aim(at);
        p.Fire(near);
        if (near) p.Hover(spot_);
        else p.GoTo(chosen_ ? spot_ : Point{at.x, body.top});
        return Status::Running;
    }

private:
    // The best point round the body, above it rather than beside it, with room for the ship and a clear
    // line to the body's nearest edge.
    static bool Spot(Pilot& p, const Box& body, Point* spot)
    {
        Point at = body.Centre();
        double best = 1e300;
        for (double ring = 100; ring <= 300; ring += 40)
            for (int k = 0; k < 16; ++k) {
                double a = k * M_PI / 8;
                Point c{at.x + ring * std::cos(a), at.y + ring * std::sin(a)};
                if (p.map.Clearance(c) < p.Radius() + 8) continue;
                Point edge{std::clamp(c.x, body.left, body.right), std::clamp(c.y, body.top, body.bottom)};
                double d = std::max(1.0, Distance(c, edge));
                edge = {edge.x + (c.x - edge.x) / d * 6, edge.y + (c.y - edge.y) / d * 6};
                if (!p.map.Clear(c, edge, 3)) continue;
                double cost = Distance(c, p.ShipAt()) + std::max(0.0, c.y - body.top) * 2 + ring;
                if (cost < best) best = cost, *spot = c;
            }
        return best < 1e300;
    }

    double id_;
    bool chosen_ = false;
    int32_t chosenAt_ = -1000;
    Point spot_;
};

} // namespace

TaskPtr ShootDown(double id) { return std::make_unique<ShootDownTask>(id); }

} // namespace pilot
