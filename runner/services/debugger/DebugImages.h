// Command 18: the pixels of surfaces for the debugger.
#pragma once
#include "runner/core/ByteWriter.h"

struct DebugReader;

void Debug_ReadImages(DebugReader& in, ByteWriter& out);
