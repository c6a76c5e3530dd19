// The graphics chunk loaders in the dispatcher's table: TXTR (with the TPAG table the dispatcher keeps).
#pragma once

// Fills the TXTR entry of the chunk table; call once per pass before the walk (Graphics_Reset has emptied
// the texture-page entries of the last file).
void Graphics_InstallChunkLoaders();
