// What the pilot knows of the game's cargo rules, read from the objects' own code: where a cargo's hook
// point stands, which drop-offs take which cargo and at which point of theirs, which landing base takes a
// cargo, and when a dispenser puts one out.
#pragma once
#include <vector>

#include "tests/game/missions/PilotWorld.h"

namespace pilot {

// The hook's point above a cargo: where the top of the ship's chain lets the chain down.
Point HookPointOf(const CInstance* cargo);

// A drop-off that takes its cargo at a point of its own (where its code looks for the cargo).
struct Socket {
    int32_t zone, cargo;
    double dx, dy;     // from the zone's origin
    double reach = 0;  // how far either way along the zone's top the point may lie (a body that takes its
                       // cargo wherever the cargo touches it)
};
const Socket* SocketFor(const CInstance* zone);
// The cargo object a drop-off takes (its socket's, or the marine carrier for the carrier's zones), or -1.
int32_t CargoTakenBy(const CInstance* zone);

// Where a cargo goes: a listed drop-off that takes it, else the nearest landing base that does (-4: none).
double DropOffFor(const CInstance* cargo);
// Whether rock the cargo touches on the hook wears it away, and the mission with it: a rescue cargo (the
// canister, the hostage) loses health for each frame it touches and is gone at none.
bool RockBreaks(const CInstance* cargo);
// Whether a drop-off takes the cargo now (an armed charge counts down where it lies: it is nobody's cargo).
bool Takes(const CInstance* zone, const CInstance* cargo);
// The cargo nearest a drop-off that it takes, or -4; an armed charge is not taken, nor one of `passed` (cargo
// given up where it lies).
double CargoFor(const CInstance* zone, const std::vector<double>& passed = {});
// Whether a dispenser takes a landing now: switched on, its pad clear of what it put out before.
bool DispenserOpen(const CInstance* dispenser);
// The nearest open dispenser that puts out the cargo a drop-off takes, or -4.
double DispenserFor(const CInstance* zone);

} // namespace pilot
