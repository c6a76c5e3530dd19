// The prepare steps after the chunk walk.
#pragma once

// Each step is logged; the first that fails shows its message and keeps the game from starting (false).
bool Runner_PrepareAssets();
