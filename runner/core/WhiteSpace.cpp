// White space of the number parser: a fixed list, then the Unicode general category.
#include "runner/core/WhiteSpace.h"

#include <utf8proc.h>

bool JS_IsWhiteSpace(uint32_t cp)
{
    switch (cp) {
    case 0x20: case 0x09: case 0x0A: case 0x0D: case 0x0B: case 0xA0: case 0x0C: case 0x2028:
        return true;
    default:
        break;
    }
    if (cp <= 0xA0) return false;
    // Code points past the Unicode range get the library's default (unassigned) record.
    int category = utf8proc_category(static_cast<utf8proc_int32_t>(cp > 0x10FFFF ? 0x110000 : cp));
    return category == UTF8PROC_CATEGORY_MC || (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_CO);
}

uint32_t Text_DecodeChar16(const char** cursor)
{
    const auto* p = reinterpret_cast<const unsigned char*>(*cursor);
    uint32_t lead = p[0];
    if (lead < 0x80) {
        if (lead) ++p;
        *cursor = reinterpret_cast<const char*>(p);
        return lead;
    }
    int continuation = (lead & 0x20) ? 2 : 1;
    uint32_t code = continuation == 2 ? (lead & 0x0F) : (lead & 0x1F);
    ++p;
    for (int i = 0; i < continuation && *p; ++i, ++p) code = (code << 6) | (*p & 0x3F);
    *cursor = reinterpret_cast<const char*>(p);
    return code & 0xFFFF;
}
