// The drone tank's and drone truck's shared events: driving along a floor, their firing schedule's walk,
// damage, coins and the one-frame red flash.
#pragma once

namespace ground_drone {

// Create: everything but the firing values, which each sets before building the schedule.
void Create(double health, double range, double rate, double burstRate);
// Step: drive, then walk the schedule while the ship is in range; `fire` launches one shot.
void Step(void (*fire)());
void EndStep();
void Destroy();
void Draw();

} // namespace ground_drone
