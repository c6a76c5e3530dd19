// Fuzzes the secure-map loader: the input behind this machine's key (so the body is parsed), and as it stands.
#include <cstdint>
#include <string>

#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSSecureMap.h"
#include "runner/ds/DSUpCalls.h"
#include "runner/formats/JsonConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_Process.returnToCallerGame = true;
    g_DSUpCalls.encodeMapJson = Json_EncodeDsMap;
    g_DSUpCalls.decodeMapJson = [](const char* text) { return Json_DecodeDsMap(text, -1); };
    static const std::string key = DS_MakeSecureKey();
    std::string keyed = key + std::string(reinterpret_cast<const char*>(data), size);
    DS_SecureMapFromBytes(reinterpret_cast<const uint8_t*>(keyed.data()), keyed.size());
    DS_SecureMapFromBytes(data, size);
    DS_ResetAll();
    return 0;
}
