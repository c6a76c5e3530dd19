// Fills the graphics family's slots that the asset and room built-ins supply.
#include "runner/shell/builtins/GraphicsParts.h"

#include "runner/assets/builtins/SpriteDrawBuiltins.h"
#include "runner/assets/builtins/TextureBuiltins.h"
#include "runner/graphics/builtins/GraphicsFamily.h"
#include "runner/shell/builtins/TileBuiltins.h"

void GraphicsFamily_InstallOuterParts()
{
    GraphicsFamily_SetPart(GraphicsPart_SpritesText, SpriteDraw_RegisterBuiltins);
    GraphicsFamily_SetPart(GraphicsPart_Textures, Texture_RegisterBuiltins);
    GraphicsFamily_SetPart(GraphicsPart_Tiles, Tile_RegisterBuiltins);
}

void InitGraphicFamily()
{
    GraphicsFamily_InstallOuterParts();
    InitGraphicFunctions();
}
