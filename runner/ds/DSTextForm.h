// Data-structure text form: value records and container records in a little-endian stream, as hexadecimal text.
//
// A marked value (the index of a nested list or map) is written as its kind word followed by the nested
// container's own record, so the nesting survives a write and a read; a reader finding a marked word without
// such a record (texts of earlier writers) takes the value as unsupported.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"
#include "runner/ds/DSStream.h"

// Value record reading modes.
enum DSReadMode : int32_t { DS_READ_CURRENT = 0, DS_READ_LEGACY = 1, DS_READ_OLDER = 2 };

// Container markers: current, and the older form readers still take.
enum DSMarker : int32_t {
    DS_MARKER_STACK = 102, DS_MARKER_STACK_OLD = 101,
    DS_MARKER_QUEUE = 202, DS_MARKER_QUEUE_OLD = 201,
    DS_MARKER_LIST = 302, DS_MARKER_LIST_OLD = 301,
    DS_MARKER_MAP = 402, DS_MARKER_MAP_OLD = 401,
    DS_MARKER_PRIORITY = 502, DS_MARKER_PRIORITY_OLD = 501,
    DS_MARKER_GRID = 602, DS_MARKER_GRID_OLD = 601,
};

void DS_WriteValue(DSStream& stream, const ScriptValue* value);
// Releases the value, then reads one record into it.
void DS_ReadValue(ScriptValue* value, DSStream& stream, int32_t mode);
