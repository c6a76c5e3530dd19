// String built-in text work: code units to text, UTF-16 positions, replace patterns and long results,
// split, case mapping and trim.
#include "runner/scriptobj/builtins/StringOps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/core/Utf8.h"

namespace {
// Checks the text work of the string built-ins on two representations. Codes and U16 build the
// inputs: UTF-16 units for the functions that count positions, and UTF-8 bytes for replace, split,
// case mapping and trim. Expected texts are written as byte escapes so that the exact encoding is
// compared.
std::string Codes(std::vector<uint16_t> units) { return JS_TextFromCharCodes(units.data(), units.size()); }
std::u16string U16(const char* text) { return UTF8_ToUtf16(text, SIZE_MAX); }

TEST(StringOps, FromCharCodesJoinsPairsAndStopsAtZero)
{
    // The two surrogates join into U+1F600, four bytes in UTF-8.
    EXPECT_EQ(Codes({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Codes({0x7F}), "\x7F");
    EXPECT_EQ(Codes({0xE000, 0x41}), "\xEE\x80\x80" "A");
    // A high surrogate followed by an ordinary unit is dropped, whereas one at the end is written
    // out as three bytes. A zero unit ends the text, so the 66 below never appears.
    EXPECT_EQ(Codes({0xD800, 0x41}), "A");
    EXPECT_EQ(Codes({0x41, 0xD800}), "A\xED\xA0\x80"); // a last high surrogate stands alone
    EXPECT_EQ(Codes({0xDC00}), "\xED\xB0\x80");
    EXPECT_EQ(Codes({65, 0, 66}), "A");
}

TEST(StringOps, PositionsInCodeUnits)
{
    std::u16string abc = U16("abc");
    EXPECT_EQ(JS_CharAtText(abc, 5), "");
    // The position loses its fraction, so 1.9 reads unit 1.
    EXPECT_EQ(JS_CharAtText(abc, 1.9), "b");
    EXPECT_EQ(JS_CharCodeAt(abc, -1), 0);
    // This single character takes two units, and position 1 is its low surrogate.
    EXPECT_EQ(JS_CharCodeAt(U16("\xF0\x9F\x98\x80"), 1), 0xDE00);
    // A negative start counts as 0, and a start past the end counts as the length, which is where
    // an empty search text is then found.
    EXPECT_EQ(JS_IndexOfUnits(abc, U16("c"), -4), 2);
    EXPECT_EQ(JS_IndexOfUnits(abc, U16(""), 9), 3);
    EXPECT_EQ(JS_IndexOfUnits(abc, U16("x"), 0), -1);
    EXPECT_EQ(JS_LastIndexOfUnits(U16("abdabc"), U16("abd"), 6), 0);
    // Unlike the forward search, a negative start is not raised to 0: the "a" at 0 is not found.
    EXPECT_EQ(JS_LastIndexOfUnits(abc, U16("a"), -1), -1);
    EXPECT_EQ(JS_LastIndexOfUnits(abc, U16(""), 3), 3);
    EXPECT_EQ(JS_LastIndexOfUnits(abc, U16("abcd"), 3), -1);
}

TEST(StringOps, ReplacePatterns)
{
    // The match is the "X" at 1: $& is the match, $` the text before it, $' the text after it and
    // $$ one dollar sign. With $` the result is "a" + "a" + "b". $1 and a lone $ stay as written.
    const struct {
        const char* replacement;
        const char* result;
    } cases[] = {
        {"[$&]", "a[X]b"}, {"$$", "a$b"}, {"$`", "aab"}, {"$'", "abb"}, {"$1", "a$1b"}, {"$", "a$b"}, {"", "ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(JS_ReplaceExpand("aXb", 1, 1, c.replacement), c.result) << c.replacement;
}

TEST(StringOps, ReplaceResultsPastTheOldBufferSizeAreWhole)
{
    // Each "$`" copies the 40,000-byte prefix: far past 32,768 bytes, the result still holds every byte.
    std::string text(40000, 'p');
    text += "X";
    std::string result = JS_ReplaceExpand(text, 40000, 1, "$`$`");
    // The prefix itself plus two copies makes 120,000 bytes, and the X is replaced, so nothing but
    // p may remain.
    EXPECT_EQ(result.size(), 40000u * 3);
    EXPECT_EQ(result.find_first_not_of('p'), std::string::npos);
}

TEST(StringOps, Split)
{
    using V = std::vector<std::string>;
    // The limit caps the number of pieces, -1 means no limit and 0 gives none. Empty text gives no
    // pieces with an empty separator but one empty piece with any other separator shown here.
    EXPECT_EQ(JS_SplitText("a-b-c", "-", 2), (V{"a", "b"}));
    EXPECT_EQ(JS_SplitText("a-b-c", "-", -1), (V{"a", "b", "c"}));
    EXPECT_EQ(JS_SplitText("", "", -1), V{});
    EXPECT_EQ(JS_SplitText("", "x", -1), V{""});
    EXPECT_EQ(JS_SplitText("abc", "", -1), (V{"a", "b", "c"}));
    EXPECT_EQ(JS_SplitText("\xC3\xA9", "", -1), (V{"\xC3", "\xA9"})); // bytes, not characters
    EXPECT_EQ(JS_SplitText("-a--", "-", -1), (V{"", "a", "", ""}));
    EXPECT_EQ(JS_SplitText("abc", "x", 0), V{});
}

TEST(StringOps, CaseMappingAndTrim)
{
    // Sharp s has no single capital letter and stays as it is. The literal is split before the
    // "e", which would otherwise be read as part of the hex escape.
    EXPECT_EQ(JS_CaseMapText("stra\xC3\x9F" "e", true), "STRA\xC3\x9F" "E");
    EXPECT_EQ(JS_CaseMapText("\xC4\xB0", false), "i");
    EXPECT_EQ(JS_CaseMapText("\xEA\x9E\xB4", false), "\xEA\x9E\xB5"); // U+A7B4 -> U+A7B5
    EXPECT_EQ(JS_CaseMapText("\xC3\xA9t\xC3\xA9", true), "\xC3\x89T\xC3\x89");
    // The vertical tab is not trimmed and also stops the trimming, so the space behind it stays.
    // The no-break space and U+2028 are trimmed, the byte order mark is not.
    EXPECT_EQ(JS_TrimText(" \v x"), "\v x");
    EXPECT_EQ(JS_TrimText("\xC2\xA0\xE2\x80\xA8" "a b\t\r\n"), "a b");
    EXPECT_EQ(JS_TrimText(" \t "), "");
    EXPECT_EQ(JS_TrimText("\xEF\xBB\xBFx"), "\xEF\xBB\xBFx");
}
}
