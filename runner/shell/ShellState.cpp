// The shell's record and its reset.
#include "runner/shell/ShellState.h"

#include "runner/core/CodeObject.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Script.h"

ShellState g_Shell; // state: the shell's row, the other rows and steps each field names

void Shell_ResetState() { g_Shell.pass = ShellPassState{}; }
