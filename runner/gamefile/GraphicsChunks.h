// The graphics chunk loader in the dispatcher's table: TXTR (with the TPAG table the dispatcher keeps).
#pragma once

struct ChunkBody;

// Reads the kept TPAG table, then makes the pages of TXTR; false when either is corrupt.
bool Graphics_LoadTextureChunk(const ChunkBody& body);
