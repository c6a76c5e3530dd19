// UTF-16 forms of UTF-8 strings: code units, surrogate pairs and lone surrogates, IndexOf, unit at an index.
#include "runner/scriptobj/Utf16String.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Copies the units into a vector, which outlives the local string and compares by length and
// content.
std::vector<uint16_t> Units(const char* text)
{
    C_UTF16String s(text);
    return std::vector<uint16_t>(s.units, s.units + s.length);
}

// Puts the given units into a string object directly, so a test can convert sequences that it does
// not have to express as UTF-8 first.
std::string Back(const std::vector<uint16_t>& units, int32_t start, int32_t count)
{
    C_UTF16String s("");
    // The constructor's array is released before its pointer is overwritten. The replacement comes
    // from new[] as well, to match the delete[] form used here.
    delete[] s.units;
    s.units = new uint16_t[units.size() + 1];
    std::copy(units.begin(), units.end(), s.units);
    s.length = static_cast<int32_t>(units.size());
    ScriptValue v = Value_MakeUndefined();
    s.ToUTF8Value(&v, start, count);
    // The text is copied out before Value_Free releases the value it belongs to.
    std::string text = Value_GetStringText(&v);
    Value_Free(&v);
    return text;
}

TEST(Utf16StringTest, CodeUnitsOfEachSequenceLength)
{
    // The four-byte case is U+1F600: less 0x10000 it is 0xF600, whose upper ten bits 0x3D give
    // 0xD83D and lower ten bits 0x200 give 0xDE00.
    struct Case { const char* text; std::vector<uint16_t> units; } cases[] = {
        {"A", {0x41}}, {"\xC3\xA9", {0xE9}}, {"\xE2\x82\xAC", {0x20AC}}, {"\xD0\x96", {0x0416}},
        {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}}, {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Units(c.text), c.units) << c.text;
}

TEST(Utf16StringTest, BackToUtf8KeepsPairsAndWritesLoneSurrogatesAsThemselves)
{
    EXPECT_EQ(Back({0xD83D, 0xDE00}, 0, 2), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Back({0xD83D}, 0, 1), "\xED\xA0\xBD");
    // The literal is split because a hex escape would otherwise take the A as another digit.
    EXPECT_EQ(Back({0xDE00, 0x41}, 0, 2), "\xED\xB8\x80" "A");
    EXPECT_EQ(Back({0xD83D, 0x41}, 0, 2), "A"); // a high surrogate before a non-low unit is dropped
    EXPECT_EQ(Back({0x41, 0x42, 0x43}, 1, 5), "BC"); // a range past the end is clamped
}

TEST(Utf16StringTest, IndexOf)
{
    C_UTF16String hay("abcab"), empty(""), ab("ab"), three("abc");
    // An empty needle is found at the start position, clamped from 5 to the length 3.
    EXPECT_EQ(three.IndexOf(empty, 5), 3);
    EXPECT_EQ(hay.IndexOf(ab, 1), 3);
    EXPECT_EQ(hay.IndexOf(ab, 5), -1);
    EXPECT_EQ(hay.IndexOf(three, 3), -1); // does not fit
}

TEST(Utf16StringTest, CodeUnitAtWalksWithoutBuildingTheForm)
{
    ScriptValue v = Value_MakeUndefined();
    // Unit indices are a = 0, the two-byte character = 1 and the surrogate pair = 2 and 3, so 4 is
    // past the end and reads 0.
    Value_SetString(&v, "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(UTF16_CodeUnitAt(&v, 1), 0xE9);
    EXPECT_EQ(UTF16_CodeUnitAt(&v, 2), 0xD83D);
    EXPECT_EQ(UTF16_CodeUnitAt(&v, 3), 0xDE00);
    EXPECT_EQ(UTF16_CodeUnitAt(&v, 4), 0);
    Value_Free(&v);
}

TEST(Utf16StringTest, ReaderStopsAtTheEndOfACutSequence)
{
    UTF8Reader r;
    r.Init("\xE2\x82");
    // This read meets the cut sequence; it must not step over the terminator, or the next one
    // would not give 0.
    r.Next();
    EXPECT_EQ(r.Next(), 0u);
}

} // namespace
