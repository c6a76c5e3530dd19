// The data-structure library's settings and its reset.
#include "runner/ds/DSState.h"

#include "runner/ds/DSHandles.h"
#include "runner/ds/buffer/BufferTable.h"

DSSettings g_DSSettings; // state: DS_Reset assigns it fresh

void DS_Reset()
{
    DS_ResetAll();
    Buffer_ResetTable();
    g_DSSettings = DSSettings{};
}
