// The brain drones' shared events: the two kinds differ only in the values their Create gives and the
// wreck they leave.
#pragma once
#include <cstdint>

namespace brain_drone {

struct Kind {
    double speed, coins, fireRange, fireRate, burstLimit, burstRate, health;
};

void Create(const Kind& kind);
void HomeFollowsHostage(); // Alarm 0
void TakeDamage();         // End Step
void Die(int32_t wreck);   // Destroy
void Sting();              // Collision with obj_Player
void Draw();
void Step();

} // namespace brain_drone
