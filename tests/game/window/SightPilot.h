// A pilot that flies the missions it has walkthroughs for by what the window shows, as a player who has studied the levels
// would. A reader can judge from this what it knows and what it reads.
//
// What it knows beforehand: each room's rock (RockMap: read from the catalogue's authored layout, the data
// the level pictures are drawn from, before the flight), and a walkthrough written in the test (SightWay):
// per room, where the ship starts, the order of the puzzle's steps and where each is in room coordinates
// (the targets to shoot, the doors to wait at and their places, the dispenser, the vaults' sockets, the way
// between them).
//
// What it sees, look by look, and only in the window's pixels: its ship (the hull and the nose, so its
// heading; where a machine's body is drawn over it, its own health bar), the rock (matched against the known
// rock map near where it thinks the view is: SightWhere, so that it knows where it is and how fast it moves),
// live targets (their red and white rings), a gun's health bar (shown while the gun fights), a power cell's
// glow (so whether one hangs under the ship), whether a door's place is clear sky, a tutorial message (the
// game waits for Space), and a screen with no ship (a fade, a result screen). It reads nothing of the running
// game: no world, no instance, no variable, no debug channel.
//
// When: it looks at most ten times a second while the game runs on, and is told the time since its last
// look (its keys reach the game a frame or more after the picture they answer).
//
// What it does: only what a player's hands can, through the window: thrust, turn left and right, the mouse
// over what it aims at with the left button held to fire, Space for a message, Down to let the chain's load
// go, the engine off to set down on a pad. It works the walkthrough's steps in order, each step's end read
// from the pixels, and moves on to the next room's walkthrough when the screen has gone without a ship for
// a while after a room's last step (or shows the next room's rock). A ship held short of a way point backs
// off and goes on; a new ship flies the earlier steps' way back from the spawn; a flight that cannot go on
// (held however it tries, a step or a message that never ends) stops with the reason (Failure).
#pragma once
#include <string>
#include <vector>

#include "tests/game/window/RockMap.h"
#include "tests/game/window/SightEyes.h"
#include "tests/game/window/SightFlight.h"
#include "tests/game/window/SightHands.h"
#include "tests/game/window/SightWay.h"

class SightPilot {
public:
    // The pilot flies the rooms in order, their rock read from the catalogue folder.
    SightPilot(std::vector<RoomWay> rooms, const std::string& assetsFolder);

    // One look, `seconds` after the last one: what to hold until the next one.
    PilotHands Look(const WindowPicture& picture, double seconds);
    // What the last look made of the picture, for a failure's message.
    std::string Status() const;
    const PilotSight& Sight() const { return sight_; }
    // Why the flight cannot go on (stuck short of a way point however it tries, a step or a message that
    // never ends), or empty while it can: the flight should stop and say so.
    const std::string& Failure() const { return failure_; }
    // The walkthrough's room the pilot is in (by the fades it has seen).
    size_t Room() const { return room_; }
    // The carry step in hand (its number among the room's carries, from 0) while a cell hangs under the ship,
    // else -1: for a bench that lets the cell go on the way, as a slip of the player's hand would.
    int CarryingCell() const;
    // The rooms whose every step is done.
    size_t RoomsDone() const { return room_ + (room_ < rooms_.size() && step_ >= rooms_[room_].steps.size() ? 1 : 0); }

private:
    void EnterRoom();
    void FindPlace(const WindowPicture& picture);
    void Work(const WindowPicture& picture, PilotHands& hands);
    bool RouteDone(const WayStep& step) const { return via_ >= wayBack_.size() + step.via.size(); }
    void WayBack();
    bool Travel(PilotHands& hands, const WayStep& step, const FlightPace& pace, double near = 40);
    void Unstick(WayPoint goal);
    void Fail(const std::string& why);
    void Aim(PilotHands& hands, WayPoint at) const;
    bool InView(WayPoint p, double margin = 24) const;
    bool BoxClear(const WindowPicture& picture, const WayBox& box) const;
    bool TargetAt(WayPoint p) const;
    bool BarDrained(const WindowPicture& picture, const WayBox& box) const;
    bool CellUnderShip(double* x, double* y) const;
    WayPoint FallsTo(WayPoint p) const;
    bool OthersCell(WayPoint c) const;
    void NextSearch();
    bool GunDone(WayPoint p);
    void NextStep();
    bool LastPlaceReached() const;
    bool Landing() const;
    bool OnDeck() const;
    void WorkLanding(PilotHands& hands, const WayStep& step);

    double lookSeconds_ = 0.1;           // the time since the last look
    double sinceSeen_ = 0;               // the time since the ship's place was last given to the flying
    std::vector<RoomWay> rooms_;
    std::string assets_;
    size_t room_ = 0, step_ = 0;
    size_t via_ = 0;                     // the next point of the way back, then of the step's own way
    std::vector<WayPoint> wayBack_;     // a new ship's way from the spawn to where the lost one was
    RockMap map_;
    RockMap nextMap_;                    // the next room's, read once this room is done
    size_t nextMapRoom_ = size_t(-1);
    PilotSight sight_;
    PilotSight seen_;                    // the last look that saw the ship
    int hiddenLooks_ = 0;                // looks in a row the ship has been taken as drawn over
    SightFlight flight_;
    bool placed_ = false;
    double viewX_ = 0, viewY_ = 0, lastViewX_ = 0, lastViewY_ = 0, agreement_ = 0;
    int unplaced_ = 0;                   // looks in a row whose rock did not pin the place
    int looks_ = 0, messageLooks_ = 0, shiplessLooks_ = 0, resultLooks_ = 0;
    int unseenLooks_ = 0;                // looks since the ship was last seen (drawn over or gone)
    int stepLooks_ = 0, sure_ = 0;       // looks on this step; looks in a row its end was seen
    int phase_ = 0, phaseLooks_ = 0;     // a hook's or a carry's phase
    double hang_ = 60;                   // how far under the ship the carried cell hangs
    double cellLow_ = -1e9;              // the lowest a hook step has seen its cell (where it lay)
    bool dropped_ = false;               // the cell was lost on a carry: sought where it lies
    WayPoint droppedAt_;                 // where it is sought now
    struct Search {
        WayPoint place;
        size_t resumeVia;                // the carry's way point it goes on from, the cell hooked there
    };
    std::vector<Search> searches_;       // where a loose dropped cell is sought next, in order
    int searchLooks_ = 0;                // looks from the place sought now
    size_t carriedVia_ = 0;              // the carry's way point when its cell was last seen under the ship
    size_t resumeVia_ = 0;               // where a carry goes on once its loose cell is hooked again
    double closest_ = 1e9;               // the nearest the ship came to its way point
    int stuck_ = 0;                      // looks since it came nearer
    int unsticks_ = 0;                   // ways out tried on this step
    int backLooks_ = 0;                  // looks left of backing off
    WayPoint back_;                      // where it backs off to
    bool movingSeen_ = false;            // a moving target seen at the last look, and where
    double movingX_ = 0, movingY_ = 0;
    int uncarried_ = 0;                  // looks in a row a carry has seen no cell under the ship
    bool gunSeen_ = false;               // the gun shot at showed its health bar this step
    int gunUnseen_ = 0;                  // looks at its place without it
    PilotHands held_;
    std::string doing_;
    std::string failure_;
};
