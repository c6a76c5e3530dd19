// The debugger's commands over ProcessDebugPacket (no socket): replies, batches, absent forms, watches,
// instance snapshots and the game structure, from a small fixture game.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "runner/core/CodeObject.h"
#include "runner/core/RuntimeError.h"
#include "runner/vm/Breakpoints.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/Interpreter.h"
#include "runner/vm/VMCode.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/GameState.h"
#include "runner/instance/Script.h"
#include "runner/instance/VariableNames.h"
#include "runner/ds/DSState.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/instance/Instance.h"
#include "runner/services/debugger/DebugLink.h"
#include "runner/instance/Variables.h"
#include "runner/services/debugger/DebugSnapshots.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/services/debugger/DebugStructure.h"
#include "runner/services/debugger/DebugValues.h"
#include "runner/vm/VMState.h"
#include "tools/datafile/BytecodeAssembler.h"
#include "tests/instance/InstanceTestSupport.h"
#include "tests/services/DebugTestSupport.h"

namespace {

// Builds debugger requests as bytes, runs them through ProcessDebugPacket in-process and reads the
// reply back field by field, so the wire layout itself is what gets checked. A test fills a
// ByteWriter, hands it to Send, passes the returned reader to Header when a reply is expected,
// then reads the body in order; a skipped or extra field shifts all that follow. Other tests call
// the section writers directly or drive the interpreter and the debugger's hooks. The code under
// test works on process-wide state (names, textures, hooks, breakpoints, the VM program), so tests
// that change it put it back themselves.
class DebugProtocol : public InstanceWorld {
protected:
    // Array handles and data structures are process-wide, so they go before the world's own
    // teardown and the next test starts without them.
    void TearDown() override
    {
        Debug_DropHandles();
        DS_Reset();
        InstanceWorld::TearDown();
    }
    // The returned reader points into reply_.bytes and owns nothing, so it is good until the next
    // Send clears that buffer. Tests that send in a loop therefore finish with one reader before
    // they make the next.
    ReplyReader Send(ByteWriter request)
    {
        reply_.Clear();
        packet_ = Finished(std::move(request));
        ProcessDebugPacket(nullptr, reply_, packet_.data(), int(packet_.size()));
        return ReplyReader(reply_.bytes);
    }
    // Reads the reply header and checks its length word.
    void Header(ReplyReader& r, uint32_t command)
    {
        // Three words: magic, the length of the whole reply including these 12 bytes, and the
        // command. The reader is left at byte 12, where the body begins.
        EXPECT_EQ(r.U32(), kDebugPacketMagic);
        EXPECT_EQ(r.U32(), uint32_t(reply_.Size()));
        EXPECT_EQ(r.U32(), command);
    }
    ByteWriter reply_;
    std::vector<uint8_t> packet_;
};

TEST_F(DebugProtocol, UnknownCommandPrintsAndSendsNothing)
{
    ConsoleCapture console;
    Send(DebugRequest(5));
    // Not even a header goes out, so a client gets no bytes at all for a command the switch does
    // not know.
    EXPECT_EQ(reply_.Size(), 0u);
    EXPECT_NE(console.text.find("ProcessDebugPacket called with unknown command 5\n"), std::string::npos);
}

TEST_F(DebugProtocol, BatchAnswersEachCommandAfterItsNumber)
{
    CInstance* instance = Create(AddObject(0)->index, 10, 20);
    int32_t buffer = Buffer_Create(1500, BUFFER_FIXED, 1);
    // Byte 1024 is the first byte of page 1, the page asked for below, so finding 0xAB there shows
    // that the page starts at the right place.
    Buffer_Get(buffer)->GetData()[1024] = 0xAB;
    // A batch is a count, then per command its number and its usual body. Instances take a count
    // and ids; buffers take a count and pairs of id and page.
    ByteWriter w = DebugRequest(DEBUG_CMD_BATCH);
    w.S32(2);
    w.S32(DEBUG_CMD_INSTANCES);
    w.U32(2);
    w.S32(instance->id);
    w.S32(999999);
    w.S32(DEBUG_CMD_BUFFERS);
    w.S32(2);
    w.S32(buffer);
    w.U32(1);
    w.S32(buffer + 5);
    w.U32(0);
    ReplyReader r = Send(std::move(w));
    // One header covers the batch. The commands inside it are told apart by their number alone, so
    // a body of the wrong length would make the next number unreadable.
    Header(r, DEBUG_CMD_BATCH);
    EXPECT_EQ(r.U32(), 2u);
    EXPECT_EQ(r.U32(), uint32_t(DEBUG_CMD_INSTANCES));
    EXPECT_EQ(r.U32(), 2u);
    EXPECT_EQ(r.U32(), uint32_t(instance->id));
    // Presence word: 1 means the instance's fields follow, 0 (as for 999999 below) means nothing
    // more is written for that id.
    EXPECT_EQ(r.U32(), 1u);
    // The instance without a sprite or body: every field, zeros in the sprite and body groups.
    EXPECT_EQ(r.U32(), uint32_t(instance->id));
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.F32(), 10.0f);
    EXPECT_EQ(r.F32(), 20.0f);
    for (int i = 0; i < 9; ++i) r.U32();               // motion
    EXPECT_EQ(r.U32(), 0xFFFFFFFFu);                   // sprite_index -1
    for (int i = 0; i < 8; ++i) r.U32();               // image fields
    for (int i = 0; i < 12; ++i) EXPECT_EQ(r.U32(), 0xFFFFFFFFu); // alarms unset
    for (int i = 0; i < 7 + 7 + 4; ++i) r.U32();       // path, start and flags, box
    for (int i = 0; i < 4 + 18; ++i) EXPECT_EQ(r.U32(), 0u) << i;
    EXPECT_EQ(r.U32(), 0xFFFFFFFFu);                   // timeline_index -1
    for (int i = 0; i < 4; ++i) r.U32();
    EXPECT_EQ(r.U32(), 0u);                            // no variables set
    EXPECT_EQ(r.U32(), 999999u);
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U32(), uint32_t(DEBUG_CMD_BUFFERS));
    EXPECT_EQ(r.U32(), 2u);
    EXPECT_EQ(r.U32(), uint32_t(buffer));
    EXPECT_EQ(r.U32(), 1500u);
    r.U32();
    r.U32();
    r.U32();
    // Page 1 of 1500 bytes: offset 1 * 1024 = 1024, and 1500 - 1024 = 476 bytes remain, so the
    // last page is short and not padded.
    EXPECT_EQ(r.U32(), 1024u);
    EXPECT_EQ(r.U32(), 476u);
    EXPECT_EQ(r.data[r.position], 0xAB);
    // The page is raw bytes without a reader method, so the position is moved by hand; the next
    // record follows directly, with no alignment.
    r.position += 476;
    EXPECT_EQ(r.U32(), uint32_t(buffer + 5));
    // An absent buffer has all ones in the place of its size, unlike an absent instance, which has
    // a presence word of 0.
    EXPECT_EQ(r.U32(), 0xFFFFFFFFu);
    EXPECT_EQ(r.Left(), 0u);
}

TEST_F(DebugProtocol, CountBeyondThePacketReadsOnlyWhatIsThere)
{
    ByteWriter w = DebugRequest(DEBUG_CMD_INSTANCES);
    // The count claims a million ids but two follow. The reply must carry the number answered, 2,
    // since the client walks the reply by that count.
    w.U32(1000000);
    w.S32(1);
    w.S32(2);
    ReplyReader r = Send(std::move(w));
    Header(r, DEBUG_CMD_INSTANCES);
    EXPECT_EQ(r.U32(), 2u);
    for (int i = 0; i < 2; ++i) {
        r.U32();
        // No instance has id 1 or 2, so both records are the id and a presence word of 0.
        EXPECT_EQ(r.U32(), 0u);
    }
    EXPECT_EQ(r.Left(), 0u);
}

TEST_F(DebugProtocol, ArrayRowsFromMinusOne)
{
    ScriptValue a = Value_MakeUndefined();
    ScriptValue one = Value_MakeReal(1);
    // Eleven rows with one value in column 0: the flat index is row * ARRAY_ROW_STRIDE, so the
    // array has one row more than a reply carries.
    for (int row = 0; row < 11; ++row) Value_SetIndexed(&a, &one, row * ARRAY_ROW_STRIDE);
    ByteWriter value;
    Debug_WriteValue(&a, value);
    // Writing the value is what creates the handle: a kind word, then the 64-bit handle that the
    // array command takes back.
    ReplyReader v(value.bytes);
    v.U32();
    uint64_t handle = v.U64();
    // A reply holds at most 10 rows. From row 0 that is 10 of the 11; from row 9 rows 9 and 10 are
    // left, so 2. A start of -1 asks for no rows, and 20 lies past the end; both still report the
    // total of 11.
    struct Case {
        int32_t first;
        uint32_t rows;
    } cases[] = {{-1, 0}, {0, 10}, {9, 2}, {20, 0}};
    for (const Case& c : cases) {
        ByteWriter w = DebugRequest(DEBUG_CMD_ARRAYS);
        w.U32(1);
        w.U64(handle);
        w.S32(c.first);
        ReplyReader r = Send(std::move(w));
        Header(r, DEBUG_CMD_ARRAYS);
        EXPECT_EQ(r.U32(), 1u);
        EXPECT_EQ(r.U64(), handle);
        EXPECT_EQ(r.U32(), 11u);
        r.U32();
        EXPECT_EQ(r.U32(), c.rows) << c.first;
    }
    Value_Free(&a);
}

TEST_F(DebugProtocol, WatchAnswersUnableToEvaluate)
{
    ByteWriter w = DebugRequest(DEBUG_CMD_WATCHES);
    w.U32(1);
    w.U32(42);
    w.U32(1);
    w.Raw("x", 1);
    // The code length is in bytes, so 8 covers the two zero words that follow.
    w.U32(8); // code
    w.U32(0);
    w.U32(0);
    w.U32(1); // one variable name, patched at offset 0 (word at 4)
    w.U32(1);
    w.Raw("x", 1);
    w.U32(1);
    w.U32(0);
    w.U32(0); // functions
    w.U32(0); // strings
    w.U32(0); // end offsets
    ReplyReader r = Send(std::move(w));
    Header(r, DEBUG_CMD_WATCHES);
    EXPECT_EQ(r.U32(), 1u);
    EXPECT_EQ(r.U32(), 42u);
    // A failed watch is answered in the same shape as a good one: its id, then a string value
    // holding the message. The client needs no separate error path.
    EXPECT_EQ(r.U32(), uint32_t(VALUE_STRING));
    EXPECT_EQ(r.String(), "Unable to evaluate");
    // Suppression must be off again after a failed evaluation; left on, it would carry over into
    // whatever runs next.
    EXPECT_FALSE(g_Core.runtimeErrors.suppressed);
}

// A watch request of one watch: its code, one variable name patched at `variableAt`, and the offsets whose
// word before becomes the push of the watch's string 0.
ByteWriter WatchRequest(uint32_t id, const std::vector<uint32_t>& code, const char* variable, uint32_t variableAt,
                        const std::vector<uint32_t>& stringAt)
{
    ByteWriter w = DebugRequest(DEBUG_CMD_WATCHES);
    w.U32(1);
    w.U32(id);
    w.U32(1);
    w.Raw("w", 1);
    // Length in bytes, not words: three instruction words are sent as 12.
    w.U32(uint32_t(code.size() * 4));
    for (uint32_t word : code) w.U32(word);
    // Without a variable the name count is 0 and no name record follows, so the reader goes
    // straight on to the functions.
    w.U32(variable ? 1 : 0);
    if (variable) {
        w.U32(uint32_t(strlen(variable)));
        w.Raw(variable, strlen(variable));
        w.U32(1);
        w.U32(variableAt);
    }
    w.U32(0); // functions
    w.U32(1); // strings
    // Strings in a request are counted without a terminator, so "hi" is 2. Strings in a reply
    // count their terminating zero, which ReplyReader::String takes off.
    w.U32(2);
    w.Raw("hi", 2);
    w.U32(uint32_t(stringAt.size()));
    for (uint32_t at : stringAt) w.U32(at);
    return w;
}

TEST_F(DebugProtocol, WatchesLinkAndRunInTheInterpreter)
{
    // The name tables are emptied first, so that "watched" is the one user name added here and
    // "nothing_of_that_name" cannot resolve.
    Variable_ResetNames();
    Variable_AddUserName("watched");
    int32_t id = Variable_IdFromName("watched");
    CInstance* self = Create(AddObject(0)->index);
    ASSERT_GE(id, 0);
    using namespace datafile;
    // Three one-word instructions, 12 bytes in all; the string offset cases below are measured
    // against that length.
    std::vector<uint32_t> seven = Assembler().pushI(7).conv(I, V).ret(V).words();
    // The link writes the push of the watch's string over word 0 (its operand, string 0, is word 1).
    std::vector<uint32_t> text = Assembler().raw(0).raw(0).ret(S).words();
    // push.v of a global; the link patches the id into its operand.
    std::vector<uint32_t> global = Assembler().pushV(-5, "watched", -5, 0).ret(V).words();
    // push.f: a variable id written over its word, top bits kept, leaves it a push.f.
    std::vector<uint32_t> pushF = Assembler().pushF(2.0f).conv(F, V).ret(V).words();
    // A global's variable id is 100000 plus its slot, so the slot is found by taking that base
    // off.
    Value_SetReal(Variable_GlobalObject()->GetVariableSlot(id - 100000), 12);
    // A string offset names the operand, and the word before it is overwritten. Offset 4 patches
    // word 0 and is valid; offset 0 would write before the code; offset 12 is the first byte past
    // the 12-byte code. For the name patch at 0xFFFFFFFC, adding 4 in 32 bits would wrap to 0,
    // patch the push.f harmlessly and answer 2, so the expected message shows that the sum did not
    // wrap.
    struct Case {
        const char* name;
        std::vector<uint32_t> code;
        const char* variable;
        uint32_t variableAt;
        std::vector<uint32_t> stringAt;
        uint32_t kind;
        std::string value;
    } cases[] = {
        {"number", seven, nullptr, 0, {}, VALUE_REAL, "7"},
        {"the watch's string", text, nullptr, 0, {4}, VALUE_STRING, "hi"},
        {"a global by name", global, "watched", 0, {}, VALUE_REAL, "12"},
        {"an unknown name", global, "nothing_of_that_name", 0, {}, VALUE_STRING, "Unable to evaluate"},
        {"a string word before the code", seven, nullptr, 0, {0}, VALUE_STRING, "Unable to evaluate"},
        {"a string word past the code", seven, nullptr, 0, {12}, VALUE_STRING, "Unable to evaluate"},
        {"the push.f", pushF, nullptr, 0, {}, VALUE_REAL, "2"},
        // The word after this offset lies 4 GiB on, not at the start of the code.
        {"a name patch offset at the top of the range", pushF, "watched", 0xFFFFFFFCu, {}, VALUE_STRING,
         "Unable to evaluate"},
    };
    for (const Case& c : cases) {
        ReplyReader r = Send(WatchRequest(9, c.code, c.variable, c.variableAt, c.stringAt));
        Header(r, DEBUG_CMD_WATCHES);
        EXPECT_EQ(r.U32(), 1u);
        EXPECT_EQ(r.U32(), 9u);
        // Fatal on a mismatch, because the kind decides whether a string or a double is read next.
        ASSERT_EQ(r.U32(), c.kind) << c.name;
        if (c.kind == VALUE_STRING) EXPECT_EQ(r.String(), c.value) << c.name;
        else EXPECT_EQ(std::to_string(int(r.F64())), c.value) << c.name;
        EXPECT_FALSE(g_Core.runtimeErrors.suppressed);
    }
    (void)self;
    Variable_ResetNames();
}

TEST_F(DebugProtocol, BreakpointCommandEditsTheTableAtInstructionsOfLoadedCode)
{
    // push of an int32 (8 bytes), push.i, ret: instructions at 0, 8 and 12.
    std::vector<uint32_t> words = datafile::Assembler().pushInt(5).pushI(1).ret(datafile::I).words();
    ASSERT_EQ(words.size(), 4u);
    // Kept before arming, because arming overwrites the instruction word in place.
    const uint32_t third = words[3];
    // Declared before the code object that points at it, so it is destroyed after that object.
    VMBuffer buffer;
    buffer.words = words.data();
    buffer.length = 16;
    std::unique_ptr<CCode> code(new CCode(3, 0));
    code->codeBuffer = &buffer;
    Debug_ClearBreakpoints();
    // A breakpoint address is the code's handle plus a byte offset, so handle + 8 is the push.i in
    // words[2].
    uint64_t handle = Debug_CodeHandle(3);
    // The command has no reply, which is checked on each send; results are read from the
    // breakpoint table and the code words.
    auto send = [&](std::vector<std::pair<uint64_t, uint32_t>> entries) {
        ByteWriter w = DebugRequest(DEBUG_CMD_BREAKPOINTS);
        w.U32(uint32_t(entries.size()));
        for (auto& e : entries) {
            w.U64(e.first);
            w.U32(e.second);
        }
        Send(std::move(w));
        EXPECT_EQ(reply_.Size(), 0u);
    };
    // Between instructions, past the end, another code index and a bare number are ignored.
    send({{handle + 8, 1}, {handle + 4, 1}, {handle + 16, 1}, {Debug_CodeHandle(4) + 8, 1}, {8, 1}});
    // Of the five entries one sticks. Offset 4 is the operand of the 8-byte push, 16 is the end of
    // the code, index 4 has no code object here, and 8 without a handle names no code.
    EXPECT_EQ(Debug_BreakpointCount(), 1);
    Debug_ArmBreakpoints();
    EXPECT_EQ(words[2], VM_BREAK_WORD);
    // Sent while the table is armed: the removed breakpoint must get its instruction word back at
    // once, and the new one must be armed without another call to Debug_ArmBreakpoints.
    send({{handle + 8, 0}, {handle + 12, 1}});
    EXPECT_EQ(Debug_BreakpointCount(), 1);
    EXPECT_EQ(words[2], datafile::Assembler().pushI(1).words()[0]);
    EXPECT_EQ(words[3], VM_BREAK_WORD);
    // Puts the last instruction word back before the table is cleared, as the final check on
    // words[3] shows.
    Debug_DisarmBreakpoints();
    Debug_ClearBreakpoints();
    EXPECT_EQ(words[3], third);
}

// Global because T_Snapshot is registered as a plain function and has no other way to hand its
// bytes to the test.
ByteWriter g_snapshot;
int32_t g_snapshotFlags = 0;
// Called from bytecode, so the interpreter is in the middle of a run when the update is written.
// This gives the test a paused state without a breakpoint or a socket.
void T_Snapshot(ScriptValue&, CInstance*, CInstance*, int, ScriptValue*)
{
    g_snapshot.Clear();
    Debug_WritePausedUpdate(g_snapshot, g_snapshotFlags);
}

// Code of a listed code object, its words resolved as the loaders would (locals and globals 100,000 +
// slot, functions by name).
struct ListedCode {
    std::vector<uint32_t> words;
    VMBuffer buffer;
    std::unique_ptr<CCode> code;
    ListedCode(const datafile::Assembler& a, int32_t index, const char* name) : code(new CCode(index, 0))
    {
        words = a.words();
        for (const datafile::AsmVariableUse& use : a.variables) {
            // The use offset is in bytes and names the instruction; the operand is the next word.
            // Its top four bits are kept and the low 28 take the id, so slot 1 becomes 100001
            // under the old top bits.
            uint32_t& w = words[use.offset / 4 + 1];
            w = (w & 0xF0000000u) | uint32_t(100000 + use.slot);
        }
        for (const datafile::AsmNamedUse& use : a.functions) {
            int32_t number = -1;
            Code_Function_Find(use.name.c_str(), &number);
            words[use.offset / 4 + 1] = uint32_t(number);
        }
        // Taken after the last change to the vector, since growing it would move the words.
        buffer.words = words.data();
        buffer.length = int32_t(words.size() * 4);
        code->codeBuffer = &buffer;
        code->name = name;
    }
};

TEST_F(DebugProtocol, PausedUpdateCarriesTheRunsPlaceLocalsAndCallStack)
{
    using namespace datafile;
    g_Process.returnToCallerGame = true;
    g_VM.program.localCount = 4;
    // Registered before scrCode is built, because ListedCode looks function names up in its
    // constructor.
    Code_Function_Add("t_snapshot", T_Snapshot, 0, 0);
    CInstance* self = Create(AddObject(0)->index);
    Assembler scr;
    // Stores 9 in local k (slot 1), then calls the snapshot function. The label marks the call
    // itself, the place where the run is reported to be.
    scr.pushI(9).conv(I, V).pop(-7, V, "k", -7, 1).label("call").call("t_snapshot", 0).popz(V);
    auto* script = new CScript("scr");
    Script_Insert(0, script);
    ListedCode scrCode(scr, 3, "scr");
    script->code = scrCode.code.release(); // the script table frees it
    Assembler main;
    // Stores 4 in local n (slot 0) and calls scr with the argument 6. The label is on the
    // instruction after the call, the place to which scr returns.
    main.pushI(4).conv(I, V).pop(-7, V, "n", -7, 0).pushI(6).conv(I, V).call("scr", 1).label("back").popz(V);
    ListedCode mainCode(main, 2, "main");
    g_snapshotFlags = DEBUG_BIT_LOCALS | DEBUG_BIT_CALL_STACK;
    ScriptValue result = Value_MakeUndefined();
    VM_ExecCode(mainCode.code.get(), self, self, &result);

    ReplyReader r(g_snapshot.bytes);
    EXPECT_EQ(r.U64(), Debug_CodeHandle(3));
    // The running code reports the offset of the call it is in, while the caller's record further
    // down holds the return offset, one instruction after its call.
    EXPECT_EQ(r.U32(), uint32_t(scr.offsetOf("call")));
    EXPECT_EQ(r.U32(), uint32_t(self->id));
    EXPECT_EQ(r.U32(), uint32_t(self->id));
    EXPECT_EQ(r.U32(), 1u); // the script's locals: k
    // Locals go out as 200000 plus slot, so k is 200001, although the bytecode addresses it as
    // 100001.
    EXPECT_EQ(r.S32(), 200001);
    EXPECT_EQ(r.U32(), uint32_t(VALUE_REAL));
    EXPECT_EQ(r.F64(), 9);
    EXPECT_EQ(r.U32(), 0u); // no self section asked for
    EXPECT_EQ(r.U32(), 1u); // the script's one argument
    EXPECT_EQ(r.U32(), uint32_t(VALUE_REAL));
    EXPECT_EQ(r.F64(), 6);
    // The innermost run is described above and is not repeated here, so two nested runs give one
    // record.
    EXPECT_EQ(r.U32(), 1u); // one call record: back into main
    EXPECT_EQ(r.U64(), Debug_CodeHandle(2));
    EXPECT_EQ(r.U32(), uint32_t(main.offsetOf("back")));
    EXPECT_EQ(r.U32(), uint32_t(self->id));
    EXPECT_EQ(r.U32(), uint32_t(self->id));
    EXPECT_EQ(r.U32(), 0u);  // main's own arguments
    EXPECT_EQ(r.U32(), 1u);  // main's locals: n
    EXPECT_EQ(r.S32(), 200000);
    EXPECT_EQ(r.U32(), uint32_t(VALUE_REAL));
    EXPECT_EQ(r.F64(), 4);
    EXPECT_EQ(r.U32(), 0u);  // globals off
    EXPECT_EQ(r.String(), ""); // console text

    // Between frames no run is current: the all-ones position alone before the globals.
    g_snapshot.Clear();
    Debug_WritePausedUpdate(g_snapshot, g_snapshotFlags);
    ReplyReader idle(g_snapshot.bytes);
    EXPECT_EQ(idle.U64(), ~uint64_t(0));
    EXPECT_EQ(idle.U32(), 0u);

    Value_Release(&result);
    // The table frees scr's code object while scrCode, which owns its words and buffer, is still
    // in scope.
    Script_FreeTable();
    Code_Function_Free();
    VM_ResetProgram();
    g_Process.returnToCallerGame = false;
}

TEST_F(DebugProtocol, GameStructureNamesTheVariablesAndStringsOfTheLoadedCode)
{
    Variable_InitNameTables(2, 3);
    Variable_AddName("score", VARIABLE_SCOPE_GLOBAL, 1);
    Variable_AddName("hp", VARIABLE_SCOPE_INSTANCE, 2);
    // The position in a group is the local's slot: "i" is 0 and goes out as 200000, "j" is 1 and
    // goes out as 200001.
    Variable_SetLocalNames({{"gml_Script_scr", {"i", "j"}}});
    g_VM.program.strings = {"hello"};
    Send(DebugRequest(DEBUG_CMD_STRUCTURE));
    // From the FUNC tag: skip the built-in function and variable names.
    size_t at = 0;
    // Searches byte by byte from the end of the 12-byte header. The sections before the tag hold
    // strings of any length, so the tag need not lie on a word boundary.
    for (at = 12; at + 4 <= reply_.Size(); ++at)
        if (reply_.bytes[at] == 0x43 && reply_.bytes[at + 1] == 0x4E && reply_.bytes[at + 2] == 0x55 &&
            reply_.bytes[at + 3] == 0x46)
            break;
    ReplyReader r(reply_.bytes);
    r.position = at + 4;
    // The lists of built-in names vary in length, so they are read through by their own counts and
    // not by a fixed distance.
    for (uint32_t n = r.U32(); n > 0; --n) r.String();
    for (uint32_t n = r.U32(); n > 0; --n) r.String();
    EXPECT_EQ(r.U32(), 1u); // instance variables: by variable id
    // Instance variables carry the base of 100000, so slot 2 is 100002, while the global below
    // goes out as its bare slot 1.
    EXPECT_EQ(r.S32(), 100002);
    EXPECT_EQ(r.String(), "hp");
    EXPECT_EQ(r.U32(), 1u); // globals: by slot, as the snapshots number them
    EXPECT_EQ(r.S32(), 1);
    EXPECT_EQ(r.String(), "score");
    EXPECT_EQ(r.U32(), 1u); // one local group
    EXPECT_EQ(r.String(), "gml_Script_scr");
    EXPECT_EQ(r.U32(), 2u);
    EXPECT_EQ(r.S32(), 200000);
    EXPECT_EQ(r.String(), "i");
    EXPECT_EQ(r.S32(), 200001);
    EXPECT_EQ(r.String(), "j");
    r.U64();
    EXPECT_EQ(r.U32(), 1u);
    EXPECT_EQ(r.String(), "hello");
    EXPECT_EQ(r.U32(), 0x43434F44u); // CCOD follows
    Variable_ResetNames();
    VM_ResetProgram();
}

TEST_F(DebugProtocol, MouseButtonPicksTheFirstLiveInstanceUnderIt)
{
    Debug_CloseLink();
    // A 10 by 10 sprite on an instance at 100, 100: the point 105, 105 is inside it and 0, 0 is
    // well outside.
    TestSprites()[0] = MakeSprite(10, 10, 0, 0);
    CInstance* hit = Create(AddObject(0, -1, 0, 0)->index, 100, 100);
    // The rows depend on their order, since a pick is made when the button goes from up to down.
    // The second row is off the instance but still held, so the pick stays; the third releases
    // without clearing it; the fourth is a new press and finds nothing, giving -1.
    struct Press {
        bool down;
        int x, y;
        int32_t picked;
    } presses[] = {
        {true, 105, 105, hit->id}, // pressed over it
        {true, 0, 0, hit->id},     // still held: no new pick
        {false, 0, 0, hit->id},
        {true, 0, 0, -1},          // pressed over nothing
    };
    // The button as the window reports it now, the position as this frame's mouse (no room: the window's).
    static Press now{};
    g_DebugUpCalls.leftButtonHeld = [] { return now.down; };
    g_GraphicsHooks.frameMouse = [](int, int* x, int* y, bool*) {
        *x = now.x, *y = now.y;
        return true;
    };
    for (const Press& p : presses) {
        now = p;
        Debug_PickInstance();
        EXPECT_EQ(Debug_PickedInstance(), p.picked) << p.x << "," << p.down;
    }
    // Both hooks are process-wide and would otherwise go on answering in later tests.
    g_DebugUpCalls.leftButtonHeld = nullptr;
    g_GraphicsHooks.frameMouse = nullptr;
    Debug_CloseLink();
}

TEST_F(DebugProtocol, ImagesOfTexturesAndAbsentOnes)
{
    uint32_t pixels[4] = {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u};
    DeviceTexture record;
    // The packed size holds width - 1 in the low bits and height - 1 from bit 13, so 1 in both
    // fields means 2 by 2.
    record.packedSize = 1u | 1u << 13; // 2 x 2
    record.pixels = reinterpret_cast<uint8_t*>(pixels);
    int id = Texture_AddDeviceTexture(&record, 2, 2);
    ASSERT_GE(id, 0);
    ByteWriter w = DebugRequest(DEBUG_CMD_IMAGES);
    w.S32(3);
    w.S32(id);
    w.U32(1);
    w.S32(id + 50);
    w.U32(1);
    w.S32(12345); // no such surface
    w.U32(0);
    ReplyReader r = Send(std::move(w));
    // The reply holds its own copy of the pixels, so the textures can go before it is read; they
    // must go before record and pixels leave scope.
    Texture_FreeAll();
    Header(r, DEBUG_CMD_IMAGES);
    EXPECT_EQ(r.U32(), 3u);
    EXPECT_EQ(r.S32(), id);
    EXPECT_EQ(r.S32(), -1);
    EXPECT_EQ(r.U32(), 2u);
    EXPECT_EQ(r.U32(), 2u);
    // Byte count of the pixels: 2 * 2 * 4 = 16.
    EXPECT_EQ(r.U32(), 16u);
    for (uint32_t p : pixels) EXPECT_EQ(r.U32(), p);
    // An absent image is a lone -1 where the id would stand. The id asked for is not echoed, so
    // the client matches answers by their order.
    EXPECT_EQ(r.S32(), -1);
    EXPECT_EQ(r.S32(), -1);
    EXPECT_EQ(r.Left(), 0u);
}

TEST_F(DebugProtocol, TextureInfoCountsTexturesThenListsTheSurfaces)
{
    auto info = [](bool enabled) {
        ByteWriter w;
        Debug_WriteTextureInfo(w, enabled);
        return w.bytes;
    };
    // A section that is switched off is still one zero word, which keeps the sections after it in
    // place.
    EXPECT_EQ(info(false), (std::vector<uint8_t>{0, 0, 0, 0}));
    Texture_FreeAll();
    EXPECT_EQ(info(true), (std::vector<uint8_t>{0, 0, 0, 0})); // no texture: the count alone
    uint32_t pixel = 0xFF000001u;
    // Both records share one pixel. Two textures are enough to tell a real count from a mere
    // presence flag.
    DeviceTexture records[2];
    for (DeviceTexture& record : records) {
        record.pixels = reinterpret_cast<uint8_t*>(&pixel);
        ASSERT_GE(Texture_AddDeviceTexture(&record, 1, 1), 0);
    }
    std::vector<uint8_t> bytes = info(true);
    Texture_FreeAll();
    ReplyReader r(bytes);
    EXPECT_EQ(r.S32(), 2);
    EXPECT_EQ(r.S32(), g_AppSurface.id);
    EXPECT_EQ(r.U32(), 0u); // no surface made
    EXPECT_EQ(r.Left(), 0u);
}

TEST_F(DebugProtocol, RenderStateSectionEndsWithTheDrawColourAlphaAndThe3DSwitch)
{
    ByteWriter off;
    Debug_WriteRenderStates(off, false);
    EXPECT_EQ(off.bytes, (std::vector<uint8_t>{0, 0, 0, 0}));
    // Copies of the global state, put back right after the write and before the first assertion,
    // since a failing ASSERT leaves the test at once.
    const DrawState draw = g_Graphics.draw;
    const GraphicsStateFlags flags = g_Graphics.stateFlags;
    g_Graphics.draw.colour = 0x80FF0000u;
    g_Graphics.draw.alpha = 128;
    g_Graphics.stateFlags.mode3D = true;
    ByteWriter w;
    Debug_WriteRenderStates(w, true);
    g_Graphics.draw = draw;
    g_Graphics.stateFlags = flags;
    ReplyReader r(w.bytes);
    ASSERT_EQ(r.U32(), 38u);
    ASSERT_EQ(r.Left(), 38u * 4);
    // Of the 38 words the last three are checked: skipping 35 leaves the draw colour, the alpha
    // and the 3D switch.
    r.position += 35 * 4;
    EXPECT_EQ(r.U32(), 0x80FF0000u);
    EXPECT_EQ(r.U32(), 128u);
    EXPECT_EQ(r.U32(), 1u);
}

TEST_F(DebugProtocol, GlobalsAndPausedUpdate)
{
    ByteWriter w;
    Debug_WriteGlobals(w, true);
    // The section is on but no global is set, so the count is 0, the same bytes as a section that
    // is off.
    EXPECT_EQ(w.bytes, (std::vector<uint8_t>{0, 0, 0, 0}));
    Value_SetReal(Variable_GlobalObject()->GetVariableSlot(1), 5);
    w.Clear();
    Debug_WriteGlobals(w, true);
    ReplyReader r(w.bytes);
    EXPECT_EQ(r.U32(), 1u);
    // Slot 1 is the one global set, and it is listed by its slot; slots without a value are left
    // out.
    EXPECT_EQ(r.S32(), 1);
    EXPECT_EQ(r.U32(), uint32_t(VALUE_REAL));
    EXPECT_EQ(r.F64(), 5);

    w.Clear();
    Debug_WritePausedUpdate(w, 0);
    ReplyReader p(w.bytes);
    EXPECT_EQ(p.U64(), ~uint64_t(0));
}

TEST_F(DebugProtocol, GameStructureSectionsInOrder)
{
    AddObject(0);
    static bool roomsAsked;
    // Reset here because a static keeps its value when the test is repeated in the same process.
    roomsAsked = false;
    g_DebugUpCalls.writeRoomCode = [](ByteWriter& out) {
        roomsAsked = true;
        out.U32(1);
        Debug_WriteString(out, "rm");
        out.U32(kDebugAbsent);
        out.U32(0);
    };
    ReplyReader r = Send(DebugRequest(DEBUG_CMD_STRUCTURE));
    // Removed before the checks, so that a failure cannot leave the hook in place for another
    // test.
    g_DebugUpCalls.writeRoomCode = nullptr;
    Header(r, DEBUG_CMD_STRUCTURE);
    EXPECT_TRUE(roomsAsked);
    std::vector<uint32_t> tags;
    // Walk the reply for the section tags in order.
    for (size_t at = 12; at + 4 <= reply_.Size(); ++at) {
        uint32_t word = uint32_t(reply_.bytes[at]) | uint32_t(reply_.bytes[at + 1]) << 8 |
                        uint32_t(reply_.bytes[at + 2]) << 16 | uint32_t(reply_.bytes[at + 3]) << 24;
        // A tag is added unless it equals the one before it, so a missing or swapped section
        // changes the list compared below.
        for (uint32_t tag : {0x5645525Fu, 0x434F4445u, 0x4F424A5Fu, 0x53435254u, 0x46554E43u, 0x43434F44u, 0x544D4C4Eu})
            if (word == tag && (tags.empty() || tags.back() != tag)) tags.push_back(tag);
    }
    EXPECT_EQ(tags, (std::vector<uint32_t>{0x5645525F, 0x434F4445, 0x4F424A5F, 0x53435254, 0x46554E43, 0x43434F44,
                                           0x544D4C4E}));
    // The reader still stands just after the header, so this also shows that the first section
    // starts there with nothing in between.
    EXPECT_EQ(r.U32(), 0x5645525Fu);
    EXPECT_EQ(r.U32(), 4u);
}

} // namespace
