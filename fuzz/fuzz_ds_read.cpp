// Fuzzes the data-structure text readers: any text into every container, then a write and a re-read.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "runner/core/GameState.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSPriority.h"
#include "runner/ds/DSQueue.h"
#include "runner/ds/DSStack.h"

namespace {
template <typename T> void ReadBack(const std::string& text, bool legacy)
{
    // After one pass through a reader, a text is what its container writes back: the same records, though a
    // nested map keyed by an array (hashed by its address) may give its entries in another order, so a text
    // that differs must at least hold the same characters.
    T a, b, c;
    a.Read(text.c_str(), legacy);
    b.Read(a.Write().c_str(), false);
    std::string written = b.Write();
    c.Read(written.c_str(), false);
    std::string again = c.Write();
    if (again == written) return;
    std::sort(again.begin(), again.end());
    std::sort(written.begin(), written.end());
    if (again != written) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    g_Process.returnToCallerGame = true; // runtime errors end the game, not the process
    bool legacy = data[0] & 1;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    text.resize(strnlen(text.c_str(), text.size()));
    ReadBack<CDS_List>(text, legacy);
    ReadBack<CDS_Stack>(text, legacy);
    ReadBack<CDS_Queue>(text, legacy);
    ReadBack<CDS_Priority>(text, legacy);
    ReadBack<CDS_Grid>(text, legacy);
    CDS_Map map;
    map.Read(text.c_str(), legacy);
    map.Write();
    DS_ResetAll();
    return 0;
}
