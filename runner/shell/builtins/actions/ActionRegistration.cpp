// The action family's registrar, its state and the names that do nothing.
#include "runner/shell/builtins/actions/ActionSupport.h"
#include "runner/shell/ShellState.h"

namespace {

// One empty body serves each row of the table below, so calling such an action by name still
// resolves and changes neither state nor result.
VEXA_BUILTIN(F_Nothing) {}

const BuiltinRegistration kNoOperationActions[] = {
    {"action_path_old", F_Nothing, 3, 0},
    {"action_draw_font", F_Nothing, 1, 0},
    {"action_draw_font_old", F_Nothing, 6, 0},
    {"action_fill_color", F_Nothing, 1, 0},
    {"action_fill_colour", F_Nothing, 1, 0},
    {"action_line_color", F_Nothing, 1, 0},
    {"action_line_colour", F_Nothing, 1, 0},
    {"action_highscore", F_Nothing, 0, 0},
};

} // namespace

// Clears state that carries over from one action call to the next; a relative flag left set would
// shift the next action's position or amount.
void Action_Reset()
{
    g_Core.argumentRelative = false;
    g_Shell.actionParticles = ActionParticleState{};
}

void InitActionFunctions()
{
    // The local array may go out of scope after the loop: an entry holds just a pointer and a
    // count, and the no-operation rows it points to have static storage.
    const ActionTable tables[] = {
        ActionMotion_Table(), ActionInstance_Table(), ActionGame_Table(),     ActionQuestion_Table(),
        ActionScore_Table(),  ActionDrawing_Table(),  ActionParticle_Table(), Action_MakeTable(kNoOperationActions),
    };
    for (const ActionTable& table : tables) Code_Function_AddTable(table.rows, table.count);
}
