// The compiled game's link record: its function table, in code-index order. The game's scripts, object
// events, timeline moments and room code join the table as they are written; until then it is empty, and
// code that a data file names past its end runs nothing.
#include "game/CompiledGame.h"

#include "runner/shell/CompiledGameLink.h"

namespace {
// One entry holds the table's place; the count leaves it out.
const CompiledFunctionRecord kFunctions[] = {{nullptr, nullptr}};
constexpr int kFunctionCount = 0;

void FillLink(CompiledGameLink* link)
{
    link->functions = kFunctions;
    link->functionCount = kFunctionCount;
}
} // namespace

void Game_InstallCompiledCode() { Runner_SetCompiledGameLink(FillLink); }
