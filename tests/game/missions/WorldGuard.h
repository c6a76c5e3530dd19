// The check on the pilot's rule: a fingerprint of the game's state (the room and the room asked for, every
// instance's place, motion, alarms and variables, every body, the globals, the lists, queues and maps, the
// score, lives and health) taken before and after each of the pilot's turns. The pilot only reports input,
// which the game reads at its next frame, so the two must be the same.
#pragma once
#include <cstdint>

namespace pilot {

uint64_t WorldFingerprint();

} // namespace pilot
