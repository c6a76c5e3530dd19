// The data-structure library's state record and its reset.
#include "runner/ds/DSState.h"

#include "runner/ds/DSHandles.h"
#include "runner/ds/buffer/BufferTable.h"

DSState g_DS; // state: DS_Reset assigns each part fresh

void DS_Reset()
{
    DS_ResetAll();
    Buffer_ResetTable();
    g_DS.settings = DSSettings{};
}
