// The debugger link's packet fields: texts in replies, a bounded reader of requests, and the handles that
// name script objects and arrays in replies.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/ByteWriter.h"

struct QZObjectBase;
struct RefArray;
struct ScriptValue;

constexpr uint32_t kDebugAbsent = 0xFFFFFFFFu;

// A text: u32 length + 1, the bytes and a zero; null is written as "<null>".
void Debug_WriteString(ByteWriter& out, const char* text);

// Reads a request; every read past the end gives 0 (an empty text) and marks the reader exhausted, so a
// count beyond the packet reads only what is there.
struct DebugReader {
    const uint8_t* data;
    size_t size;
    size_t position = 0;
    bool exhausted = false;

    DebugReader(const uint8_t* d, size_t n) : data(d), size(n) {}
    size_t Left() const { return position < size ? size - position : 0; }
    bool Take(void* out, size_t n);
    uint32_t U32();
    int32_t S32() { return int32_t(U32()); }
    uint64_t U64();
    double F64();
    // u32 length and that many bytes (Debug_ReadString).
    std::string Text();
};

// Handles: an array's handle holds the array until the handles are dropped (at the next state update);
// an object's names its slot in the object table. A handle that no longer resolves gives null.
uint64_t Debug_HandleOfArray(RefArray* array);
RefArray* Debug_ArrayOfHandle(uint64_t handle);
uint64_t Debug_HandleOfObject(QZObjectBase* object);
QZObjectBase* Debug_ObjectOfHandle(uint64_t handle);
void Debug_DropHandles();
