// The graphics chunk loaders in the dispatcher's table: TXTR (with the TPAG table the dispatcher keeps).
#pragma once

// Empties the texture-page entries of the last file and fills the TXTR entry of the chunk table; call
// once per pass before the walk.
void Graphics_InstallChunkLoaders();
