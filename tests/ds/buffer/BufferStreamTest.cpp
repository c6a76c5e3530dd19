// Stream operations: alignment, the end-of-buffer rules of each type, conversions, seek, peek and poke.
#include <cmath>
#include <cstring>

#include "tests/ds/buffer/BufferTestSupport.h"

namespace {

using BufferStream = BufferTest;

// Follows the position through single reads and writes and checks the return codes, the bytes and
// where the position ends up. Each value is first moved onto the alignment grid and then handled
// by the rule of the buffer type: refused at the end, made to fit by growing, or split and
// continued at the start. Buffer_Fast stands apart, taking single bytes without alignment and
// using its own error codes. Peek and Poke use the same conversions but take an offset and leave
// the position alone. Values read back depend on the same order, types and alignment as the
// writes, so round trips seek to 0 and repeat the sequence.
TEST_F(BufferStream, AlignmentMovesTheSecondValueOntoTheGrid)
{
    Buffer_Standard b(10, BUFFER_FIXED, 4);
    memset(b.data, 0xAA, 10);
    EXPECT_EQ(WriteReal(b, BUFFER_U8, 1), 0);
    // The first byte leaves the position at 1, which is rounded up to 4; the value then ends at 8.
    // The skipped bytes 1 to 3 keep their 0xAA.
    EXPECT_EQ(WriteReal(b, BUFFER_U32, 0x04030201), 0);
    EXPECT_EQ(b.position, 8);
    std::vector<uint8_t> expect = {1, 0xAA, 0xAA, 0xAA, 1, 2, 3, 4, 0xAA, 0xAA};
    EXPECT_EQ(Bytes(b), expect);
    // The block itself starts at an aligned address, so an aligned offset is also an aligned
    // address.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b.data) % 4, 0u);
}

TEST_F(BufferStream, AlignmentRequestsRoundUpToPowersOfTwo)
{
    // Requests below 1 become 1 and those above 1024 become 1024; the others go up to the next
    // power of two.
    const std::pair<int32_t, int32_t> cases[] = {{-5, 1}, {0, 1}, {1, 1}, {3, 4}, {100, 128}, {600, 1024}, {5000, 1024}};
    for (auto [request, alignment] : cases) EXPECT_EQ(Buffer_AlignmentFor(request), alignment) << request;
}

TEST_F(BufferStream, FixedBufferRefusesAWriteThatDoesNotFit)
{
    Buffer_Standard b(4, BUFFER_FIXED, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(WriteReal(b, BUFFER_U8, 9), 0);
    // A refused write moves nothing: the position stays at 4 and the bytes are unchanged.
    EXPECT_EQ(WriteReal(b, BUFFER_U8, 7), -2);
    EXPECT_EQ(b.position, 4);
    EXPECT_EQ(Bytes(b), std::vector<uint8_t>(4, 9));

    Buffer_Standard partial(4, BUFFER_VBUFFER, 1);
    partial.Seek(0, 2);
    // Two bytes would still fit, but a value is written completely or not at all.
    EXPECT_EQ(WriteReal(partial, BUFFER_U32, 1), -2); // 2 + 4 > 4
    EXPECT_EQ(Bytes(partial), std::vector<uint8_t>(4, 0));
}

TEST_F(BufferStream, GrowBufferDoublesUntilTheWriteFits)
{
    Buffer_Standard b(4, BUFFER_GROW, 1);
    b.Seek(0, 4);
    // The value needs 4 + 8 = 12 bytes. Doubling goes 4, 8, 16, so the size ends at 16 while the
    // used size is only 12.
    EXPECT_EQ(WriteReal(b, BUFFER_F64, 2.5), 0);
    EXPECT_EQ(b.size, 16);
    EXPECT_EQ(b.usedSize, 12);
    EXPECT_EQ(b.position, 12);
}

TEST_F(BufferStream, GrowBufferOfSizeZeroGrows)
{
    Buffer_Standard empty; // what loading an empty file leaves
    // Doubling 0 gives 0 forever, so growth from an empty buffer has to start from the size
    // needed: 1 here, and 4 for the u32 below.
    EXPECT_EQ(WriteReal(empty, BUFFER_U8, 5), 0);
    EXPECT_EQ(empty.size, 1);
    EXPECT_EQ(WriteReal(empty, BUFFER_F64, 1.0), 0);
    EXPECT_GE(empty.size, 9);
    empty.Seek(0, 0);
    EXPECT_EQ(ReadReal(empty, BUFFER_U8), 5);
    EXPECT_EQ(ReadReal(empty, BUFFER_F64), 1.0);

    Buffer_Standard resized(8, BUFFER_GROW, 1);
    resized.Resize(0);
    EXPECT_EQ(WriteReal(resized, BUFFER_U32, 7), 0);
    EXPECT_EQ(resized.size, 4);
}

TEST_F(BufferStream, WrapBufferSplitsValuesAcrossTheEnd)
{
    Buffer_Standard b(6, BUFFER_WRAP, 1);
    b.Seek(0, 4);
    // Bytes 1 and 2 go to offsets 4 and 5, bytes 3 and 4 to offsets 0 and 1, and the position ends
    // at 2. The read has to join them again in the same way.
    EXPECT_EQ(WriteReal(b, BUFFER_U32, 0x04030201), 0);
    EXPECT_EQ(b.position, 2);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{3, 4, 0, 0, 1, 2}));
    b.Seek(0, 4);
    EXPECT_EQ(ReadReal(b, BUFFER_U32), 0x04030201);
    EXPECT_EQ(b.position, 2);
}

TEST_F(BufferStream, WrapShiftsTheAlignmentGrid)
{
    // Size 6, alignment 4: after one wrap the grid starts at byte 2 of the next pass (phase 6 mod 4).
    Buffer_Standard b(6, BUFFER_WRAP, 4);
    EXPECT_EQ(WriteReal(b, BUFFER_U32, 1), 0);
    EXPECT_EQ(WriteReal(b, BUFFER_U8, 2), 0); // aligned to 4
    EXPECT_EQ(b.position, 5);
    // From position 5 the next grid point is 8, which lies past the end and becomes 8 - 6 = 2.
    // Bytes 0 and 1 of the new pass are skipped.
    EXPECT_EQ(WriteReal(b, BUFFER_U8, 3), 0); // grid point 8 of the stream: byte 2 of the next pass
    EXPECT_EQ(b.alignmentPhase, 2);
    EXPECT_EQ(b.data[2], 3);
    EXPECT_EQ(b.position, 3);
}

TEST_F(BufferStream, TextsAndTheirTerminators)
{
    Buffer_Standard b(16, BUFFER_FIXED, 1);
    TestValue abc("abc");
    // BUFFER_STRING writes a zero byte after the text and moves 4 places; BUFFER_TEXT writes the
    // three characters only.
    EXPECT_EQ(b.Write(BUFFER_STRING, &abc.v), 0);
    EXPECT_EQ(b.position, 4);
    EXPECT_EQ(b.Write(BUFFER_TEXT, &abc.v), 0);
    EXPECT_EQ(b.position, 7);
    // Reading does not distinguish the two types: both stop at the zero byte and step over it.
    for (int32_t type : {BUFFER_STRING, BUFFER_TEXT}) {
        b.Seek(0, 0);
        TestValue out;
        EXPECT_EQ(b.Read(type, &out.v), 0);
        EXPECT_STREQ(out.text(), "abc");
        EXPECT_EQ(b.position, 4);
    }
    // The text without terminator runs to the used size.
    TestValue tail;
    // Three characters from 4 and one step for the terminator, 4 + 3 + 1 = 8, although the text
    // was written without one.
    b.Read(BUFFER_STRING, &tail.v);
    EXPECT_STREQ(tail.text(), "abc");
    EXPECT_EQ(b.position, 8);

    ScriptValue missing;
    Value_InitString(&missing, nullptr); // a string without text
    // A string value may have no text at all. Both types refuse it with -1 before the position
    // moves.
    EXPECT_EQ(b.Write(BUFFER_STRING, &missing), -1);
    EXPECT_EQ(b.Write(BUFFER_TEXT, &missing), -1);
    Value_Free(&missing);
    EXPECT_EQ(b.position, 8);
}

TEST_F(BufferStream, StringReadPastTheUsedSizeIsEmptyAndStaysInside)
{
    Buffer_Standard b(8, BUFFER_GROW, 1);
    WriteReal(b, BUFFER_U8, 'x');
    b.Resize(16);           // used size 8, size 16
    // Position 12 is inside the size of 16 but beyond the used size of 8, so the length up to the
    // used size would be negative. The read gives an empty text and still moves on by one.
    b.Seek(0, 12);
    TestValue out;
    EXPECT_EQ(b.Read(BUFFER_STRING, &out.v), 0);
    EXPECT_STREQ(out.text(), "");
    EXPECT_EQ(b.position, 13);
}

TEST_F(BufferStream, ConversionsOfTheNumericTypes)
{
    // The same bytes appear under a signed and an unsigned type, so a mixed-up sign changes the
    // value. A bool is read as its plain byte, 7 and not 1.
    struct Case {
        int32_t type;
        std::vector<uint8_t> bytes;
        double value;
    } cases[] = {
        {BUFFER_S16, {0xFF, 0xFF}, -1},          {BUFFER_U16, {0xFF, 0xFF}, 65535},
        {BUFFER_S8, {0x80}, -128},               {BUFFER_U8, {0x80}, 128},
        {BUFFER_BOOL, {7}, 7},                   {BUFFER_U32, {0xFF, 0xFF, 0xFF, 0xFF}, 4294967295.0},
        {BUFFER_S32, {0xFE, 0xFF, 0xFF, 0xFF}, -2},
    };
    for (const Case& c : cases) {
        Buffer_Standard b(8, BUFFER_FIXED, 1);
        memcpy(b.data, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(ReadReal(b, c.type), c.value) << c.type;
        TestValue peeked;
        b.Peek(0, c.type, &peeked.v);
        EXPECT_EQ(peeked.v.real, c.value) << c.type;
    }
    Buffer_Standard flags(2, BUFFER_FIXED, 1);
    // Writing a bool compares with one half: 0.7 becomes 1, and exactly 0.5 is still 0.
    WriteReal(flags, BUFFER_BOOL, 0.7);
    WriteReal(flags, BUFFER_BOOL, 0.5);
    EXPECT_EQ(Bytes(flags), (std::vector<uint8_t>{1, 0}));
}

// Every data type, at every alignment, in fixed, grow and wrap buffers, reads back what was written.
TEST_F(BufferStream, EveryTypeRoundTripsAtEveryAlignment)
{
    // The values for unsigned types lie above the signed maximum of the same width, as 200 does
    // for 127. 1.5 is exact as a float, and -1e300 fits only a double.
    struct Case {
        int32_t type;
        double value;
    } numbers[] = {
        {BUFFER_U8, 200}, {BUFFER_S8, -100}, {BUFFER_U16, 60000}, {BUFFER_S16, -30000},
        {BUFFER_U32, 4000000000.0}, {BUFFER_S32, -2000000000}, {BUFFER_F32, 1.5}, {BUFFER_F64, -1e300},
        {BUFFER_BOOL, 1},
    };
    for (int32_t type : {BUFFER_FIXED, BUFFER_GROW, BUFFER_WRAP}) {
        for (int32_t alignment = 1; alignment <= 1024; alignment *= 2) {
            SCOPED_TRACE(testing::Message() << "type " << type << " alignment " << alignment);
            // Fourteen values are written, each at most 1024 bytes after the one before, so 14 *
            // 1024 = 14336 is enough and 16448 leaves room. A smaller fixed buffer would refuse
            // writes and a smaller wrap buffer would overwrite its start. The grow buffer starts
            // at 1 to force growth on the way.
            Buffer_Standard b(type == BUFFER_GROW ? 1 : 16 * 1024 + 64, type, alignment);
            WriteReal(b, BUFFER_U8, 1); // puts the next value off the grid
            for (const Case& c : numbers) ASSERT_EQ(WriteReal(b, c.type, c.value), 0) << c.type;
            // A double has 53 bits of precision and would lose the 5, so the value is built as a
            // 64-bit integer by hand.
            ScriptValue big;
            big.kind = VALUE_INT64;
            big.flags = 0;
            big.i64 = INT64_MIN + 5;
            ASSERT_EQ(b.Write(BUFFER_U64, &big), 0);
            TestValue hello("hello"), world("world");
            ASSERT_EQ(b.Write(BUFFER_STRING, &hello.v), 0);
            ASSERT_EQ(b.Write(BUFFER_TEXT, &world.v), 0);
            WriteReal(b, BUFFER_U8, 0); // terminates the text

            b.Seek(0, 0);
            EXPECT_EQ(ReadReal(b, BUFFER_U8), 1);
            for (const Case& c : numbers) EXPECT_EQ(ReadReal(b, c.type), c.value) << c.type;
            TestValue u64, s1, s2;
            b.Read(BUFFER_U64, &u64.v);
            EXPECT_EQ(u64.v.Kind(), VALUE_INT64);
            EXPECT_EQ(u64.v.i64, INT64_MIN + 5);
            b.Read(BUFFER_STRING, &s1.v);
            b.Read(BUFFER_TEXT, &s2.v);
            EXPECT_STREQ(s1.text(), "hello");
            EXPECT_STREQ(s2.text(), "world");
        }
    }
}

TEST_F(BufferStream, ReadsPastTheEnd)
{
    Buffer_Standard fixed(4, BUFFER_FIXED, 1);
    fixed.Seek(0, 2);
    TestValue out;
    // A failed read returns -1 and also puts -3 into the value, replacing what was there.
    EXPECT_EQ(fixed.Read(BUFFER_U32, &out.v), -1);
    EXPECT_EQ(out.v.real, -3);
    fixed.Seek(0, 4);
    EXPECT_EQ(fixed.Read(BUFFER_STRING, &out.v), -1);
    EXPECT_EQ(out.v.real, -3);

    Buffer_Fast fast(2, BUFFER_FAST, 1);
    fast.Seek(0, 2);
    // The fast buffer reports the end as -2 with the value 0, unlike the standard one. A type
    // other than a byte gives -4, even at the end.
    EXPECT_EQ(fast.Read(BUFFER_U8, &out.v), -2);
    EXPECT_EQ(out.v.real, 0);
    EXPECT_EQ(fast.Read(BUFFER_U16, &out.v), -4);
}

TEST_F(BufferStream, FastBufferTakesBytesOnly)
{
    Buffer_Fast b(2, BUFFER_FAST, 4);
    EXPECT_EQ(WriteReal(b, BUFFER_U16, 1), -4);
    // Only the low eight bits are kept, so 0x1FF is stored as 0xFF.
    EXPECT_EQ(WriteReal(b, BUFFER_U8, 0x1FF), 0);
    EXPECT_EQ(WriteReal(b, BUFFER_U8, 2), 0); // no alignment
    EXPECT_EQ(WriteReal(b, BUFFER_U8, 3), -2);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{0xFF, 2}));
    ScriptValue v = Value_MakeReal(9);
    // Past the end, not a byte, and before the start: each of the three is dropped without
    // touching the contents.
    b.Poke(2, BUFFER_U8, &v);
    b.Poke(1, BUFFER_U16, &v);
    b.Poke(-1, BUFFER_U8, &v);
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{0xFF, 2}));
}

TEST_F(BufferStream, SeekFromEachBase)
{
    // With size 10, base 2 subtracts the offset from the end: 10 - 3 = 7, and the result is held
    // between 0 and 10. Base 1 adds to the position and stops at 0 but not at the end, hence 34.
    // An unknown base leaves the position alone. A wrap buffer folds the sum into its size: 4 - 25
    // = -21 becomes 9.
    struct Case {
        int32_t type, start, base, offset, position;
    } cases[] = {
        {BUFFER_FIXED, 0, 2, 3, 7},  {BUFFER_FIXED, 0, 2, 20, 0}, {BUFFER_FIXED, 0, 2, -5, 10},
        {BUFFER_FIXED, 4, 1, -9, 0}, {BUFFER_FIXED, 4, 1, 30, 34}, {BUFFER_FIXED, 4, 0, -3, 0},
        {BUFFER_FIXED, 4, 7, 1, 4},  {BUFFER_WRAP, 4, 1, 8, 2},     {BUFFER_WRAP, 4, 1, -25, 9},
    };
    for (const Case& c : cases) {
        Buffer_Standard b(10, c.type, 1);
        b.Seek(0, c.start);
        EXPECT_EQ(b.Seek(c.base, c.offset), c.position) << c.base << " " << c.offset;
    }
}

TEST_F(BufferStream, PeekAndPokeStayInsideAndLeaveThePosition)
{
    Buffer_Standard b(4, BUFFER_FIXED, 4);
    ScriptValue v = Value_MakeReal(0x0102);
    // Offset 2 is off the grid of 4 and is used as given; poke and peek do not align.
    b.Poke(2, BUFFER_U16, &v);
    b.Poke(3, BUFFER_U16, &v);   // would pass the end
    b.Poke(-1, BUFFER_U8, &v);
    b.Poke(0, BUFFER_F16, &v);   // no conversion: nothing written
    EXPECT_EQ(Bytes(b), (std::vector<uint8_t>{0, 0, 2, 1}));
    EXPECT_EQ(b.position, 0);
    TestValue out;
    b.Peek(2, BUFFER_U16, &out.v);
    EXPECT_EQ(out.v.real, 0x0102);
    // A refused peek stores 0, whether the offset is outside or the type has no conversion.
    for (auto [offset, type] : {std::pair<int32_t, int32_t>{3, BUFFER_U16}, {-1, BUFFER_U8}, {0, BUFFER_F16}, {0, 99}}) {
        b.Peek(offset, type, &out.v);
        EXPECT_EQ(out.v.real, 0) << offset << " " << type;
    }

    Buffer_Standard wrap(4, BUFFER_WRAP, 1);
    wrap.Poke(7, BUFFER_U16, &v); // offset 3, second byte at 0
    EXPECT_EQ(Bytes(wrap), (std::vector<uint8_t>{1, 0, 0, 2}));
    wrap.Peek(3, BUFFER_U16, &out.v);
    EXPECT_EQ(out.v.real, 0x0102);
}

TEST_F(BufferStream, RawRunsAndStringCopies)
{
    Buffer_Standard fixed(4, BUFFER_FIXED, 1);
    const uint8_t six[] = {1, 2, 3, 4, 5, 6};
    // Three items of two bytes make 6, but only 4 fit. The answer counts bytes, not items.
    EXPECT_EQ(fixed.WriteRaw(six, 3, 2), 4); // cut to the room left
    EXPECT_EQ(fixed.WriteRaw(six, 1, 1), 0);
    EXPECT_EQ(fixed.WriteRaw(nullptr, 1, 1), 0);

    Buffer_Standard wrap(4, BUFFER_WRAP, 1);
    wrap.Seek(0, 3);
    // Six bytes into a ring of 4 overwrite the first two: 5 replaces 1 at offset 3 and 6 replaces
    // 2 at offset 0.
    EXPECT_EQ(wrap.WriteRaw(six, 6, 1), 6);
    EXPECT_EQ(Bytes(wrap), (std::vector<uint8_t>{6, 3, 4, 5}));
    EXPECT_EQ(wrap.position, 1);
    uint8_t back[6] = {};
    wrap.Seek(0, 3);
    EXPECT_EQ(wrap.ReadRaw(back, 6, 1), 6);
    EXPECT_EQ(std::vector<uint8_t>(back, back + 6), (std::vector<uint8_t>{5, 6, 3, 4, 5, 6}));

    Buffer_Standard grow(0, BUFFER_GROW, 1);
    EXPECT_EQ(grow.WriteString("name"), 0);
    EXPECT_EQ(grow.WriteString(nullptr), 0);
    grow.Seek(0, 0);
    char* first = grow.ReadStringCopy();
    // The second call starts right after the first terminator and takes whatever bytes follow, up
    // to the next zero, as text.
    char* second = grow.ReadStringCopy();
    EXPECT_STREQ(first, "name");
    EXPECT_STREQ(second, "\x04");
    grow.Seek(2, 0);
    // At the end there is no text to copy, and the answer is null rather than an empty string.
    EXPECT_EQ(grow.ReadStringCopy(), nullptr); // at the end
    // Each copy belongs to the caller and has to go back through the memory manager.
    MemoryManager_Free(first);
    MemoryManager_Free(second);
}

} // namespace
