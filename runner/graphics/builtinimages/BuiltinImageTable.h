// The runner's table of built-in images (particle shapes and the like), handed to the graphics layer at
// start-up in the table form that GR_SetBuiltinImages reads.
#pragma once

// Builds the table once and gives it to GR_SetBuiltinImages.
void BuiltinImages_Install();
