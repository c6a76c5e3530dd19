// The push that gives a plasma shot the ship's motion.
#pragma once

namespace plasma {

// physics_apply_force at the room point (0, 0) with the ship's last move (x - xprevious, y - yprevious);
// nothing when there is no ship.
void TakeShipMotion();

} // namespace plasma
