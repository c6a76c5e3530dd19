// A picture of a mission room for whoever writes a plan: the bodies the pilot's map read, the clearance
// it keeps, the ship's track, the last route it flew and the objectives listed when it was drawn, as a PNG
// at a quarter of the room's size.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/missions/PilotRoute.h"

namespace pilot {

struct SketchMark {
    Point at;
    uint32_t colour; // 0xRRGGBB
};

class RoomSketch {
public:
    void Track(Point ship) { track_.push_back(ship); }
    void Route(const std::vector<Point>& route) { route_ = route; }
    void Mark(Point at, uint32_t colour) { marks_.push_back({at, colour}); }
    // Writes the picture; false when it cannot be written.
    bool Write(const std::string& file, const RoomMap& map, double radius) const;
    void Clear() { track_.clear(), route_.clear(), marks_.clear(); }

private:
    std::vector<Point> track_, route_;
    std::vector<SketchMark> marks_;
};

} // namespace pilot
