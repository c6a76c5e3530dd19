// Where a walk over an object's instances stands: the list's order it reads and its position, or, once the
// list changed under it, that it reads its own copy of the rest. Plain data with no other header, so that a
// handler's loop form can take the walk's next step in its own loop.
#pragma once
#include <cstddef>

class CInstance;

struct WalkPlace {
    CInstance* const* order = nullptr; // the list's order; read only until the walk copies
    size_t end = 0;
    size_t at = 0;
    bool copied = false;
};

// How many instances ahead of the one it gives a walk starts loading.
inline constexpr size_t kWalkAhead = 12;
