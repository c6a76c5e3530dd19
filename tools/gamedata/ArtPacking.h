// Where images go on texture pages: rectangles packed by the free-rectangle method (each placed in the free
// space whose shorter leftover side is least), largest first, groups kept to pages of their own, a page as
// small as the bin it is packed in unless one image needs more. A texture is made for a page when the game
// first draws from it, so pages that hold what is drawn together, and no more than they hold, are the memory
// a screen costs.
#pragma once
#include <cstdint>
#include <vector>

namespace gamedata {

struct PackItem {
    int32_t width = 0, height = 0;  // the space it takes (its margin included)
    int32_t group = 0;              // items of different groups never share a page
};

struct PackPlace {
    int32_t page = 0, x = 0, y = 0;
};

struct PackPage {
    int32_t width = 0, height = 0;  // the page's size (the bin's, or the size of the one item that needs more)
    int32_t usedWidth = 0, usedHeight = 0;  // how far its items reach
};

struct PackResult {
    std::vector<PackPlace> places;  // one an item, in the items' order
    std::vector<PackPage>  pages;
};

// Packs the items on pages of `bin` x `bin`; an item wider or taller than the bin gets a page of its own of its
// size, which it shares with nothing. Items of one group are placed largest first (the longer side, then the
// shorter, then their order).
PackResult ArtPacking_Pack(const std::vector<PackItem>& items, int32_t bin);

} // namespace gamedata
