// The text work of the String built-ins.
#include "runner/scriptobj/builtins/StringOps.h"

#include <utf8proc.h>

#include <cmath>

#include "runner/core/Utf8.h"

namespace {
bool IsHigh(uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

void Append(std::string* out, uint32_t codePoint)
{
    if (codePoint > 0x1FFFFF) return; // past what four bytes carry
    char bytes[4];
    char* w = bytes;
    UTF8_EncodeChar(&w, codePoint);
    // The encoder moves w past what it wrote, so w - bytes is the encoded length.
    out->append(bytes, static_cast<size_t>(w - bytes));
}

// A position argument as an index into `length` units, or -1 outside.
int64_t UnitIndex(double position, size_t length)
{
    if (std::isnan(position)) position = 0;
    position = std::trunc(position);
    // Compared as doubles before the cast, so infinities and huge positions give -1. NaN counts as
    // 0, and so does -0.5, since it truncates to negative zero, which passes >= 0.
    return position >= 0 && position < static_cast<double>(length) ? static_cast<int64_t>(position) : -1;
}
}

std::string JS_TextFromCharCodes(const uint16_t* units, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        uint32_t u = units[i];
        if (u == 0) break;
        if (IsHigh(u)) {
            // Tested first so that units[i + 1] is never read past the end.
            if (i + 1 == count) {
                Append(&out, u);
            } else if (IsLow(units[i + 1])) {
                // 0xD83D and 0xDE00 give 0xF400 + 0x200 + 0x10000 = 0x1F600.
                Append(&out, ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00u) + 0x10000);
                ++i;
            }
            continue; // a high surrogate before anything else is dropped
        }
        Append(&out, u);
    }
    return out;
}

std::string JS_CharAtText(std::u16string_view text, double position)
{
    int64_t i = UnitIndex(position, text.size());
    if (i < 0) return "";
    uint16_t unit = text[static_cast<size_t>(i)];
    // Passed as a text of one unit, so half of a surrogate pair counts as the last unit and is
    // kept; a unit 0 gives empty text.
    return JS_TextFromCharCodes(&unit, 1);
}

double JS_CharCodeAt(std::u16string_view text, double position)
{
    int64_t i = UnitIndex(position, text.size());
    return i < 0 ? 0 : text[static_cast<size_t>(i)];
}

double JS_IndexOfUnits(std::u16string_view text, std::u16string_view search, double start)
{
    if (std::isnan(start) || start < 0) start = 0;
    // Clamped before the cast. An empty search is found right at `from`, so start 9 in "abc"
    // answers 3.
    size_t from = start > static_cast<double>(text.size()) ? text.size() : static_cast<size_t>(start);
    size_t at = text.find(search, from);
    return at == std::u16string_view::npos ? -1 : static_cast<double>(at);
}

double JS_LastIndexOfUnits(std::u16string_view text, std::u16string_view search, double start)
{
    if (std::isnan(start)) start = 0;
    // Must come before the subtraction below, which is unsigned and would wrap.
    if (search.size() > text.size()) return -1;
    double top = static_cast<double>(text.size() - search.size());
    if (start > top) start = top;
    if (start < 0) return -1;
    // For "an" in "banana", top is 4: position 4 holds "na", position 3 holds "an", so the answer
    // is 3. p is signed so that the loop can end below 0.
    for (int64_t p = static_cast<int64_t>(start); p >= 0; --p)
        if (text.compare(static_cast<size_t>(p), search.size(), search) == 0) return static_cast<double>(p);
    return -1;
}

std::string JS_ReplaceExpand(std::string_view text, size_t at, size_t length, std::string_view replacement)
{
    std::string out(text.substr(0, at));
    out.reserve(text.size() + replacement.size());
    for (size_t i = 0; i < replacement.size(); ++i) {
        char c = replacement[i];
        if (c != '$' || i + 1 == replacement.size()) {
            out += c;
            continue;
        }
        // Takes both characters of the pair at once, so "$$&" gives a literal "$&" and not the
        // match. With "b" matched in "abc", the replacement "[$`$&$']" makes "a[abc]c".
        char next = replacement[++i];
        switch (next) {
        case '$': out += '$'; break;
        case '&': out.append(text.substr(at, length)); break;
        case '`': out.append(text.substr(0, at)); break;
        case '\'': out.append(text.substr(at + length)); break;
        default:
            out += '$';
            out += next;
            break;
        }
    }
    out.append(text.substr(at + length));
    return out;
}

std::vector<std::string> JS_SplitText(std::string_view text, std::string_view separator, int32_t limit)
{
    std::vector<std::string> pieces;
    if (limit == 0) return pieces;
    if (text.empty()) {
        if (!separator.empty()) pieces.emplace_back();
        return pieces;
    }
    // p is where the current piece starts, q the place being tested for a separator.
    size_t p = 0, q = 0;
    while (q != text.size()) {
        size_t e = q + separator.size();
        // e != p matters for an empty separator, which would otherwise match at the start of each
        // piece without moving on. For "abc" it forces q one byte ahead before each cut, giving
        // "a", "b", "c".
        if (e <= text.size() && text.compare(q, separator.size(), separator) == 0 && e != p) {
            pieces.emplace_back(text.substr(p, q - p));
            // Returns without the rest of the text: "a,b,c" with limit 2 gives "a" and "b".
            if (limit > 0 && pieces.size() == static_cast<size_t>(limit)) return pieces;
            p = q = e;
        } else {
            ++q;
        }
    }
    // The tail is added even when empty, so "a," gives "a" and an empty piece.
    pieces.emplace_back(text.substr(p));
    return pieces;
}

std::string JS_CaseMapText(const char* text, bool upper)
{
    std::string out;
    if (!text) return out;
    while (*text) {
        uint32_t c = UTF8_DecodeChar(&text);
        // U+00DF has no simple upper-case mapping in the character data; the library's own answer
        // (U+1E9E) is not taken.
        if (c <= 0x10FFFF && !(upper && c == 0xDF)) {
            utf8proc_int32_t mapped = upper ? utf8proc_toupper(static_cast<utf8proc_int32_t>(c))
                                            : utf8proc_tolower(static_cast<utf8proc_int32_t>(c));
            c = static_cast<uint32_t>(mapped);
        }
        Append(&out, c);
    }
    return out;
}

namespace {
bool IsTrimmed(uint32_t c)
{
    return c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0x20 || c == 0xA0 || c == 0x2028 || c == 0x2029;
}
}

std::string JS_TrimText(const char* text)
{
    if (!text) return "";
    const char* start = text;
    while (*start) {
        const char* next = start;
        // Decoding moves `next` and not `start`, so `start` stays on the first code point that is
        // kept.
        if (!IsTrimmed(UTF8_DecodeChar(&next))) break;
        start = next;
    }
    const char* end = start; // just past the last code point kept
    // UTF-8 is walked forward and `end` moves only past kept code points, so inner blanks survive
    // and trailing ones fall off: "a b  " ends after "b". Text of blanks alone leaves end == start
    // and gives empty text.
    for (const char* p = start; *p;) {
        bool trimmed = IsTrimmed(UTF8_DecodeChar(&p));
        if (!trimmed) end = p;
    }
    return std::string(start, static_cast<size_t>(end - start));
}
