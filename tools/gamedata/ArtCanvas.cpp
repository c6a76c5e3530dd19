// The width and height of words in a font, for placing them on an image.
#include "tools/gamedata/ArtCanvas.h"

namespace gamedata {

int32_t ArtCanvas_TextWidth(const std::string& text, const datafile::FontImage& font)
{
    int32_t w = 0;
    for (unsigned char c : text)
        for (const datafile::FontGlyphDef& g : font.glyphs)
            if (g.character == c) {
                w += g.shift;
                break;
            }
    return w;
}

int32_t ArtCanvas_TextHeight(const datafile::FontImage& font)
{
    int32_t h = 0;
    for (const datafile::FontGlyphDef& g : font.glyphs) h = std::max<int32_t>(h, g.height);
    return h;
}

} // namespace gamedata
