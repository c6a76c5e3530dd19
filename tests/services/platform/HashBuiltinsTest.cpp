// Base64 and the digests of texts (UTF-8 bytes or 16-bit code units) and of files.
#include "tests/services/platform/PlatformTestSupport.h"

// The utf8 built-ins hash the text's bytes, the unicode ones its 16-bit units, low byte first and
// without an end mark: "abc" is hashed as 61 00 62 00 63 00. A character above U+FFFF takes two
// units, as in the last row.
TEST_F(PlatformTest, Base64AndDigestsOfTexts)
{
    struct Case {
        const char* name;
        const char* text;
        const char* result;
    } cases[] = {
        {"base64_encode", "abc", "YWJj"},
        {"base64_encode", "", ""},
        {"base64_encode", "ab", "YWI="},
        {"base64_decode", "YWJj", "abc"},
        {"base64_decode", "YQ==YWJj", "a"}, // stops at the first "="
        {"base64_decode", "AGE=", ""},      // the text ends at the first zero byte decoded
        {"base64_decode", "", ""},
        {"md5_string_utf8", "", "d41d8cd98f00b204e9800998ecf8427e"},
        {"md5_string_utf8", "\xE2\x82\xAC", "bca53fde466a76b7bee3e18997e94a7a"},
        {"sha1_string_utf8", "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"md5_string_unicode", "abc", "ce1473cf80c6b3fda8e3dfc006adc315"},
        {"sha1_string_unicode", "abc", "9f04f41a848514162050e3d68c1a7abb441dc2b5"},
        {"md5_string_unicode", "\xE2\x82\xAC", "94a4e171de16580742c4d141e6607bf7"},          // AC 20
        {"md5_string_unicode", "\xF0\x9F\x98\x80", "713b431f5caa0d142bea157989c96852"},      // 3D D8 00 DE
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        EXPECT_EQ(Run(c.name, {Val(c.text)}).text(), c.result);
    }
}

TEST_F(PlatformTest, FileDigestsPreferTheSaveAreaCopy)
{
    // The two copies differ in content, so the digest shows which folder the file was read from.
    Put(game_ + "/data.bin", "shipped copy");
    Put(save_ + "/data.bin", "save copy");
    EXPECT_EQ(Run("md5_file", {Val("data.bin")}).text(), "0a3da00edef4b5059db16c1b0799bbfb");
    EXPECT_EQ(Run("sha1_file", {Val("data.bin")}).text(), "0390d8cb720695eeed6646a5639c5af504f93499");
    // A file that is not found gives an empty text, which a caller can tell from the digest of an
    // empty file, as that is never empty.
    EXPECT_EQ(Run("md5_file", {Val("none.bin")}).text(), "");
    EXPECT_EQ(Run("sha1_file", {Val("../outside.bin")}).text(), "");
}
