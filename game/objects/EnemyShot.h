// What the enemy shots that fly with a sound and a trail share: moving both with the shot, and the impact
// flash they leave.
#pragma once

namespace enemy_shot {

// The shot's sound emitter and trail emitter follow it, and the trail gets its two particles of the step.
void Follow();
// The parent's ending, then the impact flash at the shot's last position.
void End();

} // namespace enemy_shot
