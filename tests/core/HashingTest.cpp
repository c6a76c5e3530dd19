// Hashing and encoding: standard vectors per algorithm and the decoder's stopping rules.
#include "runner/core/Hashing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Checks the checksum, digest, Base64 and hash routines against fixed expected values, with tables
// of inputs that each test loops over. Digests are compared as lowercase hex text: MD5 bytes go
// straight through Hex, while SHA-1 words are first split into bytes by Sha1Hex. A digest context
// is used in the order init, update, final, and its digest is read after the final step. Base64
// output buffers are filled with '#' beforehand, so a missing terminator or a write too far shows
// up.
std::string Hex(const uint8_t* bytes, size_t length)
{
    std::string out;
    // Two hex digits and the terminator that snprintf adds.
    char pair[3];
    for (size_t i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        out += pair;
    }
    return out;
}

// A million bytes are exactly 15,625 blocks of 64, so the SHA-1 padding needs a block of its own.
const std::string kMillionA(1000000, 'a');

TEST(Hashing, Crc32IsTheComplementOfTheStandardChecksum)
{
    // The table has to be built before the first checksum is taken.
    CRC32_InitTable();
    struct Case { const char* text; uint32_t crc; };
    // The functions leave out the final inversion: the standard value for "abc" is 0x352441C2, and
    // its complement 0xCADBBE3D is expected here. Empty input therefore gives 0xFFFFFFFF, not 0.
    const Case cases[] = {{"abc", 0xCADBBE3D}, {"", 0xFFFFFFFF}, {"123456789", ~0xCBF43926u},
                          {"The quick brown fox jumps over the lazy dog", ~0x414FA339u}};
    for (const Case& c : cases) {
        EXPECT_EQ(CRC32_String(c.text), c.crc) << c.text;
        EXPECT_EQ(CRC32_Data(c.text, std::strlen(c.text)), c.crc) << c.text;
    }
    // A null string counts as an empty one.
    EXPECT_EQ(CRC32_String(nullptr), 0xFFFFFFFFu);
    const uint8_t withZero[] = {'a', 0, 'b'};
    EXPECT_NE(CRC32_Data(withZero, 3), CRC32_String("a"));   // the data form runs past zero bytes
}

TEST(Hashing, Md5Vectors)
{
    struct Case { std::string text; const char* digest; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        MD5Context context;
        // The same context serves both passes, so it is initialised again before the second one.
        MD5_Init(&context);
        MD5_Update(&context, c.text.data(), c.text.size());
        MD5_Final(&context);
        EXPECT_EQ(Hex(context.digest, 16), c.digest) << c.text;

        // Fed in uneven pieces across block borders, the digest is the same.
        MD5_Init(&context);
        // With the 80-digit text the tenth piece covers bytes 63 to 69 and straddles the border at
        // 64; the last piece holds 3 bytes. The empty text gets no update at all.
        for (size_t at = 0; at < c.text.size(); at += 7)
            MD5_Update(&context, c.text.data() + at, std::min<size_t>(7, c.text.size() - at));
        MD5_Final(&context);
        EXPECT_EQ(Hex(context.digest, 16), c.digest) << c.text;
    }
}

std::string Sha1Hex(const SHA1Context& context)
{
    uint8_t bytes[20];
    // Takes the bytes of the five words from the most significant down, whatever the byte order of
    // the machine: i = 5 reads word 1 shifted right by 16.
    for (int i = 0; i < 20; ++i) bytes[i] = static_cast<uint8_t>(context.digest[i / 4] >> (24 - 8 * (i % 4)));
    return Hex(bytes, 20);
}

TEST(Hashing, Sha1Vectors)
{
    // The text is held by reference, so the million-byte string is not copied; the strings must
    // outlive the table.
    struct Case { const std::string& text; const char* digest; };
    // The text in two is 56 bytes long: with the 0x80 byte and the 8-byte length it needs 65, so
    // the padding spills into a second block.
    const std::string empty, abc = "abc", two = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                      fox = "The quick brown fox jumps over the lazy dog";
    const Case cases[] = {
        {empty, "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {abc, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {two, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {fox, "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {kMillionA, "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases) {
        SHA1Context context;
        SHA1_Init(&context);
        SHA1_Update(&context, c.text.data(), c.text.size());
        ASSERT_EQ(SHA1_Final(&context), 1);
        // The message shows just the first 20 characters, as one text is a million long.
        EXPECT_EQ(Sha1Hex(context), c.digest) << c.text.substr(0, 20);
    }
}

TEST(Hashing, Sha1ContextRules)
{
    SHA1Context context;
    SHA1_Init(&context);
    // An update of length zero must neither count nor store the byte it is pointed at.
    SHA1_Update(&context, "x", 0);
    EXPECT_EQ(context.lengthLow, 0u);
    EXPECT_EQ(context.blockIndex, 0);
    EXPECT_EQ(context.block[0], 0);

    SHA1_Update(&context, "abc", 3);
    ASSERT_EQ(SHA1_Final(&context), 1);
    ASSERT_EQ(SHA1_Final(&context), 1);   // padding happens once
    EXPECT_EQ(Sha1Hex(context), "a9993e364706816aba3e25717850c26c9cd0d89d");
    SHA1_Update(&context, "d", 1);   // an update after the digest corrupts the context
    EXPECT_EQ(SHA1_Final(&context), 0);
}

TEST(Hashing, Base64EncodeVectors)
{
    struct Case { const char* bytes; const char* text; };
    // Lengths 0 to 6 pass through each remainder of three, and so through two, one and no padding
    // characters.
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},     {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        char out[16];
        std::memset(out, '#', sizeof out);
        Base64_Encode(c.bytes, std::strlen(c.bytes), out);
        EXPECT_STREQ(out, c.text);
    }
    // The bits regroup as 62, 63, 62, 63, which gives the last two characters of the alphabet and
    // shows that bytes above 0x7F are not sign-extended.
    const uint8_t high[] = {0xFB, 0xFF, 0xBF};
    char out[5];
    Base64_Encode(high, 3, out);
    EXPECT_STREQ(out, "+/+/");
}

TEST(Hashing, Base64DecodeStopsAndLimits)
{
    struct Case { const char* text; size_t capacity; const char* bytes; };
    // Decoding ends at the first character outside the alphabet, '=' and space included, and keeps
    // the whole bytes gathered so far: "Zm" holds 12 bits and gives one byte, a lone "Y" gives
    // none. The capacity includes the terminator, so 3 leaves room for "fo".
    const Case cases[] = {
        {"Zm9vYmFy", 16, "foobar"}, {"Zm9v", 16, "foo"},   {"Zm8=", 16, "fo"},  {"Zg==", 16, "f"},
        {"Zm*9vYmFy", 16, "f"},     {"Zm9=Zm9v", 16, "fo"}, {"Zm9vY", 16, "foo"}, {"", 16, ""},
        {"Zm9vYmFy", 3, "fo"},      {"Zm9vYmFy", 1, ""},    {"Zm 9v", 16, "f"},   {"+/+/", 16, "\xFB\xFF\xBF"},
    };
    for (const Case& c : cases) {
        // Larger than the largest capacity, so the byte at out[capacity] can be inspected.
        char out[20];
        std::memset(out, '#', sizeof out);
        Base64_Decode(c.text, c.capacity, out, true);
        EXPECT_STREQ(out, c.bytes) << c.text << " capacity " << c.capacity;
        EXPECT_EQ(out[c.capacity], '#') << "wrote past the capacity for " << c.text;
    }
    char untouched[4] = {'#', '#', '#', '#'};
    // With false as the last argument no terminator follows the decoded byte.
    Base64_Decode("Zg==", 4, untouched, false);
    EXPECT_EQ(untouched[0], 'f');
    EXPECT_EQ(untouched[1], '#');
    Base64_Decode("Zg==", 0, untouched, true);   // no room at all: nothing written
    EXPECT_EQ(untouched[0], 'f');
}

TEST(Hashing, MurmurHash3Vectors)
{
    struct Case { const char* bytes; size_t length; uint32_t seed; uint32_t hash; };
    // The length is passed on its own because some inputs contain zero bytes. Lengths 1 to 3 are
    // all tail, 4 is one whole block, and 13 and 43 mix blocks with tails of 1 and 3 bytes.
    const Case cases[] = {
        {"", 0, 0, 0},
        {"", 0, 1, 0x514E28B7},
        {"", 0, 0xFFFFFFFF, 0x81F16F39},
        {"\0\0\0\0", 4, 0, 0x2362F9DE},
        {"\xFF\xFF\xFF\xFF", 4, 0, 0x76293B50},
        {"!Ce\x87", 4, 0, 0xF55B516B},
        {"!Ce\x87", 4, 0x5082EDEE, 0x2362F9DE},
        {"!Ce", 3, 0, 0x7E4A8634},
        {"!C", 2, 0, 0xA0F7B07A},
        {"!", 1, 0, 0x72661CF4},
        {"aaaa", 4, 0x9747B28C, 0x5A97808A},
        {"aaa", 3, 0x9747B28C, 0x283E0130},
        {"aa", 2, 0x9747B28C, 0x5D211726},
        {"a", 1, 0x9747B28C, 0x7FA09EA6},
        {"Hello, world!", 13, 0x9747B28C, 0x24884CBA},
        {"The quick brown fox jumps over the lazy dog", 43, 0x9747B28C, 0x2FA826CD},
    };
    for (const Case& c : cases) EXPECT_EQ(MurmurHash3_32(c.bytes, c.length, c.seed), c.hash) << c.bytes;
    EXPECT_EQ(MurmurHash3_String(""), 0u);
    // The string form equals the sized form with seed 0.
    EXPECT_EQ(MurmurHash3_String("Hello, world!"), MurmurHash3_32("Hello, world!", 13, 0));
}

}  // namespace
