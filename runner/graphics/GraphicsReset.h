// The graphics library's per-pass reset: what a pass left in its tables goes before the next pass's file.
#pragma once

// Empties the texture-page entries of the last file, then assigns `g_Graphics` fresh. The device, the
// surfaces and the views are made and put back by the graphics start-up and shut-down of each pass.
void Graphics_Reset();
