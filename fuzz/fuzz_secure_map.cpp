// Fuzzes the secure-map loader: the input behind this machine's key (so the body is parsed), and as it stands.
#include <cstdint>
#include <string>

#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/formats/SecureMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_Process.returnToCallerGame = true;
    static const std::string key = SecureMap_MakeKey();
    std::string keyed = key + std::string(reinterpret_cast<const char*>(data), size);
    SecureMap_FromBytes(reinterpret_cast<const uint8_t*>(keyed.data()), keyed.size());
    SecureMap_FromBytes(data, size);
    DS_ResetAll();
    return 0;
}
