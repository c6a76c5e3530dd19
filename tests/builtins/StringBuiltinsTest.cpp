// String built-ins through the call gate: characters, not bytes; 1-based positions; the listed edge cases.
#include <clocale>

#include "runner/core/Utf8.h"
#include "tests/builtins/BuiltinTestSupport.h"
#include "tests/core/ValueTestSupport.h"

namespace {

// Checks the string built-ins with UTF-8 texts, where a character may take one to four bytes. The
// built-ins with byte in their name count bytes, and the others count characters, both from 1. How
// a position outside the text is treated differs between them: it is moved to the nearest end,
// gives an empty or -1 result, or leaves the text as it was, so the tables below state it for each
// built-in.
class StringBuiltins : public BuiltinTest {};

const char* kE = "\xC3\xA9"; // é

TEST_F(StringBuiltins, LengthsAndBytes)
{
    EXPECT_EQ(Real("string_length", {Str(kE)}), 1);
    EXPECT_EQ(Real("string_byte_length", {Str(kE)}), 2);
    // Four characters in seven bytes, as the second takes two and the third three.
    EXPECT_EQ(Real("string_length", {Str("h\xC3\xA9\xE2\x82\xAC!")}), 4);
    EXPECT_EQ(Real("string_length", {Undef()}), 0);
    // Bytes are read as signed: 0xC3 is 195, and 195 - 256 is -61.
    EXPECT_EQ(Real("string_byte_at", {Str(kE), Num(1)}), -61);
    // A position past the end reads the last byte and one before the start reads the first.
    EXPECT_EQ(Real("string_byte_at", {Str("abc"), Num(9)}), 99);
    EXPECT_EQ(Real("string_byte_at", {Str("abc"), Num(-4)}), 97);
    EXPECT_EQ(Real("string_byte_at", {Str(""), Num(1)}), 0);
}

TEST_F(StringBuiltins, SearchAndCount)
{
    // Matches counted may overlap, so "aa" occurs three times in "aaaa". An empty search text is
    // found nowhere, yet its count is the length of the text. Positions count characters: the euro
    // sign is third although it starts at byte 4.
    struct Case {
        const char *search, *text;
        double pos, count;
    } cases[] = {
        {"b", "abc", 2, 1},  {"", "abc", 0, 3},      {"x", "abc", 0, 0}, {"aa", "aaaa", 1, 3},
        {"b", "", 0, 0},     {"\xE2\x82\xAC", "a\xC3\xA9\xE2\x82\xAC", 3, 1},
        {"abcd", "abc", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Real("string_pos", {Str(c.search), Str(c.text)}), c.pos) << c.search << " in " << c.text;
        EXPECT_EQ(Real("string_count", {Str(c.search), Str(c.text)}), c.count) << c.search << " in " << c.text;
    }
    EXPECT_EQ(Real("string_pos", {Undef(), Str("abc")}), 0);
}

TEST_F(StringBuiltins, CopyCharAndOrd)
{
    // Positions below 1 start at the first character, a count past the end is cut short, and a
    // negative count gives nothing.
    struct Case {
        double position, count;
        const char* expected;
    } copies[] = {{0, 2, "h\xC3\xA9"}, {4, 10, "lo"}, {9, 1, ""}, {2, -1, ""}, {-5, 1, "h"}, {2, 2, "\xC3\xA9l"}};
    for (const Case& c : copies)
        EXPECT_EQ(Text("string_copy", {Str("h\xC3\xA9llo"), Num(c.position), Num(c.count)}), c.expected)
            << c.position << "," << c.count;
    EXPECT_EQ(Text("string_copy", {Str("hello"), Num(0), Num(2)}), "he");
    EXPECT_EQ(Text("string_copy", {Str("hello"), Num(4), Num(10)}), "lo");

    EXPECT_EQ(Text("string_char_at", {Str("abc"), Num(0)}), "a");
    EXPECT_EQ(Text("string_char_at", {Str("abc"), Num(4)}), "");
    EXPECT_EQ(Text("string_char_at", {Str("a\xE2\x82\xAC"), Num(2)}), "\xE2\x82\xAC");
    EXPECT_EQ(Real("string_ord_at", {Str("abc"), Num(4)}), -1);
    // The position is cut to 2; rounded to 3 it would lie past the end and give -1.
    EXPECT_EQ(Real("string_ord_at", {Str("a\xE2\x82\xAC"), Num(2.9)}), 0x20AC);
    EXPECT_EQ(Real("string_ord_at", {Undef(), Num(1)}), -1);
    // An empty text gives 0 here, while reading past the end with string_ord_at gives -1.
    EXPECT_EQ(Real("ord", {Str("")}), 0);
    EXPECT_EQ(Real("ord", {Str(kE)}), 233);
}

// The typed-text form (UTF-16, as keyboard_string keeps it) and the string built-ins read a text as the
// same characters, four-byte ones included.
TEST_F(StringBuiltins, TypedTextAndStringBuiltinsAgreeOnCharacters)
{
    const struct {
        const char* text;
        std::vector<uint32_t> characters;
    } cases[] = {
        {"abc", {'a', 'b', 'c'}},
        {"\xC3\xA9\xE2\x82\xAC", {0xE9, 0x20AC}},
        {"a\xF0\x9F\x98\x80" "b", {'a', 0x1F600, 'b'}},
        {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
    };
    for (const auto& c : cases) {
        std::u16string typed = UTF8_ToUtf16(c.text, 1024);
        EXPECT_EQ(UTF8_FromUtf16(typed), c.text);
        EXPECT_EQ(Real("string_length", {Str(c.text)}), double(c.characters.size())) << c.text;
        std::string rebuilt;
        size_t unit = 0;
        for (size_t i = 0; i < c.characters.size(); ++i) {
            uint32_t character = c.characters[i];
            EXPECT_EQ(Real("string_ord_at", {Str(c.text), Num(double(i + 1))}), double(character)) << c.text;
            // The UTF-16 form holds the same character, as one unit or a surrogate pair.
            uint32_t fromTyped = typed[unit++];
            // U+1F600 is stored as 0xD83D and 0xDE00: 0x3D shifted left by 10 is 0xF400, and
            // adding 0x200 and 0x10000 gives 0x1F600. The second unit is consumed here, so the
            // next character starts after the pair.
            if (fromTyped >= 0xD800 && fromTyped < 0xDC00)
                fromTyped = 0x10000 + ((fromTyped - 0xD800) << 10) + (typed[unit++] - 0xDC00u);
            EXPECT_EQ(fromTyped, character) << c.text;
            std::string one = Text("chr", {Num(double(character))});
            EXPECT_EQ(Text("string_char_at", {Str(c.text), Num(double(i + 1))}), one) << c.text;
            rebuilt += one;
        }
        // No unit may be left over once the last character has been matched.
        EXPECT_EQ(unit, typed.size());
        EXPECT_EQ(rebuilt, c.text);
    }
}

TEST_F(StringBuiltins, SetByteAt)
{
    EXPECT_EQ(Text("string_set_byte_at", {Str("abc"), Num(2), Num(66)}), "aBc");
    // A zero byte ends the text, so what follows it is lost.
    EXPECT_EQ(Text("string_set_byte_at", {Str("abc"), Num(2), Num(0)}), "a");
    // The low eight bits of the value are stored: 323 - 256 is 67, the letter C.
    EXPECT_EQ(Text("string_set_byte_at", {Str("abc"), Num(2), Num(256 + 67)}), "aCc");
    ErrorCapture capture;
    // Unlike string_byte_at, writing does not move the position into range: it reports the error
    // and returns the text unchanged.
    for (double position : {4.0, 0.0, -1.0}) {
        capture.reset();
        EXPECT_EQ(Text("string_set_byte_at", {Str("abc"), Num(position), Num(66)}), "abc");
        EXPECT_NE(capture.text().find("string_set_byte_at : index beyond end of string"), std::string::npos);
    }
}

TEST_F(StringBuiltins, DeleteAndInsert)
{
    // A count past the end deletes up to the end, but a position outside 1 to 6 deletes nothing.
    struct Case {
        double position, count;
        const char* expected;
    } deletes[] = {{3, 2, "abef"}, {3, 99, "ab"}, {0, 2, "abcdef"}, {7, 1, "abcdef"}, {3, 0, "abcdef"}};
    for (const Case& c : deletes)
        EXPECT_EQ(Text("string_delete", {Str("abcdef"), Num(c.position), Num(c.count)}), c.expected)
            << c.position << "," << c.count;
    // The literal is split because the letter a would otherwise be read as another digit of the
    // hex escape.
    EXPECT_EQ(Text("string_delete", {Str("\xC3\xA9\xE2\x82\xAC" "a"), Num(2), Num(1)}), "\xC3\xA9" "a");

    // The new text goes before the character at the position; positions out of range are moved to
    // the front or the end.
    struct Insert {
        double position;
        const char* expected;
    } inserts[] = {{2, "aXYbc"}, {0, "XYabc"}, {9, "abcXY"}, {4, "abcXY"}, {-3, "XYabc"}};
    for (const Insert& c : inserts)
        EXPECT_EQ(Text("string_insert", {Str("XY"), Str("abc"), Num(c.position)}), c.expected) << c.position;
    EXPECT_EQ(Text("string_insert", {Str("-"), Str("\xC3\xA9\xC3\xA9"), Num(2)}), "\xC3\xA9-\xC3\xA9");
}

TEST_F(StringBuiltins, CaseMapsCharacters)
{
    EXPECT_EQ(Text("string_upper", {Str("abc \xC3\xA9z1")}), "ABC \xC3\x89Z1");
    EXPECT_EQ(Text("string_lower", {Str("ABC \xC3\x89Z1")}), "abc \xC3\xA9z1");
    // Capital I with a dot (two bytes) lowers to a plain i (one byte): the length may change.
    EXPECT_EQ(Text("string_lower", {Str("\xC4\xB0")}), "i");
    EXPECT_EQ(Text("string_upper", {Undef()}), "");
    // Mapping case beyond ASCII must not leave the process in another locale.
    EXPECT_STREQ(setlocale(LC_ALL, nullptr), "C");
}

TEST_F(StringBuiltins, RepeatAndFilters)
{
    EXPECT_EQ(Text("string_repeat", {Str("ab"), Num(3)}), "ababab");
    EXPECT_EQ(Text("string_repeat", {Str("ab"), Num(0)}), "");
    EXPECT_EQ(Text("string_repeat", {Str("ab"), Num(-2)}), "");
    EXPECT_EQ(Text("string_repeat", {Str("ab"), Num(2147483647)}), ""); // no string holds that
    // The filters keep ASCII letters and digits, so the accented letter is dropped.
    EXPECT_EQ(Text("string_letters", {Str("a1-B2\xC3\xA9")}), "aB");
    EXPECT_EQ(Text("string_digits", {Str("a1-B2\xC3\xA9")}), "12");
    EXPECT_EQ(Text("string_lettersdigits", {Str("a1-B2\xC3\xA9")}), "a1B2");
}

TEST_F(StringBuiltins, Replace)
{
    EXPECT_EQ(Text("string_replace", {Str("a-b-c"), Str("-"), Str("+")}), "a+b-c");
    EXPECT_EQ(Text("string_replace_all", {Str("a-b-c"), Str("-"), Str("+")}), "a+b+c");
    // The search goes on after the replaced part, so matches do not overlap here: the first two
    // letters become b and the third stays.
    EXPECT_EQ(Text("string_replace_all", {Str("aaa"), Str("aa"), Str("b")}), "ba");
    EXPECT_EQ(Text("string_replace_all", {Str("abc"), Str(""), Str("x")}), "abc");
    EXPECT_EQ(Text("string_replace_all", {Str("x\xC3\xA9x"), Str("x"), Str("\xE2\x82\xAC")}),
              "\xE2\x82\xAC\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(Text("string_replace", {Undef(), Str("a"), Str("b")}), "");
}

TEST_F(StringBuiltins, Format)
{
    // The field is total + decimals wide, point included: 3 + 2 makes " 3.14" five characters.
    // Longer numbers are not cut, a negative width pads on the right (-6 + 1 gives five
    // characters), and negative decimals fall back to six.
    struct Case {
        double value, total, decimals;
        const char* expected;
    } cases[] = {
        {3.14159, 3, 2, " 3.14"}, {3.14159, 0, 0, "3"},   {-2.5, 4, 1, " -2.5"},
        {12345.678, 2, 1, "12345.7"}, {1.5, -6, 1, "1.5  "}, {2.0, 3, -1, "2.000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text("string_format", {Num(c.value), Num(c.total), Num(c.decimals)}), c.expected)
            << c.value << " " << c.total << " " << c.decimals;
    // A text is returned as it stands, without padding.
    EXPECT_EQ(Text("string_format", {Str("abc"), Num(9), Num(9)}), "abc");
    EXPECT_EQ(Text("string_format", {Num(1), Num(400), Num(0)}).size(), 400u); // past the 256-byte buffer
    EXPECT_EQ(Text("string_format", {Num(1), Num(2e9), Num(2e9)}).size(), 10002u); // "1." and the capped precision
}

TEST_F(StringBuiltins, CharacterCodes)
{
    // A negative code keeps its low eight bits, so -191 becomes 65. Codes up to U+10FFFF are
    // encoded whole, and code 0 gives an empty text.
    struct Case {
        double code;
        const char* expected;
    } cases[] = {
        {65, "A"}, {233, "\xC3\xA9"}, {8364, "\xE2\x82\xAC"}, {0, ""}, {-191, "A"}, {65536 + 65, "\xF0\x90\x81\x81"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"}, {0x110000 + 8364, "\xE2\x82\xAC"}, // past U+10FFFF: the low 16 bits
    };
    for (const Case& c : cases) EXPECT_EQ(Text("chr", {Num(c.code)}), c.expected) << c.code;
    // This is one raw byte and not UTF-8, where character 200 would take two. Code 256 has a low
    // byte of 0 and so gives an empty text.
    EXPECT_EQ(Text("ansi_char", {Num(200)}), "\xC8");
    EXPECT_EQ(Text("ansi_char", {Num(256)}), "");
    EXPECT_EQ(Text("ansi_char", {Num(65)}), "A");
    // A lone lead byte is still one character, and nothing reads past its end.
    EXPECT_EQ(Real("string_length", {Str("\xC8")}), 1);
}

TEST_F(StringBuiltins, WrongKindsAreFatalArgumentErrors)
{
    ErrorCapture capture;
    // A number is not converted to text here; the error names the built-in, the argument counted
    // from 1, and the kind it was given.
    Call("string_length", {Num(3)});
    EXPECT_NE(capture.text().find("string_length argument 1 incorrect type (0) expecting a String (QZLS)"),
              std::string::npos)
        << capture.text();
}

} // namespace
