// The data-structure library's state record and its reset.
#include "runner/ds/DSState.h"

#include "runner/ds/buffer/IBuffer.h"

DSState& g_DS = *new DSState(); // state: DS_Reset assigns it fresh

void DS_Reset() { g_DS = DSState{}; }
