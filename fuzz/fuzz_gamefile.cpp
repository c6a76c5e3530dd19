// Fuzzes the data file's chunk walk and the loaders the dispatcher reads (GEN8, OPTN, LANG, PATH, SCPT,
// GLOB, TMLN, OBJT, ROOM): any bytes, wrapped or not in a container whose length matches, must load or fail
// without a bad read.
#include "runner/instance/Object.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/scriptobj/ObjectModel.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/GeneralInfo.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/gameload/GameRun.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so any read past it is caught.
    std::vector<uint8_t> file(data, data + size);
    GeneralInfo_Reset();
    Runner_ProcessChunks(file.data(), file.size());
    // Also as a container's contents, with its length made to match, so the chunks behind it are reached.
    if (size >= 8 && std::memcmp(data, "FORM", 4) != 0) {
        std::vector<uint8_t> wrapped = {'F', 'O', 'R', 'M'};
        uint32_t length = uint32_t(size);
        for (int i = 0; i < 4; ++i) wrapped.push_back(uint8_t(length >> (8 * i)));
        wrapped.insert(wrapped.end(), data, data + size);
        Runner_ProcessChunks(wrapped.data(), wrapped.size());
    }
    // The tables of raw pointers are emptied here, as the runner's shut-down does, so nothing outlives the input.
    Script_Free();
    TimeLine_Free();
    Path_Free();
    Room_FreeAll();
    Object_Free();
    Object_Init();
    // A GEN8 that selects name-keyed script objects makes the built-in script objects; they go with the
    // input, as the pass reset frees them.
    ObjectModel_Reset();
    JS_ResetBuiltinObjectSet();
    return 0;
}
