// A flag as a two-part condition reads it: set only when its whole part is above 0 (0.7 is off).
#pragma once
#include "game/kit/Kit.h"

inline bool whole_flag(const kit::Value& value) { return static_cast<long long>(value.Real()) > 0; }
