// What the two turret shields and their emitters share: raising and dropping a shield, and the shield's
// own events.
#pragma once
#include <cstdint>

namespace turret_shield {

void Raise(int32_t shieldObject); // emitter: a shield at the emitter, turned to its angle; on
void Drop();                      // emitter: the shield it raised last destroyed; off

void Create(int32_t hitPointObject); // shield: its variables and its hit point
void Destroy();
void Step();
void Draw();

} // namespace turret_shield
