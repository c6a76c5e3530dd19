// The pilot's map of a room and its routes: every fixed or driven body that the ship collides with (walls,
// blockout, doors and barriers as they stand now) read from the room's physics world, with the round a
// switch wheel's cradles sweep (WheelSweep.h), kept as each grid
// cell's clearance (the distance to the nearest such body), and routes across it by A*, kept clear of the
// walls by the ship's size and straightened where the way is clear.
#pragma once
#include <cstdint>
#include <vector>

#include "tests/game/missions/PilotWorld.h"

class CInstance;

namespace pilot {

// The ship's hull: its furthest point from the ship's centre, and a pixel. Nearer the rock than this, it touches.
constexpr double kHullReach = 19;

class RoomMap {
public:
    static constexpr double kCell = 16;
    static constexpr double kFar = 128; // clearance is counted up to this

    // Reads the room's bodies as they stand; `ship` is whose collisions count (its own parts never do). A
    // room whose bodies stand where they stood at the last reading is not read again.
    void Build(CInstance* ship);
    bool Built() const { return width_ > 0; }
    // The room the map was read from, in pixels (whole cells): still its own once the game has left it.
    Point Size() const { return {width_ * kCell, height_ * kCell}; }
    // Distance from the point to the nearest body (0 inside one, kFar at most); outside the room 0.
    double Clearance(Point p) const;
    // The same with the doors' and pistons' pieces left out: the room there once they open.
    double OpenClearance(Point p) const { return ClearanceIn(doorless_, p); }
    // `hang`: how far below the ship a cargo hangs that is to be kept off the rock. The room a place has for the
    // two is then the lesser of the hull's there and the cargo's below it (and a cell to either side, for its
    // swing), each less what it needs; with hang 0 (no cargo, or one the rock does no harm), the ship's own
    // clearance.
    // Whether a ship of the radius can fly straight from a to b.
    bool Clear(Point a, Point b, double radius, double hang = 0) const;
    // The same with the doors' and pistons' pieces left out.
    bool OpenClear(Point a, Point b, double radius) const { return ClearIn(doorless_, a, b, radius); }
    // A route from a to b for a ship of the radius: the points to fly through, b last; empty when there is
    // none. Where b itself has too little room, the route ends at the nearest cell that has. With
    // `throughDoors`, the doors' and pistons' pieces count as open: the way as it stands once they open.
    std::vector<Point> Route(Point from, Point to, double radius, bool throughDoors = false, double hang = 0) const;
    // The nearest point to p with at least the clearance, searching out to `within`; p when there is none.
    Point Free(Point p, double radius, double within = 320) const;
    // The bodies read (for drawing): each fixture's outline in room pixels.
    const std::vector<std::vector<Point>>& Outlines() const { return outlines_; }

private:
    int32_t Index(int32_t cx, int32_t cy) const { return cy * width_ + cx; }
    bool Inside(int32_t cx, int32_t cy) const { return cx >= 0 && cy >= 0 && cx < width_ && cy < height_; }
    Point CentreOf(int32_t cx, int32_t cy) const { return {(cx + 0.5) * kCell, (cy + 0.5) * kCell}; }
    // The room a cell has, for the ship alone (hang 0) or with its cargo hanging so many cells below it.
    float RoomAt(const std::vector<float>& grid, int32_t cx, int32_t cy, int32_t hang) const;
    double ClearanceIn(const std::vector<float>& grid, Point p, int32_t hang = 0) const;
    bool ClearIn(const std::vector<float>& grid, Point a, Point b, double radius, int32_t hang = 0) const;
    Point FreeIn(const std::vector<float>& grid, Point p, double radius, double within, int32_t hang = 0) const;
    int32_t width_ = 0, height_ = 0;
    uint64_t standing_ = 0; // where the fixed and driven bodies stood at the last reading
    std::vector<float> clearance_;
    std::vector<float> doorless_; // the clearance with the doors' and pistons' pieces left out
    std::vector<std::vector<Point>> outlines_;
};

} // namespace pilot
