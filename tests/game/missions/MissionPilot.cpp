// The mission pilot's frame, routes, aim and fire.
#include "tests/game/missions/MissionPilot.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsWorld.h"
#include "tests/game/missions/CargoRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pilot {

namespace {
constexpr int32_t kMapEvery = 30;   // frames between readings of the room's bodies
constexpr int32_t kMapWaiting = 5;  // and while the ship waits at a way shut ahead of it
constexpr int32_t kRouteEvery = 30; // frames between fresh routes to the same place
constexpr int32_t kWaitAtGate = 600; // frames the ship keeps to a way shut on it while a longer one is open
constexpr double kDetour = 200;      // pixels longer a way must be to count as another way
// Frames the ship keeps to a way shut on it by a door or a piston while another about as long is open (two
// pistons on one clock, moving in turn, each across a way of its own): two turns of such a clock.
constexpr int32_t kKeepShut = 240;
constexpr double kCarrySqueeze = 32; // the least room kept with cargo on the hook: the hull's reach and some
// How far short of a way shut on its route a ship with cargo on the hook waits: the cargo swings clear of a
// crusher come down across it, or of a door.
constexpr double kHoldBack = 50;
constexpr int32_t kDash = 75;        // frames the ship keeps going once the way it waited at opens
constexpr int32_t kDashEase = 45;    // and frames after that it may still lean as far as in the dash
constexpr int32_t kGiveUpHold = 600; // frames the ship waits at a way shut ahead that does not open
// A way on a clock (two crushers on one, say) is gone into only as it opens, from where the ship waited for
// it: one open a while shuts again before the cargo is through. One open longer than any clock keeps it is
// open for good (a door).
constexpr int32_t kFresh = 15;       // frames after it opens that the ship may still set off into it
constexpr int32_t kOpenForGood = 360;
constexpr int32_t kLead = 12;        // frames before a clock opens it that the ship sets off
constexpr int32_t kShortestClock = 40; // frames between two openings that still count as a clock's
// How far round the point it would wait at the ship looks for a better one, and the room round the cargo
// that counts as enough.
constexpr double kWaitSearch = 64;
constexpr double kCargoRoom = 36;
constexpr double kWaitAway = 0.15;   // the room a point must give the cargo for each pixel further off
constexpr double kAtHold = 30;       // pixels from the point it waits at that the ship may set off from
constexpr double kGoingPace = 60;    // or a ship coming up to a way as it opens goes on through at, at least
constexpr double kLeanBack = 60;     // degrees a ship waiting there may still lean back from the way and set off
constexpr double kAtHoldPoint = 8;   // and that it comes to a stop at it from, as it gets there
constexpr double kOnRoute = 64;      // how near the route ahead a way noted must lie to be on it
constexpr double kGateCross = 48;    // how far either way from its point a way noted is looked at
// With cargo on the hook near a way seen shut (a crusher on its clock opens and shuts in a second), the room
// is read every other frame: through one, the next one's closing is seen in time to stop short of it.
constexpr int32_t kMapAtGate = 2;
constexpr double kGateNear = 320;    // how near that is, and how far along the route ahead ways are looked for
constexpr double kGateSame = 110;    // pixels between the points where the route is shut for them to be one way
constexpr double kGateOne = 165;     // and between two that opened within this many frames of each other
constexpr int32_t kOpenedWith = 5;
constexpr double kThrough = 60;      // pixels past a way that its cargo is through it, along the dash
constexpr double kDashDip = 0.36;    // the most a dash through a level way goes down for each pixel along (20°)
constexpr double kAimReach = 260;   // how far from the ship the mouse rests when aiming (it stays on screen)
constexpr double kDefendReach = 300; // enemy units nearer than this are shot back at
// A ship on a route that moves less than this many pixels in so many frames, pressed against the rock this
// far or more short of the route's next point, backs off for so many frames to the nearest place this near
// with a route's room.
constexpr double kPressedMove = 12;
constexpr int32_t kPressedFor = 90;
constexpr double kPressedShort = 40;
constexpr int32_t kBackOff = 30;
constexpr double kBackOffWithin = 96;
// A cargo on the hook nearer the rock than this (pixels from its box's edge, as near as the map tells) is drawn
// off it: the ship pulled away from the rock, this much faster for each pixel nearer; not while the ship or
// its cargo is this near a way that shuts.
constexpr double kCargoBerth = 12;
constexpr double kOffRock = 5;
constexpr double kScraping = 3;      // nearer than this, it touches: drawn off and not dragged along meanwhile
constexpr double kShaftHalf = 64;    // how far either side a shaft's middle is looked for, level with the cargo
constexpr double kToMiddle = 2;      // and how fast the cargo is steered there, per pixel off it
constexpr double kGateClear = 120;
// A shaft going down that a cargo swinging on the hook would rub: as narrow as this (the clearance along the
// route in it), looked for this far along the route ahead. The ship stops this far short of its mouth, for
// at most so many frames (and not again till this far from there), until the cargo swings across under it less
// than this far and this fast.
constexpr double kNarrow = 60;
constexpr double kNarrowPace = 90;   // and the most such a ship flies at in a place that narrow
constexpr double kShaftLook = 240;
constexpr double kSettleBack = 24;
constexpr int32_t kSettleFor = 90;
constexpr double kSettleAgain = 160;
constexpr double kSwayAt = 12;
constexpr double kSwaySpeed = 30;
constexpr double kBrakeShare = 0.8; // of the braking the tilt allows, what the pilot plans with

// The braking the ship can give along its direction of travel (a unit vector, y down) with its nose kept within
// the tilt: the engine holds it up and pushes back at most as far as the tilt leans it; going up, only the
// world's pull brakes it. The limits' own braking where the tilt is no bound.
double BrakeAlong(Point u, const FlightLimits& limits)
{
    if (limits.tilt >= 85) return limits.brake;
    double lean = std::tan(limits.tilt * M_PI / 180), need = std::abs(u.x) - lean * u.y;
    if (need <= 1e-6) return limits.brake;
    return std::min(limits.brake, kBrakeShare * lean * Gravity() / need);
}
} // namespace

bool Pilot::Begin(int32_t room)
{
    ++frame_;
    if (room != room_) {
        Leave();
        room_ = room;
    }
    ++inRoom_;
    Dismiss();
    ship_ = First(assets::obj_Player);
    if (!ship_ || !BodyOf(ship_, &body_)) {
        ship_ = nullptr;
        flight.Release(hands);
        hands.Fire(false, false);
        return false;
    }
    aimed_ = false;
    // Waiting at a way shut ahead, the room is read more often, so that the ship is off as it opens; with
    // cargo near a way seen shut, more often still.
    int32_t every = holding_ ? kMapWaiting : kMapEvery;
    if (Carrying() && std::any_of(gates_.begin(), gates_.end(), [&](const Gate& gate) { return Distance(gate.at, body_.at) < kGateNear; }))
        every = kMapAtGate;
    if (frame_ - mapAt_ >= every) {
        map.Build(ship_);
        mapAt_ = frame_;
        NoteGates();
    }
    sketch.Track(body_.at);
    return true;
}

void Pilot::Leave()
{
    hands.LetGo();
    flight.Release(hands);
    route_.clear();
    map = RoomMap{};
    leg_ = 0;
    inRoom_ = 0;
    mapAt_ = routeAt_ = -1000;
    holding_ = false;
    dashUntil_ = -1000;
    settled_ = 0;
    gates_.clear();
    ship_ = nullptr;
}

// A tutorial message waits for the space bar to be let go.
void Pilot::Dismiss()
{
    if (inRoom_ % 8 != 0) return;
    for (int32_t object : {assets::obj_IM_Tutorial_Msg, assets::obj_IM_Tutorial_Activated, assets::obj_IM_Tutorial_Monitor})
        for (CInstance* message : All(object))
            if (std::trunc(Real(message, "MSG_ON")) > 0 && std::trunc(Real(message, "AM_ON")) > 0) return hands.Tap(key::kSpace);
}

bool Pilot::Carrying() const { return GlobalReal("carried_object_id") > 0.5 && Exists(GlobalReal("carried_object_id")); }

double Pilot::Underside() const
{
    CPhysicsWorld* world = PhysicsWorld();
    if (!ship_ || !ship_->physics || !ship_->physics->body || !world) return 12;
    b2Body* body = ship_->physics->body;
    double lowest = -1e9;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        if (f->GetShape()->GetType() == b2Shape::e_polygon) {
            auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
            for (int32 i = 0; i < polygon->m_count; ++i)
                lowest = std::max(lowest, double(body->GetWorldPoint(polygon->m_vertices[i]).y));
        }
    return lowest > -1e9 ? lowest * world->PixelsPerMetre() - body_.at.y : 12;
}

double Pilot::Radius() const { return Carrying() ? 52 : 34; }
double Pilot::SqueezeRadius() const { return Carrying() ? 40 : 24; }

double Pilot::GoTo(Point to, const FlightLimits& limits)
{
    if (!ship_) return 1e9;
    if (route_.empty() || Distance(to, routeTo_) > 32 || frame_ - routeAt_ >= kRouteEvery) {
        double found = Radius(), hang = CargoHang();
        std::vector<Point> fresh = map.Route(body_.at, to, found, false, hang);
        // Where the only way is narrower than the room the routes like to keep (a broken barricade's
        // posts, a door's opening with cargo below, a shaft too narrow for a cargo's usual berth), through
        // it at the ship's own size, kept to the way's middle.
        if (fresh.empty()) fresh = map.Route(body_.at, to, found = SqueezeRadius(), false, hang);
        // With cargo on the hook, a way narrower than that still takes the ship and the cargo under it (an
        // arm's pose in a shaft's mouth, a post left by a dropped shield): through it with less to spare.
        if (fresh.empty() && Carrying()) fresh = map.Route(body_.at, to, found = kCarrySqueeze, false, hang);
        // Where a door or a piston stands shut across the only way (a piston on its clock, a door its signal
        // is about to open), the way through it: the ship waits at it for it to open.
        if (fresh.empty() && route_.empty()) fresh = map.Route(body_.at, to, found = SqueezeRadius(), true, hang);
        // A way that was there a moment ago and is shut now (a piston on its clock, a door closing) is
        // flown on to the door, where the ship waits for it to open again, as a player would; and where a
        // longer way opened as it shut (two gates on one clock, one open while the other is shut), the ship
        // keeps to the way it is on for a while rather than turning about at each turn of the clock.
        auto length = [](Point from, const std::vector<Point>& way, size_t first) {
            double sum = 0;
            for (size_t i = first; i < way.size(); ++i) sum += Distance(from, way[i]), from = way[i];
            return sum;
        };
        bool sameGoal = !route_.empty() && Distance(to, routeTo_) <= 32;
        bool shutMeanwhile = sameGoal && (fresh.empty() || (frame_ - wayFrom_ < kWaitAtGate &&
                                                             length(body_.at, fresh, 0) > length(body_.at, route_, leg_) + kDetour));
        // A way shut by a door or a piston is waited at a while even where another about as long is open:
        // where two pistons take turns across two ways, the other one shuts before the ship is through it,
        // and a ship that turned to each way as it opened would fly to and fro between them for good.
        bool shut = sameGoal && RouteShut();
        if (!shut) shutFrom_ = -1;
        else if (shutFrom_ < 0) shutFrom_ = frame_;
        if (shut && frame_ - shutFrom_ < kKeepShut && length(body_.at, fresh, 0) + kDetour > length(body_.at, route_, leg_))
            shutMeanwhile = true;
        if (!shutMeanwhile) {
            if (!sameGoal || fresh.empty() || length(body_.at, fresh, 0) + kDetour < length(body_.at, route_, leg_)) wayFrom_ = frame_;
            route_ = std::move(fresh);
            shutFrom_ = -1;
            routeRadius_ = found;
            routeHang_ = hang;
            leg_ = 0;
            sketch.Route(route_);
        }
        routeTo_ = to;
        routeAt_ = frame_;
    }
    double radius = std::max(routeRadius_, Radius());
    if (route_.empty()) {
        // No way round: straight at it, as a player would try.
        flight.Towards(hands, ship_, to, limits);
        return Distance(body_.at, to);
    }
    // On to the next point once this one is near, or the next is in clear view. On a route laid out for a cargo
    // kept off the rock, not while the hull itself would meet the rock on the way straight there: such a route
    // keeps near a passage's roof, and a corner come round too tight there leaves the ship pressed against it
    // (a door or a crusher across the way is waited at, not flown round); nor while the cargo, trailing behind
    // the ship, would: a ship that turned down past a ledge as soon as it was by dragged the cargo over the
    // ledge's corner.
    while (leg_ + 1 < route_.size() &&
           ((Distance(body_.at, route_[leg_]) < 40 &&
             (routeHang_ <= 0 || map.OpenClear(body_.at, route_[leg_ + 1], kHullReach + 2))) ||
            map.Clear(body_.at, route_[leg_ + 1], radius, routeHang_)) &&
           CargoSees(route_[leg_ + 1]))
        ++leg_;
    // A ship that has hardly moved for three seconds pressed against the rock, or against a piece of a door,
    // short of the route's next point (wedged under an open door's leaf, its lean pushing it into the leaf as
    // much as on) backs off for a second to the nearest place with the room a route keeps, and goes on from
    // there, as a player would.
    if (Distance(body_.at, pressedAt_) > kPressedMove) pressedAt_ = body_.at, pressedFrom_ = frame_;
    if (!holding_ && frame_ - pressedFrom_ > kPressedFor && map.Clearance(body_.at) < SqueezeRadius() &&
        Distance(body_.at, route_[leg_]) > kPressedShort)
        backOff_ = map.Free(body_.at, Radius(), kBackOffWithin), backOffUntil_ = frame_ + kBackOff, pressedFrom_ = frame_;
    if (frame_ < backOffUntil_) {
        flight.Towards(hands, ship_, backOff_, limits);
        return Distance(body_.at, to);
    }
    Point aim = route_[leg_];
    const double toAim = std::max(1.0, Distance(body_.at, aim));
    const Point heading{(aim.x - body_.at.x) / toAim, (aim.y - body_.at.y) / toAim};
    // With cargo on the hook, short of a way shut ahead: held back until it opens, then through it at once at
    // a pace that clears it before it shuts again, at most as fast as lets the ship stop short of the next
    // one that it is not to go into yet.
    double ahead = 0;
    const Gate* going = nullptr;
    const Gate* closed = Carrying() ? NextClosed(&ahead, &going) : nullptr;
    // The dash is over once the cargo is through the ways it was for, by its berth: on at the carry's pace,
    // braking as steeply as it went in.
    if (frame_ < dashUntil_ && Carrying()) {
        Box box = BodyBox(Find(GlobalReal("carried_object_id")));
        bool through = std::none_of(gates_.begin(), gates_.end(), [&](const Gate& gate) {
            if (gate.goneAt != dashFrom_) return false;
            double cargo = (box.Centre().x - gate.at.x) * dashWay_.x + (box.Centre().y - gate.at.y) * dashWay_.y;
            return cargo < kThrough;
        });
        if (through) dashUntil_ = frame_;
    }
    auto dash = [&] {
        FlightLimits paced = limits;
        if (frame_ < dashUntil_) {
            paced.speed = std::max(limits.speed, 300.0);
            paced.tilt = std::max(limits.tilt, 60.0);
            paced.accel = FlightLimits{}.accel;
        } else if (frame_ < dashUntil_ + kDashEase) {
            // And brakes out of it as steeply as it went in.
            paced.tilt = std::max(limits.tilt, 60.0);
        }
        return paced;
    };
    if (closed && ahead - kHoldBack < kAtHoldPoint) {
        size_t at = size_t(closed - gates_.data());
        // Where to wait is chosen as the hold begins: the cargo would swing about a point chosen afresh.
        if (!holding_ || heldAt_ != at) holdPoint_ = WaitPoint(*closed, aim), holdFrom_ = frame_;
        holding_ = true;
        heldAt_ = at;
        // A way waited at this long that never opened meanwhile is no way on (a door shut for good beside the
        // route): forgotten, and the ship goes on.
        if (frame_ - holdFrom_ > kGiveUpHold && closed->openedAt < holdFrom_) gates_[at].forgotten = true, holding_ = false;
        flight.Towards(hands, ship_, holdPoint_, dash());
        return Distance(body_.at, to);
    }
    // Off through the way waited at as it opens; and through one the ship comes to just as it opens, as briskly:
    // at the pace it came in at, it would still be under a crusher as the crusher comes down again.
    if (!holding_ && going) heldAt_ = size_t(going - gates_.data());
    if (holding_ || going) {
        dashUntil_ = frame_ + kDash;
        dashFrom_ = frame_;
        dashWay_ = heading;
        if (heldAt_ < gates_.size()) {
            Gate& through = gates_[heldAt_];
            through.goneAt = frame_;
            // A way seen shut at two points near each other that opened together (a crusher's head, wider
            // than its shaft, met where the route rises past it) is gone through as one: held for at the
            // second, the ship would stop under the head.
            for (Gate& other : gates_)
                if (&other != &through && Distance(other.at, through.at) < kGateOne &&
                    std::abs(other.openedAt - through.openedAt) <= kOpenedWith)
                    other.goneAt = frame_;
        }
    }
    holding_ = false;
    FlightLimits paced = dash();
    if (closed) {
        // With a cargo the rock wears away, out of a way just gone through and short of the next one shut (two
        // crushers on one clock, the room between them a ship's length): braking only as hard as the lean
        // allows. Planned harder, the ship runs on under the second as it comes down, the cargo swinging on
        // ahead of it.
        double brake = FragileCargo() && frame_ < dashUntil_ + kDashEase ? std::min(paced.brake, BrakeAlong(heading, paced)) : paced.brake;
        paced.speed = std::min(paced.speed, std::sqrt(2 * brake * (ahead - kHoldBack)));
    }
    // With a cargo the rock wears away swinging on the hook, short of a shaft going down too narrow for the
    // swing: stopped over its mouth until the cargo hangs still under the ship (a while at most), then on down
    // it; stopped again only once well away from there. Other cargo is not worth a stop where the guns reach.
    if (settled_ > 0 && Distance(body_.at, settleAt_) > kSettleAgain) settled_ = 0;
    if (double mouth = 0; settled_ <= kSettleFor && FragileCargo() && ShaftAhead(&mouth)) {
        if (!Swinging()) {
            if (settled_ == 0) settleAt_ = body_.at;
            settled_ = kSettleFor + 1;
        } else {
            if (settled_++ == 0) settleAt_ = body_.at;
            double brake = BrakeAlong(heading, paced);
            paced.speed = std::min(paced.speed, std::sqrt(2 * brake * std::max(0.0, mouth - kSettleBack)));
        }
    }
    // With such a cargo in a narrow place away from the ways that shut: slowly, so that the engine has the
    // ship's tilt to spare for drawing the cargo off the walls (a fall down a shaft takes all of it), and so
    // that the cargo swings on less far where the ship stops over a shaft it turns down.
    if (FragileCargo() && frame_ >= dashUntil_ && !NearGate(body_.at) && map.Clearance(body_.at) < kNarrow)
        paced.speed = std::min(paced.speed, kNarrowPace);
    // Through a way about level (a crusher's passage), the dash goes on about level: asked to go down as well,
    // the engine eases off, and a ship with a heavy cargo under it hardly got under way before the way shut.
    auto level = [&](Point wanted) {
        if (frame_ < dashUntil_ && std::abs(dashWay_.x) > std::abs(dashWay_.y)) wanted.y = std::min(wanted.y, kDashDip * std::abs(wanted.x));
        return wanted;
    };
    if (leg_ + 1 == route_.size()) {
        // On the last leg, a cargo on the hook that has swung the ship nearer the walls than its berth: the
        // ship drawn back out on its way, before the cargo scrapes along them.
        Point wanted = flight.Approach(ship_, aim, paced);
        if (Carrying() && map.Clearance(body_.at) < radius) {
            Point free = map.Free(body_.at, radius, 96);
            wanted.x += (free.x - body_.at.x) * 2, wanted.y += (free.y - body_.at.y) * 2;
        }
        flight.Follow(hands, ship_, level(OffTheRock(wanted)), paced);
    } else {
        // Through a corner at a speed the turn allows: slower the sharper it is.
        Point next = route_[leg_ + 1];
        double ax = aim.x - body_.at.x, ay = aim.y - body_.at.y, d = std::max(1.0, std::hypot(ax, ay));
        double bx = next.x - aim.x, by = next.y - aim.y, e = std::max(1.0, std::hypot(bx, by));
        double straight = std::clamp((ax * bx + ay * by) / (d * e), -1.0, 1.0);
        double corner = 60 + (paced.speed - 60) * std::max(0.0, straight);
        double speed = std::min(paced.speed, std::sqrt(corner * corner + 2 * paced.brake * d));
        flight.Follow(hands, ship_, level(OffTheRock({ax / d * speed, ay / d * speed})), paced);
    }
    double left = 0;
    Point from = body_.at;
    for (size_t i = leg_; i < route_.size(); ++i) left += Distance(from, route_[i]), from = route_[i];
    return left + Distance(route_.back(), to);
}

bool Pilot::NearGate(Point p) const
{
    return std::any_of(gates_.begin(), gates_.end(), [&](const Gate& gate) { return Distance(gate.at, p) < kGateClear; });
}

CInstance* Pilot::FragileCargo() const
{
    CInstance* cargo = Carrying() ? Find(GlobalReal("carried_object_id")) : nullptr;
    return cargo && RockBreaks(cargo) ? cargo : nullptr;
}

double Pilot::HangOf(CInstance* cargo) const
{
    // However it swings now, the chain's reach.
    return std::clamp(Distance(BodyBox(cargo).Centre(), body_.at), 30.0, 90.0);
}

bool Pilot::CargoSees(Point next) const
{
    CInstance* cargo = FragileCargo();
    if (!cargo || routeHang_ <= 0) return true;
    Box box = BodyBox(cargo);
    return map.Clear(box.Centre(), {next.x, next.y + routeHang_}, box.Reach() + 2);
}

double Pilot::CargoHang() const
{
    CInstance* cargo = FragileCargo();
    return cargo ? HangOf(cargo) : 0;
}

Point Pilot::OffTheRock(Point wanted) const
{
    // Only a cargo the rock wears away: one that takes no harm is better dragged along than pulled off the hook.
    CInstance* cargo = FragileCargo();
    if (!cargo) return wanted;
    // Not near a way that shuts (a crusher's rams, a door): there the cargo keeps to the ship's way, clear of
    // what comes down across it.
    Box box = BodyBox(cargo);
    Point c = box.Centre();
    if (NearGate(body_.at) || NearGate(c)) return wanted;
    // On the way down a narrow shaft, the cargo is kept to the shaft's middle: the ship steers it towards the
    // most room on its side of the shaft, level with it.
    if (map.Clearance(body_.at) < kNarrow && wanted.y > std::abs(wanted.x)) {
        double middle = c.x, most = map.Clearance(c);
        for (double x = c.x - kShaftHalf; x <= c.x + kShaftHalf; x += 4)
            if (double room = map.Clearance({x, c.y}); room > most + 0.5) most = room, middle = x;
        wanted.x += kToMiddle * (middle - c.x);
    }
    // The cargo scrapes the rock while it touches it: the ship draws it away, the way the room opens out round
    // the cargo, and pulls it no nearer meanwhile.
    double room = map.Clearance(c) - box.Reach();
    if (room >= kCargoBerth) return wanted;
    double step = RoomMap::kCell;
    double gx = map.Clearance({c.x + step, c.y}) - map.Clearance({c.x - step, c.y});
    double gy = map.Clearance({c.x, c.y + step}) - map.Clearance({c.x, c.y - step});
    double gn = std::hypot(gx, gy);
    if (gn < 1e-6) return wanted;
    gx /= gn, gy /= gn;
    double towards = wanted.x * gx + wanted.y * gy;
    // Touching, it is not dragged along the rock either: only drawn off it, then on.
    if (room < kScraping) wanted = {std::max(0.0, towards) * gx, std::max(0.0, towards) * gy};
    else if (towards < 0) wanted.x -= towards * gx, wanted.y -= towards * gy;
    double push = kOffRock * (kCargoBerth - room);
    return {wanted.x + push * gx, wanted.y + push * gy};
}

bool Pilot::Swinging() const
{
    CInstance* cargo = Find(GlobalReal("carried_object_id"));
    Body body;
    if (!cargo || !BodyOf(cargo, &body)) return false;
    return std::abs(BodyBox(cargo).Centre().x - body_.at.x) > kSwayAt || std::abs(body.velocity.x - body_.velocity.x) > kSwaySpeed;
}

bool Pilot::ShaftAhead(double* mouth) const
{
    // Not near a way that shuts: the first place along the route ahead where it goes steeply down a narrow way
    // (from open room, or along a low passage that leads into the shaft). A ship already on its way down
    // one is past its mouth.
    if (NearGate(body_.at)) return false;
    bool found = false;
    Point last = body_.at;
    WalkAhead(kShaftLook, [&](Point p, double along) {
        double dx = p.x - last.x, dy = p.y - last.y;
        last = p;
        if (map.Clearance(p) >= kNarrow || std::abs(dx) + std::abs(dy) < 1 || dy <= std::abs(dx)) return false;
        found = along > kSettleBack && !NearGate(p);
        *mouth = along;
        return true;
    });
    return found;
}

template <class Visit>
void Pilot::WalkAhead(double reach, Visit visit) const
{
    // Every 4 pixels along the route from the ship, that far at most, until the visit says stop.
    Point from = body_.at;
    double along = 0;
    for (size_t i = leg_; i < route_.size() && along < reach; ++i) {
        double d = Distance(from, route_[i]);
        for (double s = 0; s < d && along + s < reach; s += 4)
            if (visit(Point{from.x + (route_[i].x - from.x) * s / d, from.y + (route_[i].y - from.y) * s / d}, along + s)) return;
        along += d, from = route_[i];
    }
}

bool Pilot::ShutAt(Point p) const
{
    // The hull no longer fits through while it would once the doors and pistons there open (a narrow place in
    // the rock is flown through as it is).
    return map.Clearance(p) < kHullReach && map.OpenClearance(p) >= kHullReach;
}

Point Pilot::WaitPoint(const Gate& gate, Point aim) const
{
    // Held back from the way along the route the ship comes in by, at the point near there (further back, to
    // either side, higher) where the hull has room and the cargo hanging under it has the most: a step
    // beside the way, or the floor under it, would rub a cargo waiting over it.
    double dx = body_.at.x - aim.x, dy = body_.at.y - aim.y, d = std::max(1.0, std::hypot(dx, dy));
    dx /= d, dy /= d;
    Point nominal{gate.at.x + dx * kHoldBack, gate.at.y + dy * kHoldBack};
    CInstance* cargo = Find(GlobalReal("carried_object_id"));
    if (!cargo) return nominal;
    // The cargo's centre hangs below the ship by the chain's reach.
    double hang = HangOf(cargo);
    Point best = nominal;
    double bestScore = -1e9;
    for (double back = 0; back <= kWaitSearch; back += 16)
        for (double side = -kWaitSearch / 2; side <= kWaitSearch / 2; side += 16)
            for (double up = 0; up <= 40; up += 8) {
                Point w{nominal.x + dx * back - dy * side, nominal.y + dy * back + dx * side - up};
                if (map.Clearance(w) < kHullReach + 6 || Distance(w, gate.at) < kHoldBack - 8) continue;
                double room = kCargoRoom;
                for (double k : {-12.0, 0.0, 12.0}) room = std::min(room, map.Clearance({w.x + k, w.y + hang}));
                double score = room - kWaitAway * Distance(w, nominal);
                if (score > bestScore) bestScore = score, best = w;
            }
    return best;
}

void Pilot::NoteGates()
{
    if (Carrying()) {
        // Along the route ahead, the first point of each way shut across it.
        bool inside = false; // in the run of points shut by a way already noted
        WalkAhead(kGateNear, [&](Point p, double) {
            bool shut = ShutAt(p);
            if (shut && !inside && std::none_of(gates_.begin(), gates_.end(), [&](const Gate& gate) { return Distance(gate.at, p) <= kGateSame; }))
                gates_.push_back(Gate{p});
            inside = shut;
            return false;
        });
    }
    for (Gate& gate : gates_) {
        // Looked at across the point both ways, as far as the ways noted lie apart: a crusher's head comes down
        // wider than the shaft it hangs from, so the point beside the head may be clear of the shaft.
        bool shut = false;
        for (double k = -kGateCross; k <= kGateCross && !shut; k += 8)
            shut = ShutAt({gate.at.x + k, gate.at.y}) || ShutAt({gate.at.x, gate.at.y + k});
        if (gate.shut && !shut) {
            if (int32_t since = frame_ - gate.openedAt; since >= kShortestClock && since <= kOpenForGood) gate.period = since;
            gate.openedAt = frame_;
        }
        gate.shut = shut;
    }
}

bool Pilot::RouteShut() const
{
    bool shut = false;
    WalkAhead(std::numeric_limits<double>::infinity(), [&](Point p, double) { return shut = ShutAt(p); });
    return shut;
}

const Pilot::Gate* Pilot::NextClosed(double* ahead, const Gate** going) const
{
    if (route_.empty() || leg_ >= route_.size()) return nullptr;
    // The way the route goes from the ship: a way noted behind it (or one it is going through) is not ahead.
    Point aim = route_[leg_];
    double rx = aim.x - body_.at.x, ry = aim.y - body_.at.y, rd = std::max(1.0, std::hypot(rx, ry));
    const Gate* best = nullptr;
    double bestAhead = 1e9;
    for (const Gate& gate : gates_) {
        int32_t open = gate.shut ? -1 : frame_ - gate.openedAt; // frames it has stood open
        // Open for good, or being gone through now.
        if (gate.forgotten || open > kOpenForGood || frame_ - gate.goneAt < kDash) continue;
        if (((gate.at.x - body_.at.x) * rx + (gate.at.y - body_.at.y) * ry) / rd < -4) continue;
        // How far along the route it lies: the walk's point nearest it, if the route passes near.
        double near = kOnRoute, at = -1;
        WalkAhead(kGateNear, [&](Point p, double along) {
            if (double d = Distance(p, gate.at); d < near) near = d, at = along;
            return false;
        });
        if (at < 0) continue;
        // Freshly open, or on a clock about to open it, with the ship where it waited for it: off through it,
        // the ship under way as it opens.
        bool fresh = open >= 0 && open <= kFresh;
        bool opening = gate.shut && gate.period > 0 && gate.openedAt + gate.period - frame_ <= kLead;
        // Where it waited: at the point it chose to wait at, leaning back from braking there no further than a
        // dash leans; or coming up to the way along the route at a pace that takes it through in time. A ship
        // braking harder turns about first, and is under a crusher's head as it comes down again: it waits for
        // the next opening. One that waited for its nose to come upright as well set off too late, the cargo
        // still under the first of two crushers as it came down.
        bool waited = (at - kHoldBack < kAtHold && (body_.velocity.x * rx + body_.velocity.y * ry) / rd >= kGoingPace) ||
                      (holding_ && heldAt_ == size_t(&gate - gates_.data()) && Distance(body_.at, holdPoint_) < kAtHold &&
                       std::remainder(body_.rotation, 360.0) * rx / rd > -kLeanBack);
        if ((fresh || opening) && waited) {
            if (!*going) *going = &gate;
            continue;
        }
        if (at < bestAhead) bestAhead = at, best = &gate;
    }
    *ahead = bestAhead;
    return best;
}

double Pilot::Hover(Point at, const FlightLimits& limits)
{
    if (!ship_) return 1e9;
    route_.clear();
    return flight.Towards(hands, ship_, at, limits);
}

void Pilot::Aim(Point at)
{
    if (!ship_) return;
    aimed_ = true;
    double dx = at.x - body_.at.x, dy = at.y - body_.at.y, d = std::hypot(dx, dy);
    if (d > kAimReach) dx *= kAimReach / d, dy *= kAimReach / d;
    hands.Point({body_.at.x + dx, body_.at.y + dy});
}

void Pilot::Fire(bool guns, bool secondary) { hands.Fire(guns, secondary); }

bool Pilot::LineOfFire(Point from, const CInstance* target) const
{
    if (!target) return false;
    Box box = SightBox(target);
    Point to = box.Centre();
    double reach = box.Reach() + 6;
    double d = Distance(from, to);
    if (d <= reach) return true;
    Point edge{to.x + (from.x - to.x) / d * reach, to.y + (from.y - to.y) / d * reach};
    return map.Clear(from, edge, 3);
}

void Pilot::Defend()
{
    if (!ship_ || aimed_) return;
    // The guns' recoil pushes the ship: not while it holds still (on a pad, over a hook point, at a
    // socket) or carries a cargo the rock wears away (the push swings it into the rock). Other cargo is
    // carried with the guns answering what closes in: carried with them silent through the guns round a
    // dispenser, the ship was shot down with its cargo, once twice in one mission.
    if (FragileCargo() || std::hypot(body_.velocity.x, body_.velocity.y) < 80) return Fire(false);
    ShootBack();
}

bool Pilot::ShootBack()
{
    if (!ship_) return false;
    CInstance* best = nullptr;
    double near = kDefendReach;
    for (int32_t kind : {assets::obi_Ai_Gun, assets::obj_Drone_Parent, assets::obj_Ai_Mover})
        for (CInstance* enemy : All(kind))
            if (double d = Distance(At(enemy), body_.at); d < near && LineOfFire(body_.at, enemy)) near = d, best = enemy;
    if (!best) return Fire(false), false;
    Aim(BoxOf(best).Centre());
    Fire(true);
    return true;
}

void Pilot::Release()
{
    // Also a chain that is out with nothing on it, or whose cargo has left the game while hooked.
    if (Carrying() || GlobalReal("player_carrying") > 0.5 || GlobalReal("hook_target") > 0.5) hands.Tap(key::kDown);
}

} // namespace pilot
