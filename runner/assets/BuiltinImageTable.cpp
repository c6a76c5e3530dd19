// The rows of the built-in image table.
#include "runner/assets/BuiltinImageTable.h"

namespace {

#include "runner/assets/DebugFontImage.inc"

// Looks compiled-in images up by id with a linear scan of kImages; g_TableSize stays zero until
// BuiltinImage_InitTable runs, so until then the scan has no rows and returns null.
const BuiltinImage kImages[] = {
    {BuiltinImage_DebugFont, kDebugFontPng, sizeof kDebugFontPng, kDebugFontGlyphs, 105},
};

const BuiltinImage* g_Table = nullptr;
size_t g_TableSize = 0;

} // namespace

void BuiltinImage_InitTable()
{
    g_Table = kImages;
    g_TableSize = sizeof kImages / sizeof kImages[0];
}

const BuiltinImage* BuiltinImage_Get(int32_t id)
{
    for (size_t i = 0; i < g_TableSize; ++i)
        if (g_Table[i].id == id) return &g_Table[i];
    return nullptr;
}
