// The data-structure library's settings and its reset.
#include "runner/ds/DSState.h"

#include "runner/ds/DSHandles.h"
#include "runner/ds/buffer/BufferTable.h"

double DS_Precision = DS_PRECISION_DEFAULT;
bool g_DSReleaseMode = false;

void DS_Reset()
{
    DS_ResetAll();
    Buffer_ResetTable();
    DS_Precision = DS_PRECISION_DEFAULT;
    g_DSReleaseMode = false;
}
