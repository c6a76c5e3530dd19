// UTF-8 routines: character model, comparison, searching and editing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runner/core/ScriptValue.h"
#include "runner/core/Utf8.h"

namespace {

// Checks the UTF-8 routines on literal byte strings, mostly by walking a table of cases and
// comparing each result with an expected text or number. Routines that build text deliver it
// through a char* holder. Take copies such a holder into a std::string and releases the buffer
// with Code_Free, so the holder must not be used again before it is reassigned. A null holder
// becomes "<null>", which keeps it apart from an empty result.
std::string Take(char* holder)
{
    std::string s = holder ? holder : "<null>";
    Code_Free(holder);
    return s;
}

TEST(Utf8, DecodesByLeadByteAndEncodesBack)
{
    struct Case {
        const char* bytes;
        uint32_t character;
        int32_t size;
    } cases[] = {
        {"A", 'A', 1},
        {"\xC3\xA9", 0xE9, 2},
        {"\xE2\x82\xAC", 0x20AC, 3},
        {"\xEF\xBF\xBF", 0xFFFF, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
    };
    for (const Case& c : cases) {
        const char* p = c.bytes;
        EXPECT_EQ(UTF8_DecodeChar(&p), c.character);
        EXPECT_EQ(p - c.bytes, c.size);
        EXPECT_EQ(UTF8_CharSize(c.character), c.size);
        // Five zeroed bytes hold the longest sequence of four plus a terminator, so the string
        // comparison below does not depend on the encoder writing one.
        char out[5] = {};
        char* w = out;
        UTF8_EncodeChar(&w, c.character);
        EXPECT_EQ(w - out, c.size);
        EXPECT_EQ(std::string(out), c.bytes);
    }
    // A continuation byte reads as a lead.
    EXPECT_EQ(UTF8_PeekChar("\x80\x80"), 0u);
}

TEST(Utf8, CutSequencesNeverPassTheTerminator)
{
    const char text[] = "\xE2"; // a three-byte lead right before the end
    const char* p = text;
    UTF8_DecodeChar(&p);
    // The lead announces three bytes, but the next one is the terminator. Advancing by three would
    // leave the two-byte array.
    EXPECT_EQ(p, text + 1);
    EXPECT_EQ(UTF8_Length("\xC8"), 1);
    EXPECT_EQ(UTF8_Length("a\xE2\x82"), 2);
    EXPECT_EQ(UTF8_FindIndex("x", "\xE2"), -1);
}

TEST(Utf8, LengthCountsCharacters)
{
    EXPECT_EQ(UTF8_Length(nullptr), 0);
    EXPECT_EQ(UTF8_Length(""), 0);
    EXPECT_EQ(UTF8_Length("h\xC3\xA9llo\xE2\x82\xAC"), 6);
}

TEST(Utf8, CompareN)
{
    EXPECT_EQ(UTF8_CompareN("abc", "abd", 2), 0);
    EXPECT_EQ(UTF8_CompareN("abc", "abd", 3), 'c' - 'd');
    // A text that has ended counts as character 0, so the result is 0 - 'c' = -99.
    EXPECT_EQ(UTF8_CompareN("ab", "abc", 3), -99);
    EXPECT_EQ(UTF8_CompareN("ab", "ab", 10), 0);
    EXPECT_EQ(UTF8_CompareN("\xC3\xA9", "e", 1), 0xE9 - 'e');
    EXPECT_EQ(UTF8_CompareNoCase("HeLLo", "hello"), 0);
    // A and a match after folding, but the difference returned at the first mismatch uses the
    // unfolded characters: 98 - 67 = 31.
    EXPECT_EQ(UTF8_CompareNoCase("Ab", "aC"), 'b' - 'C');
    EXPECT_NE(UTF8_CompareNoCase("\xC3\x89", "\xC3\xA9"), 0); // only A..Z fold
}

TEST(Utf8, FindFirstAndIndex)
{
    const char* text = "h\xC3\xA9llo";
    // FindFirst yields a byte position (1 + 2 = 3), while FindIndex below counts characters and
    // yields 2. Their argument orders are also reversed.
    EXPECT_EQ(UTF8_FindFirst(text, "llo"), text + 3);
    EXPECT_EQ(UTF8_FindFirst(text, "x"), nullptr);
    EXPECT_EQ(UTF8_FindFirst(text, ""), text);
    EXPECT_EQ(UTF8_FindFirst("", ""), nullptr);
    EXPECT_EQ(UTF8_FindIndex("llo", text), 2);
    EXPECT_EQ(UTF8_FindIndex("", text), -1);
    EXPECT_EQ(UTF8_FindIndex("a", nullptr), -1);
    EXPECT_EQ(UTF8_FindIndex("lloo", text), -1);
}

TEST(Utf8, SubstringClampsToTheText)
{
    struct Case {
        int32_t start, count;
        const char* expected;
    } cases[] = {{0, 2, "h\xC3\xA9"}, {1, 1, "\xC3\xA9"}, {3, 99, "lo"}, {5, 1, ""}, {9, 2, ""}, {2, 0, ""}};
    for (const Case& c : cases) {
        char* holder = String_Allocate(4); // the old text is freed
        UTF8_Substring(&holder, "h\xC3\xA9llo", c.start, c.count);
        EXPECT_EQ(Take(holder), c.expected) << c.start << "," << c.count;
    }
}

TEST(Utf8, DeleteChars)
{
    // Positions count from 1, so {3, 2} removes c and d. Positions 0 and 7 and counts of zero or
    // less leave the text alone.
    struct Case {
        int32_t position, count;
        const char* expected;
    } cases[] = {
        {3, 2, "abef"}, {3, 99, "ab"}, {0, 2, "abcdef"}, {7, 1, "abcdef"}, {1, 1, "bcdef"}, {3, 0, "abcdef"},
        {3, -2, "abcdef"},
    };
    for (const Case& c : cases) {
        char text[] = "abcdef";
        UTF8_DeleteChars(text, c.position, c.count);
        EXPECT_STREQ(text, c.expected) << c.position << "," << c.count;
    }
    // The literal is split because a b straight after \xAC would be read as another hex digit. Two
    // characters, five bytes in all, are removed.
    char wide[] = "a\xC3\xA9\xE2\x82\xAC" "b";
    UTF8_DeleteChars(wide, 2, 2);
    EXPECT_STREQ(wide, "ab");
}

TEST(Utf8, AppendAndReplace)
{
    char* holder = nullptr;
    String_AppendTo(&holder, "ab");
    String_AppendTo(&holder, "\xC3\xA9");
    EXPECT_EQ(Take(holder), "ab\xC3\xA9");

    struct Case {
        const char *text, *search, *replacement;
        bool all;
        const char* expected;
    } cases[] = {
        {"a-b-c", "-", "+", false, "a+b-c"},
        {"a-b-c", "-", "+", true, "a+b+c"},
        {"aaa", "aa", "b", true, "ba"},
        {"abc", "", "x", true, "abc"},
        {"", "a", "x", true, ""},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9", "e", true, "ete"},
        {"abab", "ab", "", true, ""},
    };
    for (const Case& c : cases) {
        holder = nullptr;
        String_Replace(&holder, c.text, c.search, c.replacement, c.all);
        EXPECT_EQ(Take(holder), c.expected) << c.text << " " << c.search;
    }
    holder = nullptr;
    String_Replace(&holder, nullptr, "a", "b", true);
    // A null source text still produces an allocated empty string, since a null holder would read
    // as "<null>".
    EXPECT_EQ(Take(holder), "");
}

} // namespace
