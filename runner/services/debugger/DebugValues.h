// How the debugger link writes script values, ranges of data structures and object properties, and how it
// applies the debugger's edits of data-structure items.
#pragma once
#include <cstdint>

#include "runner/core/ByteWriter.h"

struct QZObjectBase;
struct ScriptValue;

// Structure codes of the debugger's data-structure requests.
enum DebugDSKind : uint32_t { DEBUG_DS_LIST, DEBUG_DS_MAP, DEBUG_DS_STACK, DEBUG_DS_QUEUE, DEBUG_DS_PRIORITY, DEBUG_DS_GRID };

// u32 kind word, then the payload by kind; arrays and objects go out as handles.
void Debug_WriteValue(const ScriptValue* value, ByteWriter& out);
// u32 total, u32 count; a negative start becomes 0. Returns the count (at most 50).
int32_t Debug_WriteRange(ByteWriter& out, int32_t total, int32_t* start);

void Debug_SendListContents(ByteWriter& out, int32_t index, int32_t start);
void Debug_SendMapContents(ByteWriter& out, int32_t index, int32_t start);
void Debug_SendStackContents(ByteWriter& out, int32_t index, int32_t start);
void Debug_SendQueueContents(ByteWriter& out, int32_t index, int32_t start);
void Debug_SendPriorityContents(ByteWriter& out, int32_t index, int32_t start);
void Debug_SendGridContents(ByteWriter& out, int32_t index, int32_t column);
// By structure code; codes outside 0..5 write nothing.
void Debug_SendContents(ByteWriter& out, uint32_t kind, int32_t index, int32_t start);

// u32 count and per property its name and value; without an object or with the flag off, count 0.
void Debug_WriteObjectProperties(ByteWriter& out, QZObjectBase* object, bool flag);

// Replace one item with a copy of the value; false when the structure or the item does not exist.
bool Debug_SetListItem(int32_t index, int32_t item, const ScriptValue* value);
bool Debug_SetMapValue(int32_t index, int32_t item, const ScriptValue* value);
bool Debug_SetStackItem(int32_t index, int32_t item, const ScriptValue* value);
bool Debug_SetQueueItem(int32_t index, int32_t item, const ScriptValue* value);
bool Debug_SetPriorityValue(int32_t index, int32_t item, const ScriptValue* value);
bool Debug_SetGridCell(int32_t index, int32_t column, int32_t row, const ScriptValue* value);
