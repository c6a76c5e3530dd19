// The debugger's room section: a room without creation code, and placed instances with and without it.
#include "tests/rooms/RoomTestSupport.h"

#include "runner/core/ByteWriter.h"
#include "runner/core/CodeObject.h"
#include "runner/services/debugger/DebugPacket.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomDebugCode.h"
#include "runner/rooms/RoomTable.h"

namespace {

// Writes the creation code section for a room with no code of its own, holding one instance with
// code and one without, then reads it back. The bytes are consumed in sequence, so the reads must
// follow the writer's field order exactly.
class RoomDebugCode : public RoomWorld {};

TEST_F(RoomDebugCode, RoomWithoutCreationCodeWritesTheAbsentWord)
{
    int32_t first = Room_Add();
    CRoom* room = Room_Data(first);
    ASSERT_NE(room, nullptr);
    room->name = "rm_a";
    CCode code(5, 0);
    code.name = "gml_Inst_7";
    RoomInstanceRecord with, without;
    with.id = 7;
    with.creationCode = &code;
    without.id = 8;
    room->instanceRecords = {with, without};

    ByteWriter out;
    Room_WriteDebugCreationCode(out);
    // The records point at the local code object, so they are emptied before it goes out of scope.
    room->instanceRecords.clear();
    DebugReader r(out.bytes.data(), out.bytes.size());
    uint32_t rooms = r.U32();
    ASSERT_GE(rooms, 1u);
    for (uint32_t n = 0; n < rooms; ++n) {
        std::string name = r.Text();
        uint32_t index = r.U32();
        // Text keeps the closing zero byte, so comparing the whole name with "rm_a" would fail.
        if (name.substr(0, 4) != "rm_a") {
            // Other rooms are read and dropped to stay in step; a code handle follows only when an
            // index is present.
            if (index != kDebugAbsent) r.U64();
            for (uint32_t i = r.U32(); i > 0; --i) {
                r.U32();
                r.U64();
                r.Text();
                r.U32();
            }
            continue;
        }
        EXPECT_EQ(index, kDebugAbsent); // and no code handle after it
        EXPECT_EQ(r.U32(), 1u);         // only the instance with creation code
        EXPECT_EQ(r.U32(), 5u);
        EXPECT_NE(r.U64(), 0u);
        EXPECT_EQ(r.Text(), std::string("gml_Inst_7", 11));
        EXPECT_EQ(r.U32(), 7u);
    }
    EXPECT_EQ(r.Left(), 0u);
}

} // namespace
