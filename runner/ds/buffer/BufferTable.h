// The buffer table: game code and the runner reach buffers by index; an index never changes while its buffer lives.
#pragma once
#include <cstdint>

#include "runner/ds/buffer/IBuffer.h"

// The lowest empty slot; when there is none the capacity doubles (32 the first time).
int32_t Buffer_AllocIndex();
// A new buffer at a new index: Buffer_Fast for type 3, Buffer_Standard for 0, 1, 2 and 4. Any other type is
// the fatal runtime error and gives -1 with no slot taken.
int32_t Buffer_Create(int32_t size, int32_t type, int32_t alignment);
// A new empty grow buffer (alignment 1), what loading and Base64 decoding fill.
int32_t Buffer_CreateEmpty();
// A fixed buffer with alignment 1 over the caller's memory (freed with it when `owns`).
int32_t Buffer_CreateOver(void* memory, int32_t size, bool owns);
// The buffer, or null for an index outside the table or an empty slot.
IBuffer* Buffer_Get(int32_t index);
// Deletes the buffer (if any) and empties the slot, without further checks.
void Buffer_Delete(int32_t index);
// IBuffer::Write on the buffer; a bad index is the runtime error "Illegal Buffer Index" and -1.
int32_t Buffer_WriteValue(int32_t index, int32_t dataType, const ScriptValue* value);
// The table's capacity (slots, empty ones included).
int32_t Buffer_TableCapacity();
// Deletes every buffer and empties the table (the restart loop and tests).
void Buffer_ResetTable();
