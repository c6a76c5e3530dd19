// The reset that every pass of the restart loop runs first, so that tables refilled in a pass get the same ids.
#pragma once

using PassResetFunction = void (*)();

// Adds a reset that runs at the start of every later pass, after the resets already added.
void Runner_AddPassReset(const char* name, PassResetFunction reset);
// Runs the shell's own resets, then the added ones, in order.
void Runner_ResetPassTables();
