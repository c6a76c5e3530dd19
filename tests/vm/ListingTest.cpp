// The bytecode listing of an assembled fixture, and the source lines of debug line entries.
#include "tests/vm/VMTestSupport.h"

#include "runner/vm/DebugLines.h"
#include "runner/vm/Listing.h"

using namespace datafile;

namespace {

void T_Fn(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}

using ListingTest = VMTest;

// The hex column shows the bytes in memory order, so push.i of 5, the word 0x84020005, reads
// 05000284. One-word instructions pad by 17 and two-word ones by 9, which starts the mnemonic in
// the same column. The b at 0x10 holds 0x7FFFFC in its low 23 bits, which is -4 words, so its
// target prints as 0x00000000.
TEST_F(ListingTest, AssembledCodeListsAsItsGoldenText)
{
    Code_Function_Add("t_fn", T_Fn, 2, 0);
    Assembler a;
    a.label("top").pushI(5).conv(I, V).pushS("hi").b("top").call("t_fn", 2).brk(-1);
    TestCode code(a);
    const std::string pad17(17, ' '), pad9(9, ' ');
    const std::string golden =
        "00000000 : 05000284" + pad17 + "push.i.i  \n"
        "00000004 : 00005207" + pad17 + "conv.i.v  \n"
        "00000008 : 000006c000000000" + pad9 + "push.s    \"hi\"\n"
        "00000010 : fcff7fb6" + pad17 + "b" + pad9 + "0x00000000\n"
        "00000014 : 020002d900000000" + pad9 + "call.i    t_fn\n"
        "0000001c : ffff0fff" + pad17 + "break" + std::string(5, ' ') + "-1\n";
    EXPECT_EQ(VM_ListCode("test_code", code.buffer), golden);
    EXPECT_STREQ(VM_InstructionName(0x42), "unknown");
    EXPECT_STREQ(VM_TypeSuffix(9), "");
}

TEST_F(ListingTest, SourceLinesHonourLineDirectivesOnlyAfterALineFeed)
{
    struct Case {
        const char* source;
        char at; // the entry's position is this character's
        int32_t line;
        const char* name;
    };
    const Case cases[] = {
        {"first\n#line main 20\nA\nB\n", 'B', 21, "main"},
        {"#line main 20\nA\nB", 'B', 3, ""},
        {"a\nb\nc", 'c', 3, ""},
        {"only", 'o', 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        VMLineEntry entry{0, static_cast<int32_t>(strrchr(c.source, c.at) - c.source)};
        std::string name;
        EXPECT_EQ(DebugInfo_GetSourceLine(&entry, c.source, &name), c.line);
        EXPECT_EQ(name, c.name);
    }
    EXPECT_EQ(DebugInfo_GetSourceLine(nullptr, "x", nullptr), -1);
    // Each entry is a code offset and a text position. Offset 12 falls between 8 and 20 and takes
    // the entry at 8, whose position 6 starts "second"; -4 lies before the first entry and finds
    // none.
    std::vector<VMLineEntry> table = {{0, 0}, {8, 6}, {20, 8}};
    EXPECT_EQ(DebugInfo_FindLineEntry(&table, 12)->position, 6);
    EXPECT_EQ(DebugInfo_FindLineEntry(&table, -4), nullptr);
    EXPECT_EQ(DebugInfo_GetLineText(DebugInfo_FindLineEntry(&table, 12), "first\nsecond\r\nthird"), "second");
    EXPECT_EQ(DebugInfo_GetLineText(nullptr, "x"), "<unknown source line>");
}

} // namespace
