// The mission pilot: what a player does in a mission room, built from the ship's own controls. It reads the
// world (PilotWorld) and acts only through its hands (PilotHands): flying along routes round what the ship
// would hit, hovering, setting down, aiming the turrets with the mouse and firing, letting go of cargo and
// answering the tutorial messages. The tasks of a mission plan (MissionTasks.h) are made of these.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/missions/PilotFlight.h"
#include "tests/game/missions/PilotHands.h"
#include "tests/game/missions/PilotRoute.h"
#include "tests/game/missions/RoomSketch.h"

class CInstance;

namespace pilot {

class Pilot {
public:
    explicit Pilot(Cut cut = {}) : hands(cut) {}

    // At each frame's end in a mission room, before the plan's task runs: the room map kept fresh, the
    // tutorial messages answered, the ship found. False while there is no ship to fly.
    bool Begin(int32_t room);
    // A new room: everything held is let go, the map and route forgotten.
    void Leave();

    CInstance* Ship() const { return ship_; }
    Body ShipBody() const { return body_; }
    Point ShipAt() const { return body_.at; }
    // The radius the routes keep from walls: the ship's, and more with cargo on the hook.
    double Radius() const;
    // The least room the ship needs: its hull's own reach (more with cargo), for ways no wider.
    double SqueezeRadius() const;
    bool Carrying() const;
    // How far below its origin the ship's hull reaches as it is turned now (its body's outline).
    double Underside() const;

    // Flies a route to the point; the distance left. `within`: the route's end may stop that short of it.
    double GoTo(Point to, const FlightLimits& limits = {});
    // Holds the ship still over the point (a short hop, no route).
    double Hover(Point at, const FlightLimits& limits = {});
    // The turrets turned towards the point by the mouse; the guns (and the secondary weapon) fired or not.
    void Aim(Point at);
    void Fire(bool guns, bool secondary = false);
    // Whether a shot from the point flies clear to the instance (what stands between is looked at, the
    // instance's own body is not).
    bool LineOfFire(Point from, const CInstance* target) const;
    // The hook's cargo (or its empty chain) let go.
    void Release();
    // After the task's turn: where the task aimed at nothing, the guns turned on the nearest enemy unit in
    // reach and in clear view, as a player shoots back on the way (flying, with nothing on the hook).
    void Defend();
    // The guns turned on the nearest enemy unit in reach and in clear view and fired, however the ship
    // moves (a ship set down whose stillness no longer matters); false, the guns quiet, where none is.
    bool ShootBack();

    int32_t framesInRoom() const { return inRoom_; }

    Hands hands;
    Flight flight;
    RoomMap map;
    RoomSketch sketch;

private:
    // A way seen shut across the route (a crusher down across it, a door), kept in mind for the rest of the
    // ship's time in the room, and whether it stands open now.
    struct Gate {
        Point at;                 // the first point of the route found shut by it
        bool shut = true;
        int32_t openedAt = -1000; // the frame it was last seen to open
        int32_t goneAt = -1000;   // the frame the ship set off through it from where it waited
        int32_t period = 0;       // frames from one opening to the next, once seen (a clock's)
        bool forgotten = false;   // waited at long enough without its opening: no way on
    };
    void Dismiss();
    // Whether the point is near a way noted that shuts.
    bool NearGate(Point p) const;
    // The cargo on the hook if the rock wears it away (CargoRules.h), else null.
    CInstance* FragileCargo() const;
    // How far under the ship a cargo on the hook hangs.
    double HangOf(CInstance* cargo) const;
    // Whether a cargo the rock wears away, where it hangs now, has a clear way to where it will hang under the
    // point (true without one, or off a route laid out for it).
    bool CargoSees(Point next) const;
    // How far under the ship such a cargo hangs, for routes that keep it clear of the rock (0: none).
    double CargoHang() const;
    // The velocity wanted with such a cargo on the hook, bent so as to draw it off rock it is about to touch.
    Point OffTheRock(Point wanted) const;
    // Whether the cargo on the hook swings across under the ship.
    bool Swinging() const;
    // Whether the route ahead goes down a shaft narrow enough for a swinging cargo to rub, and how far along.
    bool ShaftAhead(double* mouth) const;
    // Whether the hull is shut out at the point by a door's or a piston's piece alone.
    bool ShutAt(Point p) const;
    // Where the ship waits for a way shut ahead of it to open (`aim`: the point the route goes on to).
    Point WaitPoint(const Gate& gate, Point aim) const;
    // Visits the route's points ahead of the ship, `reach` pixels along it at most, each with how far along it
    // lies, until `visit` says stop.
    template <class Visit>
    void WalkAhead(double reach, Visit visit) const;
    // With cargo on the hook, the ways along the route ahead seen shut noted; and every way noted looked at
    // again, whether it is shut now and when it opened.
    void NoteGates();
    // With cargo on the hook, the first way along the route ahead that the ship is not to go into now (shut,
    // or open too long for a crusher's clock to leave time to cross it); `ahead`: how far along the route;
    // `going`: a way the ship is at as it opens, to go through now.
    const Gate* NextClosed(double* ahead, const Gate** going) const;
    // Whether the route left to fly is shut anywhere along it by a door's or a piston's piece alone.
    bool RouteShut() const;
    CInstance* ship_ = nullptr;
    Body body_;
    bool aimed_ = false; // the task aimed the turrets this frame
    int32_t frame_ = 0, inRoom_ = 0, room_ = -1, mapAt_ = -1000;
    // The route flown now.
    std::vector<Point> route_;
    Point routeTo_;
    size_t leg_ = 0;
    int32_t routeAt_ = -1000;
    int32_t wayFrom_ = -1000; // the frame the way now flown was taken up
    int32_t shutFrom_ = -1;   // the frame it was first seen shut by a door or a piston since; -1 while open
    double routeRadius_ = 0;  // the berth it was found for
    double routeHang_ = 0;    // and the cargo hanging under the ship (PilotRoute.h)
    int32_t settled_ = 0;     // frames stopped over a shaft's mouth for the cargo to hang still
    Point settleAt_;          // where that began
    bool holding_ = false;    // waiting short of a way shut ahead
    int32_t dashUntil_ = -1000; // the frame until which the ship keeps going through the way it waited at
    int32_t dashFrom_ = -1000;  // the frame it set off
    Point dashWay_;             // and the way it set off
    Point pressedAt_;              // where the ship was when it last moved on its route
    int32_t pressedFrom_ = 0;      // and since when
    Point backOff_;                // where it backs off to from what it was pressed against
    int32_t backOffUntil_ = -1000; // and until when
    std::vector<Gate> gates_;
    size_t heldAt_ = 0;         // the way waited at
    Point holdPoint_;           // and where
    int32_t holdFrom_ = 0;      // and since when
};

} // namespace pilot
