// Registers the graphics family in part order, with the parts that the asset and room built-ins supply.
#include "runner/shell/builtins/GraphicsParts.h"

#include "runner/assets/builtins/SkeletonBuiltins.h"
#include "runner/assets/builtins/SpriteDrawBuiltins.h"
#include "runner/assets/builtins/TextureBuiltins.h"
#include "runner/graphics/builtins/GraphicsFamily.h"
#include "runner/rooms/builtins/TileBuiltins.h"

void InitGraphicFamily()
{
    for (int part = 0; part < GraphicsPart_Count; ++part) {
        switch (part) {
        case GraphicsPart_SpritesText: SpriteDraw_RegisterBuiltins(); break;
        case GraphicsPart_Textures: Texture_RegisterBuiltins(); break;
        case GraphicsPart_Tiles: Tile_RegisterBuiltins(); break;
        case GraphicsPart_Skeletons: Skeleton_RegisterBuiltins(); break;
        default: GraphicsFamily_RegisterPart(GraphicsFamilyPart(part)); break;
        }
    }
}
