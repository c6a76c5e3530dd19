// The reset that every pass of the restart loop runs first, so that tables refilled in a pass get the same ids.
#pragma once

using PassResetFunction = void (*)();

// Test seam: one more reset, run after the table's (tests only; null: none).
void Runner_SetTestPassReset(PassResetFunction reset);
// Runs every library's reset in the table's order.
void Runner_ResetPassTables();
