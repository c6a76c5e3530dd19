// The rooms' creation code as the debugger's game structure lists it.
#include "runner/core/CodeObject.h"
#include "runner/services/debugger/DebugPacket.h"
#include "runner/services/debugger/DebugStructure.h"
#include "runner/rooms/RoomDebugCode.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"

#include <string>

void Room_WriteDebugCreationCode(ByteWriter& out)
{
    CountedList rooms(out);
    for (int32_t n = 0; n < Room_Number(); ++n) {
        CRoom* room = Room_Data(n);
        // Empty slots are neither written nor counted, so the list can be shorter than
        // Room_Number().
        if (!room) continue;
        Debug_WriteString(out, room->name.c_str());
        // Entries vary in length: a room with creation code writes index and handle, one without
        // writes only the absent marker.
        if (room->creationCode) {
            out.U32(uint32_t(room->creationCode->index));
            out.U64(Debug_CodeHandle(room->creationCode->index));
        } else {
            out.U32(kDebugAbsent);
        }
        CountedList placed(out);
        for (const RoomInstanceRecord& record : room->instanceRecords) {
            // Only instances with creation code of their own are listed. Unnamed code in room
            // "hall" for instance 100003 becomes "hall_inst_100003".
            if (!record.creationCode) continue;
            out.U32(uint32_t(record.creationCode->index));
            out.U64(Debug_CodeHandle(record.creationCode->index));
            // One name per placed instance: the room's name and the instance id.
            std::string name = record.creationCode->name ? record.creationCode->name
                                                         : room->name + "_inst_" + std::to_string(record.id);
            Debug_WriteString(out, name.c_str());
            out.U32(uint32_t(record.id));
            ++placed.count;
        }
        // The inner list is finished before the next room's data follows, and the outer one only
        // after the last room, when its count is final.
        placed.Finish();
        ++rooms.count;
    }
    rooms.Finish();
}
