// The graphics library's per-pass reset: what a pass left in its tables goes before the next pass's file.
#pragma once

// Empties the texture-page entries of the last file, then assigns `g_Graphics` fresh and puts back the texture
// global scale, the drawing colour, alpha and circle precision (`g_Draw`), the view state (`g_View`, but its
// data-format flag, which the graphics start-up takes from each file), the vertex-buffer method and the
// state cache's flags (`g_StateFlags`, the 3D mode with them). The device, the surfaces and the views are
// made and put back by the graphics start-up and shut-down of each pass.
void Graphics_Reset();
