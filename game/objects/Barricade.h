// What the three barricades share: the hit point and end posts they make, the damage they take through
// the hit point, the break and the red hit flash.
#pragma once
#include "game/kit/Kit.h"

namespace barricade {

// Create: a bar of 10 hit points with its hit point along it and its end posts post_distance pixels
// behind (when with_left_post) and ahead of its centre along image_angle.
void Create(double post_distance, bool with_left_post);
// Step: the hit point's damage taken, the frame for it, and the break; a bar that blocks the path grid
// frees its rectangle when it breaks.
void Step(bool path_grid_bar);
// Draw: the bar, red while a hit flashes; a standing bar that blocks the path grid marks its rectangle.
void Draw(bool path_grid_bar);

} // namespace barricade
