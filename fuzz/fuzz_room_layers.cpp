// Fuzzes the layer lists of ROOM records: the input is a ROOM body whose single room record is of format 2,
// so its layer list (and every layer record, element list, text and cell block it names) comes from the
// fuzzed bytes. Rooms that load are entered with the newer data format on (layers copied, bound, instances
// placed), unbound and freed.
#include "runner/core/CodeObject.h"
#include "runner/core/CoreState.h"
#include "runner/instance/InstanceReset.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/layers/RoomLayerSet.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/gamefile/ChunkDispatch.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file(data, data + size);
    ChunkBody body;
    body.file = file.data();
    body.fileSize = file.size();
    body.offset = 0;
    body.size = file.size();
    std::memcpy(body.tag, "ROOM", 4);
    g_Core.game.frameClockOn = true; // the newer data format at 60 frames per second
    g_Core.game.gameSpeed = 60.0f;
    if (Room_Load(Chunk_ToDataChunk(body))) {
        for (int32_t i = 0; i < Room_Number() && i < 4; ++i) {
            if (!Room_Exists(i)) continue;
            auto* room = new CRoom();
            room->CopyFrom(Room_Data(i), true);
            Room_SetRunning(i, room);
            Room_SetCurrent(i, room);
            Room_PrepareLayers(room);
            Room_AdvanceLayers(room);
            Room_UnbindLayers(room);
        }
    }
    Room_FreeAll();
    Layer_ResetPass();
    Instance_ResetPass();
    Code_ResetCodeObjects();
    return 0;
}
