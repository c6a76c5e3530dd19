// Fuzzes the ROOM chunk loader: any bytes, read as a ROOM body whose offsets point into the same bytes, must
// load or fail without a bad read; the rooms that load are entered (placed instances and tiles made) and freed.
#include "runner/core/CodeObject.h"
#include "runner/instance/InstanceReset.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/gamefile/ChunkDispatch.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so any read past it is caught.
    std::vector<uint8_t> file(data, data + size);
    ChunkBody body;
    body.file = file.data();
    body.fileSize = file.size();
    body.offset = 0;
    body.size = file.size();
    std::memcpy(body.tag, "ROOM", 4);
    if (Room_Load(Chunk_ToDataChunk(body))) {
        for (int32_t i = 0; i < Room_Number() && i < 8; ++i) {
            if (!Room_Exists(i)) continue;
            auto* room = new CRoom();
            room->CopyFrom(Room_Data(i), true);
            Room_SetRunning(i, room);
            Room_SetCurrent(i, room);
        }
    }
    Room_FreeAll();
    Instance_ResetPass();
    Code_ResetCodeObjects();
    return 0;
}
