// The walkthroughs, laid out from the rooms' maps (docs/levels): the places to fly through, to shoot from
// and to wait at, the targets' and the doors' places.
#include "tests/game/window/SightWay.h"

namespace {

using Kind = WayStep::Kind;

WayStep Go(std::string name, std::vector<WayPoint> via, WayPoint at) { return {Kind::Go, std::move(name), std::move(via), at, {}, {}, false}; }
WayStep Shoot(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint target)
{
    return {Kind::Shoot, std::move(name), std::move(via), from, target, {}, false};
}
// A thing shot until its place is clear (a barricade, a shield's power node and what it holds up).
WayStep ShootClear(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint aim, WayBox clear)
{
    return {Kind::Shoot, std::move(name), std::move(via), from, aim, clear, true};
}
WayStep Wait(std::string name, std::vector<WayPoint> via, WayPoint at, WayBox door) { return {Kind::Wait, std::move(name), std::move(via), at, {}, door, true}; }
WayStep Hook(std::string name, std::vector<WayPoint> via, WayPoint cell) { return {Kind::Hook, std::move(name), std::move(via), {}, cell, {}, false}; }
WayStep Carry(std::string name, std::vector<WayPoint> via, WayPoint above, WayPoint socket, WayBox opens)
{
    return {Kind::Carry, std::move(name), std::move(via), above, socket, opens, true};
}

// The weapon range: three targets, the barricade, two more, the laser trip under the pillar that opens the
// piston door over the next shaft, four targets in the third hall, a cell from the dispenser into the first
// vault (its door opens), the shield's power node, a second cell past the dropped shield into the last vault
// (the hatch above opens), the far range's two targets and its touch zone.
RoomWay Range()
{
    RoomWay way{"rm_Mar_2_a", {640, 1247}, {}};
    way.steps = {
        Shoot("the first target", {{640, 1100}}, {850, 950}, {765, 685}),
        Shoot("the second target", {}, {850, 950}, {876, 702}),
        Shoot("the third target", {}, {850, 950}, {968, 741}),
        ShootClear("the barricade", {}, {1000, 960}, {1176, 960}, {1168, 905, 1184, 1015}),
        Shoot("the fourth target", {{1250, 960}}, {1380, 1020}, {1440, 864}),
        Shoot("the fifth target", {}, {1380, 1020}, {1568, 864}),
        Go("through the laser trip", {{1400, 1216}}, {1664, 1216}),
        Wait("the piston door", {}, {1664, 1120}, {1600, 950, 1650, 970}),
    };
    return way;
}

} // namespace

std::vector<RoomWay> Way_FirstMissions() { return {Range()}; }
