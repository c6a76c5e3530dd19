// Loading bytecode: the occurrence chains of the variable and function chunks, unknown names, the older
// slot numbering, the code buffer's preparation, the verifier and the breakpoint table.
#include "tests/vm/VMTestSupport.h"

#include "runner/core/ProcessExit.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/VMState.h"
#include "runner/vm/Verifier.h"
#include "runner/instance/VariableNames.h"
#include "tools/datafile/BytecodeChunkWriter.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"

#include <stdexcept>

using namespace datafile;

namespace {

// Carries the exit code out of the loader as an exception, so a load that would end the process
// unwinds to the test instead, which can then read the code.
struct ExitCalled : std::runtime_error {
    explicit ExitCalled(int c) : std::runtime_error("exit"), code(c) {}
    int code;
};
void ThrowOnExit(int code) { throw ExitCalled(code); }

// The tests only need its name to resolve when a call is loaded; its body does nothing and leaves
// the result alone.
void T_Nothing(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*) {}

// Load passes chunks that point into file_ and hold no copy of it. The file is therefore a member:
// its bytes stay in place after Load returns, while the test inspects the program, until the next
// Load replaces them.
class LoadTest : public VMTest {
protected:
    void SetUp() override
    {
        VMTest::SetUp();
        Code_Function_Add("t_nothing", T_Nothing, 0, 0);
        Process_SetExitTestSeam(ThrowOnExit);
        g_Process.returnToCallerGame = false;
    }
    void TearDown() override
    {
        // The seam is process-wide, so it is taken out here; otherwise a later exit in another
        // test would throw ExitCalled with nobody to catch it.
        Process_SetExitTestSeam(nullptr);
        Variable_ResetNames();
        VMTest::TearDown();
    }
    // Builds the file and loads its CODE, VARI and FUNC chunks as the walk would.
    bool Load(const BytecodeDef& def, int32_t version = 15)
    {
        DataFileWriter writer;
        writeBytecodeChunks(writer, def);
        file_ = writer.build();
        auto chunk = [&](const char* tag) {
            DataChunk c;
            c.file = file_.data();
            c.fileSize = file_.size();
            c.formatVersion = version;
            // A chunk that is not in the file is passed on with a size of 0 and does not stop the
            // load here; the loader called with it decides.
            if (!locateChunk(file_, tag, &c.bodyOffset, &c.bodySize)) c.bodySize = 0;
            return c;
        };
        // Code and strings come first, then variables, then functions; the first refusal ends the
        // load. A chunk the definition does not write is skipped and counts as loaded.
        if (!VM_LoadCodeChunk(chunk("CODE")) || !VM_LoadStrings(chunk("STRG"))) return false;
        if (def.writeVariables && !VM_LoadVariableChunk(chunk("VARI"))) return false;
        return !def.writeFunctions || VM_LoadFunctionChunk(chunk("FUNC"));
    }
    std::vector<uint8_t> file_;
};

TEST_F(LoadTest, ChainOfOccurrencesGetsTheIdKeepingTheFlagBits)
{
    BytecodeDef def;
    def.globals = def.instances = 4;
    Assembler a;
    // Each of the three instructions takes two words, so their operands are words 1, 3 and 5. The
    // two calls that follow have theirs at words 7 and 9.
    a.pushV(-1, "hp", -1, 2).pushV(-1, "hp", -1, 2, kVarImmediateInstance).pop(-1, V, "hp", -1, 2, kVarNoIndex | kVarImmediateInstance | kVarClear);
    a.call("t_nothing", 0).call("t_nothing", 0);
    def.codes.push_back({"gml_Object_o_Create_0", a});
    ASSERT_TRUE(Load(def));
    const VMBuffer& b = *g_VM.program.entries[0].buffer;
    const uint32_t flags[] = {kVarNoIndex | kVarImmediateInstance, kVarImmediateInstance, kVarNoIndex | kVarImmediateInstance | kVarClear};
    // Slot 2 of "hp" becomes the id 100002 in all three operands, while the flag bits of each
    // occurrence stay as they were assembled. The differing flags show that the id is merged into
    // the word and does not replace it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b.words[2 * i + 1], flags[i] | 100002u) << i;
    EXPECT_EQ(b.words[7], 0u); // the built-in's table index
    EXPECT_EQ(b.words[9], 0u);
    EXPECT_TRUE(VM_FinishLoad());
}

TEST_F(LoadTest, UnknownNamesEndTheProcessWithCodeOne)
{
    struct Case {
        Assembler code;
        const char* text;
    };
    Assembler variable, function;
    variable.pushB("no_such_builtin");
    function.call("no_such_function", 0);
    const Case cases[] = {
        {variable, "Error on load\nUnable to find variable no_such_builtin\n"},
        {function, "Error on load\nUnable to find function no_such_function\n"},
    };
    for (const Case& c : cases) {
        BytecodeDef def;
        def.codes.push_back({"code", c.code});
        // Emptied for each case, so that a text left by the previous one cannot satisfy the
        // comparison below.
        g_Core.errorDisplay = {};
        g_Process.showErrors = true;
        g_Process.headless = true;
        // Stays 0 if the load returns normally, so a load that merely fails without ending the
        // process does not pass.
        int code = 0;
        try {
            Load(def);
        } catch (const ExitCalled& e) {
            code = e.code;
        }
        EXPECT_EQ(code, 1);
        EXPECT_EQ(g_Core.errorDisplay.lastError, c.text);
    }
}

// A local's name comes from the local-name record of the code named, in the locals' scope and the local
// scope chain's alike: the same id names another local in another code, none past its record or without one.
TEST_F(LoadTest, LocalNamesComeFromTheRecordOfTheCodeNamed)
{
    BytecodeDef def;
    def.locals = 2;
    def.codes.push_back({"gml_Script_walk", Assembler().call("t_nothing", 0)});
    def.codes.push_back({"gml_Script_jump", Assembler().call("t_nothing", 0)});
    // The two records differ in length: "walk" names locals 0 and 1, "jump" only local 0. Asking
    // for local 1 of "jump" thus runs past its record and must not fall back to "count".
    def.localNames = {{"gml_Script_walk", {"step", "count"}}, {"gml_Script_jump", {"height"}}};
    ASSERT_TRUE(Load(def));
    struct Case {
        const char* code;
        int32_t scope, local;
        const char* name;
    };
    const Case cases[] = {
        {"gml_Script_walk", -7, 0, "step"},
        {"gml_Script_walk", -12, 1, "count"},
        {"gml_Script_jump", -7, 0, "height"},
        {"gml_Script_jump", -12, 0, "height"},
        {"gml_Script_jump", -7, 1, "<unknown variable>"},
        {"gml_Script_none", -7, 0, "<unknown variable>"},
        {nullptr, -12, 0, "<unknown variable>"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Variable_NameOfId(c.code, c.scope, VARIABLE_USER_BASE + c.local), c.name)
            << (c.code ? c.code : "no code") << " " << c.scope << " " << c.local;
}

TEST_F(LoadTest, OlderFormatSlotsAreRenumbered)
{
    struct Case {
        uint32_t older, newer;
    };
    // The low five bits of the top byte are the number that changes. 0xD0 is 0xC0 with 16 in those
    // bits; 16 becomes 20 (0x14), and with 0xC0 kept the byte is 0xD4.
    const Case cases[] = {
        {0x03000000u, 0x07000000u},             // conv
        {0x13000000u, 0x15000300u},             // the third comparison becomes set, kind 3
        {0xD0000000u, 0xD4000000u},             // 16 with bits 29..31 kept
        {0x17000000u, 0x16000000u},             // 23: branch
        {0x1F000000u, 0x1F000000u},
    };
    for (const Case& c : cases) EXPECT_EQ(VM_RewriteOlderWord(c.older), c.newer) << std::hex << c.older;
    // In a loaded file every instruction is renumbered, operand words are not.
    BytecodeDef def;
    def.older = true;
    def.writeVariables = def.writeFunctions = false;
    // The second and third words are identical, but the second is the operand of the first
    // instruction and the third is a conv of its own. Only the third may turn into 0x07000000, so
    // the rewrite has to step by instruction and not by word.
    def.codes.push_back({"old", Assembler().raw(0x43020000u).raw(0x03000000u).raw(0x03000000u)});
    ASSERT_TRUE(Load(def, 14));
    const uint32_t* w = g_VM.program.entries[0].buffer->words;
    EXPECT_EQ(w[0], 0x47020000u);
    EXPECT_EQ(w[1], 0x03000000u);
    EXPECT_EQ(w[2], 0x07000000u);
}

TEST_F(LoadTest, PreparationCountsInstructionsAndMapsTheirWords)
{
    // Even without code the map has one element, the one for the end offset.
    VMBuffer empty;
    empty.Prepare();
    EXPECT_EQ(empty.InstructionCount(), 0);
    EXPECT_EQ(empty.map.size(), 1u);
    std::vector<uint32_t> words = Assembler().brk(0).raw(0xFF0F0000u).pushD(1).ret(D).words();
    VMBuffer b;
    b.words = words.data();
    b.length = static_cast<int32_t>(words.size() * 4);
    b.Prepare();
    // The pushD at 8 takes three words, its own and two for the double, so ret starts at 20 and
    // the code ends at 24.
    EXPECT_EQ(b.instructions, (std::vector<uint32_t>{0, 4, 8, 20}));
    // One element per word and one for the end. Operand words hold 0, the same as the first
    // instruction's index, so a 0 in the map does not by itself mark a start; IsInstructionStart
    // tells them apart.
    EXPECT_EQ(b.map, (std::vector<int32_t>{0, 1, 2, 0, 0, 3, 0}));
    EXPECT_FALSE(b.IsInstructionStart(12));
    // The end offset counts as a start, although no instruction lies there.
    EXPECT_TRUE(b.IsInstructionStart(24));
}

TEST_F(LoadTest, VerifierRefusesCodeThatStepsOutsideItselfOrNamesNothing)
{
    struct Case {
        const char* name;
        Assembler code;
        uint32_t entry;
        const char* reason;
    };
    Assembler outside, between, past, variable, function, string, entry, with;
    // Branch offsets count words from the branch itself: 0x10 words lead to byte 64, while the
    // code is 8 bytes long.
    outside.raw(0xB6000010u).pushI(1);
    // Two words on is byte 8, inside the pushD that starts at byte 4.
    between.raw(0xB6000002u).pushD(1);
    past.raw(0xC0000000u);
    variable.rawOperand(0xC0050000u, VarWord(50000));
    function.rawOperand(0xD9020000u, 99999);
    string.rawOperand(0xC0060000u, 3);
    // The pushD fills bytes 0 to 11, so the entry offset 4 given below points at its operand.
    entry.pushD(2).pushI(1);
    // The low 23 bits are signed: 0x7FFFF0 is -16 words, a target before the start of the code.
    with.raw(0xBA7FFFF0u);
    const Case cases[] = {
        {"branch outside", outside, 0, "branch target outside the code"},
        {"branch between", between, 0, "branch target between instructions"},
        {"operand past the end", past, 0, "operand past the end of the code"},
        {"variable id", variable, 0, "variable id out of range"},
        {"function id", function, 0, "function id out of range"},
        {"string index", string, 0, "string index out of range"},
        {"entry offset", entry, 4, "entry offset between instructions"},
        {"with target", with, 0, "branch target outside the code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCode code(c.code);
        // Leaves only the instruction word, without the operand it calls for. The length is in
        // bytes, and shrinking a vector does not move its storage.
        if (std::string(c.name) == "operand past the end") code.buffer.length = 4, code.words.resize(1);
        VMVerifyResult r = VM_VerifyBuffer(code.buffer, static_cast<int32_t>(c.entry));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.reason, c.reason);
    }
    Assembler good;
    // The raw branch at byte 4 goes two words on to byte 12, the popz, and the b at byte 8 goes
    // back to 0. Both targets are instruction starts.
    good.label("top").pushI(1).raw(0xB8000000u | 2).b("top").popz(I);
    TestCode ok(good);
    EXPECT_TRUE(VM_VerifyBuffer(ok.buffer, 0).ok);
}

TEST_F(LoadTest, BreakpointsTakeOneEntryPerPlaceAndArmAndDisarm)
{
    std::vector<uint32_t> words(300, 0x84020001u); // push.i 1, one word each
    VMBuffer b;
    b.words = words.data();
    b.length = static_cast<int32_t>(words.size() * 4);
    Debug_ClearBreakpoints();
    Debug_AddBreakpoint(&b, 8);
    Debug_AddBreakpoint(&b, 8);
    Debug_AddBreakpoint(&b, 6); // not an instruction start
    EXPECT_EQ(Debug_BreakpointCount(), 1);
    // Offset 8 is already in the table, so the entries that fit are those of words 0 to 254, which
    // makes 255; the later offsets are dropped without changing the count.
    for (int32_t i = 0; i < 300; ++i) Debug_AddBreakpoint(&b, 4 * i);
    EXPECT_EQ(Debug_BreakpointCount(), 255);
    // Arming writes the break word over the code itself, so the words must be writable and
    // disarming has to put the old ones back.
    Debug_ArmBreakpoints();
    EXPECT_EQ(words[2], VM_BREAK_WORD);
    EXPECT_EQ(words[254], VM_BREAK_WORD);
    EXPECT_EQ(words[255], 0x84020001u); // the 256th was ignored
    Debug_DisarmBreakpoints();
    EXPECT_EQ(words[2], 0x84020001u);
    Debug_RemoveBreakpoint(&b, 8);
    EXPECT_EQ(Debug_BreakpointCount(), 254);
    Debug_ClearBreakpoints();
    EXPECT_EQ(Debug_BreakpointCount(), 0);
}

TEST_F(LoadTest, AnArmedBreakpointRunsTheInstructionItReplaced)
{
    Assembler a;
    a.pushI(2).conv(I, V).ret(V);
    TestCode code(a);
    Debug_ClearBreakpoints();
    // Offset 4 is the conv. Without it ret would meet an int32 where it reads a value, so the
    // result "2" shows that the replaced instruction ran.
    Debug_AddBreakpoint(&code.buffer, 4);
    Debug_ArmBreakpoints();
    EXPECT_EQ(Run(code), "2");
    EXPECT_EQ(code.words[1], VM_BREAK_WORD); // armed again afterwards
    // Disarmed before the table is cleared, while the entries still tell which words to restore.
    Debug_DisarmBreakpoints();
    Debug_ClearBreakpoints();
}

} // namespace

namespace {

// A debug-information body: per code entry {source offset, count, entries}; the texts follow it.
std::vector<uint8_t> DebugBody(const std::vector<std::vector<std::pair<int32_t, int32_t>>>& tables, const std::string& source)
{
    std::vector<uint32_t> words;
    size_t size = 0;
    // A record takes 8 bytes for its source offset and count, and 8 more per line entry. Tables of
    // three entries and none give 32 + 8 = 40, so the text starts at byte 44 of the file. All
    // records point to that one text.
    for (const auto& t : tables) size += 8 + 8 * t.size();
    for (const auto& t : tables) {
        words.push_back(static_cast<uint32_t>(4 + size)); // the text, past the count word and the records
        words.push_back(static_cast<uint32_t>(t.size()));
        for (auto [offset, position] : t) {
            words.push_back(static_cast<uint32_t>(offset));
            words.push_back(static_cast<uint32_t>(position));
        }
    }
    std::vector<uint8_t> file(4 + words.size() * 4);
    uint32_t count = static_cast<uint32_t>(tables.size());
    memcpy(file.data(), &count, 4);
    memcpy(file.data() + 4, words.data(), words.size() * 4);
    file.insert(file.end(), source.begin(), source.end());
    file.push_back(0);
    return file;
}

TEST_F(LoadTest, DebugInformationGivesEachCodeItsLinesAndSource)
{
    // The program needs its code entries before the debug information is loaded, one for each
    // table in the body.
    g_VM.program.entries.resize(2);
    const std::string source = "a = 1;\nb = 2;\nc = 3;";
    std::vector<uint8_t> file = DebugBody({{{0, 0}, {8, 7}, {16, 14}}, {}}, source);
    // The body passed is the 40 bytes of records from byte 4; the text lies behind it, which is
    // why the whole file and its size are passed too.
    ASSERT_TRUE(VM_LoadDebugInfo(file.data(), file.size(), 4, file.size() - 4 - source.size() - 1));
    const VMCodeEntry& e = g_VM.program.entries[0];
    EXPECT_EQ(e.source, source);
    const VMLineEntry* line = DebugInfo_FindLineEntry(&e.lines, 12);
    EXPECT_EQ(DebugInfo_GetSourceLine(line, e.source.c_str(), nullptr), 2);
    // The line text ends at a carriage return only: with line feeds alone it runs on.
    EXPECT_EQ(DebugInfo_GetLineText(line, e.source.c_str()), "b = 2;\nc = 3;");
    // Offsets that fall, and a count past the body, are refused and keep nothing.
    for (const auto& tables : {std::vector<std::vector<std::pair<int32_t, int32_t>>>{{{8, 0}, {4, 1}}},
                               std::vector<std::vector<std::pair<int32_t, int32_t>>>{{{0, 0}}}}) {
        g_VM.program.entries.assign(2, VMCodeEntry{});
        std::vector<uint8_t> bad = DebugBody(tables, source);
        size_t body = bad.size() - 4 - source.size() - 1;
        // A record with one entry needs 16 bytes, and the body now ends after 12, halfway through
        // the entry.
        if (tables[0].size() == 1) body -= 4; // the record's entry is cut off
        EXPECT_FALSE(VM_LoadDebugInfo(bad.data(), bad.size(), 4, body));
        EXPECT_TRUE(g_VM.program.entries[0].lines.empty());
    }
}

} // namespace
