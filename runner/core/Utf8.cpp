// UTF-8 text routines shared by the whole runner: 16-bit characters of 1 to 3 bytes, searching and editing.
#include "runner/core/Utf8.h"

#include <cstring>
#include <string>

#include "runner/core/MemoryManager.h"
#include "runner/core/ScriptValue.h"

namespace {

// Bytes the lead byte announces.
inline int32_t LeadLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    // This test must precede the bit 5 test, because 0xF0 to 0xF7 have that bit set too and would
    // count as three bytes.
    if ((lead & 0xF8) == 0xF0) return 4;
    // Bytes that cannot start a character still get a length: the stray continuation byte 0xA9 has
    // bit 5 set and counts as three.
    return (lead & 0x20) ? 3 : 2;
}

// Moves past one character without passing the terminator.
inline const char* NextChar(const char* p)
{
    // The first step is unconditional, so p must not be at the terminator; the loops that call
    // this test for it first.
    int32_t n = LeadLength(static_cast<unsigned char>(*p));
    ++p;
    while (--n > 0 && *p) ++p;
    return p;
}

// Position of character `index`, or the terminator when the text is shorter.
const char* CharAt(const char* text, int32_t index)
{
    while (index-- > 0 && *text) text = NextChar(text);
    // An index of 0 or less gives the start of the text.
    return text;
}

} // namespace

char* String_Allocate(int32_t bytes)
{
    // Leaves room for a terminator even when the caller asks for nothing.
    if (bytes < 1) bytes = 1;
    return static_cast<char*>(MemoryManager_Alloc(static_cast<size_t>(bytes), __FILE__, __LINE__, true));
}

// Copies n bytes, not characters, and adds the terminator itself, so the source need not end at n.
static char* String_FromBytes(const char* bytes, size_t n)
{
    char* out = String_Allocate(static_cast<int32_t>(n + 1));
    if (n) memcpy(out, bytes, n);
    out[n] = '\0';
    return out;
}

uint32_t UTF8_PeekChar(const char* position)
{
    const char* p = position;
    return UTF8_DecodeChar(&p);
}

// Moves the cursor past the bytes it reads. A zero lead byte is consumed as a one-byte character,
// so loops must test for the terminator before calling. The bytes C3 A9 give (0x03 << 6) | 0x29 =
// 0xE9.
uint32_t UTF8_DecodeChar(const char** cursor)
{
    const auto* p = reinterpret_cast<const unsigned char*>(*cursor);
    unsigned lead = *p++;
    int32_t n = LeadLength(static_cast<unsigned char>(lead));
    unsigned value;
    if (n == 1) {
        value = lead;
    } else {
        value = n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (int32_t i = 1; i < n; ++i) {
            unsigned b = *p;
            if (b) ++p; // a sequence cut short by the terminator stops there
            // With E2 82 and then the terminator, the missing byte adds six zero bits and the
            // value is 0x2080.
            value = (value << 6) | (b & 0x3F);
        }
    }
    *cursor = reinterpret_cast<const char*>(p);
    return value;
}

// The caller provides room for up to four bytes. Surrogate values are not refused and take the
// three-byte form; 0x20AC becomes E2 82 AC.
void UTF8_EncodeChar(char** cursor, uint32_t character)
{
    auto* p = reinterpret_cast<unsigned char*>(*cursor);
    if (character < 0x80) {
        *p++ = static_cast<unsigned char>(character);
    } else if (character < 0x800) {
        *p++ = static_cast<unsigned char>(0xC0 | (character >> 6));
        *p++ = static_cast<unsigned char>(0x80 | (character & 0x3F));
    } else if (character >= 0x10000) {
        *p++ = static_cast<unsigned char>(0xF0 | ((character >> 18) & 0x07));
        *p++ = static_cast<unsigned char>(0x80 | ((character >> 12) & 0x3F));
        *p++ = static_cast<unsigned char>(0x80 | ((character >> 6) & 0x3F));
        *p++ = static_cast<unsigned char>(0x80 | (character & 0x3F));
    } else {
        *p++ = static_cast<unsigned char>(0xE0 | (character >> 12));
        *p++ = static_cast<unsigned char>(0x80 | ((character >> 6) & 0x3F));
        *p++ = static_cast<unsigned char>(0x80 | (character & 0x3F));
    }
    *cursor = reinterpret_cast<char*>(p);
}

// Uses the same limits as UTF8_EncodeChar. It can differ from the bytes a decode consumed: C1 81
// decodes to 0x41, whose size is 1.
int32_t UTF8_CharSize(uint32_t character)
{
    if (character < 0x80) return 1;
    return character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

std::u16string UTF8_ToUtf16(const char* text, size_t limit)
{
    std::u16string out;
    // The limit counts characters, so the result can hold up to twice as many units.
    for (size_t n = 0; text && *text && n < limit; ++n) {
        uint32_t c = UTF8_DecodeChar(&text);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 | ((c >> 10) & 0x3FF));
            out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
        }
    }
    return out;
}

std::string UTF8_FromUtf16(const std::u16string& text)
{
    std::string out;
    char bytes[4];
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // Only a high half directly followed by a low half joins, and ++i consumes the second
        // unit. A lone half is encoded by itself: D83D becomes ED A0 BD, which UTF8_ToUtf16 turns
        // back into D83D.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00u);
        char* w = bytes;
        UTF8_EncodeChar(&w, c);
        out.append(bytes, static_cast<size_t>(w - bytes));
    }
    return out;
}

int32_t UTF8_Length(const char* text)
{
    if (!text) return 0;
    int32_t n = 0;
    for (const char* p = text; *p; p = NextChar(p)) ++n;
    return n;
}

int32_t UTF8_CompareN(const char* a, const char* b, int32_t n)
{
    if (!a) a = "";
    if (!b) b = "";
    for (int32_t i = 0; i < n; ++i) {
        int32_t ca = *a ? UTF8_DecodeChar(&a) : 0;
        int32_t cb = *b ? UTF8_DecodeChar(&b) : 0;
        if (ca != cb) return ca - cb;
        // Both texts have ended here; without this stop the loop would keep comparing zeros up to
        // n.
        if (ca == 0) return 0;
    }
    return 0;
}

int32_t UTF8_CompareNoCase(const char* a, const char* b)
{
    // Only A..Z fold: what tolower does in the "C" locale the runner keeps.
    auto lower = [](int32_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
    if (!a) a = "";
    if (!b) b = "";
    for (;;) {
        int32_t ca = *a ? UTF8_DecodeChar(&a) : 0;
        int32_t cb = *b ? UTF8_DecodeChar(&b) : 0;
        // Folding only decides whether two characters match. The result is the difference of the
        // characters as written: "B" against "a" gives 66 - 97 = -31.
        if (lower(ca) != lower(cb)) return ca - cb;
        if (ca == 0) return 0;
    }
}

const char* UTF8_FindFirst(const char* text, const char* search)
{
    if (!text) return nullptr;
    // An empty or null search has length 0 and so matches at the start of any non-empty text,
    // whereas UTF8_FindIndex answers -1 for it.
    int32_t m = UTF8_Length(search);
    for (const char* p = text; *p; p = NextChar(p))
        if (UTF8_CompareN(p, search, m) == 0) return p;
    return nullptr;
}

int32_t UTF8_FindIndex(const char* search, const char* text)
{
    if (!search || !*search || !text || !*text) return -1;
    int32_t m = UTF8_Length(search);
    int32_t index = 0;
    // Stepping by whole characters keeps the index in characters, the unit CharAt expects, and not
    // in bytes.
    for (const char* p = text; *p; p = NextChar(p), ++index)
        if (UTF8_CompareN(p, search, m) == 0) return index;
    return -1;
}

void UTF8_Substring(char** holder, const char* text, int32_t start, int32_t count)
{
    // The old text is freed before the source is read, so text must not point into it.
    Code_Free(*holder);
    if (!text) text = "";
    const char* from = CharAt(text, start < 0 ? 0 : start);
    // Counts on from the start position and stops at the terminator, so an excessive count is cut.
    // For "héllo", start 1 and count 2 give "él", three bytes.
    const char* to = CharAt(from, count < 0 ? 0 : count);
    *holder = String_FromBytes(from, static_cast<size_t>(to - from));
}

void UTF8_DeleteChars(char* text, int32_t position, int32_t count)
{
    if (!text) return;
    int32_t n = UTF8_Length(text);
    int32_t b = position - 1;
    // A count of 0 or less deletes nothing.
    if (b < 0 || b >= n || count <= 0) return;
    // The count is cut to what remains before it is added, so a huge count cannot overflow. For
    // "abcdef", position 3 and count 2 give b = 2 and e = 4, leaving "abef".
    int32_t e = b + (count < n - b ? count : n - b);
    char* write = const_cast<char*>(CharAt(text, b));
    const char* rest = CharAt(write, e - b);
    // The two ranges can overlap, hence memmove; the extra byte brings the terminator along.
    memmove(write, rest, strlen(rest) + 1);
}

void String_AppendTo(char** holder, const char* text)
{
    const char* old = *holder ? *holder : "";
    if (!text) text = "";
    size_t a = strlen(old), b = strlen(text);
    char* out = String_Allocate(static_cast<int32_t>(a + b + 1));
    memcpy(out, old, a);
    memcpy(out + a, text, b + 1);
    // The old text is freed only after both copies, so text may be the holder's own text.
    Code_Free(*holder);
    *holder = out;
}

void String_Replace(char** holder, const char* text, const char* search, const char* replacement, bool all)
{
    // The inputs are read after this, so none of them may point into the holder's old text.
    Code_Free(*holder);
    *holder = nullptr;
    if (!text) {
        *holder = String_FromBytes("", 0);
        return;
    }
    if (!replacement) replacement = "";
    std::string out;
    const char* rest = text;
    int32_t searchLength = UTF8_Length(search);
    while (*rest) {
        // The index is relative to rest. An empty or null search gives -1 at once, and the text is
        // copied unchanged.
        int32_t at = UTF8_FindIndex(search, rest);
        if (at < 0) break;
        const char* match = CharAt(rest, at);
        out.append(rest, static_cast<size_t>(match - rest));
        out.append(replacement);
        // The search resumes in the source after the match, so inserted text is never searched
        // again: replacing every "a" in "aba" by "aa" ends with "aabaa".
        rest = CharAt(match, searchLength);
        if (!all) break;
    }
    out.append(rest);
    *holder = String_FromBytes(out.data(), out.size());
}
