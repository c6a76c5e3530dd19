// The check on the pilot's rule: a fingerprint of the game's state (the room, its speed and the room asked
// for, the random generator, every instance's place, motion, picture, scale, depth, alarms, path, time line
// and variables, every body whole with its forces, mass and fixtures, the world's gravity and joints, the
// globals, the lists, queues and maps, the score, lives and health, and the files: the save area's, the
// open file slots and the open INI) taken before and after each of the pilot's turns. The pilot only
// reports input, which the game reads at its next frame, so the two must be the same.
#pragma once
#include <cstdint>

namespace pilot {

uint64_t WorldFingerprint();

} // namespace pilot
