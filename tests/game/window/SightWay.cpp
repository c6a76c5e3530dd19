// The walkthroughs, laid out from the rooms' maps (docs/levels): the makers of their steps, and the rooms
// in the order they are flown.
#include "tests/game/window/SightWaySteps.h"

namespace {
using Kind = WayStep::Kind;
} // namespace

// The braces fill WayStep by position (kind, name, via, at, aim, box, boxed), so reordering its
// fields breaks each maker here; bar, loose, moving and gun keep their false defaults unless set
// by name.
WayStep Go(std::string name, std::vector<WayPoint> via, WayPoint at) { return {Kind::Go, std::move(name), std::move(via), at, {}, {}, false}; }
WayStep Shoot(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint target)
{
    return {Kind::Shoot, std::move(name), std::move(via), from, target, {}, false};
}
// With boxed true the step ends on the box coming clear, so the aim need not show a target's
// rings.
WayStep ShootClear(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint aim, WayBox clear)
{
    return {Kind::Shoot, std::move(name), std::move(via), from, aim, clear, true};
}
WayStep ShootGun(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint gun)
{
    WayStep step{Kind::Shoot, std::move(name), std::move(via), from, gun, {}, false};
    step.gun = true;
    return step;
}
WayStep ShootMoving(std::string name, std::vector<WayPoint> via, WayPoint from, WayBox where)
{
    // The aim starts at the middle of the box: 100 to 300 across gives 200. boxed stays false
    // because here the box bounds the search and its clearness ends nothing.
    WayStep step{Kind::Shoot, std::move(name), std::move(via), from, {(where.left + where.right) / 2, (where.top + where.bottom) / 2}, where, false};
    step.moving = true;
    return step;
}
// A socket at (100, 200) gives the box 79 to 121 across and 208 to 214 down.
WayStep ShootBarGone(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint socket)
{
    // The bar: 42 pixels across, its bottom 14 under the socket's place.
    WayStep step{Kind::Shoot, std::move(name), std::move(via), from, socket, {socket.x - 21, socket.y + 8, socket.x + 21, socket.y + 14}, false};
    step.bar = true;
    return step;
}
// The aim stays at (0, 0), which is no real place: only the box matters to a wait.
WayStep Wait(std::string name, std::vector<WayPoint> via, WayPoint at, WayBox door) { return {Kind::Wait, std::move(name), std::move(via), at, {}, door, true}; }
WayStep Hook(std::string name, std::vector<WayPoint> via, WayPoint land, WayPoint cell)
{
    return {Kind::Hook, std::move(name), std::move(via), land, cell, {}, false};
}
WayStep HookLoose(std::string name, std::vector<WayPoint> via, WayPoint cell)
{
    // The cell is both the place flown to and the place sought, as there is no separate landing
    // point.
    WayStep step{Kind::Hook, std::move(name), std::move(via), cell, cell, {}, false};
    step.loose = true;
    return step;
}
WayStep Carry(std::string name, std::vector<WayPoint> via, WayPoint above, WayPoint socket, WayBox opens)
{
    return {Kind::Carry, std::move(name), std::move(via), above, socket, opens, true};
}

WayStep Land(std::string name, std::vector<WayPoint> via, WayPoint above, WayPoint deck)
{
    return {Kind::Land, std::move(name), std::move(via), above, deck, {}, false};
}

std::vector<RoomWay> Way_FirstMissions() { return {Way_Mar2a(), Way_Mar2b()}; }
std::vector<RoomWay> Way_SecondMission() { return {Way_Cer9a()}; }
