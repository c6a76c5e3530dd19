// The blast circle's contacts, the same in both bomb explosions.
#pragma once

namespace blast {

// Hands the touched drone to the blast script.
void OnDrone();
// Hands the touched player ship to the blast script, while the ship instance exists.
void OnPlayer();
// Hands the touched rock to the blast script.
void OnRock();

} // namespace blast
