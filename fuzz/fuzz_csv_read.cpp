// Fuzzes the CSV reader: any bytes into records and a grid whose cells stay inside it.
#include <cstdint>
#include <cstdlib>

#include "runner/core/GameState.h"
#include "runner/ds/DSGrid.h"
#include "runner/ds/DSHandles.h"
#include "runner/formats/CsvGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_Process.returnToCallerGame = true;
    const char* text = reinterpret_cast<const char*>(data);
    auto records = Csv_Parse(text, size);
    int32_t grid = Csv_LoadGrid(text, size);
    if (grid >= 0) {
        CDS_Grid* g = DS_GetGrid(grid);
        if (!g || g->Height() != int32_t(records.size()) || g->Width() != int32_t(records[0].size())) std::abort();
    }
    DS_ResetAll();
    return 0;
}
