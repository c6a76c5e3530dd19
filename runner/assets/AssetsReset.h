// The asset library's per-pass reset (its state and what else it keeps: AssetsState.h).
#pragma once

void Assets_Reset();
// Before every walk of a data file: the sprites, the backgrounds and the fonts emptied.
void Assets_ResetLoad();
