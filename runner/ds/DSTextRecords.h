// Container records of the text form, shared by the value records (nested lists and maps) and the Read/Write forms.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"
#include "runner/ds/DSStream.h"

class CDS_List;
class CDS_Map;

// Nesting deeper than this (arrays in arrays, lists in maps ...) ends the read: the rest of the data is dropped.
constexpr int32_t DS_MAX_NESTING = 64;

void DS_ReadValueNested(ScriptValue* value, DSStream& stream, int32_t mode, int32_t depth);

// The structures being written on the current path (a nested value naming one of them is not followed).
void DS_WritePathEnter(const void* container);
void DS_WritePathLeave();

void DS_WriteListRecord(DSStream& stream, const CDS_List* list);
void DS_WriteMapRecord(DSStream& stream, const CDS_Map* map);
// The record after its marker; the list is cleared first, the map filled through Add.
void DS_ReadListBody(CDS_List* list, DSStream& stream, int32_t mode, int32_t depth);
void DS_ReadMapBody(CDS_Map* map, DSStream& stream, int32_t depth);

// How many records of at least `minBytes` bytes the rest of the stream can hold at most.
inline int32_t DS_RecordsLeft(const DSStream& stream, size_t minBytes = 4)
{
    size_t n = stream.Remaining() / minBytes;
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}
