// The cargo task: hooked, lifted, carried and set down on a deck or held in a drop-off's socket.
#include "tests/game/missions/MissionTasks.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceState.h"
#include "tests/game/missions/CargoRules.h"

#include <algorithm>
#include <cmath>

namespace pilot {

namespace {

constexpr double kPulled = 26; // pixels from the ship to the chain's top (12 at rest) where a carry eases off
// Where another cargo can be had, the frames of trying to hook one, and the health the ship may lose over
// it, before it is given up where it lies.
constexpr int32_t kHookFor = 450;
constexpr double kHookHurt = 40;

// The point a ship comes down over a hook point from: 90 pixels over it, or lower where a roof leaves the
// ship no room that high (a cargo put out under a low ceiling).
Point Over(const Pilot& p, Point point)
{
    for (double up = 90; up > 24; up -= 6)
        if (p.map.Clearance({point.x, point.y - up}) >= p.Radius()) return {point.x, point.y - up};
    return {point.x, point.y - 24};
}

// Where the ship draws back to for another try: the chain comes down only as its top first meets the hook
// point's box (32 pixels), so the top must leave the box first. 40 pixels up or more where a ship squeezing
// through has room; else to a side; else as high as the ship comes down from.
Point Round(const Pilot& p, Point point)
{
    for (double up = 90; up >= 40; up -= 6)
        if (p.map.Clearance({point.x, point.y - up}) >= p.SqueezeRadius()) return {point.x, point.y - up};
    for (double side : {40.0, -40.0})
        if (p.map.Clearance({point.x + side, point.y - 24}) >= p.SqueezeRadius()) return {point.x + side, point.y - 24};
    return Over(p, point);
}

class CarryTask : public Task {
public:
    CarryTask(double cargo, double drop, bool spare) : cargo_(cargo), drop_(drop), spare_(spare) {}
    std::string Name() const override
    {
        return std::string(phase_ == Phase::Hook ? "hook " : "carry ") + NameOf(cargo_) + " " + std::to_string(int64_t(cargo_));
    }
    Status Run(Pilot& p) override
    {
        CInstance* cargo = Find(cargo_);
        if (!cargo) return Status::Done;
        // A drop-off that is an objective is done with once it leaves the list (or the game), whatever
        // became of the cargo (a zone that lets it drive on), the ship clear of the cargo.
        if (!begun_) begun_ = true, dropListed_ = drop_ >= 0 && Listed(drop_);
        if (dropListed_ && !Listed(drop_)) return Clear(p, cargo);
        double held = GlobalReal("carried_object_id");
        // Held in name only where no hook hangs from the chain: a hook taken down in the frame it took
        // the cargo leaves the cargo named as carried, on the ground.
        bool hooked = held == cargo_ && First(assets::obj_Hook);
        if (!hooked) return Hook(p, cargo, held);
        health_ = -1; // what the ship loses on the way is not lost over the cargo
        double drop = drop_ >= 0 ? drop_ : DropOffFor(cargo);
        CInstance* base = Find(drop);
        if (!base) return p.Hover(p.ShipAt()), Status::Running;
        // Taken up here from the ground; a cargo already on the hook when the task begins is on its way.
        if (phase_ == Phase::Start) phase_ = Phase::Travel;
        if (phase_ == Phase::Hook) phase_ = Phase::Lift, liftFrom_ = p.ShipAt(), lifting_ = 0;
        // The pace a cargo is carried at: a steeper tilt or a harder push gains more time than speed, and
        // sets it swinging; and slower while the cargo pulls the chain's top far from the ship (the game lets
        // it go at 30 px).
        FlightLimits gentle{300, 35, 160, 250};
        if (CInstance* top = First(assets::obj_HookStart); top && Distance(At(top), p.ShipAt()) > kPulled) gentle.speed = 150;
        if (phase_ == Phase::Lift) {
            // Straight up off the ground first, so that the cargo is not dragged along it; under a roof
            // lower than that, as high as it goes, then on along the route.
            if (p.Hover({liftFrom_.x, liftFrom_.y - 90}, gentle) < 20 || ++lifting_ > 120) phase_ = Phase::Travel;
            return Status::Running;
        }
        if (const Socket* socket = SocketFor(base)) {
            // The cargo let down slowly through the drop-off's point, the ship held over the point (steered
            // by the cargo, a swinging cargo swings the more), from above; past it, up and down again.
            Point at{base->x + socket->dx, base->y + socket->dy}, middle = BodyBox(cargo).Centre(), ship = p.ShipAt();
            Point above{at.x, at.y - (middle.y - ship.y) - 50}, travel = above;
            if (socket->reach > 0) {
                // Under a roof too low over the middle, the point along the top nearest the room the ship has;
                // reached from that room, where the routes can go.
                Point room = p.map.Free(above, p.Radius(), socket->reach + 60);
                at.x = above.x = std::clamp(room.x, at.x - socket->reach, at.x + socket->reach);
                if (p.map.Clearance(above) < p.Radius()) travel = room;
            } else if (p.map.Clearance(above) < kHullReach + 1) {
                // Over a point under a roof lower than the chain is long, in the rock: from the nearest room
                // the hull has under it, the cargo is raised into the point as it would be let down.
                travel = p.map.Free(above, p.SqueezeRadius(), 120);
            }
            if (phase_ == Phase::Travel) {
                if (p.GoTo(travel, gentle) < 24) phase_ = Phase::Lower, rising_ = false;
                return Status::Running;
            }
            if (Distance(middle, at) > 200) phase_ = Phase::Travel;
            if (middle.y > at.y + 12) rising_ = true;
            if (middle.y < at.y - 40) rising_ = false;
            double across = std::clamp((at.x - ship.x) * 2.5, -40.0, 40.0);
            p.flight.Follow(p.hands, p.Ship(), {across, rising_ ? -40.0 : 20.0}, {90, 20, 80});
            return Status::Running;
        }
        // Over the deck, then down until the cargo under the ship meets it.
        Box deck = BodyBox(base), load = BodyBox(cargo);
        double hang = load.bottom - p.ShipAt().y; // from the ship down to the cargo's underside
        Point over{(deck.left + deck.right) / 2, deck.top - hang - 60};
        // A cargo that swung down wholly beside the deck and rests there is taken up and over it again.
        bool beside = load.right < deck.left || load.left > deck.right;
        if (phase_ == Phase::Lower && beside && load.bottom >= deck.top) phase_ = Phase::Travel;
        if (phase_ == Phase::Travel) {
            if (p.GoTo(over, gentle) < 24) phase_ = Phase::Lower;
            return Status::Running;
        }
        p.Hover({over.x, deck.top - hang + 8}, {90, 25, 80});
        return Status::Running;
    }

private:
    enum class Phase { Start, Hook, Lift, Travel, Lower };

    // Down over the hook point until the chain comes down and its hook takes the cargo; a chain that
    // hangs empty, or holds something else, is let go first.
    Status Hook(Pilot& p, CInstance* cargo, double held)
    {
        phase_ = Phase::Hook;
        // A cargo fallen where the hook does not take it (down a shaft narrower than the ship, say), or one
        // the ship takes fire over while it tries, is left where another can be had. The health the ship
        // loses is counted, not what a new ship brings back.
        double health = g_Instance.builtins.health;
        if (health_ >= 0 && health < health_) hurt_ += health_ - health;
        health_ = health;
        if (spare_ && (++hooking_ > kHookFor || hurt_ > kHookHurt) && Spare()) {
            if (GlobalReal("hook_target") > 0.5) p.Release();
            return Status::Done;
        }
        if (held > 0.5 && held != cargo_ && Exists(held)) return p.Release(), Status::Running;
        // A chain still holding what it no longer has (a cargo that left the game when delivered, or one
        // held in name only) takes nothing more until it is let go.
        if (GlobalReal("player_carrying") > 0.5) return p.Release(), Status::Running;
        Point point = HookPointOf(cargo);
        Point above = Over(p, point), on{point.x, point.y - 19};
        Point ship = p.ShipAt();
        bool over = std::fabs(ship.x - point.x) <= 20 && ship.y <= point.y;
        // The tries are counted over the point only, not on the way to it.
        if (over || tries_ > 240) ++tries_;
        if (tries_ > 240) {
            // No hold after eight seconds: back and round again, the chain let go.
            if (GlobalReal("hook_target") > 0.5) p.Release();
            if (p.Hover(Round(p, point)) < 16 || tries_ > 360) tries_ = 0;
            return Status::Running;
        }
        if (!over) {
            if (Distance(ship, above) < 40) p.Hover(above);
            else p.GoTo(above);
            return Status::Running;
        }
        p.Hover(on, {80, 25, 80});
        return Status::Running;
    }

    // A drop-off that lets its cargo go may leave it a hook point (the marines' carrier gets one to drive
    // on with): a ship held low over it lets the chain down again and takes the cargo back, and a carrier
    // on the hook drives nowhere. Let go again and climb clear of the point before the task is done.
    Status Clear(Pilot& p, CInstance* cargo)
    {
        bool held = GlobalReal("carried_object_id") == cargo_ && First(assets::obj_Hook);
        Point point = HookPointOf(cargo);
        if (!clearFrom_) clearFrom_ = p.framesInRoom();
        if (!held && (p.ShipAt().y < point.y - 60 || p.framesInRoom() - clearFrom_ > 300)) return Status::Done;
        if (held) p.Release();
        p.Hover({point.x, point.y - 100}, {300, 60, 160});
        return Status::Running;
    }

    // Whether another cargo can be had for the drop-off: a dispenser open that puts one out.
    bool Spare() const
    {
        CInstance* zone = Find(drop_);
        return zone && DispenserFor(zone) >= 0;
    }

    double cargo_, drop_;
    bool spare_; // the cargo may be given up for another
    int32_t hooking_ = 0; // frames spent hooking it
    double health_ = -1, hurt_ = 0; // the ship's health last seen (-1: not yet), and what it lost while hooking
    int32_t clearFrom_ = 0;
    Phase phase_ = Phase::Start;
    Point liftFrom_;
    int32_t tries_ = 0, lifting_ = 0;
    bool rising_ = false; // at a socket: back up for another pass
    bool begun_ = false, dropListed_ = false;
};

} // namespace

TaskPtr Carry(double cargo, double drop, bool spare) { return std::make_unique<CarryTask>(cargo, drop, spare); }

} // namespace pilot
