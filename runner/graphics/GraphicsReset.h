// The graphics library's per-pass reset: what a pass left in its tables goes before the next pass's file.
#pragma once

// Empties the texture-page entries of the last file, then assigns the settings fresh (the drawing colour,
// alpha and circle precision, the view state but its data-format flag, which the graphics start-up takes from
// each file, the state cache's flags with the 3D mode, the texture global scale, ...), drops a primitive left
// half built, puts back the vertex-buffer method and numbers the surfaces from 0 again. The device, the
// surfaces and the views are made and put back by the graphics start-up and shut-down of each pass.
void Graphics_Reset();
