// What the level checks and pictures make of each placed object: its kind on the picture, whether it is
// rock, whether it is a machine that stands on something, and whether its place means anything at all (a
// relay of the signal network has a position the game never reads).
#pragma once
#include <cstdint>

#include "tests/game/levels/LevelLayout.h"

class CInstance;

namespace levels {

ThingKind KindOf(const CInstance* instance);

// The objects that stand on something: ground turrets, dispensers, power vaults, reactors, drills, the
// Centurions and grinders, solar plants, hack bases, crate stands and fuel dumps, landing bases, missile
// launchers, artillery, guard posts, the miners' buildings, levers and vents, and the cargo set on a stand.
bool Stands(int32_t object);

} // namespace levels
