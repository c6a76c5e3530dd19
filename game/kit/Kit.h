// What a file of game code includes: values, variables, built-ins, constants, scripts, with-blocks, the
// function macros and the asset names, all under the names game code uses. A file then declares the
// user variables and scripts it names (game/kit/Declarations.h).
#pragma once
#include "game/assets/AssetIndex.h"
#include "game/kit/Builtins.h"
#include "game/kit/Declarations.h"
#include "game/kit/DenseEvent.h"
#include "game/kit/GameFunctions.h"
#include "game/kit/RunnerNames.h"
#include "game/kit/Signals.h"
#include "game/kit/Value.h"
#include "game/kit/NamedVariables.h"
#include "game/kit/WithBlock.h"

namespace kit::vars {
inline constexpr int noone = -4;
inline constexpr int all = -3;
// The built-ins that share their names with the C library's functions: a file that includes a C header
// puts those at global scope, where the built-ins are seen too; from a file's namespace these are nearer.
using fn::abs, fn::ceil, fn::cos, fn::exp, fn::floor, fn::log10, fn::log2, fn::random, fn::round, fn::sin,
    fn::sleep, fn::sqrt, fn::tan;
} // namespace kit::vars

using namespace kit;
using namespace kit::vars;
using namespace kit::fn;
using namespace kit::constants;
using namespace kit::scripts;
using namespace assets;
