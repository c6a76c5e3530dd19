// What a file of game code includes: values, variables, built-ins, scripts, with-blocks, the function
// macros and the asset names, all under the names game code uses.
#pragma once
#include "game/assets/AssetIndex.h"
#include "game/kit/Builtins.h"
#include "game/kit/Functions.h"
#include "game/kit/GameVariables.h"
#include "game/kit/Value.h"
#include "game/kit/With.h"
#include "game/scripts/Scripts.h"

using namespace kit;
using namespace kit::vars;
using namespace kit::fn;
using namespace kit::scripts;
using namespace assets;
