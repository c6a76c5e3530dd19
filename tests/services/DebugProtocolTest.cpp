// The debugger's commands over ProcessDebugPacket (no socket): replies, batches, absent forms, watches,
// instance snapshots and the game structure, from a small fixture game.
#include <gtest/gtest.h>

#include "runner/core/CodeObject.h"
#include "runner/ds/DSState.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Variables.h"
#include "runner/services/debugger/DebugSnapshots.h"
#include "runner/services/debugger/DebugStructure.h"
#include "runner/services/debugger/DebugValues.h"
#include "tests/instance/InstanceTestSupport.h"
#include "tests/services/DebugTestSupport.h"

namespace {

class DebugProtocol : public InstanceWorld {
protected:
    void TearDown() override
    {
        Debug_DropHandles();
        DS_Reset();
        InstanceWorld::TearDown();
    }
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
    EXPECT_EQ(reply_.Size(), 0u);
    EXPECT_NE(console.text.find("ProcessDebugPacket called with unknown command 5\n"), std::string::npos);
}

TEST_F(DebugProtocol, BatchAnswersEachCommandAfterItsNumber)
{
    CInstance* instance = Create(AddObject(0)->index, 10, 20);
    int32_t buffer = Buffer_Create(1500, BUFFER_FIXED, 1);
    Buffer_Get(buffer)->GetData()[1024] = 0xAB;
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
    Header(r, DEBUG_CMD_BATCH);
    EXPECT_EQ(r.U32(), 2u);
    EXPECT_EQ(r.U32(), uint32_t(DEBUG_CMD_INSTANCES));
    EXPECT_EQ(r.U32(), 2u);
    EXPECT_EQ(r.U32(), uint32_t(instance->id));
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
    EXPECT_EQ(r.U32(), 1024u);
    EXPECT_EQ(r.U32(), 476u);
    EXPECT_EQ(r.data[r.position], 0xAB);
    r.position += 476;
    EXPECT_EQ(r.U32(), uint32_t(buffer + 5));
    EXPECT_EQ(r.U32(), 0xFFFFFFFFu);
    EXPECT_EQ(r.Left(), 0u);
}

TEST_F(DebugProtocol, CountBeyondThePacketReadsOnlyWhatIsThere)
{
    ByteWriter w = DebugRequest(DEBUG_CMD_INSTANCES);
    w.U32(1000000);
    w.S32(1);
    w.S32(2);
    ReplyReader r = Send(std::move(w));
    Header(r, DEBUG_CMD_INSTANCES);
    EXPECT_EQ(r.U32(), 2u);
    for (int i = 0; i < 2; ++i) {
        r.U32();
        EXPECT_EQ(r.U32(), 0u);
    }
    EXPECT_EQ(r.Left(), 0u);
}

TEST_F(DebugProtocol, ArrayRowsFromMinusOne)
{
    ScriptValue a = Value_MakeUndefined();
    ScriptValue one = Value_MakeReal(1);
    for (int row = 0; row < 11; ++row) Value_SetIndexed(&a, &one, row * ARRAY_ROW_STRIDE);
    ByteWriter value;
    Debug_WriteValue(&a, value);
    ReplyReader v(value.bytes);
    v.U32();
    uint64_t handle = v.U64();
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
    EXPECT_EQ(r.U32(), uint32_t(VALUE_STRING));
    EXPECT_EQ(r.String(), "Unable to evaluate");
    EXPECT_FALSE(g_RuntimeErrors.suppressed);
}

TEST_F(DebugProtocol, WatchLinksOnlyInsideItsCode)
{
    bool ran = false;
    static bool* seen;
    seen = &ran;
    g_DebugUpCalls.runWatch = [](const DebugWatch&, ScriptValue* out) {
        *seen = true;
        Value_SetReal(out, 1);
        return true;
    };
    ByteWriter w = DebugRequest(DEBUG_CMD_WATCHES);
    w.U32(1);
    w.U32(7);
    w.U32(0);
    w.U32(4);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U32(0);
    w.U32(1); // an end word before offset 0 lies outside
    w.U32(0);
    ReplyReader r = Send(std::move(w));
    g_DebugUpCalls.runWatch = nullptr;
    Header(r, DEBUG_CMD_WATCHES);
    r.U32();
    EXPECT_EQ(r.U32(), 7u);
    EXPECT_EQ(r.U32(), uint32_t(VALUE_STRING));
    EXPECT_FALSE(ran);
}

TEST_F(DebugProtocol, GlobalsAndPausedUpdate)
{
    ByteWriter w;
    Debug_WriteGlobals(w, true);
    EXPECT_EQ(w.bytes, (std::vector<uint8_t>{0, 0, 0, 0}));
    Value_SetReal(Variable_GlobalObject()->GetVariableSlot(1), 5);
    w.Clear();
    Debug_WriteGlobals(w, true);
    ReplyReader r(w.bytes);
    EXPECT_EQ(r.U32(), 1u);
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
    roomsAsked = false;
    g_DebugUpCalls.writeRoomCode = [](ByteWriter& out) {
        roomsAsked = true;
        out.U32(1);
        Debug_WriteString(out, "rm");
        out.U32(kDebugAbsent);
        out.U32(0);
    };
    ReplyReader r = Send(DebugRequest(DEBUG_CMD_STRUCTURE));
    g_DebugUpCalls.writeRoomCode = nullptr;
    Header(r, DEBUG_CMD_STRUCTURE);
    EXPECT_TRUE(roomsAsked);
    std::vector<uint32_t> tags;
    // Walk the reply for the section tags in order.
    for (size_t at = 12; at + 4 <= reply_.Size(); ++at) {
        uint32_t word = uint32_t(reply_.bytes[at]) | uint32_t(reply_.bytes[at + 1]) << 8 |
                        uint32_t(reply_.bytes[at + 2]) << 16 | uint32_t(reply_.bytes[at + 3]) << 24;
        for (uint32_t tag : {0x5645525Fu, 0x434F4445u, 0x4F424A5Fu, 0x53435254u, 0x46554E43u, 0x43434F44u, 0x544D4C4Eu})
            if (word == tag && (tags.empty() || tags.back() != tag)) tags.push_back(tag);
    }
    EXPECT_EQ(tags, (std::vector<uint32_t>{0x5645525F, 0x434F4445, 0x4F424A5F, 0x53435254, 0x46554E43, 0x43434F44,
                                           0x544D4C4E}));
    EXPECT_EQ(r.U32(), 0x5645525Fu);
    EXPECT_EQ(r.U32(), 4u);
}

} // namespace
