// The compiled game's link record: the function table in code-index order, the variable-name table with
// the slot counts, the built-in-name table and the head of the script call stack.
#include "game/CompiledGame.h"

#include "game/kit/Builtins.h"
#include "game/kit/GameCodeState.h"
#include "game/kit/GameFunctions.h"
#include "game/kit/Signals.h"
#include "game/kit/VariableSlots.h"
#include "runner/core/StackTrace.h"

void Game_FillLink(CompiledGameLink* link)
{
    const std::vector<CompiledFunctionRecord>& functions = kit::FunctionTable();
    link->functions = functions.data();
    link->functionCount = static_cast<int32_t>(functions.size());
    link->variableNames = kit::VariableNameTable();
    link->builtinNames = kit::BuiltinNameTable();
    link->globalSlotCount = kit::GlobalSlotCount();
    link->instanceSlotCount = kit::InstanceSlotCount();
    link->callStackHead = &g_StackTraceHead;
    kit::ForgetKeptSignals(); // a new load's instances answer none of the last one's
    kit::g_Game.damagedFiles.clear();
}
