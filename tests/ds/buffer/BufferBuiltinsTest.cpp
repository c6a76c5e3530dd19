// The buffer table and the buffer_* built-ins: indices, preset results and the error texts of bad handles.
#include <cmath>
#include <cstring>
#include <memory>

#include "runner/ds/buffer/BufferBuiltins.h"
#include "tests/ds/buffer/BufferTestSupport.h"

namespace {

// Drives the buffer_* built-ins through one fixture and checks what a script would see: the result
// value, the error text and the state of the buffer table. Call runs a built-in on ready-made
// arguments and leaves its answer in result_, which the next Call frees and overwrites. Texts made
// by S stay in texts_ until TearDown, so the argument copies remain usable for the whole test.
// After a call, tests look up the same index with Buffer_Get to compare the answer with the buffer
// itself. Each test counts on starting with an empty table, because several expect particular
// indices.
class BufferBuiltins : public BufferTest {
protected:
    // Calls a built-in with bit copies of the arguments, as the call gate hands them over.
    ScriptValue& Call(BuiltinFunction f, std::vector<ScriptValue> args)
    {
        // The previous answer is released first, since one result_ serves the whole test. A
        // reference or text pointer taken from an earlier Call is therefore dead once the next one
        // starts.
        Value_Free(&result_);
        f(result_, nullptr, nullptr, static_cast<int>(args.size()), args.data());
        return result_;
    }
    static ScriptValue R(double d) { return Value_MakeReal(d); }
    ScriptValue S(const char* text)
    {
        // The returned value is only a bit copy of the one inside the TestValue. The list keeps
        // that owner alive, and the unique_ptr keeps its address stable when the vector grows.
        texts_.emplace_back(std::make_unique<TestValue>(text));
        return texts_.back()->v;
    }
    // -999 is not an expected answer in these tests, so a result of the wrong kind fails the
    // comparison instead of passing as some number.
    double RealResult() const { return result_.Kind() == VALUE_REAL ? result_.real : -999; }
    void TearDown() override
    {
        // The result and the texts are let go while the base fixture is still up; its own teardown
        // comes last.
        Value_Free(&result_);
        texts_.clear();
        BufferTest::TearDown();
    }

    ScriptValue result_ = Value_MakeUndefined();
    std::vector<std::unique_ptr<TestValue>> texts_;
};

TEST_F(BufferBuiltins, CreateChecksSizeAlignmentAndType)
{
    // An alignment of 3 is accepted and rounded up to the next power of two, 4.
    Call(F_BUFFER_Create, {R(16), R(BUFFER_GROW), R(3)});
    IBuffer* b = Buffer_Get(static_cast<int32_t>(RealResult()));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->alignment, 4);
    EXPECT_EQ(b->type, BUFFER_GROW);

    // Size 0 is refused here, although the buffer class itself can have size 0, for example after
    // Resize(0).
    Call(F_BUFFER_Create, {R(0), R(0), R(1)});
    EXPECT_EQ(RealResult(), -1);
    EXPECT_NE(errors_.text().find("buffer_create: Illegal size"), std::string::npos);
    // The built-in refuses 1025, one above the largest alignment of 1024. Buffer_AlignmentFor
    // would cut such a request down to 1024 without complaint.
    Call(F_BUFFER_Create, {R(4), R(0), R(1025)});
    EXPECT_EQ(RealResult(), -1);
    EXPECT_NE(errors_.text().find("buffer_create: Illegal alignment size"), std::string::npos);

    Call(F_BUFFER_Create, {R(16), R(7), R(1)});
    EXPECT_EQ(RealResult(), -1);
    EXPECT_NE(errors_.text().find("FATAL ERROR"), std::string::npos);
    EXPECT_NE(errors_.text().find("Unknown buffer type, should be one of buffer_fixed"), std::string::npos);
    // The first creation took index 0. That index 1 is still empty shows that none of the three
    // refused calls left a buffer behind.
    EXPECT_EQ(Buffer_Get(1), nullptr);

    // The type also selects the class: BUFFER_FAST has to produce a Buffer_Fast, which the cast
    // checks.
    Call(F_BUFFER_Create, {R(2), R(BUFFER_FAST), R(1)});
    EXPECT_NE(dynamic_cast<Buffer_Fast*>(Buffer_Get(static_cast<int32_t>(RealResult()))), nullptr);
}

TEST_F(BufferBuiltins, IndicesAreReusedLowestFirstAndTheTableDoubles)
{
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Buffer_Create(1, BUFFER_FIXED, 1), i);
    EXPECT_EQ(Buffer_TableCapacity(), 32);
    Call(F_BUFFER_Delete, {R(3)});
    // Asking whether a buffer exists is not an error for an empty slot; it answers 0 and the error
    // text stays empty.
    EXPECT_EQ(Call(F_BUFFER_Exists, {R(3)}).real, 0);
    Call(F_BUFFER_Delete, {R(3)}); // nothing, no error
    Call(F_BUFFER_Delete, {R(-1)});
    EXPECT_EQ(errors_.text(), "");
    // Indices 0, 1, 2 and 4 are taken, so the freed 3 is the lowest free one and comes before 5.
    EXPECT_EQ(Buffer_Create(1, BUFFER_FIXED, 1), 3);
    // These 28 creations fill indices 5 to 32. Index 32 is the 33rd buffer and no longer fits 32
    // slots, which doubles the table to 64.
    for (int i = 5; i < 33; ++i) Buffer_Create(1, BUFFER_FIXED, 1);
    EXPECT_EQ(Buffer_TableCapacity(), 64);
    EXPECT_EQ(Call(F_BUFFER_Exists, {R(32)}).real, 1);
}

TEST_F(BufferBuiltins, DeleteRefusesABufferInUse)
{
    int32_t index = Buffer_Create(4, BUFFER_FIXED, 1);
    // A nonzero useCount blocks deletion: the call reports an error and the buffer keeps its
    // index.
    Buffer_Get(index)->useCount = 1;
    Call(F_BUFFER_Delete, {R(index)});
    EXPECT_NE(Buffer_Get(index), nullptr);
    EXPECT_NE(errors_.text().find("Cannot delete buffer, it's in use"), std::string::npos);
}

TEST_F(BufferBuiltins, WriteReadSeekTellAndSize)
{
    int32_t index = Buffer_Create(4, BUFFER_FIXED, 1);
    // 513 is 0x0201 and is stored low byte first, as 1 then 2. The write moves the position to 2,
    // and the peek at offset 0 further down sees the 1.
    EXPECT_EQ(Call(F_BUFFER_Write, {R(index), R(BUFFER_U16), R(513)}).real, 0);
    EXPECT_EQ(Call(F_BUFFER_Tell, {R(index)}).real, 2);
    EXPECT_EQ(Call(F_BUFFER_Seek, {R(index), R(0), R(0)}).real, 0);
    EXPECT_EQ(Call(F_BUFFER_Read, {R(index), R(BUFFER_U16)}).real, 513);
    EXPECT_EQ(Call(F_BUFFER_Get_Size, {R(index)}).real, 4);
    EXPECT_EQ(Call(F_BUFFER_Sizeof, {R(BUFFER_F64)}).real, 8);
    // A string has no fixed length, so its size is given as 0.
    EXPECT_EQ(Call(F_BUFFER_Sizeof, {R(BUFFER_STRING)}).real, 0);
    EXPECT_EQ(Call(F_BUFFER_Peek, {R(index), R(0), R(BUFFER_U8)}).real, 1);
    Call(F_BUFFER_Poke, {R(index), R(3), R(BUFFER_U8), R(9)});
    EXPECT_EQ(Buffer_Get(index)->data[3], 9);
    Call(F_BUFFER_Resize, {R(index), R(8)});
    EXPECT_EQ(Buffer_Get(index)->size, 8);
    Call(F_BUFFER_Get_Address, {R(index)});
    EXPECT_EQ(result_.Kind(), VALUE_PTR);
    // The address is that of the live block, compared after the resize; a pointer fetched before a
    // resize should not be relied on.
    EXPECT_EQ(result_.ptr, Buffer_Get(index)->data);
}

TEST_F(BufferBuiltins, ReadOutsideTheBufferReportsAndAnswersZero)
{
    int32_t index = Buffer_Create(4, BUFFER_FIXED, 1);
    // Base 2 counts back from the end, so offset 0 puts the position at 4, where no u32 fits.
    Call(F_BUFFER_Seek, {R(index), R(0), R(2)});
    EXPECT_EQ(Call(F_BUFFER_Read, {R(index), R(BUFFER_U32)}).real, 0);
    EXPECT_NE(errors_.text().find("Attempting to read from outside the buffer, returning 0"), std::string::npos);

    // A value that happens to be -3 is no error.
    errors_.reset();
    // 0xFD read as a signed byte is -3, the same number Read stores in the value when it fails.
    // The built-in must therefore judge failure by the return code and not by the value.
    Buffer_Get(index)->data[0] = 0xFD;
    Call(F_BUFFER_Seek, {R(index), R(0), R(0)});
    EXPECT_EQ(Call(F_BUFFER_Read, {R(index), R(BUFFER_S8)}).real, -3);
    EXPECT_EQ(errors_.text(), "");
}

// Every built-in that takes a buffer reports a bad index with its text and answers its preset.
TEST_F(BufferBuiltins, BadIndicesReportTheirTextAndAnswerThePreset)
{
    int32_t deleted = Buffer_Create(4, BUFFER_FIXED, 1);
    Buffer_Delete(deleted);
    // Three ways for an index to be bad: negative, far beyond the table, and inside the table but
    // with its slot emptied by the deletion.
    for (double bad : {-1.0, 1000.0, static_cast<double>(deleted)}) {
        struct Case {
            const char* name;
            BuiltinFunction f;
            std::vector<ScriptValue> args;
            double preset; // NaN: the result stays undefined
            const char* text;
        } cases[] = {
            {"write", F_BUFFER_Write, {R(bad), R(1), R(1)}, -1, "Illegal Buffer Index"},
            {"read", F_BUFFER_Read, {R(bad), R(1)}, 0, "Illegal Buffer Index"},
            {"peek", F_BUFFER_Peek, {R(bad), R(0), R(1)}, 0, "Illegal Buffer Index"},
            {"poke", F_BUFFER_Poke, {R(bad), R(0), R(1), R(1)}, NAN, "Illegal Buffer Index"},
            {"seek", F_BUFFER_Seek, {R(bad), R(0), R(0)}, -1, "Illegal Buffer Index"},
            {"tell", F_BUFFER_Tell, {R(bad)}, -1, "Illegal Buffer Index"},
            {"get_size", F_BUFFER_Get_Size, {R(bad)}, -1, "Illegal Buffer Index"},
            {"resize", F_BUFFER_Resize, {R(bad), R(8)}, NAN, "Illegal Buffer Index"},
            {"get_address", F_BUFFER_Get_Address, {R(bad)}, NAN, "buffer_get_address: Illegal Buffer Index"},
            {"save", F_BUFFER_Save, {R(bad), S("x")}, 0, "Illegal Buffer Index"},
            {"save_ext", F_BUFFER_Save_Ext, {R(bad), S("x"), R(0), R(1)}, NAN, "Illegal Buffer Index"},
            {"load_ext", F_BUFFER_Load_Ext, {R(bad), S("x"), R(0)}, NAN, "Illegal Buffer Index"},
            {"load_partial", F_BUFFER_Load_Partial, {R(bad), S("x"), R(0), R(1), R(0)}, NAN,
             "Illegal Buffer Index"},
            {"fill", F_BUFFER_Fill, {R(bad), R(0), R(1), R(1), R(1)}, NAN, "Illegal Buffer Index"},
            {"md5", F_BUFFER_MD5, {R(bad), R(0), R(-1)}, NAN, "Illegal Buffer Index"},
            {"sha1", F_BUFFER_SHA1, {R(bad), R(0), R(-1)}, NAN, "Illegal Buffer Index"},
            {"base64_encode", F_BUFFER_Base64_Encode, {R(bad), R(0), R(-1)}, NAN, "Illegal Buffer Index"},
            {"base64_decode_ext", F_BUFFER_Base64_Decode_Ext, {R(bad), S("TWFu"), R(0)}, NAN,
             "Illegal Buffer Index"},
            {"copy source", F_BUFFER_Copy, {R(bad), R(0), R(1), R(0), R(0)}, 0, "Illegal Source Buffer Index"},
        };
        for (Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " of " << bad);
            // Clearing the texts before each call makes sure that the one found comes from this
            // built-in and not from an earlier case.
            errors_.reset();
            Call(c.f, c.args);
            EXPECT_NE(errors_.text().find(c.text), std::string::npos) << errors_.text();
            // NaN is unequal to itself, so it can mark "no result" but must be recognised with
            // isnan rather than by comparison.
            if (std::isnan(c.preset))
                EXPECT_EQ(result_.Kind(), VALUE_UNDEFINED);
            else
                EXPECT_EQ(RealResult(), c.preset);
        }
    }
    EXPECT_EQ(Call(F_BUFFER_Exists, {R(-1)}).real, 0);
}

TEST_F(BufferBuiltins, CopyRefusesTheSameBufferTwice)
{
    int32_t index = Buffer_Create(4, BUFFER_FIXED, 1);
    memcpy(Buffer_Get(index)->data, "abcd", 4);
    // The ranges, 0 to 1 and 2 to 3, do not even overlap; the equal index alone is enough for the
    // refusal. Buffer_CopyMemory, one level down, does accept a block of its own destination.
    EXPECT_EQ(Call(F_BUFFER_Copy, {R(index), R(0), R(2), R(index), R(2)}).real, 0);
    EXPECT_NE(errors_.text().find("Source and Destination buffers can't be the same"), std::string::npos);
    EXPECT_EQ(memcmp(Buffer_Get(index)->data, "abcd", 4), 0);
}

TEST_F(BufferBuiltins, SaveLoadAndBase64MakeAndFillBuffers)
{
    int32_t index = Buffer_Create(3, BUFFER_FIXED, 1);
    memcpy(Buffer_Get(index)->data, "abc", 3);
    // A bad index also answers 0, so this result does not prove that the file was written. Loading
    // it back does.
    EXPECT_EQ(Call(F_BUFFER_Save, {R(index), S("abc.bin")}).real, 0);
    Call(F_BUFFER_Load, {S("abc.bin")});
    IBuffer* loaded = Buffer_Get(static_cast<int32_t>(RealResult()));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->type, BUFFER_GROW);
    EXPECT_EQ(Bytes(*loaded), (std::vector<uint8_t>{'a', 'b', 'c'}));

    // A count of -1 means up to the end of the buffer. The expected digests are the well-known
    // ones of "abc".
    EXPECT_STREQ(Value_GetStringText(&Call(F_BUFFER_MD5, {R(index), R(0), R(-1)})),
                 "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_STREQ(Value_GetStringText(&Call(F_BUFFER_SHA1, {R(index), R(0), R(-1)})),
                 "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_STREQ(Value_GetStringText(&Call(F_BUFFER_Base64_Encode, {R(index), R(0), R(-1)})), "YWJj");

    Call(F_BUFFER_Base64_Decode, {S("YWJj")});
    IBuffer* decoded = Buffer_Get(static_cast<int32_t>(RealResult()));
    ASSERT_NE(decoded, nullptr);
    // Three decoded bytes are followed by four zero bytes, and the new buffer takes all 7.
    EXPECT_EQ(decoded->size, 7);

    Call(F_BUFFER_Fill, {R(index), R(0), R(BUFFER_U8), R(5), R(-1)});
    EXPECT_EQ(Bytes(*Buffer_Get(index)), (std::vector<uint8_t>{5, 5, 5}));

    int32_t before = Buffer_TableCapacity();
    errors_.reset();
    EXPECT_EQ(Call(F_BUFFER_Load, {S("missing.bin")}).real, -1);
    EXPECT_NE(errors_.text().find("Cannot load buffer file"), std::string::npos);
    EXPECT_EQ(Buffer_TableCapacity(), before);
    // Indices 0, 1 and 2 hold the saved, loaded and decoded buffers, so a failed load would have
    // used 3.
    EXPECT_EQ(Buffer_Get(3), nullptr); // the new buffer went again
}

TEST_F(BufferBuiltins, WriteValueAndTheBufferOverMemory)
{
    auto* memory = static_cast<uint8_t*>(MEMORY_ALLOC(4, true));
    int32_t index = Buffer_CreateOver(memory, 4, true);
    IBuffer* b = Buffer_Get(index);
    // The buffer works directly on the given block without copying it, so the write below can be
    // checked through memory.
    EXPECT_EQ(b->data, memory);
    EXPECT_EQ(b->type, BUFFER_FIXED);
    ScriptValue v = Value_MakeReal(0x01020304);
    EXPECT_EQ(Buffer_WriteValue(index, BUFFER_U32, &v), 0);
    EXPECT_EQ(memory[0], 4);
    // The first write filled all 4 bytes, so the second has no room and gives -2. An unknown index
    // gives -1 and an error text.
    EXPECT_EQ(Buffer_WriteValue(index, BUFFER_U32, &v), -2);
    EXPECT_EQ(Buffer_WriteValue(99, BUFFER_U32, &v), -1);
    EXPECT_NE(errors_.text().find("Illegal Buffer Index"), std::string::npos);
}

} // namespace
