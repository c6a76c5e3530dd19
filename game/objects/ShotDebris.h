// The sparks and dirt a shot throws back along its path when it ends.
#pragma once

namespace shot {

// The trail: `count` particles of part_Bullet_Trail from the shot's emitter at its position.
void Trail(int count);
// The fan of `sparks` shrapnel sparks back toward where the shot came from, and on level blocks as many
// dirt particles; the shared particle types are set back afterwards.
void Debris(int sparks);

} // namespace shot
