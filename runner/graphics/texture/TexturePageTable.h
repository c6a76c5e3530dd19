// The texture-page entry table: the entries by handle, those read from the data file by offset, and the
// TPAG and TXTR chunks' entries and page ids.
#pragma once
#include "runner/graphics/texture/TexturePage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct PageTable {
    const uint8_t* file = nullptr;
    size_t fileSize = 0;
    std::vector<std::unique_ptr<TexturePageEntry>> entries;  // index = handle - base; null when removed
    std::vector<bool> fromFile;                               // read from the data file (not run-time)
    std::unordered_map<uint32_t, TexturePageEntry*> byOffset;
    std::vector<TexturePageEntry*> tpag;  // the TPAG chunk's entries in order
    std::vector<int> pageIds;             // texture ids of the TXTR pages
};
