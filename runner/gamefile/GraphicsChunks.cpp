// TXTR through the graphics loaders: the TPAG table kept by the walk is read first (TPAG comes before
// TXTR in a data file), then the pages are made and the entries' page numbers become texture ids.
#include "runner/gamefile/GraphicsChunks.h"

#include "runner/graphics/texture/TexturePage.h"
#include "runner/gamefile/GameFileState.h"

bool Graphics_LoadTextureChunk(const ChunkBody& body)
{
    const ChunkBody& pages = g_GameFile.walk.chunks.texturePages;
    if (pages.size != 0 && !TexturePage_LoadTable(pages.file, pages.fileSize, pages.offset, pages.size)) return false;
    return Texture_LoadChunk(body.file, body.fileSize, body.offset, body.size);
}
