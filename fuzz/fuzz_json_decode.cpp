// Fuzzes json_decode: any text into maps and lists, encoded and decoded once more, then every structure freed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/formats/JsonConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_Process.returnToCallerGame = true;
    std::string text(reinterpret_cast<const char*>(data), size);
    ScriptValue value = Value_MakeUndefined();
    Value_InitString(&value, text.c_str());
    int32_t map = Json_DecodeValue(&value);
    Value_Free(&value);
    if (map >= 0) {
        std::string encoded, again;
        if (!Json_EncodeDsMap(map, &encoded)) std::abort(); // a decoded map always encodes
        int32_t copy = Json_DecodeDsMap(encoded.c_str(), -1);
        if (copy >= 0) Json_EncodeDsMap(copy, &again);
    }
    DS_ResetAll();
    return 0;
}
