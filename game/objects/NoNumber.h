// Whether a variable read holds no value yet (never set, or undefined).
#pragma once
#include "game/kit/Value.h"

namespace shot {

inline bool HoldsNoValue(const kit::Value& v) { return v.IsUndefined() || v.Kind() == VALUE_UNSET; }

} // namespace shot
